#include "vrx090remotecontrol.h"

namespace {

const unsigned char Vrx090PullUps0 = 0xE0;
const unsigned char Vrx090PullUps1 = 0x01;

} // namespace

Vrx090RemoteControl::Vrx090RemoteControl(CvnModel *model, QObject *parent)
    : Vrx001RemoteControlv2(model, parent)
{
}

void Vrx090RemoteControl::writeDS4520(const int &address, const unsigned char &ioControl0,
                                      const unsigned char &ioControl1, const unsigned char &pullUp0,
                                      const unsigned char &pullUp1)
{
    // The engine names its expanders by their bus addresses, never 0: its writes pass as they are.
    if (address == 0) {
        Vrx001RemoteControlv2::writeDS4520(address, ioControl0, ioControl1, Vrx090PullUps0, Vrx090PullUps1);
        return;
    }
    Vrx001RemoteControlv2::writeDS4520(address, ioControl0, ioControl1, pullUp0, pullUp1);
}
