// Its slot names QAbstractItemModel, which it neither includes nor declares: refused.
#include <QObject>

class UndeclaredType : public QObject
{
    Q_OBJECT
public slots:
    void show(QAbstractItemModel *model);
};
