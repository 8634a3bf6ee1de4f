/*
 * Checks a 36-byte product data header in both directions: fields written out by data() and bytes
 * taken in by setData(), with the CRC that covers the first 28 bytes. Most tests fill a header
 * through one helper, call data() to get its image, then feed that image, whole, cut or altered,
 * to a second header and compare the two. Further tests compare the HTML table the header prints,
 * character for character, and check which header type and size the two hardware models hold.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "va16100modelv2.h"
#include "vch16100dataheaderv2.h"
#include "vcrc.h"
#include "vhex.h"

#include <QSignalSpy>
#include <QTextStream>
#endif

namespace {

QString vch16Html(const ProductDataHeader &header)
{
    QString text;
    QTextStream stream(&text);
    header.output(stream);
    stream.flush();
    return text;
}

// The two-argument arg() replaces both markers in one pass, so a percent sign with a digit inside
// the label would not be taken as a marker for the value. The model row is not built here because
// its first cell also carries a width.
QString vch16TableRow(const QString &label, const QString &value)
{
    return QStringLiteral("<tr class='nohide'><td><b>%1</b></td><td>%2</td></tr>").arg(label, value);
}

QString vch16Red(const QString &text)
{
    return QStringLiteral("<span style='color:red'>%1</span>").arg(text);
}

// Sets no header CRC itself: the tests that compare that CRC call data() on the filled header
// first.
void vch16Fill(ProductDataHeader &header, const QString &model, const QString &serial, uint status, uint crc)
{
    header.setProductInfo(model, serial, status, QString());
    header.setProductDataCrc(crc);
}

} // namespace

// The second-hardware VA16-100's 36-byte data header.
class tst_Vch16100DataHeaderv2 : public QObject
{
    Q_OBJECT

private slots:
    void data_laysOutThe36Bytes();
    void setData_givesTheFieldsBack();
    void setData_length_data();
    void setData_length();
    void setData_storedCrcKeptBesideCalculated();
    void isEqual_comparesTheSixFields_data();
    void isEqual_comparesTheSixFields();
    void output_table_data();
    void output_table();
    void output_escapesProductTexts();
    void secondHardwareModel_keepsTwoShortHeaders();
};

// The layout is model in bytes 0 to 15, serial number in 16 to 23, status in 24 to 27, header CRC
// in 28 to 31 and product data CRC in 32 to 35. Texts are padded with zero bytes and numbers are
// stored low byte first, so 0xA1B2C3D4 ends up as D4 C3 B2 A1.
void tst_Vch16100DataHeaderv2::data_laysOutThe36Bytes()
{
    Vch16100DataHeaderv2 header;
    vch16Fill(header, QStringLiteral("VA16-100"), QStringLiteral("4567"), 0x05, 0xA1B2C3D4);
    const QByteArray image = header.data();
    QCOMPARE(image.size(), 36);
    QCOMPARE(image.left(16), QByteArray("VA16-100").leftJustified(16, '\0'));
    QCOMPARE(image.mid(16, 8), QByteArray("4567").leftJustified(8, '\0'));
    QCOMPARE(image.mid(24, 4), QByteArray::fromHex("05000000"));
    // The header CRC covers only the 28 bytes in front of it, so the product data CRC behind it is
    // not protected by it.
    QCOMPARE(VHex::BufferToUint(image.mid(28, 4)), VCrc::crc32(image, 28));
    QCOMPARE(image.mid(32, 4), QByteArray::fromHex("D4C3B2A1"));
    QCOMPARE(header.headerCrc(), VCrc::crc32(image, 28));
    QCOMPARE(header.calculatedHeaderCrc(), header.headerCrc());
    QCOMPARE(header.size(), 36);
    QCOMPARE(header.blockSize(), 36);
}

void tst_Vch16100DataHeaderv2::setData_givesTheFieldsBack()
{
    Vch16100DataHeaderv2 written;
    vch16Fill(written, QStringLiteral("VA16-100"), QStringLiteral("4567"), 0x09, 0x12345678);
    const QByteArray image = written.data();

    Vch16100DataHeaderv2 read;
    QVERIFY(!read.isValid());
    // The spy must exist before setData() to catch its signal; one successful call is expected to
    // emit changed exactly once, not once per field.
    QSignalSpy changed(&read, &AbstractProductDataHeader::changed);
    QVERIFY(read.setData(image));
    QVERIFY(read.isValid());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(read.model(), QStringLiteral("VA16-100"));
    QCOMPARE(read.serialNumber(), QStringLiteral("4567"));
    QCOMPARE(read.modStatus(), 0x09u);
    QCOMPARE(read.headerCrc(), written.headerCrc());
    QCOMPARE(read.calculatedHeaderCrc(), written.headerCrc());
    QCOMPARE(read.productDataCrc(), 0x12345678u);
    QVERIFY(read.isEqual(written));
    QCOMPARE(read.data(), image);
}

void tst_Vch16100DataHeaderv2::setData_length_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("parsed");
    // One byte short of the header: the whole image is refused, not parsed in part.
    QTest::newRow("35") << 35 << false;
    QTest::newRow("36") << 36 << true;
    // All the handshake reads: the level copies after the header are no part of it.
    QTest::newRow("56") << 56 << true;
}

void tst_Vch16100DataHeaderv2::setData_length()
{
    QFETCH(int, length);
    QFETCH(bool, parsed);
    Vch16100DataHeaderv2 written;
    vch16Fill(written, QStringLiteral("VA16-100"), QStringLiteral("4501"), 1, 0xCAFE);
    // 36 header bytes and 20 more make 56, so truncate() can cut the same image to each length in
    // the table.
    QByteArray image = written.data() + QByteArray::fromHex("202122232425262728292A2B2C2D2E2F30313233");
    image.truncate(length);

    Vch16100DataHeaderv2 read;
    QSignalSpy changed(&read, &AbstractProductDataHeader::changed);
    QCOMPARE(read.setData(image), parsed);
    QCOMPARE(read.isValid(), parsed);
    QCOMPARE(changed.count(), parsed ? 1 : 0);
    // After a refusal the fields still hold what a new header has, empty texts and zeros, and no
    // signal was sent.
    QCOMPARE(read.model(), parsed ? QStringLiteral("VA16-100") : QString());
    QCOMPARE(read.serialNumber(), parsed ? QStringLiteral("4501") : QString());
    QCOMPARE(read.productDataCrc(), parsed ? 0xCAFEu : 0u);
    QCOMPARE(read.headerCrc(), parsed ? written.headerCrc() : 0u);
}

// A header spoilt in the product: the stored CRC is kept, the calculated one tells it apart.
void tst_Vch16100DataHeaderv2::setData_storedCrcKeptBesideCalculated()
{
    Vch16100DataHeaderv2 written;
    vch16Fill(written, QStringLiteral("VA16-100"), QStringLiteral("4567"), 2, 7);
    QByteArray image = written.data();
    // Byte 17 is the second character of the serial number, so 4567 becomes 4967 while the CRC in
    // bytes 28 to 31 stays that of the old text. setData() still accepts the image; a mismatch
    // shows only when headerCrc() and calculatedHeaderCrc() are compared.
    image[17] = '9';
    Vch16100DataHeaderv2 read;
    QVERIFY(read.setData(image));
    QCOMPARE(read.headerCrc(), written.headerCrc());
    QCOMPARE(read.calculatedHeaderCrc(), VCrc::crc32(image, 28));
    QVERIFY(read.calculatedHeaderCrc() != read.headerCrc());
    QVERIFY(!read.isEqual(written));
}

void tst_Vch16100DataHeaderv2::isEqual_comparesTheSixFields_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<uint>("status");
    QTest::addColumn<uint>("crc");
    QTest::addColumn<bool>("equal");
    // The u suffix is needed: Qt Test checks the type of each streamed value against its column,
    // and a plain int does not match uint.
    QTest::newRow("same") << "VA16-100" << "4567" << 3u << 0x55u << true;
    QTest::newRow("model") << "VA16-101" << "4567" << 3u << 0x55u << false;
    QTest::newRow("serial") << "VA16-100" << "4568" << 3u << 0x55u << false;
    QTest::newRow("status") << "VA16-100" << "4567" << 4u << 0x55u << false;
    // The product data CRC lies outside the 28 bytes, so both headers have the same header CRC
    // here and only the data CRC itself can make them unequal. In the three rows above, the
    // changed field also lies under the header CRC.
    QTest::newRow("data crc") << "VA16-100" << "4567" << 3u << 0x56u << false;
}

void tst_Vch16100DataHeaderv2::isEqual_comparesTheSixFields()
{
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(uint, status);
    QFETCH(uint, crc);
    QFETCH(bool, equal);
    Vch16100DataHeaderv2 mine;
    vch16Fill(mine, QStringLiteral("VA16-100"), QStringLiteral("4567"), 3, 0x55);
    // Called for its effect on the header, not for the bytes: after data() the header CRC belongs
    // to the fields just filled in.
    mine.data();
    Vch16100DataHeaderv2 other;
    vch16Fill(other, model, serial, status, crc);
    other.data();
    QCOMPARE(mine.isEqual(other), equal);
}

void tst_Vch16100DataHeaderv2::output_table_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<uint>("status");
    QTest::addColumn<uint>("productCrc");
    QTest::addColumn<uint>("fileCrc");
    QTest::addColumn<QString>("modStatusCell");
    QTest::addColumn<QString>("productCrcCell");
    QTest::addColumn<QString>("fileCrcCell");
    // Status 5 has bits 0 and 2 set, and the cell lists them counted from one, as 1 and 3. Status
    // 0 in the next row leaves the cell empty.
    QTest::newRow("agree") << "VA16-100" << 5u << 0x1234u << 0x1234u << "<b>1</b>,<b>3</b>"
                           << VHex::IntToString(0x1234) << VHex::IntToString(0x1234);
    QTest::newRow("differ") << "VA16-100" << 0u << 0x1234u << 0xBEEFu << ""
                            << vch16Red(VHex::IntToString(0x1234)) << vch16Red(VHex::IntToString(0xBEEF));
    // With an empty model the status cell stays empty although the status is 5, and the two CRCs
    // are not turned red although they differ.
    QTest::newRow("cleared") << "" << 5u << 0x1234u << 0xBEEFu << "" << VHex::IntToString(0x1234)
                             << VHex::IntToString(0xBEEF);
}

void tst_Vch16100DataHeaderv2::output_table()
{
    QFETCH(QString, model);
    QFETCH(uint, status);
    QFETCH(uint, productCrc);
    QFETCH(uint, fileCrc);
    QFETCH(QString, modStatusCell);
    QFETCH(QString, productCrcCell);
    QFETCH(QString, fileCrcCell);
    Vch16100DataHeaderv2 header;
    vch16Fill(header, model, QStringLiteral("4567"), status, productCrc);
    // The file CRC is not part of the 36 bytes; it is set separately and serves here to be
    // compared with the product's.
    header.setFileDataCrc(fileCrc);
    const QString expected =
        QStringLiteral("<table style='width:100%' border='0'>\n")
        + QStringLiteral("<tr class='nohide'><td width='15%'><b>Product Model:</b></td><td>%1</td></tr>").arg(model)
        + vch16TableRow(QStringLiteral("Serial #:"), QStringLiteral("4567"))
        + vch16TableRow(QStringLiteral("Mod Status:"), modStatusCell)
        + vch16TableRow(QStringLiteral("Product Data Crc:"), productCrcCell)
        + vch16TableRow(QStringLiteral("File Data Crc:"), fileCrcCell) + QStringLiteral("</table>");
    QCOMPARE(vch16Html(header), expected);
}

// Model and serial number come from the product: markup in them stays text.
void tst_Vch16100DataHeaderv2::output_escapesProductTexts()
{
    Vch16100DataHeaderv2 header;
    // The serial text is exactly 8 characters and fills its field with no closing zero byte, so
    // reading must stop at the field's end. The 12 zero bytes stand for status and both CRCs,
    // which brings the image to 36.
    QVERIFY(header.setData(QByteArray("<b>VA16</b>&1").leftJustified(16, '\0') + QByteArray("<i>45</i")
                           + QByteArray(12, '\0')));
    const QString html = vch16Html(header);
    QVERIFY2(html.contains(QStringLiteral("<td>&lt;b&gt;VA16&lt;/b&gt;&amp;1</td>")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("<td>&lt;i&gt;45&lt;/i</td>")), qPrintable(html));
    // The table's own labels are bold too, so the search is for the bold tag directly followed by
    // the model text.
    QVERIFY(!html.contains(QStringLiteral("<b>VA16")));
}

void tst_Vch16100DataHeaderv2::secondHardwareModel_keepsTwoShortHeaders()
{
    Va16100Modelv2 model;
    for (const auto which : {ProductDataHeader::CurrentHeader, ProductDataHeader::ReadHeader}) {
        const ProductDataHeader *header = model.productDataHeader(which);
        QVERIFY(qobject_cast<const Vch16100DataHeaderv2 *>(header));
        // The model is the QObject parent, so the headers are deleted with it and must not be
        // deleted by a caller.
        QCOMPARE(header->parent(), &model);
        QCOMPARE(header->size(), 36);
    }
    // Two separate objects, so filling one leaves the other as it was.
    QVERIFY(model.productDataHeader(ProductDataHeader::CurrentHeader)
            != model.productDataHeader(ProductDataHeader::ReadHeader));
    Va16100Model first;
    QVERIFY(!qobject_cast<const Vch16100DataHeaderv2 *>(first.productDataHeader(ProductDataHeader::CurrentHeader)));
    // The first hardware's model keeps a header of another type, 56 bytes long, so code handling
    // both must ask size() and not assume 36.
    QCOMPARE(first.productDataHeader(ProductDataHeader::CurrentHeader)->size(), 56);
}

CORVANE_TEST_MAIN(tst_Vch16100DataHeaderv2)
#include "tst_vch16100dataheaderv2.moc"
