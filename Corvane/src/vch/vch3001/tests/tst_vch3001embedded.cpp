/*
 * Checks how Vch3001Model turns its rows into the bytes of the head and back, through toEmbedded()
 * and fromEmbedded(). Rows 0 and 1 are the configuration headers, rows 2 and 3 the Commands and
 * Pots images, and the later rows tested here are legends and monitored values. Before a test,
 * init() fills the two data rows with texts whose bytes follow from their position, so an expected
 * value can be worked out by hand. The image tests compare with fixed bytes and then read the
 * image back, which covers both directions.
 */
#ifndef Q_MOC_RUN
#include "vch3001configdataheader.h"
#include "vch3001model.h"

#include "stagedfiles.h"
#include "testmain.h"
#include "vcrc.h"

#include <memory>
#endif

namespace {

// Command data whose record 2 is 01 02 03 04 05 06 and every other byte its own index.
QString vch3001CommandText()
{
    QByteArray data;
    for (int i = 0; i < Vch3001Model::CommandDataBytes; ++i)
        data += char(i);
    // Byte 12 is the start of record 2, at 6 bytes a record.
    data.replace(12, 6, QByteArray::fromHex("010203040506"));
    return QString::fromLatin1(data.toHex().toUpper());
}

// Pots data whose record 0 is 01 to 10h (entry p = p + 1) and the rest counts down from FEh.
QString vch3001PotsText()
{
    QByteArray data;
    // Record 1 starts at i = 16 with FEh - 16 = EEh, and record 3 at i = 48 with CEh. The knob
    // tests below count on these values.
    for (int i = 0; i < Vch3001Model::PotDataBytes; ++i)
        data += char(i < 16 ? i + 1 : 0xFE - i);
    return QString::fromLatin1(data.toHex().toUpper());
}

} // namespace

class tst_Vch3001Embedded : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandsImage_golden();
    void potsImage_golden();
    void images_wrongLengthAllErased_data();
    void images_wrongLengthAllErased();
    void images_shortReadLeavesBase();
    void greyCodes_data();
    void greyCodes();
    void potPosition_data();
    void potPosition();
    void monitorBytes_data();
    void monitorBytes();
    void headerRows_imagesAndAcceptance();
    void legendRows_throughConversionTable();

private:
    std::unique_ptr<Vch3001Model> m_model;
};

void tst_Vch3001Embedded::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
}

void tst_Vch3001Embedded::init()
{
    m_model = std::make_unique<Vch3001Model>();
    m_model->afterCreated();
    m_model->newFile();
    m_model->setCurrentValue(Vch3001Model::CommandsDataRow, vch3001CommandText());
    m_model->setCurrentValue(Vch3001Model::PotsDataRow, vch3001PotsText());
}

void tst_Vch3001Embedded::cleanup()
{
    m_model.reset();
}

void tst_Vch3001Embedded::commandsImage_golden()
{
    const QByteArray image = m_model->toEmbedded(2);
    // Each of the 36 records takes a block of 16 bytes. The first two blocks stay FFh although the
    // text has data for them.
    QCOMPARE(image.size(), 576);
    QCOMPARE(image.left(32), QByteArray(32, char(0xFF)));
    // Read from the top bit down, the block holds each data byte between a 0 and a 1, low bit
    // first. FE 80 is seven ones, the leading 0 and then 10000000, which is 01h; the next 1 closes
    // that byte. Six bytes take 60 bits, and ones fill the rest.
    QCOMPARE(image.mid(32, 16).toHex(' ').toUpper(), QByteArray("FE 80 90 2C 08 82 A0 98 3F FF FF FF FF FF FF FF"));

    // Read back: the records the flash does not hold as underscores, the rest as written.
    const QString text = m_model->fromEmbedded(2, image).toString();
    QCOMPARE(text.size(), 432);
    QCOMPARE(text.left(24), QString(24, QLatin1Char('_')));
    QCOMPARE(text.mid(24, 12), QStringLiteral("010203040506"));
    QCOMPARE(text.mid(24), vch3001CommandText().mid(24));
    // Read back, written again: the same image.
    m_model->setCurrentValue(2, text);
    QCOMPARE(m_model->toEmbedded(2), image);
}

void tst_Vch3001Embedded::potsImage_golden()
{
    const QByteArray image = m_model->toEmbedded(3);
    QCOMPARE(image.size(), 128);
    // A Pots record takes 32 bytes: 6 of FFh, its 16 data bytes, then 10 of FFh. The data bytes
    // keep their order but have their bits reversed: 01h becomes 80h, 03h becomes C0h and 10h
    // becomes 08h.
    QCOMPARE(image.left(32).toHex(' ').toUpper(),
             QByteArray("FF FF FF FF FF FF 80 40 C0 20 A0 60 E0 10 90 50 D0 30 B0 70 F0 08 "
                        "FF FF FF FF FF FF FF FF FF FF"));
    QCOMPARE(m_model->fromEmbedded(3, image).toString(), vch3001PotsText());
}

