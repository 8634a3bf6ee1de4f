/*
 * Drives the application's command server over real loopback sockets and checks three things: the
 * bytes that come back, the captured log, and the product models. Each test gets a fresh run in
 * server mode with a test product registered in its tree; a client sends newline-terminated lines
 * and reads the replies. Server and clients share one thread, so a line is acted on only while a
 * wait runs the event loop. Lines on one connection are handled in order, so a "-v" sent last
 * serves as a fence: once the version arrives, the lines before it are done.
 */
#ifndef Q_MOC_RUN
#include "shellrun.h"
#include "stagedfiles.h"

#include "clientsocket.h"
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "logcapture.h"
#include "mainwindow.h"
#include "productstreeproxymodel.h"
#include "productstreeview.h"
#include "tcpreplies.h"
#include "tcpserver.h"
#include "testmodel.h"
#include "testproduct.h"
#include "vcore.h"
#include "vloggerwidget.h"

#include "modalanswerer.h"

#include <QDataStream>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#endif

using ShellTest::ShellRun;

namespace {

// The data files written here carry this code as their product, so reading one over the line
// selects the same product that "-d" with this code does.
const char *const CommandModelCode = "TEST-001";

// The test product with product commands: "echo" answers its argument as bytes, "words" the
// word list, "hold" waits until the asking connection has gone and then answers, "quiet" runs
// and answers nothing, "stuck" starts an operation on the product link that never ends.
class CommandProduct : public TestProduct
{
    Q_OBJECT

public:
    // Static because the product tree creates the product itself, which leaves a test no
    // constructor call to pass the server through. It does not own the server; startRun() sets it
    // for each run and cleanup() clears it.
    static TcpServer *server;

    // metaObject() is virtual, so the name passed is that of the actual class and not that of
    // TestProduct.
    CvnProduct *create() override { return createProduct(metaObject()->className()); }

    // The first word is the command and the second its argument. A valid QVariant is an answer to
    // send, even when it holds no bytes; an invalid one means that nothing is answered.
    QVariant runCommand(const QStringList &words) override
    {
        const QString name = words.value(0);
        // Without an argument value(1) is a null string, and the result is an empty byte array.
        // That is still an answer, unlike the invalid value that "quiet" ends with.
        if (name == QLatin1String("echo"))
            return words.value(1).toUtf8();
        if (name == QLatin1String("words"))
            return words;
        // An operation on the product link that never ends, as a module's exchange whose
        // replies never stop coming would be.
        if (name == QLatin1String("stuck")) {
            // Nothing here ends the operation, so the link still counts as busy after the command
            // has returned. The kill test expects ProtocolMode at its end; since the mode is
            // changed here, that check holds only if the link was put back.
            g_cvnCom->setComMode(CvnCom::DirectMode);
            g_cvnCom->beginOperation();
            return QVariant();
        }
        if (name == QLatin1String("hold")) {
            // Emitted before the wait: a directly connected slot closes the client first, and the
            // wait then lets the server side notice it.
            emit holding();
            (void)QTest::qWaitFor([] {
                // Asked for anew at each poll, since the socket may go away while the event loop
                // runs; no socket counts as gone.
                ClientSocket *asking = server ? server->requestingSocket() : nullptr;
                return !asking || asking->state() != QAbstractSocket::ConnectedState;
            });
            // Returned after a timeout of the wait as well, so the command ends even if the
            // connection stays.
            return QByteArrayLiteral("late");
        }
        // "quiet" has no branch of its own and ends here, as does a name that is not handled
        // above.
        return QVariant();
    }

    // A name missing from this list, such as "nothing", is expected to be refused in the log,
    // while "Quiet" is expected to pass as "quiet".
    QStringList commandNames() const override
    {
        return {QStringLiteral("echo"), QStringLiteral("words"), QStringLiteral("hold"), QStringLiteral("quiet"),
                QStringLiteral("stuck")};
    }

signals:
    // Raised from inside runCommand(), so a direct slot runs while the server is still busy with
    // the asking client's line.
    void holding();
};

TcpServer *CommandProduct::server = nullptr;

// A client of the command server, as another program would be.
class Client
{
public:
    // Blocking here works although the server lives in this thread: the system completes the
    // connection from the listen queue. The server itself takes the connection only when the event
    // loop next runs, so being connected does not yet mean that the server has a socket for this
    // client.
    explicit Client(quint16 port)
    {
        m_socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
        m_connected = m_socket.waitForConnected(5000);
    }

    // The outcome at construction; it does not follow a later disconnect, for which the state of
    // socket() is read.
    bool connected() const { return m_connected; }
    QTcpSocket &socket() { return m_socket; }

    // Sends the bytes as they are; the caller supplies each newline, and a line without one stays
    // unfinished on purpose. Flushing hands the bytes to the system without the event loop, but
    // the server reads them only in a later wait.
    void send(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }

    // Waits (the server runs in this thread) until n bytes have arrived and takes them.
    QByteArray take(int n)
    {
        (void)QTest::qWaitFor([&] { return m_socket.bytesAvailable() >= n; }, 5000);
        // After a timeout this returns fewer than n bytes, so the caller's comparison fails
        // instead of hanging. Bytes beyond n stay buffered for the next call, which lets a test
        // take a reply's size first and its body afterwards.
        return m_socket.read(n);
    }

private:
    QTcpSocket m_socket;
    bool m_connected = false;
};

} // namespace

