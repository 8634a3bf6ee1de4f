#pragma once

// The VCH3-001 remote tests' control link: what a unit's reset gives them. Header only.

#include "productsim.h"
#include "serialport.h"

#ifndef Q_MOC_RUN
#include <QtTest>
#endif

namespace Vch3001ControlLink {

// The base's open reopens a pseudo-terminal where a unit's DTR pulse would reset it.
constexpr int OpensPerOpen = 2;
constexpr int WaitMs = 5000;

// Run after the reset of an open, before which the simulator had seen `opensBefore` opens. A
// loaded machine can bring the simulator's greeting after the flush that follows the
// reset, which a unit never does: once the simulator has seen the reopen, a late greeting is let
// in and dropped, so the code under test meets the line a unit gives.
inline void settleReset(ProductSim *sim, SerialPort *port, int opensBefore)
{
    QTRY_VERIFY_WITH_TIMEOUT(sim->controlCounters().portOpens >= opensBefore + OpensPerOpen, WaitMs);
    while (!port->readBuffer(1, 10, 100).isEmpty()) {
    }
}

// A link of the control port (a remote control or monitor) on a simulated unit: each open is
// settled after its reset as above.
template <typename Link> class Settled : public Link
{
public:
    using Link::Link;

    ProductSim *sim = nullptr;

    bool open() override
    {
        m_opensBefore = sim ? sim->controlCounters().portOpens : 0;
        return Link::open();
    }

protected:
    void initializeInterface() override
    {
        if (sim)
            settleReset(sim, this->port, m_opensBefore);
        Link::initializeInterface();
    }

private:
    int m_opensBefore = 0;
};

} // namespace Vch3001ControlLink
