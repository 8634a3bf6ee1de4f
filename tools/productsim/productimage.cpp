/*
 * Turns a simulated product into a JSON image and back. Reading first fills local BridgeContents
 * and a local module, and hands them to the caller's objects only after the last check has passed,
 * so a bad image leaves the product as it was. Writing collects the same parts into one root
 * object, where the product's bridge has its keys at the top level and the control bridge and the
 * Bluetooth module have an object each. The overloads for a single bridge use the same code with
 * the other parts left null.
 */
#include "productimage.h"

#include "simbridge.h"
#include "simchip.h"
#include "simwt32.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
// Written into each image and compared on reading, so changing the name or the version makes
// existing images unreadable.
const QString FormatName = QStringLiteral("corvane-productsim-image");
constexpr int FormatVersion = 1;
// Used both for single keys missing from "gpio" and for a whole bridge that is left out, so the
// two cases end up wired alike.
constexpr quint8 DefaultBusSelectMask = 0x08;
constexpr quint8 DefaultBus0Level = 0x08;
constexpr quint8 DefaultInputs = 0xFF;

// Always gives two upper-case digits: 8 becomes "08" and 160 becomes "A0".
QString byteText(quint8 value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// A missing key is no error and gives the fallback. "A0" gives 160, "1FF" is refused as 511 is
// more than a byte, and the JSON number 8 is refused because only texts are taken. On failure
// *value is left alone.
bool byteFromJson(const QJsonObject &object, const QString &key, quint8 fallback, quint8 *value,
                  QString *error)
{
    const QJsonValue v = object.value(key);
    if (v.isUndefined()) {
        *value = fallback;
        return true;
    }
    bool ok = false;
    const uint number = v.toString().toUInt(&ok, 16);
    if (!v.isString() || !ok || number > 0xFF) {
        *error = QStringLiteral("%1: expected one hex byte such as \"A0\"").arg(key);
        return false;
    }
    *value = quint8(number);
    return true;
}

// A bridge's wiring and chips as read from an image, before they replace the bridge's; those
// of a bridge that the image leaves out: no chips, bus 0 selected by GPIO 3 high, no input
// pulled low.
struct BridgeContents
{
    SimI2cBus buses[SimBridge::BusCount];
    quint8 mask = DefaultBusSelectMask;
    quint8 bus0 = DefaultBus0Level;
    quint8 inputs = DefaultInputs;
    QList<SimLatchingRelay> relays;
};

// Fills contents and may leave it half filled on failure, so the caller must pass a scratch object
// and drop it then. The same function reads the root object and the "control" object, as both have
// the same keys.
bool readBridge(const QJsonObject &object, BridgeContents *contents, QString *error)
{
    // Without a "gpio" object this is an empty one, and the three reads below fall back to their
    // defaults.
    const QJsonObject gpio = object.value(QStringLiteral("gpio")).toObject();
    if (!byteFromJson(gpio, QStringLiteral("busSelectMask"), DefaultBusSelectMask, &contents->mask, error)
        || !byteFromJson(gpio, QStringLiteral("bus0"), DefaultBus0Level, &contents->bus0, error)
        || !byteFromJson(gpio, QStringLiteral("inputs"), DefaultInputs, &contents->inputs, error))
        return false;

    const QJsonArray devices = object.value(QStringLiteral("devices")).toArray();
    for (int i = 0; i < devices.size(); ++i) {
        const QJsonObject device = devices.at(i).toObject();
        // Devices are counted from 1 in messages: the first entry of the array is "device 1".
        const QString where = QStringLiteral("device %1: ").arg(i + 1);
        // The default of -1 makes a missing or non-numeric "bus" an error instead of quietly
        // meaning bus 0.
        const int bus = device.value(QStringLiteral("bus")).toInt(-1);
        if (bus < 0 || bus >= SimBridge::BusCount) {
            *error = where + QStringLiteral("\"bus\" must be 0 or 1");
            return false;
        }
        quint8 address = 0;
        if (!device.contains(QStringLiteral("address"))
            || !byteFromJson(device, QStringLiteral("address"), 0, &address, error)) {
            if (error->isEmpty())
                *error = QStringLiteral("\"address\" is missing");
            *error = where + *error;
            return false;
        }
        const QString type = device.value(QStringLiteral("type")).toString();
        SimChip *chip = SimChip::create(type, address);
        if (!chip) {
            *error = where
                + QStringLiteral("unknown type \"%1\" (known: %2)")
                      .arg(type, SimChip::typeNames().join(QStringLiteral(", ")));
            return false;
        }
        QString chipError;
        // The chip gets its contents before it goes onto the bus, so a bus holds only chips that
        // were read completely.
        const bool filled = chip->fromJson(device, &chipError);
        // The chip is deleted here only if it was not handed to the bus. Once add() was called it
        // is no longer this function's to delete, even if add() refused it.
        if (!filled || !contents->buses[bus].add(chip, &chipError)) {
            if (filled == false)
                delete chip;
            *error = where + chipError;
            return false;
        }
    }
    const QJsonArray relays = object.value(QStringLiteral("relays")).toArray();
    for (int i = 0; i < relays.size(); ++i) {
        SimLatchingRelay relay;
        if (!relay.fromJson(relays.at(i).toObject(), error)) {
            *error = QStringLiteral("relay %1: ").arg(i + 1) + *error;
            return false;
        }
        contents->relays.append(relay);
    }
    return true;
}

// Cannot fail, which is why fromJson() calls it only after all checks.
void commitBridge(BridgeContents *contents, SimBridge *bridge)
{
    // A frame received in part was meant for the old chips, so it is dropped before they are
    // exchanged.
    bridge->abortFrame();
    // Swapping leaves the former chips in contents, and they go when the caller's local object
    // does.
    for (int b = 0; b < SimBridge::BusCount; ++b)
        bridge->bus(b).swap(contents->buses[b]);
    bridge->setBusSelect(contents->mask, contents->bus0);
    bridge->setGpioInputs(contents->inputs);
    bridge->setRelays(contents->relays);
}

QJsonObject bridgeToJson(const SimBridge &bridge)
{
    QJsonArray devices;
    for (int b = 0; b < SimBridge::BusCount; ++b) {
        // Each chip writes its own keys first; the three common ones are added here and would
        // replace a key of the same name. Chips are listed bus by bus, starting with bus 0.
        for (const SimChip *chip : bridge.bus(b).chips()) {
            QJsonObject device = chip->toJson();
            device.insert(QStringLiteral("bus"), b);
            device.insert(QStringLiteral("address"), byteText(chip->address()));
            device.insert(QStringLiteral("type"), chip->typeName());
            devices.append(device);
        }
    }
    const QJsonObject gpio{{QStringLiteral("busSelectMask"), byteText(bridge.busSelectMask())},
                           {QStringLiteral("bus0"), byteText(bridge.busSelectBus0())},
                           {QStringLiteral("inputs"), byteText(bridge.gpioInputs())}};
    QJsonObject object{{QStringLiteral("gpio"), gpio}, {QStringLiteral("devices"), devices}};
    QJsonArray relays;
    for (const SimLatchingRelay &relay : bridge.relays())
        relays.append(relay.toJson());
    // The key is left out when there are no relays, which reads back as an empty list.
    if (!relays.isEmpty())
        object.insert(QStringLiteral("relays"), relays);
    return object;
}

bool hasChips(const SimBridge &bridge)
{
    for (int b = 0; b < SimBridge::BusCount; ++b) {
        if (!bridge.bus(b).chips().isEmpty())
            return true;
    }
    return false;
}

// Null parts are skipped, so the result may describe just one bridge.
QByteArray imageJson(const SimBridge *bridge, const SimBridge *control, int controlPort,
                     const SimWt32 *module)
{
    QJsonObject root{{QStringLiteral("format"), FormatName},
                     {QStringLiteral("version"), FormatVersion}};
    if (bridge) {
        // The product's keys are copied one by one into the root object, where readBridge() looks
        // for them, instead of being nested.
        const QJsonObject product = bridgeToJson(*bridge);
        for (auto it = product.begin(); it != product.end(); ++it)
            root.insert(it.key(), it.value());
    }
    // A control bridge exists in the simulator for products without such a link too. It is written
    // only if it has a port or at least one chip, so those products get no "control" key.
    if (control && (controlPort > 0 || hasChips(*control))) {
        QJsonObject object = bridgeToJson(*control);
        if (controlPort > 0)
            object.insert(QStringLiteral("port"), controlPort);
        root.insert(QStringLiteral("control"), object);
    }
    if (module && module->isFitted())
        root.insert(QStringLiteral("bluetooth"), module->toJson());
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// QSaveFile writes to a temporary file and puts it in place in commit(), so a failure at any of
// the three steps leaves an existing file with its old contents.
bool writeImage(const QString &fileName, const QByteArray &json, QString *error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) < 0 || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}
}