// init() builds the log capture and the run before each test function and cleanup() takes them
// down, so no selection or log record passes from one test to the next. Tests that need other
// switches replace the run themselves.
class tst_ApplicationTcp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void start_listensOnLoopbackAndShowsServerMode();
    void serverAddress_chosenOrLoopback_data();
    void serverAddress_chosenOrLoopback();
    void version_answersOnItsConnection();
    void close_onlyWholeLineEndsConnection();
    void message_goesIntoLog();
    void serverLog_noEmptyLines();
    void select_makesProductCurrent();
    void readFile_data();
    void readFile();
    void readFile_framing();
    void readFile_refusedValue_changesNothing_data();
    void readFile_refusedValue_changesNothing();
    void readFile_notARegularFile_answersOne();
    void fileSizeLimit_programStaysAndKeepsFile();
    void command_answersBinaryReply_data();
    void command_answersBinaryReply();
    void command_unknownAnswersNothing();
    void command_frontPanelPicture_answeredByEveryVa39_data();
    void command_frontPanelPicture_answeredByEveryVa39();
    void setData_setsRowOfCurrentProduct();
    void setData_valueRefusedAsInAFile_changesNothing_data();
    void setData_valueRefusedAsInAFile_changesNothing();
    void clientNamedOtherProduct_selectedOneUntouched();
    void lineThatDoesNothing_logsWhy_data();
    void lineThatDoesNothing_logsWhy();
    void twoClients_eachGetsOwnReplies();
    void clientGoneBeforeReply_replyDropped();
    void kill_endsProgramThroughExitSequence();
    void kill_linkHeldByOperationThatDoesNotEnd_endsAtTheBound();

private:
    // Runs are started with port 0, for which the system picks a free port, so the number has to
    // be asked for again after each startRun().
    quint16 port() const { return m_run->app()->tcpServer->serverPort(); }
    QString writeDataFile(const QString &name);
    void startRun(const QStringList &switches);

    // Reset explicitly before m_log in cleanup(); member destruction alone would go the other way
    // round and end the capture before the run.
    std::unique_ptr<ShellRun> m_run;
    std::unique_ptr<CorvaneTest::LogCapture> m_log;
};

// Runs once, ahead of the first init(). If it fails, QtTest runs none of the test functions.
void tst_ApplicationTcp::initTestCase()
{
    QVERIFY(TestModel::installLevelTables());
}

void tst_ApplicationTcp::init()
{
    // Created before the run so that the messages of the start itself are captured; the test of
    // the start looks for them.
    m_log = std::make_unique<CorvaneTest::LogCapture>();
    startRun({});
}

// Starts a run with the fixed switches followed by the given ones. A caller that already has a run
// must reset m_run first: make_unique builds the new run before the assignment destroys the old
// one, and two application objects must not exist together. The test product is registered again
// each time because the tree belongs to the run.
void tst_ApplicationTcp::startRun(const QStringList &switches)
{
    m_run = std::make_unique<ShellRun>(QStringList{QStringLiteral("-noconnect"), QStringLiteral("-s"),
                                                   QStringLiteral("-port"), QStringLiteral("0")}
                                       + switches);
    Application *app = m_run->app();
    QVERIFY(app->tcpServer);
    CommandProduct::server = app->tcpServer;
    // The command product joins the tree as a product row of its own.
    app->productsModel->treeModel()->registerProduct<CommandProduct>(
        QString::fromLatin1(CommandModelCode), QStringLiteral("Command Product"), ProductsTreeModel::AudioControllers, 1);
    // Makes the proxy filter and sort again, so that the row just registered in the source model
    // can be found through it.
    app->productsModel->invalidate();
    QVERIFY(app->productsModel->productIndex(QString::fromLatin1(CommandModelCode)).isValid());
}

void tst_ApplicationTcp::cleanup()
{
    // Cleared before the run goes, so the product cannot reach a server that has been destroyed.
    CommandProduct::server = nullptr;
    // Goes before the log capture, so that what the run logs while ending is still captured.
    m_run.reset();
    m_log.reset();
}

// Saves the test product's present values under the data folder, where the relative names of "-f"
// lines are looked up. Returns the full path, or an empty string if the product is missing or the
// save fails, so callers check for emptiness before they go on.
QString tst_ApplicationTcp::writeDataFile(const QString &name)
{
    CvnProduct *product = m_run->app()->productsModel->product(QString::fromLatin1(CommandModelCode));
    if (!product)
        return QString();
    QDir().mkpath(VCore::programPath(QStringLiteral("data")));
    const QString path = VCore::programPath(QStringLiteral("data/") + name);
    return product->writeFile(path) ? path : QString();
}

void tst_ApplicationTcp::start_listensOnLoopbackAndShowsServerMode()
{
    TcpServer *server = m_run->app()->tcpServer;
    QVERIFY(server->isListening());
    // No address switch was given, so this is the default: only programs on the same machine can
    // connect.
    QCOMPARE(server->serverAddress(), QHostAddress(QHostAddress::LocalHost));
    QVERIFY(m_run->window()->modeLabel->text().contains(QLatin1String("<b>S </b>")));
    QVERIFY(m_log->contains(Logger::Info, QStringLiteral("Starting in server mode...")));
    QVERIFY(m_log->contains(Logger::Info, QStringLiteral("Server listening on")));
}

void tst_ApplicationTcp::serverAddress_chosenOrLoopback_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("listening");
    QTest::addColumn<bool>("refused");
    QTest::newRow("every interface") << "0.0.0.0" << "0.0.0.0" << false;
    QTest::newRow("not an address") << "server.example" << "127.0.0.1" << true;
    // An empty entry stands for the switch given last with no value behind it, not for a value
    // that is an empty string.
    QTest::newRow("missing") << "" << "127.0.0.1" << true;
}

void tst_ApplicationTcp::serverAddress_chosenOrLoopback()
{
    QFETCH(QString, given);
    QFETCH(QString, listening);
    QFETCH(bool, refused);
    // The run made by init() has to go before another starts, and its log is emptied so that a
    // warning found below comes from this start.
    m_run.reset();
    m_log->clear();
    QStringList switches{QStringLiteral("-serveraddress")};
    if (!given.isEmpty())
        switches.append(given);
    startRun(switches);
    QVERIFY(m_run->app()->tcpServer->isListening());
    QCOMPARE(m_run->app()->tcpServer->serverAddress().toString(), listening);
    // Compared with the flag rather than only verified, so an accepted address must also leave no
    // warning.
    QCOMPARE(m_log->contains(Logger::Warning, QStringLiteral("Not a server address")), refused);
}

