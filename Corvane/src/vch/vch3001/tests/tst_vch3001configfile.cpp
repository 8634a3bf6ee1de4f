/*
 * Checks the text configuration file of Vch3001Model: what saveConfigFile() writes, and what comes
 * back when a path set in row 37 makes the model read it. Row 2 holds the Commands data and row 3
 * the Pots data, both as hex text with two characters a byte. The helpers build such text and the
 * file lines expected for it, so the byte values follow from the record numbers. Qt Test calls
 * init() before a test function or data row and cleanup() after it, so the tests share the
 * temporary folder but no model.
 */
#ifndef Q_MOC_RUN
#include "vch3001model.h"

#include "stagedfiles.h"
#include "testmain.h"
#include "unwritablefolder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#endif

namespace {

// With an empty fill, byte i of a record is (record * items + i) & FFh: record 35 of 6 items
// starts at 210, which is D2. A fill that is not empty is put in place of every byte instead.
QString vch3001Records(int first, int count, int items, const char *fill)
{
    QString text;
    for (int record = first; record < first + count; ++record) {
        for (int i = 0; i < items; ++i)
            text += QString::fromLatin1(fill).isEmpty() ? QStringLiteral("%1").arg((record * items + i) & 0xFF, 2, 16, QLatin1Char('0')).toUpper()
                                                        : QString::fromLatin1(fill);
    }
    return text;
}

// Cuts the data into two-character items without checking them, so "xx" or "__" can go into a
// fixture. Kind "1" at 20h with 010203040506 and 6 items gives 1,0020,01,02,03,04,05,06 and the
// end mark.
QByteArray vch3001Line(const char *kind, int address, const QString &data, int items, const char *end = ";")
{
    QStringList list;
    for (int i = 0; i < items; ++i)
        list << data.mid(2 * i, 2);
    return QByteArray(kind) + ',' + QByteArray::number(address, 16).rightJustified(4, '0').toUpper() + ','
           + list.join(QLatin1Char(',')).toLatin1() + end;
}

// A file that cannot be opened gives "(missing)", so that a comparison fails with a telling text
// and the file does not pass for an empty one.
QByteArray vch3001FileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class tst_Vch3001ConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveAndRead_sameRows();
    void saveRawText_oneLine();
    void read_fixtures_data();
    void read_fixtures();
    void read_failures_changeNothing();
    void save_emptyPath_fails();
    void save_unwritableFolder_keepsOldFile();

private:
    QString writeFixture(const QString &name, const QByteArray &contents) const;

    QTemporaryDir m_dir;
    std::unique_ptr<Vch3001Model> m_model;
};

void tst_Vch3001ConfigFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
}

void tst_Vch3001ConfigFile::init()
{
    m_model = std::make_unique<Vch3001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Vch3001ConfigFile::cleanup()
{
    m_model.reset();
}

// Returns an empty path when the contents could not be written in full. An older fixture of the
// same name is truncated, so data rows can share one name.
QString tst_Vch3001ConfigFile::writeFixture(const QString &name, const QByteArray &contents) const
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        return QString();
    return path;
}

