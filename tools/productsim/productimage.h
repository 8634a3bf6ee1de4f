#pragma once

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QString>
#endif

class SimBridge;
class SimWt32;

// The product image file: a JSON object
//   { "format": "corvane-productsim-image", "version": 1,
//     "gpio": { "busSelectMask": "08", "bus0": "08", "inputs": "FF" },
//     "devices": [ { "bus": 0, "address": "A0", "type": "CAT24AA02",
//                    "memory": [ "00 11 22 ...", ... ] }, ... ] }
// Bytes are hex texts (blanks allowed, rows of 16 when saved). Each device keeps its own keys:
// "memory" (EEPROM, IVRs and general-purpose bytes, or the potentiometer's non-volatile
// store), "wipers" (the live wiper registers; taken from "memory" when left out), and on a
// DS4520 "registers" (F0h-F7h) and "inputs" (the levels outside its pins 0-7 and 8).
// Bytes left out are those of a new chip. An SPI flash (M25P40) keeps only the bytes that are
// not erased, as "runs" of bytes from a hex address "at", and the GPIO pins wired to it (see
// simm25p40.h).
//
// Latching relays on the expanders are wired by "relays": [ { "name": "K1", "bus": 0,
// "expander": "A0", "set": 1, "reset": 2, "state": "reset" }, ... ] (see simlatchingrelay.h);
// an image without them has none.
//
// A product with a control link adds the bridge on that link, wired and fitted the same way,
// with the port number it is usually reached on:
//     "control": { "port": 2, "gpio": { ... }, "devices": [ ... ] }
// A product with a Bluetooth module adds its settings as "bluetooth" (see simwt32.h).
class ProductImage
{
public:
    ProductImage() = delete;

    // What one image describes. Parts left null are neither read nor written.
    struct Parts
    {
        SimBridge *bridge = nullptr;
        SimBridge *control = nullptr;
        // The control link's usual port number; 0 when the image gives none.
        int *controlPort = nullptr;
        SimWt32 *module = nullptr;
    };

    // Every part at once; on failure nothing changes.
    static bool fromJson(const QByteArray &json, const Parts &parts, QString *error);
    static QByteArray toJson(const Parts &parts);
    static bool load(const QString &fileName, const Parts &parts, QString *error);
    static bool save(const QString &fileName, const Parts &parts, QString *error);

    // Replaces the bridge's chips and GPIO wiring; on failure the bridge stays as it was.
    static bool fromJson(const QByteArray &json, SimBridge *bridge, QString *error);
    static QByteArray toJson(const SimBridge &bridge);

    static bool load(const QString &fileName, SimBridge *bridge, QString *error);
    // Replaces the file atomically.
    static bool save(const QString &fileName, const SimBridge &bridge, QString *error);
};
