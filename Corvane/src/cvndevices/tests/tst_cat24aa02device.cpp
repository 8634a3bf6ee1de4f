/*
 * Checks the CAT24AA02 device: its buffers when new, and how its text and HTML dumps present 256
 * bytes as 32 pages of 8. The dump tests change transmit bytes and leave the receive buffer at
 * zero, so the difference between the two buffers shows up at a known page.
 */
#ifndef Q_MOC_RUN
#include "cat24aa02device.h"
#include "dumptext.h"
#include "testmain.h"
#endif

class tst_CAT24AA02Device : public QObject
{
    Q_OBJECT

private slots:
    void newDevice_isCleanAndEmptyOfPullUps();
    void textDump_pageLines();
    void htmlDump_marksOnlyChangedPage_data();
    void htmlDump_marksOnlyChangedPage();
};

void tst_CAT24AA02Device::newDevice_isCleanAndEmptyOfPullUps()
{
    CAT24AA02Device device(0, 0xA0, QStringLiteral("U3"));
    QCOMPARE(device.type(), Device::TypeCAT24AA02);
    QCOMPARE(device.rxBuffer(), QByteArray(256, '\0'));
    QCOMPARE(device.txBuffer(), QByteArray(256, '\0'));
    QVERIFY(!device.isDirty());
    QVERIFY(device.pullUpEnables().isEmpty());
}

void tst_CAT24AA02Device::textDump_pageLines()
{
    CAT24AA02Device device(0, 0xA0, QStringLiteral("U3"));
    // F8h is the start of page 31, so the 8 bytes fill the last page exactly and change the last
    // line alone.
    device.setTxData(0xF8, QByteArray::fromHex("0102030405060708"));
    const QString text = textDump(device);
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    // Two headings and 32 page lines for each buffer: 2 * (1 + 32) = 66.
    QCOMPARE(lines.size(), 66);
    QCOMPARE(lines.at(0), QStringLiteral("  [Rx Buffer]: "));
    QCOMPARE(lines.at(1), QStringLiteral("  0-7: 0000000000000000 EEPROM"));
    QCOMPARE(lines.at(2), QStringLiteral("  8-F: 0000000000000000 EEPROM"));
    QCOMPARE(lines.at(3), QStringLiteral("  10-17: 0000000000000000 EEPROM"));
    QCOMPARE(lines.at(32), QStringLiteral("  F8-FF: 0000000000000000 EEPROM"));
    QCOMPARE(lines.at(33), QStringLiteral("  [Tx Buffer]: "));
    QCOMPARE(lines.at(65), QStringLiteral("  F8-FF: 0102030405060708 EEPROM"));
    QVERIFY(text.endsWith('\n'));
}

void tst_CAT24AA02Device::htmlDump_marksOnlyChangedPage_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("address");
    // 3Ah is 58, and 58 / 8 gives page 7, which covers 38h to 3Fh. The other rows take the first
    // and the last byte of the memory.
    QTest::newRow("3Ah") << 0x3A << 7 << "38-3f";
    QTest::newRow("00h") << 0x00 << 0 << "0-7";
    QTest::newRow("FFh") << 0xFF << 31 << "f8-ff";
}

void tst_CAT24AA02Device::htmlDump_marksOnlyChangedPage()
{
    QFETCH(int, offset);
    QFETCH(int, page);
    QFETCH(QString, address);
    const QString row = QStringLiteral("<td class='diff'>%1:</td>").arg(address);
    CAT24AA02Device device(0, 0xA0, QStringLiteral("U3"));
    device.setTxData(quint8(offset), QByteArray(1, '\x5A'));
    for (int p = 0; p < device.writePages(); ++p)
        QCOMPARE(device.writePageIsDirty(p), p == page);

    const QString html = htmlDump(device);
    QVERIFY(html.startsWith(htmlTableHead()));
    QVERIFY(html.endsWith(QStringLiteral("</tr>\n</table>\n")));
    // One row for the table head and one for each of the 32 pages.
    QCOMPARE(html.count("<tr>"), 1 + 32);
    QCOMPARE(html.count("class='diff'"), 1);
    const int at = html.indexOf(row);
    QVERIFY2(at > 0, qPrintable(html));
    QByteArray changed(8, '\0');
    // Offset 3Ah is byte 2 of its page, so the Tx cell must read 00005A0000000000.
    changed[offset % 8] = '\x5A';
    QVERIFY(html.mid(at).startsWith(row + "\n<td>EEPROM</td>\n<td>0000000000000000</td>\n<td>"
                                    + QString::fromLatin1(changed.toHex().toUpper()) + "</td>\n</tr>\n"));
    // Offsets follow the stream's digit case.
    QVERIFY(htmlDump(device, QTextStream::UppercaseDigits)
                .contains(QStringLiteral("<td class='diff'>%1:</td>").arg(address.toUpper())));
}

CORVANE_TEST_MAIN(tst_CAT24AA02Device)
#include "tst_cat24aa02device.moc"
