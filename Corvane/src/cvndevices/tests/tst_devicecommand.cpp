/*
 * Checks DeviceCommand, which pairs the bytes sent to the bridge with the reply expected back.
 * Replies go to different places: a page read stores its reply in the device's receive buffer, a
 * proof read keeps it in the command, and an acknowledged transfer keeps it as I2C status.
 * proveBus() asks for one more reply byte, the GPIO state, which tells whether the right bus was
 * selected. The other tests cover replacing data bytes, the text and debug output, and
 * commandsListDump(), whose tmp folder init() removes before each test.
 */
#ifndef Q_MOC_RUN
#include "ad5144adevice.h"
#include "devicecommand.h"
#include "ds4520device.h"
#include "logcapture.h"
#include "sc18im700.h"
#include "testmain.h"
#include "x9408device.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>

#include <memory>
#endif

namespace {

// Streams the pointer itself and so relies on the operator written for command pointers;
// QTextStream's own pointer output would print an address.
QString textDump(DeviceCommand *command)
{
    QString text;
    QTextStream stream(&text);
    stream << command;
    stream.flush();
    return text;
}

QString debugLine(DeviceCommand *command)
{
    QString text;
    // The temporary QDebug ends with this statement, so its text is complete in the string before
    // it is returned.
    QDebug(&text) << command;
    return text;
}

// A file that cannot be opened gives a marker text instead of nothing, so that a missing dump
// cannot pass for an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

const QString Page7Name = QStringLiteral("Read Device: 0.A0.38 (8 Bytes)");

} // namespace

class tst_DeviceCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void withoutDevice_expectsNothingAndDropsReplies();
    void pageRead_storesReplyAtPageAddress_data();
    void pageRead_storesReplyAtPageAddress();
    void data_isShorterWhenBufferEndsFirst();
    void proofRead_keepsReplyOutOfTheDevice();
    void acknowledgedTransfer_keepsTheStatus_data();
    void acknowledgedTransfer_keepsTheStatus();
    void busProof_takesTheLastReplyByte_data();
    void busProof_takesTheLastReplyByte();
    void busProof_ofAcknowledgedTransfer_readInsideTheStatusRead_data();
    void busProof_ofAcknowledgedTransfer_readInsideTheStatusRead();
    void setTxData_replacesDataBytes_data();
    void setTxData_replacesDataBytes();
    void textDump_pageReadOfClearedDevice();
    void textDump_showsStoredReply();
    void textDump_withoutDevice_hasNoDataLine();
    void debugLine_showsRxOnlyWithData();
    void listDump_writesCommandsInOrder();
    void listDump_emptyListEmptiesFile();
    void listDump_keepsDumpInsideTmp_data();
    void listDump_keepsDumpInsideTmp();
    void listDump_refusesNameWithoutFile();

private:
    QString tmpPath(const QString &name) const { return VCore::programPath("tmp/" + name); }
};

// Qt Test calls this before each test function and each data row. No dump survives from an earlier
// run, and a test that wants an old file in tmp must first create the folder again.
void tst_DeviceCommand::init()
{
    QDir(VCore::programPath("tmp")).removeRecursively();
}

void tst_DeviceCommand::withoutDevice_expectsNothingAndDropsReplies()
{
    // The GPIO value 15 is the middle byte of 4F 0F 50. Without a device the command has no page
    // to size a reply from and no buffer to store one in.
    DeviceCommand command(QStringLiteral("Write GPIO Register 15."), SC18IM700::writeGpioCommands(15));
    QCOMPARE(command.responseBytes(), 0);
    QVERIFY(command.device() == nullptr);
    command.setRxData(QByteArray::fromHex("0102"));
    QVERIFY(command.data().isEmpty());
    QCOMPARE(command.bytes(), QByteArray::fromHex("4F0F50"));
}

void tst_DeviceCommand::pageRead_storesReplyAtPageAddress_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("address");
    QTest::newRow("page 0") << 0 << 0x00;
    QTest::newRow("page 7") << 7 << 0x38;
    QTest::newRow("register page") << 8 << 0xF0;
    // The page is kept as 8 bits.
    QTest::newRow("page 263 is page 7") << 263 << 0x38;
}

