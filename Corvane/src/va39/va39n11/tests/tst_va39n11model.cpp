// The VA39-N11 model against the VA39-001's: the unused J1 pin 15 choice (row 59), the front-panel
// right music input (row 77), the fixed receive mute pins of the P1 and J1 sheets, and a data
// file that brings a value into the unused row.
#ifndef Q_MOC_RUN
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001model.h"
#include "va39n11model.h"
#include "vcore.h"

#include <QDir>
#include <QFile>

#include <memory>
#endif

namespace {

// Sheets of the VA39-001 numbering: the P1 connector and the J1 interconnect carry J1 pins 15/34.
const int Va39N11SheetCount = 6;
const int Va39N11PinCount = 50;
const int Va39N11P1Sheet = 0;
const int Va39N11J1Sheet = 3;

// Gives each caller its own model, taken through afterCreated() and newFile(), so a value set in
// one test cannot leak into another. The unique_ptr deletes it at the end of the test.
template<typename Model>
std::unique_ptr<Model> va39n11Fresh()
{
    auto model = std::make_unique<Model>();
    model->afterCreated();
    model->newFile();
    return model;
}

// Returns an empty array if the file cannot be opened, so a failed read shows up in the content
// checks that follow, such as the one for the product line.
QByteArray va39n11ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a data file that hold a key of J1 pin 15.
QList<QByteArray> va39n11PinLines(const QByteArray &text)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : text.split('\n')) {
        // Matches the bare pin name, so both a plain "J1Pin15=" line and one with the "(Not Used)"
        // key are collected.
        if (line.contains("J1Pin15"))
            lines << line;
    }
    return lines;
}

} // namespace

// Qt Test calls initTestCase() once before the other slots, and runs a slot with a _data partner
// once for each row that the partner adds. Three of the four checks compare against a fresh
// Va39001Model, so most expected values come from the base model and need no copy here.
class tst_Va39N11Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unusedPinRow_data();
    void unusedPinRow();
    void otherRows_asVa39001();
    void connectorText_fixedPinsOnP1AndJ1Only_data();
    void connectorText_fixedPinsOnP1AndJ1Only();
    void fileValue_keptAndSavedButWrittenAsZero();
};

void tst_Va39N11Model::initTestCase()
{
    // A failure here makes Qt Test skip the remaining test functions.
    QVERIFY(StagedFiles::installLevelTables());
    RtsFile::instance()->openFiles();
}

void tst_Va39N11Model::unusedPinRow_data()
{
    QTest::addColumn<QVariant>("stored");
    // The invalid QVariant stands for storing nothing, which leaves the row as newFile() set it.
    QTest::newRow("new data") << QVariant();
    QTest::newRow("zero") << QVariant(0);
    QTest::newRow("one from a file") << QVariant(1);
}

void tst_Va39N11Model::unusedPinRow()
{
    QFETCH(QVariant, stored);
    const auto model = va39n11Fresh<Va39N11Model>();
    if (stored.isValid())
        model->setCurrentValue(Va39001Model::J1Pin15Row, stored);
    const QModelIndex cell = model->index(Va39001Model::J1Pin15Row, CvnModel::CurrentValueColumn);

    QCOMPARE(model->headerData(Va39001Model::J1Pin15Row, Qt::Vertical).toString(),
             QStringLiteral("J1Pin15 (Not Used)"));
    QCOMPARE(model->flags(cell), Qt::NoItemFlags);
    QCOMPARE(model->defaultValue(Va39001Model::J1Pin15Row), QVariant(0));
    // The edit value 0 and the N/A text must hold in all three cases, even with 1 stored, because
    // the overrides ignore the value for this row.
    QCOMPARE(model->data(cell, Qt::EditRole), QVariant(0));
    QCOMPARE(model->data(cell, Qt::DisplayRole).toString(), QStringLiteral("N/A"));
    // What the unit gets is the VA39-001's setting 0.
    const auto base = va39n11Fresh<Va39001Model>();
    base->setCurrentValue(Va39001Model::J1Pin15Row, 0);
    // Comparing with a base model that holds 0 shows, in the case of a stored 1, that the override
    // also reaches the data meant for the unit and not just the view.
    QCOMPARE(model->toEmbedded(Va39001Model::J1Pin15Row), base->toEmbedded(Va39001Model::J1Pin15Row));
    // The stored value itself must survive, or opening and saving a file would lose it.
    if (stored.isValid())
        QCOMPARE(model->currentValue(Va39001Model::J1Pin15Row), stored);
    // The other columns keep the VA39-001's flags.
    QCOMPARE(model->flags(model->index(Va39001Model::J1Pin15Row, 1)),
             base->flags(base->index(Va39001Model::J1Pin15Row, 1)));
}

