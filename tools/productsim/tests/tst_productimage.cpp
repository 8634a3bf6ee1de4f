/*
 * Exercises the JSON image of a simulated product: reading it into a bridge's chips, bus wiring
 * and relays, or into a whole product with a control link and Bluetooth module, and writing it
 * back. The tests follow three patterns: load and inspect the objects, load then save then load
 * again and compare the JSON, and offer a faulty image to an already filled target. In the last
 * pattern the text from toJson serves as the snapshot that shows nothing moved. Each test builds
 * its own bridge or product, so no state passes between them.
 */
#ifndef Q_MOC_RUN
#include "productimage.h"
#include "simbridge.h"
#include "simchip.h"
#include "simwt32.h"
#include "testmain.h"

#include <QFile>
#endif

namespace {
// fromHex skips characters that are not hex digits, so a typing slip here shortens the expected
// bytes instead of raising an error.
QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Wraps device objects in a valid header, so that a row is refused only for the fault it carries.
// The extra text lands just before "devices" and must therefore end in a comma when it is not
// empty, as in "\"control\": 3, ".
QByteArray image(const QByteArray &devices, const QByteArray &extra = QByteArray())
{
    return "{\"format\": \"corvane-productsim-image\", \"version\": 1, " + extra
        + "\"devices\": [" + devices + "]}";
}
}

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot of the same name without that ending. A renamed test needs both names
// changed, or it loses its rows.
class tst_ProductImage : public QObject
{
    Q_OBJECT

private slots:
    void load_fillsBusesAndWiring();
    void saveAndLoad_roundTrip();
    void omittedBytes_areThoseOfNewChip_data();
    void omittedBytes_areThoseOfNewChip();
    void badImage_isRefusedAndChangesNothing_data();
    void badImage_isRefusedAndChangesNothing();
    void save_intoMissingFolder_fails();
    void controlAndBluetooth_loadAndRoundTrip();
    void imageWithoutThem_clearsControlAndModule();
    void badControlOrBluetooth_isRefusedAndChangesNothing_data();
    void badControlOrBluetooth_isRefusedAndChangesNothing();
    void relays_loadAndRoundTrip();
};

void tst_ProductImage::load_fillsBusesAndWiring()
{
    SimBridge bridge;
    QString error;
    QVERIFY2(ProductImage::load(QFINDTESTDATA("data/oneofeach.json"), &bridge, &error),
             qPrintable(error));
    QCOMPARE(bridge.bus(0).chips().size(), 3);
    QCOMPARE(bridge.bus(1).chips().size(), 3);
    // Both buses hold a chip at A0h, of different types, so a loader that ignored "bus" would fail
    // here.
    QCOMPARE(bridge.bus(0).chip(0xA0)->typeName(), QStringLiteral("CAT24AA02"));
    QCOMPARE(bridge.bus(1).chip(0xA0)->typeName(), QStringLiteral("DS4520"));
    QCOMPARE(bridge.bus(0).chip(0xA0)->peek(0, 8), QByteArray("TEST-001"));
    QCOMPARE(bridge.bus(1).chip(0xA0)->peek(0xF0, 8), bytes("FF01F00100000000"));
    QCOMPARE(bridge.bus(1).chip(0x58)->peek(0, 4), bytes("30313233"));
    // Mask 08h with level 08h means that GPIO bit 3 high selects bus 0 and low selects bus 1.
    QCOMPARE(bridge.busSelectMask(), quint8(0x08));
    QCOMPARE(bridge.busSelectBus0(), quint8(0x08));
}

