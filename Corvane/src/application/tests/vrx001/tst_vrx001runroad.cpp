// The run road on a simulated VRX-001 of each hardware version, headless: the program started
// from its program folder identifies the unit and reads it on connecting, writes an edit of the
// J3 pin 13 choice with verify and reads it back; and the command server pictures the virtual
// front panel.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "clientsocket.h"
#include "cvnproduct.h"
#include "frontpanel.h"
#include "productstreeproxymodel.h"
#include "stagedfiles.h"
#include "tcpserver.h"
#include "vrx001.h"
#include "vrx001frontpanel.h"
#include "vrx001model.h"

#include <QDataStream>
#include <QDir>
#include <QImage>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#endif

using ShellTest::ShellRun;

namespace {

// Each wait on the socket may take this long by itself; the waits return as soon as their
// condition holds.
constexpr int Vrx001ReplyWaitMs = 60000;

} // namespace

class tst_Vrx001RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify_data();
    void connectIdentifyReadWriteVerify();
    void frontPanelPixmap_overTcp_pngOfTheVirtualPanel();

private:
    // The working directory belongs to the whole process, so the folder left at the start is kept
    // here for cleanupTestCase to return to.
    QString m_previousDirectory;
};

void tst_Vrx001RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    for (const char *file : {"products/va39001/va39001.dat", "products/va39001/va39001-v2.dat",
                             "products/vrx001/vrx001.dat", "products/vrx001/vrx001-v2.dat",
                             "corvanedat/legendsconvert.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
}

void tst_Vrx001RunRoad::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_Vrx001RunRoad::connectIdentifyReadWriteVerify_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("className");
    // Both rows expect the same product name, VRX-001; only the image and the class differ.
    QTest::newRow("v1") << "vrx-001.json" << "Vrx001";
    QTest::newRow("v2") << "vrx-001-v2.json" << "Vrx001v2";
}

void tst_Vrx001RunRoad::connectIdentifyReadWriteVerify()
{
    QFETCH(QString, image);
    QFETCH(QString, className);
    ShellTest::runRoad(image, QStringLiteral("VRX-001"), className, Vrx001Model::J3Pin13Row);
}

void tst_Vrx001RunRoad::frontPanelPixmap_overTcp_pngOfTheVirtualPanel()
{
    // Port 0 has the system pick a free port, so the number to connect to is asked of the server.
    ShellRun run({QStringLiteral("-noconnect"), QStringLiteral("-s"), QStringLiteral("-port"), QStringLiteral("0")});
    QVERIFY(run.app()->tcpServer);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), run.app()->tcpServer->serverPort());
    // A blocking wait will do here: the system completes the connection for a listening socket
    // before the server accepts it.
    QVERIFY(socket.waitForConnected(Vrx001ReplyWaitMs));
    socket.write("-dVRX-001\n-cgetfrontpanelpixmap\n");
    socket.flush();
    // The server lives in this process, so the wait for its answer has to keep the event loop
    // running.
    QVERIFY(QTest::qWaitFor([&] { return socket.bytesAvailable() >= 4; }, Vrx001ReplyWaitMs));
    // The reply opens with its length as a big-endian 32-bit number: 00 00 01 00 announces 256
    // bytes. Only these four are taken, the rest stays in the socket.
    QDataStream sizeStream(socket.read(4));
    sizeStream.setByteOrder(QDataStream::BigEndian);
    qint32 count = 0;
    sizeStream >> count;
    // The payload may arrive in pieces. A count of 0 passes at once and fails at the PNG signature
    // below.
    QVERIFY(QTest::qWaitFor([&] { return socket.bytesAvailable() >= count; }, Vrx001ReplyWaitMs));
    QDataStream stream(socket.read(count));
    // The way a QVariant is laid out depends on the stream version, so it is set before the value
    // is read.
    stream.setVersion(QDataStream::Qt_4_6);
    stream.setByteOrder(QDataStream::BigEndian);
    QVariant value;
    stream >> value;
    const QByteArray png = value.toByteArray();
    QVERIFY(png.startsWith(QByteArray::fromHex("89504E470D0A1A0A")));
    QImage image;
    QVERIFY(image.loadFromData(png, "PNG"));

    // The scene of the selected VRX-001's virtual front panel, as it pictures it itself.
    auto *product = qobject_cast<Vrx001 *>(run.app()->productsModel->product(QStringLiteral("VRX-001")));
    QVERIFY(product);
    auto *front = qobject_cast<Vrx001FrontPanel *>(product->frontPanel());
    QVERIFY(front);
    const QImage scene = front->viewToPixmap().toImage();
    QCOMPARE(image.size(), scene.size());
    // QImage equality also compares the pixel format, which may differ between a decoded PNG and a
    // converted pixmap, so both are brought to one format.
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), scene.convertToFormat(QImage::Format_ARGB32));
}

SHELL_TEST_MAIN(tst_Vrx001RunRoad)
#include "tst_vrx001runroad.moc"
