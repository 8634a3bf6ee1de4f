/*
 * Drives HeadSetsModel against real INI files in the corvanedat folder under the program path. The
 * model lists fixed base headsets first and the user's own after them, and each group has its own
 * file. Before each test the folder is wiped and a new model made; readData then loads both files,
 * creating those that are absent. insertRows and setData change memory only, until submit writes
 * the user file or revert reloads it. Refusals and the save question open modal boxes, so a
 * ModalAnswerer has to exist before such a call, or the test would wait for a click.
 */
#ifndef Q_MOC_RUN
#include "headset.h"
#include "headsetsmodel.h"
#include "listfiles.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "testmain.h"
#include "vcore.h"

#include <QBrush>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

#include <memory>
#endif

class tst_HeadSetsModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup by name around every test function and every data row, so no
    // row sees the files or the model of the row before.
    void init();
    void cleanup();
    void firstStart_writesBuiltInBaseAndEmptyUserFile();
    void builtInRecord_isStoredExactly_data();
    void builtInRecord_isStoredExactly();
    void selectString_data();
    void selectString();
    void rowRoles_differForBaseAndUserRows();
    void lookups();
    void newHeadset_thenSave();
    void newHeadset_refusedWhileTemplateExistsOrListFull();
    void setData_validatesCell_data();
    void setData_validatesCell();
    void setData_sameTextChangesNothing();
    void setData_refusesDuplicateNameCaseSensitively();
    void revert_reloadsSavedFiles();
    void missingUserFile_rebuildsWithFirstUserId();
    void missingBaseFile_keepsUserHeadsets();
    void damagedCount_readsOnlyHeldRecords_data();
    void damagedCount_readsOnlyHeldRecords();
    void missingAutoincid_givesNoBaseId_data();
    void missingAutoincid_givesNoBaseId();
    void askToSave_data();
    void askToSave();
    void unwritableFolder_keepsBuiltInListAndReportsFailure();

private:
    QString basePath() const { return VCore::programPath(QStringLiteral("corvanedat/headsetsbase.dat")); }
    QString userPath() const { return VCore::programPath(QStringLiteral("corvanedat/headsetsuser.dat")); }
    void writeUserFile(int autoincid, const QList<QStringList> &records);
    int addUserHeadset(const QString &manufacturer);

    // Replaced by init before each run, so pointers and indexes taken from it are good only within
    // one test.
    std::unique_ptr<HeadSetsModel> m_model;
};

void tst_HeadSetsModel::init()
{
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
    // One test puts a plain file where the folder belongs. removeRecursively does not delete a
    // plain file, so it is removed separately.
    QFile::remove(VCore::programPath(QStringLiteral("corvanedat")));
    m_model = std::make_unique<HeadSetsModel>();
}

void tst_HeadSetsModel::cleanup()
{
    m_model.reset();
}

void tst_HeadSetsModel::writeUserFile(int autoincid, const QList<QStringList> &records)
{
    // Each record is a list of eight texts: id, manufacturer, model, phones level, phones
    // impedance, phones note, mic level, mic note. An autoincid of -1 leaves that key out.
    writeListGroup(userPath(), QStringLiteral("HeadSets"), autoincid, records);
}

// Adds a headset and renames it so that the next New is allowed; returns its row.
int tst_HeadSetsModel::addUserHeadset(const QString &manufacturer)
{
    // New rows go to the end, so the row count before the insert is the new row's number. The name
    // passed in must differ from that of the template, because setData returns false when nothing
    // changes.
    const int row = m_model->rowCount();
    if (!m_model->insertRows(row, 1))
        return -1;
    if (!m_model->setData(m_model->index(row, HeadSetsModel::ManufacturerColumn), manufacturer))
        return -1;
    return row;
}

