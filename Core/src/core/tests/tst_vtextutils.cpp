/*
 * Checks against a table of texts that VTextUtils::escapeControls() replaces control characters
 * and Unicode line separators with visible escapes and leaves other text alone.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vtextutils.h"
#endif

class tst_VTextUtils : public QObject
{
    Q_OBJECT

private slots:
    void escapeControls_data();
    void escapeControls();
};

void tst_VTextUtils::escapeControls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    // A backslash already in the text is not doubled.
    QTest::newRow("plain") << "-cstatus caf\u00e9 \\x41" << "-cstatus caf\u00e9 \\x41";
    QTest::newRow("line ends") << "a\r\nINFO forged" << "a\\x0D\\x0AINFO forged";
    QTest::newRow("terminal escape") << "\x1b[31mred\x07" << "\\x1B[31mred\\x07";
    // The length 4 is needed, because the conversion would otherwise stop at the NUL after "a".
    QTest::newRow("nul and delete") << QString::fromLatin1("a\0b\x7f", 4) << "a\\x00b\\x7F";
    QTest::newRow("c1 control") << QString(QChar(0x85)) << "\\x85";
    QTest::newRow("line separators") << QString(QChar(0x2028)) + QChar(0x2029) << "\\u2028\\u2029";
}

void tst_VTextUtils::escapeControls()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(VTextUtils::escapeControls(text), escaped);
}

CORVANE_TEST_MAIN(tst_VTextUtils)
#include "tst_vtextutils.moc"