void tst_ApplicationTcp::version_answersOnItsConnection()
{
    Client client(port());
    QVERIFY(client.connected());
    client.send("-v\n");
    // The version comes back bare, with neither a size in front nor a newline behind: "0.77.1" is
    // 6 bytes.
    QCOMPARE(client.take(6), QByteArray(Application::Version));
    QVERIFY(m_log->contains(Logger::Trace, QStringLiteral("W: '0.77.1' (6 bytes)")));
}

void tst_ApplicationTcp::close_onlyWholeLineEndsConnection()
{
    Client client(port());
    QVERIFY(client.connected());
    // Not the whole line: ignored, the connection stays.
    client.send("-x \n-x\r\n-xy\n-v\n");
    // The first six bytes being the version shows that none of the three near misses, with a
    // trailing blank, a carriage return or a further letter, was answered or closed the
    // connection.
    QCOMPARE(client.take(6), QByteArray(Application::Version));
    // The "-v" behind the closing line must stay unanswered: after the four bytes of "Ok.\n" the
    // connection ends with nothing left to read.
    client.send("-x\n-v\n");
    QCOMPARE(client.take(4), QByteArrayLiteral("Ok.\n"));
    QTRY_COMPARE(client.socket().state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(client.socket().bytesAvailable(), qint64(0));
}

void tst_ApplicationTcp::message_goesIntoLog()
{
    Client client(port());
    QVERIFY(client.connected());
    client.send("-mStation 4 ready\x07\n");
    QTRY_VERIFY(m_log->contains(Logger::Trace, QStringLiteral("Station 4 ready\\x07")));
    // The control byte may appear only as the four visible characters of its escape, not raw.
    QVERIFY(!m_log->contains(Logger::Trace, QStringLiteral("\x07")));
}

// Every line the server logs is one line of the log: none is followed by an empty one, in the
// records or in the window's detailed log.
void tst_ApplicationTcp::serverLog_noEmptyLines()
{
    // Started anew with an emptied log, so that the counts of exactly one below take in this run's
    // lines only.
    m_run.reset();
    m_log->clear();
    startRun({QStringLiteral("-rd")});
    Client client(port());
    QVERIFY(client.connected());
    client.send("-mStation 4 ready\n-v\n-zz\n-x\n");
    QTRY_COMPARE(client.socket().state(), QAbstractSocket::UnconnectedState);
    QStringList logged;
    // Only records logged through the application's own log function count; messages from
    // elsewhere in the program could otherwise upset the counts.
    for (const CorvaneTest::LogRecord &record : m_log->records()) {
        if (record.function.contains(QLatin1String("Application::log")))
            logged << record.message;
    }
    for (const QString &text :
         {QStringLiteral("R[127.0.0.1]: '-mStation 4 ready'"), QStringLiteral("Station 4 ready"),
          QStringLiteral("W: '0.77.1' (6 bytes)"), QStringLiteral("Refused: unknown command '-z'."),
          QStringLiteral("Closing connection.")}) {
        // Trimming lets a text be found even with a newline at its end, so that fault is reported
        // by the loop after this one, which prints the message, and not as a missing line. Note
        // that "-zz" is logged as '-z': only the letter after the dash names the command.
        const auto same = [&text](const QString &message) { return message.trimmed() == text; };
        QVERIFY2(std::count_if(logged.cbegin(), logged.cend(), same) == 1,
                 qPrintable(text + QStringLiteral(" in:\n") + logged.join(QLatin1Char('\n'))));
    }
    for (const QString &message : qAsConst(logged))
        QVERIFY2(!message.contains(QLatin1Char('\n')), qPrintable(message));
    // The window's log, every level shown: a line for each record, none empty.
    const auto *pane = m_run->window()->logWidget->findChild<QTextEdit *>();
    QVERIFY(pane);
    const QString shown = pane->toPlainText();
    QVERIFY2(shown.contains(QLatin1String("Closing connection.")), qPrintable(shown));
    QStringList lines = shown.split(QLatin1Char('\n'));
    // Empty lines at the very end separate no records and are dropped; any other empty line fails
    // the check.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : qAsConst(lines))
        QVERIFY2(!line.trimmed().isEmpty(),
                 qPrintable(QStringLiteral("an empty line in:\n") + shown));
}

void tst_ApplicationTcp::select_makesProductCurrent()
{
    Application *app = m_run->app();
    Client client(port());
    QVERIFY(client.connected());
    client.send("-d" + QByteArray(CommandModelCode) + "\n");
    // send() returns before the server has seen the line, so the selection has to be waited for.
    QTRY_VERIFY(app->currentProduct());
    QTRY_COMPARE(app->currentProduct()->model->productModel(), QString::fromLatin1(CommandModelCode));
    // An unknown name leaves the selection alone.
    client.send("-dNO-SUCH\n-v\n");
    // The version reply shows that the "-d" line before it has been handled; without it the check
    // below could pass simply because nothing had happened yet.
    client.take(6);
    QCOMPARE(app->currentProduct()->model->productModel(), QString::fromLatin1(CommandModelCode));
}

void tst_ApplicationTcp::readFile_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint32>("result");
    QTest::newRow("relative") << QByteArray("-fread.cvn\n") << 0;
    // The data folder's path is known only while a run exists, so the test fills in the
    // placeholder.
    QTest::newRow("absolute") << QByteArray("-f%DATA%/read.cvn\n") << 0;
    QTest::newRow("missing") << QByteArray("-fmissing.cvn\n") << 1;
    // The test puts a good copy at this place, so the refusal is due to the location and not to a
    // missing file. The "not cvn" row likewise has a good copy under the other extension.
    QTest::newRow("outside") << QByteArray("-f../read.cvn\n") << 1;
    QTest::newRow("not cvn") << QByteArray("-fread.txt\n") << 1;
    // A line ends at the newline alone, so the carriage return belongs to the file name, and no
    // such file exists. The blank in the next row is kept in the same way.
    QTest::newRow("cr kept") << QByteArray("-fread.cvn\r\n") << 1;
    QTest::newRow("blank kept") << QByteArray("-f read.cvn\n") << 1;
}