void tst_HeadSetsModel::firstStart_writesBuiltInBaseAndEmptyUserFile()
{
    m_model->readData();

    QSettings base(basePath(), QSettings::IniFormat);
    QCOMPARE(base.value(QStringLiteral("HeadSets/count")).toInt(), 14);
    QVERIFY(base.contains(QStringLiteral("HeadSets/13")));
    // Records are keyed by position from 0 to count - 1, so 14 records end at key 13.
    QVERIFY(!base.contains(QStringLiteral("HeadSets/14")));
    QSettings user(userPath(), QSettings::IniFormat);
    QCOMPARE(user.value(QStringLiteral("HeadSets/count")).toInt(), 0);
    // The counter holds the id the next user headset will get; user ids start at 200, above all
    // the base ids.
    QCOMPARE(user.value(QStringLiteral("HeadSets/autoincid")).toInt(), 200);

    QList<int> ids;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        ids << m_model->id(index);
        QVERIFY(m_model->isBase(index));
        for (int column = 0; column < m_model->columnCount(); ++column)
            QVERIFY(!(m_model->flags(m_model->index(row, column)) & Qt::ItemIsEditable));
    }
    // The ids leave a gap after 1, so an id can't be worked out from a row number.
    QCOMPARE(ids, (QList<int>{1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    QCOMPARE(m_model->baseCount(), 14);
    QCOMPARE(m_model->userCount(), 0);
    QCOMPARE(m_model->nextId(), 200u);
    QVERIFY(!m_model->isModified());
}

void tst_HeadSetsModel::builtInRecord_isStoredExactly_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("record");

    // Levels are kept as text, so "5.50" must come back with its trailing zero.
    QTest::newRow("default") << "0"
        << QStringList{"1", "Default Headset", "", "5.50", "600", "", "0.250", ""};
    // The key is the record's position and not its id: position 5 holds id 14.
    QTest::newRow("X11") << "5"
        << QStringList{"14", "David Clark", "X11", "4.75", "225", "100mW (3.87 Vrms) into 225 Ohms - Mono",
                       "0.400", "400 mVrms @ 114 dB/SPL into 150 Ohms"};
    QTest::newRow("Airman 850") << "8"
        << QStringList{"17", "Telex", "Airman 850", "3.87", "150", "100mW (3.87 Vrms) into 150 Ohms - Mono",
                       "0.280", "280 mVrms @ 114 dB/SPL into 150 Ohms"};
    QTest::newRow("generic") << "13"
        << QStringList{"22", "Generic", "150 Ohm Headset", "3.87", "150",
                       "100mW (3.87 Vrms) into 150 Ohms - Mono", "0.250", "250 mVrms into 150 Ohms"};
}

void tst_HeadSetsModel::builtInRecord_isStoredExactly()
{
    QFETCH(QString, key);
    QFETCH(QStringList, record);

    m_model->readData();
    QSettings base(basePath(), QSettings::IniFormat);
    QCOMPARE(base.value(QStringLiteral("HeadSets/") + key).toStringList(), record);
}

void tst_HeadSetsModel::selectString_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("text");

    QTest::newRow("Bose A20") << 10u
        << "Bose A20 [Impedance = 160 Ohms, MIC Input = 0.600 Vrms, Phones Output = 4.00 Vrms]";
    // The empty model still gets its separating blanks, which leaves two spaces before the
    // bracket.
    QTest::newRow("empty model") << 1u
        << "Default Headset  [Impedance = 600 Ohms, MIC Input = 0.250 Vrms, Phones Output = 5.50 Vrms]";
    QTest::newRow("S1") << 21u
        << "Sennheiser S1 [Impedance = 130 Ohms, MIC Input = 0.350 Vrms, Phones Output = 3.60 Vrms]";
}

void tst_HeadSetsModel::selectString()
{
    QFETCH(uint, id);
    QFETCH(QString, text);

    m_model->readData();
    const QModelIndex found = m_model->locate(id);
    QVERIFY(found.isValid());
    // locate supplies the row; the column is then swapped for the one that holds the composed
    // text.
    const QModelIndex select = m_model->index(found.row(), HeadSetsModel::SelectStringColumn);
    QCOMPARE(select.data().toString(), text);
    // The text is built from other cells, so there is nothing behind it to edit.
    QVERIFY(!select.data(Qt::EditRole).isValid());
}

