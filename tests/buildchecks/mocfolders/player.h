// Signals whose arguments moc registers for queued connections only if it has read Qt's headers,
// beside arguments of the C++ library's types.
#include <QAbstractSocket>
#include <QMediaPlayer>
#include <QObject>
#include <string>
#include <vector>

class Player : public QObject
{
    Q_OBJECT

signals:
    void stateChanged(QMediaPlayer::State state);
    void socketFailed(QAbstractSocket::SocketError error);
    void levels(const std::vector<int> &levels);
    void named(const std::string &name);
};