void tst_Va39N11Model::otherRows_asVa39001()
{
    const auto model = va39n11Fresh<Va39N11Model>();
    const auto base = va39n11Fresh<Va39001Model>();
    // Both captions are spelled out because this is the one name that the loop below exempts from
    // comparison.
    QCOMPARE(model->nameDisplayRole(Va39001Model::MusicRightInputLevelRow).toString(),
             QStringLiteral("Music Right (Front Panel):"));
    QCOMPARE(base->nameDisplayRole(Va39001Model::MusicRightInputLevelRow).toString(),
             QStringLiteral("Music Right (Front Panel & Rear Connector):"));
    for (int row = 0; row < base->rowCount(); ++row) {
        if (row == Va39001Model::J1Pin15Row)
            continue;
        const QModelIndex cell = model->index(row, CvnModel::CurrentValueColumn);
        const QModelIndex baseCell = base->index(row, CvnModel::CurrentValueColumn);
        // The row number is the failure message, since the comparison alone would not tell which
        // pass of the loop failed.
        QVERIFY2(model->flags(cell) == base->flags(baseCell), qPrintable(QString::number(row)));
        QVERIFY2(model->data(cell, Qt::DisplayRole) == base->data(baseCell, Qt::DisplayRole),
                 qPrintable(QString::number(row)));
        QVERIFY2(model->defaultValue(row) == base->defaultValue(row), qPrintable(QString::number(row)));
        QCOMPARE(model->headerData(row, Qt::Vertical), base->headerData(row, Qt::Vertical));
        if (row != Va39001Model::MusicRightInputLevelRow)
            QCOMPARE(model->nameDisplayRole(row), base->nameDisplayRole(row));
    }
}

void tst_Va39N11Model::connectorText_fixedPinsOnP1AndJ1Only_data()
{
    QTest::addColumn<int>("pinChoice");
    QTest::newRow("music right") << 0;
    QTest::newRow("digital tie") << 1;
}

void tst_Va39N11Model::connectorText_fixedPinsOnP1AndJ1Only()
{
    QFETCH(int, pinChoice);
    const auto model = va39n11Fresh<Va39N11Model>();
    const auto base = va39n11Fresh<Va39001Model>();
    model->setCurrentValue(Va39001Model::J1Pin15Row, pinChoice);
    // The base stays at 0 while the other model takes 0 or 1, so both data rows must yield the
    // same texts: a stored 1 may not reach the sheets.
    base->setCurrentValue(Va39001Model::J1Pin15Row, 0);
    for (int sheet = 0; sheet < Va39N11SheetCount; ++sheet) {
        const bool fixed = sheet == Va39N11P1Sheet || sheet == Va39N11J1Sheet;
        for (int pin = 1; pin <= Va39N11PinCount; ++pin) {
            // Expected texts start from the base and are replaced only for pins 15 and 34 on
            // sheets 0 and 3, which makes 4 of the 6 x 50 = 300 texts.
            QString expected = base->connectorText(sheet, pin);
            if (fixed && pin == 15)
                expected = QStringLiteral("RX MUTE");
            else if (fixed && pin == 34)
                expected = QStringLiteral("SPARE");
            QVERIFY2(model->connectorText(sheet, pin) == expected,
                     qPrintable(QStringLiteral("sheet %1 pin %2: %3").arg(sheet).arg(pin).arg(model->connectorText(sheet, pin))));
        }
        // Box texts have no exceptions, so boxes 0 to 24 must match the base on each sheet, also
        // when 1 is stored.
        for (int box = 0; box <= 24; ++box)
            QCOMPARE(model->interfaceText(sheet, box), base->interfaceText(sheet, box));
    }
}

// Follows a stored 1 through a write, a read into a second model and another write.
void tst_Va39N11Model::fileValue_keptAndSavedButWrittenAsZero()
{
    const QString folder = VCore::programPath(QStringLiteral("files"));
    // mkpath() also succeeds when the folder already exists, so repeated runs pass this step.
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/pin15.cvn");
    const auto model = va39n11Fresh<Va39N11Model>();
    // A file of the program with the unused row set.
    model->setCurrentValue(Va39001Model::J1Pin15Row, 1);
    QVERIFY(model->writeFile(path, false));
    const QByteArray saved = va39n11ReadAll(path);
    QVERIFY2(saved.contains("Product=VA39-N11"), saved.constData());
    // The row is saved under its "(Not Used)" key, so the plain key must not appear.
    QVERIFY(!saved.contains("J1Pin15="));

    const auto reader = va39n11Fresh<Va39N11Model>();
    QVERIFY(reader->readFile(path));
    QCOMPARE(reader->currentValue(Va39001Model::J1Pin15Row).toInt(), 1);
    // The same row now gives 1 as its stored value and 0 through the edit role.
    QCOMPARE(reader->data(reader->index(Va39001Model::J1Pin15Row, 0), Qt::EditRole), QVariant(0));
    const QString again = folder + QStringLiteral("/again.cvn");
    QVERIFY(reader->writeFile(again, false));
    // Only the pin lines are compared, so other differences between the two files do not matter
    // here.
    QCOMPARE(va39n11PinLines(va39n11ReadAll(again)), va39n11PinLines(saved));
    // Requiring exactly one line keeps the comparison above from passing on two empty lists.
    QCOMPARE(va39n11PinLines(saved).size(), 1);
}

// The test class is declared in a source file, so its moc output has to be included below for the
// Q_OBJECT code to link.
CORVANE_TEST_MAIN(tst_Va39N11Model)
#include "tst_va39n11model.moc"
