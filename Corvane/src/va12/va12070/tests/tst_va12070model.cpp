// The VA12-070 model: its own names over the VA12-001's rows, and data files that the two products
// refuse from each other.
#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va12001model.h"
#include "va12070model.h"
#include "vcore.h"

#include <QDir>
#include <QSettings>

#include <memory>
#endif

namespace {

// Builds a model ready for use, with afterCreated() before newFile(). It is returned as the common
// base CvnModel, so that the tests can treat both products alike and choose between them at run
// time.
template <typename Model>
std::unique_ptr<CvnModel> va12070NewModel()
{
    auto model = std::make_unique<Model>();
    model->afterCreated();
    model->newFile();
    return model;
}

} // namespace

// Compares models of the two products cell by cell and then through their data files. Tests that
// change values build fresh models, so no edits carry over from one to the next.
class tst_Va12070Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void names();
    void rows_asTheVa12001s_data();
    void rows_asTheVa12001s();
    void ownFile_roundTrip();
    void files_refusedAcrossProducts_data();
    void files_refusedAcrossProducts();
};

void tst_Va12070Model::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
    // The file tests save into this folder, so it has to exist before the first writeFile().
    QVERIFY(QDir().mkpath(VCore::programPath(QStringLiteral("files"))));
}

void tst_Va12070Model::names()
{
    Va12070Model model;
    model.afterCreated();
    QCOMPARE(model.objectName(), QStringLiteral("Va12070Model"));
    QCOMPARE(model.productModel(), QStringLiteral("VA12-070"));
    // Va12070Model does not override this; the inherited function has to arrive at the VA12-070's
    // own picture name.
    QCOMPARE(model.renderingPixMapName(), QStringLiteral("VA12-070"));
    QCOMPARE(model.productDescription(), QStringLiteral("Audio Controller - Ten Transceiver with RX Volume Control"));
    QCOMPARE(model.rowCount(), 176);
    QCOMPARE(model.columnCount(), 15);
    QCOMPARE(model.modelVersion(), 1);
    // Type and family are not overridden either, so these are the inherited placeholder texts.
    QCOMPARE(model.productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model.productFamily(), QStringLiteral("Product Family Not Specified"));
    QVERIFY(model.toJsonObject().isEmpty());
    // The level tables are the VA12-001's file.
    QVERIFY(model.productDataFile().endsWith(QStringLiteral("products/va12001/va12001.dat")));
}

// Each entry is one column and role pair, and the test walks all 176 rows for it. A failure is
// thus reported under the name of the aspect that differs, such as "levels" or "bus address".
void tst_Va12070Model::rows_asTheVa12001s_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::newRow("value") << int(CvnModel::CurrentValueColumn) << int(Qt::EditRole);
    QTest::newRow("shown") << int(CvnModel::CurrentValueColumn) << int(Qt::DisplayRole);
    QTest::newRow("levels") << int(CvnModel::CurrentValueColumn) << int(CvnModel::LookupValuesRole);
    QTest::newRow("legend set") << int(CvnModel::CurrentValueColumn) << int(Va12001Model::LegendSetRole);
    QTest::newRow("default") << int(CvnModel::DefaultValueColumn) << int(Qt::EditRole);
    QTest::newRow("name") << int(CvnModel::NameColumn) << int(Qt::DisplayRole);
    QTest::newRow("embedded") << int(CvnModel::EmbeddedValueColumn) << int(Qt::EditRole);
    QTest::newRow("address") << int(CvnModel::MemoryFieldColumn) << int(Qt::EditRole);
    QTest::newRow("bus address") << int(CvnModel::BusAddressColumn) << int(Qt::EditRole);
    QTest::newRow("register") << int(CvnModel::MemoryAddressColumn) << int(Qt::EditRole);
}

