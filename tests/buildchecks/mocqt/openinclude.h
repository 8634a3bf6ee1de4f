// Its signal names no Qt type, yet moc reads <QObject>: refused.
#include <QObject>

class OpenInclude : public QObject
{
    Q_OBJECT
signals:
    void changed(int value);
};
