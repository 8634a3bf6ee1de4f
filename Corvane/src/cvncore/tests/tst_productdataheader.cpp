/*
 * Checks the 56-byte product data header against byte images and HTML text written out by hand. An
 * image from headerImage() or from ProductDataHeader::data() goes into setData(), and the tests
 * then look at the getters, the stored and calculated header CRC, the signals and the table that
 * html() captures. Expected table rows are put together by row() and hex(). init() sets the
 * application version that setProductInfo() stamps into a header, and cleanup() drops the shared
 * products list between tests.
 */
#ifndef Q_MOC_RUN
#include "productdataheader.h"
#include "productsmodel.h"
#include "testmain.h"
#include "vcrc.h"

#include <QSignalSpy>
#include <QTextStream>
#endif

namespace {

// An image laid out by hand: texts NUL-padded, numbers little-endian; header CRC left 0.
QByteArray headerImage(const QByteArray &model, const QByteArray &serial, const QByteArray &build,
                       const QByteArray &version)
{
    // The buffer has its full size from the start and replace() swaps equal lengths, so later
    // offsets stay put. A text must fit its field: a version over 8 bytes would run into offset
    // 48.
    QByteArray image(ProductDataHeader::HeaderSize, '\0');
    image.replace(0, model.size(), model);
    image.replace(16, serial.size(), serial);
    image.replace(36, build.size(), build);
    image.replace(40, version.size(), version);
    return image;
}

QString html(const ProductDataHeader &header)
{
    QString text;
    QTextStream stream(&text);
    header.output(stream);
    stream.flush();
    return text;
}

QString hex(uint value)
{
    // toUpper() covers the digits but not the 0x prefix. There is no zero padding: 0x0C would give
    // 0xC while the table shows 0x0C, so tests with small values spell the text out.
    return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

QString row(const QString &label, const QString &value)
{
    return QStringLiteral("<tr class='nohide'><td><b>%1</b></td><td>%2</td></tr>").arg(label, value);
}

} // namespace

class tst_ProductDataHeader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void data_buildsExactImage();
    void data_cutsAndPadsTexts_data();
    void data_cutsAndPadsTexts();
    void setData_imageLength_data();
    void setData_imageLength();
    void setData_blankEeprom_isValidWithCrcMismatch();
    void setData_buildConfigurationByVersion_data();
    void setData_buildConfigurationByVersion();
    void roundTrip_givesEqualHeader();
    void output_exactTable();
    void output_crcMismatchMarkedRed();
    void output_clearedHeader();
    void output_escapesProductTexts();
    void copyAndEqual_ignoreFileDataCrc();
    void stamps_setTimesAndVersion();
    void clear_resetsAndSignals();
};

void tst_ProductDataHeader::init()
{
    // Runs before each test function and data row, which also undoes the 0.81.0 set by
    // stamps_setTimesAndVersion(). With 0.77.1 stamped in, setData() keeps the build configuration
    // bytes of an image.
    QCoreApplication::setApplicationVersion(QStringLiteral("0.77.1"));
}

void tst_ProductDataHeader::cleanup()
{
    // Rows inserted for setData_buildConfigurationByVersion() live in the shared instance; without
    // this the next data row would find them still there and insert three more.
    ProductsModel::destroyInstance();
}

void tst_ProductDataHeader::data_buildsExactImage()
{
    ProductDataHeader header;
    header.setProductInfo(QStringLiteral("VA39-001"), QStringLiteral("1234"), 0x05, QStringLiteral("B"));
    // setProductInfo() stamps the current time, which would make the image differ from run to run.
    header.clearCreatedTime();
    header.setProductDataCrc(0xDEADBEEF);
    QSignalSpy changed(&header, &ProductDataHeader::changed);

    const QByteArray image = header.data();
    // Numbers are stored low byte first, so the CRC 0x14163C78 appears as 783C1614 and 0xDEADBEEF
    // as EFBEADDE. The build configuration B is 42 followed by three NULs.
    QCOMPARE(image.toHex().toUpper(),
             QByteArray("564133392D3030310000000000000000" // model
                        "3132333400000000"                 // serial number
                        "05000000"                         // mod status
                        "783C1614"                         // header CRC
                        "00000000"                         // created
                        "42000000"                         // build configuration
                        "302E37372E310000"                 // program version
                        "00000000"                         // last programmed
                        "EFBEADDE"));                      // product data CRC
    // data() also stores the CRC it calculated in the header, which is why both getters agree
    // afterwards, and it does so without emitting changed().
    QCOMPARE(header.headerCrc(), 0x14163C78u);
    QCOMPARE(header.calculatedHeaderCrc(), 0x14163C78u);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!header.isValid());
}

