/*
 * Checks the 36-byte configuration header as raw bytes, as parsed fields and as a table in the
 * product report, then how the product header and the model hold it. Images come from a header
 * with a fixed clock, so equal input gives equal bytes. The version stamped into them is the
 * application's, which is shared by the whole process: init() sets it before each test and
 * cleanupTestCase() puts the former one back. Data functions that build images call init()
 * themselves.
 */
#ifndef Q_MOC_RUN
#include "vch3001configdataheader.h"
#include "vch3001dataheader.h"
#include "vch3001model.h"

#include "testmain.h"
#include "vcore.h"
#include "vhex.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTextStream>
#endif

namespace {

// A header whose images are stamped at a fixed time by the given program version.
struct Vch3001FixedHeader
{
    // Time 0 makes the four time stamp bytes zero, which the golden image relies on.
    explicit Vch3001FixedHeader(qint64 time = 0) { header.setTimeSource([time] { return time; }); }
    Vch3001ConfigDataHeader header;
};

QString vch3001Report(const Vch3001DataHeader &header)
{
    QString text;
    QTextStream stream(&text);
    header.output(stream);
    stream.flush();
    return text;
}

// The qualified call runs the base's output() on the same object, which gives the part of the
// report that comes before the configuration table.
QString vch3001BaseReport(const Vch3001DataHeader &header)
{
    QString text;
    QTextStream stream(&text);
    header.ProductDataHeader::output(stream);
    stream.flush();
    return text;
}

} // namespace

class tst_Vch3001ConfigDataHeader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void image_golden();
    void image_longVersionCutToItsBytes();
    void setData_lengthsAndIdentifier_data();
    void setData_lengthsAndIdentifier();
    void report_secondTable_data();
    void report_secondTable();
    void productHeader_blockAndSize();
    void productHeader_configChangeIsHeaderChange_data();
    void productHeader_configChangeIsHeaderChange();
    void model_holdsProductHeadersOfItsOwn();

private:
    QString m_version;
};

void tst_Vch3001ConfigDataHeader::initTestCase()
{
    m_version = QCoreApplication::applicationVersion();
}

// The images of the tables and of the tests are built by this version.
void tst_Vch3001ConfigDataHeader::init()
{
    // Six characters, so the 8-byte version field ends in two zero bytes.
    QCoreApplication::setApplicationVersion(QStringLiteral("0.77.1"));
}

void tst_Vch3001ConfigDataHeader::cleanupTestCase()
{
    QCoreApplication::setApplicationVersion(m_version);
}

// Pins the layout: identifier in bytes 0 to 15, version from 16, data CRC from 24, time from 28,
// header CRC from 32. Numbers are stored low byte first, so 1F2Eh appears as 2E 1F 00 00.
void tst_Vch3001ConfigDataHeader::image_golden()
{
    Vch3001FixedHeader fixed;
    const QByteArray image = fixed.header.data(0x1F2E);
    QCOMPARE(image.toHex(' ').toUpper(), QByteArray("56 43 48 33 2D 30 30 31 43 4F 4E 46 49 47 00 00 "
                                                    "30 2E 37 37 2E 31 00 00 2E 1F 00 00 00 00 00 00 "
                                                    "09 E3 6F C6"));
    // Built without an argument, the image carries a data CRC of zero.
    QCOMPARE(fixed.header.data().mid(24, 4), QByteArray(4, '\0'));
    QCOMPARE(fixed.header.size(), 36);

    // The same image is read back, so writing and parsing are held to one layout.
    QVERIFY(fixed.header.setData(image));
    QVERIFY(fixed.header.isValid());
    QCOMPARE(fixed.header.readIdentifier(), QStringLiteral("VCH3-001CONFIG"));
    QCOMPARE(fixed.header.readCorvaneVer(), QStringLiteral("0.77.1"));
    QCOMPARE(fixed.header.readConfigDataCrc(), 0x1F2Eu);
    QCOMPARE(fixed.header.readProgrammedDateTime().toSecsSinceEpoch(), qint64(0));
    QCOMPARE(fixed.header.readHeaderCrc(), 0xC66FE309u);
    QCOMPARE(fixed.header.calculateReadHeaderCrc(), fixed.header.readHeaderCrc());

    // The time stamp is the clock's at building.
    Vch3001FixedHeader later(0x01020304);
    QCOMPARE(later.header.data(0x1F2E).mid(28, 4), QByteArray::fromHex("04030201"));
}