void tst_Vch3001ConfigFile::saveAndRead_sameRows()
{
    QString commands = vch3001Records(0, 36, 6, "");
    // Record 2 is characters 24 to 35, at 12 characters a record. Its bytes break the running
    // count, so a record in the wrong place shows.
    commands.replace(24, 12, QStringLiteral("010203040506"));
    const QString pots = vch3001Records(0, 4, 16, "");
    m_model->setCurrentValue(2, commands);
    m_model->setCurrentValue(3, pots);
    const QString path = m_dir.filePath(QStringLiteral("saved.txt"));
    QVERIFY(m_model->saveConfigFile(path));

    const QByteArray saved = vch3001FileContents(path);
    QVERIFY(!saved.contains('\r'));
    const QList<QByteArray> lines = saved.split('\n');
    QCOMPARE(lines.size(), 52); // 51 lines, each ended
    QCOMPARE(lines.at(0), QByteArray("//"));
    QVERIFY(lines.at(1).startsWith("// VCH3-001 Configuration File saved from the Corvane v"));
    QVERIFY(lines.at(2).startsWith("// Date   : "));
    QVERIFY(lines.at(3).startsWith("// Serial#: "));
    QCOMPARE(lines.at(6), QByteArray("// Commands Data Memory"));
    QCOMPARE(lines.at(8), QByteArray("1,0000,00,01,02,03,04,05;"));
    QCOMPARE(lines.at(10), QByteArray("1,0020,01,02,03,04,05,06;"));
    QCOMPARE(lines.at(43), QByteArray("1,0230,D2,D3,D4,D5,D6,D7;"));
    QCOMPARE(lines.at(44), QByteArray());
    QCOMPARE(lines.at(45), QByteArray("// Pots Data Memory"));
    QCOMPARE(lines.at(47), vch3001Line("2", 0, pots, 16));
    QCOMPARE(lines.at(50), vch3001Line("2", 0x60, pots.mid(96), 16));

    // Both rows are overwritten first, so that the values compared below can only come from the
    // file.
    m_model->setCurrentValue(2, QStringLiteral("00"));
    m_model->setCurrentValue(3, QStringLiteral("00"));
    QVERIFY(m_model->setData(m_model->index(37, 0), path));
    QCOMPARE(m_model->currentValue(2).toString(), commands);
    QCOMPARE(m_model->currentValue(3).toString(), pots);
    // Saved again: the same file but for the date.
    const QString again = m_dir.filePath(QStringLiteral("again.txt"));
    QVERIFY(m_model->saveConfigFile(again));
    // The offset found in the first save cuts both files, so this counts on their heads being
    // equally long.
    QCOMPARE(vch3001FileContents(again).mid(saved.indexOf("// Serial")), saved.mid(saved.indexOf("// Serial")));
}

void tst_Vch3001ConfigFile::saveRawText_oneLine()
{
    // 430 characters are one byte short of 36 records (432). Text of another length is not cut
    // into records but written as it stands on one line, and the Pots text at the end gets no line
    // end.
    const QString raw = vch3001Records(0, 36, 6, "").left(430);
    m_model->setCurrentValue(2, raw);
    m_model->setCurrentValue(3, QStringLiteral("__"));
    const QString path = m_dir.filePath(QStringLiteral("raw.txt"));
    QVERIFY(m_model->saveConfigFile(path));
    const QByteArray saved = vch3001FileContents(path);
    QVERIFY2(saved.contains("// Commands Data Memory\n\n" + raw.toLatin1() + "\n// Pots Data Memory\n\n__"), saved.constData());
    QVERIFY(saved.endsWith("\n\n__"));
}

