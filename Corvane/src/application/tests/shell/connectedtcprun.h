#pragma once

// Header only: the program with its command server, connected on its own port to a simulated
// unit and done with its read on connecting, and a client of the server; for the tests of a
// product's command lines through a real socket. Its users link corvane_shelltest and productsim.

#include "shellrun.h"

#include "application.h"
#include "logcapture.h"
#include "stagedfiles.h"
#include "tcpserver.h"

#ifndef Q_MOC_RUN
#include <QDir>
#include <QTcpSocket>
#include <QTest>
#endif

#include <memory>

namespace ShellTest {

class ConnectedTcpRun
{
public:
    // The program's own port: the one it opens on connecting.
    static constexpr int Port = 1;
    static constexpr int WaitMs = 60000;

    // The staged program folder with the files installed, the program run without boxes and
    // without connecting at start, the unit made from imageName (its module taking lines only at
    // its own speed, replies in pieces), the program connected until the log says readDone, then
    // the client. The outcome is the test's (QTest::currentTestFailed()).
    void start(const QStringList &files, const QString &imageName, const QString &readDone)
    {
        m_previousDirectory = enterStagedProgramFolder();
        for (const QString &file : files)
            QVERIFY2(StagedFiles::install(file), qPrintable(file));
        m_run = std::make_unique<ShellRun>(QStringList{QStringLiteral("-nomessages"), QStringLiteral("-noconnect"),
                                                       QStringLiteral("-s"), QStringLiteral("-port"),
                                                       QStringLiteral("0")});
        m_sim = std::make_unique<ProductSim>();
        m_sim->setLineSpeedChecked(true);
        const QString failed = startRunScriptUnit(*m_sim, imageName, Port, ProductSim::Pieces);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        CorvaneTest::LogCapture log;
        m_run->app()->openComPort();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, readDone), WaitMs);
        QVERIFY(m_run->app()->connectedProduct());

        m_client = std::make_unique<QTcpSocket>();
        m_client->connectToHost(QHostAddress(QHostAddress::LocalHost), m_run->app()->tcpServer->serverPort());
        QVERIFY(m_client->waitForConnected(WaitMs));
    }

    // The client, the program and the unit gone, the working folder given back.
    void stop()
    {
        m_client.reset();
        m_run.reset();
        m_sim.reset();
        if (!m_previousDirectory.isEmpty())
            QDir::setCurrent(m_previousDirectory);
    }

    Application *app() const { return m_run ? m_run->app() : nullptr; }
    ProductSim *sim() const { return m_sim.get(); }
    QTcpSocket *client() const { return m_client.get(); }

private:
    QString m_previousDirectory;
    std::unique_ptr<ShellRun> m_run;
    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<QTcpSocket> m_client;
};

} // namespace ShellTest