// The expected reply size is not given to the command; it follows from the device's page. Page 263
// is cut to 8 bits, 263 - 256 = 7, and so shares address 38h with page 7.
void tst_DeviceCommand::pageRead_storesReplyAtPageAddress()
{
    QFETCH(int, page);
    QFETCH(int, address);
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    DeviceCommand command(QStringLiteral("read"), &device, page,
                          SC18IM700::readExternalDeviceCommands(0xA0, quint8(address), 8));
    QCOMPARE(command.responseBytes(), 8);
    const QByteArray reply = QByteArray::fromHex("1122334455667788");
    command.setRxData(reply);
    QCOMPARE(device.rxData(quint8(address), 8), reply);
    QCOMPARE(command.data(), reply);
    // The register page ends at F0h + 8 = 248, exactly the buffer size, so none of these replies
    // may grow the buffer.
    QCOMPARE(device.rxBuffer().size(), 248);
    // Nothing else of the receive buffer changed.
    QByteArray expected(248, '\0');
    expected.replace(address, 8, reply);
    QCOMPARE(device.rxBuffer(), expected);
}

// The GPIO page is the byte at 12, while the bridge's image ends at 11. One byte is expected, but
// data() has none to show until the reply is stored and the buffer grows to 13.
void tst_DeviceCommand::data_isShorterWhenBufferEndsFirst()
{
    SC18IM700 bridge(QStringLiteral("U17"));
    DeviceCommand gpio(QStringLiteral("Read GPIO Register."), &bridge, SC18IM700::GpioPage,
                       SC18IM700::readGpioCommands());
    QCOMPARE(gpio.responseBytes(), 1);
    QVERIFY(gpio.data().isEmpty());
    gpio.setRxData(QByteArray(1, '\x0F'));
    QCOMPARE(bridge.rxBuffer().size(), 13);
    QCOMPARE(gpio.data(), QByteArray(1, '\x0F'));
}

// A proof read must not go through the receive buffer: it would replace the wiper value there, and
// the page would then be compared with the wrong memory.
void tst_DeviceCommand::proofRead_keepsReplyOutOfTheDevice()
{
    // Wiper 2's EEPROM: the reply proves the page, the receive buffer keeps the RDAC read.
    AD5144ADevice pot(1, 0x58, QStringLiteral("U4"));
    pot.setRxData(QByteArray::fromHex("01020304"));
    const QString name = QStringLiteral("Read Device: 1.58.RDAC3 EEPROM (1 Bytes)");
    std::unique_ptr<DeviceCommand> proof(DeviceCommand::proofRead(
        name, &pot, 2, 1, SC18IM700::readExternalDeviceCommands(0x58, AD5144ADevice::eepromReadBackPrefix(2), 1)));
    QVERIFY(proof->isProofRead());
    QVERIFY(!proof->isAcknowledgedTransfer());
    QCOMPARE(proof->responseBytes(), 1);
    QCOMPARE(proof->page(), quint8(2));
    // The two prefix bytes 32 01 are written to address 58h, then one byte is read from 59h, the
    // same address with the read bit set.
    QCOMPARE(proof->bytes(), QByteArray::fromHex("535802320153590150"));
    // data() stays empty even though the receive buffer holds a byte for page 2; the buffer
    // belongs to another read.
    QVERIFY(proof->data().isEmpty());
    proof->setRxData(QByteArray::fromHex("3F"));
    QCOMPARE(proof->proofReply(), QByteArray::fromHex("3F"));
    QVERIFY(proof->i2cStatus().isEmpty());
    QCOMPARE(pot.rxBuffer(), QByteArray::fromHex("01020304"));
    // The Data line of a proof read shows the kept reply, 3F, and not the 03 that the device holds
    // for that page.
    QCOMPARE(textDump(proof.get()), name + "\n"
                                          "  Tx Command: 535802320153590150\n"
                                          "        Data: 3F\n");
    // A page read is no proof; a proof without a device expects nothing.
    DeviceCommand page(QStringLiteral("read"), &pot, 2, QByteArray());
    QVERIFY(!page.isProofRead());
    // The count of 1 is passed here too, but without a device it is not used and no reply is
    // waited for.
    std::unique_ptr<DeviceCommand> lost(DeviceCommand::proofRead(name, nullptr, 2, 1, QByteArray()));
    QVERIFY(!lost->isProofRead());
    QCOMPARE(lost->responseBytes(), 0);
}

