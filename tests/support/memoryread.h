#pragma once

// Header only: a product's read fed from memory, with no line and no simulated unit. Its users
// link cvnproduct.

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "devicecommand.h"
#include "productinterface.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariant>
#endif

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

// What each row of the model shows, as the window's table shows it.
inline QList<QVariant> shownValues(const CvnModel &model)
{
    QList<QVariant> values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
    return values;
}

// The rows whose values differ from those kept, as the model compares two of its kind.
inline QStringList changedRows(const CvnModel &model, const QList<QVariant> &kept)
{
    QStringList changed;
    const QList<QVariant> now = shownValues(model);
    for (int row = 0; row < now.size(); ++row) {
        if (!CvnModel::sameRowValue(now.at(row), kept.value(row)) || !CvnModel::sameRowValue(kept.value(row), now.at(row)))
            changed << QStringLiteral("%1 '%2' -> '%3'")
                           .arg(model.headerData(row, Qt::Vertical).toString(), kept.value(row).toString(),
                                now.at(row).isValid() ? now.at(row).toString() : QStringLiteral("(no value)"));
    }
    return changed;
}

} // namespace CorvaneTest