void tst_HeadSetsModel::rowRoles_differForBaseAndUserRows()
{
    m_model->readData();
    const int user = addUserHeadset(QStringLiteral("Acme"));
    // Rows 0 to 13 are base headsets, so the first user row is 14.
    QCOMPARE(user, 14);

    const QModelIndex baseCell = m_model->index(1, HeadSetsModel::PhonesLevelColumn);
    QVERIFY(!baseCell.data(Qt::ToolTipRole).isValid());
    // The comparison includes the alpha of 40, so an opaque blue would fail.
    QCOMPARE(baseCell.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(50, 102, 255, 40));
    // The unit is added for display only. The edit role gives the bare number, so an editor never
    // has to strip it.
    QCOMPARE(baseCell.data().toString(), QStringLiteral("4.00 Vrms"));
    QCOMPARE(baseCell.data(Qt::EditRole).toString(), QStringLiteral("4.00"));
    QCOMPARE(m_model->index(1, HeadSetsModel::PhonesImpedanceColumn).data().toString(),
             QStringLiteral("160 Ohms"));

    for (int column = 0; column < HeadSetsModel::ColumnCount; ++column) {
        const QModelIndex cell = m_model->index(user, column);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), QStringLiteral("Double click to edit."));
        QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
        // On user rows the id column is the only one without the editable flag, as ids come from
        // the counter.
        QCOMPARE(bool(m_model->flags(cell) & Qt::ItemIsEditable), column != HeadSetsModel::IdColumn);
    }
    QCOMPARE(m_model->flags(QModelIndex()), Qt::ItemIsEnabled);
    QCOMPARE(m_model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Phones Input"));
    QVERIFY(!m_model->headerData(3, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void tst_HeadSetsModel::lookups()
{
    m_model->readData();
    // The unsigned literal selects the lookup by id; the other overload takes manufacturer and
    // model.
    const QModelIndex hmec = m_model->locate(20u);
    QVERIFY(hmec.isValid());
    QCOMPARE(m_model->model(hmec), QStringLiteral("HMEC-461"));
    QCOMPARE(m_model->name(hmec), QStringLiteral("Sennheiser"));
    QCOMPARE(m_model->phonesLevel(hmec), 5.47);
    QCOMPARE(m_model->phonesImpedance(hmec), 300);
    QCOMPARE(m_model->micLevel(hmec), 0.4);
    // Id 2 lies in the gap between 1 and 10, so the lookup must return an invalid index.
    QVERIFY(!m_model->locate(2u).isValid());

    const QModelIndex byName = m_model->locate(QStringLiteral("Telex"), QStringLiteral("Airman 850"));
    QCOMPARE(byName.column(), 1);
    // The index found by name points at column 1, yet id still returns the id of its row: any
    // column will do.
    QCOMPARE(m_model->id(byName), 17);

    QCOMPARE(m_model->id(QModelIndex()), 0);
    // An invalid index counts as base, so code that guards base rows against changes also stops
    // when no row is given.
    QVERIFY(m_model->isBase(QModelIndex()));
    QCOMPARE(m_model->name(QModelIndex()), QString());
    QCOMPARE(m_model->phonesLevel(QModelIndex()), 0.0);
}

void tst_HeadSetsModel::newHeadset_thenSave()
{
    m_model->readData();
    QVERIFY(m_model->insertRows(m_model->rowCount(), 1));
    QCOMPARE(m_model->rowCount(), 15);
    QVERIFY(m_model->isModified());
    const QModelIndex added = m_model->index(14, 0);
    // The new row takes the counter's value as its id and starts with the same levels and
    // impedance as the default headset.
    QCOMPARE(m_model->id(added), 200);
    QCOMPARE(m_model->index(14, 3).data().toString(), QStringLiteral("5.50 Vrms"));
    QCOMPARE(m_model->index(14, 4).data().toString(), QStringLiteral("600 Ohms"));
    QCOMPARE(m_model->index(14, 6).data().toString(), QStringLiteral("0.250 Vrms"));

    QFile baseFile(basePath());
    QVERIFY(baseFile.open(QIODevice::ReadOnly));
    // The whole base file is kept as bytes, to prove below that saving writes the user file and
    // leaves this one alone.
    const QByteArray baseBefore = baseFile.readAll();
    baseFile.close();

    QVERIFY(m_model->submit());
    QVERIFY(!m_model->isModified());
    QSettings user(userPath(), QSettings::IniFormat);
    user.beginGroup(QStringLiteral("HeadSets"));
    QCOMPARE(user.value(QStringLiteral("count")).toInt(), 1);
    // Id 200 is now taken, so the stored counter has moved on to 201.
    QCOMPARE(user.value(QStringLiteral("autoincid")).toInt(), 201);
    QCOMPARE(user.value(QStringLiteral("0")).toStringList(),
             (QStringList{"200", "New Headset", "Model", "5.50", "600", "", "0.250", ""}));
    QVERIFY(baseFile.open(QIODevice::ReadOnly));
    QCOMPARE(baseFile.readAll(), baseBefore);
}

void tst_HeadSetsModel::newHeadset_refusedWhileTemplateExistsOrListFull()
{
    m_model->readData();
    QVERIFY(m_model->insertRows(m_model->rowCount(), 1));
    {
        // The row added above still bears the template name, which blocks another insert until it
        // is renamed. The inner scope ends this answerer before the next one is made.
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        QVERIFY(!m_model->insertRows(m_model->rowCount(), 1));
        QVERIFY(answer.answered());
        QCOMPARE(answer.title(), QStringLiteral("Unable to add New Record"));
        QCOMPARE(answer.text(),
                 QStringLiteral("'New Headset' already exists in the file.\nChange its name or model to something unique."));
    }
    QCOMPARE(m_model->rowCount(), 15);

    QList<QStringList> records;
    // 241 user records plus 14 base ones give 255 rows, the full list. Ids run from 200 to 440, so
    // the counter written is 441. None has the template name, so only the size limit can cause the
    // refusal.
    for (int i = 0; i < 241; ++i)
        records << QStringList{QString::number(200 + i), QStringLiteral("Maker %1").arg(i), "M",
                               "5.50", "600", "", "0.250", ""};
    writeUserFile(441, records);
    // Reading the files again also drops the unsaved row from the first half.
    m_model->readData();
    QCOMPARE(m_model->rowCount(), 255);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!m_model->insertRows(m_model->rowCount(), 1));
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Unable to add New Record"));
    QCOMPARE(answer.text(), QStringLiteral("The list is full!"));
    QCOMPARE(m_model->rowCount(), 255);
    QVERIFY(!m_model->isModified());
}

void tst_HeadSetsModel::setData_validatesCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title"); // empty: accepted
    QTest::addColumn<QString>("message");

    const QString levelChars = QStringLiteral("Invalid character entered; use 0-9 and . only!");
    const QString phonesRange = QStringLiteral("The Receive Level must be between 1.00 and 10.0");
    const QString micRange = QStringLiteral("The Mic Level must be between 0.01 and 1.00");

    // Both ends of the range are allowed: 10 and 1 pass, while 10.5 and 0.9 do not.
    QTest::newRow("phones 10") << 3 << "10" << "" << "";
    QTest::newRow("phones 1") << 3 << "1" << "" << "";
    QTest::newRow("phones 10.5") << 3 << "10.5" << "Out of Range" << phonesRange;
    QTest::newRow("phones 0.9") << 3 << "0.9" << "Out of Range" << phonesRange;
    // The character check comes before the range check, so a decimal comma is reported as a bad
    // character.
    QTest::newRow("phones comma") << 3 << "4,5" << "Invalid Entry" << levelChars;
    // Clearing a level is refused too, and is reported like a bad character.
    QTest::newRow("phones empty") << 3 << "" << "Invalid Entry" << levelChars;
    QTest::newRow("mic 1.00") << 6 << "1.00" << "" << "";
    QTest::newRow("mic 0.01") << 6 << "0.01" << "" << "";
    // 0.005 is well formed but below 0.01, so the complaint is about the range and not the
    // characters.
    QTest::newRow("mic 0.005") << 6 << "0.005" << "Out of Range" << micRange;
    QTest::newRow("mic 1.1") << 6 << "1.1" << "Out of Range" << micRange;
    QTest::newRow("mic letters") << 6 << "abc" << "Invalid Entry" << levelChars;
    QTest::newRow("impedance letters") << 4 << "ohm" << "Invalid Entry"
                                       << "Invalid character entered; use 0-9 only!";
    // Impedance takes whole numbers only, so the point that a level accepts is refused here.
    QTest::newRow("impedance decimal") << 4 << "150.5" << "Invalid Entry"
                                       << "Invalid character entered; use 0-9 only!";
    QTest::newRow("impedance -50") << 4 << "-50" << "" << "";
    QTest::newRow("impedance 0") << 4 << "0" << "" << "";
    // Notes are free text; the letters and commas refused in number columns pass.
    QTest::newRow("description") << 5 << "any text, 1,5" << "" << "";
}

void tst_HeadSetsModel::setData_validatesCell()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, message);

    m_model->readData();
    const int row = addUserHeadset(QStringLiteral("Acme"));
    QCOMPARE(row, 14);
    // Saving first clears the modified flag, so afterwards the flag reflects the one edit under
    // test.
    QVERIFY(m_model->submit());
    const QModelIndex cell = m_model->index(row, column);
    const QVariant before = cell.data(Qt::EditRole);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);

    // The answerer is set up for accepted values as well, to prove that they open no box.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    const bool stored = m_model->setData(cell, text);
    // An empty title in the data row means that the value should be stored.
    QCOMPARE(stored, title.isEmpty());
    QCOMPARE(m_model->isModified(), stored);
    if (stored) {
        QVERIFY(!answer.answered());
        // The text is stored as typed: "10" stays "10" and is not padded to "10.00".
        QCOMPARE(cell.data(Qt::EditRole).toString(), text);
        QCOMPARE(changed.count(), 1);
    } else {
        QVERIFY(answer.answered());
        QCOMPARE(answer.title(), title);
        QCOMPARE(answer.text(), message);
        QCOMPARE(answer.icon(), QMessageBox::Warning);
        // A refused edit keeps the old value and emits no dataChanged, so attached views have
        // nothing to redraw.
        QCOMPARE(cell.data(Qt::EditRole), before);
        QCOMPARE(changed.count(), 0);
    }
}

