/*
 * Turns a plain type number into a newly created chip object, owned by the caller, with a fixed
 * bus, address and name, so that data-driven tests can run the same checks over the chip classes.
 * Callers must check for null before using the result.
 */
#pragma once

#include "ad5144adevice.h"
#include "cat24aa02device.h"
#include "ds4520device.h"
#include "isl22343device.h"
#include "sc18im700.h"
#include "x95840device.h"
#include "x9408device.h"

#include <memory>

// One device of each chip class, at places the products use; none for type 4 or unknown types.
inline std::unique_ptr<Device> makeDevice(int type)
{
    // Switching on an int lets numbers outside the enumerators, such as -1, reach the default
    // branch.
    switch (type) {
    case Device::TypeSC18IM700:
        return std::make_unique<SC18IM700>(QStringLiteral("U17"));
    case Device::TypeDS4520:
        return std::make_unique<DS4520Device>(0, 0xA0, QStringLiteral("U2"));
    case Device::TypeISL22343:
        return std::make_unique<ISL22343Device>(0, 0x58, QStringLiteral("U5"));
    case Device::TypeX95840:
        return std::make_unique<X95840Device>(0, 0x50, QStringLiteral("U6"));
    case Device::TypeCAT24AA02:
        return std::make_unique<CAT24AA02Device>(0, 0xA0, QStringLiteral("U3"));
    case Device::TypeAD5144A:
        return std::make_unique<AD5144ADevice>(1, 0x58, QStringLiteral("U7"));
    case Device::TypeX9408:
        return std::make_unique<X9408Device>(1, 0x52, QStringLiteral("U41:5"));
    default:
        return nullptr;
    }
}