bool ProductImage::fromJson(const QByteArray &json, const Parts &parts, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        *error = QStringLiteral("not a JSON object: %1").arg(parseError.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toString() != FormatName) {
        *error = QStringLiteral("not a product image (\"format\" is not \"%1\")").arg(FormatName);
        return false;
    }
    // A missing version reads as 0 and is refused as well.
    if (root.value(QStringLiteral("version")).toInt() != FormatVersion) {
        *error = QStringLiteral("unknown image version");
        return false;
    }

    BridgeContents product;
    if (parts.bridge && !readBridge(root, &product, error))
        return false;

    // Keeps its defaults if the image has no "control". Committing it below then empties the
    // control bridge and sets its port to 0, so nothing of an earlier image remains.
    BridgeContents control;
    int controlPort = 0;
    const QJsonValue controlValue = root.value(QStringLiteral("control"));
    if (parts.control && !controlValue.isUndefined()) {
        const QJsonObject object = controlValue.toObject();
        const QJsonValue port = object.value(QStringLiteral("port"));
        if (!controlValue.isObject()) {
            *error = QStringLiteral("control: expected an object");
            return false;
        }
        // toInt(0) gives 0 for a fraction too, so 2.5 is refused like 0 or -1. Leaving the port
        // out is allowed and gives 0.
        if (!port.isUndefined() && (!port.isDouble() || port.toInt(0) < 1)) {
            *error = QStringLiteral("control: \"port\" must be a number from 1");
            return false;
        }
        controlPort = port.toInt(0);
        if (!readBridge(object, &control, error)) {
            *error = QStringLiteral("control: ") + *error;
            return false;
        }
    }

    // Works on a copy of the current module, so that settings refused halfway do not reach the
    // real one. An image without "bluetooth" marks the module as not fitted.
    SimWt32 module;
    const QJsonValue moduleValue = root.value(QStringLiteral("bluetooth"));
    if (parts.module) {
        module = *parts.module;
        if (moduleValue.isUndefined()) {
            module.setFitted(false);
        } else if (!moduleValue.isObject()) {
            *error = QStringLiteral("bluetooth: expected an object");
            return false;
        } else if (!module.fromJson(moduleValue.toObject(), error)) {
            return false;
        }
    }

    // From here on nothing can fail. A new check belongs above this line, or a refused image would
    // leave the product partly replaced.
    if (parts.bridge)
        commitBridge(&product, parts.bridge);
    if (parts.control)
        commitBridge(&control, parts.control);
    if (parts.controlPort)
        *parts.controlPort = controlPort;
    if (parts.module) {
        // A line received in part before the load must not be continued with the new settings.
        module.abortLine();
        *parts.module = module;
    }
    return true;
}

