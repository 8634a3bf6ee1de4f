// The VA38-R62A's two boards under their own names on the VA38-51 and VA38-52 boards, and its bus
// interface.
#ifndef Q_MOC_RUN
#include "device.h"
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "testmain.h"
#include "va38_51subassembly.h"
#include "va38_52subassembly.h"
#include "va38_57subassembly.h"
#include "va38_58subassembly.h"
#include "va38r62ainterface.h"

#include <memory>
#endif

namespace {

// Every chip of a board with the label of each of its places: "name type bus.address: labels".
QStringList va38r62aBoardChips(const Subassembly &board)
{
    // Flattening each board to one text per chip lets two boards be compared as plain string
    // lists, where a difference in order, name, type, address or label shows in the failure
    // message.
    QStringList chips;
    for (const Device *device : board.devices()) {
        const bool expander = device->type() == Device::TypeDS4520;
        QStringList labels;
        // A DS4520 is asked for nine I/O pins, index 0 to 8, and any other chip for four levels,
        // index 0 to 3; the field type passed to schematicLabel has to change together with the
        // count.
        for (int index = 0; index < (expander ? 9 : 4); ++index) {
            labels << board.schematicLabel(device->busNumber(), device->busAddress(), index,
                                           expander ? Corvane::FieldIoPin : Corvane::FieldDcpLevel);
        }
        // The address is printed with field width 0 in base 16, so 0xA0 becomes "a0" without a
        // prefix. The labels go in last, so a percent sign in one of them is not taken for a place
        // marker.
        chips << QStringLiteral("%1 %2 %3.%4: %5")
                     .arg(device->name(), device->deviceName())
                     .arg(int(device->busNumber()))
                     .arg(int(device->busAddress()), 0, 16)
                     .arg(labels.join(QLatin1String(" | ")));
    }
    return chips;
}

} // namespace

class tst_Va38R62ABoards : public QObject
{
    Q_OBJECT

private slots:
    void boards_ownNamesOnTheVa38Boards_data();
    void boards_ownNamesOnTheVa38Boards();
    void interface_boardsAndBusSelect_data();
    void interface_boardsAndBusSelect();
};

void tst_Va38R62ABoards::boards_ownNamesOnTheVa38Boards_data()
{
    // The board number picks the pair of classes to build: 57 takes the first branch of the test,
    // and any other value the second.
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("name");
    QTest::newRow("receive") << 57 << "VA38-57 Receive Subassembly - VA38-R62A Rev A";
    QTest::newRow("transmit") << 58 << "VA38-58 Transmit Subassembly - VA38-R62A Rev A";
}

// The chips, their order, the bridge and every label are those of the VA38-51 and VA38-52.
void tst_Va38R62ABoards::boards_ownNamesOnTheVa38Boards()
{
    QFETCH(int, board);
    QFETCH(QString, name);
    // The boards are built without a parent, so these pointers own them and free them even when a
    // failed check returns early.
    std::unique_ptr<Subassembly> own;
    std::unique_ptr<Subassembly> base;
    if (board == 57) {
        own = std::make_unique<Va38_57Subassembly>();
        base = std::make_unique<Va38_51Subassembly>();
    } else {
        own = std::make_unique<Va38_58Subassembly>();
        base = std::make_unique<Va38_52Subassembly>();
    }
    QCOMPARE(own->name(), name);
    const QStringList chips = va38r62aBoardChips(*own);
    // The count is checked before the comparison: two empty lists would compare equal, and first()
    // below needs at least one chip.
    QCOMPARE(chips.size(), board == 57 ? 7 : 6);
    QCOMPARE(chips, va38r62aBoardChips(*base));
    QCOMPARE(chips.first(), board == 57 ? QStringLiteral("U58 DS4520 0.a0: MUTE RX ON TX | EMER DIRECT XOVER ON | "
                                                         "EMER DIRECT XOVER OFF | NORM DIRECT XOVER | RX COMP SELECT | "
                                                         "LEFT CVR ON | LEFT CVR OFF | RIGHT CVR ON | RIGHT CVR OFF")
                                        : QStringLiteral("U19:5 X9408 1.50: VOX OFF DELAY | ICS TIE RETURN LEVEL | "
                                                         "ICS TIE LEVEL | TRANSMIT TIMEOUT"));
    // Only the transmit board carries a bus controller, so its name is read for board 58 alone; on
    // the receive board the pointer is null.
    QCOMPARE(bool(own->busController()), board == 58);
    if (board == 58)
        QCOMPARE(own->busController()->name(), QStringLiteral("U18"));
}

void tst_Va38R62ABoards::interface_boardsAndBusSelect_data()
{
    // An empty label marks a bus for which no command may come back. Buses 2 and -1 lie just
    // outside the two valid numbers, one at each end.
    QTest::addColumn<int>("bus");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("bus 0") << 0 << "Select Bus0" << QByteArray::fromHex("4F0F50");
    QTest::newRow("bus 1") << 1 << "Select Bus1" << QByteArray::fromHex("4F0750");
    QTest::newRow("bus 2") << 2 << QString() << QByteArray();
    QTest::newRow("bus -1") << -1 << QString() << QByteArray();
}

void tst_Va38R62ABoards::interface_boardsAndBusSelect()
{
    QFETCH(int, bus);
    QFETCH(QString, label);
    QFETCH(QByteArray, bytes);
    Va38R62AInterface product;
    QVERIFY(product.busSelect());
    // The order counts: receive board first, transmit board second. The joined device list and the
    // bus controller checked below rely on these positions.
    const QList<Subassembly *> boards = product.subassemblies();
    QCOMPARE(boards.size(), 2);
    QVERIFY(dynamic_cast<Va38_57Subassembly *>(boards.at(0)));
    QVERIFY(dynamic_cast<Va38_58Subassembly *>(boards.at(1)));
    QCOMPARE(boards.at(0)->parent(), &product);
    QCOMPARE(product.devices(), boards.at(0)->devices() + boards.at(1)->devices());
    QCOMPARE(product.busController(), boards.at(1)->busController());
    // Each bus's chip answers from its own board.
    QCOMPARE(product.schematicLabel(0, 0xA0, 8, Corvane::FieldIoPin), QStringLiteral("RIGHT CVR OFF"));
    QCOMPARE(product.schematicLabel(1, 0xAA, 4, Corvane::FieldIoPin), QStringLiteral("RIGHT COM3 SIMULCAST"));
    // The same chip and index that name a pin give no text when asked for as an EEPROM field.
    QCOMPARE(product.schematicLabel(1, 0xAA, 4, Corvane::FieldEeprom), QString());

    // The caller owns the command. The last check, that it has no parent, makes sure no QObject
    // parent would delete it a second time.
    std::unique_ptr<DeviceCommand> command(product.selectBusCommand(bus));
    // A row without a label ends here, before the command is dereferenced.
    if (label.isEmpty()) {
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    QCOMPARE(command->name(), label);
    QCOMPARE(command->bytes(), bytes);
    QVERIFY(!command->parent());
}

CORVANE_TEST_MAIN(tst_Va38R62ABoards)
#include "tst_va38r62aboards.moc"
