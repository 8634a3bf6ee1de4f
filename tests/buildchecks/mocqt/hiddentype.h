// Its signal names QItemSelection, whose header is kept from moc: both includes refused.
#ifndef Q_MOC_RUN
#include <QItemSelection>
#include <QObject>
#endif

class HiddenType : public QObject
{
    Q_OBJECT
signals:
    void selected(const QItemSelection &selection);
};
