/*
 * Saves and reads text files through CvnCore in a fresh folder and checks the bytes on disk, the
 * returned text and the warning shown on failure. init() runs before each test function and each
 * data row, so no row sees files from another. A test that expects a warning creates its
 * ModalAnswerer before the call, because the box opens inside that call and has to be answered for
 * it to return. Several tests also check that no override cursor is left behind.
 */
#ifndef Q_MOC_RUN
#include "cvncore.h"
#include "filecontents.h"
#include "modalanswerer.h"
#include "testmain.h"
#include "unwritablefolder.h"

#include <QDir>
#include <QFile>

#include <memory>
#endif

namespace {

const QString saveErrorTitle = QStringLiteral("Error Saving File");

} // namespace

class tst_CvnCore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void read_data();
    void read();
    void readMissingFile_warnsAndReturnsNull();
    void saveAndRead_roundTrip_data();
    void saveAndRead_roundTrip();
    void save_replacesLongerFile();
    void saveInUnwritableFolder_data();
    void saveInUnwritableFolder();

private:
    std::unique_ptr<CorvaneTest::ProgramFolder> m_dir;
};

void tst_CvnCore::init()
{
    m_dir = std::make_unique<CorvaneTest::ProgramFolder>();
}

void tst_CvnCore::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // The literal is split before the "e" because a hex escape takes in all hex digits that follow
    // it, so "\x9Fe" would be read as one escape.
    QTest::newRow("utf-8") << QByteArray("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC") << QStringLiteral(u"Grüße €");
    QTest::newRow("crlf") << QByteArray("one\r\ntwo\r\n") << QStringLiteral("one\ntwo\n");
    // The length is given because the bytes would otherwise end at the NUL: 6 letters, the NUL and
    // 5 letters make 12.
    QTest::newRow("stops at nul") << QByteArray("before\0after", 12) << QStringLiteral("before");
    QTest::newRow("nul first") << QByteArray("\0after", 6) << QString(QLatin1String(""));
    QTest::newRow("empty") << QByteArray() << QString(QLatin1String(""));
}

void tst_CvnCore::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    const QString fileName = m_dir->writeFile(QStringLiteral("in.txt"), bytes);
    const QString read = CvnCore::readFromTextFile(fileName, QStringLiteral("Report"));
    QCOMPARE(read, text);
    // A readable file never gives the null text that stands for failure.
    QVERIFY(!read.isNull());
    QVERIFY(!QApplication::overrideCursor());
}

void tst_CvnCore::readMissingFile_warnsAndReturnsNull()
{
    const QString fileName = m_dir->filePath(QStringLiteral("missing.txt"));
    // The failed open fills in the system's error text, which the expected warning below repeats.
    QFile probe(fileName);
    QVERIFY(!probe.open(QIODevice::ReadOnly));

    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    const QString read = CvnCore::readFromTextFile(fileName, QStringLiteral("Open Report"));
    QVERIFY(read.isNull());
    QVERIFY(answer.answered());
    QCOMPARE(answer.icon(), QMessageBox::Warning);
    QCOMPARE(answer.title(), QStringLiteral("Open Report"));
    QCOMPARE(answer.text(), QStringLiteral("Cannot read file '%1'.\n%2.").arg(fileName, probe.errorString()));
}

void tst_CvnCore::saveAndRead_roundTrip_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("non-ascii") << QStringLiteral(u"Höhe 3 m — “quoted” ✓\nzweite Zeile\n");
    QTest::newRow("html") << QStringLiteral("<html><body>\n<p>a &amp; b</p>\n</body></html>");
    // A null text is saved as an empty file and comes back empty but not null.
    QTest::newRow("empty") << QString();
}

void tst_CvnCore::saveAndRead_roundTrip()
{
    QFETCH(QString, text);

    const QString fileName = m_dir->filePath(QStringLiteral("out.html"));
    QVERIFY(CvnCore::saveToTextFile(fileName, text));
    QVERIFY(!QApplication::overrideCursor());
    // UTF-8 without a byte-order mark.
    QCOMPARE(fileContents(fileName), text.toUtf8());
    QCOMPARE(CvnCore::readFromTextFile(fileName, QStringLiteral("Report")), text.isNull() ? QLatin1String("") : text);
}

void tst_CvnCore::save_replacesLongerFile()
{
    // 1000 bytes against 5: an overwrite that did not shorten the file would leave 995 old bytes
    // after "short".
    const QString fileName = m_dir->writeFile(QStringLiteral("report.html"), QByteArray(1000, 'x'));
    QVERIFY(CvnCore::saveToTextFile(fileName, QStringLiteral("short")));
    QCOMPARE(fileContents(fileName), QByteArray("short"));
    // Nothing is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("report")),
             QStringList{QStringLiteral("report.html")});
}

void tst_CvnCore::saveInUnwritableFolder_data()
{
    QTest::addColumn<bool>("existing");

    QTest::newRow("over old file") << true;
    QTest::newRow("new file") << false;
}

void tst_CvnCore::saveInUnwritableFolder()
{
    QFETCH(bool, existing);

    const QString folder = m_dir->mkdir(QStringLiteral("unwritable"));
    const QString fileName = QDir(folder).filePath(QStringLiteral("dump.txt"));
    // The old file has to be written while the folder still accepts it, so before the guard.
    if (existing)
        QVERIFY(CvnCore::saveToTextFile(fileName, QStringLiteral("old contents")));

    // Starts as true, so the check below passes only if the save itself returned false.
    bool saved = true;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    {
        UnwritableFolder guard(folder);
        // Where the folder can still be written to, the test stops here instead of blaming the
        // save for succeeding.
        QVERIFY(guard.isUnwritable());
        saved = CvnCore::saveToTextFile(fileName, QStringLiteral("new contents"));
    }
    QVERIFY(!saved);
    QVERIFY(answer.answered());
    QCOMPARE(answer.icon(), QMessageBox::Warning);
    QCOMPARE(answer.title(), saveErrorTitle);
    if (existing) {
        // Only the start and the closing full stop are compared; the reason between them is left
        // open.
        QVERIFY2(answer.text().startsWith(QStringLiteral("Cannot remove previous version of file %1:\n").arg(fileName)),
                 qPrintable(answer.text()));
        QVERIFY(answer.text().endsWith(QLatin1Char('.')));
        QCOMPARE(fileContents(fileName), QByteArray("old contents"));
    } else {
        // With no old file there is nothing to remove, so the failure comes at a later step and
        // has its own message.
        QCOMPARE(answer.text(), QStringLiteral("Unable to save '%1'.\n\n Is the file currently open?").arg(fileName));
        QVERIFY(!QFile::exists(fileName));
    }
    QVERIFY(!QApplication::overrideCursor());
}

CORVANE_TEST_MAIN(tst_CvnCore)
#include "tst_cvncore.moc"