void tst_DeviceCommand::acknowledgedTransfer_keepsTheStatus_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("acknowledged");
    // Both status bytes must be F0h. The status is read twice so that a single garbled byte cannot
    // turn a failure into a success.
    QTest::newRow("done") << QByteArray::fromHex("F0F0") << true;
    QTest::newRow("no acknowledge on the address") << QByteArray::fromHex("F1F1") << false;
    QTest::newRow("no acknowledge on data") << QByteArray::fromHex("F2F2") << false;
    QTest::newRow("time-out") << QByteArray::fromHex("F8F8") << false;
    // One register byte garbled on the line reads another register (BRG0 is F0h at 9600 baud):
    // the other read still tells.
    QTest::newRow("first read garbled") << QByteArray::fromHex("F0F1") << false;
    QTest::newRow("second read garbled") << QByteArray::fromHex("F1F0") << false;
    // One good byte is not enough, since the second read that should confirm it is absent.
    QTest::newRow("one byte") << QByteArray::fromHex("F0") << false;
    QTest::newRow("no reply") << QByteArray() << false;
}

void tst_DeviceCommand::acknowledgedTransfer_keepsTheStatus()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, acknowledged);
    X9408Device pot(1, 0x52, QStringLiteral("U41:5"));
    pot.setRxData(QByteArray::fromHex("01020304"));
    const QByteArray bytes = X9408Device::acknowledgedTransfer(0x52, X9408Device::saveWiperCommand(0x52, 2));
    // A byte to the high-speed master code no device acknowledges, the save, the status register
    // read twice.
    QCOMPARE(bytes, QByteArray::fromHex("5308010050" "535201E250" "520A0A50"));
    std::unique_ptr<DeviceCommand> transfer(
        DeviceCommand::acknowledgedTransfer(QStringLiteral("Write Device: 1.52.2 (1 Bytes)"), &pot, bytes));
    QVERIFY(transfer->isAcknowledgedTransfer());
    QVERIFY(!transfer->isProofRead());
    QCOMPARE(transfer->device(), &pot);
    // The command reports the bus and address of the pot it was given, so they need not be parsed
    // back out of the bytes.
    QCOMPARE(transfer->chipBus(), 1);
    QCOMPARE(transfer->chipAddress(), quint8(0x52));
    QCOMPARE(transfer->responseBytes(), 2);
    // Until a reply arrives the transfer counts as not acknowledged, so a lost reply reads as a
    // failure.
    QVERIFY(!transfer->acknowledged());
    // For the empty row setRxData() is not called at all, which is the state after a reply that
    // never came.
    if (!reply.isEmpty())
        transfer->setRxData(reply);
    QCOMPARE(transfer->i2cStatus(), reply);
    QCOMPARE(transfer->acknowledged(), acknowledged);
    QVERIFY(transfer->proofReply().isEmpty());
    // The status bytes say nothing about the chip's memory, so they must not reach its receive
    // buffer.
    QCOMPARE(pot.rxBuffer(), QByteArray::fromHex("01020304"));
}

// The two bus states 08h and 00h differ in bit 3, and that bit alone decides. F7h has it clear and
// proves bus 1 although the other pins are high; 08h and FFh have it set and mean bus 0.
void tst_DeviceCommand::busProof_takesTheLastReplyByte_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("proven");
    // Bus 1 of a product whose bus 0 is GPIO 08h and bus 1 00h: only pin 3 counts.
    QTest::newRow("read, bus 1") << false << QByteArray::fromHex("1122F7") << true;
    QTest::newRow("read, bus 0 selected") << false << QByteArray::fromHex("112208") << false;
    QTest::newRow("write, bus 1") << true << QByteArray::fromHex("00") << true;
    QTest::newRow("write, other pins high") << true << QByteArray::fromHex("F7") << true;
    QTest::newRow("write, bus 0 selected") << true << QByteArray::fromHex("FF") << false;
    QTest::newRow("write, no reply") << true << QByteArray() << false;
}

