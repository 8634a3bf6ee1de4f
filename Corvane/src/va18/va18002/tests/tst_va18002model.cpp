// The VA18-002 model is the VA15-001's under its own product code: every row, column and role
// the same, also after the equipment changes; only the P7 pin texts are its own.
#ifndef Q_MOC_RUN
#include "va18002model.h"

#include "audiosystemsmodel.h"
#include "nonaircraftradios.h"
#include "programfolder.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <QFile>

#include <memory>
#endif

namespace {

// One audio system and one radio besides the defaults, so that choosing them moves the levels.
const char *const va18002AudioSystemsCsv =
    "\"Id\",\"Name\",\"Company\",\"Model\",\"MIC Output\",\"n\",\"Phones Input\",\"n\",\"Music Input\",\"n\","
    "\"Aux Output\",\"n\",\"Stereo\",\"Description\"\n"
    "\"1\",\"\",\"Acme\",\"Panel A\",\"\",\"\",\"\",\"\",\"2.50\",\"\",\"0.150\",\"150 mV\",\"1\",\"\"\n"
    "\"2\",\"\",\"Acme\",\"Panel B\",\"\",\"\",\"\",\"\",\"5.00\",\"\",\"0.080\",\"80 mV\",\"0\",\"\"\n";
// The ids jump from 1 to 4, so the second radio's id differs from its position in the file.
const char *const va18002RadiosCsv =
    "\"Id\",\"Name\",\"Company\",\"Model\",\"Radio Type\",\"Rx Output\",\"n\",\"MIC Input\",\"Impedance\","
    "\"Push To Talk\",\"Bluetooth Profile\",\"Description\"\n"
    "\"1\",\"\",\"Hand\",\"Talkie\",\"1\",\"0.60\",\"\",\"0.05\",\"150\",\"1\",\"2\",\"\"\n"
    "\"4\",\"\",\"Scan\",\"Master\",\"2\",\"2.20\",\"\",\"\",\"8\",\"0\",\"1\",\"\"\n";

// The dump compares just the roles listed here, so a role added to the model has to be added to
// this list before a difference in it can show up.
const int va18002Roles[] = {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole, Qt::UserRole, Qt::UserRole + 1,
                            Qt::UserRole + 2, Qt::UserRole + 3, Qt::UserRole + 4, Qt::UserRole + 5,
                            Qt::UserRole + 6, Qt::UserRole + 7};

// Both models go through the same steps here, so a difference between their dumps comes from the
// classes and not from how they were set up.
template <typename Model> std::unique_ptr<Model> va18002MakeModel()
{
    auto model = std::make_unique<Model>();
    // Called outside the constructor, when virtual calls already reach the finished Model type.
    model->afterCreated();
    model->setDefaultData();
    return model;
}

// Everything a row shows, reads and writes, one line a row.
QStringList va18002Dump(const Va15001Model &model)
{
    // Gives one text line for each row; two models behave alike here when their lists are equal
    // line by line.
    QStringList dump;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The embedded bytes are written as hex, so a zero or unprintable byte still compares as
        // readable text.
        QStringList cells{model.headerData(row, Qt::Vertical).toString(), model.nameDisplayRole(row).toString(),
                          model.memoryDotAddress(row), model.undoNameDisplayRole(row).toString(),
                          QString::number(model.rowHasWidget(row)), QString::fromLatin1(model.toEmbedded(row).toHex())};
        // Each cell adds its flags and then one entry for each role. A role without a value adds
        // an empty entry, so the entries of two dumps stay aligned.
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            cells << QString::number(int(model.flags(index)));
            for (int role : va18002Roles)
                cells << model.data(index, role).toString();
        }
        dump << cells.join(QLatin1Char('|'));
    }
    return dump;
}

} // namespace

// Each test builds fresh models through va18002MakeModel(), so an equipment change in one case
// does not reach the next. What the tests share is set up once in initTestCase(): the level file,
// the two equipment tables and g_nonAircraftRadios.
class tst_Va18002Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void identity();
    void fullDump_asVa15001_data();
    void fullDump_asVa15001();
    void connectorText_p7Pins_data();
    void connectorText_p7Pins();
    void interfaceText_empty();
};

