// A test source: moc reads its first include and the one after the guard's #else, not the second.
#include <QObject>
#ifndef Q_MOC_RUN
#include <QString>
#else
#include <QStringList>
#endif

class tst_OpenIncludes : public QObject
{
    Q_OBJECT
};

#include "tst_openincludes.moc"
