// A header whose meta-object depends on what a C library header defines: moc must follow it.
#include <QObject>
#include <climits>

class Limited : public QObject
{
    Q_OBJECT

signals:
    void changed();
#ifdef INT_MAX
    void overflowed(int value);
#endif
};
