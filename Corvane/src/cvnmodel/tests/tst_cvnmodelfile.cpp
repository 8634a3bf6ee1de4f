/*
 * Exercises how CvnModel saves, loads and compares configuration files, in INI and JSON form, and
 * how it judges single values. initTestCase() installs the level tables before the first model
 * exists; init() then gives each test, and each row of a data table, a new model with default
 * values. A typical test edits that model, writes a fixture or lets the model write one, reads it
 * back, and checks values, file name, modified state, signals and message boxes. A ModalAnswerer
 * is set up before a call that may open a box, so that the box is answered and its text kept.
 * Small subclasses of TestModel add legends, a switch, a row that follows another and a nested
 * read.
 */
#ifndef Q_MOC_RUN
#include "cvnmodel.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "programfolder.h"
#include "testmain.h"
#include "testmodel.h"

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>

#include <csignal>
#include <functional>
#include <utility>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// Set as the application version, so it is what saved files carry under Version and what a new
// file reports. The "older version" row of the held-file table spells out "Version=0.77.1" as text
// to replace, so the two must change together.
const char *const programVersion = "0.77.1";
// Title the read tests expect on a warning box. The product name in it is the one the fixtures
// give under Product.
const char *const readTitle = "Read TEST-001 File";

// Tests address rows by key, so a changed row order in TestModel does not touch them.
int rowFile(const char *key)
{
    return TestModel::rowOf(QLatin1String(key));
}

// Gives empty bytes both for an empty file and for one that cannot be opened. Callers compare with
// bytes that are not empty, or look for text in the result, so either case fails the test.
QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The order matters to the tests: afterCreated() first, then newFile(), which puts each row at its
// default and leaves the model untitled and unmodified. Tests that build a subclass by hand repeat
// these two calls in the same order.
std::unique_ptr<TestModel> makeModel()
{
    auto model = std::make_unique<TestModel>();
    model->afterCreated();
    model->newFile();
    return model;
}

// Limits the size of files this process may write while it lives; the signal the kernel sends
// at the limit is ignored, so writes fail instead.
class FileSizeLimit
{
public:
    // The limit holds for the whole process, not just for the file under test, so the tests keep
    // the object in a block around the single writeFile() call.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // Done before the limit is lowered: the default action of SIGXFSZ ends the process, and
        // the test run with it.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        // Only the soft limit goes down. The hard limit stays as it was, which lets the destructor
        // raise the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor's steps in reverse. The limit is lifted before the old signal handler
    // returns, so at no moment does the low limit meet a handler that would end the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

// A model whose reading of a file's rows lets another model read a file first, as a command
// served while a box of the read waits would.
class NestingModel : public TestModel
{
public:
    // Called once, at the start of the next readData(); left empty, the model reads as a plain
    // TestModel does.
    std::function<void()> duringRead;

    // The outer read already has its QSettings when this runs, so the nested read falls between
    // the opening of the outer text and the reading of its rows. That is the point where state
    // shared by two reads would mix their values.
    void readData(QSettings &settings) override
    {
        // The member is emptied before the call, so a read started from inside the callback cannot
        // run it again. The local copy keeps the callable alive while it runs.
        const std::function<void()> during = std::exchange(duringRead, nullptr);
        if (during)
            during();
        TestModel::readData(settings);
    }
};

// A model whose first text field is a four-character legend: one of a list of texts, or one the
// user makes.
class LegendModel : public TestModel
{
public:
    // "NAV 2" has five characters, one more than legendLength() allows, so a read can accept it
    // only because it is in this list. A five-character text outside the list is refused.
    QStringList valueChoices(const int &row) const override
    {
        if (row == TestModel::FirstTextRow)
            return {QStringLiteral("----"), QStringLiteral("COM1"), QStringLiteral("NAV 2")};
        return TestModel::valueChoices(row);
    }
    // The length that a legend made by the user is fitted to. The other rows give 0.
    int legendLength(const int &row) const override { return row == TestModel::FirstTextRow ? 4 : 0; }
};

// A model whose "Options" byte is a switch: its control offers 0 and 1, shown "Off" and "On",
// and no other byte shows as a number; "Headset_1" follows "Headset_0" whatever it holds.
class SwitchModel : public TestModel
{
public:
    using CvnModel::levelsText;

    // The choice source is asked by row and answers with the values the row's control offers. Rows
    // other than "Options" get an empty list.
    SwitchModel()
    {
        setChoiceSource([](int row) {
            return row == TestModel::rowOf(QStringLiteral("Options")) ? QStringList{QStringLiteral("0"), QStringLiteral("1")}
                                                                      : QStringList();
        });
    }
    // Bytes 0 and 1 show as a position, and the other values share one text. So 7 and 255 look
    // alike here and their number cannot be told from what is shown.
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override
    {
        if (row != TestModel::rowOf(QStringLiteral("Options")))
            return TestModel::valueDisplayRole(row, value);
        const QString text = value.toString();
        return text == QLatin1String("0") ? QStringLiteral("Off")
               : text == QLatin1String("1") ? QStringLiteral("On")
                                            : QStringLiteral("Undefined Label");
    }
    // The value passed in for "Headset_1" is ignored and the current value of "Headset_0" is given
    // instead. With "Headset_0" at 3, "Headset_1" therefore edits as 3 even if 4 is stored in it,
    // which makes it a row that other rows decide.
    QVariant valueEditRole(const int &row, const QVariant &value) const override
    {
        if (row == TestModel::rowOf(QStringLiteral("Headset_1")))
            return editValue(TestModel::rowOf(QStringLiteral("Headset_0")), CurrentValueColumn);
        return TestModel::valueEditRole(row, value);
    }
};

// A legend row whose legends are longer than the four bytes the unit keeps of them.
class LongLegendModel : public LegendModel
{
public:
    // One more than the four characters LegendModel allows; the choices are inherited unchanged.
    // The difference between 5 and 4 is what brings the "keeps the first 4" clause into the row's
    // description.
    int legendLength(const int &row) const override { return row == TestModel::FirstTextRow ? 5 : 0; }
};

} // namespace

// Qt Test runs the private slots as tests, except the setup and cleanup slots. A slot whose name
// ends in _data fills the table for the slot of the same name without that ending, so the two must
// be renamed together.
class tst_CvnModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writeAndRead_keepsEveryValue();
    void write_iniLayout();
    void write_overExistingFile_dropsOldKeys();
    void write_json_holdsProductAndVersion();
    void fileHoldsCurrentData_onlyWhatASaveWouldWrite_data();
    void fileHoldsCurrentData_onlyWhatASaveWouldWrite();
    void write_failed_keepsOldFileAndState_data();
    void write_failed_keepsOldFileAndState();
    void write_cutShortByLimit_keepsOldFile();
    void emptyName_fails();
    void read_frame_data();
    void read_frame();
    void read_missingFile_warns();
    void read_rewrittenFile_sameSizeAndTime_readsNewContent();
    void read_missingAndUnknownKeys();
    void read_valueOfRow_checked_data();
    void read_valueOfRow_checked();
    void takesValue_whatAReadShows_data();
    void takesValue_whatAReadShows();
    void edit_levelWrittenAnotherWay_keptAsItsEntry();
    void read_earlierVersionsByte_takenAsTodaysReadShowsIt_data();
    void read_earlierVersionsByte_takenAsTodaysReadShowsIt();
    void takesEdit_rowOtherRowsDecide_onlyWhatItShows();
    void levelsText_stepsOrEachLevel_data();
    void levelsText_stepsOrEachLevel();
    void takenValuesText_saysWhatTheRowHolds_data();
    void takenValuesText_saysWhatTheRowHolds();
    void takenValuesText_legendsLongerThanTheUnitKeeps();
    void cmp_emptyAndNoValue_oneValue();
    void read_legendOfRow_checked_data();
    void read_legendOfRow_checked();
    void readWhole_refusedValue_changesNothing_data();
    void readWhole_refusedValue_changesNothing();
    void read_withoutDataGroup_refused_data();
    void read_withoutDataGroup_refused();
    void read_textIsUtf8();
    void read_notARegularFile_refusedWithoutWaiting();
    void read_handWrittenCommas_keptAsWritten_data();
    void read_handWrittenCommas_keptAsWritten();
    void read_json_givesDefaults();
    void readText_asFromFile_data();
    void readText_asFromFile();
    void readText_nestedRead_keepsEachText();
    void read_setsStateAndSignals();
    void newFile_resetsToDefaults();
    void productName_data();
    void productName();
    void corvaneVersion_data();
    void corvaneVersion();

private:
    QString path(const QString &name) const;
    QString writeFixture(const QString &name, const QByteArray &contents) const;

    // Made by init() and released by cleanup(), so it outlives the body of a test. A callback that
    // refers to a test's local variables must be taken out of the model before the test returns.
    std::unique_ptr<TestModel> m_model;
};

void tst_CvnModelFile::initTestCase()
{
    // Has to precede the first newFile(), since a new model's file version is compared with this
    // one.
    QCoreApplication::setApplicationVersion(QLatin1String(programVersion));
    // A failure here makes Qt Test skip the remaining tests, so none of them runs with level rows
    // that have no table.
    QVERIFY(TestModel::installLevelTables());
}

