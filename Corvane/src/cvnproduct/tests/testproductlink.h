#pragma once

// The test product over the product link to the simulated product, for the tests of what a
// product does on the link. Header only: these tests link the simulator and the link, the test
// support library does not.

#include "cvncom.h"
#include "productsim.h"
#include "testproduct.h"
#include "vcore.h"

#include <memory>

// The simulated product with the test product's image, answering at once; the program's link
// (g_cvnCom) with the test's connect interval and response timeout; and a test product. They
// go with the object, the product first and the simulator last.
class TestProductLink
{
public:
    TestProductLink(int port, int connectIntervalMs, int responseTimeoutMs)
        : m_port(port)
    {
        sim.setFast(true);
        m_loaded = sim.loadImage(TestProduct::imageFile());
        g_cvnCom = new CvnCom;
        g_cvnCom->setConnectInterval(connectIntervalMs);
        g_cvnCom->setResponseTimeout(responseTimeoutMs);
        product.reset(static_cast<TestProduct *>(TestProduct().create()));
    }
    ~TestProductLink()
    {
        product.reset();
        delete g_cvnCom;
        g_cvnCom = nullptr;
    }
    TestProductLink(const TestProductLink &) = delete;
    TestProductLink &operator=(const TestProductLink &) = delete;

    // False when the image did not load (the simulator's error string says why).
    bool loaded() const { return m_loaded; }

    // Puts the simulator on its port and opens the link to it; the greeting and the product's
    // header follow on the event loop.
    bool open()
    {
        if (!sim.start(VCore::programFolder(), m_port))
            return false;
        g_cvnCom->comOpen(m_port);
        return true;
    }

    ProductSim sim;
    std::unique_ptr<TestProduct> product;

private:
    int m_port;
    bool m_loaded = false;
};