// Every row is the VA12-001's: value, levels, names and memory place.
void tst_Va12070Model::rows_asTheVa12001s()
{
    QFETCH(int, column);
    QFETCH(int, role);
    // Both models come fresh from newFile(), so the comparison is between starting values.
    const auto theirs = va12070NewModel<Va12001Model>();
    const auto ours = va12070NewModel<Va12070Model>();
    // Puts the row number in front of the text so that a failed comparison tells where it
    // happened: a value of 11 in row 74 reads "74: 11".
    const auto cell = [&](const CvnModel &model, int row) {
        const QVariant value = model.data(model.index(row, column), role);
        // A list is joined by hand because QVariant::toString() gives an empty string for a list
        // of several entries, and two different lists would then compare as equal.
        const QString text = value.type() == QVariant::StringList ? value.toStringList().join('|') : value.toString();
        return QStringLiteral("%1: %2").arg(row).arg(text);
    };
    int levelRows = 0;
    for (int row = 0; row < 176; ++row) {
        QCOMPARE(ours->headerData(row, Qt::Vertical).toString(), theirs->headerData(row, Qt::Vertical).toString());
        QCOMPARE(cell(*ours, row), cell(*theirs, row));
        // Counts the rows that offer lookup values in this column, whatever role is being
        // compared.
        levelRows += ours->data(ours->index(row, column), CvnModel::LookupValuesRole).toStringList().isEmpty() ? 0 : 1;
    }
    // Two models without any level tables would agree on every row, so the "levels" case also
    // demands that at least one row has some.
    if (role == CvnModel::LookupValuesRole)
        QVERIFY(levelRows > 0);
}

void tst_Va12070Model::ownFile_roundTrip()
{
    const auto model = va12070NewModel<Va12070Model>();
    // One text value and one number, so that both kinds go through the file.
    QVERIFY(model->setData(model->index(0, 0), QStringLiteral("ramp 2")));
    QVERIFY(model->setData(model->index(74, 0), 11));
    const QString saved = VCore::programPath(QStringLiteral("files/va12070.cvn"));
    QVERIFY(model->writeFile(saved, false));
    // Reads the file directly as INI, without the model. The product code stored here says which
    // product the file belongs to.
    QCOMPARE(QSettings(saved, QSettings::IniFormat).value(QStringLiteral("Corvane/Product")).toString(),
             QStringLiteral("VA12-070"));

    // A second, fresh model does the reading, so the edited values can only have come from the
    // file.
    const auto again = va12070NewModel<Va12070Model>();
    CorvaneTest::ModalAnswerer none(QMessageBox::Ok);
    QVERIFY(again->readFile(saved));
    QVERIFY2(!none.answered(), qPrintable(none.text()));
    QCOMPARE(again->currentValue(0).toString(), QStringLiteral("ramp 2"));
    // Compared as a number because a value read back from an INI file can arrive as text.
    QCOMPARE(again->currentValue(74).toInt(), 11);
}

void tst_Va12070Model::files_refusedAcrossProducts_data()
{
    // The flag names the writer; the reader is the other product. Both directions are covered, so
    // neither model may accept the other's file.
    QTest::addColumn<bool>("savedBy070");
    QTest::newRow("VA12-001 file, VA12-070 reads") << false;
    QTest::newRow("VA12-070 file, VA12-001 reads") << true;
}

void tst_Va12070Model::files_refusedAcrossProducts()
{
    QFETCH(bool, savedBy070);
    const auto writer = savedBy070 ? va12070NewModel<Va12070Model>() : va12070NewModel<Va12001Model>();
    const auto reader = savedBy070 ? va12070NewModel<Va12001Model>() : va12070NewModel<Va12070Model>();
    // A recognisable text in row 0 shows afterwards whether anything from the refused file got
    // into the reader.
    QVERIFY(writer->setData(writer->index(0, 0), QStringLiteral("other product")));
    const QString saved = VCore::programPath(QStringLiteral("files/other.cvn"));
    QVERIFY(writer->writeFile(saved, false));

    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!reader->readFile(saved));
    QVERIFY(answer.answered());
    // The message names the product that wrote the file, not the one reading it. When the VA12-001
    // wrote it, the text ends in "saved for a VA12-001."
    QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a %1.").arg(writer->productModel()));
    // Refusing means more than returning false: the reader must not have taken over the file's
    // value.
    QVERIFY(reader->currentValue(0).toString() != QLatin1String("other product"));
}

CORVANE_TEST_MAIN(tst_Va12070Model)
#include "tst_va12070model.moc"
