// The VA39-N32 model against the VA39-002's: the three named receivers (names, captions, sheets,
// bytes), the fixed pin rows, and the alert rows put out of use.
#ifndef Q_MOC_RUN
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39002model.h"
#include "va39n32model.h"
#include "va39n32modelv2.h"

#include <QSignalSpy>

#include <memory>
#endif

namespace {

// Plain numbers instead of the model's Va39N32Rows: if the rows are renumbered there, these tests
// fail rather than follow along.
const int N32Rt7NameRow = 101;
const int N32Rt8NameRow = 102;
const int N32Rt10NameRow = 103;

// Calls afterCreated() before newFile(), the order the tests rely on to get a model filled with
// new-file values. No parent is given, so the unique_ptr is the sole owner.
template<typename Model>
std::unique_ptr<Model> n32Fresh()
{
    auto model = std::make_unique<Model>();
    model->afterCreated();
    model->newFile();
    return model;
}

// Writes through setData() with the edit role and ignores its result, so a refused write shows
// only in the checks that follow.
void n32Store(CvnModel *model, int row, const QVariant &value)
{
    model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
}

// Reads the edit role, which need not equal currentValue(): for the fixed pin rows it gives the
// fixed value, whatever is stored.
QVariant n32Edit(const CvnModel &model, int row)
{
    return model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

// Reads the name column: a named RT row ends in a colon ("ADF:"), its receive level row does not
// ("ADF").
QString n32Caption(const CvnModel &model, int row)
{
    return model.data(model.index(row, CvnModel::NameColumn), Qt::DisplayRole).toString();
}

} // namespace

// QtTest runs the private slots in the order declared and feeds a test from the slot of the same
// name ending in _data. Each test builds its own models, so the tests share only the files opened
// by initTestCase.
class tst_Va39N32Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void names_newDataAndCaptions();
    void names_renameRefreshesItsLevelCaption_data();
    void names_renameRefreshesItsLevelCaption();
    void names_legendChangesLeaveTheCaptions();
    void names_longNameWholeInTheModelEightBytesOut_data();
    void names_longNameWholeInTheModelEightBytesOut();
    void sheets_namedReceiversAndFixedPins_data();
    void sheets_namedReceiversAndFixedPins();
    void fixedRows_sameWhateverIsStored_data();
    void fixedRows_sameWhateverIsStored();
    void alerts_noneAndTheirRowsOutOfUse();
};

void tst_Va39N32Model::initTestCase()
{
    // Staging comes before openFiles(). If a check fails here, QtTest runs none of the test
    // functions.
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Va39N32Model::names_newDataAndCaptions()
{
    const auto model = n32Fresh<Va39N32Model>();
    const QStringList names = {QStringLiteral("ADF"), QStringLiteral("MKR"), QStringLiteral("DME")};
    // Parallel to names: i = 2 is DME, with name row 101 + 2 = 103, RT row 30 and level row 43.
    // Rows 29 and 42 are skipped, so the RT and level rows cannot be computed from i.
    const int rtRows[] = {27, 28, 30};
    const int levelRows[] = {40, 41, 43};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(n32Edit(*model, N32Rt7NameRow + i).toString(), names.at(i));
        QCOMPARE(model->data(model->index(N32Rt7NameRow + i, 0), Qt::DisplayRole).toString(), names.at(i));
        QCOMPARE(n32Caption(*model, rtRows[i]), names.at(i) + QLatin1Char(':'));
        QCOMPARE(n32Caption(*model, levelRows[i]), names.at(i));
        // -1 means that no button row supplies the caption; the name row does.
        QCOMPARE(model->rtButtonModelRow(rtRows[i]), -1);
        // The receive pins on the sheets carry the name, so a name row must count as one that
        // changes the connectors.
        QVERIFY(model->rowEffectsConnectors(N32Rt7NameRow + i));
    }
    // Other RT rows keep their legends.
    const auto base = n32Fresh<Va39002Model>();
    // Rows 26 and 29 are neighbours of the named rows, where a range taken one too wide would show
    // first.
    QCOMPARE(model->rtButtonModelRow(26), base->rtButtonModelRow(26));
    QCOMPARE(model->rtButtonModelRow(29), base->rtButtonModelRow(29));
    QCOMPARE(model->legendsGroupName(), QStringLiteral("Legends-N32"));
    // Its own legends are among the choices of the N32 legend lists.
    for (const int row : {8, 11, 13, 15}) {
        const QStringList choices = model->valueChoices(row);
        // A default missing from the choices could be held by the row but not picked from its
        // list. The message carries the row number because the loop has no data tag to tell which
        // one failed.
        QVERIFY2(choices.contains(model->defaultValue(row).toString()), qPrintable(QString::number(row)));
        QCOMPARE(n32Edit(*model, row), model->defaultValue(row));
    }
}

