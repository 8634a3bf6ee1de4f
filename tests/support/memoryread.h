#pragma once

// Header only: a product's read fed from memory, with no line and no simulated unit. Its users
// link cvnproduct.

#include "cvnproduct.h"
#include "devicecommand.h"
#include "productinterface.h"

#include <QByteArray>

namespace CorvaneTest {

// Every page of the product's read list gets the unit's bytes from the first on (zeros once they
// run out), exactly as the link hands a reply over, and the product takes the read as after a
// real one (the data header, every field's bytes into its row, the rows back into the bytes to
// write, the data CRCs). The product needs its model, bus interface and fields.
inline void takeReadOf(CvnProduct &product, const QByteArray &unit)
{
    int at = 0;
    for (DeviceCommand *command : product.productInterface->readCommands()) {
        const int count = command->responseBytes();
        if (count <= 0)
            continue;
        QByteArray reply(count, '\0');
        for (int i = 0; i < count && at < unit.size(); ++i)
            reply[i] = unit.at(at++);
        command->setRxData(reply);
    }
    product.afterRead();
}

// How many bytes a read of the product takes from the unit.
inline int readSize(CvnProduct &product)
{
    int size = 0;
    for (DeviceCommand *command : product.productInterface->readCommands())
        size += qMax(0, command->responseBytes());
    return size;
}

// What a unit's chips hold for a read: every byte one value (fill 0-255), or, with fill -1, a
// fixed pseudo-random pattern from the seed, so that a unit no program made is read alike each run.
inline QByteArray unitBytes(int fill, quint32 seed, int size)
{
    QByteArray bytes(size, char(fill));
    if (fill >= 0)
        return bytes;
    quint32 state = seed;
    for (int i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

} // namespace CorvaneTest