void tst_ApplicationTcp::readFile()
{
    QFETCH(QByteArray, line);
    QFETCH(qint32, result);
    const QString file = writeDataFile(QStringLiteral("read.cvn"));
    QVERIFY(!file.isEmpty());
    // QFile::copy does not overwrite, so a copy that is already there stays as it is; the result
    // is not looked at.
    QFile::copy(file, VCore::programPath(QStringLiteral("read.cvn")));
    QFile::copy(file, VCore::programPath(QStringLiteral("data/read.txt")));
    line.replace("%DATA%", VCore::programPath(QStringLiteral("data")).toUtf8());

    Application *app = m_run->app();
    Client client(port());
    QVERIFY(client.connected());
    client.send(line);
    // The answer to "-f" is a four-byte big-endian number: 0 when the file was read, 1 when it was
    // not.
    QCOMPARE(client.take(4), CorvaneTest::bigEndian32(result));
    if (result == 0) {
        // The file names its product, which becomes the current one.
        QVERIFY(app->currentProduct());
        QCOMPARE(app->currentProduct()->model->productModel(), QString::fromLatin1(CommandModelCode));
        QCOMPARE(QFileInfo(app->currentProduct()->fileName()).fileName(), QStringLiteral("read.cvn"));
    }
}

// Each row is a key of the data file's Data group and a text that the key's row does not accept.
// The "-u" test takes its rows from here too, so a row added here is checked both ways.
void tst_ApplicationTcp::readFile_refusedValue_changesNothing_data()
{
    QTest::addColumn<QString>("refusedKey");
    QTest::addColumn<QString>("refusedText");
    QTest::newRow("byte past 255") << "Rt_0" << "300";
    QTest::newRow("level nan") << "Volume_0" << "nan";
    QTest::newRow("level between entries") << "Volume_0" << "-7.5";
    QTest::newRow("pin past 1") << "Pin_0" << "2";
}

// The client cannot see the box a refused value shows: a file with one is not read at all, and
// the answer says so. The same file without it is read.
void tst_ApplicationTcp::readFile_refusedValue_changesNothing()
{
    QFETCH(QString, refusedKey);
    QFETCH(QString, refusedText);
    const QString file = writeDataFile(QStringLiteral("partial.cvn"));
    QVERIFY(!file.isEmpty());
    {
        // QSettings writes its changes out when destroyed, so the block has to close before the
        // client asks for the file. The same holds for the second block below.
        QSettings settings(file, QSettings::IniFormat);
        // A good value beside the refused one: were the file applied up to the bad value, or
        // around it, row 0 would show this text.
        settings.setValue(QStringLiteral("Data/Comments"), QStringLiteral("from the file"));
        settings.setValue(QStringLiteral("Data/") + refusedKey, refusedText);
    }
    CvnProduct *product = m_run->app()->productsModel->product(QString::fromLatin1(CommandModelCode));
    QVERIFY(product);
    const int refusedRow = TestModel::rowOf(refusedKey);
    const QString kept = product->model->currentValue(refusedRow).toString();
    const QString fileBefore = product->fileName();

    Client client(port());
    QVERIFY(client.connected());
    client.send("-fpartial.cvn\n");
    QCOMPARE(client.take(4), CorvaneTest::bigEndian32(1));
    QVERIFY(product->model->currentValue(0).toString() != QLatin1String("from the file"));
    QCOMPARE(product->model->currentValue(refusedRow).toString(), kept);
    // A refused file does not become the product's file either, so a later save would not go to
    // it.
    QCOMPARE(product->fileName(), fileBefore);
    QVERIFY(m_log->contains(Logger::Warning, QStringLiteral("values refused in")));
    QVERIFY(m_log->contains(Logger::Warning, refusedKey));

    {
        QSettings settings(file, QSettings::IniFormat);
        settings.remove(QStringLiteral("Data/") + refusedKey);
    }
    // Same line on the same connection: the earlier refusal leaves nothing behind that stops a
    // good read.
    client.send("-fpartial.cvn\n");
    QCOMPARE(client.take(4), CorvaneTest::bigEndian32(0));
    QCOMPARE(product->model->currentValue(0).toString(), QStringLiteral("from the file"));
}

void tst_ApplicationTcp::readFile_framing()
{
    QVERIFY(!writeDataFile(QStringLiteral("frame.cvn")).isEmpty());
    Client client(port());
    QVERIFY(client.connected());
    // Two lines and a partial one in one write; text behind a NUL is dropped.
    client.send(QByteArray("-fframe.cvn\0junk\n-fnone.cvn\n-ffra", 33));
    // The length 33 is given because the literal holds a NUL, at which the plain constructor would
    // stop: 11 + 1 + 5 bytes for the first line, 11 for the second, 5 for the unfinished one. Two
    // whole lines give two answers of four bytes, 0 for the file that exists and 1 for the one
    // that does not.
    QCOMPARE(client.take(8), CorvaneTest::bigEndian32(0) + CorvaneTest::bigEndian32(1));
    QVERIFY(!client.socket().waitForReadyRead(100));
    // Completes the kept "-ffra" to "-fframe.cvn", so the server must join pieces of a line that
    // arrive in separate writes.
    client.send("me.cvn\n");
    QCOMPARE(client.take(4), CorvaneTest::bigEndian32(0));
}