void tst_Va18002Model::initTestCase()
{
    // The VA18-002 has no level file of its own; identity() checks that it names this one.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va15001/va15001.dat")));
    for (const auto &[name, text] : {std::pair{"corvanedat/audiosystems.csv", va18002AudioSystemsCsv},
                                     std::pair{"corvanedat/non-aircraftradios.csv", va18002RadiosCsv}}) {
        QFile file(VCore::programPath(QString::fromLatin1(name)));
        // QFile::open() does not create missing folders, so the folder has to exist first.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Follows the writing of the tables, so that an instance made from here on finds the new rows.
    AudioSystemsModel::destroyInstance();
    // Has no parent, so cleanupTestCase() must delete it.
    g_nonAircraftRadios = new NonAircraftRadios;
}

void tst_Va18002Model::cleanupTestCase()
{
    delete g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    AudioSystemsModel::destroyInstance();
}

void tst_Va18002Model::identity()
{
    const auto model = va18002MakeModel<Va18002Model>();
    QCOMPARE(model->objectName(), QStringLiteral("Va18002Model"));
    QCOMPARE(model->productModel(), QStringLiteral("VA18-002"));
    QCOMPARE(model->productDescription(), QStringLiteral("Radio Interface Panel"));
    QCOMPARE(model->rowCount(), 20);
    QCOMPARE(model->columnCount(), 15);
    // The path is the VA15-001's, so both products take their levels from one file.
    QCOMPARE(model->productDataFile(), VCore::programPath(QStringLiteral("products/va15001/va15001.dat")));
}

void tst_Va18002Model::fullDump_asVa15001_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QVariantList>("values");
    // With empty lists the edit loop does not run, and the models are compared as setDefaultData()
    // left them.
    QTest::newRow("defaults") << QList<int>() << QVariantList();
    // The values are ids from the tables above: audio system 2 is "Panel B" and radio 4 is
    // "Master".
    QTest::newRow("other equipment") << QList<int>{Va15001Model::AudioSystemRow, Va15001Model::RadioRow}
                                     << QVariantList{2, 4};
    // Entries pair up by position: the three switch rows get 1 and the comments row gets the text.
    QTest::newRow("switches and levels")
        << QList<int>{Va15001Model::MicImpedanceRow, Va15001Model::MicBiasRow, Va15001Model::SidetoneEnabledRow,
                      Va15001Model::CommentsRow}
        << QVariantList{1, 1, 1, QStringLiteral("panel in the rack")};
}

void tst_Va18002Model::fullDump_asVa15001()
{
    QFETCH(QList<int>, rows);
    QFETCH(QVariantList, values);
    const auto panel = va18002MakeModel<Va18002Model>();
    const auto adapter = va18002MakeModel<Va15001Model>();
    for (int i = 0; i < rows.size(); ++i) {
        // The cast gives both list entries the same pointer type, which the braced list needs to
        // be iterated.
        for (Va15001Model *model : {static_cast<Va15001Model *>(panel.get()), adapter.get()})
            QVERIFY(model->setData(model->index(rows.at(i), CvnModel::CurrentValueColumn), values.at(i)));
    }
    const QStringList mine = va18002Dump(*panel);
    const QStringList theirs = va18002Dump(*adapter);
    // Without this count, two empty dumps would pass the loop below.
    QCOMPARE(mine.size(), 20);
    for (int row = 0; row < mine.size(); ++row)
        QCOMPARE(mine.at(row), theirs.at(row));
}

void tst_Va18002Model::connectorText_p7Pins_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("text");
    // Indexed by pin - 1, as pins count from 1: pin 3 is named[2], "PTT HI".
    const char *const named[] = {"A/C GND",          "PTT LO",        "PTT HI",       "RECEIVE INPUT LO",
                                 "RECEIVE INPUT HI", "MIC OUTPUT LO", "MIC OUTPUT HI"};
    for (int pin = 1; pin <= 7; ++pin)
        QTest::addRow("P7 pin %d", pin) << 0 << pin << QString::fromLatin1(named[pin - 1]);
    // Spares are numbered from 1 again: pin 8 gives "SPARE 1" and pin 10 gives "SPARE 3".
    for (int pin = 8; pin <= 10; ++pin)
        QTest::addRow("P7 pin %d", pin) << 0 << pin << QStringLiteral("SPARE %1").arg(pin - 7);
    // Only sheet 0 carries pin texts. Another sheet, even a negative one, must give an empty
    // string for a pin number that is valid on sheet 0.
    QTest::newRow("sheet 1") << 1 << 1 << QString();
    QTest::newRow("sheet 2 pin 8") << 2 << 8 << QString();
    QTest::newRow("sheet -1") << -1 << 3 << QString();
}

void tst_Va18002Model::connectorText_p7Pins()
{
    QFETCH(int, sheet);
    QFETCH(int, pin);
    QFETCH(QString, text);
    const auto model = va18002MakeModel<Va18002Model>();
    QCOMPARE(model->connectorText(sheet, pin), text);
}

void tst_Va18002Model::interfaceText_empty()
{
    const auto model = va18002MakeModel<Va18002Model>();
    // Pin 0 lies below the first real pin and must give an empty text too.
    for (int sheet = 0; sheet < 3; ++sheet) {
        for (int pin = 0; pin <= 10; ++pin)
            QVERIFY(model->interfaceText(sheet, pin).isEmpty());
    }
}

CORVANE_TEST_MAIN(tst_Va18002Model)
#include "tst_va18002model.moc"
