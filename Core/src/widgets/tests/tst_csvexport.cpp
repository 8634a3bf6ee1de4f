/*
 * Checks CSV export in two halves: a writer that turns chosen model columns into a quoted UTF-8
 * file, and a file chooser that remembers its folders in the settings. Writer tests fill a model,
 * write to a temporary folder and compare the file byte for byte. Chooser tests install a handler
 * that records what the dialog showed and then cancels it or enters a file name. Stored folders
 * are cleared before each test, so one test's choice cannot become the next one's starting folder.
 */
#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "programfolder.h"
#include "testmain.h"
#include "vcsvfilepick.h"
#include "vcsvmodelwriter.h"
#include "vsettings.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTemporaryDir>
#endif

namespace {

// Gives a marker text when the file cannot be opened, so a missing file is not mistaken for an
// empty one. The file is opened without text mode, so line ends are compared as written.
QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// What the file dialog showed, and the file the simulated user picks in it.
struct DialogSeen
{
    QString title;
    QString folder;
    QStringList preselected;
    QStringList filters;
    // The default is also the mode the open test expects, so the value proves something only once
    // the handler has run, which that test confirms through answered().
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
};

std::function<void(QWidget *)> pickFile(DialogSeen &seen, const QString &chosen)
{
    // seen is captured by reference and must outlive the answerer that holds this handler; the
    // file name is copied. An empty name stands for a user who cancels.
    return [&seen, chosen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        seen.title = dialog->windowTitle();
        seen.folder = dialog->directory().absolutePath();
        seen.preselected = dialog->selectedFiles();
        seen.filters = dialog->nameFilters();
        seen.mode = dialog->acceptMode();
        if (chosen.isEmpty()) {
            dialog->reject();
        } else {
            // Typed as a user would; selecting through the dialog's view would depend on its
            // file system model, which loads in the background.
            auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(nameEdit);
            nameEdit->setText(chosen);
            // done() is protected in QFileDialog but public in QDialog, hence the cast; being
            // virtual, the call still reaches QFileDialog's version. It also bypasses the checks
            // in accept(), such as the question before overwriting a file.
            static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
        }
    };
}

} // namespace

class tst_CsvExport : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void write_quotesEveryField_data();
    void write_quotesEveryField();
    void write_utf8WithoutByteOrderMark();
    void write_unopenableTarget_failsAndWritesNothing();
    void write_replacesPreviousFile();

    void firstPick_startsInProgramFolder_data();
    void firstPick_startsInProgramFolder();
    void pickedFile_foldersRemembered();
    void storedFolder_proposesFileAndOutlivesCancel_data();
    void storedFolder_proposesFileAndOutlivesCancel();
};

void tst_CsvExport::init()
{
    VSettings settings;
    // Removing the group name takes the keys below it along, here openPath and savePath. Qt Test
    // calls init() before each test and before each data row.
    settings.remove(QStringLiteral("VCsvFilePick"));
}

void tst_CsvExport::write_quotesEveryField_data()
{
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<QStringList>("titles");
    // Holds the model column for the title at the same position, so both lists need the same
    // length.
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QByteArray>("expected");

    // A quote inside a field is doubled: a "b" becomes "a ""b""". Commas and line breaks stay as
    // they are, protected by the surrounding quotes, and the number is quoted too.
    QTest::newRow("embedded quotes") << true << QStringList({"Name", "N"}) << QList<int>({0, 1})
                                     << QByteArray("\"Name\",\"N\"\n"
                                                   "\"a \"\"b\"\"\",\"1\"\n"
                                                   "\"x,y\",\"2\"\n"
                                                   "\"two\nlines\",\"3\"\n");
    // A line break in a title becomes a space, unlike one in a field, which is kept. The columns
    // come out in the order they were added, not in model order.
    QTest::newRow("two-line title, reordered")
        << true << QStringList({"Number\nof rows", "Name"}) << QList<int>({1, 0})
        << QByteArray("\"Number of rows\",\"Name\"\n"
                      "\"1\",\"a \"\"b\"\"\"\n"
                      "\"2\",\"x,y\"\n"
                      "\"3\",\"two\nlines\"\n");
    // The model has columns 0 and 1 only. Column 7 yields an empty quoted field in each row, so
    // the rows keep their length.
    QTest::newRow("missing column") << true << QStringList({"N", "Gone"}) << QList<int>({1, 7})
                                    << QByteArray("\"N\",\"Gone\"\n"
                                                  "\"1\",\"\"\n"
                                                  "\"2\",\"\"\n"
                                                  "\"3\",\"\"\n");
    QTest::newRow("no model") << false << QStringList({"Name", "N"}) << QList<int>({0, 1})
                              << QByteArray("\"Name\",\"N\"\n");
    // One line for the titles and one for each of the three rows, all empty, which makes four line
    // ends.
    QTest::newRow("no columns") << true << QStringList() << QList<int>()
                                << QByteArray("\n\n\n\n");
}