void tst_HeadSetsModel::setData_sameTextChangesNothing()
{
    m_model->readData();
    const int row = addUserHeadset(QStringLiteral("Acme"));
    QVERIFY(m_model->submit());
    // The template's model is already "Model". False here means that nothing changed, and no
    // message is shown for it by this check.
    QVERIFY(!m_model->setData(m_model->index(row, HeadSetsModel::ModelColumn), QStringLiteral("Model")));
    QVERIFY(!m_model->isModified());
    // Base rows and the computed columns take nothing.
    QVERIFY(!m_model->setData(m_model->index(row, HeadSetsModel::IdColumn), 500));
    QVERIFY(!m_model->setData(m_model->index(row, HeadSetsModel::SelectStringColumn), QStringLiteral("x")));
    // Only the edit role, which is the default argument, stores a value.
    QVERIFY(!m_model->setData(m_model->index(row, HeadSetsModel::ModelColumn), QStringLiteral("y"),
                              Qt::DisplayRole));
    QVERIFY(!m_model->isModified());
}

void tst_HeadSetsModel::setData_refusesDuplicateNameCaseSensitively()
{
    m_model->readData();
    const int row = addUserHeadset(QStringLiteral("Acme"));
    // "Acme A20" is still unique, since the check covers manufacturer and model together. The next
    // change would turn it into "Bose A20", which is a base headset.
    QVERIFY(m_model->setData(m_model->index(row, HeadSetsModel::ModelColumn), QStringLiteral("A20")));

    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!m_model->setData(m_model->index(row, HeadSetsModel::ManufacturerColumn), QStringLiteral("Bose")));
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Duplicate Record"));
    QCOMPARE(answer.text(), QStringLiteral("The name Bose A20 already exists in the file."));
    QCOMPARE(m_model->name(m_model->index(row, 0)), QStringLiteral("Acme"));

    // "bose A20" differs from "Bose A20" in case alone, and that is enough to make it a different
    // name.
    QVERIFY(m_model->setData(m_model->index(row, HeadSetsModel::ManufacturerColumn), QStringLiteral("bose")));

    // Renaming the model onto another headset is refused the same way.
    QVERIFY(m_model->setData(m_model->index(row, HeadSetsModel::ManufacturerColumn), QStringLiteral("Telex")));
    CorvaneTest::ModalAnswerer modelAnswer(QMessageBox::Ok);
    QVERIFY(!m_model->setData(m_model->index(row, HeadSetsModel::ModelColumn), QStringLiteral("Airman 750")));
    QCOMPARE(modelAnswer.text(), QStringLiteral("The name Telex Airman 750 already exists in the file."));
}