void tst_ApplicationTcp::readFile_notARegularFile_answersOne()
{
    // A folder whose name has the right extension, so only a look at what it is can refuse it.
    QDir().mkpath(VCore::programPath(QStringLiteral("data/folder.cvn")));
    QCOMPARE(::mkfifo(QFile::encodeName(VCore::programPath(QStringLiteral("data/pipe.cvn"))).constData(), 0600), 0);
    Client client(port());
    QVERIFY(client.connected());
    // Reading the pipe would wait for a writer that never comes, with every client waiting too.
    client.send("-fpipe.cvn\n-ffolder.cvn\n-v\n");
    QCOMPARE(client.take(8), CorvaneTest::bigEndian32(1) + CorvaneTest::bigEndian32(1));
    // Reached only if neither line blocked the server's thread.
    QCOMPARE(client.take(6), QByteArray(Application::Version));
}

// Under a file-size limit the kernel sends a signal that ends the program at the first write
// past it; the program ignores it, so the write fails and is reported.
void tst_ApplicationTcp::fileSizeLimit_programStaysAndKeepsFile()
{
    // Lies between the small file saved first and the 4 MiB text, so only saving the large values
    // runs into it.
    constexpr rlim_t limit = 1024 * 1024;
    const QString kept = writeDataFile(QStringLiteral("kept.cvn"));
    QVERIFY(!kept.isEmpty());
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    // Read before anything can go wrong, to be compared byte for byte after the failed save.
    const QByteArray keptBytes = keptFile.readAll();
    keptFile.close();
    const QByteArray big(4 * 1024 * 1024, 'x');
    QFile bigFile(VCore::programPath(QStringLiteral("data/big.cvn")));
    QVERIFY(bigFile.open(QIODevice::WriteOnly));
    // Written by hand and before the limit is lowered, as 4 MiB could not be written under it.
    bigFile.write("[Corvane]\nProduct=" + QByteArray(CommandModelCode) + "\nVersion=0.77.1\n[Data]\nComments=" + big + "\n");
    bigFile.close();
    CvnProduct *product = m_run->app()->productsModel->product(QString::fromLatin1(CommandModelCode));
    QVERIFY(product);

    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Only the soft limit is lowered. The hard one stays, which allows an unprivileged process to
    // raise the soft one again afterwards.
    rlimit low = previous;
    low.rlim_cur = limit;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &low), 0);
    Client client(port());
    // From here until the limit is restored the outcomes are only stored. A failing QVERIFY
    // returns at once and would leave the low limit in force for the tests that follow.
    const bool connected = client.connected();
    client.send("-fbig.cvn\n-v\n");
    const QByteArray reply = client.take(4 + 6);
    // A save that passes the limit fails and leaves the old file as it was.
    product->model->setData(product->model->index(TestModel::FirstNoneRow, 0), QString::fromLatin1(big));
    // Has to be in place before the save: the error box is modal and would otherwise wait for a
    // click that never comes.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    const bool saved = product->writeFile(kept);
    setrlimit(RLIMIT_FSIZE, &previous);

    QVERIFY(connected);
    // Four bytes answer "-f" and six "-v". Which result the read gave is not checked; what matters
    // is that the program is still there to answer.
    QCOMPARE(reply.size(), 10);
    QCOMPARE(reply.mid(4), QByteArray(Application::Version));
    QVERIFY(!saved);
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Error Saving File"));
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), keptBytes);
}

void tst_ApplicationTcp::command_answersBinaryReply_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("bytes") << QByteArray("-cecho abc\n") << QVariant(QByteArrayLiteral("abc"));
    QTest::newRow("empty bytes") << QByteArray("-cecho\n") << QVariant(QByteArray(""));
    // Only the first blank separates: the rest of the line is one argument, blanks included.
    QTest::newRow("argument with blanks") << QByteArray("-cwords one two\n")
                                          << QVariant(QStringList{"words", "one two"});
}

void tst_ApplicationTcp::command_answersBinaryReply()
{
    QFETCH(QByteArray, line);
    QFETCH(QVariant, value);
    Client client(port());
    QVERIFY(client.connected());
    // The "-d" line sends no reply, so the first bytes to arrive belong to the command.
    client.send("-d" + QByteArray(CommandModelCode) + "\n" + line);
    // A reply is a four-byte big-endian count followed by that many bytes, which hold one QVariant
    // in QDataStream format. A client therefore reads the size first and then knows how much to
    // wait for.
    const QByteArray size = client.take(4);
    QCOMPARE(size.size(), 4);
    QDataStream sizeStream(size);
    sizeStream.setByteOrder(QDataStream::BigEndian);
    qint32 count = 0;
    sizeStream >> count;
    const QByteArray body = client.take(count);
    QCOMPARE(body.size(), count);
    QDataStream stream(body);
    // Both ends must use the same stream version, because the encoding of a QVariant depends on
    // it.
    stream.setVersion(QDataStream::Qt_4_6);
    stream.setByteOrder(QDataStream::BigEndian);
    QVariant received;
    stream >> received;
    QCOMPARE(received, value);
    // The count must cover exactly the one value; bytes left over would shift whatever a client
    // reads next.
    QVERIFY(stream.atEnd());
    // A streamed byte array costs 9 bytes beyond its content: 4 for the type, 1 for the null flag
    // and 4 for the length. "abc" makes a count of 12, and an empty array one of 9.
    if (value.type() == QVariant::ByteArray)
        QCOMPARE(count, 9 + value.toByteArray().size());
    QVERIFY(m_log->contains(Logger::Trace, QStringLiteral("Response Data Bytes")));
}

