/*
 * Checks a hex editor widget on two sides: the text it builds for each line from the bytes, line
 * length, address offset and address width, and the way key presses change the bytes. The cursor
 * counts half bytes, so a typed digit replaces one nibble, while Delete and Backspace remove whole
 * bytes. Edits by key emit dataChanged once per change, whereas setData() stays silent, so a
 * program can load bytes without its own handler firing.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vhexview.h"

#include <QSignalSpy>
#endif

class tst_VHexView : public QObject
{
    Q_OBJECT

private slots:
    void lines_showAddressFromOffset_data();
    void lines_showAddressFromOffset();
    void setData_emitsNothing();
    void typedDigits_overwriteNibblesAndAppend();
    void deleteAndBackspace_removeBytes();
    void readOnly_ignoresEdits();
};

void tst_VHexView::lines_showAddressFromOffset_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("bytesPerLine");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("created") << QByteArray::fromHex("00b95569") << 5 << qint64(0x20) << 2
                             << QStringList{QStringLiteral("20  00 B9 55 69")};
    // Each address is the offset plus the number of bytes before the line: 0x24, then 0x26 and
    // 0x28 with two bytes per line. The last line is shorter and is not padded.
    QTest::newRow("wrapped") << QByteArray::fromHex("0102030405") << 2 << qint64(0x24) << 2
                             << QStringList{QStringLiteral("24  01 02"), QStringLiteral("26  03 04"),
                                            QStringLiteral("28  05")};
    QTest::newRow("wide") << QByteArray::fromHex("ff") << 16 << qint64(0x1234) << 4
                          << QStringList{QStringLiteral("1234  FF")};
    // Empty data still yields one line, made of the address and the two separating spaces.
    QTest::newRow("empty") << QByteArray() << 5 << qint64(0x30) << 2 << QStringList{QStringLiteral("30  ")};
}

void tst_VHexView::lines_showAddressFromOffset()
{
    QFETCH(QByteArray, data);
    QFETCH(int, bytesPerLine);
    QFETCH(qint64, offset);
    QFETCH(int, width);
    QFETCH(QStringList, lines);

    VHexView view;
    view.setBytesPerLine(bytesPerLine);
    view.setAddressWidth(width);
    view.setData(data);
    view.setAddressOffset(offset);
    QStringList shown;
    for (int line = 0; line < view.lineCount(); ++line)
        shown << view.lineText(line);
    QCOMPARE(shown, lines);
}

void tst_VHexView::setData_emitsNothing()
{
    VHexView view;
    QSignalSpy changed(&view, &VHexView::dataChanged);
    view.setData(QByteArray::fromHex("0102"));
    QCOMPARE(view.data(), QByteArray::fromHex("0102"));
    QCOMPARE(changed.count(), 0);
}

void tst_VHexView::typedDigits_overwriteNibblesAndAppend()
{
    VHexView view;
    view.setBytesPerLine(5);
    view.setData(QByteArray::fromHex("00000000"));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    QSignalSpy changed(&view, &VHexView::dataChanged);

    QTest::keyClicks(&view, QStringLiteral("a1"));
    QCOMPARE(view.data(), QByteArray::fromHex("a1000000"));
    // After "a1" the cursor stands on the high nibble of the second byte. Right moves it by one
    // nibble, so F changes the low one and gives 0F.
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClicks(&view, QStringLiteral("F"));
    QCOMPARE(view.data(), QByteArray::fromHex("a10f0000"));
    QTest::keyClick(&view, Qt::Key_End);
    // At the end of the data a digit appends a new byte with that digit as its high nibble, so 7
    // gives 70. The x is no hex digit and is ignored.
    QTest::keyClicks(&view, QStringLiteral("7x"));
    QCOMPARE(view.data(), QByteArray::fromHex("a10f000070"));
    // The four changes are a, 1, F and 7. Neither cursor moves nor the rejected x count.
    QCOMPARE(changed.count(), 4);
}

void tst_VHexView::deleteAndBackspace_removeBytes()
{
    VHexView view;
    view.setData(QByteArray::fromHex("11223344"));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    QSignalSpy changed(&view, &VHexView::dataChanged);

    // Position 2 is the first nibble of the second byte, because positions count nibbles. Delete
    // then takes out the whole byte 22.
    view.setCursorPosition(2);
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(view.data(), QByteArray::fromHex("113344"));
    QTest::keyClick(&view, Qt::Key_End);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QCOMPARE(view.data(), QByteArray::fromHex("1133"));
    QCOMPARE(changed.count(), 2);
}

void tst_VHexView::readOnly_ignoresEdits()
{
    VHexView view;
    view.setData(QByteArray::fromHex("1122"));
    // Read-only blocks key edits, and a blocked key must not emit dataChanged either.
    view.setReadOnly(true);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    QSignalSpy changed(&view, &VHexView::dataChanged);
    QTest::keyClicks(&view, QStringLiteral("ff"));
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(view.data(), QByteArray::fromHex("1122"));
    QCOMPARE(changed.count(), 0);
}

CORVANE_TEST_MAIN(tst_VHexView)
#include "tst_vhexview.moc"
