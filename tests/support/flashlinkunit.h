#pragma once

// Header only: the product link and the simulated unit of the flash tests (VCH3-001 and the
// VA17-001 built on its flash code), made anew for each test function. A test class derives from
// QObject and from this class, calls setUpLink() in init() and tearDownLink() in cleanup(). With
// it the runs' ends both products share: the port gone during a run, a failing run after a read.

#include "abstractmemoryprogrammer.h"
#include "cvncom.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "logcapture.h"
#include "portresolver.h"
#include "productsim.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#endif

#include <functional>
#include <memory>

class FlashLinkUnit
{
protected:
    static constexpr int ConnectIntervalMs = 200;
    static constexpr int ResponseTimeoutMs = 1000;
    // How long a link's open or a run may take.
    static constexpr int WaitMs = 120000;
    // The programmer's receive time-out for a loaded test machine; the unit answers in a few ms.
    static constexpr int RxTimeoutMs = 1000;

    // Boxes shown; the link set up as the program sets it and the products' bars.
    void setUpLink()
    {
        g_cvnOptions->setShowMessages(true);
        m_sim = std::make_unique<ProductSim>();
        m_com = std::make_unique<CvnCom>();
        m_com->setConnectInterval(ConnectIntervalMs);
        m_com->setResponseTimeout(ResponseTimeoutMs);
        g_cvnCom = m_com.get();
        m_status = std::make_unique<QStatusBar>();
        m_progress = std::make_unique<QProgressBar>();
        m_opened = 0;
        m_portOpens = 0;
        m_receivedAtOpen = 0;
    }

    void tearDownLink()
    {
        g_cvnCom = nullptr;
        m_com.reset();
        m_sim.reset();
        m_status.reset();
        m_progress.reset();
    }

    bool loadUnit(const QString &image)
    {
        if (m_sim->loadImage(image))
            return true;
        qWarning("%s", qPrintable(m_sim->errorString()));
        return false;
    }

    // The loaded unit started on the port with the delivery and the link opened on it; the port's
    // opens counted from here on. False when the unit did not start or no header came in time.
    bool startUnit(ProductSim::Delivery delivery, int port)
    {
        m_sim->setDelivery(delivery);
        QObject::connect(m_sim.get(), &ProductSim::portOpened, m_sim.get(), [this] {
            ++m_portOpens;
            m_receivedAtOpen = m_sim->received().size();
        });
        if (!m_sim->start(VCore::programFolder(), port)) {
            qWarning("%s", qPrintable(m_sim->errorString()));
            return false;
        }
        QObject::connect(m_com.get(), &CvnCom::connectionOpened, m_com.get(), [this] { ++m_opened; });
        m_com->comOpen(port);
        return QTest::qWaitFor([this] { return m_opened == 1; }, WaitMs);
    }

    // A product made as the program makes it, reporting to the bars.
    template <class Product>
    std::unique_ptr<Product> newProduct()
    {
        auto product = std::make_unique<Product>();
        product->afterCreated();
        product->statusBar = m_status.get();
        product->progressBar = m_progress.get();
        return product;
    }

    // Once the programmer holds the port (its first page), the port's entry names a device that is
    // gone. The returned guard removes a dangling entry: the tests after this one start their
    // simulator on the same port.
    static auto linkGoneOnFirstPage(AbstractMemoryProgrammer *programmer, int port)
    {
        const QString link = PortResolver::linkPath(port);
        QObject::connect(programmer, &AbstractMemoryProgrammer::pageNumberChanged, programmer, [link] {
            if (QFileInfo(link).exists()) {
                QVERIFY(QFile::remove(link));
                QVERIFY(QFile::link(VCore::programPath(QStringLiteral("gone")), link));
            }
        });
        return qScopeGuard([link] {
            if (!QFileInfo(link).exists())
                QFile::remove(link);
        });
    }

    // A product read whose run after it gets no answer to its first read (the run's greeting
    // counts), asked attempts times, each read giving repliesPerRead replies (the first of them
    // hit): the run ends all the same, with the error in the log and the product ready.
    void productReadRunFails(CvnProduct *product, const QString &error, int attempts = 1, int repliesPerRead = 1)
    {
        QObject::connect(product, &CvnProduct::availableStatusChanged, m_sim.get(), [this, attempts, repliesPerRead](bool available) {
            if (available)
                return;
            for (int attempt = 0; attempt < attempts; ++attempt)
                m_sim->injectFault(ProductSim::Drop, 2 + attempt * repliesPerRead);
        });
        QSignalSpy available(product, &CvnProduct::availableStatusChanged);
        CorvaneTest::LogCapture log;
        product->readProduct();
        QTRY_VERIFY_WITH_TIMEOUT(available.count() == 2 && available.last().at(0).toBool(), WaitMs);
        QVERIFY2(log.contains(Logger::Error, error), qPrintable(log.messages(Logger::Error).join(QLatin1Char('\n'))));
        QCOMPARE(m_status->currentMessage(), QStringLiteral("Ready."));
    }

    // A run that failed on its receive time-out (the greeting counts as a reply: the first page's
    // reply comes late, past all the attempts a programmer makes at a page, each of which waits a
    // receive time-out and as long again for a late reply), then the next run with a byte behind
    // its greeting, as an earlier run's late replies arrive on a loaded line. failedRun and nextRun
    // start a run and check how it ended; the byte must be drained and logged before the next
    // run's first command.
    void runAfterFailedRun(AbstractMemoryProgrammer *programmer, const std::function<void()> &failedRun,
                           const std::function<void()> &nextRun, int attempts = 1)
    {
        constexpr int ShortRxTimeoutMs = 300;
        const int LateReplyMs = 2 * attempts * ShortRxTimeoutMs + (attempts - 1) * 2 * ShortRxTimeoutMs;
        // After the opening's settling, where the greeting alone used to be flushed.
        constexpr int LeftBytesMs = 300;
        programmer->rxTimeout = ShortRxTimeoutMs;
        // Far beyond the left bytes' time, for a loaded machine.
        programmer->drainQuietMs = RxTimeoutMs;
        m_sim->injectFault({SimFaults::Delay, 1, -1, LateReplyMs});
        failedRun();
        if (QTest::currentTestFailed())
            return;

        m_sim->clearFaults();
        programmer->rxTimeout = RxTimeoutMs;
        const int faultsBefore = m_sim->faultLog().size();
        m_sim->injectFault({SimFaults::Stray, 0, -1, LeftBytesMs});
        CorvaneTest::LogCapture log;
        nextRun();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_sim->faultLog().size(), faultsBefore + 1);
        QVERIFY2(log.contains(Logger::Warning, QStringLiteral("1 bytes left on the line before the run, drained: 7E")),
                 qPrintable(log.messages(Logger::Warning).join(QLatin1Char('\n'))));
    }

    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    std::unique_ptr<QStatusBar> m_status;
    std::unique_ptr<QProgressBar> m_progress;
    int m_opened = 0;
    int m_portOpens = 0;
    // What the program had sent when the port was last opened.
    int m_receivedAtOpen = 0;
};