void tst_ProductImage::saveAndLoad_roundTrip()
{
    SimBridge bridge;
    QString error;
    QVERIFY(ProductImage::load(QFINDTESTDATA("data/oneofeach.json"), &bridge, &error));
    // The last two of the chip's 256 bytes change, and the wiring and inputs below move off the
    // loaded values, so a save that wrote out the old image or dropped these settings is noticed.
    bridge.bus(0).chip(0xA0)->poke(0xFE, bytes("ABCD"));
    bridge.setBusSelect(0x01, 0x00);
    bridge.setGpioInputs(0x7E);

    CorvaneTest::ProgramFolder folder;
    const QString file = folder.filePath(QStringLiteral("saved.json"));
    QVERIFY2(ProductImage::save(file, bridge, &error), qPrintable(error));
    SimBridge copy;
    QVERIFY2(ProductImage::load(file, &copy, &error), qPrintable(error));
    QCOMPARE(ProductImage::toJson(copy), ProductImage::toJson(bridge));
    // Comparing two JSON texts cannot reveal a value that toJson leaves out on both sides, so the
    // values are also read from the copy itself. The EEPROM holds F8h to FDh at those addresses,
    // then the two poked bytes.
    QCOMPARE(copy.bus(0).chip(0xA0)->peek(0xF8, 8), bytes("F8F9FAFBFCFDABCD"));
    QCOMPARE(copy.busSelectMask(), quint8(0x01));
    QCOMPARE(copy.busSelectBus0(), quint8(0x00));
    QCOMPARE(copy.gpioInputs(), quint8(0x7E));
}

void tst_ProductImage::omittedBytes_areThoseOfNewChip_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("EEPROM rest erased")
        << QByteArray("{\"bus\": 0, \"address\": \"A0\", \"type\": \"CAT24AA02\", \"memory\": \"01 02\"}")
        << 0 << bytes("0102FFFF");
    QTest::newRow("wipers from the non-volatile store")
        << QByteArray("{\"bus\": 0, \"address\": \"A0\", \"type\": \"ISL22343\", \"memory\": \"11 22 33 44 55\"}")
        << 0 << bytes("1122334455");
    // One wiper is given and the chip has four: the first becomes 99h, and the others still come
    // from the store as 22h, 33h and 44h.
    QTest::newRow("live wipers apart from the store")
        << QByteArray("{\"bus\": 0, \"address\": \"A0\", \"type\": \"X95840\", \"memory\": \"11223344\", "
                      "\"wipers\": \"99\"}")
        << 0 << bytes("99223344");
    // Only register F0h is given; F1h to F7h keep the values of a new chip, 01 FF 01 00 00 00 00.
    QTest::newRow("DS4520 registers")
        << QByteArray("{\"bus\": 0, \"address\": \"A0\", \"type\": \"DS4520\", \"registers\": \"0F\"}")
        << 0xF0 << bytes("0F01FF0100000000");
}

void tst_ProductImage::omittedBytes_areThoseOfNewChip()
{
    QFETCH(QByteArray, device);
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    SimBridge bridge;
    QString error;
    QVERIFY2(ProductImage::fromJson(image(device), &bridge, &error), qPrintable(error));
    // The chip is looked up on bus 0 at A0h, so each row must place its device there. The length
    // of the expected bytes decides how much is compared.
    QCOMPARE(bridge.bus(0).chip(0xA0)->peek(offset, expected.size()), expected);
}

