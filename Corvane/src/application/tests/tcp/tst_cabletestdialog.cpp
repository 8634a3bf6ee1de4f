// The cable test against loop-back plugs: each cable's port is a pseudo-terminal linked as
// ports/COM<n>, and a plug thread on the other end sends back what the plug would.

#ifndef Q_MOC_RUN
#include "cabletestdialog.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "pseudoterminal.h"
#include "serialport.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>
#include <thread>
#endif

namespace {

// These two numbers go into the options in initTestCase and name the plugs' links, ports/COM41 and
// ports/COM42. The verdict texts in test_verdict_data spell them out, so a change here has to be
// made there too.
constexpr int configurationPort = 41;
constexpr int controlPort = 42;
// No plug is made for this number, so opening it fails. The expected text in
// absentPort_errorOpeningStays spells out COM249.
constexpr int absentPort = 249;
// The 12 bytes expected from the dialog. Its size also tells the plug how much to read before it
// answers.
const QByteArray sent("Hello World!");
// A loaded machine may take long to echo; the wait ends once the echo is in. Tests whose verdict
// is a failure keep the program's own window: more time would not change it.
constexpr int EchoWindowMs = 20000;

// The plug on a cable's port: it answers the first 12 bytes it receives with what reply
// makes of them; a plug with no reply stays silent.
class LoopbackPlug
{
public:
    using Reply = std::function<QByteArray(const QByteArray &)>;

    // A link left by an aborted run is removed first, because QFile::link does not replace an
    // existing file. Results are not checked here: a test asks isReady() before it relies on the
    // port.
    explicit LoopbackPlug(int portNumber)
    {
        const QDir programFolder(VCore::programFolder());
        programFolder.mkpath(QStringLiteral("ports"));
        m_link = programFolder.filePath(QStringLiteral("ports/COM%1").arg(portNumber));
        QFile::remove(m_link);
        QFile::link(m_terminal.slavePath(), m_link);
    }
    // A failed check leaves a test before received() has joined the thread. Destroying a joinable
    // std::thread ends the process, and the thread still uses the terminal and m_received, so it
    // is joined here first.
    ~LoopbackPlug()
    {
        if (m_thread.joinable())
            m_thread.join();
        QFile::remove(m_link);
    }

    bool isReady() const { return m_terminal.isOpen() && QFileInfo(m_link).isSymLink(); }

    // One run at a time: received() must have joined the previous thread before the next call,
    // since assigning to a joinable std::thread ends the process. The reply is captured by copy
    // because callers pass temporaries that are gone while the thread runs.
    void plugIn(const Reply &reply)
    {
        m_received.clear();
        m_thread = std::thread([this, reply] {
            m_received = m_terminal.read(sent.size(), 5000);
            if (reply)
                m_terminal.write(reply(m_received));
        });
    }
    // What the port sent, once the plug has answered.
    QByteArray received()
    {
        // The join is the only synchronisation for m_received, which the thread writes without a
        // lock. A second call finds nothing to join and returns the same bytes.
        if (m_thread.joinable())
            m_thread.join();
        return m_received;
    }

private:
    CorvaneTest::PseudoTerminal m_terminal;
    QString m_link;
    std::thread m_thread;
    QByteArray m_received;
};

// The label's full text, with two spaces before the bold verdict: "Testing Control cable.  <b>Read
// OK!</b>". Any value other than ControlCable reads as Configuration.
QString status(int cable, const QString &verdict)
{
    return QStringLiteral("Testing %1 cable.  <b>%2</b>")
        .arg(cable == CableTestDialog::ControlCable ? QStringLiteral("Control") : QStringLiteral("Configuration"),
             verdict);
}

} // namespace

// Qt Test runs the slots in the order declared, between initTestCase and cleanupTestCase. The
// tests share m_options and the global pointers, so one that changes them puts them back before
// the next runs.
class tst_CableTestDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void build_titleButtonsAndPicture();
    void test_verdict_data();
    void test_verdict();
    void click_testsConfigurationCable();
    void absentPort_errorOpeningStays();
    void productLink_closedWhileOpenAndReopened();
    void productLink_closedStaysClosed();