// Runs before each row of a data table as well, so an edit made for one row cannot reach the next.
void tst_CvnModelFile::init()
{
    m_model = makeModel();
}

// Drops the model only. Files in the data folder stay, and a later writeFixture() of the same name
// overwrites them.
void tst_CvnModelFile::cleanup()
{
    m_model.reset();
}

// Only builds the name. The folder is made by writeFixture(), or by an mkpath() in the tests that
// write there without a fixture.
QString tst_CvnModelFile::path(const QString &name) const
{
    return VCore::programPath(QStringLiteral("data/") + name);
}

// Returns the full name, or a null string if the file cannot be opened. The QFile closes as the
// function returns, so the contents are on file before the caller opens the name. Empty contents
// are of use too: they make the folder and an empty target for a save.
QString tst_CvnModelFile::writeFixture(const QString &name, const QByteArray &contents) const
{
    QDir().mkpath(VCore::programPath(QStringLiteral("data")));
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(contents);
    return file.fileName();
}

// Saves a model with awkward values and reads the file into a second model, so what the second
// holds can only come from its defaults or from the file.
void tst_CvnModelFile::writeAndRead_keepsEveryValue()
{
    // Texts that the INI writer has to escape, a level, numbers and an empty text.
    const QList<QPair<const char *, QString>> values = {
        {"Comments", QStringLiteral("Hangar 3, Bay 2; \"north\" = left")},
        {"Installer", QStringLiteral("@home\\path [x]")},
        {"Location", QString::fromUtf8("Zürich – Ŝ")},
        {"Notes_0", QStringLiteral("line one\nline two")},
        {"Notes_1", QString(QLatin1String(""))},
        {"Volume_2", QStringLiteral("-12")},
        {"Delay_1", QStringLiteral("0.5")},
        {"Legend_3", QStringLiteral("ADF")},
        {"Pin_5", QStringLiteral("0")},
        {"Port_11", QStringLiteral("165")},
    };
    // setData() gives false when the row's value does not change, as a later test shows with -12.0
    // on a row that holds -12. The empty text may be such a case, so its answer is not checked
    // here; its value is checked after the read.
    for (const auto &value : values)
        QVERIFY(m_model->setData(m_model->index(rowFile(value.first), 0), value.second) || value.second.isEmpty());
    QVERIFY(m_model->isModified());

    const QString name = path(QStringLiteral("roundtrip.cvn"));
    QDir().mkpath(VCore::programPath(QStringLiteral("data")));
    QVERIFY(m_model->writeFile(name, false));
    QVERIFY(!m_model->isModified());
    QCOMPARE(m_model->fileName(), name);

    auto other = makeModel();
    QVERIFY(other->readFile(name));
    // Compares the rows that were not set as well, so a default that is lost or changed on its way
    // through the file is found too.
    for (int r = 0; r < TestModel::RowCount; ++r)
        QCOMPARE(other->currentValue(r).toString(), m_model->currentValue(r).toString());
    // The two models could agree on a wrong value, for instance if setData() had altered the text.
    // Comparing with the literal texts rules that out.
    for (const auto &value : values)
        QCOMPARE(other->currentValue(rowFile(value.first)).toString(), value.second);
    QVERIFY(other->cmp(m_model.get()));
    QCOMPARE(other->fileVersion(), QLatin1String(programVersion));
    QCOMPARE(other->fileName(), name);
}

// Opens the saved file with a QSettings of its own, so the layout is checked as any INI reader
// sees it and not through the model's own reading.
void tst_CvnModelFile::write_iniLayout()
{
    QVERIFY(m_model->setData(m_model->index(rowFile("Owner"), 0), QStringLiteral("J. Smith")));
    const QString name = writeFixture(QStringLiteral("layout.cvn"), QByteArray());
    QVERIFY(m_model->writeFile(name, false));

    QSettings file(name, QSettings::IniFormat);
    QCOMPARE(file.status(), QSettings::NoError);
    QCOMPARE(file.childGroups(), (QStringList{"Corvane", "Data"}));
    QCOMPARE(file.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("TEST-001"));
    QCOMPARE(file.value(QStringLiteral("Corvane/Version")).toString(), QLatin1String(programVersion));
    file.beginGroup(QStringLiteral("Data"));
    // One key for each row, rows at their default included. A saved file therefore does not depend
    // on the defaults of the program that later reads it.
    QCOMPARE(file.childKeys().size(), int(TestModel::RowCount));
    QCOMPARE(file.value(QStringLiteral("Owner")).toString(), QStringLiteral("J. Smith"));
    // Volume_0 and Comments were not edited: these are their defaults, written out in full.
    QCOMPARE(file.value(QStringLiteral("Volume_0")).toString(), QStringLiteral("-6"));
    QCOMPARE(file.value(QStringLiteral("Comments")).toString(), QStringLiteral("No Value"));
}

// A QSettings opened on an existing file would merge new keys into the old ones. A save must
// replace the whole file instead, so the stale key, the old frame key and the [Legacy] group all
// have to be gone.
void tst_CvnModelFile::write_overExistingFile_dropsOldKeys()
{
    const QString name = writeFixture(QStringLiteral("old.cvn"),
                                      "[Corvane]\nProduct=TEST-001\nVersion=0.50.0\nOldFrame=1\n"
                                      "[Data]\nOldKey=stale\nOwner=Before\n[Legacy]\nx=1\n");
    QVERIFY(m_model->writeFile(name, false));

    QSettings file(name, QSettings::IniFormat);
    QCOMPARE(file.childGroups(), (QStringList{"Corvane", "Data"}));
    QVERIFY(!file.contains(QStringLiteral("Data/OldKey")));
    QVERIFY(!file.contains(QStringLiteral("Corvane/OldFrame")));
    // The model's Owner is empty, and that empty value has replaced "Before": a row without text
    // still overwrites what the file held.
    QCOMPARE(file.value(QStringLiteral("Data/Owner")).toString(), QString());
    QCOMPARE(file.value(QStringLiteral("Corvane/Version")).toString(), QLatin1String(programVersion));
}

// The file just saved holds the model's data, whichever program version wrote it; a file with
// any other key or value does not, and neither does a JSON file (it holds no rows).
void tst_CvnModelFile::fileHoldsCurrentData_onlyWhatASaveWouldWrite_data()
{
    // "from" and "to" describe one edit of the saved text; an empty "from" leaves the text as the
    // save wrote it. "held" is the expected answer for the edited file.
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("held");
    QTest::newRow("just saved") << QByteArray() << QByteArray() << false << true;
    QTest::newRow("older version") << QByteArray("Version=0.77.1") << QByteArray("Version=0.50.0") << false << true;
    QTest::newRow("other value") << QByteArray("Owner=J. Smith") << QByteArray("Owner=J. Smyth") << false << false;
    QTest::newRow("key missing") << QByteArray("Owner=J. Smith\n") << QByteArray() << false << false;
    QTest::newRow("key added") << QByteArray("Owner=J. Smith\n") << QByteArray("Owner=J. Smith\nExtra=1\n") << false
                               << false;
    QTest::newRow("other product") << QByteArray("Product=TEST-001") << QByteArray("Product=TEST-002") << false
                                   << false;
    QTest::newRow("json") << QByteArray() << QByteArray() << true << false;
}

// Saves the model, changes the saved bytes as the row says, puts them back under the same name and
// asks the model whether the file still holds its data. The model itself is not touched after the
// save, so the answer depends on the file alone.
void tst_CvnModelFile::fileHoldsCurrentData_onlyWhatASaveWouldWrite()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(bool, json);
    QFETCH(bool, held);
    QVERIFY(m_model->setData(m_model->index(rowFile("Owner"), 0), QStringLiteral("J. Smith")));
    const QString name = writeFixture(QStringLiteral("held.cvn"), QByteArray());
    QVERIFY(m_model->writeFile(name, json));
    QByteArray text = fileBytes(name);
    if (!from.isEmpty()) {
        // Makes sure the edit finds its text. If the layout changed and "from" no longer occurred,
        // replace() would do nothing and the row would test an unedited file.
        QVERIFY2(text.contains(from), text.constData());
        text.replace(from, to);
    }
    QCOMPARE(writeFixture(QStringLiteral("held.cvn"), text), name);
    QCOMPARE(m_model->fileHoldsCurrentData(name), held);
    // A name with no file behind it gives false too. No test may create a fixture called
    // "missing.cvn".
    QVERIFY(!m_model->fileHoldsCurrentData(path(QStringLiteral("missing.cvn"))));
}

// The target starts out as an INI file, so this also shows that a JSON save replaces whatever
// stood there.
void tst_CvnModelFile::write_json_holdsProductAndVersion()
{
    QVERIFY(m_model->setData(m_model->index(rowFile("Owner"), 0), QStringLiteral("J. Smith")));
    const QString name = writeFixture(QStringLiteral("data.json"), "[Data]\nOwner=x\n");
    QVERIFY(m_model->writeFile(name, true));
    QVERIFY(!m_model->isModified());

    const QByteArray bytes = fileBytes(name);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    QVERIFY(document.isObject());
    // Comparing the whole object, and not two of its keys, shows that no row goes into the JSON
    // form: the Owner set above must be absent.
    QCOMPARE(document.object(),
             (QJsonObject{{"Product", "TEST-001"}, {"Corvane Version", QLatin1String(programVersion)}}));
    // Indented: one key a line.
    QCOMPARE(bytes, QJsonDocument(document.object()).toJson(QJsonDocument::Indented));
}