void tst_ProductImage::badImage_isRefusedAndChangesNothing_data()
{
    // The message column holds a fragment that the error must contain, not the whole text, so
    // wording around it may change freely.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    const QByteArray eeprom("{\"bus\": 0, \"address\": \"A0\", \"type\": \"CAT24AA02\"}");

    QTest::newRow("not JSON") << QByteArray("{devices") << "not a JSON object";
    QTest::newRow("other format") << QByteArray("{\"format\": \"x\", \"version\": 1}") << "not a product image";
    QTest::newRow("other version")
        << QByteArray("{\"format\": \"corvane-productsim-image\", \"version\": 2}") << "version";
    QTest::newRow("bus 2") << image("{\"bus\": 2, \"address\": \"A0\", \"type\": \"DS4520\"}") << "bus";
    QTest::newRow("no address") << image("{\"bus\": 0, \"type\": \"DS4520\"}") << "address";
    QTest::newRow("address not hex") << image("{\"bus\": 0, \"address\": \"G1\", \"type\": \"DS4520\"}")
                                     << "address";
    QTest::newRow("unknown type") << image("{\"bus\": 0, \"address\": \"A0\", \"type\": \"24LC02\"}")
                                  << "unknown type";
    // An X9408 has four wipers; the fifth byte must be refused, not cut off.
    QTest::newRow("memory too long")
        << image("{\"bus\": 0, \"address\": \"A0\", \"type\": \"X9408\", \"wipers\": \"0102030405\"}")
        << "5 bytes given";
    // Memory may also be an array of hex strings. The "g" has to be caught by a check of its own,
    // since a plain fromHex would drop it silently.
    QTest::newRow("memory not hex")
        << image("{\"bus\": 0, \"address\": \"A0\", \"type\": \"CAT24AA02\", \"memory\": [\"0g\"]}")
        << "not a hex";
    QTest::newRow("two chips at one address") << image(eeprom + ", " + eeprom) << "two devices";
    // Read as hex, "100" is 256, one more than an eight-bit mask can hold.
    QTest::newRow("bad bus mask") << image(eeprom, "\"gpio\": {\"busSelectMask\": \"100\"}, ")
                                  << "busSelectMask";
    QTest::newRow("relay without name")
        << image(eeprom, "\"relays\": [{\"bus\": 0, \"expander\": \"A0\", \"set\": 1}], ") << "relay 1: \"name\"";
    // Pins run from 0 to 8, so 9 is the first number refused; relays_loadAndRoundTrip uses 8 as a
    // valid one. Relays are counted from 1 in the messages.
    QTest::newRow("relay coil past the pins")
        << image(eeprom, "\"relays\": [{\"name\": \"K1\", \"bus\": 0, \"expander\": \"A0\", \"set\": 9}], ")
        << "relay 1: \"set\"";
    // Bus 1 has no chip in this image, yet the error must be about the state. A new check on the
    // expander placed ahead of it would change what this row reports.
    QTest::newRow("relay state unknown")
        << image(eeprom, "\"relays\": [{\"name\": \"K1\", \"bus\": 1, \"expander\": \"A0\", \"set\": 1, "
                         "\"state\": \"open\"}], ")
        << "relay 1: \"state\"";
}