QByteArray ProductImage::toJson(const Parts &parts)
{
    return imageJson(parts.bridge, parts.control, parts.controlPort ? *parts.controlPort : 0,
                     parts.module);
}

// The file name is put in front of whatever fromJson() reports, so the caller can show the text as
// it is.
bool ProductImage::load(const QString &fileName, const Parts &parts, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    if (!fromJson(file.readAll(), parts, error)) {
        *error = QStringLiteral("%1: %2").arg(fileName, *error);
        return false;
    }
    return true;
}

bool ProductImage::save(const QString &fileName, const Parts &parts, QString *error)
{
    return writeImage(fileName, toJson(parts), error);
}

// Reads only the product's bridge: "control" and "bluetooth" in the image are ignored, without
// being checked.
bool ProductImage::fromJson(const QByteArray &json, SimBridge *bridge, QString *error)
{
    Parts parts;
    parts.bridge = bridge;
    return fromJson(json, parts, error);
}

QByteArray ProductImage::toJson(const SimBridge &bridge)
{
    return imageJson(&bridge, nullptr, 0, nullptr);
}

bool ProductImage::load(const QString &fileName, SimBridge *bridge, QString *error)
{
    Parts parts;
    parts.bridge = bridge;
    return load(fileName, parts, error);
}

bool ProductImage::save(const QString &fileName, const SimBridge &bridge, QString *error)
{
    return writeImage(fileName, toJson(bridge), error);
}
