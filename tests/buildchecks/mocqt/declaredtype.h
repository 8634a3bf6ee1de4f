// Names QAbstractItemModel, declared here, and keeps <QObject> open to moc.
#include <QObject>

class QAbstractItemModel;

class DeclaredType : public QObject
{
    Q_OBJECT
public slots:
    void show(QAbstractItemModel *model);
};