void tst_CsvExport::write_quotesEveryField()
{
    QFETCH(bool, withModel);
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, columns);
    QFETCH(QByteArray, expected);

    QStandardItemModel model(0, 2);
    const QStringList names = {QStringLiteral("a \"b\""), QStringLiteral("x,y"),
                               QStringLiteral("two\nlines")};
    for (int r = 0; r < names.size(); ++r) {
        auto *number = new QStandardItem;
        // Set through setData() because QStandardItem's constructor would take an integer as a row
        // count. The cell holds a number, which the writer has to turn into text.
        number->setData(r + 1, Qt::DisplayRole);
        model.appendRow({new QStandardItem(names.at(r)), number});
    }
    auto *child = new QStandardItem(QStringLiteral("child rows are not exported"));
    // A child of the first row; none of the expected outputs contains it, so just the top-level
    // rows are written.
    model.item(0)->appendRow(child);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("out.csv"));
    VCsvModelWriter writer(fileName, nullptr);
    if (withModel)
        writer.setModel(&model);
    for (int i = 0; i < titles.size(); ++i)
        writer.addColumn(titles.at(i), columns.at(i), Qt::DisplayRole);
    QVERIFY(writer.write());
    // The writer still exists at this point, so the whole content must have reached the file by
    // the time write() returns.
    QCOMPARE(contents(fileName), expected);
}

void tst_CsvExport::write_utf8WithoutByteOrderMark()
{
    QStandardItemModel model(0, 1);
    model.appendRow(new QStandardItem(QStringLiteral("Gr\u00fc\u00dfe")));
    // A second text on the same item under another role. The two columns below both read model
    // column 0 and differ just in the role.
    model.item(0)->setData(QStringLiteral("edit \u00e9"), Qt::EditRole + 100);
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("utf8.csv"));
    VCsvModelWriter writer(fileName, nullptr);
    writer.setModel(&model);
    writer.addColumn(QStringLiteral("\u00c4"), 0, Qt::DisplayRole);
    writer.addColumn(QStringLiteral("Role"), 0, Qt::EditRole + 100);
    QVERIFY(writer.write());
    // toUtf8() adds no byte order mark, so three extra bytes at the start of the file would fail
    // the comparison.
    QCOMPARE(contents(fileName), QStringLiteral("\"\u00c4\",\"Role\"\n\"Gr\u00fc\u00dfe\",\"edit \u00e9\"\n").toUtf8());
}

void tst_CsvExport::write_unopenableTarget_failsAndWritesNothing()
{
    QTemporaryDir dir;
    // The folder "missing" is not created, so the file cannot be opened and write() has to return
    // false.
    const QString fileName = dir.filePath(QStringLiteral("missing/out.csv"));
    VCsvModelWriter writer(fileName, nullptr);
    writer.addColumn(QStringLiteral("Name"), 0, Qt::DisplayRole);
    QVERIFY(!writer.write());
    QVERIFY(!QFile::exists(fileName));
}

void tst_CsvExport::write_replacesPreviousFile()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("again.csv"));
    {
        // The block closes the file, and so flushes the old content, before the writer opens it.
        QFile old(fileName);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("a much longer previous content\nwith lines\n");
    }
    VCsvModelWriter writer(fileName, nullptr);
    writer.addColumn(QStringLiteral("Only"), 0, Qt::DisplayRole);
    QVERIFY(writer.write());
    // The new content is 7 bytes long, far shorter than the old one; without truncation the rest
    // of the old text would follow it.
    QCOMPARE(contents(fileName), QByteArray("\"Only\"\n"));
}

void tst_CsvExport::firstPick_startsInProgramFolder_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
}

