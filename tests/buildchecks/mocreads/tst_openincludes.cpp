// A test source whose first include moc still reads; the second it does not.
#include <QObject>
#ifndef Q_MOC_RUN
#include <QString>
#endif

class tst_OpenIncludes : public QObject
{
    Q_OBJECT
};

#include "tst_openincludes.moc"
