/*
 * Runs the VFileUtils functions against real files in a temporary program folder and checks both
 * the return values and what is left on disk. QtTest calls init() before each test function and
 * each data row, so every row starts in a new folder and can create files by fixed names. Tests of
 * failing reads and saves also put a ModalAnswerer in place before the call, because the functions
 * report errors in a modal box that would otherwise wait for a user. Name handling is tested on
 * plain strings without touching the disk.
 */
#ifndef Q_MOC_RUN
#include "filecontents.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "testmain.h"
#include "unwritablefolder.h"
#include "vfileutils.h"

#include <QFile>

#include <memory>
#endif

namespace {

} // namespace

class tst_VFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void names_data();
    void names();
    void folder_isAbsoluteWithoutSeparator();
    void renameAndRemove();
    void copyFile_data();
    void copyFile();
    void sizeToString_data();
    void sizeToString();
    void fileTimes();
    void fileChecksum_data();
    void fileChecksum();
    void textFile_roundTripsUtf8WithoutBom();
    void readMissingFile_data();
    void readMissingFile();
    void saveIntoUnwritableFolder_data();
    void saveIntoUnwritableFolder();

private:
    // Owns the folder of the current row. Paths taken from it are valid only until the next
    // init().
    std::unique_ptr<CorvaneTest::ProgramFolder> m_dir;
};

void tst_VFileUtils::init()
{
    // The new folder is made first, then the assignment destroys the one from the row before.
    m_dir = std::make_unique<CorvaneTest::ProgramFolder>();
}

void tst_VFileUtils::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stripped");
    QTest::addColumn<QString>("withoutExtension");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("withoutRev");
    QTest::addColumn<QString>("withoutRevExtension");

    // The revision is the part from " Rev " up to the suffix: "Manual Rev B.pdf" becomes
    // "Manual.pdf", and "Manual" once the suffix is cut as well.
    QTest::newRow("revision") << "/data/Manual Rev B.pdf" << "Manual Rev B.pdf" << "Manual Rev B" << ".pdf"
                              << "Manual.pdf" << "Manual";
    // The name without extension ends at the first dot, giving "Plan Rev 2", while the extension
    // starts at the last dot, giving ".json". Removing the revision takes the whole " Rev 2.1", so
    // the dot inside it does no harm.
    QTest::newRow("dotted revision") << "docs/Plan Rev 2.1.json" << "Plan Rev 2.1.json" << "Plan Rev 2" << ".json"
                                     << "Plan.json" << "Plan";
    // The same rule without a revision: the first dot ends the base name "archive", the last dot
    // starts the extension ".gz".
    QTest::newRow("two suffixes") << "/data/archive.tar.gz" << "archive.tar.gz" << "archive" << ".gz"
                                  << "archive.tar.gz" << "archive";
    // A name without a dot still has "." as its extension, not an empty string.
    QTest::newRow("no suffix") << "/data/README" << "README" << "README" << "." << "README" << "README";
    // The revision mark is case-sensitive, so " rev B" counts as part of the name.
    QTest::newRow("lower-case rev") << "/data/Manual rev B.pdf" << "Manual rev B.pdf" << "Manual rev B" << ".pdf"
                                    << "Manual rev B.pdf" << "Manual rev B";
    // With nothing in front of "Rev" there would be no name left, so the text stays.
    QTest::newRow("rev at start") << "/data/Rev B.pdf" << "Rev B.pdf" << "Rev B" << ".pdf" << "Rev B.pdf" << "Rev B";
    // The folder is cut off before the revision is looked for; otherwise " Rev A" in the folder
    // name would match.
    QTest::newRow("rev in folder") << "/data/Old Rev A/list.dat" << "list.dat" << "list" << ".dat" << "list.dat"
                                   << "list";
}

void tst_VFileUtils::names()
{
    QFETCH(QString, name);
    QFETCH(QString, stripped);
    QFETCH(QString, withoutExtension);
    QFETCH(QString, extension);
    QFETCH(QString, withoutRev);
    QFETCH(QString, withoutRevExtension);

    QCOMPARE(VFileUtils::strippedFileName(name), stripped);
    QCOMPARE(VFileUtils::strippedFileNameWithoutExtension(name), withoutExtension);
    QCOMPARE(VFileUtils::extension(name), extension);
    QCOMPARE(VFileUtils::strippedFileNameWithoutRev(name), withoutRev);
    QCOMPARE(VFileUtils::strippedFileNameWithoutRevExtension(name), withoutRevExtension);
}

void tst_VFileUtils::folder_isAbsoluteWithoutSeparator()
{
    QCOMPARE(VFileUtils::folder(QStringLiteral("/data/sub/file.txt")), QStringLiteral("/data/sub"));
    // A relative path is resolved against the current directory, whether or not the file exists.
    QCOMPARE(VFileUtils::folder(QStringLiteral("sub/file.txt")), QDir::current().absoluteFilePath(QStringLiteral("sub")));
}