private:
    QLabel *label(CableTestDialog &dialog) { return dialog.findChild<QLabel *>(QStringLiteral("statusLabel")); }

    std::unique_ptr<CvnOptions> m_options;
};

void tst_CableTestDialog::initTestCase()
{
    m_options = std::make_unique<CvnOptions>(QStringList{QStringLiteral("corvane")});
    m_options->setComPortNumber(configurationPort);
    m_options->setComPort2Number(controlPort);
    g_cvnOptions = m_options.get();
}

void tst_CableTestDialog::cleanupTestCase()
{
    g_cvnOptions = nullptr;
}

void tst_CableTestDialog::build_titleButtonsAndPicture()
{
    CableTestDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Corvane - Cable Test"));
    const auto *configuration = dialog.findChild<QPushButton *>(QStringLiteral("configurationButton"));
    const auto *control = dialog.findChild<QPushButton *>(QStringLiteral("controlButton"));
    QVERIFY(configuration && control);
    QCOMPARE(configuration->text(), QStringLiteral("Test Configuration Cable"));
    QCOMPARE(control->text(), QStringLiteral("Test Control Cable"));
    QVERIFY(label(dialog));
    QVERIFY(label(dialog)->text().isEmpty());
    QVERIFY(!QPixmap(QStringLiteral(":/icons/cable-test")).isNull());
}

void tst_CableTestDialog::test_verdict_data()
{
    QTest::addColumn<int>("cable");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QByteArray>("echo");
    QTest::addColumn<QString>("verdict");

    const QString ok = QStringLiteral("Read OK!");
    QTest::newRow("configuration echo") << int(CableTestDialog::ConfigurationCable) << true << sent << ok;
    QTest::newRow("control echo") << int(CableTestDialog::ControlCable) << true << sent << ok;
    // 16 bytes come back, and the four after the expected 12 must not spoil the verdict.
    QTest::newRow("echo and more") << int(CableTestDialog::ConfigurationCable) << true << sent + "\r\n>>" << ok;
    QTest::newRow("wrong bytes") << int(CableTestDialog::ConfigurationCable) << true << QByteArray("Hello_World!")
                                 << QStringLiteral("Error Reading COM41.");
    // The right length with the wrong content; the count is given because a literal of zero bytes
    // would be taken as empty.
    QTest::newRow("wrong bytes control") << int(CableTestDialog::ControlCable) << true << QByteArray(12, '\0')
                                         << QStringLiteral("Error Reading COM42.");
    // Ten of the 12 bytes: a correct beginning is not enough.
    QTest::newRow("short echo") << int(CableTestDialog::ControlCable) << true << QByteArray("Hello Worl")
                                << QStringLiteral("Error Reading COM42.");
    // With answers false the plug gets an empty Reply: it still reads what the port sends but
    // writes nothing back.
    QTest::newRow("no echo") << int(CableTestDialog::ConfigurationCable) << false << QByteArray()
                             << QStringLiteral("Error Reading COM41.");
}

void tst_CableTestDialog::test_verdict()
{
    QFETCH(int, cable);
    QFETCH(bool, answers);
    QFETCH(QByteArray, echo);
    QFETCH(QString, verdict);

    // Both ports exist in every row, so a dialog that picked the wrong cable would open a port and
    // show up in the verdict or in the bytes received.
    LoopbackPlug configuration(configurationPort);
    LoopbackPlug control(controlPort);
    QVERIFY(configuration.isReady() && control.isReady());
    LoopbackPlug &plug = cable == CableTestDialog::ControlCable ? control : configuration;
    // The plug must be listening before the dialog sends, because the verdict is compared as soon
    // as test() returns.
    plug.plugIn(answers ? LoopbackPlug::Reply([echo](const QByteArray &) { return echo; }) : LoopbackPlug::Reply());

    CableTestDialog dialog;
    dialog.setStatusClearDelay(1);
    if (verdict == QLatin1String("Read OK!"))
        dialog.setReplyWindow(EchoWindowMs);
    dialog.test(cable);
    QCOMPARE(label(dialog)->text(), status(cable, verdict));
    QCOMPARE(plug.received(), sent);
    // The port is free again, and the text goes after the clearing delay.
    SerialPort again;
    QVERIFY(again.open(QStringLiteral("COM%1").arg(cable == CableTestDialog::ControlCable ? controlPort : configurationPort),
                       9600, 0, 8, 1, SerialPort::Polled));
    QTRY_VERIFY(label(dialog)->text().isEmpty());
}