void tst_ProductDataHeader::data_cutsAndPadsTexts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("modelBytes");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("exactly 16") << QStringLiteral("ABCDEFGHIJKLMNOP") << QByteArray("ABCDEFGHIJKLMNOP")
                                << QStringLiteral("ABCDEFGHIJKLMNOP");
    QTest::newRow("17 cut to 16") << QStringLiteral("ABCDEFGHIJKLMNOPQ")
                                  << QByteArray("ABCDEFGHIJKLMNOP") << QStringLiteral("ABCDEFGHIJKLMNOP");
    // The euro sign has no Latin-1 code and is stored as a question mark. The explicit length 16
    // keeps the NULs, at which the QByteArray constructor would otherwise stop.
    QTest::newRow("outside latin-1") << QStringLiteral("VA\u20AC1") << QByteArray("VA?1\0\0\0\0\0\0\0\0\0\0\0\0", 16)
                                     << QStringLiteral("VA?1");
}

void tst_ProductDataHeader::data_cutsAndPadsTexts()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, modelBytes);
    QFETCH(QString, readBack);

    ProductDataHeader header;
    header.setProductInfo(model, QStringLiteral("123456789"), 0, QStringLiteral("ABCDE"));
    const QByteArray image = header.data();
    QCOMPARE(image.size(), 56);
    QCOMPARE(image.left(16), modelBytes);
    QCOMPARE(image.mid(16, 8), QByteArray("12345678"));
    QCOMPARE(image.mid(36, 4), QByteArray("ABCD"));

    ProductDataHeader read;
    QVERIFY(read.setData(image));
    QCOMPARE(read.model(), readBack);
    QCOMPARE(read.serialNumber(), QStringLiteral("12345678"));
    // ABCD comes back from the bytes because the version stamped in, 0.77.1, is new enough for
    // them to count.
    QCOMPARE(read.buildConfiguration(), QStringLiteral("ABCD"));
}

void tst_ProductDataHeader::setData_imageLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("parsed");
    QTest::newRow("55 bytes") << 55 << false;
    QTest::newRow("56 bytes") << 56 << true;
    QTest::newRow("60 bytes") << 60 << true;
}

void tst_ProductDataHeader::setData_imageLength()
{
    QFETCH(int, length);
    QFETCH(bool, parsed);

    ProductDataHeader header;
    // The header starts valid and filled, so the 55-byte row can show that a refused image clears
    // the valid flag but keeps the old values.
    QVERIFY(header.setData(headerImage("OLD-MODEL", "1", "C", "0.77")));
    QVERIFY(header.isValid());

    QByteArray image = headerImage("VA39-001", "4321", "B", "0.80.2");
    image.replace(24, 4, QByteArray::fromHex("0C000000"));
    image.replace(52, 4, QByteArray::fromHex("44332211"));
    image.append(QByteArray(4, '\x7F')); // bytes beyond the header
    image.truncate(length);

    QSignalSpy changed(&header, &ProductDataHeader::changed);
    QCOMPARE(header.setData(image), parsed);
    QCOMPARE(header.isValid(), parsed);
    QCOMPARE(changed.count(), parsed ? 1 : 0);
    if (parsed) {
        QCOMPARE(header.model(), QStringLiteral("VA39-001"));
        QCOMPARE(header.serialNumber(), QStringLiteral("4321"));
        QCOMPARE(header.modStatus(), 0x0Cu);
        QCOMPARE(header.buildConfiguration(), QStringLiteral("B"));
        QCOMPARE(header.programVersion(), QStringLiteral("0.80.2"));
        QCOMPARE(header.productDataCrc(), 0x11223344u);
        QCOMPARE(header.calculatedHeaderCrc(), VCrc::crc32(image, 28));
    } else {
        QCOMPARE(header.model(), QStringLiteral("OLD-MODEL"));
        QCOMPARE(header.serialNumber(), QStringLiteral("1"));
    }
}