void tst_DeviceCommand::busProof_takesTheLastReplyByte()
{
    QFETCH(bool, write);
    QFETCH(QByteArray, reply);
    QFETCH(bool, proven);
    DS4520Device expander(1, 0xA0, QStringLiteral("U4"));
    const QByteArray transfer = write ? SC18IM700::writeExternalDeviceCommands(0xA0, QByteArray::fromHex("F201"))
                                      : SC18IM700::readExternalDeviceCommands(0xA0, 0xF0, 2);
    // The write is a command without a device and expects no reply of its own; the proof read
    // expects 2 bytes.
    std::unique_ptr<DeviceCommand> command(write ? new DeviceCommand(QStringLiteral("Write"), transfer)
                                                 : DeviceCommand::proofRead(QStringLiteral("Read"), &expander, 0, 2, transfer));
    // Taken before proveBus(), which raises the count: 0 becomes 1 for the write and 2 becomes 3
    // for the read.
    const int replyBytes = command->responseBytes();
    // A command that was not asked for a proof counts as proven, so callers can test busProven()
    // without asking first.
    QVERIFY(command->busProven());
    command->proveBus(1, 0x08, 0x00);
    // Given again (a kept list run once more), the GPIO read is not added twice.
    command->proveBus(1, 0x08, 0x00);
    // The GPIO read 49 50 follows the transfer, so its byte comes back last in the reply.
    QCOMPARE(command->bytes(), transfer + QByteArray::fromHex("4950"));
    QCOMPARE(command->responseBytes(), replyBytes + 1);
    QCOMPARE(command->busProofBus(), 1);
    // Once a proof is asked for, the answer is no until a reply shows the right state.
    QVERIFY(!command->busProven());
    if (!reply.isEmpty())
        command->setRxData(reply);
    QCOMPARE(command->busProven(), proven);
    // For the empty reply both sides are empty: no state is made up for a byte that did not
    // arrive.
    QCOMPARE(command->busState(), reply.right(1));
    if (!write && !reply.isEmpty())
        QCOMPARE(command->proofReply(), reply.left(2));
}

void tst_DeviceCommand::busProof_ofAcknowledgedTransfer_readInsideTheStatusRead_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("acknowledged");
    QTest::addColumn<bool>("proven");
    // Bus 1 of a product whose bus 0 is GPIO 08h and bus 1 00h: only pin 3 counts.
    QTest::newRow("done, bus 1") << QByteArray::fromHex("F0F0F7") << true << true;
    // The two answers are independent. Here a chip acknowledged, but on bus 0, so the transfer
    // went to the wrong place; in the next row the bus is right and the chip did not acknowledge.
    QTest::newRow("done, bus 0 selected") << QByteArray::fromHex("F0F008") << true << false;
    QTest::newRow("no acknowledge, bus 1") << QByteArray::fromHex("F1F100") << false << true;
}

// The GPIO state of a transfer whose bytes end in the bridge's status read is read as the IOState
// register inside that read: the bridge answers each register as it is named, so a lost stop
// cannot turn the GPIO state into another byte, where a GPIO read after it would be taken as a
// register (its letter) and complete the reply. The reply keeps its layout: the status bytes, then
// the GPIO state.
void tst_DeviceCommand::busProof_ofAcknowledgedTransfer_readInsideTheStatusRead()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, acknowledged);
    QFETCH(bool, proven);
    X9408Device pot(1, 0x52, QStringLiteral("U41:5"));
    const QByteArray bytes = X9408Device::acknowledgedTransfer(0x52, X9408Device::saveWiperCommand(0x52, 2));
    std::unique_ptr<DeviceCommand> transfer(
        DeviceCommand::acknowledgedTransfer(QStringLiteral("Write Device: 1.52.2 (1 Bytes)"), &pot, bytes));
    transfer->proveBus(1, 0x08, 0x00);
    // Given again, IOState is not read twice.
    transfer->proveBus(1, 0x08, 0x00);
    // Register 04 is inserted before the closing 50h, turning 52 0A 0A 50 into 52 0A 0A 04 50. The
    // rest of the transfer is unchanged, and the expected reply grows from 2 to 3 bytes.
    QCOMPARE(transfer->bytes(), QByteArray::fromHex("5308010050" "535201E250" "520A0A0450"));
    QCOMPARE(transfer->responseBytes(), 3);
    transfer->setRxData(reply);
    // acknowledged() must see the first two bytes alone; with the GPIO byte among them, F0 F0 F7
    // would look like a failed transfer.
    QCOMPARE(transfer->i2cStatus(), reply.left(2));
    QCOMPARE(transfer->acknowledged(), acknowledged);
    QCOMPARE(transfer->busState(), reply.right(1));
    QCOMPARE(transfer->busProven(), proven);

    // Bytes that do not end in the status read are followed by the GPIO read.
    std::unique_ptr<DeviceCommand> other(
        DeviceCommand::acknowledgedTransfer(QStringLiteral("Write"), &pot, X9408Device::saveWiperCommand(0x52, 2)));
    other->proveBus(1, 0x08, 0x00);
    // These bytes also end in 50h, so the closing byte by itself does not mark a status read.
    QCOMPARE(other->bytes(), QByteArray::fromHex("535201E250" "4950"));
}