void tst_CableTestDialog::click_testsConfigurationCable()
{
    LoopbackPlug configuration(configurationPort);
    QVERIFY(configuration.isReady());
    configuration.plugIn([](const QByteArray &received) { return received; });

    CableTestDialog dialog;
    dialog.setReplyWindow(EchoWindowMs);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("configurationButton"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(label(dialog)->text(), status(CableTestDialog::ConfigurationCable, QStringLiteral("Read OK!")));
    QCOMPARE(configuration.received(), sent);
    // The clearing waits its five seconds by default.
    QVERIFY(!label(dialog)->text().isEmpty());
}

void tst_CableTestDialog::absentPort_errorOpeningStays()
{
    // The number is put back before the first comparison: a failing QCOMPARE returns at once and
    // would leave the absent port to the tests that follow.
    m_options->setComPortNumber(absentPort);
    CableTestDialog dialog;
    dialog.setStatusClearDelay(1);
    dialog.test1();
    m_options->setComPortNumber(configurationPort);
    const QString error = status(CableTestDialog::ConfigurationCable, QStringLiteral("Error Opening COM249."));
    QCOMPARE(label(dialog)->text(), error);
    // A timer long after the clearing delay finds the error still shown.
    QTimer later;
    later.setSingleShot(true);
    QSignalSpy fired(&later, &QTimer::timeout);
    // The wait runs the event loop, so a clearing timer set to the delay of 1 would have fired
    // well before these 50 ms are over.
    later.start(50);
    QVERIFY(fired.wait());
    QCOMPARE(label(dialog)->text(), error);
}

void tst_CableTestDialog::productLink_closedWhileOpenAndReopened()
{
    LoopbackPlug configuration(configurationPort);
    QVERIFY(configuration.isReady());
    CvnCom link;
    g_cvnCom = &link;
    // The link has to be open before the dialog is built: the constructor closes it, and the
    // dialog's destruction at the end of the block opens it again on the same port.
    link.comOpen(configurationPort);
    QVERIFY(link.serialPort()->isOpen());
    {
        auto dialog = std::make_unique<CableTestDialog>();
        QVERIFY(!link.serialPort()->isOpen());
        // The configuration cable's port, the product link's, is free for the test.
        configuration.plugIn([](const QByteArray &received) { return received; });
        dialog->setReplyWindow(EchoWindowMs);
        dialog->test1();
        QCOMPARE(label(*dialog)->text(), status(CableTestDialog::ConfigurationCable, QStringLiteral("Read OK!")));
        QCOMPARE(configuration.received(), sent);
    }
    QVERIFY(link.serialPort()->isOpen());
    QCOMPARE(link.serialPort()->portName(), QStringLiteral("COM%1").arg(configurationPort));
    link.comClose();
    g_cvnCom = nullptr;
}

void tst_CableTestDialog::productLink_closedStaysClosed()
{
    // The plug makes COM41 available, so the link staying closed cannot be put down to a port that
    // would not open.
    LoopbackPlug configuration(configurationPort);
    CvnCom link;
    g_cvnCom = &link;
    QVERIFY(!link.serialPort()->isOpen());
    {
        // Building and destroying the dialog is the whole test: it must not open a link that it
        // did not find open.
        CableTestDialog dialog;
    }
    QVERIFY(!link.serialPort()->isOpen());
    g_cvnCom = nullptr;
}

CORVANE_TEST_MAIN(tst_CableTestDialog)
#include "tst_cabletestdialog.moc"