// Both forms are made to fail by the same file-size limit, and the box text tells at which step
// each of them stops. %1 is filled with the file name in the test.
void tst_CvnModelFile::write_failed_keepsOldFileAndState_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("text");
    // The INI text cannot even be composed; the JSON text fails when it replaces the file.
    QTest::newRow("ini") << false << "Unable to save '%1': its text could not be composed.";
    QTest::newRow("json") << true << "Unable to save '%1'.\n\n Is the file currently open?";
}

// A failed save must leave no trace: the file keeps its bytes, and the model stays modified,
// untitled and without a file name. Otherwise the user could close the program believing the edit
// was stored.
void tst_CvnModelFile::write_failed_keepsOldFileAndState()
{
    QFETCH(bool, json);
    QFETCH(QString, text);
    const QByteArray old = "[Corvane]\nProduct=TEST-001\n";
    const QString name = writeFixture(QStringLiteral("keep.cvn"), old);
    QVERIFY(m_model->setData(m_model->index(rowFile("Owner"), 0), QStringLiteral("J. Smith")));
    // Created after the edit, so it counts only signals that come from the failed save and those
    // after it.
    QSignalSpy status(m_model.get(), &CvnModel::statusChanged);

    bool written = true;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    {
        // The old text has 27 bytes, and so has the limit, which is too little for either new
        // text. The block ends right after the save, so the checks and the second save run without
        // the limit.
        const FileSizeLimit limit(rlim_t(old.size()));
        written = m_model->writeFile(name, json);
    }
    QVERIFY(!written);
    QCOMPARE(fileBytes(name), old);
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Error Saving File"));
    QCOMPARE(answer.text(), text.arg(name));
    QVERIFY(m_model->isModified());
    QVERIFY(m_model->isUntitled());
    QCOMPARE(m_model->fileName(), QString());
    QCOMPARE(status.count(), 0);
    // The original value is what the model last saved or loaded. Had the failed save moved it on
    // to "J. Smith", the edit would look as if it were stored.
    QCOMPARE(m_model->originalValue(rowFile("Owner")).toString(), QString());

    // Once the limit is gone the same model saves.
    QVERIFY(m_model->writeFile(name, json));
    // Different bytes show that the second save reached the file, and that the failures before it
    // came from the limit alone.
    QVERIFY(fileBytes(name) != old);
}

// A file-size limit (or a full disk) cuts the composed text short without an error from Qt's
// writer: the cut text must not replace the file as if it were whole.
void tst_CvnModelFile::write_cutShortByLimit_keepsOldFile()
{
    const QByteArray old = "[Corvane]\nProduct=TEST-001\n[Data]\nOwner=Old\n";
    const QString name = writeFixture(QStringLiteral("keep.cvn"), old);
    // 300 * 1024 is 307200 characters in one value, so the composed text passes the limit by
    // itself, whatever the other rows add.
    QVERIFY(m_model->setData(m_model->index(rowFile("Comments"), 0), QString(300 * 1024, QLatin1Char('c'))));
    bool written = true;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    {
        // 128 * 1024 is 131072 bytes: room for the start of the text but not for all of it.
        // Writing begins well and stops partway, unlike the previous test, where the limit is only
        // as large as the old file.
        const FileSizeLimit limit(128 * 1024);
        written = m_model->writeFile(name, false);
    }
    QVERIFY(!written);
    QCOMPARE(fileBytes(name), old);
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("Unable to save '%1': its text could not be composed.").arg(name));
    QVERIFY(m_model->isModified());
}

// An empty name makes save and read give false, and the product name is empty; in none of these
// cases does a box open.
void tst_CvnModelFile::emptyName_fails()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!m_model->writeFile(QString(), false));
    QVERIFY(!m_model->readFile(QString()));
    QCOMPARE(CvnModel::productName(QString()), QString());
    // Gives a box that opens from the event loop its chance to appear, so the check below does not
    // pass merely because it came too early.
    QCoreApplication::processEvents();
    QVERIFY(!answer.answered());
}

// Also supplies readText_asFromFile() with its rows, so a case added here is tested both from a
// file and from text. "warning" is the expected box text, empty where no box may open; "version"
// is checked only for rows that are read.
void tst_CvnModelFile::read_frame_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("version");

    // %1 is the product the file names. A file that names none leaves the place empty, so the
    // sentence then ends in "for a .".
    const QString wrong = QStringLiteral("Wrong product.  The file was saved for a %1.");
    QTest::newRow("product") << QByteArray("[Corvane]\nProduct=TEST-001\nVersion=0.70.2\n[Data]\nOwner=A\n")
                             << true << QString() << QStringLiteral("0.70.2");
    QTest::newRow("device") << QByteArray("[Corvane]\nDevice=TEST-001\nVersion=0.40.0\n[Data]\nOwner=A\n")
                            << true << QString() << QStringLiteral("0.40.0");
    // Device names another product, yet the file is read: Device counts only where Product is
    // absent. The missing Version gives "0".
    QTest::newRow("product before device")
        << QByteArray("[Corvane]\nProduct=TEST-001\nDevice=VA39-001\n[Data]\nOwner=A\n") << true << QString()
        << QStringLiteral("0");
    QTest::newRow("no version") << QByteArray("[Corvane]\nProduct=TEST-001\n[Data]\nOwner=A\n") << true
                                << QString() << QStringLiteral("0");
    QTest::newRow("other product") << QByteArray("[Corvane]\nProduct=VA39-001\n[Data]\nOwner=A\n") << false
                                   << wrong.arg(QStringLiteral("VA39-001")) << QString();
    QTest::newRow("other device") << QByteArray("[Corvane]\nDevice=VA17-001\n[Data]\nOwner=A\n") << false
                                  << wrong.arg(QStringLiteral("VA17-001")) << QString();
    QTest::newRow("no frame group") << QByteArray("[Data]\nOwner=A\n") << false << wrong.arg(QString())
                                    << QString();
    // The text holds a product in JSON notation but begins with a group, so it is taken as INI. It
    // has no [Corvane] group and thus no product.
    QTest::newRow("ini with json text") << QByteArray("[Other]\n{\"Product\": \"TEST-001\"}=1\n") << false
                                        << wrong.arg(QString()) << QString();
    QTest::newRow("json") << QByteArray("{\n    \"Corvane Version\": \"0.76.0\",\n    \"Product\": \"TEST-001\"\n}\n")
                          << true << QString() << QStringLiteral("0.76.0");
    QTest::newRow("json no version") << QByteArray("{\"Product\": \"TEST-001\"}") << true << QString()
                                     << QStringLiteral("0");
    QTest::newRow("json other product") << QByteArray("{\"Product\": \"VA39-001\", \"Corvane Version\": \"1\"}")
                                        << false << wrong.arg(QStringLiteral("VA39-001")) << QString();
    // Valid JSON, but an array has no keys to name a product. This and the rows below are refused
    // without a box, unlike a file that names the wrong product.
    QTest::newRow("json array") << QByteArray("[1, 2]") << false << QString() << QString();
    QTest::newRow("empty") << QByteArray() << false << QString() << QString();
    QTest::newRow("text") << QByteArray("Product TEST-001\n") << false << QString() << QString();
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end. The 14 bytes run from that zero to the line break.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[Corvane\x01=\n", 14) << false << QString() << QString();
}

void tst_CvnModelFile::read_frame()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, read);
    QFETCH(QString, warning);
    QFETCH(QString, version);

    const QString name = writeFixture(QStringLiteral("frame.cvn"), contents);
    // The edit makes the model modified and gives it a value no fixture holds. A refused read has
    // to leave both, while an accepted one clears the modified state.
    QVERIFY(m_model->setData(m_model->index(rowFile("Owner"), 0), QStringLiteral("Kept")));
    const QString versionBefore = m_model->fileVersion();

    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QCOMPARE(m_model->readFile(name), read);
    QCoreApplication::processEvents();
    QCOMPARE(answer.answered(), !warning.isEmpty());
    if (!warning.isEmpty()) {
        QCOMPARE(answer.text(), warning);
        QCOMPARE(answer.title(), QLatin1String(readTitle));
        QCOMPARE(answer.icon(), QMessageBox::Warning);
    }
    if (read) {
        QCOMPARE(m_model->fileVersion(), version);
        QCOMPARE(m_model->fileName(), name);
        QVERIFY(!m_model->isModified());
    } else {
        // Nothing of the model changes.
        QCOMPARE(m_model->currentValue(rowFile("Owner")).toString(), QStringLiteral("Kept"));
        QCOMPARE(m_model->fileVersion(), versionBefore);
        QCOMPARE(m_model->fileName(), QString());
        QVERIFY(m_model->isModified());
        QVERIFY(m_model->isUntitled());
    }
}

