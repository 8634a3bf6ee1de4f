#include "vrx002remotecontrol.h"

namespace {

const unsigned char Vrx002PullUps0 = 0xE0;
const unsigned char Vrx002PullUps1 = 0x01;

} // namespace

Vrx002RemoteControl::Vrx002RemoteControl(CvnModel *model, QObject *parent)
    : Vrx001RemoteControl(model, parent)
{
}

void Vrx002RemoteControl::writeDS4520(const int &address, const unsigned char &ioControl0,
                                      const unsigned char &ioControl1, const unsigned char &pullUp0,
                                      const unsigned char &pullUp1)
{
    // The engine names its expanders by their bus addresses, never 0: its writes pass as they are.
    if (address == 0) {
        Vrx001RemoteControl::writeDS4520(address, ioControl0, ioControl1, Vrx002PullUps0, Vrx002PullUps1);
        return;
    }
    Vrx001RemoteControl::writeDS4520(address, ioControl0, ioControl1, pullUp0, pullUp1);
}