// Only the exact text length gives data: 432 characters for Commands and 128 for Pots. One byte
// more or less erases the whole image, which keeps its full size.
void tst_Vch3001Embedded::images_wrongLengthAllErased_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::newRow("commands 430") << 2 << vch3001CommandText().left(430) << 576;
    QTest::newRow("commands 434") << 2 << vch3001CommandText() + "00" << 576;
    QTest::newRow("commands empty") << 2 << QString() << 576;
    QTest::newRow("pots 126") << 3 << vch3001PotsText().left(126) << 128;
    QTest::newRow("pots 130") << 3 << vch3001PotsText() + "00" << 128;
}

void tst_Vch3001Embedded::images_wrongLengthAllErased()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, size);
    m_model->setCurrentValue(row, text);
    QCOMPARE(m_model->toEmbedded(row), QByteArray(size, char(0xFF)));
}

void tst_Vch3001Embedded::images_shortReadLeavesBase()
{
    const QByteArray commands = m_model->toEmbedded(2);
    const QByteArray pots = m_model->toEmbedded(3);
    // One byte short of the full image gives an empty text, not the records that did arrive.
    QCOMPARE(m_model->fromEmbedded(2, commands.left(575)).toString(), QString());
    QCOMPARE(m_model->fromEmbedded(3, pots.left(127)).toString(), QString());
}

// The index is the code's place in greyCodes(): 15 stands first and gives 0, 7 stands last and
// gives 15. A code outside 0 to 15 gives -1.
void tst_Vch3001Embedded::greyCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::newRow("15") << 15 << 0;
    QTest::newRow("7") << 7 << 15;
    QTest::newRow("0") << 0 << 10;
    QTest::newRow("8") << 8 << 5;
    QTest::newRow("16") << 16 << -1;
    QTest::newRow("-1") << -1 << -1;
}

void tst_Vch3001Embedded::greyCodes()
{
    QFETCH(int, code);
    QFETCH(int, index);
    QCOMPARE(m_model->potIndexFromGreyCode(code), index);
    QCOMPARE(Vch3001Model::greyCodes(), QList<int>({15, 14, 12, 13, 9, 8, 10, 11, 3, 2, 0, 1, 5, 4, 6, 7}));
}

// The value is looked up in the knob's record, its entry number is taken as a grey code, and that
// code's index times 16 is the position: in row 22, 1 is entry 0, code 0 has index 10, so 160.
// There 0 and FFh stay as they are. A value not in the record gives -1, and the monitored text is
// then the byte itself.
void tst_Vch3001Embedded::potPosition_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("monitored");
    QTest::newRow("rx 1") << 22 << 1 << 160 << "160";
    QTest::newRow("rx 0") << 22 << 0 << 0 << "0";
    QTest::newRow("rx FF") << 22 << 255 << 255 << "255";
    QTest::newRow("rx 11h") << 22 << 0x11 << -1 << "17";
    QTest::newRow("rx 08h") << 22 << 0x08 << 240 << "240"; // entry 7, grey-code index 15
    // Record 1 counts down from EEh: EEh is its entry 0, the grey-code index of 0 is 10.
    QTest::newRow("ics EEh") << 23 << 0xEE << 160 << "160";
    QTest::newRow("ics 1") << 23 << 1 << -1 << "1";
    // Every other row looks in record 3, from CEh down.
    QTest::newRow("tx CEh") << 25 << 0xCE << 160 << "";
    QTest::newRow("tx 01h") << 25 << 0x01 << -1 << "";
}

void tst_Vch3001Embedded::potPosition()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(int, position);
    QFETCH(QString, monitored);
    QCOMPARE(m_model->potPosition(row, value), position);
    if (!monitored.isEmpty())
        QCOMPARE(m_model->fromEmbedded(row, QByteArray(1, char(value))).toString(), monitored);
    // potDataValue() takes a grey code and returns the record's entry at that code's index: code
    // 15 has index 0 and gives 1, code 0 has index 10 and gives 11.
    QCOMPARE(int(m_model->potDataValue(22, 15)), 1);
    QCOMPARE(int(m_model->potDataValue(22, 0)), 11);
    QCOMPARE(int(m_model->potDataValue(22, 16)), 0);
    QCOMPARE(int(m_model->potDataValue(23, 0)), 0xEE - 10);
    // An unknown code of the ICS knob is no entry, not the RX knob's last one.
    QCOMPARE(int(m_model->potDataValue(23, 16)), 0);
}