// Neither answers; the log tells why, and is silent on a command that ran and answers nothing.
void tst_ApplicationTcp::command_unknownAnswersNothing()
{
    Client client(port());
    QVERIFY(client.connected());
    // No current product, then a product without that command, then one it has.
    m_run->app()->mainWindow->productsTreeView->setCurrentIndex(QModelIndex());
    client.send("-cecho x\n-d" + QByteArray(CommandModelCode) + "\n-cnothing\n-cQuiet\n-v\n");
    QCOMPARE(client.take(6), QByteArray(Application::Version));
    // The version was the only answer to five lines, although one of them ran a command that the
    // product has.
    QCOMPARE(client.socket().bytesAvailable(), qint64(0));
    const QStringList warnings = m_log->messages(Logger::Warning);
    const QString all = warnings.join(QLatin1Char('\n'));
    QVERIFY2(m_log->contains(Logger::Warning, QStringLiteral("Refused: command 'echo': no product is selected.")),
             qPrintable(all));
    QVERIFY2(m_log->contains(Logger::Warning, QStringLiteral("Refused: the TEST-001 has no command 'nothing'.")),
             qPrintable(all));
    // The command was sent with a capital letter and must still be taken as the known one; a
    // refusal would quote the name.
    QVERIFY2(!all.contains(QLatin1String("Quiet")), qPrintable(all));
}

void tst_ApplicationTcp::command_frontPanelPicture_answeredByEveryVa39_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("dataFile");
    // Whether the product has a faceplate to picture.
    QTest::addColumn<bool>("pictured");
    QTest::newRow("VA39-001") << "VA39-001" << "products/va39001/va39001.dat" << true;
    QTest::newRow("VA39-R03") << "VA39-R03" << "products/va39r03/va39r03.dat" << false;
    QTest::newRow("VA39-R04") << "VA39-R04" << "products/va39r04/va39r04.dat" << false;
}

// The remote-mount variants have the command but no faceplate: they answer with no picture, and
// nothing says they lack the command.
void tst_ApplicationTcp::command_frontPanelPicture_answeredByEveryVa39()
{
    QFETCH(QString, product);
    QFETCH(QString, dataFile);
    QFETCH(bool, pictured);
    // The files are put in place before the "-d" line selects the product that they belong to.
    QVERIFY(StagedFiles::install(dataFile));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    Client client(port());
    QVERIFY(client.connected());
    client.send("-d" + product.toLatin1() + "\n-cGetFrontPanelPixmap\n");
    const QByteArray size = client.take(4);
    // A refused command sends nothing at all, so the wait would time out and this size would be 0;
    // a variant without a picture still sends a count and an empty byte array.
    QCOMPARE(size.size(), 4);
    QDataStream sizeStream(size);
    sizeStream.setByteOrder(QDataStream::BigEndian);
    qint32 count = 0;
    sizeStream >> count;
    const QByteArray body = client.take(count);
    QCOMPARE(body.size(), count);
    QDataStream stream(body);
    stream.setVersion(QDataStream::Qt_4_6);
    stream.setByteOrder(QDataStream::BigEndian);
    QVariant received;
    stream >> received;
    QCOMPARE(received.type(), QVariant::ByteArray);
    const QByteArray png = received.toByteArray();
    // Together with the next check this leaves no middle case: a row with a picture needs these
    // leading bytes, a row without one needs an empty array, and other bytes fail either way.
    QCOMPARE(png.startsWith(QByteArray::fromHex("89504E470D0A1A0A")), pictured);
    QCOMPARE(png.isEmpty(), !pictured);
    const QString warnings = m_log->messages(Logger::Warning).join(QLatin1Char('\n'));
    QVERIFY2(!warnings.contains(QLatin1String("Refused")), qPrintable(warnings));
}

void tst_ApplicationTcp::setData_setsRowOfCurrentProduct()
{
    Application *app = m_run->app();
    Client client(port());
    QVERIFY(client.connected());
    const int row = TestModel::FirstTextRow;
    // The form is "-u", the row number, one blank and then the value.
    client.send("-d" + QByteArray(CommandModelCode) + "\n-u" + QByteArray::number(row) + " CABIN\n");
    QTRY_VERIFY(app->currentProduct());
    CvnModel *model = app->currentProduct()->model;
    QTRY_COMPARE(model->data(model->index(row, 0), Qt::EditRole).toString(), QStringLiteral("CABIN"));
    // A value set by a client does not mark the model as changed.
    QVERIFY(!model->isModified());
    // Rows the model does not have and lines without a blank change nothing.
    const QVariant before = model->data(model->index(0, 0), Qt::EditRole);
    // In turn: a row past the end, a negative row, a row without a blank and value, and a blank
    // where the row number should start. The last must not be taken as row 0, which is why that
    // row is compared too.
    client.send("-u99999 X\n-u-1 X\n-u5\n-u 0 X\n-v\n");
    client.take(6);
    QCOMPARE(model->data(model->index(row, 0), Qt::EditRole).toString(), QStringLiteral("CABIN"));
    QCOMPARE(model->data(model->index(0, 0), Qt::EditRole), before);
    QVERIFY(m_log->contains(Logger::Warning, QStringLiteral("Refused: row 99999")));
}

// Sharing the rows holds the two ways of setting a value to the same refusals.
void tst_ApplicationTcp::setData_valueRefusedAsInAFile_changesNothing_data()
{
    readFile_refusedValue_changesNothing_data();
}