void tst_Va39N32Model::names_renameRefreshesItsLevelCaption_data()
{
    QTest::addColumn<int>("nameRow");
    QTest::addColumn<int>("rtRow");
    QTest::addColumn<int>("levelRow");
    // In each case the level row is the RT row plus 13: 27 and 40, 28 and 41, 30 and 43.
    QTest::newRow("RT 7") << N32Rt7NameRow << 27 << 40;
    QTest::newRow("RT 8") << N32Rt8NameRow << 28 << 41;
    QTest::newRow("RT 10") << N32Rt10NameRow << 30 << 43;
}

void tst_Va39N32Model::names_renameRefreshesItsLevelCaption()
{
    QFETCH(int, nameRow);
    QFETCH(int, rtRow);
    QFETCH(int, levelRow);
    const auto model = n32Fresh<Va39N32Model>();
    // Without this check, isModified() at the end could be true from newFile() and say nothing
    // about the rename.
    QVERIFY(!model->isModified());
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    n32Store(model.get(), nameRow, QStringLiteral("TACAN"));
    QCOMPARE(n32Caption(*model, rtRow), QStringLiteral("TACAN:"));
    QCOMPARE(n32Caption(*model, levelRow), QStringLiteral("TACAN"));
    bool captionSignalled = false;
    for (const QList<QVariant> &signal : qAsConst(changed)) {
        // Argument 0 of dataChanged is the top left index. Only that one is looked at, so the
        // signal has to start at the level row's name cell; a wider range starting above it would
        // not count.
        const auto index = signal.at(0).value<QModelIndex>();
        captionSignalled = captionSignalled || (index.row() == levelRow && index.column() == CvnModel::NameColumn);
    }
    // Nothing was stored in the level row itself, so a view learns of its new caption only through
    // this signal.
    QVERIFY(captionSignalled);
    // A name is a control's value: a rename must be saved.
    QVERIFY(model->rowHasWidget(nameRow));
    QVERIFY(model->isModified());
}

void tst_Va39N32Model::names_legendChangesLeaveTheCaptions()
{
    const auto model = n32Fresh<Va39N32Model>();
    const int captioned[] = {27, 28, 30, 40, 41, 43};
    QStringList before;
    for (const int row : captioned)
        before << n32Caption(*model, row);
    // The VA39-002 names these rows after buttons 8 and 11.
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // Overwrites every button legend, so the captions would change here if they still came from
    // any of them.
    for (int row = Va39001Model::FirstButtonRow; row <= Va39001Model::LastButtonRow; ++row)
        n32Store(model.get(), row, QStringLiteral("----"));
    // Equal captions would prove nothing if no legend had been changed at all.
    QVERIFY(!changed.isEmpty());
    QStringList after;
    for (const int row : captioned)
        after << n32Caption(*model, row);
    QCOMPARE(after, before);
}

void tst_Va39N32Model::names_longNameWholeInTheModelEightBytesOut_data()
{
    QTest::addColumn<int>("revision");
    // placeOf() takes the revision, so a name has its place per revision; both are run through the
    // same conversion.
    QTest::newRow("first") << 1;
    QTest::newRow("second") << 2;
}

void tst_Va39N32Model::names_longNameWholeInTheModelEightBytesOut()
{
    QFETCH(int, revision);
    // The revision is known only at run time, so n32Fresh cannot be used and its two calls are
    // repeated below. Deleting a Va39N32Modelv2 through the base pointer works because QObject's
    // destructor is virtual.
    std::unique_ptr<Va39N32Model> model(revision == 2 ? new Va39N32Modelv2 : new Va39N32Model);
    model->afterCreated();
    model->newFile();
    const QString longName = QStringLiteral("TWELVECHARSX");
    n32Store(model.get(), N32Rt8NameRow, longName);
    // The model keeps all 12 characters. The cut to RtNameLength is made in toEmbedded():
    // TWELVECHARSX leaves as TWELVECH, eight bytes with no closing zero.
    QCOMPARE(n32Edit(*model, N32Rt8NameRow).toString(), longName);
    QCOMPARE(model->toEmbedded(N32Rt8NameRow), QByteArray("TWELVECH"));
    // A short name fills its field with zeros.
    n32Store(model.get(), N32Rt10NameRow, QStringLiteral("DME"));
    // The explicit size matters: without it the QByteArray would end at the first zero and hold
    // three bytes instead of 3 + 5 = 8.
    QCOMPARE(model->toEmbedded(N32Rt10NameRow), QByteArray("DME\0\0\0\0\0", 8));
    // On the way back the name ends at the first zero, so eight bytes give the four characters
    // VOR1.
    QCOMPARE(model->fromEmbedded(N32Rt8NameRow, QByteArray("VOR1\0\0\0\0", 8)).toString(), QStringLiteral("VOR1"));
}