void tst_ProductImage::badImage_isRefusedAndChangesNothing()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    SimBridge bridge;
    QString error;
    // The bridge starts out full, with different contents from the rows' images. A loader that
    // applied devices as it read them would change it before reaching the fault, as with the first
    // of the two chips at one address.
    QVERIFY(ProductImage::load(QFINDTESTDATA("data/oneofeach.json"), &bridge, &error));
    const QByteArray before = ProductImage::toJson(bridge);

    // Emptied so that the text checked below can only come from the refused load.
    error.clear();
    QVERIFY(!ProductImage::fromJson(json, &bridge, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(ProductImage::toJson(bridge), before);
}

void tst_ProductImage::save_intoMissingFolder_fails()
{
    SimBridge bridge;
    CorvaneTest::ProgramFolder folder;
    QString error;
    // Saving does not create the folder "missing"; it returns false and explains why.
    QVERIFY(!ProductImage::save(folder.filePath(QStringLiteral("missing/image.json")), bridge, &error));
    QVERIFY(!error.isEmpty());
}

namespace {
// The parts of one simulated product, as ProductSim keeps them.
struct Product
{
    SimBridge bridge;
    SimBridge control;
    int controlPort = 0;
    SimWt32 module;

    // The pointers lead into this object, so the result is valid only while the Product lives.
    // Loading through it writes straight into these members.
    ProductImage::Parts parts()
    {
        ProductImage::Parts p;
        p.bridge = &bridge;
        p.control = &control;
        p.controlPort = &controlPort;
        p.module = &module;
        return p;
    }
};

// The control part reuses address A0h with another chip type and adds a chip at 50h that the
// product itself lacks, so devices put on the wrong bridge are easy to tell.
const QByteArray WithControlAndBluetooth = image(
    "{\"bus\": 0, \"address\": \"A0\", \"type\": \"CAT24AA02\"}",
    "\"control\": {\"port\": 4, \"gpio\": {\"inputs\": \"7F\"}, \"devices\": ["
    "{\"bus\": 0, \"address\": \"A0\", \"type\": \"DS4520\", \"inputs\": \"FF 7F\"}, "
    "{\"bus\": 1, \"address\": \"50\", \"type\": \"X95840\", \"memory\": \"11223344\"}]}, "
    "\"bluetooth\": {\"name\": \"VA15-BT1\", \"volume\": 9}, ");
}

void tst_ProductImage::controlAndBluetooth_loadAndRoundTrip()
{
    Product product;
    QString error;
    QVERIFY2(ProductImage::fromJson(WithControlAndBluetooth, product.parts(), &error), qPrintable(error));
    QCOMPARE(product.bridge.bus(0).chip(0xA0)->typeName(), QStringLiteral("CAT24AA02"));
    // Address 50h belongs to the control link alone and must not turn up on either product bus.
    QVERIFY(!product.bridge.bus(0).chip(0x50) && !product.bridge.bus(1).chip(0x50));
    QCOMPARE(product.controlPort, 4);
    QCOMPARE(product.control.bus(0).chip(0xA0)->typeName(), QStringLiteral("DS4520"));
    QCOMPARE(product.control.bus(1).chip(0x50)->peek(0, 4), bytes("11223344"));
    QCOMPARE(product.control.gpioInputs(), quint8(0x7F));
    QVERIFY(product.module.isFitted());
    QCOMPARE(product.module.name(), QStringLiteral("VA15-BT1"));
    QCOMPARE(product.module.volume(), 9);

    CorvaneTest::ProgramFolder folder;
    const QString file = folder.filePath(QStringLiteral("saved.json"));
    QVERIFY2(ProductImage::save(file, product.parts(), &error), qPrintable(error));
    Product copy;
    QVERIFY2(ProductImage::load(file, copy.parts(), &error), qPrintable(error));
    QCOMPARE(ProductImage::toJson(copy.parts()), ProductImage::toJson(product.parts()));
    // Checks the pin levels by value, because the comparison above would also pass if both sides
    // had lost them.
    QCOMPARE(copy.control.bus(0).chip(0xA0)->toJson().value(QStringLiteral("inputs")).toString(),
             QStringLiteral("FF 7F"));
}

void tst_ProductImage::imageWithoutThem_clearsControlAndModule()
{
    Product product;
    QString error;
    // Filled first, so that the second load has something to clear: port 4, inputs 7Fh, two
    // control chips and a fitted module.
    QVERIFY(ProductImage::fromJson(WithControlAndBluetooth, product.parts(), &error));
    QVERIFY2(ProductImage::load(QFINDTESTDATA("data/oneofeach.json"), product.parts(), &error),
             qPrintable(error));
    QCOMPARE(product.controlPort, 0);
    QVERIFY(product.control.bus(0).chips().isEmpty() && product.control.bus(1).chips().isEmpty());
    // With no control section the inputs return to all high, not to the 7Fh loaded before.
    QCOMPARE(product.control.gpioInputs(), quint8(0xFF));
    QVERIFY(!product.module.isFitted());
    const QByteArray saved = ProductImage::toJson(product.parts());
    // The sections must be absent, not written empty. The search covers the whole text, so the
    // word may not occur in any other value either.
    QVERIFY(!saved.contains("control"));
    QVERIFY(!saved.contains("bluetooth"));
    // The product's own bridge alone: as before there were control links.
    QCOMPARE(saved, ProductImage::toJson(product.bridge));
}

void tst_ProductImage::badControlOrBluetooth_isRefusedAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    const QByteArray eeprom("{\"bus\": 0, \"address\": \"A0\", \"type\": \"CAT24AA02\"}");

    QTest::newRow("control not an object") << image(eeprom, "\"control\": 3, ") << "control: expected";
    // Port 0 stands for no control link inside the program, but an image says that by leaving the
    // section out; written explicitly it is an error.
    QTest::newRow("control port 0") << image(eeprom, "\"control\": {\"port\": 0}, ") << "port";
    // The port is left out here as well, and the message must still point to the device. The
    // "control:" prefix tells it from a fault in the product's own list.
    QTest::newRow("control device on bus 2")
        << image(eeprom, "\"control\": {\"devices\": [{\"bus\": 2, \"address\": \"A0\", "
                         "\"type\": \"DS4520\"}]}, ")
        << "control: device 1";
    QTest::newRow("bluetooth not an object") << image(eeprom, "\"bluetooth\": true, ") << "bluetooth";
    QTest::newRow("bluetooth volume") << image(eeprom, "\"bluetooth\": {\"volume\": -1}, ") << "volume";
}