// "10.200.3000" has 11 characters and the field 8, so "10.200.3" is left with no zero byte behind
// it. The data CRC in the next field must still read back whole.
void tst_Vch3001ConfigDataHeader::image_longVersionCutToItsBytes()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("10.200.3000"));
    Vch3001FixedHeader fixed;
    const QByteArray image = fixed.header.data(0x1234);
    QCOMPARE(image.size(), 36);
    QVERIFY(fixed.header.setData(image));
    QCOMPARE(fixed.header.readCorvaneVer(), QStringLiteral("10.200.3"));
    QCOMPARE(fixed.header.readConfigDataCrc(), 0x1234u);
}

void tst_Vch3001ConfigDataHeader::setData_lengthsAndIdentifier_data()
{
    // Qt Test runs a data function before init(). Without this call the image would carry the long
    // version that the test before leaves set.
    init();
    Vch3001FixedHeader fixed;
    const QByteArray image = fixed.header.data(0x1F2E);
    QByteArray lowerCase = image;
    // The header CRC no longer fits either, but that is not what refuses the image: the report
    // test loads one with a wrong CRC and it is accepted.
    lowerCase[0] = 'v';

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<int>("changedSignals");
    // A short image leaves nothing behind and a long one is cut to 36 bytes. An image of the right
    // length with a wrong identifier is kept as raw data, yet is not valid and sends no changed
    // signal.
    QTest::newRow("36 bytes") << image << true << image << 1;
    QTest::newRow("35 bytes") << image.left(35) << false << QByteArray() << 0;
    QTest::newRow("40 bytes") << image + QByteArray("\x01\x02\x03\x04", 4) << true << image << 1;
    QTest::newRow("erased") << QByteArray(36, char(0xFF)) << false << QByteArray(36, char(0xFF)) << 0;
    QTest::newRow("identifier case") << lowerCase << false << lowerCase << 0;
}

void tst_Vch3001ConfigDataHeader::setData_lengthsAndIdentifier()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, kept);
    QFETCH(int, changedSignals);

    Vch3001FixedHeader fixed;
    QVERIFY(fixed.header.setData(fixed.header.data(7))); // something to clear
    // Both spies are attached after the first load, so they count only the signals of the call
    // under test.
    QSignalSpy changed(&fixed.header, &AbstractProductDataHeader::changed);
    QSignalSpy cleared(&fixed.header, &AbstractProductDataHeader::cleared);
    QCOMPARE(fixed.header.setData(bytes), accepted);
    QCOMPARE(fixed.header.rawData(), kept);
    QCOMPARE(fixed.header.isValid(), accepted);
    QCOMPARE(changed.count(), changedSignals);
    // Once in every row, accepted or not: the old content is cleared whatever the new bytes are.
    QCOMPARE(cleared.count(), 1);
}

void tst_Vch3001ConfigDataHeader::report_secondTable_data()
{
    init();
    Vch3001FixedHeader fixed(1700000000);
    const QByteArray image = fixed.header.data(0xABCD);
    QByteArray changedVersion = image;
    // Byte 21 is the sixth version character (16 + 5), so "0.77.1" becomes "0.77.9" while the
    // stored header CRC stays as it was.
    changedVersion[21] = '9';
    QVERIFY(fixed.header.setData(image));
    // Taken before the changed image is loaded into the same header. Both images store this CRC;
    // only the calculated one differs.
    const QString crc = VHex::IntToString(fixed.header.readHeaderCrc());
    const QString programmed = VCore::dateTimeToString(QDateTime::fromSecsSinceEpoch(1700000000));
    QVERIFY(fixed.header.setData(changedVersion));
    const QString calculated = VHex::IntToString(fixed.header.calculateReadHeaderCrc());
    QVERIFY(calculated != crc);

    QTest::addColumn<QByteArray>("commands");
    QTest::addColumn<QByteArray>("pots");
    QTest::addColumn<QStringList>("commandsCells");
    QTest::addColumn<QStringList>("potsCells");
    // One cell for each label of the table, in the same order; a block that is not programmed has
    // text in the first only.
    const QStringList notProgrammed{"<i>File Not Programmed.</i>", "", "", ""};
    const QStringList programmedCells{programmed, "0.77.1", "0xABCD", crc};
    QTest::newRow("neither") << QByteArray() << QByteArray() << notProgrammed << notProgrammed;
    QTest::newRow("commands, pots erased") << image << QByteArray(36, char(0xFF)) << programmedCells << notProgrammed;
    QTest::newRow("pots with a changed version")
        << QByteArray(36, char(0xFF)) << changedVersion << notProgrammed
        << QStringList{programmed, "0.77.9", "0xABCD",
                       crc + "<span style='color:red'> [Calculated = " + calculated + "]</span>"};
}