void tst_Va39N32Model::sheets_namedReceiversAndFixedPins_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("text");
    // Sheets 0 to 4 are P1, P2, P3, J1 and J2; P1 and J1 share the receive pins. The pins run RT
    // 7, RT 10, RT 8, not in the order of the name rows, and each LO pin is its HI pin plus 19, as
    // 10 and 29.
    for (const int sheet : {0, 3}) {
        QTest::addRow("sheet %d pin 10", sheet) << sheet << 10 << "ADF RX HI";
        QTest::addRow("sheet %d pin 11", sheet) << sheet << 11 << "DME RX HI";
        QTest::addRow("sheet %d pin 12", sheet) << sheet << 12 << "MKR RX HI";
        QTest::addRow("sheet %d pin 29", sheet) << sheet << 29 << "ADF RX LO";
        QTest::addRow("sheet %d pin 30", sheet) << sheet << 30 << "DME RX LO";
        QTest::addRow("sheet %d pin 31", sheet) << sheet << 31 << "MKR RX LO";
    }
    for (const int sheet : {1, 4}) {
        QTest::addRow("sheet %d pin 6", sheet) << sheet << 6 << "CALL ACTIVE";
        QTest::addRow("sheet %d pin 11", sheet) << sheet << 11 << "MFSW1 OUTPUT";
        QTest::addRow("sheet %d pin 12", sheet) << sheet << 12 << "ISO ANNUNCIATOR";
        QTest::addRow("sheet %d pin 16", sheet) << sheet << 16 << "SPARE";
    }
    // Other pins and sheets: the VA39-002 text.
    QTest::newRow("P1 pin 9") << 0 << 9 << QString();
    QTest::newRow("P2 pin 10") << 1 << 10 << QString();
    QTest::newRow("P3 pin 10") << 2 << 10 << QString();
    QTest::newRow("J2 pin 13") << 4 << 13 << QString();
}

void tst_Va39N32Model::sheets_namedReceiversAndFixedPins()
{
    QFETCH(int, sheet);
    QFETCH(int, pin);
    QFETCH(QString, text);
    const auto model = n32Fresh<Va39N32Model>();
    const auto base = n32Fresh<Va39002Model>();
    // Whatever the stored pin rows hold.
    for (const int value : {0, 1, 2}) {
        // Row 57 is the multi-function switch, 61 to 63 are J2 pins 6, 11 and 12. The base gets
        // the same values, so that a pin left to the VA39-002 is compared under equal conditions.
        for (const int row : {57, 61, 62, 63}) {
            n32Store(model.get(), row, value);
            n32Store(base.get(), row, value);
        }
        QCOMPARE(model->connectorText(sheet, pin), text.isEmpty() ? base->connectorText(sheet, pin) : text);
    }
    // The receive pins follow the names.
    n32Store(model.get(), N32Rt7NameRow, QStringLiteral("VOR"));
    n32Store(model.get(), N32Rt8NameRow, QStringLiteral("TCN"));
    n32Store(model.get(), N32Rt10NameRow, QStringLiteral("RAD"));
    // replace() edits text in place: "ADF RX HI" becomes "VOR RX HI", "SPARE" stays, and an empty
    // text stays empty and so still selects the base. No new name contains an old one, so a later
    // replacement cannot hit an earlier result.
    const QString renamed = text.replace(QLatin1String("ADF"), QLatin1String("VOR"))
                                .replace(QLatin1String("MKR"), QLatin1String("TCN"))
                                .replace(QLatin1String("DME"), QLatin1String("RAD"));
    QCOMPARE(model->connectorText(sheet, pin), renamed.isEmpty() ? base->connectorText(sheet, pin) : renamed);

    // The J2 interconnect's boxes 18 to 20 repeat boxes 21 to 23; other boxes and sheets as the base.
    for (int box = 1; box <= 24; ++box) {
        // Box 18 is expected to read as the base's box 21, 19 as 22 and 20 as 23; boxes 21 to 23
        // keep their own text too.
        const bool repeated = box >= 18 && box <= 20;
        QCOMPARE(model->interfaceText(4, box), base->interfaceText(4, repeated ? box + 3 : box));
        QCOMPARE(model->interfaceText(3, box), base->interfaceText(3, box));
    }
}