// A row set over the line is held to what a data file may give it: a value a file could not
// bring changes nothing, and the log names the row and the value.
void tst_ApplicationTcp::setData_valueRefusedAsInAFile_changesNothing()
{
    QFETCH(QString, refusedKey);
    QFETCH(QString, refusedText);
    Application *app = m_run->app();
    Client client(port());
    QVERIFY(client.connected());
    client.send("-d" + QByteArray(CommandModelCode) + "\n-v\n");
    // Waiting for the version makes sure that the selection has been handled before the current
    // product is used.
    QCOMPARE(client.take(int(qstrlen(Application::Version))), QByteArray(Application::Version));
    QVERIFY(app->currentProduct());
    CvnModel *model = app->currentProduct()->model;
    const int row = TestModel::rowOf(refusedKey);
    QVERIFY(row >= 0);
    const QVariant before = model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);

    client.send("-u" + QByteArray::number(row) + ' ' + refusedText.toUtf8() + "\n-v\n");
    QCOMPARE(client.take(int(qstrlen(Application::Version))), QByteArray(Application::Version));
    QCOMPARE(model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole), before);
    QVERIFY(!model->isModified());
    // The two texts are filled in by one call, so a percent sign in the first could not be taken
    // for a placeholder. The expected text stops after "it takes" because what follows depends on
    // the row.
    const QString logged = QStringLiteral("Refused: row %1 ('%2') of the TEST-001 takes no value '%3'; it takes ")
                               .arg(row)
                               .arg(refusedKey, refusedText);
    QVERIFY2(m_log->contains(Logger::Warning, logged), qPrintable(m_log->messages(Logger::Warning).join(QLatin1Char('\n'))));
}

// A client's "-u" and "-c" act on the product it named, never on the one the window shows: a
// name that selected nothing leaves them nothing to act on.
void tst_ApplicationTcp::clientNamedOtherProduct_selectedOneUntouched()
{
    Application *app = m_run->app();
    // Selects the product in the window, not through a client, so there is a current product on
    // which the client's lines could wrongly act.
    app->gotoProduct(QString::fromLatin1(CommandModelCode));
    QVERIFY(app->currentProduct());
    CvnModel *model = app->currentProduct()->model;
    const int row = TestModel::FirstTextRow;
    const QVariant before = model->data(model->index(row, 0), Qt::EditRole);
    // If the row already held this text, finding it unchanged later would prove nothing.
    QVERIFY(before.toString() != QLatin1String("CABIN"));
    Client client(port());
    QVERIFY(client.connected());
    // The unknown name still counts as this client's choice: the two lines behind it are refused
    // for that name and do not fall back on the window's product.
    client.send("-dVA99-999\n-u" + QByteArray::number(row) + " CABIN\n-cecho x\n-v\n");
    QCOMPARE(client.take(int(qstrlen(Application::Version))), QByteArray(Application::Version));
    QCOMPARE(client.socket().bytesAvailable(), qint64(0));
    QCOMPARE(model->data(model->index(row, 0), Qt::EditRole), before);
    const QString warnings = m_log->messages(Logger::Warning).join(QLatin1Char('\n'));
    QVERIFY2(warnings.contains(QStringLiteral("Refused: row %1: there is no product 'VA99-999'.").arg(row)), qPrintable(warnings));
    QVERIFY2(warnings.contains(QStringLiteral("Refused: command 'echo': there is no product 'VA99-999'.")), qPrintable(warnings));

    // Named, it is the one acted on.
    client.send("-d" + QByteArray(CommandModelCode) + "\n-u" + QByteArray::number(row) + " CABIN\n-v\n");
    QCOMPARE(client.take(int(qstrlen(Application::Version))), QByteArray(Application::Version));
    QCOMPARE(model->data(model->index(row, 0), Qt::EditRole).toString(), QStringLiteral("CABIN"));
}

// The level is kept as an int and cast back in the test. Lines refused for their form, such as an
// unknown letter or a missing value, are expected at Info; those that lack a product to act on are
// expected at Warning.
void tst_ApplicationTcp::lineThatDoesNothing_logsWhy_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("logged");
    QTest::newRow("row, no product") << QByteArray("-u4 X\n") << int(Logger::Warning)
                                     << QStringLiteral("Refused: row 4: no product is selected.");
    QTest::newRow("row, no value") << QByteArray("-d" + QByteArray(CommandModelCode) + "\n-u4\n") << int(Logger::Info)
                                   << QStringLiteral("Refused: '-u4' gives no value");
    QTest::newRow("unknown product") << QByteArray("-dVA99-999\n") << int(Logger::Warning)
                                     << QStringLiteral("Refused: there is no product 'VA99-999' to select.");
    QTest::newRow("unknown command") << QByteArray("-q\n") << int(Logger::Info)
                                     << QStringLiteral("Refused: unknown command '-q'.");
    QTest::newRow("empty line") << QByteArray("\n") << int(Logger::Info)
                                << QStringLiteral("Refused: an empty line is no command.");
    QTest::newRow("close with more") << QByteArray("-x more\n") << int(Logger::Info)
                                     << QStringLiteral("Refused: unknown command '-x more': only '-x' alone closes");
    QTest::newRow("reconnect, none connected") << QByteArray("-r\n") << int(Logger::Warning)
                                               << QStringLiteral("Refused: reconnect: no product is connected.");
}

// A client sees no window: a line that changes nothing says why in the log.
void tst_ApplicationTcp::lineThatDoesNothing_logsWhy()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, level);
    QFETCH(QString, logged);
    // Several rows expect that no product is selected; those that need one select it in their own
    // lines.
    m_run->app()->mainWindow->productsTreeView->setCurrentIndex(QModelIndex());
    Client client(port());
    QVERIFY(client.connected());
    client.send(lines + "-v\n");
    QCOMPARE(client.take(int(qstrlen(Application::Version))), QByteArray(Application::Version));
    // The version alone came back, so the refusal shows in the log and not on the connection.
    QCOMPARE(client.socket().bytesAvailable(), qint64(0));
    QVERIFY2(m_log->contains(Logger::LogLevel(level), logged), qPrintable(m_log->messages(Logger::LogLevel(level)).join(QLatin1Char('\n'))));
    // Each line names the function that logged it.
    for (const CorvaneTest::LogRecord &record : m_log->records()) {
        // Only the records with the expected text are examined; other records may lack a function
        // name.
        if (record.message.contains(logged))
            QVERIFY2(!LoggerAbstractStringAppender::stripFunctionName(record.function.toLatin1().constData()).isEmpty(),
                     qPrintable(record.function));
    }
}

