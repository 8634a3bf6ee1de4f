/*
 * Sorts received frames by the chip they address. Frames for the three knob chips are turned into
 * a row and stored with setEmbedded(); frames for other addresses go to the VCH3-001's monitor.
 */
#include "vch3070remotemonitor.h"

#include "vch3070model.h"
#include "vrx001abstractremotecontrol.h"

#include <QMap>
#include <QPair>

namespace {

constexpr int Vch3070RmAddressAt = 1;
constexpr int Vch3070RmRegisterAt = 3;
constexpr int Vch3070RmDataAt = 4;

// (wiper chip, register) to knob row; the wipers not listed carry no knob.
const QMap<QPair<int, int>, int> Vch3070RmKnobRows = {
    {{Vrx001AbstractRemoteControl::Potentiometer4, 3}, 38}, {{Vrx001AbstractRemoteControl::Potentiometer4, 2}, 39},
    {{Vrx001AbstractRemoteControl::Potentiometer4, 0}, 40}, {{Vrx001AbstractRemoteControl::Potentiometer4, 1}, 41},
    {{Vrx001AbstractRemoteControl::Potentiometer5, 2}, 42}, {{Vrx001AbstractRemoteControl::Potentiometer5, 0}, 43},
    {{Vrx001AbstractRemoteControl::Potentiometer5, 3}, 44}, {{Vrx001AbstractRemoteControl::Potentiometer6, 0}, 45},
};

bool vch3070RmKnobChip(const int &address)
{
    return address == Vrx001AbstractRemoteControl::Potentiometer4
        || address == Vrx001AbstractRemoteControl::Potentiometer5
        || address == Vrx001AbstractRemoteControl::Potentiometer6;
}

} // namespace

void Vch3070RemoteMonitor::processReceivedPacket(const QByteArray &frame)
{
    // Checked before the first byte is read; a short frame does not reach the base class either.
    if (frame.size() < FrameBytes)
        return;
    // Without uchar, an address such as A8h would be negative where char is signed and match no
    // chip.
    const int address = uchar(frame.at(Vch3070RmAddressAt));
    if (!vch3070RmKnobChip(address)) {
        Vch3001RemoteMonitor::processReceivedPacket(frame);
        return;
    }
    // Potentiometer4 with register 3 gives row 38. Potentiometer5 with register 1 is not listed,
    // gives -1 and is dropped.
    const int row = Vch3070RmKnobRows.value({address, uchar(frame.at(Vch3070RmRegisterAt))}, -1);
    if (row >= 0)
        setEmbedded(row, frame.mid(Vch3070RmDataAt, 1));
}
