/*
 * Round-trips a model through a data file and feeds it files with values it has to refuse. The
 * data files are staged and the shared radio table is created once, before any test builds a
 * model. Both tests then start from a model in new-file state: one edits it, writes it and
 * compares it with a second model that read the file back, while the other hands its model to a
 * shared check driven by the data rows.
 */
#ifndef Q_MOC_RUN
#include "va15001model.h"

#include "audiosystemsmodel.h"
#include "malformedfile.h"
#include "nonaircraftradios.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <memory>
#endif

using CorvaneTest::DataFileValues;
using CorvaneTest::refusedKeys;

namespace {

// The caller owns the returned model. Writer and reader both start here in the same new-file
// state, so an edited value that the file lost would show as a difference.
std::unique_ptr<Va15001Model> makeVa15FileModel()
{
    auto model = std::make_unique<Va15001Model>();
    model->afterCreated();
    model->newFile();
    return model;
}

} // namespace

// The VA15-001's configuration in data files: every row kept, and values its rows cannot hold
// refused, the mic level against the table its impedance chooses.
class tst_Va15001ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void writeRead_keepsEveryRow();
    void malformedFile_refusedValuesKept_data();
    void malformedFile_refusedValuesKept();
};

void tst_Va15001ModelFile::initTestCase()
{
    // Staged before the tables are created, so that they find their files.
    for (const char *file : {"products/va15001/va15001.dat", "corvanedat/audiosystems.csv",
                             "corvanedat/non-aircraftradios.csv"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    AudioSystemsModel::destroyInstance();
    g_nonAircraftRadios = new NonAircraftRadios;
}

void tst_Va15001ModelFile::cleanupTestCase()
{
    delete g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    AudioSystemsModel::destroyInstance();
}

void tst_Va15001ModelFile::writeRead_keepsEveryRow()
{
    const auto written = makeVa15FileModel();
    // The equipment first: its rules reset the levels set after it.
    const QList<QPair<int, QVariant>> edits = {
        {Va15001Model::CommentsRow, "hangar 2"},  {Va15001Model::AudioSystemRow, 2},
        {Va15001Model::RadioRow, 2},              {Va15001Model::MicImpedanceRow, 1},
        {Va15001Model::MicBiasRow, 1},            {Va15001Model::MicAttenuatePlusRow, "0.030"},
        {Va15001Model::SidetoneEnabledRow, 1},    {Va15001Model::SidetonePlusRow, "-6"},
        {Va15001Model::RxAttenuatePlusRow, "2.50"}};
    for (const auto &edit : edits)
        QVERIFY2(written->setData(written->index(edit.first, 0), edit.second, Qt::EditRole),
                 qPrintable(QString::number(edit.first)));
    const QString path = VCore::programPath(QStringLiteral("va15001.cvn"));
    QVERIFY(written->writeFile(path, false));

    const auto read = makeVa15FileModel();
    QVERIFY(read->readFile(path));
    for (int row = 0; row < read->rowCount(); ++row) {
        QVERIFY2(CvnModel::sameValue(read->data(read->index(row, 0), Qt::EditRole).toString(),
                                     written->data(written->index(row, 0), Qt::EditRole)),
                 qPrintable(QString::number(row)));
    }
    QVERIFY(read->cmp(written.get()));
    // The edits set only the plus leg to 0.030, so this shows that the minus leg carries the same
    // level after reading.
    QCOMPARE(read->data(read->index(Va15001Model::MicAttenuateMinusRow, 0), Qt::EditRole).toString(),
             QStringLiteral("0.030"));
    // Reading fills the rows but must not count as an edit by the user.
    QVERIFY(!read->isModified());
}

void tst_Va15001ModelFile::malformedFile_refusedValuesKept_data()
{
    CorvaneTest::malformedFileColumns();
    const QString va15 = QStringLiteral("VA15-001");
    // Impedance 1 chooses the table that holds 0.010, so the level is kept. The next row gives the
    // same level with impedance 0 and expects it to be refused.
    QTest::newRow("8-ohm mic level") << va15 << DataFileValues{{"Mic Impedance", "1"}, {"Mic Attenuate+", "0.010"}}
                                     << true << "Mic Attenuate+" << "0.010" << "";
    QTest::newRow("8-ohm mic level with a 150-ohm mic")
        << va15 << DataFileValues{{"Mic Impedance", "0"}, {"Mic Attenuate+", "0.010"}} << true << "Mic Attenuate+"
        << "" << refusedKeys("Mic Attenuate+");
    // The round trip above stores -6, whereas a positive 6 has to be refused.
    QTest::newRow("sidetone past the table") << va15 << DataFileValues{{"Sidetone+", "6"}} << true << "Sidetone+"
                                             << "" << refusedKeys("Sidetone+");
    QTest::newRow("rx level not a number") << va15 << DataFileValues{{"Rx Attenuate-", "loud"}} << true
                                           << "Rx Attenuate-" << "" << refusedKeys("Rx Attenuate-");
    QTest::newRow("radio") << va15 << DataFileValues{{"Non-A/C Radio", "2"}} << true << "Non-A/C Radio" << "2" << "";
    // 256 is the first number that does not fit a byte. Cut to eight bits it would turn into 0,
    // and the 300 of the next row into 44, so both have to be refused and not wrapped.
    QTest::newRow("radio past 255") << va15 << DataFileValues{{"Non-A/C Radio", "256"}} << true << "Non-A/C Radio"
                                    << "" << refusedKeys("Non-A/C Radio");
    QTest::newRow("switch past 255") << va15 << DataFileValues{{"Mic Bias", "300"}} << true << "Mic Bias" << ""
                                     << refusedKeys("Mic Bias");
    QTest::newRow("other product") << QStringLiteral("VA14-001") << DataFileValues{{"Comments", "other"}} << false
                                   << "Comments" << "" << "The file was saved for a VA14-001.";
}

void tst_Va15001ModelFile::malformedFile_refusedValuesKept()
{
    // The check gets only the model, and takes the current data row's columns by itself.
    const auto model = makeVa15FileModel();
    CorvaneTest::checkMalformedFile(*model);
}

CORVANE_TEST_MAIN(tst_Va15001ModelFile)
#include "tst_va15001modelfile.moc"
