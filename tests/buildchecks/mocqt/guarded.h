// Names only types moc knows: its Qt includes are kept from moc.
#ifndef Q_MOC_RUN
#include <QObject>
#include <QString>
#endif

class Guarded : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name)
public:
    QString name() const;
signals:
    void renamed(const QString &name, const QStringList &earlier);
};
