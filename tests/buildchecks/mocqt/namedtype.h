// Names QItemSelection and includes its header, open to moc with the others.
#include <QItemSelection>
#include <QObject>

class NamedType : public QObject
{
    Q_OBJECT
signals:
    void selected(const QItemSelection &selection);
};