// The box is checked right after readFile() without processing events, so it must open during the
// call itself.
void tst_CvnModelFile::read_missingFile_warns()
{
    const QString name = path(QStringLiteral("absent.cvn"));
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!m_model->readFile(name));
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QLatin1String(readTitle));
    QCOMPARE(answer.text(), QStringLiteral("File '%1' does not exist.").arg(name));
}

// QSettings keeps parsed files and judges by size and time stamp whether one has changed. The test
// holds both constant while the contents differ: AAAA and BBBB have the same length, as do
// TEST-001 and VA39-001.
void tst_CvnModelFile::read_rewrittenFile_sameSizeAndTime_readsNewContent()
{
    // A file rewritten with the same size and time stamp (coarse file-system clocks) is read
    // again, not taken from what an earlier read parsed.
    const QString name = writeFixture(QStringLiteral("again.cvn"), "[Corvane]\nProduct=TEST-001\n[Data]\nOwner=AAAA\n");
    QVERIFY(m_model->readFile(name));
    // Looking up the product is a second way to read the file, so whatever it might keep of the
    // file is filled here as well, before the contents change.
    QCOMPARE(CvnModel::productName(name), QStringLiteral("TEST-001"));
    const QDateTime stamp = QFileInfo(name).lastModified();

    writeFixture(QStringLiteral("again.cvn"), "[Corvane]\nProduct=TEST-001\n[Data]\nOwner=BBBB\n");
    QFile file(name);
    // ReadWrite keeps the contents just written, where WriteOnly alone would truncate them. The
    // file has to be open for setFileTime() to work.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(m_model->readFile(name));
    QCOMPARE(m_model->currentValue(rowFile("Owner")).toString(), QStringLiteral("BBBB"));

    // The same check for productName(): it has to report the new product although size and time
    // are those of the first version.
    writeFixture(QStringLiteral("again.cvn"), "[Corvane]\nProduct=VA39-001\n[Data]\nOwner=BBBB\n");
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(CvnModel::productName(name), QStringLiteral("VA39-001"));
}

void tst_CvnModelFile::read_missingAndUnknownKeys()
{
    // Keys the model lacks are ignored; rows the file lacks take their default; a hand-written
    // value with unquoted commas keeps its text.
    const QString name = writeFixture(QStringLiteral("keys.cvn"),
                                      "[Corvane]\nProduct=TEST-001\nVersion=0.77.1\nExtra=1\n"
                                      "[Data]\nOwner=Pilot\nUnknown=zzz\nVolume_0=-3\nLocation=Hangar 3, Bay 2\n"
                                      "[Extra]\nOwner=Other\n");
    // Moves three rows away from their defaults. The file lacks these keys, so finding the
    // defaults afterwards shows that the read reset them and did not just leave them alone.
    for (const char *key : {"Legend_0", "Installer", "Volume_1"})
        QVERIFY(m_model->setData(m_model->index(rowFile(key), 0), QStringLiteral("7")));

    QVERIFY(m_model->readFile(name));
    // The [Extra] group has an Owner too, with the value "Other"; only the one under [Data] may
    // count.
    QCOMPARE(m_model->currentValue(rowFile("Owner")).toString(), QStringLiteral("Pilot"));
    QCOMPARE(m_model->currentValue(rowFile("Volume_0")).toString(), QStringLiteral("-3"));
    QCOMPARE(m_model->currentValue(rowFile("Location")).toString(), QStringLiteral("Hangar 3, Bay 2"));
    QCOMPARE(m_model->currentValue(rowFile("Legend_0")).toString(), QStringLiteral("COM1"));
    QCOMPARE(m_model->currentValue(rowFile("Installer")).toString(), QStringLiteral("No Value"));
    QCOMPARE(m_model->currentValue(rowFile("Volume_1")).toString(), QStringLiteral("-6"));

    QSettings file(name, QSettings::IniFormat);
    // readValue() looks its key up in the group that is open, so [Data] has to be entered first. A
    // key that is absent and a key that is empty both give the row's default, NAV1 and 1 here.
    file.beginGroup(QStringLiteral("Data"));
    QCOMPARE(m_model->readValue(file, QStringLiteral("Owner"), rowFile("Owner")), QStringLiteral("Pilot"));
    QCOMPARE(m_model->readValue(file, QStringLiteral("Absent"), rowFile("Legend_2")), QStringLiteral("NAV1"));
    QCOMPARE(m_model->readValue(file, QString(), rowFile("Delay_0")), QStringLiteral("1"));
}

// "before" is a valid value that differs from "text", so the test can tell an accepted value from
// a row left alone.
void tst_CvnModelFile::read_valueOfRow_checked_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // What the row keeps of an accepted text: a level its table's own text; null for the text.
    QTest::addColumn<QString>("kept");
    // Levels run from -60 to 0 in the table's entries; a value between two of them is none.
    QTest::newRow("level") << "Volume_0" << "-3" << "-12" << true << QString();
    QTest::newRow("level written another way") << "Volume_0" << "-3" << "-12.0" << true << "-12";
    QTest::newRow("level as an exponent") << "Volume_0" << "-3" << "-1.2e1" << true << "-12";
    QTest::newRow("level without its leading zero") << "Delay_0" << "2" << ".5" << true << "0.5";
    QTest::newRow("level as a small exponent") << "Delay_0" << "2" << "5e-1" << true << "0.5";
    QTest::newRow("level between entries") << "Volume_0" << "-3" << "-7.5" << false << QString();
    // The entries near this one are 0 and -3. Although -2.9 is very close to -3 it is refused, so
    // a level may be spelt in another way but is not rounded to its neighbour.
    QTest::newRow("level between close entries") << "Volume_0" << "-3" << "-2.9" << false << QString();
    QTest::newRow("level lowest") << "Volume_0" << "-3" << "-60" << true << QString();
    QTest::newRow("level below") << "Volume_0" << "-3" << "-61" << false << QString();
    QTest::newRow("level above") << "Volume_0" << "-3" << "0.5" << false << QString();
    QTest::newRow("level nan") << "Volume_0" << "-3" << "nan" << false << QString();
    QTest::newRow("level inf") << "Volume_0" << "-3" << "inf" << false << QString();
    QTest::newRow("level huge") << "Volume_0" << "-3" << "1e308" << false << QString();
    QTest::newRow("level text") << "Volume_0" << "-3" << "abc" << false << QString();
    QTest::newRow("level on a byte") << "Delay_0" << "2" << "6" << false << QString();
    QTest::newRow("byte") << "Rt_0" << "7" << "255" << true << QString();
    // Cut to one byte, 300 would become 300 - 256 = 44, a value nobody wrote.
    QTest::newRow("byte wraps") << "Rt_0" << "7" << "300" << false << QString();
    QTest::newRow("byte negative") << "Rt_0" << "7" << "-1" << false << QString();
    QTest::newRow("byte fraction") << "Rt_0" << "7" << "1.5" << false << QString();
    QTest::newRow("byte hex") << "Rt_0" << "7" << "0x10" << false << QString();
    QTest::newRow("byte empty") << "Rt_0" << "7" << "" << false << QString();
    // This Version is a row of the model under [Data], not the file's version in the [Corvane]
    // group.
    QTest::newRow("one-byte text field") << "Version" << "2" << "256" << false << QString();
    QTest::newRow("potentiometer") << "Trim_0" << "100" << "255" << true << QString();
    QTest::newRow("potentiometer over") << "Trim_0" << "100" << "256" << false << QString();
    QTest::newRow("pin") << "Pin_0" << "0" << "1" << true << QString();
    QTest::newRow("pin two") << "Pin_0" << "1" << "2" << false << QString();
    QTest::newRow("port") << "Port_0" << "3" << "165" << true << QString();
    QTest::newRow("port over") << "Port_0" << "3" << "256" << false << QString();
    // The same texts that a level row refuses, 1e308 here and nan below, are ordinary text for a
    // text row.
    QTest::newRow("text takes anything") << "Owner" << "Me" << "1e308" << true << QString();
    QTest::newRow("long text field") << "Label_0" << "x" << "nan" << true << QString();
}

