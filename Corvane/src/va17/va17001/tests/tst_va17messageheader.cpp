/*
 * Pins down the 336-byte image that describes one message and the report made from it. Bytes 0-15
 * hold the identifier, 16-23 the version, 24-27 the wav CRC, 28-31 the time, 32-75 the WAV header,
 * 76-331 the file name and 332-335 a CRC over all bytes before it. data() builds such an image
 * without touching its object, setData() loads one, and the read methods take it apart.
 * Va17001DataHeader owns three message headers, passes on their changes and prints them as a
 * table. The application version goes into each image, so initTestCase() fixes it for the whole
 * run.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "va17001dataheader.h"
#include "va17messageheader.h"
#include "wavimage.h"
#include "vcore.h"
#include "vcrc.h"
#include "vhex.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTextStream>
#endif

namespace {

const QString Va17TestVersion = QStringLiteral("1.70.0");

// Builds an image that setData() accepts, using a throwaway header. The image carries the current
// time, so two calls with the same arguments can differ; tests that compare images reuse one
// result.
QByteArray messageImage(const QString &fileName, quint32 dataBytes = 551250, uint wavCrc = 0x12345678)
{
    Va17MessageHeader header;
    return header.data(wavCrc, CorvaneTest::wavHeader(dataBytes), fileName);
}

// The message table of a data header's report: what follows the product header's table.
QString messageTable(const Va17001DataHeader &header)
{
    QString html;
    QTextStream stream(&html);
    header.output(stream);
    stream.flush();
    // 8 is the length of "</table>", so the result starts right behind the first closing tag.
    return html.mid(html.indexOf(QStringLiteral("</table>")) + 8);
}
} // namespace

class tst_Va17MessageHeader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void size_is336WhateverItHolds();
    void data_buildsImageField_byField();
    void data_cutsTextsToTheirFields();
    void setData_data();
    void setData();
    void copy_keepsBytesOfInvalidImage();
    void isEqual_comparesImages();
    void dataHeader_holdsThreeMessagesAndAnnouncesTheirChanges();
    void report_clearedMessages();
    void report_validMessageEscapedAndCrcMismatchInRed();

private:
    // The application version found at the start, put back by cleanupTestCase().
    QString m_version;
};

void tst_Va17MessageHeader::initTestCase()
{
    m_version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(Va17TestVersion);
}

void tst_Va17MessageHeader::cleanupTestCase()
{
    QCoreApplication::setApplicationVersion(m_version);
}

void tst_Va17MessageHeader::size_is336WhateverItHolds()
{
    Va17MessageHeader header;
    QCOMPARE(header.size(), 336);
    QCOMPARE(header.data().size(), 336);
    // 20 bytes are too few for an image, yet the reported size must stay that of a full one.
    header.setData(QByteArray(20, 'x'));
    QCOMPARE(header.size(), 336);
    QVERIFY(header.setData(messageImage(QStringLiteral("a.wav"))));
    QCOMPARE(header.size(), 336);
}

void tst_Va17MessageHeader::data_buildsImageField_byField()
{
    Va17MessageHeader header;
    QSignalSpy changed(&header, &AbstractProductDataHeader::changed);
    // The image holds a time in whole seconds; taking the clock before and after building it gives
    // the range the stamp must lie in.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const Wav::wavheader_t wav = CorvaneTest::wavHeader(551250);
    const QByteArray image = header.data(0x12345678, wav, QStringLiteral("a.wav"));
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    QCOMPARE(image.size(), 336);
    // The length is passed because the closing NUL is part of the field; without it QByteArray
    // would stop at 15 bytes.
    QCOMPARE(image.left(16), QByteArray("VA17-001MESSAGE\0", 16));
    QCOMPARE(image.mid(16, 8), QByteArray("1.70.0\0\0", 8));
    // The CRC is stored lowest byte first: 0x12345678 becomes 78 56 34 12.
    QCOMPARE(image.mid(24, 4), QByteArray::fromHex("78563412"));
    const qint64 stamp = VHex::BufferToUint(image.mid(28, 4));
    QVERIFY(stamp >= before && stamp <= after);
    // The WAV header goes in as its raw 44 bytes, so the struct's memory layout is part of the
    // format.
    QCOMPARE(image.mid(32, 44), QByteArray(reinterpret_cast<const char *>(&wav), 44));
    QCOMPARE(image.mid(76, 5), QByteArray("a.wav"));
    // The name takes bytes 76 to 80; the other 251 bytes of its 256-byte field must be zero, up to
    // byte 331.
    QCOMPARE(image.mid(81, 251), QByteArray(251, '\0'));
    // The CRC covers bytes 0 to 331 and leaves out its own four.
    QCOMPARE(VHex::BufferToUint(image.mid(332, 4)), VCrc::crc32(image, 332));
    // Building an image leaves the object as it was.
    QVERIFY(!header.isValid());
    QCOMPARE(changed.count(), 0);

    QVERIFY(header.setData(image));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(header.readIdentifier(), QStringLiteral("VA17-001MESSAGE"));
    QCOMPARE(header.readCorvaneVer(), Va17TestVersion);
    QCOMPARE(header.readWavDataCrc(), 0x12345678u);
    QCOMPARE(header.readProgrammedDateTime().toSecsSinceEpoch(), stamp);
    const Wav::wavheader_t readBack = header.readWavHeader();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&readBack), 44), image.mid(32, 44));
    QCOMPARE(header.readFileName(), QStringLiteral("a.wav"));
    QCOMPARE(header.readHeaderCrc(), header.calculateReadHeaderCrc());
    // 551250 data bytes in 12.5 seconds make 44100 bytes per second.
    QCOMPARE(header.wavDuration(), 12.5);
}

void tst_Va17MessageHeader::data_cutsTextsToTheirFields()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("12.345.6789"));
    // 250 + 9 = 259 characters, three more than the field holds. The cut name fills all 256 bytes
    // with no NUL behind it, so reading has to stop at the end of the field.
    const QString longName = QString(250, QLatin1Char('n')) + QStringLiteral("-tail.wav");
    const QByteArray image = messageImage(longName);
    // Put back before the first check, because a failing check leaves the function and later tests
    // would build images with the long version.
    QCoreApplication::setApplicationVersion(Va17TestVersion);
    QCOMPARE(image.size(), 336);
    Va17MessageHeader header;
    QVERIFY(header.setData(image));
    QCOMPARE(header.readFileName(), longName.left(256));
    // The version field has 8 bytes, so 11 characters lose their last three.
    QCOMPARE(header.readCorvaneVer(), QStringLiteral("12.345.6"));
    QCOMPARE(header.readHeaderCrc(), header.calculateReadHeaderCrc());
}

void tst_Va17MessageHeader::setData_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("fileName");

    const QByteArray good = messageImage(QStringLiteral("a.wav"));
    QByteArray unterminated = good;
    // Byte 15 is the NUL that ends the identifier.
    unterminated[15] = 'X';
    QByteArray badCrc = good;
    // Changes the first letter of the file name but not the stored CRC, so the two no longer
    // match.
    badCrc[76] = 'b';
    QByteArray lowerCase = good;
    lowerCase[0] = 'v';

    QTest::newRow("message") << good << true << "VA17-001MESSAGE" << "a.wav";
    QTest::newRow("longer image: the first 336 bytes")
        << good + QByteArray(64, 'z') << true << "VA17-001MESSAGE" << "a.wav";
    // An image that is too short is refused without keeping any of it, so the identifier reads as
    // empty.
    QTest::newRow("one byte short") << good.left(335) << false << "" << "";
    // Long enough but with a wrong identifier: the image is invalid, yet its bytes are kept and
    // can be read, each 0xFF as one Latin-1 character.
    QTest::newRow("erased flash") << QByteArray(336, char(0xFF)) << false
                                  << QString::fromLatin1(QByteArray(16, char(0xFF)))
                                  << QString::fromLatin1(QByteArray(256, char(0xFF)));
    QTest::newRow("identifier without its NUL") << unterminated << false << "VA17-001MESSAGEX" << "a.wav";
    QTest::newRow("identifier in other case") << lowerCase << false << "vA17-001MESSAGE" << "a.wav";
    // A wrong header CRC is shown, not refused.
    QTest::newRow("header CRC does not match") << badCrc << true << "VA17-001MESSAGE" << "b.wav";
}

void tst_Va17MessageHeader::setData()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, valid);
    QFETCH(QString, identifier);

    Va17MessageHeader header;
    // The header starts out with a valid message, so anything left over from it would show in the
    // checks below.
    QVERIFY(header.setData(messageImage(QStringLiteral("old.wav"))));
    // The spies are made after the first load and count only the signals of the second.
    QSignalSpy changed(&header, &AbstractProductDataHeader::changed);
    QSignalSpy cleared(&header, &AbstractProductDataHeader::cleared);
    QCOMPARE(header.setData(image), valid);
    QCOMPARE(header.isValid(), valid);
    // Loading clears the old content in every case, but changed follows only if the new image is
    // valid.
    QCOMPARE(changed.count(), valid ? 1 : 0);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(header.readIdentifier(), identifier);
    // The row that is one byte short has no complete CRC field to compare with.
    if (image.size() >= 336) {
        // QTEST fetches the column itself, which is why fileName has no QFETCH above.
        QTEST(header.readFileName(), "fileName");
        QCOMPARE(header.readHeaderCrc(), VHex::BufferToUint(image.mid(332, 4)));
        QCOMPARE(header.calculateReadHeaderCrc(), VCrc::crc32(image, 332));
    }
    // An invalid image has no duration, even when its WAV header bytes are intact, as in the two
    // identifier rows.
    QCOMPARE(header.wavDuration(), valid ? 12.5 : 0.0);
}

void tst_Va17MessageHeader::copy_keepsBytesOfInvalidImage()
{
    QByteArray invalid = messageImage(QStringLiteral("a.wav"));
    // Turns "VA17" into "VA18", which makes the identifier wrong and the image invalid.
    invalid[3] = '8';
    Va17MessageHeader original;
    QVERIFY(!original.setData(invalid));
    Va17MessageHeader copy;
    // The target holds a valid message first, so copy() has to replace its bytes and also take
    // away its validity.
    QVERIFY(copy.setData(messageImage(QStringLiteral("other.wav"))));
    copy.copy(original);
    QVERIFY(!copy.isValid());
    QVERIFY(copy.isEqual(original));
    QCOMPARE(copy.readFileName(), QStringLiteral("a.wav"));

    Va17MessageHeader valid;
    QVERIFY(valid.setData(messageImage(QStringLiteral("b.wav"))));
    copy.copy(valid);
    QVERIFY(copy.isValid());
    QCOMPARE(copy.readFileName(), QStringLiteral("b.wav"));
}

void tst_Va17MessageHeader::isEqual_comparesImages()
{
    const QByteArray image = messageImage(QStringLiteral("a.wav"));
    Va17MessageHeader first;
    Va17MessageHeader second;
    QVERIFY(first.isEqual(second));
    QVERIFY(first.setData(image));
    QVERIFY(!first.isEqual(second));
    QVERIFY(second.setData(image));
    QVERIFY(first.isEqual(second));
    QVERIFY(first == second);
    QByteArray other = image;
    // Flips one bit in the stored CRC. The image is still accepted, and the difference shows that
    // the comparison reaches the last byte.
    other[335] = char(other.at(335) ^ 1);
    QVERIFY(second.setData(other));
    QVERIFY(!first.isEqual(second));
    // A product header is no message header.
    Va17001DataHeader product;
    QVERIFY(!first.isEqual(product));
}

void tst_Va17MessageHeader::dataHeader_holdsThreeMessagesAndAnnouncesTheirChanges()
{
    Va17001DataHeader header;
    QCOMPARE(header.messageHeaders.size(), 3);
    for (const Va17MessageHeader *message : qAsConst(header.messageHeaders)) {
        // As children in the QObject tree, the messages are deleted together with the data header.
        QCOMPARE(message->parent(), &header);
        QVERIFY(!message->isValid());
    }
    // Only the product header's own 56 bytes count; the three message images are not included.
    QCOMPARE(header.size(), 56);
    QCOMPARE(header.blockSize(), 56);
    QVERIFY(!header.isValid());

    // Listens to the data header, not to the message, to show that a message's signals are passed
    // on.
    QSignalSpy changed(&header, &AbstractProductDataHeader::changed);
    QVERIFY(header.messageHeaders.at(2)->setData(messageImage(QStringLiteral("a.wav"))));
    // setData clears first: a cleared and a changed.
    QCOMPARE(changed.count(), 2);
    header.messageHeaders.at(0)->clear();
    QCOMPARE(changed.count(), 3);
    // The product header's own image does not fill the messages.
    QByteArray product(56, '\0');
    // Eight bytes replace eight, so the image keeps its 56 bytes.
    product.replace(0, 8, "VA17-001");
    header.setData(product);
    QVERIFY(!header.messageHeaders.at(0)->isValid());
    // Loading the product header must not clear the messages either: the one set above is still
    // there.
    QVERIFY(header.messageHeaders.at(2)->isValid());
}

void tst_Va17MessageHeader::report_clearedMessages()
{
    Va17001DataHeader header;
    // The markup is compared as a whole, so any change to the report's tags, widths or row order
    // has to be made here too.
    QString expected = QStringLiteral("<table style='width:100%' border='0'>\n"
                                      "<tr class='nohide'><td width=15%><b>Message:</b></td>"
                                      "<td width=25%><b>1</b></td><td width=25%><b>2</b></td>"
                                      "<td width=25%><b>3</b></td></tr>");
    expected += QStringLiteral("<tr class='nohide'><td><b>File:</b></td>")
                + QStringLiteral("<td><i>Message Not Programmed.</i></td>").repeated(3) + QStringLiteral("</tr>");
    // The labels stand in the order of the report's rows; without a message each row still has
    // three empty cells, which keeps the columns aligned.
    for (const char *label : {"Duration:", "Programmed:", "Corvane Ver:", "Header Crc:", "Wav Crc:"})
        expected += QStringLiteral("<tr class='nohide'><td><b>%1</b></td>").arg(QLatin1String(label))
                    + QStringLiteral("<td></td>").repeated(3) + QStringLiteral("</tr>");
    expected += QStringLiteral("</table>");
    QCOMPARE(messageTable(header), expected);
}

void tst_Va17MessageHeader::report_validMessageEscapedAndCrcMismatchInRed()
{
    Va17001DataHeader header;
    // The name contains markup characters to show that it is escaped. Only the middle message is
    // set, so a value in the wrong column would be noticed.
    QByteArray image = messageImage(QStringLiteral("<b>&.wav"), 551250, 0xABCDEF01);
    QVERIFY(header.messageHeaders.at(1)->setData(image));
    const Va17MessageHeader *message = header.messageHeaders.at(1);
    // Time and CRC depend on when the image was built, so the expected texts are taken from the
    // header instead of being fixed.
    const QString programmed = VCore::dateTimeToString(message->readProgrammedDateTime());
    const QString crc = VHex::IntToString(message->readHeaderCrc());

    const QString notProgrammed = QStringLiteral("<td><i>Message Not Programmed.</i></td>");
    QString table = messageTable(header);
    QVERIFY2(table.contains("<tr class='nohide'><td><b>File:</b></td>" + notProgrammed
                            + "<td>&lt;b&gt;&amp;.wav</td>" + notProgrammed + "</tr>"),
             qPrintable(table));
    QVERIFY(table.contains("<tr class='nohide'><td><b>Duration:</b></td><td></td><td>12.50 secs.</td><td></td></tr>"));
    QVERIFY(table.contains("<tr class='nohide'><td><b>Programmed:</b></td><td></td><td>" + programmed + "</td><td></td></tr>"));
    QVERIFY(table.contains("<tr class='nohide'><td><b>Corvane Ver:</b></td><td></td><td>1.70.0</td><td></td></tr>"));
    QVERIFY(table.contains("<tr class='nohide'><td><b>Header Crc:</b></td><td></td><td>" + crc + "</td><td></td></tr>"));
    QVERIFY(table.contains("<tr class='nohide'><td><b>Wav Crc:</b></td><td></td><td>0xABCDEF01</td><td></td></tr>"));

    // A stored CRC that does not match: both, the calculated one in red.
    image[77] = 'i';
    QVERIFY(header.messageHeaders.at(1)->setData(image));
    // Calculated over the altered bytes, so it differs from the stored value shown in front of it.
    const QString calculated = VHex::IntToString(VCrc::crc32(image, 332));
    table = messageTable(header);
    QVERIFY2(table.contains("<td>" + crc + "<span style='color:red'> [Calculated = " + calculated + "]</span></td>"),
             qPrintable(table));
}

CORVANE_TEST_MAIN(tst_Va17MessageHeader)
#include "tst_va17messageheader.moc"