void tst_HeadSetsModel::revert_reloadsSavedFiles()
{
    m_model->readData();
    QVERIFY(addUserHeadset(QStringLiteral("Saved")) >= 0);
    QVERIFY(m_model->submit());
    QVERIFY(addUserHeadset(QStringLiteral("Unsaved")) >= 0);
    // "Saved" took id 200 and "Unsaved" 201, so the counter stands at 202.
    QCOMPARE(m_model->nextId(), 202u);

    m_model->revert();
    QCOMPARE(m_model->rowCount(), 15);
    QCOMPARE(m_model->name(m_model->index(14, 0)), QStringLiteral("Saved"));
    // The counter comes back from the file with the rows, so id 201 of the dropped row will be
    // given out again.
    QCOMPARE(m_model->nextId(), 201u);
    QVERIFY(!m_model->isModified());
}

void tst_HeadSetsModel::missingUserFile_rebuildsWithFirstUserId()
{
    m_model->readData();
    QVERIFY(addUserHeadset(QStringLiteral("Acme")) >= 0);
    QVERIFY(m_model->submit());
    QVERIFY(QFile::remove(userPath()));

    m_model->readData();
    QCOMPARE(m_model->rowCount(), 14);
    // The last used id was known only to the deleted file, so numbering starts over at 200.
    QCOMPARE(m_model->nextId(), 200u);
    QVERIFY(QFile::exists(userPath()));
}