// Data starts at index 4 of the command. In the first row AA replaces the byte there, and 02
// behind it stays.
void tst_DeviceCommand::setTxData_replacesDataBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("inside") << QByteArray::fromHex("53A003380102") << QByteArray::fromHex("AA")
                            << QByteArray::fromHex("53A00338AA02");
    // The one data byte is replaced and the second is appended, so the command grows from 5 to 6
    // bytes. The count in the third byte is not touched.
    QTest::newRow("runs past the end") << QByteArray::fromHex("53A0033801") << QByteArray::fromHex("AABB")
                                       << QByteArray::fromHex("53A00338AABB");
    // The command is 2 bytes long, so indexes 2 and 3 are filled with zeros before the data lands
    // at 4.
    QTest::newRow("short command") << QByteArray::fromHex("4950") << QByteArray::fromHex("AA")
                                   << QByteArray::fromHex("49500000AA");
    QTest::newRow("empty") << QByteArray::fromHex("53A0023801") << QByteArray()
                           << QByteArray::fromHex("53A0023801");
    // Without data the command must not be padded up to index 4, or zeros would be sent after the
    // GPIO read.
    QTest::newRow("empty on short command") << QByteArray::fromHex("4950") << QByteArray()
                                            << QByteArray::fromHex("4950");
}

void tst_DeviceCommand::setTxData_replacesDataBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    DeviceCommand command(QStringLiteral("write"), bytes);
    command.setTxData(data);
    QCOMPARE(command.bytes(), expected);
}

void tst_DeviceCommand::textDump_pageReadOfClearedDevice()
{
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    // Clearing leaves zeros rather than an empty buffer, so the dump still shows all 8 bytes of
    // the page.
    device.clearRxData();
    DeviceCommand command(Page7Name, &device, 7, SC18IM700::readExternalDeviceCommands(0xA0, 0x38, 8));
    // The bytes write the start address 38h to A0h and then read 8 bytes from A1h, the same chip
    // with the read bit set.
    QCOMPARE(textDump(&command), Page7Name + "\n"
                                 "  Tx Command: 53A0013853A10850\n"
                                 "        Data: 0000000000000000\n");
}

void tst_DeviceCommand::textDump_showsStoredReply()
{
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    DeviceCommand command(Page7Name, &device, 7, SC18IM700::readExternalDeviceCommands(0xA0, 0x38, 8));
    command.setRxData(QByteArray::fromHex("0A1B2C3D4E5F6071"));
    QCOMPARE(textDump(&command), Page7Name + "\n"
                                 "  Tx Command: 53A0013853A10850\n"
                                 "        Data: 0A1B2C3D4E5F6071\n");
}

void tst_DeviceCommand::textDump_withoutDevice_hasNoDataLine()
{
    DeviceCommand command(QStringLiteral("Configuring GPIO Register."),
                          SC18IM700::writeInternalRegisterCommand(QByteArray::fromHex("02FF03FF")));
    // A command without a device has no data to show, so the whole line is left out instead of
    // ending after its label.
    QCOMPARE(textDump(&command), QStringLiteral("Configuring GPIO Register.\n"
                                                "  Tx Command: 5702FF03FF50\n"));
}

void tst_DeviceCommand::debugLine_showsRxOnlyWithData()
{
    DeviceCommand write(QStringLiteral("Write GPIO Register 15."), SC18IM700::writeGpioCommands(15));
    const QString writeLine = debugLine(&write);
    QVERIFY2(writeLine.contains("Write GPIO Register 15."), qPrintable(writeLine));
    // The pattern lets quotes and spaces stand between label and bytes, because QDebug may add
    // them around strings.
    QVERIFY2(writeLine.contains(QRegularExpression("Tx:\\W*4F0F50")), qPrintable(writeLine));
    QVERIFY2(!writeLine.contains("Rx:"), qPrintable(writeLine));

    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    DeviceCommand read(Page7Name, &device, 7, SC18IM700::readExternalDeviceCommands(0xA0, 0x38, 8));
    read.setRxData(QByteArray::fromHex("0102030405060708"));
    const QString readLine = debugLine(&read);
    // The Rx part appears once the device holds data for the page, and must come after the Tx
    // part.
    QVERIFY2(readLine.contains(QRegularExpression("Tx:\\W*53A0013853A10850\\W*Rx:\\W*0102030405060708")),
             qPrintable(readLine));
}

