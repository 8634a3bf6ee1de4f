// The VA18-002's board and interface: the VA15-1 board under the VA15-6 name.
#ifndef Q_MOC_RUN
#include "device.h"
#include "i2cbuscontroller.h"
#include "testmain.h"
#include "va15001interface.h"
#include "va15_1subassembly.h"
#include "va15_6subassembly.h"
#include "va18002interface.h"
#endif

namespace {

// Flattens each device to one string of name, device name, bus and address, the address in hex
// padded to two digits, so that two interfaces can be compared as plain string lists.
QStringList va18002Devices(const ProductInterface &product)
{
    QStringList devices;
    for (const Device *device : product.devices()) {
        devices << QStringLiteral("%1 %2 %3.%4")
                       .arg(device->name(), device->deviceName())
                       .arg(device->busNumber())
                       .arg(device->busAddress(), 2, 16, QLatin1Char('0'));
    }
    return devices;
}

} // namespace

class tst_Va18002Board : public QObject
{
    Q_OBJECT

private slots:
    void interface_holdsTheVa15_6Board();
    void labels_sameAsTheVa15_1Board();
};

void tst_Va18002Board::interface_holdsTheVa15_6Board()
{
    Va18002Interface product;
    const Va15001Interface adapter;
    QCOMPARE(va18002Devices(product).size(), 3);
    // List equality covers the order of the devices as well as their names, buses and addresses.
    QCOMPARE(va18002Devices(product), va18002Devices(adapter));
    QVERIFY(product.busController());
    QCOMPARE(product.busController()->name(), QStringLiteral("U12"));
    // The search is by the base class, so a plain VA15-1 board added next to the VA15-6 would be
    // counted too and break the expected one.
    const auto boards = product.findChildren<Va15_1Subassembly *>();
    QCOMPARE(boards.size(), 1);
    QVERIFY(qobject_cast<Va15_6Subassembly *>(boards.first()));
    QCOMPARE(boards.first()->parent(), &product);
    QCOMPARE(boards.first()->name(), QStringLiteral("VA15-6 (Main Subassembly - VA18-002) Rev A"));
}

void tst_Va18002Board::labels_sameAsTheVa15_1Board()
{
    const Va15_1Subassembly va15_1;
    const Va15_6Subassembly va15_6;
    QCOMPARE(va15_1.name(), QStringLiteral("VA15-1 Main Subassembly Rev A"));
    for (int address : {0xA0, 0xA2, 0xA4, 0xA6}) {
        // Four addresses, six registers from -1 to 4 and two buses make 48 comparisons, with the
        // negative register among them.
        for (int reg = -1; reg <= 4; ++reg) {
            for (int bus : {0, 1}) {
                QCOMPARE(va15_6.schematicLabel(bus, address, reg, Corvane::FieldTypes(0)),
                         va15_1.schematicLabel(bus, address, reg, Corvane::FieldTypes(0)));
            }
        }
    }
    // Two literal labels as well, since the loop would also pass if both boards gave the same
    // wrong or empty text.
    QCOMPARE(va15_6.schematicLabel(0, 0xA2, 0, Corvane::FieldTypes(0)), QStringLiteral("MIC + ATTENUATE"));
    QCOMPARE(va15_6.schematicLabel(0, 0xA4, 3, Corvane::FieldTypes(0)), QStringLiteral("RX - ATTENUATE"));
}

CORVANE_TEST_MAIN(tst_Va18002Board)
#include "tst_va18002board.moc"