// A value that is out of its row's range or not a value of its kind would go into the product
// as some other byte: it is refused, the row keeps its value and the user is told the key.
void tst_CvnModelFile::read_valueOfRow_checked()
{
    QFETCH(QString, key);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, kept);
    if (kept.isNull())
        kept = text;
    const int r = TestModel::rowOf(key);
    QVERIFY(r >= 0);
    // The answer is not checked because the row may already hold "before", and setData() gives
    // false for no change. The next line checks the value itself.
    m_model->setData(m_model->index(r, 0), before);
    QCOMPARE(m_model->currentValue(r).toString(), before);

    const QString name = writeFixture(QStringLiteral("values.cvn"),
                                      "[Corvane]\nProduct=TEST-001\nVersion=0.77.1\n[Data]\nCount=9\n"
                                          + key.toLatin1() + "=\"" + text.toLatin1() + "\"\n");
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // The read succeeds even when one value is refused. Count=9 stands in the same file and must
    // be taken in both cases, so a refusal concerns its own row only.
    QVERIFY(m_model->readFile(name));
    QCoreApplication::processEvents();
    QCOMPARE(m_model->currentValue(rowFile("Count")).toString(), QStringLiteral("9"));
    QCOMPARE(m_model->currentValue(r).toString(), accepted ? kept : before);
    QCOMPARE(answer.answered(), !accepted);
    if (!accepted) {
        QCOMPARE(answer.title(), QLatin1String(readTitle));
        QCOMPARE(answer.icon(), QMessageBox::Warning);
        QVERIFY2(answer.text().endsWith(QStringLiteral("These keep the values they had: %1.").arg(key)),
                 qPrintable(answer.text()));
        // What the row keeps is what a save writes and a connected product receives.
        QVERIFY(!m_model->isModified());
        // The original value is the kept one too, so the refused row does not show as an unsaved
        // change.
        QCOMPARE(m_model->originalValue(r).toString(), before);
    }
}

// Whether a text is taken goes by its exact spelling: 9 is what a byte shows as, while 09 and +9
// mean the same number but are shown by no byte.
void tst_CvnModelFile::takesValue_whatAReadShows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    // A byte outside what the row's control offers shows as its number, and a file saved after
    // the read holds it.
    QTest::newRow("byte of an erased unit") << "Rt_0" << "255" << true;
    QTest::newRow("byte") << "Rt_0" << "9" << true;
    QTest::newRow("byte written with a zero") << "Rt_0" << "09" << false;
    QTest::newRow("byte with a sign") << "Rt_0" << "+9" << false;
    QTest::newRow("byte past") << "Rt_0" << "256" << false;
    QTest::newRow("potentiometer") << "Trim_0" << "200" << true;
    QTest::newRow("pin") << "Pin_0" << "1" << true;
    QTest::newRow("pin two") << "Pin_0" << "2" << false;
    QTest::newRow("port") << "Port_0" << "165" << true;
    // A level row shows one of its entries, a text row its text: the control decides.
    QTest::newRow("level entry") << "Volume_0" << "-12" << false;
    QTest::newRow("text") << "Owner" << "7" << false;
}

// What a read of the unit can show is taken from a file even where the row's control offers
// less, and nothing else is.
void tst_CvnModelFile::takesValue_whatAReadShows()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    const int r = TestModel::rowOf(key);
    QVERIFY(r >= 0);
    // A guard that refuses everything stands for a control that offers nothing. Where takesValue()
    // still says yes, the answer can only come from what a read can show, which is why both calls
    // are held to the same expectation.
    m_model->setValueGuard([](int, const QString &) { return false; });
    QCOMPARE(m_model->readCanShow(r, text), taken);
    QCOMPARE(m_model->takesValue(r, text), taken);
    m_model->setValueGuard(CvnModel::ValueGuard());
}

// A level given in another spelling ("-u" passes it as typed) is kept as its table writes it.
void tst_CvnModelFile::edit_levelWrittenAnotherWay_keptAsItsEntry()
{
    const int level = rowFile("Volume_0");
    // -1.2e1 is -12, an entry of the level table, so the row stores the entry's own spelling and
    // not the typed one.
    QVERIFY(m_model->setData(m_model->index(level, 0), QStringLiteral("-1.2e1")));
    QCOMPARE(m_model->currentValue(level).toString(), QStringLiteral("-12"));
    // -12.0 is turned into -12 before it is compared with the row, which already holds -12.
    // Nothing changes and setData() gives false.
    QVERIFY(!m_model->setData(m_model->index(level, 0), QStringLiteral("-12.0")));
    QCOMPARE(m_model->currentValue(level).toString(), QStringLiteral("-12"));
    const int text = rowFile("Owner");
    // A text row keeps the very same input as typed: only level rows have their spelling replaced.
    QVERIFY(m_model->setData(m_model->index(text, 0), QStringLiteral("-1.2e1")));
    QCOMPARE(m_model->currentValue(text).toString(), QStringLiteral("-1.2e1"));
}

void tst_CvnModelFile::read_earlierVersionsByte_takenAsTodaysReadShowsIt_data()
{
    // An empty "taken" means the value is refused, and an empty "logged" means no message about an
    // earlier version may appear. "logged" need only be a part of the message.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("logged");
    // An earlier version kept the byte's number where the switch shows neither position; today
    // a read shows such a byte as the switch's first position.
    QTest::newRow("erased switch byte") << "Options" << "255" << "0"
                                        << "'Options=255' was saved from a read by an earlier version; taken as "
                                           "today's read shows it (byte FFh): '0'.";
    QTest::newRow("switch byte") << "Options" << "7" << "0" << "(byte 07h): '0'.";
    QTest::newRow("position") << "Options" << "1" << "1" << "";
    // No byte decodes so: refused, the row keeps its value.
    QTest::newRow("no byte's number") << "Options" << "256" << "" << "";
    QTest::newRow("number written another way") << "Options" << "07" << "" << "";
    // A row that shows every byte as its number takes it as it is.
    QTest::newRow("plain byte") << "Count" << "255" << "255" << "";
}

// A value an earlier version saved from a read (what the byte decodes to, shown or not) is taken
// as a read of that byte shows it today, and the log says so; a text no byte decodes to is
// refused.
void tst_CvnModelFile::read_earlierVersionsByte_takenAsTodaysReadShowsIt()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, taken);
    QFETCH(QString, logged);
    // Needs the switch row, so it builds its own model and leaves m_model unused. The value before
    // the read is noted because a refusal must leave exactly that.
    SwitchModel model;
    model.afterCreated();
    model.newFile();
    const int row = TestModel::rowOf(key);
    const QString before = model.currentValue(row).toString();
    const QString name = writeFixture(QStringLiteral("earlier.cvn"),
                                      "[Corvane]\nProduct=TEST-001\nVersion=0.76.0\n[Data]\n" + key.toLatin1() + '='
                                          + text.toLatin1() + '\n');
    CorvaneTest::LogCapture log;
    QStringList refused;
    // readWholeFile() succeeds only if no value is refused, so its answer, the row's value and the
    // list of refused keys must all agree.
    QCOMPARE(model.readWholeFile(name, &refused), !taken.isEmpty());
    QCOMPARE(model.currentValue(row).toString(), taken.isEmpty() ? before : taken);
    QCOMPARE(refused, taken.isEmpty() ? QStringList{key} : QStringList());
    // Other messages of the same level may be logged during a read, so only those that mention an
    // earlier version are counted.
    const QStringList said = log.messages(Logger::Info).filter(QStringLiteral("earlier version"));
    if (logged.isEmpty()) {
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(name + QStringLiteral(": 'Options=")) && said.first().contains(logged),
                 qPrintable(said.first()));
    }
}

// A row other rows decide takes from a client or the data table only what it shows now: any
// other value would be kept and never written. A file still gives it what a read shows.
void tst_CvnModelFile::takesEdit_rowOtherRowsDecide_onlyWhatItShows()
{
    // "Headset_0" is set to 3, and "Headset_1" then edits as 3. So takesEdit() accepts 3 for it
    // and refuses 4, while takesValue(), which serves files, still accepts 4. "Headset_0" decides
    // for itself and takes any byte.
    SwitchModel model;
    model.afterCreated();
    model.newFile();
    const int deciding = TestModel::rowOf(QStringLiteral("Headset_0"));
    const int follows = TestModel::rowOf(QStringLiteral("Headset_1"));
    QVERIFY(model.setData(model.index(deciding, 0), QStringLiteral("3")));
    QVERIFY(model.followsOtherRows(follows));
    QVERIFY(!model.followsOtherRows(deciding));
    QVERIFY(model.takesEdit(follows, QStringLiteral("3")));
    QVERIFY(!model.takesEdit(follows, QStringLiteral("4")));
    QVERIFY(model.takesValue(follows, QStringLiteral("4")));
    QCOMPARE(model.takenEditsText(follows), QStringLiteral("only '3', which other rows decide"));
    QVERIFY(model.takesEdit(deciding, QStringLiteral("4")));
    QCOMPARE(model.takenEditsText(deciding), QStringLiteral("a whole number from 0 to 255"));
}

void tst_CvnModelFile::levelsText_stepsOrEachLevel_data()
{
    QTest::addColumn<QStringList>("levels");
    QTest::addColumn<QString>("said");
    QStringList quarters;
    // Runs from 2 * 0.25 = 0.50 to 40 * 0.25 = 10.00, which makes 39 levels with two decimals
    // each. The expected sentence keeps those decimals in its end points.
    for (int quarter = 2; quarter <= 40; ++quarter)
        quarters << QString::number(quarter * 0.25, 'f', 2);
    QTest::newRow("quarters") << quarters << "a level of its table from 0.50 to 10.00 in steps of 0.25";
    // The levels fall by 3 each time; the step is given without a sign, and the order of the two
    // ends shows the direction.
    QTest::newRow("falling") << QStringList{"0", "-3", "-6", "-9", "-12"} << "a level of its table from 0 to -12 in steps of 3";
    // The gaps are 0.5, 0.5, 1 and 3, so there is no common step and each level is listed.
    QTest::newRow("uneven") << QStringList{"0", "0.5", "1", "2", "5"} << "one of its table's levels 0, 0.5, 1, 2 or 5";
    // Two levels always lie one step apart, but "in steps of 60" would tell the reader less than
    // the two values, so both are named.
    QTest::newRow("two") << QStringList{"-60", "0"} << "one of its table's levels -60 or 0";
    QTest::newRow("one") << QStringList{"6"} << "the level 6 of its table";
    QTest::newRow("texts") << QStringList{"Low", "Mid", "High"} << "one of its table's levels Low, Mid or High";
}

