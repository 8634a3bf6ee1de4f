#include "productimage.h"

#include "simbridge.h"
#include "simchip.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
const QString FormatName = QStringLiteral("corvane-productsim-image");
constexpr int FormatVersion = 1;

QString byteText(quint8 value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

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
}

bool ProductImage::fromJson(const QByteArray &json, SimBridge *bridge, QString *error)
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
    if (root.value(QStringLiteral("version")).toInt() != FormatVersion) {
        *error = QStringLiteral("unknown image version");
        return false;
    }

    const QJsonObject gpio = root.value(QStringLiteral("gpio")).toObject();
    quint8 mask = 0, bus0 = 0, inputs = 0;
    if (!byteFromJson(gpio, QStringLiteral("busSelectMask"), 0x08, &mask, error)
        || !byteFromJson(gpio, QStringLiteral("bus0"), 0x08, &bus0, error)
        || !byteFromJson(gpio, QStringLiteral("inputs"), 0xFF, &inputs, error))
        return false;

    SimI2cBus buses[SimBridge::BusCount];
    const QJsonArray devices = root.value(QStringLiteral("devices")).toArray();
    for (int i = 0; i < devices.size(); ++i) {
        const QJsonObject device = devices.at(i).toObject();
        const QString where = QStringLiteral("device %1: ").arg(i + 1);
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
        const bool filled = chip->fromJson(device, &chipError);
        if (!filled || !buses[bus].add(chip, &chipError)) {
            if (filled == false)
                delete chip;
            *error = where + chipError;
            return false;
        }
    }

    bridge->abortFrame();
    for (int b = 0; b < SimBridge::BusCount; ++b)
        bridge->bus(b).swap(buses[b]);
    bridge->setBusSelect(mask, bus0);
    bridge->setGpioInputs(inputs);
    return true;
}

QByteArray ProductImage::toJson(const SimBridge &bridge)
{
    QJsonArray devices;
    for (int b = 0; b < SimBridge::BusCount; ++b) {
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
    const QJsonObject root{{QStringLiteral("format"), FormatName},
                           {QStringLiteral("version"), FormatVersion},
                           {QStringLiteral("gpio"), gpio},
                           {QStringLiteral("devices"), devices}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool ProductImage::load(const QString &fileName, SimBridge *bridge, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    if (!fromJson(file.readAll(), bridge, error)) {
        *error = QStringLiteral("%1: %2").arg(fileName, *error);
        return false;
    }
    return true;
}

bool ProductImage::save(const QString &fileName, const SimBridge &bridge, QString *error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson(bridge)) < 0 || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}