void tst_Va39N32Model::fixedRows_sameWhateverIsStored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("fixed");
    QTest::addColumn<QString>("label");
    // In each case the stored value differs from the fixed one; with equal values the test would
    // pass even if the row simply returned what it holds. An empty label stands for the base's
    // label.
    QTest::newRow("switch 0") << 57 << 0 << 1 << QString();
    QTest::newRow("J2 pin 6 0") << 61 << 0 << 1 << "CALL ACTIVE";
    QTest::newRow("J2 pin 11 0") << 62 << 0 << 2 << QString();
    QTest::newRow("J2 pin 11 1") << 62 << 1 << 2 << QString();
    QTest::newRow("J2 pin 12 0") << 63 << 0 << 1 << "ISO ANNUNCIATOR";
    QTest::newRow("J2 pin 12 2") << 63 << 2 << 1 << "ISO ANNUNCIATOR";
}

void tst_Va39N32Model::fixedRows_sameWhateverIsStored()
{
    QFETCH(int, row);
    QFETCH(int, stored);
    QFETCH(int, fixed);
    QFETCH(QString, label);
    const auto model = n32Fresh<Va39N32Model>();
    const auto base = n32Fresh<Va39002Model>();
    QCOMPARE(model->defaultValue(row).toInt(), fixed);
    n32Store(model.get(), row, stored);
    // The stored value survives in currentValue() while the edit role answers with the fixed one:
    // row 62 holding 0 reads as 2.
    QCOMPARE(model->currentValue(row).toInt(), stored);
    QCOMPARE(n32Edit(*model, row).toInt(), fixed);
    // Only the label of value 1 is replaced, and only in rows 61 and 63; the label of value 0
    // remains the base's.
    const QString expected = label.isEmpty() ? base->labelDisplayRole(row, 1).toString() : label;
    QCOMPARE(model->labelDisplayRole(row, 1).toString(), expected);
    QCOMPARE(model->labelDisplayRole(row, 0), base->labelDisplayRole(row, 0));
}

void tst_Va39N32Model::alerts_noneAndTheirRowsOutOfUse()
{
    const auto model = n32Fresh<Va39N32Model>();
    QCOMPARE(model->alertCount(), 0);
    QVERIFY(model->alertAudio().isEmpty());
    QVERIFY(model->alertAudioDataRows().isEmpty());
    QVERIFY(model->alertAudioFileRows().isEmpty());
    QVERIFY(model->alertAudioLevelRows().isEmpty());
    // First and last still span three rows although the lists above are empty, so a loop from
    // first to last does meet rows, all reading "N/A".
    QCOMPARE(model->firstAlertAudioDataRow(), 104);
    QCOMPARE(model->lastAlertAudioDataRow(), 106);
    // Rows 0 to 106: the unused rows are still counted.
    QCOMPARE(model->rowCount(), 107);
    // Stored alert files reach nothing and every alert row reads "N/A".
    for (const int row : {85, 86, 87})
        n32Store(model.get(), row, QStringLiteral("old.wav"));
    for (int row = 85; row <= 90; ++row) {
        QCOMPARE(model->data(model->index(row, 0), Qt::DisplayRole).toString(), QStringLiteral("N/A"));
        // Rows 85 to 87 were given "old.wav" above and must read back as an empty string. Rows 88
        // to 90 are checked for their display text only.
        if (row <= 87)
            QCOMPARE(n32Edit(*model, row), QVariant(QString()));
    }
    for (int row = 104; row <= 106; ++row)
        QCOMPARE(model->data(model->index(row, 0), Qt::DisplayRole).toString(), QStringLiteral("N/A"));
    // The names show themselves.
    QCOMPARE(model->data(model->index(N32Rt7NameRow, 0), Qt::DisplayRole).toString(), QStringLiteral("ADF"));
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it.
CORVANE_TEST_MAIN(tst_Va39N32Model)
#include "tst_va39n32model.moc"
