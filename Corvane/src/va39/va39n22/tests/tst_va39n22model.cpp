// The VA39-N22 model against the VA39-002's: the pin rows fixed whatever is stored, the one call
// alert (rows 85, 88 and 101) with the second alert's rows unused, the P2 and J2 texts and the
// keys of its data files.
#ifndef Q_MOC_RUN
#include "cvnwav.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39002model.h"
#include "va39002modelv2.h"
#include "va39n22model.h"
#include "va39n22modelv2.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <memory>
#endif

namespace {

// These row and sheet numbers are literals and do not follow the model, so a row that moves makes
// the tests fail.
const int N22CallFileRow = 85;
const int N22UnusedFileRow = 86;
const int N22CallLevelRow = 88;
const int N22UnusedLevelRow = 89;
const int N22CallDataRow = 101;
const int N22UnusedDataRow = 102;
const int N22P2Sheet = 1;
const int N22J2Sheet = 4;

// Takes the N22 and the VA39-002 models through the same two calls, so that a difference found
// later comes from the classes and not from the setup.
template<typename Model>
std::unique_ptr<Model> n22Fresh()
{
    auto model = std::make_unique<Model>();
    model->afterCreated();
    model->newFile();
    return model;
}

void n22Store(CvnModel *model, int row, const QVariant &value)
{
    model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
}

// Reads the edit role, where a fixed row answers with its fixed value; currentValue() gives what
// is stored.
QVariant n22Edit(const CvnModel &model, int row)
{
    return model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

} // namespace

// Except for the data file test, each test builds an N22 model next to a VA39-002 one, so that
// unchanged behaviour is compared with the base itself and not with a copy of its values.
class tst_Va39N22Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedRows_sameWhateverIsStored_data();
    void fixedRows_sameWhateverIsStored();
    void callAlert_oneFileOneLevel_data();
    void callAlert_oneFileOneLevel();
    void callAlertLevel_enabledWhateverThePins_data();
    void callAlertLevel_enabledWhateverThePins();
    void sheets_fixedPinsAndRepeatedBoxes_data();
    void sheets_fixedPinsAndRepeatedBoxes();
    void dataFile_callAlertUnderItsKeys();
};

void tst_Va39N22Model::initTestCase()
{
    // The files are staged before openFiles(), so that they are in place when RtsFile opens its
    // files.
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Va39N22Model::fixedRows_sameWhateverIsStored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("fixed");
    // An invalid fallback stands for the VA39-002's default: the test then compares with the base
    // model and not with a number.
    QTest::addColumn<QVariant>("fallback");
    QTest::newRow("switch 0") << 57 << QVariant(0) << 1 << QVariant(1);
    QTest::newRow("J2 pin 6 0") << 61 << QVariant(0) << 1 << QVariant(1);
    QTest::newRow("J2 pin 11 0") << 62 << QVariant(0) << 2 << QVariant(2);
    QTest::newRow("J2 pin 11 1") << 62 << QVariant(1) << 2 << QVariant(2);
    QTest::newRow("J2 pin 12 2") << 63 << QVariant(2) << 1 << QVariant(1);
    QTest::newRow("J2 pin 12 0") << 63 << QVariant(0) << 1 << QVariant(1);
    // The second alert's enable keeps the VA39-002 default; only what the unit gets is fixed.
    QTest::newRow("alert 2 enable 0") << 94 << QVariant(0) << 1 << QVariant();
}

// Checks the default, the stored value and the edit value of one row apart from each other. With 0
// stored in row 62, currentValue() must still give 0 while the edit role gives 2.
void tst_Va39N22Model::fixedRows_sameWhateverIsStored()
{
    QFETCH(int, row);
    QFETCH(QVariant, stored);
    QFETCH(int, fixed);
    QFETCH(QVariant, fallback);
    const auto model = n22Fresh<Va39N22Model>();
    const auto base = n22Fresh<Va39002Model>();
    QCOMPARE(model->defaultValue(row), fallback.isValid() ? fallback : base->defaultValue(row));
    n22Store(model.get(), row, stored);
    n22Store(base.get(), row, stored);
    // The value stays stored (and is saved again), but the unit and the sheets see the fixed one.
    QCOMPARE(model->currentValue(row).toInt(), stored.toInt());
    QCOMPARE(n22Edit(*model, row).toInt(), fixed);
}

void tst_Va39N22Model::callAlert_oneFileOneLevel_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("levelAddress");
    QTest::newRow("first") << 1 << "D:1.A6.01";
    QTest::newRow("second") << 2 << "D:1.56.03";
}

