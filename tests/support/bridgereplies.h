#pragma once

// Header only: a product's commands run against a simulated bridge with no line between. Its
// users link the simulated product.

#include "devicecommand.h"
#include "simbridge.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QString>
#endif

namespace CorvaneTest {

// Hands each command's bytes to the bridge, byte by byte, and its replies to the command; what
// went wrong (a reply of another length than the command asks for), or an empty text.
inline QString runOnBridge(SimBridge &bridge, const DeviceCommandList &commands)
{
    for (DeviceCommand *command : commands) {
        QByteArray reply;
        for (const char byte : command->bytes())
            reply += bridge.receive(quint8(byte));
        const int expected = command->responseBytes();
        if (expected <= 0)
            continue;
        if (reply.size() != expected)
            return QStringLiteral("'%1' got %2 of %3 reply bytes").arg(command->name()).arg(reply.size()).arg(expected);
        command->setRxData(reply);
    }
    return QString();
}

} // namespace CorvaneTest