void tst_ApplicationTcp::twoClients_eachGetsOwnReplies()
{
    QVERIFY(!writeDataFile(QStringLiteral("two.cvn")).isEmpty());
    Client first(port());
    QVERIFY(first.connected());
    Client second(port());
    QVERIFY(second.connected());
    // Runs the event loop until the server has taken a connection, which connected() alone does
    // not show.
    QTRY_VERIFY(m_run->app()->tcpServer->clientSocket());
    first.send("-ftwo.cvn\n");
    second.send("-v\n");
    QCOMPARE(first.take(4), CorvaneTest::bigEndian32(0));
    QCOMPARE(second.take(6), QByteArray(Application::Version));
    first.send("-d" + QByteArray(CommandModelCode) + "\n-cecho 1\n");
    // A text of one byte makes a count of 9 + 1. The body is left unread, as the test is about
    // which connection the reply goes to.
    QCOMPARE(first.take(4), CorvaneTest::bigEndian32(9 + 1));
    QVERIFY(!second.socket().waitForReadyRead(100));
    QCOMPARE(second.socket().bytesAvailable(), qint64(0));
}

void tst_ApplicationTcp::clientGoneBeforeReply_replyDropped()
{
    auto *product = qobject_cast<CommandProduct *>(
        m_run->app()->productsModel->product(QString::fromLatin1(CommandModelCode)));
    QVERIFY(product);
    auto client = std::make_unique<Client>(port());
    QVERIFY(client->connected());
    // The signal comes from inside the running command, so the connection is aborted after the
    // server took the line and before it has an answer. The lambda holds the local client by
    // reference, which is sound because "hold" runs only within this function.
    connect(product, &CommandProduct::holding, this, [&] { client->socket().abort(); });
    client->send("-d" + QByteArray(CommandModelCode) + "\n-chold\n");
    // The command has returned its late answer by now, and the server had nobody to send it to.
    QTRY_VERIFY(m_log->contains(Logger::Trace, QStringLiteral("dropped: the connection has gone")));
    // The server goes on serving.
    Client next(port());
    QVERIFY(next.connected());
    next.send("-v\n");
    QCOMPARE(next.take(6), QByteArray(Application::Version));
}

void tst_ApplicationTcp::kill_endsProgramThroughExitSequence()
{
    // Without a window nothing else can end the run.
    m_run.reset();
    startRun({QStringLiteral("-nogui")});
    QVERIFY(!m_run->window()->isVisible());
    Client client(port());
    QVERIFY(client.connected());
    // Sent before the event loop is entered; the bytes wait in the system until exec() lets the
    // server read them.
    client.send("-k\n");
    // A run that does not end fails instead of hanging.
    QTimer::singleShot(10000, m_run->app(), [] { QCoreApplication::exit(1); });
    // A normal end gives 0, and the timer's emergency exit gives 1, so the return value tells the
    // two apart.
    QCOMPARE(m_run->app()->exec(), 0);
    // The last message belongs to the steps after the event loop, so it can be looked for only
    // after this call.
    m_run->finish();
    QVERIFY(m_log->contains(Logger::Info, QStringLiteral("Corvane ending.")));
}

// An operation that holds the product link and makes no progress does not hold "-k" for ever:
// the program ends at the bound, the link closed under it.
void tst_ApplicationTcp::kill_linkHeldByOperationThatDoesNotEnd_endsAtTheBound()
{
    m_run.reset();
    startRun({QStringLiteral("-nogui")});
    // One second, which the messages below quote as "1 s". It has to stay well below the 10
    // seconds of the timer, or the emergency exit would come first.
    m_run->app()->tcpServer->setKillBound(1000);
    Client client(port());
    QVERIFY(client.connected());
    client.send("-d" + QByteArray(CommandModelCode) + "\n-cstuck\n");
    // The operation must be under way before "-k" is sent, or there would be nothing for the
    // program to wait for.
    QTRY_VERIFY(g_cvnCom->operationUnderWay());
    // A line behind "-k" is no longer carried out but is named in the log, as checked below.
    client.send("-k\n-v\n");
    QTimer::singleShot(10000, m_run->app(), [] { QCoreApplication::exit(1); });
    QCOMPARE(m_run->app()->exec(), 0);
    QVERIFY(m_log->contains(Logger::Info, QStringLiteral("Ending the program once what is under way and the lines before it "
                                                         "are done; sooner only if what is under way makes no progress for 1 s.")));
    QVERIFY(m_log->contains(Logger::Info, QStringLiteral("Ending the program: what is under way has made no progress for 1 s.")));
    QVERIFY(m_log->contains(Logger::Info, QStringLiteral("Not carried out: '-v' from 127.0.0.1: the program is ending.")));
    QVERIFY(m_log->contains(Logger::Warning, QStringLiteral("Closing the product link under an operation that has not ended.")));
    // Checked before finish(), so the link has to be closed and back in its usual mode by the time
    // the event loop ends.
    QCOMPARE(g_cvnCom->comMode(), CvnCom::ProtocolMode);
    m_run->finish();
    QVERIFY(m_log->contains(Logger::Info, QStringLiteral("Corvane ending.")));
}

// The moc output is included below because classes with Q_OBJECT are defined in this source, one
// of them in an unnamed namespace that no other translation unit can see.
SHELL_TEST_MAIN(tst_ApplicationTcp)
#include "tst_applicationtcp.moc"
