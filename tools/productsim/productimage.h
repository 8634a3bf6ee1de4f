#pragma once

#include <QByteArray>
#include <QString>

class SimBridge;

// The product image file: a JSON object
//   { "format": "corvane-productsim-image", "version": 1,
//     "gpio": { "busSelectMask": "08", "bus0": "08", "inputs": "FF" },
//     "devices": [ { "bus": 0, "address": "A0", "type": "CAT24AA02",
//                    "memory": [ "00 11 22 ...", ... ] }, ... ] }
// Bytes are hex texts (blanks allowed, rows of 16 when saved). Each device keeps its own keys:
// "memory" (EEPROM, IVRs and general-purpose bytes, or the potentiometer's non-volatile
// store), "wipers" (the live wiper registers; taken from "memory" when left out), and on a
// DS4520 "registers" (F0h-F7h) and "inputs" (the levels outside its pins 0-7 and 8).
// Bytes left out are those of a new chip.
class ProductImage
{
public:
    ProductImage() = delete;

    // Replaces the bridge's chips and GPIO wiring; on failure the bridge stays as it was.
    static bool fromJson(const QByteArray &json, SimBridge *bridge, QString *error);
    static QByteArray toJson(const SimBridge &bridge);

    static bool load(const QString &fileName, SimBridge *bridge, QString *error);
    // Replaces the file atomically.
    static bool save(const QString &fileName, const SimBridge &bridge, QString *error);
};