void tst_VFileUtils::renameAndRemove()
{
    const QString a = m_dir->writeFile(QStringLiteral("a.txt"), "A");
    const QString b = m_dir->writeFile(QStringLiteral("b.txt"), "B");
    const QString c = m_dir->filePath(QStringLiteral("c.txt"));

    // Renaming never replaces an existing target: the call fails and both files keep their
    // contents.
    QVERIFY(!VFileUtils::renameFile(a, b));
    QCOMPARE(fileContents(a), QByteArrayLiteral("A"));
    QCOMPARE(fileContents(b), QByteArrayLiteral("B"));
    // The source c.txt does not exist yet at this point, so there is nothing to rename.
    QVERIFY(!VFileUtils::renameFile(c, m_dir->filePath(QStringLiteral("d.txt"))));
    QVERIFY(VFileUtils::renameFile(a, c));
    QVERIFY(!VFileUtils::fileExists(a));
    QCOMPARE(fileContents(c), QByteArrayLiteral("A"));

    // The file a.txt is already gone after the rename. Removing a missing file counts as success,
    // since the wanted state is reached.
    QVERIFY(VFileUtils::removeFile(a));
    QVERIFY(VFileUtils::removeFile(c));
    QVERIFY(!VFileUtils::fileExists(c));
}

void tst_VFileUtils::copyFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("copies");

    QTest::newRow("new file") << "copy.txt" << true;
    QTest::newRow("existing file") << "other.txt" << true;
    QTest::newRow("same name") << "source.txt" << false;
    // The next two rows name the source file by another path. Comparing the path strings would not
    // notice that, and copying a file over itself could destroy it.
    QTest::newRow("same file, other spelling") << "./sub/../source.txt" << false;
    QTest::newRow("same file through a link") << "link.txt" << false;
}

void tst_VFileUtils::copyFile()
{
    QFETCH(QString, target);
    QFETCH(bool, copies);

    const QString source = m_dir->writeFile(QStringLiteral("source.txt"), "source");
    m_dir->writeFile(QStringLiteral("other.txt"), "other");
    // The folder must exist, or the path "./sub/../source.txt" would not resolve on systems that
    // walk through each part.
    m_dir->mkdir(QStringLiteral("sub"));
    QVERIFY(QFile::link(source, m_dir->filePath(QStringLiteral("link.txt"))));

    // Joined by hand so that the spelling in the row reaches copyFile() unchanged.
    const QString to = m_dir->path() + QLatin1Char('/') + target;
    QCOMPARE(VFileUtils::copyFile(source, to), copies);
    QCOMPARE(fileContents(source), QByteArrayLiteral("source"));
    // In the refused rows the target is the source itself, so this also shows that its contents
    // survived the call.
    QCOMPARE(fileContents(to), QByteArrayLiteral("source"));
}

void tst_VFileUtils::sizeToString_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << qint64(0) << "0 Bytes (0 Bytes)";
    QTest::newRow("1023") << qint64(1023) << "1023 Bytes (1023 Bytes)";
    QTest::newRow("1024") << qint64(1024) << "1.00 KB (1,024 Bytes)";
    QTest::newRow("1536") << qint64(1536) << "1.50 KB (1,536 Bytes)";
    // The unit is chosen from the byte count before rounding. 1048575 is one byte short of a
    // megabyte, so it stays in KB, and 1023.999 is then rounded to 1024.00.
    QTest::newRow("1048575") << qint64(1048575) << "1024.00 KB (1,048,575 Bytes)";
    QTest::newRow("1048576") << qint64(1048576) << "1.00 MB (1,048,576 Bytes)";
    // Megabytes are the largest unit: 5 * 1024 gives 5120.00 MB. The qint64 comes first so that
    // the product is computed in 64 bits; it does not fit in an int.
    QTest::newRow("5 GB") << qint64(5) * 1024 * 1048576 << "5120.00 MB (5,368,709,120 Bytes)";
}

void tst_VFileUtils::sizeToString()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);

    const QString path = m_dir->writeFile(QStringLiteral("sized.bin"), QByteArray());
    // Resizing gives the file its length without a buffer of that size, which matters for the 5 GB
    // row.
    QVERIFY(QFile::resize(path, bytes));
    QCOMPARE(VFileUtils::size(path), bytes);
    QCOMPARE(VFileUtils::sizeToString(path), text);
}

void tst_VFileUtils::fileTimes()
{
    const QString missing = m_dir->filePath(QStringLiteral("missing.txt"));
    // A missing file has size 0 and is not told apart from an empty one.
    QCOMPARE(VFileUtils::size(missing), qint64(0));
    QCOMPARE(VFileUtils::sizeToString(missing), QStringLiteral("0 Bytes (0 Bytes)"));

    const QString path = m_dir->writeFile(QStringLiteral("dated.txt"), "x");
    // A time in UTC and on a full second, so neither the local time zone nor a file system with
    // coarse time stamps changes the comparison.
    const QDateTime then(QDate(2021, 6, 1), QTime(12, 0), Qt::UTC);
    QFile file(path);
    // QFile can set a file time only while the file is open.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(then, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(VFileUtils::lastModified(path).toUTC(), then);
    QVERIFY(VFileUtils::created(path).isValid());
}