void tst_ProductDataHeader::setData_blankEeprom_isValidWithCrcMismatch()
{
    ProductDataHeader header;
    // Valid means that enough bytes were there, not that the CRC fits: stored 0xFFFFFFFF and
    // calculated 0x80E3231D differ here and the header still counts as valid.
    QVERIFY(header.setData(QByteArray(56, '\xFF')));
    QVERIFY(header.isValid());
    QCOMPARE(header.modStatus(), 0xFFFFFFFFu);
    QCOMPARE(header.headerCrc(), 0xFFFFFFFFu);
    QCOMPARE(header.calculatedHeaderCrc(), 0x80E3231Du);
    QCOMPARE(header.buildConfiguration(), QStringLiteral("A"));
    QVERIFY(html(header).contains(
        QStringLiteral("0xFFFFFFFF<span style='color:red'> [Calculated = 0x80E3231D]</span>")));
}

void tst_ProductDataHeader::setData_buildConfigurationByVersion_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QString>("build");
    // The image carries C, the products list gives E, and A is the fallback, so the letter tells
    // which source was used. From version 0.70 the bytes count. Below it, or with fewer than two
    // version segments, a serial number from 4500 takes the list and a lower or non-numeric one
    // gives A.
    QTest::newRow("0.77.1 keeps bytes") << QByteArray("0.77.1") << QByteArray("100") << "C";
    QTest::newRow("0.70 keeps bytes") << QByteArray("0.70") << QByteArray("9000") << "C";
    QTest::newRow("1.70b keeps bytes") << QByteArray("1.70b") << QByteArray("1") << "C";
    QTest::newRow("0.69 is A") << QByteArray("0.69") << QByteArray("100") << "A";
    QTest::newRow("single segment is A") << QByteArray("1") << QByteArray("100") << "A";
    QTest::newRow("no version is A") << QByteArray() << QByteArray("100") << "A";
    QTest::newRow("serial 4499 is A") << QByteArray("0.69") << QByteArray("4499") << "A";
    QTest::newRow("serial not a number is A") << QByteArray("0.5") << QByteArray("X4500") << "A";
    QTest::newRow("serial 4500 takes list") << QByteArray("0.69") << QByteArray("4500") << "E";
    QTest::newRow("single segment 9000 takes list") << QByteArray("1") << QByteArray("9000") << "E";
    QTest::newRow("new version ignores list") << QByteArray("0.70") << QByteArray("9000") << "C";
}

void tst_ProductDataHeader::setData_buildConfigurationByVersion()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, serial);
    QFETCH(QString, build);

    // The products list gives VA39-001 hardware configuration 2 from revision E.
    ProductsModel *products = ProductsModel::instance();
    // Two of the records are decoys: VA39-002 has hardware configuration 2 but is another product,
    // and VA39-001 A to D has the product but hardware configuration 1. A lookup ignoring either
    // would give A instead of E.
    QVERIFY(products->insertRows(0, 3));
    const QStringList cells = {"VA39-002", "A", "Z", "2", "VA39-001", "A", "D", "1",
                               "VA39-001", "E", "F", "2"};
    // Cells are laid out four to a row: i = 9, the E, goes to row 2, column 1.
    for (int i = 0; i < cells.size(); ++i)
        products->setData(products->index(i / 4, i % 4), cells.at(i));
    QCOMPARE(products->buildConfiguration(QStringLiteral("VA39-001"), 2), QStringLiteral("E"));

    ProductDataHeader header;
    QVERIFY(header.setData(headerImage("VA39-001", serial, "C", version)));
    QCOMPARE(header.buildConfiguration(), build);
    QCOMPARE(header.programVersion(), QString::fromLatin1(version));
}

void tst_ProductDataHeader::roundTrip_givesEqualHeader()
{
    ProductDataHeader first;
    first.setProductInfo(QStringLiteral("VA12-001"), QStringLiteral("A0017"), 0x2A1, QStringLiteral("D"));
    first.punchProgramTime();
    first.setProductDataCrc(0xCAFEF00D);
    const QByteArray image = first.data();

    ProductDataHeader second;
    QVERIFY(second.setData(image));
    QVERIFY(second.isEqual(first));
    QVERIFY(second == first);
    QCOMPARE(second.headerCrc(), second.calculatedHeaderCrc());
    QCOMPARE(second.createdTime(), first.createdTime());
    QCOMPARE(second.lastProgrammedTime(), first.lastProgrammedTime());
    QCOMPARE(second.data(), image);

    // replace() changes the array it is called on, hence the copy. Offset 3 turns the model into
    // VA1X-001, which is enough to break equality.
    second.setData(QByteArray(image).replace(3, 1, "X"));
    QVERIFY(second != first);
}