void tst_DeviceCommand::listDump_writesCommandsInOrder()
{
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    DeviceCommand gpio(QStringLiteral("Write GPIO Register 15."), SC18IM700::writeGpioCommands(15));
    DeviceCommand read(Page7Name, &device, 7, SC18IM700::readExternalDeviceCommands(0xA0, 0x38, 8));
    read.setRxData(QByteArray::fromHex("FFEEDDCCBBAA9988"));
    const DeviceCommandList commands = {&gpio, &read};

    // An earlier, longer dump is replaced, not overwritten in place.
    QDir().mkpath(VCore::programPath("tmp"));
    QFile old(tmpPath("embedded-read.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // This is longer than the new dump, so a file that was not truncated would end in leftover
    // letters and fail the comparison.
    old.write(QByteArray(4096, 'x'));
    old.close();

    QVERIFY(commandsListDump(commands, QStringLiteral("embedded-read.txt")));
    // The GPIO write has no device and therefore no Data line; the page read follows with the
    // reply that was stored before the dump.
    QCOMPARE(readFile(tmpPath("embedded-read.txt")),
             QByteArray("Write GPIO Register 15.\n"
                        "  Tx Command: 4F0F50\n"
                        "Read Device: 0.A0.38 (8 Bytes)\n"
                        "  Tx Command: 53A0013853A10850\n"
                        "        Data: FFEEDDCCBBAA9988\n"));
}

void tst_DeviceCommand::listDump_emptyListEmptiesFile()
{
    // The tmp folder does not exist at this point, so the call has to create it, and it must leave
    // an empty file even with no commands.
    QVERIFY(commandsListDump(DeviceCommandList(), QStringLiteral("VA39-001 read-commands.txt")));
    QCOMPARE(readFile(tmpPath("VA39-001 read-commands.txt")), QByteArray());
    QDir().mkpath(VCore::programPath("tmp"));
    QFile file(tmpPath("embedded-erase.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old dump\n");
    file.close();
    // An empty list must still replace the old text; skipping the write would leave a dump that
    // belongs to an earlier run.
    QVERIFY(commandsListDump(DeviceCommandList(), QStringLiteral("embedded-erase.txt")));
    QCOMPARE(readFile(tmpPath("embedded-erase.txt")), QByteArray());
}

void tst_DeviceCommand::listDump_keepsDumpInsideTmp_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "dump.txt" << "dump.txt";
    // The last part of the path is kept and the folders in front of it are dropped, however many
    // there are. Backslashes count as separators too, also where the platform treats them as
    // ordinary characters.
    QTest::newRow("parent folder") << "../escaped.txt" << "escaped.txt";
    QTest::newRow("nested parents") << "a/../../../escaped.txt" << "escaped.txt";
    QTest::newRow("absolute") << "/tmp/corvane-escaped.txt" << "corvane-escaped.txt";
    QTest::newRow("backslashes") << "..\\..\\escaped.txt" << "escaped.txt";
}

void tst_DeviceCommand::listDump_keepsDumpInsideTmp()
{
    QFETCH(QString, fileName);
    QFETCH(QString, written);
    DeviceCommand gpio(QStringLiteral("Read GPIO Register."), SC18IM700::readGpioCommands());
    QVERIFY(commandsListDump({&gpio}, fileName));
    QCOMPARE(readFile(tmpPath(written)), QByteArray("Read GPIO Register.\n  Tx Command: 4950\n"));
    // Seen from tmp, "../escaped.txt" would land directly in the program folder, so that folder is
    // checked for the name as well. The absolute path is checked separately below.
    const QStringList entries = QDir(VCore::programFolder())
                                    .entryList(QDir::Files | QDir::NoDotAndDotDot);
    QVERIFY2(!entries.contains(written), qPrintable(entries.join(',')));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/corvane-escaped.txt")));
}

void tst_DeviceCommand::listDump_refusesNameWithoutFile()
{
    DeviceCommand gpio(QStringLiteral("Read GPIO Register."), SC18IM700::readGpioCommands());
    // Must be in place before the calls, since it counts the warnings they log.
    CorvaneTest::LogCapture log;
    // An empty name, a parent folder and a name ending in a slash leave no file name once the
    // folders are dropped, so there is nothing to write to.
    QVERIFY(!commandsListDump({&gpio}, QString()));
    QVERIFY(!commandsListDump({&gpio}, QStringLiteral("..")));
    QVERIFY(!commandsListDump({&gpio}, QStringLiteral("folder/")));
    // One warning for each refused name, so a dump that was not written leaves a trace besides the
    // false result.
    QCOMPARE(log.count(Logger::Warning), 3);
}

CORVANE_TEST_MAIN(tst_DeviceCommand)
#include "tst_devicecommand.moc"