// A refusal says a table's levels by their ends and step where they lie an even step apart,
// else each of them: a level between two steps is seen not to be one.
void tst_CvnModelFile::levelsText_stepsOrEachLevel()
{
    QFETCH(QStringList, levels);
    QFETCH(QString, said);
    QCOMPARE(SwitchModel::levelsText(levels), said);
}

// "described" is what the row's control says about itself; empty means it says nothing and the
// model words the answer from the row's own kind.
void tst_CvnModelFile::takenValuesText_saysWhatTheRowHolds_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("described");
    QTest::addColumn<QString>("said");
    // The unit keeps no copy of this row, so there is no length to mention, in contrast to Owner
    // below with its 8 characters.
    QTest::newRow("no memory") << "Comments" << "" << "any text";
    QTest::newRow("text of eight bytes") << "Owner" << "" << "any text, of which the unit keeps the first 8 characters";
    QTest::newRow("text the control holds")
        << "Legend_0" << "one of its legends or a legend of up to 5 characters, of which the unit keeps the first 4"
        << "one of its legends or a legend of up to 5 characters, of which the unit keeps the first 4";
    QTest::newRow("even levels") << "Gain_0" << "" << "a level of its table from 0 to 12 in steps of 3";
    // These are all the entries of the volume table. The gap from -12 to -60 breaks the step of 3,
    // so the levels are listed, while Gain_0 above gets its ends and step.
    QTest::newRow("uneven levels") << "Volume_0" << "" << "one of its table's levels 0, -3, -6, -9, -12 or -60";
    QTest::newRow("byte") << "Count" << "" << "a whole number from 0 to 255";
    QTest::newRow("pin") << "Pin_0" << "" << "0 or 1";
}

// What a refusal says the row takes: a text's length where the unit keeps no more, and what the
// row's control holds it to, as the control says it.
void tst_CvnModelFile::takenValuesText_saysWhatTheRowHolds()
{
    QFETCH(QString, key);
    QFETCH(QString, described);
    QFETCH(QString, said);
    const int row = TestModel::rowOf(key);
    QVERIFY(row >= 0);
    // Stays at -1 unless the model asks for a description of this row, so the comparison with 4
    // also shows that it did ask.
    int keptAsked = -1;
    // Receives the row and the number of characters the unit keeps of it. Other rows get an empty
    // text, which is the same as no description.
    m_model->setValueDescription([&](int asked, int kept) {
        if (asked != row)
            return QString();
        keptAsked = kept;
        return described;
    });
    QCOMPARE(m_model->takenValuesText(row), said);
    if (!described.isEmpty())
        QCOMPARE(keptAsked, 4);
    // The callback refers to local variables of this function, and m_model lives on until
    // cleanup(). It is taken out before those variables go.
    m_model->setValueDescription(CvnModel::ValueDescription());
}

// A legend row says its legends' length, and how much of a longer legend the unit keeps.
void tst_CvnModelFile::takenValuesText_legendsLongerThanTheUnitKeeps()
{
    // afterCreated() alone is enough here: the wording depends on the row's kind and legend
    // length, not on the values newFile() would set.
    LegendModel fits;
    fits.afterCreated();
    QCOMPARE(fits.takenValuesText(TestModel::FirstTextRow),
             QStringLiteral("one of its legends or a legend of up to 4 characters"));
    LongLegendModel cut;
    cut.afterCreated();
    QCOMPARE(cut.takenValuesText(TestModel::FirstTextRow),
             QStringLiteral("one of its legends or a legend of up to 5 characters, of which the unit keeps the first 4"));
}

// A file holds no value and an empty one alike: the model compares them as one value.
void tst_CvnModelFile::cmp_emptyAndNoValue_oneValue()
{
    auto other = makeModel();
    const int row = rowFile("Owner");
    // Three forms of nothing are tried against each other: an invalid QVariant, a null string and,
    // further down, an empty byte array. They differ as variants but are one value in a file.
    m_model->setCurrentValue(row, QVariant());
    other->setCurrentValue(row, QString());
    QVERIFY(m_model->cmp(other.get()));
    QVERIFY(other->cmp(m_model.get()));
    other->setCurrentValue(row, QByteArray());
    QVERIFY(m_model->cmp(other.get()));
    // "0" is a real value and must not pass as empty. cmp() is asked from both sides because its
    // answer may not depend on which model does the asking.
    other->setCurrentValue(row, QStringLiteral("0"));
    QVERIFY(!m_model->cmp(other.get()));
    QVERIFY(!other->cmp(m_model.get()));
}

void tst_CvnModelFile::read_legendOfRow_checked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("choice") << "COM1" << true;
    QTest::newRow("choice with a blank") << "NAV 2" << true;
    QTest::newRow("no legend") << "----" << true;
    // What "New..." and "Edit..." make: fitted to the legend's length, or blank as typed.
    QTest::newRow("new, padded") << "AB  " << true;
    QTest::newRow("new, full length") << "com1" << true;
    QTest::newRow("new, leading blank") << " AB " << true;
    QTest::newRow("new, blank as typed") << "      " << true;
    // What a read shows of them: trimmed.
    QTest::newRow("read back trimmed") << "AB" << true;
    QTest::newRow("blank read back") << "" << true;
    QTest::newRow("longer than the legend") << "ZZZZZZZZ" << false;
    QTest::newRow("one past the legend") << "ZZZZZ" << false;
    // "AB " has three characters: neither the four of a fitted legend nor the two left after
    // trimming. The leading blank in the next row is refused for the same reason, as trimming
    // would give "AB".
    QTest::newRow("short, neither fitted nor trimmed") << "AB " << false;
    QTest::newRow("short, leading blank") << " AB" << false;
}

// A legend that is none of its row's choices and no legend the user could make would be cut or
// changed on its way to the product.
void tst_CvnModelFile::read_legendOfRow_checked()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    LegendModel model;
    model.afterCreated();
    model.newFile();
    const int legend = TestModel::FirstTextRow;
    // The key is taken from the vertical header, so the fixture follows whatever name TestModel
    // gives its first text row.
    const QString key = model.headerData(legend, Qt::Vertical).toString();
    // Set directly to a known choice, so a refused legend can be recognised by "----" still being
    // there.
    model.setCurrentValue(legend, QStringLiteral("----"));
    const QString name = writeFixture(QStringLiteral("legend.cvn"), "[Corvane]\nProduct=TEST-001\nVersion=0.77.1\n[Data]\n"
                                                                        + key.toLatin1() + "=\"" + text.toLatin1() + "\"\n");
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(model.readFile(name));
    QCoreApplication::processEvents();
    QCOMPARE(model.currentValue(legend).toString(), accepted ? text : QStringLiteral("----"));
    QCOMPARE(answer.answered(), !accepted);
    if (!accepted)
        QVERIFY2(answer.text().endsWith(QStringLiteral(": %1.").arg(key)), qPrintable(answer.text()));
}

void tst_CvnModelFile::readWhole_refusedValue_changesNothing_data()
{
    // "refused" is compared as a list, so the order of the keys counts as well as their number.
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QStringList>("refused");
    QTest::newRow("clean") << QByteArray("Count=9\nRt_0=12\n") << QStringList();
    QTest::newRow("one refused") << QByteArray("Count=9\nRt_0=300\n") << QStringList{"Rt_0"};
    QTest::newRow("refused first") << QByteArray("Volume_0=nan\nCount=9\nPin_0=2\n")
                                   << QStringList{"Volume_0", "Pin_0"};
}