void tst_ProductDataHeader::output_exactTable()
{
    QByteArray image = headerImage("VA39-001", "4321", "B", "0.77.1");
    // Mod status 5 has bits 0 and 2 set, and the table lists set bits counted from 1: 1 and 3.
    image.replace(24, 4, QByteArray::fromHex("05000000"));
    image.replace(32, 4, QByteArray::fromHex("00105E5F")); // 1600000000
    image.replace(52, 4, QByteArray::fromHex("78563412"));
    // Calculated while the CRC field is still 0, then copied into offset 28 in the byte order of
    // the host, which must be little-endian to match the image.
    const uint crc = VCrc::crc32(image, 28);
    ProductDataHeader header;
    QVERIFY(header.setData(image.replace(28, 4, QByteArray(reinterpret_cast<const char *>(&crc), 4))));
    header.setFileDataCrc(0x12345678);

    // The table tag is followed by a line break, the rows by none. 1600000000 seconds is Sep 13,
    // 2020 12:26:40 in UTC, and the last programmed time of 0 gives an empty cell.
    const QString expected =
        QStringLiteral("<table style='width:100%' border='0'>\n"
                       "<tr class='nohide'><td width='15%'><b>Product Model:</b></td><td>VA39-001</td></tr>")
        + row("Serial #:", "4321") + row("Mod Status:", "<b>1</b>,<b>3</b>")
        + row("Product Header Crc:", hex(crc))
        + row("Build Configuration:", "B") + row("Initialized Date:", "Sep 13, 2020 12:26:40")
        + row("Corvane Ver:", "0.77.1") + row("Data Last Modified:", QString())
        + row("Product Data Crc:", "0x12345678") + row("File Data Crc:", "0x12345678")
        + QStringLiteral("</table>");
    QCOMPARE(html(header), expected);
}

void tst_ProductDataHeader::output_crcMismatchMarkedRed()
{
    ProductDataHeader header;
    header.setProductInfo(QStringLiteral("VA39-001"), QStringLiteral("77"), 0, QStringLiteral("A"));
    header.setProductDataCrc(0xAB);
    QByteArray image = header.data();
    const QString goodCrc = hex(header.headerCrc());
    // The field starts at 16 and 77 takes its first two bytes, so offset 20 lies in the padding. A
    // change there alters the calculated CRC as well.
    image[20] = '8'; // serial "77" damaged after the CRC was written

    QVERIFY(header.setData(image));
    header.setFileDataCrc(0x0C);
    const QString text = html(header);
    QVERIFY(text.contains(row("Product Header Crc:",
                              goodCrc + QStringLiteral("<span style='color:red'> [Calculated = ")
                                  + hex(VCrc::crc32(image, 28))
                                  + QStringLiteral("]</span>"))));
    // With a model set, two data CRCs that differ are both marked.
    QVERIFY(text.contains(row("Product Data Crc:", "<span style='color:red'>0xAB</span>")));
    QVERIFY(text.contains(row("File Data Crc:", "<span style='color:red'>0x0C</span>")));
    QVERIFY(text.contains(row("Mod Status:", QString())));
}

void tst_ProductDataHeader::output_clearedHeader()
{
    ProductDataHeader header;
    QVERIFY(header.setData(headerImage("VA39-001", "4321", "B", "0.77.1")));
    // After clear() the header CRC cell is empty, while the two data CRCs are still printed, as
    // 0x00.
    header.clear();
    const QString expected =
        QStringLiteral("<table style='width:100%' border='0'>\n"
                       "<tr class='nohide'><td width='15%'><b>Product Model:</b></td><td></td></tr>")
        + row("Serial #:", QString()) + row("Mod Status:", QString())
        + row("Product Header Crc:", QString()) + row("Build Configuration:", QString())
        + row("Initialized Date:", QString()) + row("Corvane Ver:", QString())
        + row("Data Last Modified:", QString()) + row("Product Data Crc:", "0x00")
        + row("File Data Crc:", "0x00") + QStringLiteral("</table>");
    QCOMPARE(html(header), expected);

    // Without a model the data CRCs are never marked.
    header.setFileDataCrc(0x10);
    QVERIFY(html(header).contains(row("File Data Crc:", "0x10")));
}

