#pragma once

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QObject>
#include <QString>
#endif

class QSocketNotifier;

// A pseudo-terminal for serial tests: the program opens the device end (devicePath()) as its
// serial port, the test talks through the other end. The helper keeps one descriptor of the
// device end open itself, so that the test's end does not hang up while the port is closed.
class PtyPair : public QObject
{
    Q_OBJECT

public:
    PtyPair();
    ~PtyPair() override;

    bool isValid() const;
    QString devicePath() const;

    // Sends bytes to the program's end.
    bool write(const QByteArray &bytes);
    // Everything the program sent so far (collected from the event loop).
    QByteArray received() const;
    void clearReceived();

private:
    void readAvailable();

    int m_master = -1;
    int m_device = -1;
    QString m_devicePath;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_received;
};