void tst_VFileUtils::fileChecksum_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QByteArray>("digest");

    // Digests are expected as upper-case hex, unlike VCore::md5(), which gives lower case.
    QTest::newRow("md5") << int(QCryptographicHash::Md5) << QByteArrayLiteral("900150983CD24FB0D6963F7D28E17F72");
    QTest::newRow("sha1") << int(QCryptographicHash::Sha1)
                          << QByteArrayLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D");
}

void tst_VFileUtils::fileChecksum()
{
    QFETCH(int, algorithm);
    QFETCH(QByteArray, digest);

    const auto hash = QCryptographicHash::Algorithm(algorithm);
    QCOMPARE(VFileUtils::fileChecksum(m_dir->writeFile(QStringLiteral("abc.txt"), "abc"), hash), digest);
    // An empty result is the only sign of failure here, as a real digest is never empty.
    QVERIFY(VFileUtils::fileChecksum(m_dir->filePath(QStringLiteral("missing.txt")), hash).isEmpty());
}

void tst_VFileUtils::textFile_roundTripsUtf8WithoutBom()
{
    // Holds characters that take two and three bytes in UTF-8 as well as line ends, so the byte
    // comparison below would show a byte order mark, another encoding or changed line ends.
    const QString text = QStringLiteral("Gr\u00fc\u00dfe \u2013 \u6e29\u5ea6\nsecond line\n");
    const QString path = m_dir->filePath(QStringLiteral("text.txt"));
    QVERIFY(VFileUtils::saveToTextFile(path, text));
    QCOMPARE(fileContents(path), text.toUtf8());
    QCOMPARE(VFileUtils::readFromTextFile(path, QStringLiteral("Error Reading File")), text);

    // An existing file is replaced whole; text after a NUL byte is not read.
    QVERIFY(VFileUtils::saveToBinaryFile(path, QByteArray("short\0tail", 10)));
    QCOMPARE(fileContents(path), QByteArray("short\0tail", 10));
    QCOMPARE(VFileUtils::readFromBinaryFile(path, QStringLiteral("Error Reading File")), QByteArray("short\0tail", 10));
    QCOMPARE(VFileUtils::readFromTextFile(path, QStringLiteral("Error Reading File")), QStringLiteral("short"));
}

void tst_VFileUtils::readMissingFile_data()
{
    QTest::addColumn<bool>("binary");
    QTest::addColumn<bool>("logged");

    // Both readers show the warning, but only the binary one is expected to write it to the log
    // too.
    QTest::newRow("bytes") << true << true;
    QTest::newRow("text") << false << false;
}

void tst_VFileUtils::readMissingFile()
{
    QFETCH(bool, binary);
    QFETCH(bool, logged);

    const QString path = m_dir->filePath(QStringLiteral("missing.json"));
    CorvaneTest::LogCapture log;
    // Has to exist before the read, which does not return until its box is answered.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    const bool empty = binary ? VFileUtils::readFromBinaryFile(path, QStringLiteral("Load Title")).isEmpty()
                              : VFileUtils::readFromTextFile(path, QStringLiteral("Load Title")).isEmpty();
    QVERIFY(empty);
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Load Title"));
    QCOMPARE(answer.text(), QStringLiteral("Cannot read file '%1'.\nNo such file or directory.").arg(path));
    QCOMPARE(answer.icon(), QMessageBox::Warning);
    QCOMPARE(log.contains(Logger::Error, QStringLiteral("Cannot read file '%1'.").arg(path)), logged);
}

void tst_VFileUtils::saveIntoUnwritableFolder_data()
{
    QTest::addColumn<bool>("binary");

    QTest::newRow("bytes") << true;
    QTest::newRow("text") << false;
}

void tst_VFileUtils::saveIntoUnwritableFolder()
{
    QFETCH(bool, binary);

    const QString folder = m_dir->filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("list.dat"));
    // Written while the folder still accepts files, so there are old contents that the failed save
    // could damage.
    QVERIFY(VFileUtils::saveToTextFile(path, QStringLiteral("old contents")));

    // Starts as true so that the check below passes only if the save itself reported failure.
    bool saved = true;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    {
        UnwritableFolder guard(folder);
        // If the folder still accepted writes, the save could succeed and the row would not test
        // the failure at all.
        QVERIFY(guard.isUnwritable());
        saved = binary ? VFileUtils::saveToBinaryFile(path, "new") : VFileUtils::saveToTextFile(path, QStringLiteral("new"));
    }
    QVERIFY(!saved);
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Error Saving File"));
    QCOMPARE(answer.text(), QStringLiteral("Unable to save '%1'.\n\n Is the file currently open?").arg(path));
    QCOMPARE(fileContents(path), QByteArrayLiteral("old contents"));
    // Hidden files are listed too, so a temporary file left behind by the failed save would show
    // up.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("list.dat")});
}

CORVANE_TEST_MAIN(tst_VFileUtils)

#include "tst_vfileutils.moc"
