/*
 * Passes expander writes on to the second version's live control, with fixed pull-ups at address
 * 0.
 */
#include "vrx2av1remotecontrol.h"

Vrx2AV1RemoteControl::Vrx2AV1RemoteControl(CvnModel *model, QObject *parent)
    : Vrx2001RemoteControlv2(model, parent)
{
}

void Vrx2AV1RemoteControl::writeDS4520(const int &address, const unsigned char &ioControl0,
                                       const unsigned char &ioControl1, const unsigned char &pullUp0,
                                       const unsigned char &pullUp1)
{
    // The caller's pull-ups are dropped here: whatever they are, 0x80 and 0x00 go out, while both
    // control bytes pass unchanged.
    if (address == 0) {
        Vrx2001RemoteControlv2::writeDS4520(address, ioControl0, ioControl1, 0x80, 0x00);
        return;
    }
    Vrx2001RemoteControlv2::writeDS4520(address, ioControl0, ioControl1, pullUp0, pullUp1);
}