void tst_CsvExport::firstPick_startsInProgramFolder()
{
    QFETCH(bool, save);
    VCsvFilePick pick(nullptr);
    QCOMPARE(pick.objectName(), QStringLiteral("VCsvFilePick"));
    DialogSeen seen;
    // The empty name cancels the dialog, so the result must be empty too.
    CorvaneTest::ModalAnswerer answer(pickFile(seen, QString()));
    const QString result = save ? pick.getSaveFileName(QString()) : pick.getOpenFileName(QString());
    QVERIFY(answer.answered());
    QVERIFY(result.isEmpty());
    // No folder is stored after init(), so the program folder is the fallback. Both sides go
    // through QDir to compare paths in the same form.
    QCOMPARE(seen.folder, QDir(VCore::programFolder()).absolutePath());
    QCOMPARE(seen.title, save ? QStringLiteral("Save CSV") : QStringLiteral("Select CSV"));
    QCOMPARE(seen.mode, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QCOMPARE(seen.filters, QStringList(QStringLiteral("csv Files (*.csv)")));
}

void tst_CsvExport::pickedFile_foldersRemembered()
{
    CorvaneTest::ProgramFolder folders;
    const QString openDir = folders.mkdir(QStringLiteral("in"));
    const QString saveDir = folders.mkdir(QStringLiteral("out"));
    const QString existing = folders.writeFile(QStringLiteral("in/data.csv"), "\"A\"\n");
    {
        VCsvFilePick pick(nullptr);
        DialogSeen seen;
        {
            // Each answerer has its own block, so the first is gone before the second is set up
            // for the next dialog.
            CorvaneTest::ModalAnswerer answer(pickFile(seen, existing));
            QCOMPARE(pick.getOpenFileName(QString()), existing);
        }
        {
            // Unlike the file to open, new.csv does not exist; saving has to accept such a name.
            CorvaneTest::ModalAnswerer answer(pickFile(seen, saveDir + QStringLiteral("/new.csv")));
            QCOMPARE(pick.getSaveFileName(QString()), saveDir + QStringLiteral("/new.csv"));
        }
    }
    // Read after the chooser has been destroyed, so anything it stores has been stored by now.
    VSettings settings;
    // What is kept is the folder, not the file: choosing in/data.csv stores the path of "in".
    // Opening and saving have separate keys.
    QCOMPARE(settings.value(QStringLiteral("VCsvFilePick/openPath")).toString(), openDir);
    QCOMPARE(settings.value(QStringLiteral("VCsvFilePick/savePath")).toString(), saveDir);

    // A later pick starts where the earlier one ended.
    VCsvFilePick later(nullptr);
    DialogSeen seen;
    CorvaneTest::ModalAnswerer answer(pickFile(seen, QString()));
    later.getOpenFileName(QString());
    // The saved file was the most recent choice, yet opening starts in its own folder "in".
    QCOMPARE(seen.folder, openDir);
}

void tst_CsvExport::storedFolder_proposesFileAndOutlivesCancel_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("key");
    // The key of the opposite direction, which must still be absent at the end.
    QTest::addColumn<QString>("otherKey");
    QTest::newRow("open") << false << QStringLiteral("VCsvFilePick/openPath")
                          << QStringLiteral("VCsvFilePick/savePath");
    QTest::newRow("save") << true << QStringLiteral("VCsvFilePick/savePath")
                          << QStringLiteral("VCsvFilePick/openPath");
}

void tst_CsvExport::storedFolder_proposesFileAndOutlivesCancel()
{
    QFETCH(bool, save);
    QFETCH(QString, key);
    QFETCH(QString, otherKey);
    CorvaneTest::ProgramFolder folders;
    const QString storedDir = folders.mkdir(QStringLiteral("stored"));
    // Stored before the chooser is created, so the value is there whenever it reads its settings.
    VSettings().setValue(key, storedDir);
    VCsvFilePick pick(nullptr);
    DialogSeen seen;
    CorvaneTest::ModalAnswerer answer(pickFile(seen, QString()));
    const QString name = QStringLiteral("Headsets");
    QVERIFY((save ? pick.getSaveFileName(name) : pick.getOpenFileName(name)).isEmpty());
    QVERIFY(answer.answered());
    QCOMPARE(seen.folder, storedDir);
    // The proposed name is joined to the stored folder as it stands, with no .csv added.
    QCOMPARE(seen.preselected, QStringList(storedDir + QLatin1Char('/') + name));
    // The cancelled pick leaves the settings as they were.
    QCOMPARE(VSettings().value(key).toString(), storedDir);
    // init() removed this key, so its presence would mean that the cancelled pick had written it.
    QVERIFY(!VSettings().contains(otherKey));
}

CORVANE_TEST_MAIN(tst_CsvExport)
#include "tst_csvexport.moc"