void tst_HeadSetsModel::missingBaseFile_keepsUserHeadsets()
{
    const QStringList mine{"205", "Acme", "H1", "4.00", "150", "", "0.300", ""};
    // Only the user file exists when the model first reads, so the base file has to be created
    // beside it.
    writeUserFile(206, {mine});

    m_model->readData();
    QCOMPARE(m_model->rowCount(), 15);
    QCOMPARE(m_model->baseCount(), 14);
    QCOMPARE(m_model->name(m_model->index(14, 0)), QStringLiteral("Acme"));
    QCOMPARE(m_model->nextId(), 206u);
    QSettings user(userPath(), QSettings::IniFormat);
    // Writing the base file anew must not replace the user file with an empty one.
    QCOMPARE(user.value(QStringLiteral("HeadSets/0")).toStringList(), mine);
    QSettings base(basePath(), QSettings::IniFormat);
    QCOMPARE(base.value(QStringLiteral("HeadSets/count")).toInt(), 14);
}

void tst_HeadSetsModel::damagedCount_readsOnlyHeldRecords_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("userRows");

    // The stored count is far above the three records held, so rows must come from the records
    // really found.
    QTest::newRow("huge count") << 3 << qint64(2000000000) << 3;
    QTest::newRow("count of a lost sign") << 3 << qint64(194967295) << 3;
    // Here the count is true but too large for the table, so reading stops at MaxRows. The
    // expected number covers user rows only; the 14 base rows come on top.
    QTest::newRow("more than the table takes") << 300 << qint64(300) << HeadSetsModel::MaxRows;
}