// Row 25 gives the place of the single set bit: 10h is 4, E8h counts as 08h and is 3, no bit is 5,
// and two bits are -1. Rows 26 to 31 take one bit each, from bit 0 up. Row 32 reads bits 0 and 1,
// row 33 bits 2 and 3 in the same way. Row 34 is 1 when bit 7 is clear, and row 35 is a signed
// byte.
void tst_Vch3001Embedded::monitorBytes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("value");
    QTest::newRow("tx 00h") << 25 << 0x00 << "5";
    QTest::newRow("tx 01h") << 25 << 0x01 << "0";
    QTest::newRow("tx 10h") << 25 << 0x10 << "4";
    QTest::newRow("tx E8h") << 25 << 0xE8 << "3";
    QTest::newRow("tx 03h") << 25 << 0x03 << "-1";
    QTest::newRow("com1 01h") << 26 << 0x01 << "1";
    QTest::newRow("com3 FBh") << 28 << 0xFB << "0";
    QTest::newRow("com6 20h") << 31 << 0x20 << "1";
    QTest::newRow("nav1-2 03h") << 32 << 0x03 << "2";
    QTest::newRow("nav1-2 02h") << 32 << 0x02 << "0";
    QTest::newRow("nav1-2 01h") << 32 << 0x01 << "1";
    QTest::newRow("nav3-4 0Ch") << 33 << 0x0C << "2";
    QTest::newRow("nav3-4 04h") << 33 << 0x04 << "1";
    QTest::newRow("nav3-4 08h") << 33 << 0x08 << "0";
    QTest::newRow("emer 80h") << 34 << 0x80 << "0";
    QTest::newRow("emer 7Fh") << 34 << 0x7F << "1";
    QTest::newRow("xmit FFh") << 35 << 0xFF << "-1";
    QTest::newRow("xmit 80h") << 35 << 0x80 << "-128";
    QTest::newRow("xmit 7Fh") << 35 << 0x7F << "127";
}

void tst_Vch3001Embedded::monitorBytes()
{
    QFETCH(int, row);
    QFETCH(int, byte);
    QFETCH(QString, value);
    QCOMPARE(m_model->fromEmbedded(row, QByteArray(1, char(byte))).toString(), value);
    // Through the embedded-value column, as the monitor hands its bytes.
    m_model->setData(m_model->index(row, CvnModel::EmbeddedValueColumn), QByteArray(1, char(byte)));
    QCOMPARE(m_model->data(m_model->index(row, 0), Qt::EditRole).toString(), value);
}

void tst_Vch3001Embedded::headerRows_imagesAndAcceptance()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("0.77.1"));
    Vch3001ConfigDataHeader *commands = m_model->configDataHeader(ProductDataHeader::ReadHeader, 0);
    Vch3001ConfigDataHeader *pots = m_model->configDataHeader(ProductDataHeader::ReadHeader, 1);
    // A fixed time makes the header built by toEmbedded() and the one built here for comparison
    // equal, however long the test takes.
    commands->setTimeSource([] { return 0; });
    pots->setTimeSource([] { return 0; });

    // The CRC covers the hex digits the text holds: after a read, records 2 to 35 only.
    const QString read = m_model->fromEmbedded(2, m_model->toEmbedded(2)).toString();
    m_model->setCurrentValue(2, read);
    // The 24 underscores of records 0 and 1 are not hex digits, so 216 - 12 = 204 bytes count.
    const QByteArray flashData = QByteArray::fromHex(vch3001CommandText().mid(24).toLatin1());
    QCOMPARE(flashData.size(), 204);
    QCOMPARE(m_model->toEmbedded(0), commands->data(VCrc::crc32(flashData, 204)));
    const QByteArray potsData = QByteArray::fromHex(vch3001PotsText().toLatin1());
    QCOMPARE(m_model->toEmbedded(1), pots->data(VCrc::crc32(potsData, 64)));

    // Read back into the current header's pair.
    Vch3001ConfigDataHeader *current = m_model->configDataHeader(ProductDataHeader::CurrentHeader, 0);
    QCOMPARE(m_model->fromEmbedded(0, m_model->toEmbedded(0)), QVariant(true));
    QVERIFY(current->isValid());
    QCOMPARE(current->rawData(), m_model->toEmbedded(0));
    // The read went into the current header; the one used for building the bytes is untouched.
    QVERIFY(!commands->isValid());
    QCOMPARE(m_model->fromEmbedded(1, QByteArray(36, char(0xFF))), QVariant(false));
    // A header is 36 bytes. One byte short is refused and also makes the header that was valid
    // before invalid.
    QCOMPARE(m_model->fromEmbedded(0, m_model->toEmbedded(0).left(35)), QVariant(false));
    QVERIFY(!current->isValid());
}

void tst_Vch3001Embedded::legendRows_throughConversionTable()
{
    QCOMPARE(m_model->toEmbedded(5), QByteArray("COM1"));
    QCOMPARE(m_model->toEmbedded(21), QByteArray("TX  "));
    QCOMPARE(m_model->toEmbedded(19), QByteArray("MUIO"));
    QCOMPARE(m_model->fromEmbedded(19, QByteArray("MUIO")).toString(), QStringLiteral("\u266B/io"));
    // The text ends at the zero byte. The length is given because QByteArray would otherwise stop
    // there itself and never hand over XY.
    QCOMPARE(m_model->fromEmbedded(6, QByteArray("HF1\0XY", 6)).toString(), QStringLiteral("HF1"));
}

CORVANE_TEST_MAIN(tst_Vch3001Embedded)
#include "tst_vch3001embedded.moc"
