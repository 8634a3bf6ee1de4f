#pragma once

// The VCH3-001 remote tests' control link: what a unit's reset gives them. Header only.

#include "productsim.h"
#include "serialport.h"

#include <QtTest>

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

} // namespace Vch3001ControlLink