// A damaged count neither hangs the start nor fills memory, at this start or any later one.
void tst_HeadSetsModel::damagedCount_readsOnlyHeldRecords()
{
    QFETCH(int, records);
    QFETCH(qint64, count);
    QFETCH(int, userRows);

    // This first read creates both files, so the second one below finds only the user file
    // damaged.
    m_model->readData();
    QList<QStringList> headSets;
    for (int i = 0; i < records; ++i)
        headSets << QStringList{QString::number(200 + i), QStringLiteral("Maker %1").arg(i), "M",
                                "5.50", "600", "", "0.250", ""};
    writeUserFile(200 + records, headSets);
    // The file is written in full first, and then its count is replaced while the records stay as
    // they are.
    setListCount(userPath(), QStringLiteral("HeadSets"), count);

    // Capturing starts after the setup, so the single warning expected below belongs to the second
    // read.
    CorvaneTest::LogCapture log;
    m_model->readData();
    QCOMPARE(m_model->baseCount(), 14);
    QCOMPARE(m_model->userCount(), userRows);
    // The last row's name shows that the first records are kept in order: with three rows it is
    // "Maker 2".
    QCOMPARE(m_model->name(m_model->index(m_model->rowCount() - 1, 0)),
             QStringLiteral("Maker %1").arg(userRows - 1));
    // The stored counter is kept even when rows are cut: with 300 records it stays at 500, past
    // the ids of the records left out.
    QCOMPARE(m_model->nextId(), 200u + records);
    QCOMPARE(log.count(Logger::Warning), 1);
}

void tst_HeadSetsModel::missingAutoincid_givesNoBaseId_data()
{
    QTest::addColumn<int>("autoincid"); // -1: key missing
    QTest::addColumn<QList<int>>("userIds");
    QTest::addColumn<uint>("nextId");

    QTest::newRow("missing, no user rows") << -1 << QList<int>{} << 200u;
    // Without a counter the next id is one above the highest user id: 207 + 1 = 208.
    QTest::newRow("missing, user rows") << -1 << QList<int>{200, 207} << 208u;
    // A counter of 12 falls below the user ids, so it is replaced by 203 + 1 = 204.
    QTest::newRow("too small") << 12 << QList<int>{203} << 204u;
    // A counter already above all user ids is kept, although 204 would be free.
    QTest::newRow("valid counter kept") << 230 << QList<int>{203} << 230u;
}

void tst_HeadSetsModel::missingAutoincid_givesNoBaseId()
{
    QFETCH(int, autoincid);
    QFETCH(QList<int>, userIds);
    QFETCH(uint, nextId);

    m_model->readData();
    QList<QStringList> records;
    for (const int id : userIds)
        records << QStringList{QString::number(id), QStringLiteral("Maker %1").arg(id), "M", "5.50",
                               "600", "", "0.250", ""};
    writeUserFile(autoincid, records);

    m_model->readData();
    QCOMPARE(m_model->nextId(), nextId);
    QVERIFY(m_model->insertRows(m_model->rowCount(), 1));
    // The new row gets its id from the counter, so this shows that the repaired value yields a
    // user row, which can be edited.
    QVERIFY(!m_model->isBase(m_model->index(m_model->rowCount() - 1, 0)));
}