// All or nothing: a file with any refused value leaves values, file and state as they were and
// shows no box; the refused keys are given.
void tst_CvnModelFile::readWhole_refusedValue_changesNothing()
{
    QFETCH(QByteArray, rows);
    QFETCH(QStringList, refused);
    // The first read gives the model a file name and saved values, and the edit after it an
    // unsaved change. Together they make a state in which any partial effect of the refused read
    // can be seen.
    const QString before = writeFixture(QStringLiteral("before.cvn"), "[Corvane]\nProduct=TEST-001\nVersion=0.77.1\n"
                                                                        "[Data]\nCount=3\nRt_0=7\n");
    QVERIFY(m_model->readFile(before));
    QVERIFY(m_model->setData(m_model->index(rowFile("Owner"), 0), QStringLiteral("edited")));
    QStringList values;
    for (int row = 0; row < m_model->rowCount(); ++row)
        values << m_model->currentValue(row).toString();

    const QString name = writeFixture(QStringLiteral("whole.cvn"),
                                      "[Corvane]\nProduct=TEST-001\nVersion=0.77.1\n[Data]\n" + rows);
    // Created after the edit, so any signal it records comes from readWholeFile(). A refused file
    // may not even announce a change to the views.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // The list starts with a leftover key to show that it is replaced and not added to. In the
    // clean case it must come back empty.
    QStringList keys{QStringLiteral("stale")};
    QCOMPARE(m_model->readWholeFile(name, &keys), refused.isEmpty());
    QCoreApplication::processEvents();
    QVERIFY(!answer.answered());
    QCOMPARE(keys, refused);
    if (refused.isEmpty()) {
        QCOMPARE(m_model->currentValue(rowFile("Count")).toString(), QStringLiteral("9"));
        QCOMPARE(m_model->fileName(), name);
        QVERIFY(!m_model->isModified());
        return;
    }
    QStringList after;
    for (int row = 0; row < m_model->rowCount(); ++row)
        after << m_model->currentValue(row).toString();
    QCOMPARE(after, values);
    QCOMPARE(m_model->fileName(), before);
    QVERIFY(m_model->isModified());
    QCOMPARE(m_model->originalValue(rowFile("Owner")).toString(), QString());
    QCOMPARE(changed.count(), 0);
    // A later read of the same file tells the user, as before.
    QVERIFY(m_model->readFile(name));
    QCoreApplication::processEvents();
    QVERIFY(answer.answered());
}

// Each text names the right product, so it passes the frame check and is refused only because it
// has no [Data] group.
void tst_CvnModelFile::read_withoutDataGroup_refused_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("frame only") << QByteArray("[Corvane]\nProduct=TEST-001\nVersion=0.77.1\n");
    QTest::newRow("no version") << QByteArray("[Corvane]\nProduct=TEST-001\n");
    QTest::newRow("other groups") << QByteArray("[Corvane]\nProduct=TEST-001\nVersion=0.77.1\n[Rts]\nRt0=300\n");
    // Owner stands under [Corvane] here. A row's key in the frame group does not count as
    // configuration data.
    QTest::newRow("data in frame") << QByteArray("[Corvane]\nProduct=TEST-001\nVersion=0.77.1\nOwner=Frame\n");
}

// A file without rows would put every row at its default, and a connected product with them.
void tst_CvnModelFile::read_withoutDataGroup_refused()
{
    QFETCH(QByteArray, contents);
    const QString name = writeFixture(QStringLiteral("frame.cvn"), contents);
    QVERIFY(m_model->setData(m_model->index(rowFile("Owner"), 0), QStringLiteral("Kept")));
    const QString versionBefore = m_model->fileVersion();
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!m_model->readFile(name));
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QLatin1String(readTitle));
    QCOMPARE(answer.text(), QStringLiteral("The file '%1' is not a TEST-001 configuration file: it holds no "
                                           "configuration data.")
                                .arg(name));
    QCOMPARE(m_model->currentValue(rowFile("Owner")).toString(), QStringLiteral("Kept"));
    QCOMPARE(m_model->fileVersion(), versionBefore);
    QCOMPARE(m_model->fileName(), QString());
    QVERIFY(m_model->isModified());
}

// Mixes both ways a text can be stored: Owner as raw UTF-8 bytes, Location with the INI escape
// \x00fc, which is the letter ü. The blank after the escape ends its hex digits.
void tst_CvnModelFile::read_textIsUtf8()
{
    const QString owner = QString::fromUtf8("Zürich – Ŝ ♫");
    const QString name = writeFixture(QStringLiteral("utf8.cvn"),
                                      "[Corvane]\nProduct=TEST-001\n[Data]\nOwner=" + owner.toUtf8()
                                          + "\nLocation=\\x00fc escaped\n");
    QVERIFY(m_model->readFile(name));
    QCOMPARE(m_model->currentValue(rowFile("Owner")).toString(), owner);
    QCOMPARE(m_model->currentValue(rowFile("Location")).toString(), QString::fromUtf8("ü escaped"));
    QCOMPARE(CvnModel::productName(name), QStringLiteral("TEST-001"));
}

void tst_CvnModelFile::read_notARegularFile_refusedWithoutWaiting()
{
    QDir().mkpath(VCore::programPath(QStringLiteral("data")));
    const QString name = path(QStringLiteral("pipe.cvn"));
    // Makes a named pipe. The name must be free, since mkfifo() fails where a file already exists,
    // and the comparison with 0 would show that.
    QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    // Opening the pipe would wait for a writer that never comes.
    QCOMPARE(CvnModel::productName(name), QString());
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!m_model->readFile(name));
    QVERIFY(answer.answered());
    // The name exists, so the box speaks of an error in reading and not of a missing file.
    QCOMPARE(answer.text(), QStringLiteral("Error reading file '%1'.").arg(name));
}

// QSettings splits an unquoted value at its commas into a list. These rows pin down that the row
// still gets one text, with the inner blanks and empty parts where they were written.
void tst_CvnModelFile::read_handWrittenCommas_keptAsWritten_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("value");

    QTest::newRow("no blank") << QByteArray("Location=a,b") << "a,b";
    QTest::newRow("blank after") << QByteArray("Location=a, b") << "a, b";
    // Blanks around the equals sign and at the end of the line go, while those around the commas
    // stay.
    QTest::newRow("blanks around") << QByteArray("Location = a ,  b ,c ") << "a ,  b ,c";
    QTest::newRow("empty parts") << QByteArray("Location=,a,,") << ",a,,";
    // The quotes are INI notation and vanish, so the comma inside them and the one after them end
    // up alike: x,y,z.
    QTest::newRow("quoted part") << QByteArray("Location=\"x,y\",z") << "x,y,z";
    QTest::newRow("escaped quote") << QByteArray("Location=say \\\"hi\\\",z") << "say \"hi\",z";
    // The last of two equal keys wins, and the comma handling must pick that one too. The next row
    // does the same for a key repeated in another group, which must be left out.
    QTest::newRow("key written twice") << QByteArray("Location=old\nLocation=a,b") << "a,b";
    QTest::newRow("same key in other group") << QByteArray("Location=a,b\n[Extra]\nLocation=c,d") << "a,b";
}

void tst_CvnModelFile::read_handWrittenCommas_keptAsWritten()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, value);

    const QString name = writeFixture(QStringLiteral("commas.cvn"),
                                      "[Corvane]\nProduct=TEST-001\n[Data]\n" + line + "\n");
    // The first read takes the hand-written form. The save below then writes the value in the
    // writer's own form, which has to give the same text.
    QVERIFY(m_model->readFile(name));
    QCOMPARE(m_model->currentValue(rowFile("Location")).toString(), value);

    // Saved and read again, the value stays the same.
    QVERIFY(m_model->writeFile(name, false));
    QVERIFY(m_model->readFile(name));
    QCOMPARE(m_model->currentValue(rowFile("Location")).toString(), value);
}

// A JSON file holds no rows, so reading one puts the model at its defaults. This differs from an
// INI file without [Data], which is refused.
void tst_CvnModelFile::read_json_givesDefaults()
{
    for (const char *key : {"Owner", "Volume_1", "Legend_2"})
        QVERIFY(m_model->setData(m_model->index(rowFile(key), 0), QStringLiteral("7")));
    // Saving makes the edited values the original ones as well. The check of the original values
    // below would otherwise pass without the read having reset them.
    QVERIFY(m_model->writeFile(writeFixture(QStringLiteral("before.cvn"), QByteArray()), false));

    // Owner appears both at the top level and inside a "Data" object, and neither may reach the
    // row.
    const QString name = writeFixture(QStringLiteral("data.json"),
                                      "{\"Product\": \"TEST-001\", \"Corvane Version\": \"0.76.0\","
                                      " \"Owner\": \"ignored\", \"Data\": {\"Owner\": \"ignored\"}}");
    QVERIFY(m_model->readFile(name));
    const auto defaults = makeModel();
    for (int r = 0; r < TestModel::RowCount; ++r) {
        QCOMPARE(m_model->currentValue(r).toString(), defaults->currentValue(r).toString());
        QCOMPARE(m_model->originalValue(r).toString(), defaults->currentValue(r).toString());
    }
    QCOMPARE(m_model->currentValue(rowFile("Owner")).toString(), QString());
    QCOMPARE(m_model->fileName(), name);
}

// Uses the table of read_frame(), so both tests cover the same contents.
void tst_CvnModelFile::readText_asFromFile_data()
{
    read_frame_data();
}