void tst_Va39N22Model::callAlert_oneFileOneLevel()
{
    QFETCH(int, revision);
    QFETCH(QString, levelAddress);
    // The cast brings both revisions to the common base Va39001Model, so one test body serves
    // both. Deleting through that pointer works because QObject's destructor is virtual.
    std::unique_ptr<Va39001Model> model(revision == 2 ? static_cast<Va39001Model *>(new Va39N22Modelv2)
                                                      : new Va39N22Model);
    std::unique_ptr<Va39001Model> base(revision == 2 ? static_cast<Va39001Model *>(new Va39002Modelv2)
                                                     : new Va39002Model);
    for (Va39001Model *each : {model.get(), base.get()}) {
        each->afterCreated();
        each->newFile();
    }
    QCOMPARE(model->alertAudioFileRows(), QList<int>{N22CallFileRow});
    QCOMPARE(model->alertAudioLevelRows(), QList<int>{N22CallLevelRow});
    QCOMPARE(model->alertAudioDataRows(), QList<int>{N22CallDataRow});
    QCOMPARE(model->alertCount(), 1);
    QCOMPARE(model->alertAudio().size(), 1);
    // The second alert's rows stay in the model although unused, so the rows after them keep the
    // VA39-002's numbers.
    QCOMPARE(model->rowCount(), base->rowCount());

    QCOMPARE(model->nameDisplayRole(N22CallFileRow).toString(), QStringLiteral("Call Alert (6s max):"));
    QCOMPARE(model->nameDisplayRole(N22CallLevelRow).toString(), QStringLiteral("Call Alert:"));
    QCOMPARE(model->memoryDotAddress(N22CallLevelRow), levelAddress);
    // Comparing with the base shows that row 88 has really moved to another potentiometer, which
    // the literal address alone would not show.
    QVERIFY(model->memoryDotAddress(N22CallLevelRow) != base->memoryDotAddress(N22CallLevelRow));
    QCOMPARE(model->memoryDotAddress(N22UnusedLevelRow), QString());
    // The base has a place for row 89, so the empty address above is the N22's doing.
    QVERIFY(!base->memoryDotAddress(N22UnusedLevelRow).isEmpty());
    // No flags at all means that the cell can be neither selected nor edited in a view.
    QCOMPARE(model->flags(model->index(N22UnusedLevelRow, CvnModel::CurrentValueColumn)), Qt::NoItemFlags);

    // The vertical headers are also the keys of the data file, as dataFile_callAlertUnderItsKeys()
    // shows. A changed text here is therefore a changed file format.
    QCOMPARE(model->headerData(N22UnusedFileRow, Qt::Vertical).toString(), QStringLiteral("AlertAudioFile_1 (Not Used)"));
    QCOMPARE(model->headerData(N22UnusedLevelRow, Qt::Vertical).toString(), QStringLiteral("AlertLevel_1 (Not Used)"));
    QCOMPARE(model->headerData(N22UnusedDataRow, Qt::Vertical).toString(), QStringLiteral("AlertAudioData_2 (Not Used)"));
    QCOMPARE(model->headerData(N22CallDataRow, Qt::Vertical).toString(), QStringLiteral("AlertAudioData_0"));
    // Rows 87 and 90 close the file and level groups and must keep exactly the base's header, with
    // nothing appended.
    for (const int row : {87, 90})
        QCOMPARE(model->headerData(row, Qt::Vertical), base->headerData(row, Qt::Vertical));

    // The unused rows show "N/A" whatever they hold; the unused file reaches nothing.
    n22Store(model.get(), N22UnusedFileRow, QStringLiteral("old.wav"));
    for (const int row : {N22UnusedFileRow, N22UnusedLevelRow, N22UnusedDataRow}) {
        QCOMPARE(model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::DisplayRole).toString(),
                 QStringLiteral("N/A"));
    }
    // The expected value is a QVariant holding an empty string, not an invalid one: the row still
    // answers, with no file name.
    QCOMPARE(n22Edit(*model, N22UnusedFileRow), QVariant(QString()));
}

void tst_Va39N22Model::callAlertLevel_enabledWhateverThePins_data()
{
    QTest::addColumn<int>("pin11");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
}

// The expected flags are the base's with ItemIsEnabled added. This holds whether the base enables
// the row for the stored pin value or not, and it also proves that no other flag changes.
void tst_Va39N22Model::callAlertLevel_enabledWhateverThePins()
{
    QFETCH(int, pin11);
    const auto model = n22Fresh<Va39N22Model>();
    const auto base = n22Fresh<Va39002Model>();
    n22Store(model.get(), Va39001Model::J2Pin11Row, pin11);
    n22Store(base.get(), Va39001Model::J2Pin11Row, pin11);
    const QModelIndex level = model->index(N22CallLevelRow, CvnModel::CurrentValueColumn);
    const Qt::ItemFlags baseFlags = base->flags(base->index(N22CallLevelRow, CvnModel::CurrentValueColumn));
    QCOMPARE(model->flags(level), baseFlags | Qt::ItemIsEnabled);
    QVERIFY(model->flags(level).testFlag(Qt::ItemIsEnabled));
}

void tst_Va39N22Model::sheets_fixedPinsAndRepeatedBoxes_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("text");
    const struct
    {
        int pin;
        const char *text;
    } pins[] = {{6, "ICS ISO ACTIVE"}, {11, "ICS ALL ACTIVE"}, {12, "CALL ANNUNCIATOR"}};
    // The same three pins must read the same on both sheets, so one table gives six data rows,
    // such as "sheet 1 pin 6" and "sheet 4 pin 6".
    for (const int sheet : {N22P2Sheet, N22J2Sheet}) {
        for (const auto &pin : pins)
            QTest::addRow("sheet %d pin %d", sheet, pin.pin) << sheet << pin.pin << QString::fromLatin1(pin.text);
    }
    // Other sheets and pins: the VA39-002 text.
    QTest::newRow("P1 pin 6") << 0 << 6 << QString();
    QTest::newRow("J1 pin 12") << 3 << 12 << QString();
    QTest::newRow("P2 pin 13") << N22P2Sheet << 13 << QString();
}