void tst_HeadSetsModel::askToSave_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("cancelable");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("savedCount");

    // With nothing to save the result is true at once, and the button given in this row is never
    // clicked.
    QTest::newRow("unmodified asks nothing") << false << true << int(QMessageBox::Save) << true << 0;
    QTest::newRow("save") << true << true << int(QMessageBox::Save) << true << 1;
    QTest::newRow("discard") << true << true << int(QMessageBox::Discard) << true << 0;
    // Cancel gives false, which tells the caller to stop what it was about to do.
    QTest::newRow("cancel") << true << true << int(QMessageBox::Cancel) << false << 0;
    QTest::newRow("not cancelable, discard") << true << false << int(QMessageBox::Discard) << true << 0;
}

void tst_HeadSetsModel::askToSave()
{
    QFETCH(bool, modified);
    QFETCH(bool, cancelable);
    QFETCH(int, button);
    QFETCH(bool, result);
    QFETCH(int, savedCount);

    m_model->readData();
    if (modified)
        QVERIFY(m_model->insertRows(m_model->rowCount(), 1));

    QList<int> offered;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // The function runs while askToSave is still waiting in its message box. The variables it
    // fills are declared before the answerer and so outlive it.
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        // The buttons are read before the click, because the click closes the box.
        for (QAbstractButton *b : box->buttons())
            offered << int(box->standardButton(b));
        defaultButton = box->standardButton(box->defaultButton());
        box->button(QMessageBox::StandardButton(button))->click();
    });
    QCOMPARE(m_model->askToSave(cancelable), result);
    QCOMPARE(answer.answered(), modified);
    if (modified) {
        QCOMPARE(answer.text(), QStringLiteral("The HeadSets file has been modified."));
        QCOMPARE(answer.informativeText(), QStringLiteral("Do you want to save your changes?"));
        QCOMPARE(answer.icon(), QMessageBox::Question);
        QCOMPARE(defaultButton, QMessageBox::Save);
        // Both lists are sorted, so the order in which the box returns its buttons does not
        // matter.
        std::sort(offered.begin(), offered.end());
        QList<int> expected{int(QMessageBox::Save), int(QMessageBox::Discard)};
        if (cancelable)
            expected << int(QMessageBox::Cancel);
        std::sort(expected.begin(), expected.end());
        QCOMPARE(offered, expected);
    }
    QSettings user(userPath(), QSettings::IniFormat);
    // The first read left a user file with count 0, so 1 appears only if the new row was really
    // saved.
    QCOMPARE(user.value(QStringLiteral("HeadSets/count")).toInt(), savedCount);
}

void tst_HeadSetsModel::unwritableFolder_keepsBuiltInListAndReportsFailure()
{
    // A plain file with the folder's name prevents the folder from being created, and this works
    // whatever rights the user running the test has.
    QFile blocker(VCore::programPath(QStringLiteral("corvanedat")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    CorvaneTest::LogCapture log;
    m_model->readData();
    // The built-in list and the first user id are still there, although neither file could be
    // written.
    QCOMPARE(m_model->rowCount(), 14);
    QCOMPARE(m_model->nextId(), 200u);
    QVERIFY(log.contains(Logger::Error, QStringLiteral("Unable to write the headsets files")));

    QVERIFY(m_model->insertRows(m_model->rowCount(), 1));
    QVERIFY(!m_model->submit());
    // After a failed save the model stays modified, so the new row is still treated as unsaved and
    // can be saved later.
    QVERIFY(m_model->isModified());
    QVERIFY(!m_model->submitAll());

    CorvaneTest::ModalAnswerer answer(QMessageBox::Save);
    // Save is chosen but the write fails, so the answer is false, as for Cancel; a caller that
    // went on would lose the changes.
    QVERIFY(!m_model->askToSave(true));
    QVERIFY(answer.answered());
}

CORVANE_TEST_MAIN(tst_HeadSetsModel)
#include "tst_headsetsmodel.moc"