void tst_ProductImage::badControlOrBluetooth_isRefusedAndChangesNothing()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    Product product;
    QString error;
    QVERIFY(ProductImage::fromJson(WithControlAndBluetooth, product.parts(), &error));
    // The snapshot covers both links and the module. The Bluetooth rows have no control section,
    // so a loader that cleared the control link before checking the module would be caught.
    const QByteArray before = ProductImage::toJson(product.parts());

    error.clear();
    QVERIFY(!ProductImage::fromJson(json, product.parts(), &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(ProductImage::toJson(product.parts()), before);
}

void tst_ProductImage::relays_loadAndRoundTrip()
{
    // K1 gives every relay field used here and K2 only the required-looking minimum of name, bus,
    // expander and set pin, so the defaults take part in the round trip too.
    const QByteArray json = image("{\"bus\": 1, \"address\": \"A2\", \"type\": \"DS4520\"}",
                                  "\"relays\": [{\"name\": \"K1\", \"bus\": 1, \"expander\": \"A2\", \"set\": 0, "
                                  "\"reset\": 8, \"operateMs\": 6, \"state\": \"set\"}, "
                                  "{\"name\": \"K2\", \"bus\": 1, \"expander\": \"A2\", \"set\": 3}], ");
    SimBridge bridge;
    QString error;
    QVERIFY2(ProductImage::fromJson(json, &bridge, &error), qPrintable(error));
    QCOMPARE(bridge.relays().size(), 2);
    QCOMPARE(bridge.relays().at(0).name(), QStringLiteral("K1"));
    QCOMPARE(bridge.relays().at(0).bus(), 1);
    QCOMPARE(bridge.relays().at(0).expander(), quint8(0xA2));
    QVERIFY(bridge.relays().at(0).isSet());
    // Left out: reset.
    QVERIFY(!bridge.relays().at(1).isSet());

    const QByteArray saved = ProductImage::toJson(bridge);
    SimBridge again;
    QVERIFY2(ProductImage::fromJson(saved, &again, &error), qPrintable(error));
    // Saving the reloaded bridge must give the same text byte for byte, including whatever was
    // filled in for K2.
    QCOMPARE(ProductImage::toJson(again), saved);
    QCOMPARE(again.relays().at(0).toJson(), bridge.relays().at(0).toJson());

    // An image without relays (every image made before them) loads with none.
    QVERIFY2(ProductImage::load(QFINDTESTDATA("data/oneofeach.json"), &again, &error), qPrintable(error));
    QVERIFY(again.relays().isEmpty());
    QVERIFY(!ProductImage::toJson(again).contains("relays"));
}

CORVANE_TEST_MAIN(tst_ProductImage)
#include "tst_productimage.moc"
