#pragma once

// Header only: the product link and the simulated unit of the flash tests (VCH3-001 and the
// VA17-001 built on its flash code), made anew for each test function. A test class derives from
// QObject and from this class, calls setUpLink() in init() and tearDownLink() in cleanup().

#include "cvncom.h"
#include "cvnoptions.h"
#include "productsim.h"
#include "vcore.h"

#include <QProgressBar>
#include <QStatusBar>
#include <QTest>

#include <memory>

class FlashLinkUnit
{
protected:
    static constexpr int ConnectIntervalMs = 200;
    static constexpr int ResponseTimeoutMs = 1000;
    static constexpr int OpenWaitMs = 120000;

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
        return QTest::qWaitFor([this] { return m_opened == 1; }, OpenWaitMs);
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

    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    std::unique_ptr<QStatusBar> m_status;
    std::unique_ptr<QProgressBar> m_progress;
    int m_opened = 0;
    int m_portOpens = 0;
    // What the program had sent when the port was last opened.
    int m_receivedAtOpen = 0;
};