void tst_ProductDataHeader::output_escapesProductTexts()
{
    ProductDataHeader header;
    // Each text carries markup of its own. The version still starts with 0.77, which keeps the
    // build configuration bytes; with an older one the text under test would be replaced.
    QVERIFY(header.setData(headerImage("<b>VA&1</b>", "<i>", "<u>", "0.77<s>")));
    const QString text = html(header);
    QVERIFY(text.contains(QStringLiteral("<td>&lt;b&gt;VA&amp;1&lt;/b&gt;</td>")));
    QVERIFY(text.contains(row("Serial #:", "&lt;i&gt;")));
    QVERIFY(text.contains(row("Build Configuration:", "&lt;u&gt;")));
    QVERIFY(text.contains(row("Corvane Ver:", "0.77&lt;s&gt;")));
}

void tst_ProductDataHeader::copyAndEqual_ignoreFileDataCrc()
{
    ProductDataHeader source;
    QVERIFY(source.setData(headerImage("VA39-001", "4321", "B", "0.77.1")));
    source.setFileDataCrc(0x1111);
    source.setProductDataCrc(0x2222);

    ProductDataHeader target;
    // The file data CRC is not one of the 56 bytes of the image. It belongs to the object, so
    // copy() and assignment leave the target's value and the comparisons disregard it.
    target.setFileDataCrc(0x9999);
    QSignalSpy changed(&target, &ProductDataHeader::changed);
    QVERIFY(target != source);
    target.copy(source);
    QCOMPARE(target.fileDataCrc(), 0x9999u);
    QCOMPARE(target.productDataCrc(), 0x2222u);
    QCOMPARE(target.model(), QStringLiteral("VA39-001"));
    // The source is valid, but the valid flag is not copied, and changed() is not emitted either.
    QVERIFY(!target.isValid());
    QVERIFY(target.isEqual(source));
    QCOMPARE(changed.count(), 0);

    ProductDataHeader assigned;
    assigned.setFileDataCrc(0x7777);
    assigned = source;
    QCOMPARE(assigned.fileDataCrc(), 0x7777u);
    QVERIFY(assigned == source);
}

void tst_ProductDataHeader::stamps_setTimesAndVersion()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("0.81.0"));
    ProductDataHeader header;
    // The clock may move on during the test, so the stamps are checked against a range from before
    // to after instead of one value.
    const uint before = uint(QDateTime::currentSecsSinceEpoch());
    header.setProductInfo(QStringLiteral("VA39-001"), QStringLiteral("12"), 3, QStringLiteral("B"));
    header.punchProgramTime();
    const uint after = uint(QDateTime::currentSecsSinceEpoch());
    QVERIFY(header.createdTime() >= before && header.createdTime() <= after);
    QVERIFY(header.lastProgrammedTime() >= before && header.lastProgrammedTime() <= after);
    QCOMPARE(header.createdDateTime().toSecsSinceEpoch(), qint64(header.createdTime()));
    QCOMPARE(header.programVersion(), QStringLiteral("0.81.0"));
    QCOMPARE(header.modStatus(), 3u);

    header.clearCreatedTime();
    header.clearProgramTime();
    QCOMPARE(header.createdTime(), 0u);
    QCOMPARE(header.lastProgrammedTime(), 0u);
    QCOMPARE(header.model(), QStringLiteral("VA39-001"));
}

void tst_ProductDataHeader::clear_resetsAndSignals()
{
    ProductDataHeader header;
    // The fill byte 0x31 is the character 1, so both texts and numbers start out non-zero and a
    // missed reset would show.
    QVERIFY(header.setData(QByteArray(56, '\x31')));
    header.setFileDataCrc(5);
    QSignalSpy cleared(&header, &ProductDataHeader::cleared);
    header.clear();
    QCOMPARE(cleared.count(), 1);
    QVERIFY(!header.isValid());
    QCOMPARE(header.modStatus(), 0u);
    QCOMPARE(header.fileDataCrc(), 0u);
    QVERIFY(header.model().isEmpty());
    QCOMPARE(header.size(), 56);
    QCOMPARE(header.blockSize(), 56);
}

CORVANE_TEST_MAIN(tst_ProductDataHeader)
#include "tst_productdataheader.moc"