void tst_CvnModelFile::readText_asFromFile()
{
    QFETCH(QByteArray, contents);

    // The text alone reads as the file holding it does: same answer, values, version and box.
    const QString name = writeFixture(QStringLiteral("frame.cvn"), contents);
    const auto fromText = makeModel();
    // Both models start from the same edit, so after a refused read they must still agree, and any
    // difference comes from the way the contents were read.
    for (TestModel *model : {m_model.get(), fromText.get()})
        QVERIFY(model->setData(model->index(rowFile("Owner"), 0), QStringLiteral("Kept")));
    bool fileRead = false;
    QString fileBox;
    {
        // Each answerer lives in its own block, so the first is gone before the second is made.
        // The box text is copied out before the block ends.
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        fileRead = m_model->readFile(name);
        QCoreApplication::processEvents();
        fileBox = answer.text();
    }
    {
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        QCOMPARE(fromText->readFileText(contents, name), fileRead);
        QCoreApplication::processEvents();
        QCOMPARE(answer.text(), fileBox);
    }
    QCOMPARE(fromText->fileVersion(), m_model->fileVersion());
    QCOMPARE(fromText->fileName(), m_model->fileName());
    // Compares the rows one by one, so the values have to match for refused contents as well as
    // for accepted ones.
    for (int r = 0; r < TestModel::RowCount; ++r)
        QCOMPARE(fromText->currentValue(r).toString(), m_model->currentValue(r).toString());
    QCOMPARE(CvnModel::productNameOfText(contents), CvnModel::productName(name));
}

void tst_CvnModelFile::readText_nestedRead_keepsEachText()
{
    // A read that starts while another is under way parses its own text; the first read then
    // goes on with its own.
    NestingModel outer;
    outer.afterCreated();
    outer.newFile();
    const auto inner = makeModel();
    bool innerRead = false;
    // Runs inside outer's readData(). It captures by reference, which holds because inner and
    // innerRead outlive the outer read below.
    outer.duringRead = [&] {
        innerRead = inner->readFileText("[Corvane]\nProduct=TEST-001\n[Data]\nOwner=Inner\n", path("inner.cvn"));
    };
    // The names only label the texts: this test writes neither file, so the values must come from
    // the bytes passed in.
    QVERIFY(outer.readFileText("[Corvane]\nProduct=TEST-001\n[Data]\nOwner=Outer\n", path("outer.cvn")));
    // Shows that the nested read really took place. Without it the two checks below would prove
    // nothing about nesting.
    QVERIFY(innerRead);
    QCOMPARE(outer.currentValue(rowFile("Owner")).toString(), QStringLiteral("Outer"));
    QCOMPARE(inner->currentValue(rowFile("Owner")).toString(), QStringLiteral("Inner"));
}

void tst_CvnModelFile::read_setsStateAndSignals()
{
    const QString name = writeFixture(QStringLiteral("state.cvn"),
                                      "[Corvane]\nProduct=TEST-001\n[Data]\nOwner=Pilot\nVolume_0=0\n");
    // The file has no Aircraft key, so this edit must be gone after the read. It is also the one
    // entry that dataChanges may hold at the end.
    QVERIFY(m_model->setData(m_model->index(rowFile("Aircraft"), 0), QStringLiteral("C172")));
    QVERIFY(m_model->isModified());
    QVERIFY(m_model->isUntitled());

    QSignalSpy status(m_model.get(), &CvnModel::statusChanged);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(m_model->readFile(name));

    QCOMPARE(status.count(), 1);
    QVERIFY(!m_model->isModified());
    QVERIFY(!m_model->isUntitled());
    QCOMPARE(m_model->fileName(), name);
    // One signal for each of the three columns, in the order listed below, and each spans all
    // rows. The views refresh once per column and not once per row.
    QCOMPARE(changed.count(), 3);
    const int columns[] = {CvnModel::CurrentValueColumn, CvnModel::NameColumn, CvnModel::Name2Column};
    for (int i = 0; i < 3; ++i) {
        const QModelIndex first = changed.at(i).at(0).toModelIndex();
        const QModelIndex last = changed.at(i).at(1).toModelIndex();
        QCOMPARE(first, m_model->index(0, columns[i]));
        QCOMPARE(last, m_model->index(TestModel::RowCount - 1, columns[i]));
        // An empty list of roles tells a view that any role may have changed, so colours and tool
        // tips are refreshed along with the texts.
        QVERIFY(changed.at(i).at(2).value<QVector<int>>().isEmpty());
    }
    // Previous and original agree with the values read: nothing shows as changed.
    const QColor changedColour(QStringLiteral("#BCF3E4"));
    // Were the previous or original values left behind, rows would be painted as changed right
    // after a file was opened.
    for (int r = 0; r < TestModel::RowCount; ++r) {
        QCOMPARE(m_model->previousValue(r).toString(), m_model->currentValue(r).toString());
        QCOMPARE(m_model->originalValue(r).toString(), m_model->currentValue(r).toString());
        QVERIFY(m_model->index(r, 0).data(Qt::BackgroundRole).value<QBrush>().color() != changedColour);
    }
    QCOMPARE(m_model->currentValue(rowFile("Aircraft")).toString(), QString());
    QCOMPARE(m_model->currentValue(rowFile("Volume_0")).toString(), QStringLiteral("0"));
    // Reading is not editing: no row rule ran.
    QCOMPARE(m_model->dataChanges.size(), 1);
}

// Starts from a file with an old version and an edit on top, so that each part of the reset has
// something to undo: name, version, values and modified state.
void tst_CvnModelFile::newFile_resetsToDefaults()
{
    QVERIFY(m_model->readFile(writeFixture(QStringLiteral("new.cvn"),
                                           "[Corvane]\nProduct=TEST-001\nVersion=0.1.0\n[Data]\nOwner=P\n")));
    QVERIFY(m_model->setData(m_model->index(rowFile("Volume_0"), 0), QStringLiteral("0")));
    QSignalSpy status(m_model.get(), &CvnModel::statusChanged);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);

    QVERIFY(m_model->newFile());
    QCOMPARE(status.count(), 1);
    QCOMPARE(changed.count(), 3);
    QVERIFY(m_model->isUntitled());
    QVERIFY(!m_model->isModified());
    QCOMPARE(m_model->fileName(), QString());
    QCOMPARE(m_model->fileVersion(), QLatin1String(programVersion));
    QCOMPARE(m_model->currentValue(rowFile("Owner")).toString(), QString());
    // The fixture has no Volume_0, so the read left it at -6 and the edit moved it to 0. Back at
    // -6, it shows that the default returned and not the edited value.
    QCOMPARE(m_model->currentValue(rowFile("Volume_0")).toString(), QStringLiteral("-6"));
    QCOMPARE(m_model->originalValue(rowFile("Volume_0")).toString(), QStringLiteral("-6"));
    QCOMPARE(m_model->previousValue(rowFile("Comments")).toString(), QStringLiteral("No Value"));
}

// The lookup needs no model and accepts any product, which is why names other than TEST-001 are
// found here. A text that names none gives an empty string.
void tst_CvnModelFile::productName_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("product");
    QTest::newRow("product") << QByteArray("[Corvane]\nProduct=VA39-001\nDevice=VA17-001\n") << "VA39-001";
    QTest::newRow("device") << QByteArray("[Corvane]\nDevice=VA17-001\n") << "VA17-001";
    // A Product key under [Data] is not the file's product; only the frame group counts.
    QTest::newRow("neither") << QByteArray("[Corvane]\nVersion=0.77.1\n[Data]\nProduct=X\n") << "";
    QTest::newRow("no frame group") << QByteArray("[Data]\nProduct=X\n") << "";
    QTest::newRow("json") << QByteArray("{\"Product\": \"VA39-001\"}") << "VA39-001";
    QTest::newRow("json array") << QByteArray("[\"VA39-001\"]") << "";
    QTest::newRow("text") << QByteArray("VA39-001") << "";
}

void tst_CvnModelFile::productName()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, product);
    QCOMPARE(CvnModel::productName(writeFixture(QStringLiteral("name.cvn"), contents)), product);
}

// A version of three parts becomes major * 10000 + minor * 100 + patch, so 0.77.1 gives 77 * 100 +
// 1 = 7701 and versions can be compared as numbers.
void tst_CvnModelFile::corvaneVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("0") << "0" << 0;
    // The lone "1" gives 1, while "2" below gives 0 as other texts without three parts do.
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("2") << "2" << 0;
    QTest::newRow("0.77.1") << "0.77.1" << 7701;
    QTest::newRow("2.0.10") << "2.0.10" << 20010;
    QTest::newRow("1.2.3") << "1.2.3" << 10203;
    QTest::newRow("two parts") << "0.77" << 0;
    QTest::newRow("four parts") << "0.77.1.2" << 0;
    // The empty middle part counts as 0: 1 * 10000 + 0 + 3 = 10003. Letters count as 0 too, so
    // "a.7.b" leaves 7 * 100 = 700.
    QTest::newRow("empty parts") << "1..3" << 10003;
    QTest::newRow("letters") << "a.7.b" << 700;
    QTest::newRow("empty") << "" << 0;
    // 300000 * 10000 is 3000000000, more than an int holds, and the answer is 0 and not a wrapped
    // number.
    QTest::newRow("past int") << "300000.0.0" << 0;
    // 214748 * 10000 + 36 * 100 + 47 is exactly 2147483647, the largest 32-bit int, so the range
    // check must let this one through.
    QTest::newRow("largest") << "214748.36.47" << 2147483647;
}

void tst_CvnModelFile::corvaneVersion()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(CvnModel::CorvaneVersion(text), number);
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// at the end, after the class.
CORVANE_TEST_MAIN(tst_CvnModelFile)

#include "tst_cvnmodelfile.moc"
