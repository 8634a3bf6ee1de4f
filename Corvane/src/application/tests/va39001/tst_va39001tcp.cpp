// The VA39-001's product commands through the running program's command server and a real
// socket, as a remote front-panel mirror asks for them.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "application.h"
#include "clientsocket.h"
#include "tcpserver.h"
#include "stagedfiles.h"
#include "vcore.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#endif

using ShellTest::ShellRun;

namespace {

// Each test gets a freshly started program without a unit, sends it a product command over a new
// socket and checks the value that comes back. init() and cleanup() start and end that program,
// and ask() does the exchange between them. A connection or reply that does not come in time gives
// an invalid QVariant, which converts to an empty list or byte array and so fails the caller's
// checks.
constexpr int ReplyWaitMs = 60000;

} // namespace

class tst_Va39001Tcp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buttonLegends_nineteenDefaultTexts();
    void frontPanelPixmap_pngOfTheFace();

private:
    // Sends the lines and reads one command reply: its size, then the value in stream form.
    QVariant ask(const QByteArray &lines);

    std::unique_ptr<ShellRun> m_run;
};

void tst_Va39001Tcp::initTestCase()
{
    for (const char *file : {"products/va39001/va39001.dat", "products/va39001/va39001-v2.dat",
                             "corvanedat/legendsconvert.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
}

void tst_Va39001Tcp::init()
{
    m_run = std::make_unique<ShellRun>(QStringList{QStringLiteral("-noconnect"), QStringLiteral("-s"),
                                                   QStringLiteral("-port"), QStringLiteral("0")});
    QVERIFY(m_run->app()->tcpServer);
}

void tst_Va39001Tcp::cleanup()
{
    m_run.reset();
}

QVariant tst_Va39001Tcp::ask(const QByteArray &lines)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), m_run->app()->tcpServer->serverPort());
    // Blocking is fine here, because the system completes a connection to a listening socket
    // before the server accepts it.
    if (!socket.waitForConnected(ReplyWaitMs))
        return QVariant();
    socket.write(lines);
    socket.flush();
    // Waits with events being processed, since the server that has to answer lives in this same
    // process.
    if (!QTest::qWaitFor([&] { return socket.bytesAvailable() >= 4; }, ReplyWaitMs))
        return QVariant();
    QDataStream sizeStream(socket.read(4));
    sizeStream.setByteOrder(QDataStream::BigEndian);
    qint32 count = 0;
    sizeStream >> count;
    // The count leaves out its own four bytes, which have already been taken from the socket. For
    // a size of 300, for example, 304 bytes arrive in all and this waits for the remaining 300,
    // however they are split.
    if (!QTest::qWaitFor([&] { return socket.bytesAvailable() >= count; }, ReplyWaitMs))
        return QVariant();
    QDataStream stream(socket.read(count));
    // The stored form of a QVariant depends on the stream version, so it is fixed here instead of
    // following the Qt in use.
    stream.setVersion(QDataStream::Qt_4_6);
    stream.setByteOrder(QDataStream::BigEndian);
    QVariant value;
    stream >> value;
    return value;
}

void tst_Va39001Tcp::buttonLegends_nineteenDefaultTexts()
{
    const QVariant value = ask("-dVA39-001\n-cgetbuttonlegends\n");
    // The comparison covers order and number as well as the texts, so a missing or moved legend
    // fails too.
    QCOMPARE(value.toStringList(),
             (QStringList{"COM1", "COM2", "AUX", "FM1", "FM2", "NAV1", "ADF1", "MKR", "NAV2", "ADF2", "DME", "EMER",
                          "XMIT", "MUIO", "CALL", "NORM", "ICS", "TX", "PA"}));
}

void tst_Va39001Tcp::frontPanelPixmap_pngOfTheFace()
{
    const QByteArray png = ask("-dVA39-001\n-cGetFrontPanelPixmap\n").toByteArray();
    // Looks at the raw bytes first, so an empty reply or another image format fails before
    // anything is decoded.
    QVERIFY(png.startsWith(QByteArray::fromHex("89504E470D0A1A0A")));
    QImage image;
    QVERIFY(image.loadFromData(png, "PNG"));
    QCOMPARE(image.size(), QSize(980, 555));
}

SHELL_TEST_MAIN(tst_Va39001Tcp)
#include "tst_va39001tcp.moc"
