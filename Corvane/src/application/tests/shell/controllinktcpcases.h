#pragma once

// Header only: the product command words that write over the control link, through the running
// program's command server and a real socket, with the simulated unit connected and its control
// link open; for the products that share the control-link routine. Its users link
// corvane_shelltest and productsim, and give the product class and how its panel opens the link.

#include "shellrun.h"

#include "abstractremotecontrol.h"
#include "application.h"
#include "clientsocket.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "tcpserver.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QAction>
#include <QDir>
#include <QTcpSocket>
#include <QTest>
#endif

#include <memory>

namespace ShellTest {

template <class Product>
class ControlLinkTcpRun
{
public:
    static constexpr int Port = 1;
    static constexpr int ControlPort = 2;
    static constexpr int WaitMs = 60000;
    // Long enough that no poll comes while a command is watched.
    static constexpr int NoPollMs = 3600 * 1000;

    // The program connected to the unit made from imageName and done with its read (readDone in
    // the log), the control link opened by openAction(product) as the panel does, and a client of
    // its server. The outcome is the test's (QTest::currentTestFailed()).
    template <class OpenAction>
    void start(const QStringList &files, const QString &imageName, const QString &readDone, OpenAction openAction)
    {
        m_previousDirectory = enterStagedProgramFolder();
        for (const QString &file : files)
            QVERIFY2(StagedFiles::install(file), qPrintable(file));
        Product::setRelayPulseMs(30);
        m_run = std::make_unique<ShellRun>(QStringList{QStringLiteral("-nomessages"), QStringLiteral("-noconnect"),
                                                       QStringLiteral("-s"), QStringLiteral("-port"),
                                                       QStringLiteral("0")});
        m_sim = std::make_unique<ProductSim>();
        const QString failed = startRunScriptUnit(*m_sim, imageName, Port, ProductSim::Fast);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(m_sim->startControl(VCore::programFolder(), ControlPort));
        g_cvnOptions->setComPort2Number(ControlPort);
        CorvaneTest::LogCapture log;
        m_run->app()->openComPort();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, readDone), WaitMs);
        auto *product = qobject_cast<Product *>(m_run->app()->connectedProduct());
        QVERIFY(product);
        QCOMPARE(m_run->app()->currentProduct(), m_run->app()->connectedProduct());
        QTRY_VERIFY(!product->latchingRelaysPending());
        openAction(product)->trigger();
        QVERIFY(product->remoteControl()->isOpen());
        product->remoteControl()->setPollInterval(NoPollMs);
        // The open's write of every value runs on the link: it is over before a command comes.
        QTRY_VERIFY(!product->remoteControl()->isBusy());
        m_client = std::make_unique<QTcpSocket>();
        m_client->connectToHost(QHostAddress(QHostAddress::LocalHost), m_run->app()->tcpServer->serverPort());
        QVERIFY(m_client->waitForConnected(WaitMs));
    }

    // The client, the program and the unit gone, the relay pulse and working folder given back.
    void stop()
    {
        m_client.reset();
        m_run.reset();
        m_sim.reset();
        Product::setRelayPulseMs(Product::DefaultRelayPulseMs);
        if (!m_previousDirectory.isEmpty())
            QDir::setCurrent(m_previousDirectory);
    }

    // The two words write, in any letter case; another word sends nothing.
    static void commandRows()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("writes");
        QTest::newRow("WriteVcpVolatile") << QByteArray("-cWriteVcpVolatile\n") << true;
        QTest::newRow("writevcpnonvolatile") << QByteArray("-cwritevcpnonvolatile\n") << true;
        QTest::newRow("writevcp") << QByteArray("-cwritevcp\n") << false;
    }

    Application *app() const { return m_run->app(); }
    QTcpSocket *client() const { return m_client.get(); }

    // The current row's line, and whether anything went over the control link.
    void checkCommand()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, writes);
        m_sim->clearControlReceived();
        // The version asked behind the command answers once the command has been carried out.
        m_client->write(line + "-v\n");
        const QByteArray version(Application::Version);
        QVERIFY(QTest::qWaitFor([&] { return m_client->bytesAvailable() >= version.size(); }, WaitMs));
        QCOMPARE(m_client->readAll(), version);
        // The command handed its write to the link, which has carried it out once idle.
        auto *product = qobject_cast<Product *>(m_run->app()->connectedProduct());
        QVERIFY(product);
        QTRY_VERIFY_WITH_TIMEOUT(!product->remoteControl()->isBusy(), WaitMs);
        QCOMPARE(!m_sim->controlReceived().isEmpty(), writes);
    }

    // The rows of checkSetData: a row, the value "-u" gives it, and whether the row takes it.
    static void setDataColumns()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("taken");
    }

    // The current row's "-u" line: the row takes the value, or keeps its own and the log names the
    // row and the value.
    void checkSetData()
    {
        QFETCH(int, row);
        QFETCH(QString, value);
        QFETCH(bool, taken);
        CvnModel *model = m_run->app()->connectedProduct()->model;
        const QModelIndex index = model->index(row, CvnModel::CurrentValueColumn);
        const QString before = model->data(index, Qt::EditRole).toString();
        CorvaneTest::LogCapture log;
        m_client->write("-u" + QByteArray::number(row) + ' ' + value.toLatin1() + "\n-v\n");
        const QByteArray version(Application::Version);
        QVERIFY(QTest::qWaitFor([&] { return m_client->bytesAvailable() >= version.size(); }, WaitMs));
        QCOMPARE(m_client->readAll(), version);
        QCOMPARE(model->data(index, Qt::EditRole).toString(), taken ? value : before);
        const QString refused =
            QStringLiteral("Refused: row %1 ('%2') of the %3 takes no value '%4'; it takes ")
                .arg(row)
                .arg(model->headerData(row, Qt::Vertical).toString(), model->productModel(), value);
        QCOMPARE(log.contains(Logger::Warning, refused), !taken);
    }

    // The warnings logged while the client's "-u" line for the row is carried out.
    QString setDataWarnings(int row, const QString &value)
    {
        CorvaneTest::LogCapture log;
        m_client->write("-u" + QByteArray::number(row) + ' ' + value.toLatin1() + "\n-v\n");
        const QByteArray version(Application::Version);
        if (!QTest::qWaitFor([&] { return m_client->bytesAvailable() >= version.size(); }, WaitMs))
            return QStringLiteral("no answer");
        m_client->readAll();
        return log.messages(Logger::Warning).join(QLatin1Char('\n'));
    }

private:
    QString m_previousDirectory;
    std::unique_ptr<ShellRun> m_run;
    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<QTcpSocket> m_client;
};

} // namespace ShellTest