void tst_Vch3001ConfigFile::read_fixtures_data()
{
    const QString six = QStringLiteral("010203040506");
    const QString sixteen = vch3001Records(0, 1, 16, "");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("pots");

    // Records are taken in file order and not placed by their address: this lone record at 0020
    // becomes the whole Commands text.
    QTest::newRow("one of each") << "// title\n\n" + vch3001Line("1", 0x20, six, 6) + "\n" + vch3001Line("2", 0, sixteen, 16) + "\n"
                                 << six << sixteen;
    // In a Commands record xx reads as FF, in either case and with spaces around it; a Pots record
    // keeps it as it is (see "pots xx kept").
    QTest::newRow("xx") << QByteArray("1,0020,xx,02,03,04,05,06;\n") << "FF0203040506" << "";
    QTest::newRow(" XX ") << QByteArray("1,0020, XX ,02,03,04,05,xX;\n") << "FF02030405FF" << "";
    QTest::newRow("no semicolon") << QByteArray("1,0020,01,02,03,04,05,06\n") << six << "";
    QTest::newRow("no line end") << QByteArray("1,0020,01,02,03,04,05,06;") << six << "";
    QTest::newRow("items after the record") << QByteArray("1,0020,01,02,03,04,05,06;,77,88\n") << six << "";
    QTest::newRow("crlf") << vch3001Line("1", 0, six, 6) + "\r\n" + vch3001Line("2", 0, sixteen, 16) + "\r\n" << six << sixteen;
    QByteArray records35;
    for (int record = 0; record < 35; ++record)
        records35 += vch3001Line("1", 16 * record, vch3001Records(record, 1, 6, ""), 6) + "\n";
    QTest::newRow("35 records") << records35 << vch3001Records(0, 35, 6, "") << "";
    QTest::newRow("empty file") << QByteArray() << "" << "";
    QTest::newRow(" 2, skipped") << " " + vch3001Line("2", 0, sixteen, 16) + "\n" << "" << "";
    // A line with fewer than its 6 or 16 items is dropped whole, and the read still succeeds.
    QTest::newRow("too few items") << QByteArray("1,0020,01,02,03,04,05\n2,0000,01;\n") << "" << "";
    QTest::newRow("pots xx kept") << vch3001Line("2", 0, "xx" + sixteen.mid(2), 16) + "\n" << "" << "xx" + sixteen.mid(2);
    QTest::newRow("underscores") << vch3001Line("1", 0, "____________", 6) + "\n" << "____________" << "";
}

void tst_Vch3001ConfigFile::read_fixtures()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, commands);
    QFETCH(QString, pots);
    // The old values show that a kind with no record in the file leaves its row empty, not as it
    // was.
    m_model->setCurrentValue(2, QStringLiteral("AA"));
    m_model->setCurrentValue(3, QStringLiteral("BB"));
    const QString path = writeFixture(QStringLiteral("fixture.txt"), contents);
    QVERIFY(!path.isEmpty());
    QVERIFY(m_model->setData(m_model->index(37, 0), path));
    QCOMPARE(m_model->currentValue(2).toString(), commands);
    QCOMPARE(m_model->currentValue(3).toString(), pots);
}

void tst_Vch3001ConfigFile::read_failures_changeNothing()
{
    m_model->setCurrentValue(2, QStringLiteral("AA"));
    QVERIFY(!m_model->readConfigFile()); // no file named
    QVERIFY(!m_model->setData(m_model->index(37, 0), m_dir.filePath(QStringLiteral("missing.txt"))));
    QCOMPARE(m_model->currentValue(2).toString(), QStringLiteral("AA"));
    // Naming the same file again reads it again.
    const QString path = writeFixture(QStringLiteral("same.txt"), "1,0000,01,02,03,04,05,06;\n");
    QVERIFY(m_model->setData(m_model->index(37, 0), path));
    m_model->setCurrentValue(2, QStringLiteral("AA"));
    QVERIFY(m_model->setData(m_model->index(37, 0), path));
    QCOMPARE(m_model->currentValue(2).toString(), QStringLiteral("010203040506"));
}

void tst_Vch3001ConfigFile::save_emptyPath_fails()
{
    QVERIFY(!m_model->saveConfigFile(QString()));
}

void tst_Vch3001ConfigFile::save_unwritableFolder_keepsOldFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("head.txt"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents\n");
    old.close();
    m_model->setCurrentValue(2, vch3001Records(0, 36, 6, ""));
    {
        // The block ends the guard before the file and its folder are looked at.
        UnwritableFolder guard(folder);
        QVERIFY(guard.isUnwritable());
        QVERIFY(!m_model->saveConfigFile(path));
    }
    QCOMPARE(vch3001FileContents(path), QByteArray("old contents\n"));
    // Hidden files are listed too, so a temporary file left beside the old one would fail this.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("head.txt")});
}

CORVANE_TEST_MAIN(tst_Vch3001ConfigFile)
#include "tst_vch3001configfile.moc"