void tst_Vch3001ConfigDataHeader::report_secondTable()
{
    QFETCH(QByteArray, commands);
    QFETCH(QByteArray, pots);
    QFETCH(QStringList, commandsCells);
    QFETCH(QStringList, potsCells);

    Vch3001DataHeader header;
    // The results are not checked because some rows pass empty or erased bytes, which setData()
    // refuses and the report must show as not programmed.
    header.configDataHeaders.at(0)->setData(commands);
    header.configDataHeaders.at(1)->setData(pots);

    const QStringList labels{"Programmed:", "Corvane Ver:", "Data Crc:", "Header Crc:"};
    QString table = "<table style='width:100%' border='0'>\n<tr class='nohide'><td width=15%><b>Config Data:</b></td>"
                    "<td width=25%><b>Commands</b></td><td width=25%><b>Pots</b></td></tr>";
    for (int i = 0; i < labels.size(); ++i)
        table += "<tr class='nohide'><td><b>" + labels.at(i) + "</b></td><td>" + commandsCells.at(i) + "</td><td>"
                 + potsCells.at(i) + "</td></tr>";
    table += "</table>";
    const QString report = vch3001Report(header);
    const QString base = vch3001BaseReport(header);
    QVERIFY(report.startsWith(base));
    // Compares everything after the base's part, so extra text behind the table fails as well.
    QCOMPARE(report.mid(base.size()), table);
}

void tst_Vch3001ConfigDataHeader::productHeader_blockAndSize()
{
    Vch3001DataHeader header;
    // 160 is A0h, where the first legend begins. The block therefore spans both configuration
    // headers, while size() is still the 56 bytes of the product data header alone.
    QCOMPARE(header.blockSize(), 160);
    QCOMPARE(header.size(), 56);
    QCOMPARE(header.configDataHeaders.size(), 2);
    QCOMPARE(header.configDataHeaders.at(0)->name(), QStringLiteral("Commands"));
    QCOMPARE(header.configDataHeaders.at(1)->name(), QStringLiteral("Pots"));
    QCOMPARE(header.configDataHeaders.at(0)->parent(), &header);
}

void tst_Vch3001ConfigDataHeader::productHeader_configChangeIsHeaderChange_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("commands") << 0;
    QTest::newRow("pots") << 1;
}

void tst_Vch3001ConfigDataHeader::productHeader_configChangeIsHeaderChange()
{
    QFETCH(int, which);
    Vch3001DataHeader header;
    Vch3001ConfigDataHeader *config = header.configDataHeaders.at(which);
    QSignalSpy changed(&header, &AbstractProductDataHeader::changed);
    QVERIFY(config->setData(config->data(0x55)));
    // The product header passes on both signals of its configuration header as its own changed
    // signal. The spy keeps counting, so the clear() below brings the total to 3.
    QCOMPARE(changed.count(), 2); // cleared, then changed
    config->clear();
    QCOMPARE(changed.count(), 3);
}

void tst_Vch3001ConfigDataHeader::model_holdsProductHeadersOfItsOwn()
{
    Vch3001Model model;
    // The cast gives null if the model still held a plain ProductDataHeader.
    auto *current = qobject_cast<Vch3001DataHeader *>(model.productDataHeader(ProductDataHeader::CurrentHeader));
    auto *copy = qobject_cast<Vch3001DataHeader *>(model.productDataHeader(ProductDataHeader::ReadHeader));
    QVERIFY(current);
    QVERIFY(copy);
    QVERIFY(current != copy);
    QCOMPARE(current->parent(), &model);
    QCOMPARE(copy->parent(), &model);
    // findChildren() also searches below the two headers, so the count shows that their
    // configuration headers are not of this type.
    QCOMPARE(model.findChildren<ProductDataHeader *>().size(), 2); // the base's pair is gone
}

CORVANE_TEST_MAIN(tst_Vch3001ConfigDataHeader)
#include "tst_vch3001configdataheader.moc"