void tst_Va39N22Model::sheets_fixedPinsAndRepeatedBoxes()
{
    QFETCH(int, sheet);
    QFETCH(int, pin);
    QFETCH(QString, text);
    const auto model = n22Fresh<Va39N22Model>();
    const auto base = n22Fresh<Va39002Model>();
    // Whatever the stored pin rows hold.
    for (const int value : {0, 1, 2}) {
        // All three pin rows get the same value in a pass, so there are three passes and not every
        // combination.
        for (const int row : {61, 62, 63}) {
            n22Store(model.get(), row, value);
            n22Store(base.get(), row, value);
        }
        // An empty text in the data row selects the base's text. Both models hold the same pin
        // values at this point, so a base text that depends on them still matches.
        QCOMPARE(model->connectorText(sheet, pin), text.isEmpty() ? base->connectorText(sheet, pin) : text);
    }

    // The J2 interconnect's boxes 18 to 20 repeat boxes 21 to 23; other boxes and sheets as the base.
    for (int box = 1; box <= 24; ++box) {
        // Box 18 is compared with the base's box 21, 19 with 22 and 20 with 23; boxes 21 to 23 are
        // compared with themselves.
        const bool repeated = box >= 18 && box <= 20;
        QCOMPARE(model->interfaceText(N22J2Sheet, box), base->interfaceText(N22J2Sheet, repeated ? box + 3 : box));
        // Sheet 3 is J1, where the same box numbers must not be redirected.
        QCOMPARE(model->interfaceText(3, box), base->interfaceText(3, box));
    }
    // If the base had the same text in boxes 18 and 21, the loop could not tell a redirected box
    // 18 from an unchanged one.
    QVERIFY(base->interfaceText(N22J2Sheet, 18) != base->interfaceText(N22J2Sheet, 21));
}

void tst_Va39N22Model::dataFile_callAlertUnderItsKeys()
{
    const auto model = n22Fresh<Va39N22Model>();
    // The test expects the audio itself inside the data file, so this row is set before the file
    // is written.
    n22Store(model.get(), Va39001Model::AlertsStoreInFileRow, 1);
    n22Store(model.get(), N22CallFileRow, QStringLiteral("call.wav"));
    // The list has one element, as callAlert_oneFileOneLevel() checks, so index 0 is the call
    // alert.
    model->alertAudio().at(0)->setRawData(QByteArray("call alert audio"));
    // mkpath() also succeeds when the folder already exists, so a repeated run passes here.
    QVERIFY(QDir().mkpath(VCore::programPath(QStringLiteral("files"))));
    const QString path = VCore::programPath(QStringLiteral("files/n22.cvn"));
    QVERIFY(model->writeFile(path, false));

    // A separate QSettings reads the keys as they are on disk, independently of the model's own
    // reader.
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Data"));
    const QStringList keys = file.childKeys();
    // Rows 0 to 100 must each have a key, unused ones included. The loop stops before the audio
    // data rows, which are checked one by one below.
    for (int row = 0; row < N22CallDataRow; ++row)
        QVERIFY2(keys.contains(model->headerData(row, Qt::Vertical).toString()), qPrintable(QString::number(row)));
    QVERIFY(keys.contains(QStringLiteral("AlertAudioFile_1 (Not Used)")));
    QVERIFY(keys.contains(QStringLiteral("AlertLevel_1 (Not Used)")));
    // The audio is kept as Base64 text, so it is decoded before the bytes are compared.
    QCOMPARE(QByteArray::fromBase64(file.value(QStringLiteral("AlertAudioData_0")).toByteArray()),
             QByteArray("call alert audio"));
    // The second audio row is written neither under a plain key nor under its "(Not Used)" header.
    QVERIFY(!keys.contains(QStringLiteral("AlertAudioData_1")));
    QVERIFY(!keys.contains(QStringLiteral("AlertAudioData_2 (Not Used)")));
    file.endGroup();

    // Read back into a fresh model: the call alert's audio returns to the alerts folder.
    const auto fresh = n22Fresh<Va39N22Model>();
    QVERIFY(fresh->readFile(path));
    // After reading, the file row holds the path of the restored audio file. Its name need not be
    // "call.wav", so only the ending and the content are checked.
    QFile restored(n22Edit(*fresh, N22CallFileRow).toString());
    QVERIFY(restored.fileName().endsWith(QLatin1String(".wav")));
    QVERIFY(restored.open(QIODevice::ReadOnly));
    QCOMPARE(restored.readAll(), QByteArray("call alert audio"));
}

CORVANE_TEST_MAIN(tst_Va39N22Model)
#include "tst_va39n22model.moc"
