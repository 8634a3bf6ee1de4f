/*
 * Checks the product's wiring without hardware. One test builds the whole interface and compares
 * its devices, bus controller and board with the expected ones; the other sets the two board
 * classes side by side, where the name has to differ and the schematic labels have to agree.
 */
#ifndef Q_MOC_RUN
#include "device.h"
#include "i2cbuscontroller.h"
#include "testmain.h"
#include "va15805interface.h"
#include "va15_1subassembly.h"
#include "va15_5subassembly.h"
#endif

// The VA15-805's board and interface: the VA15-1 board under the VA15-5 name.
class tst_Va15805Board : public QObject
{
    Q_OBJECT

private slots:
    void interface_holdsTheVa15_5Board();
    void labels_sameAsTheVa15_1Board();
};

void tst_Va15805Board::interface_holdsTheVa15_5Board()
{
    Va15805Interface product;
    QStringList devices;
    for (const Device *device : product.devices()) {
        devices << QStringLiteral("%1 %2 %3.%4")
                       .arg(device->name(), device->deviceName())
                       .arg(device->busNumber())
                       .arg(device->busAddress(), 2, 16, QLatin1Char('0'));
    }
    // The order counts as well as the content. Bus addresses are printed as two lower-case hex
    // digits, so 0xA0 appears as "a0".
    QCOMPARE(devices, (QStringList{"U9 " + Device::deviceName(Device::TypeCAT24AA02) + " 0.a0",
                                   "U10:5 " + Device::deviceName(Device::TypeX95840) + " 0.a2",
                                   "U11:5 " + Device::deviceName(Device::TypeX95840) + " 0.a4"}));
    QVERIFY(product.busController());
    QCOMPARE(product.busController()->name(), QStringLiteral("U12"));
    // The search by base class also finds derived boards, so a count of one rules out a plain
    // VA15-1 board next to the VA15-5.
    const auto boards = product.findChildren<Va15_1Subassembly *>();
    QCOMPARE(boards.size(), 1);
    QVERIFY(qobject_cast<Va15_5Subassembly *>(boards.first()));
    QCOMPARE(boards.first()->parent(), &product);
    QCOMPARE(boards.first()->name(), QStringLiteral("VA15-5 Low Impedance Intercom Adapter Subassembly Rev A"));
}

void tst_Va15805Board::labels_sameAsTheVa15_1Board()
{
    const Va15_1Subassembly va15_1;
    const Va15_5Subassembly va15_5;
    QVERIFY(va15_5.name() != va15_1.name());
    // Also covers address A6, bus 1 and registers -1 and 4, so that the boards must agree even
    // where the product has no device.
    for (int address : {0xA0, 0xA2, 0xA4, 0xA6}) {
        for (int reg = -1; reg <= 4; ++reg) {
            for (int bus : {0, 1}) {
                QCOMPARE(va15_5.schematicLabel(bus, address, reg, Corvane::FieldTypes(0)),
                         va15_1.schematicLabel(bus, address, reg, Corvane::FieldTypes(0)));
            }
        }
    }
    // The rows' wipers keep their board labels.
    QCOMPARE(va15_5.schematicLabel(0, 0xA2, 2, Corvane::FieldTypes(0)), QStringLiteral("MIC BIAS CONTROL"));
    QCOMPARE(va15_5.schematicLabel(0, 0xA4, 3, Corvane::FieldTypes(0)), QStringLiteral("RX - ATTENUATE"));
}

CORVANE_TEST_MAIN(tst_Va15805Board)
#include "tst_va15805board.moc"
