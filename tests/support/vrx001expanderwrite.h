#pragma once

// Header only: one expander write of a remote control on the simulated unit's control link, for
// the VRX variants' tests. Its users link cvncom and productsim.

#include "cvnoptions.h"
#include "productsim.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QTest>
#endif

// The control link's bytes, as hex, once the frame (hex) came in after the remote control of the
// model's product wrote the expander at the address (I/O control 3Ch and 01h, pull-ups FFh and
// 01h) on the image's bridge; all it received when the frame never came.
template <class Model, class Control>
QByteArray vrx001ExpanderWrite(const QString &image, int port, int address, const QByteArray &frame)
{
    ProductSim sim;
    sim.setDelivery(ProductSim::Fast);
    if (!sim.loadImage(image) || !sim.startControl(VCore::programFolder(), port)) {
        qWarning() << sim.errorString();
        return QByteArray();
    }
    g_cvnOptions->setComPort2Number(port);
    Model model;
    model.afterCreated();
    model.newFile();
    Control control(&model);
    control.setPollInterval(3600 * 1000);
    if (!control.open())
        return QByteArray();
    sim.clearControlReceived();
    control.writeDS4520(address, 0x3C, 0x01, 0xFF, 0x01);
    // The caller judges what came; a frame that never came is only worth a line here.
    if (!QTest::qWaitFor([&sim, &frame] { return sim.controlReceived().toHex().toUpper().contains(frame); }, 5000))
        qWarning() << "the control link never carried" << frame;
    const QByteArray received = sim.controlReceived().toHex().toUpper();
    control.close();
    return received;
}
