// The VRX2-002 model against the second-version VRX2-004's: its answers, its rows, the speaker
// connector's texts and the files each product accepts.
#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"
#include "vrx2001testmodel.h"
#include "vrx2002model.h"
#include "vrx2004testmodel.h"

#include <QDir>
#include <QSettings>
#endif

namespace {

// Returned as the common base class so that the tests can hold the models of all three products
// alike; virtual calls still reach Vrx2002Model. newFile follows afterCreated, so the caller gets
// a model that is ready to read and change.
std::unique_ptr<Vrx2001Model> vrx2002NewModel()
{
    auto model = std::make_unique<Vrx2002Model>();
    model->afterCreated();
    model->newFile();
    return model;
}

// The models of the three plug-ins by the name a test table gives them.
std::unique_ptr<Vrx2001Model> vrx2002AnyModel(const QString &className)
{
    if (className == QLatin1String("Vrx2002Model"))
        return vrx2002NewModel();
    if (className == QLatin1String("Vrx2001Modelv2"))
        return vrx2001NewModel(2);
    // A name that is neither of the two above is passed on as it is, so a test table has to spell
    // the VRX2-004 class exactly.
    return vrx2004NewModel(className);
}

// Another function on each configurable P3 pin, so that the texts that follow the model change.
void vrx2002Reconfigure(Vrx2001Model *model)
{
    // Each row is sure to get a different value: 0 becomes 1, and anything else, such as 3,
    // becomes 0. A failing QVERIFY returns from this helper only; the calling test runs on with
    // the failure recorded.
    for (int row : {Vrx2001Model::J3Pin5Row, Vrx2001Model::J3Pin18Row, Vrx2001Model::J3Pin23Row}) {
        const int now = model->currentValue(row).toInt();
        QVERIFY(model->setData(model->index(row, CvnModel::CurrentValueColumn), now == 0 ? 1 : 0));
    }
}

} // namespace

class tst_Vrx2002Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void answers();
    void rows_theVrx2004sSecondVersion();
    void speakerConnector_data();
    void speakerConnector();
    void otherConnectors_unchanged();
    void file_savedAsVrx2002();
    void otherProductFile_refused_data();
    void otherProductFile_refused();
};

void tst_Vrx2002Model::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // Opened only after the three files are staged, and before a test creates its first model.
    RtsFile::instance()->openFiles();
    // The tests that write files put them in this folder, so it has to exist before they run.
    QVERIFY(QDir().mkpath(VCore::programPath(QStringLiteral("files"))));
}

void tst_Vrx2002Model::answers()
{
    // Held through the base class pointer, so the answers below also show that the overrides are
    // reached by virtual calls.
    const auto model = vrx2002NewModel();
    QCOMPARE(model->objectName(), QStringLiteral("Vrx2002Model"));
    QCOMPARE(model->metaObject()->className(), "Vrx2002Model");
    QCOMPARE(model->productModel(), QStringLiteral("VRX2-002"));
    QCOMPARE(model->productDescription(), QStringLiteral("Dual Remote Audio Controller - Speaker Amp"));
    QCOMPARE(model->renderingPixMapName(), QStringLiteral("VRX2-002"));
    QCOMPARE(model->modelVersion(), 2);
    QCOMPARE(model->rowCount(), 235);
    QCOMPARE(model->columnCount(), 15);
    QCOMPARE(model->messageCount(), 3);
    QCOMPARE(model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model->productFamily(), QStringLiteral("Product Family Not Specified"));
}

// Header, address, default and the flags of column 0 of every row are the second-version
// VRX2-004's, the "(Not Used)" message rows included.
void tst_Vrx2002Model::rows_theVrx2004sSecondVersion()
{
    const auto model = vrx2002NewModel();
    const auto base = vrx2004NewModel(QStringLiteral("Vrx2004Modelv2"));
    // Makes one text of each row, with the row number in front, so that a failing comparison of
    // the two lists names the row that differs.
    const auto dump = [](const Vrx2001Model &m) {
        QStringList rows;
        for (int row = 0; row < m.rowCount(); ++row) {
            rows << QStringLiteral("%1: %2|%3|%4|%5")
                        .arg(row)
                        .arg(m.headerData(row, Qt::Vertical).toString(), m.memoryDotAddress(row),
                             m.data(m.index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString())
                        .arg(int(m.flags(m.index(row, 0))));
        }
        return rows;
    };
    const QStringList rows = dump(*model);
    // The count and the unused row are checked besides the comparison, because two dumps that were
    // equally short or empty would also be equal.
    QCOMPARE(rows.size(), 235);
    QCOMPARE(rows, dump(*base));
    QVERIFY(rows.at(213).contains(QLatin1String("(Not Used)")));
}

void tst_Vrx2002Model::speakerConnector_data()
{
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("text");
    // The index is the pin number itself, unlike in the model's table. The blank first and last
    // entries are pins 0 and 16, just outside the connector on either side.
    const char *const texts[] = {"",
                                 "POWER INPUT",
                                 "SPEAKER INPUT1 HI",
                                 "SPEAKER INPUT2 HI",
                                 "SPEAKER INPUT3 HI",
                                 "SPEAKER MIC HI",
                                 "SPEAKER LEVEL AND MUTE HI",
                                 "SPEAKER PTT",
                                 "SPEAKER OUTPUT HI",
                                 "POWER GROUND",
                                 "SPEAKER INPUT1 LO",
                                 "SPEAKER INPUT2 LO",
                                 "SPEAKER INPUT3 LO",
                                 "SPEAKER MIC LO",
                                 "SPEAKER LEVEL AND MUTE LO",
                                 "SPEAKER OUTPUT LO",
                                 ""};
    for (int pin = 0; pin <= 16; ++pin)
        QTest::newRow(qPrintable(QString::number(pin))) << pin << QString::fromLatin1(texts[pin]);
}

// P8's pin-out is fixed: the same texts on defaults and on a changed configuration.
void tst_Vrx2002Model::speakerConnector()
{
    QFETCH(int, pin);
    QFETCH(QString, text);
    auto model = vrx2002NewModel();
    const auto base = vrx2004NewModel(QStringLiteral("Vrx2004Modelv2"));
    QCOMPARE(model->connectorText(Vrx2002Model::SpeakerConnector, pin), text);
    // Outside pins 1 to 15 the model hands the question to its base class, so the blank expected
    // there must be the base model's own answer.
    if (pin < 1 || pin > 15)
        QCOMPARE(text, base->connectorText(Vrx2002Model::SpeakerConnector, pin));
    // Connector 2 is P3, and pin 18 is one of the pins being reconfigured. Its changed text proves
    // that the configuration did change; without that, the unchanged speaker text would prove
    // nothing.
    const QString p3Pin18 = model->connectorText(2, 18);
    vrx2002Reconfigure(model.get());
    QVERIFY(model->connectorText(2, 18) != p3Pin18);
    QCOMPARE(model->connectorText(Vrx2002Model::SpeakerConnector, pin), text);
}

// Every other connector's pins and boxes are the VRX2-004's, on defaults and after the pin
// functions were changed.
void tst_Vrx2002Model::otherConnectors_unchanged()
{
    auto model = vrx2002NewModel();
    auto base = vrx2004NewModel(QStringLiteral("Vrx2004Modelv2"));
    // The first pass compares the defaults. Both models are then changed in the same way for the
    // second pass; the change after that pass has no effect on the result.
    for (int pass = 0; pass < 2; ++pass) {
        for (int connector = 0; connector < 16; ++connector) {
            for (int pin = 0; pin <= 63; ++pin) {
                if (connector != Vrx2002Model::SpeakerConnector)
                    QCOMPARE(model->connectorText(connector, pin), base->connectorText(connector, pin));
                // Compared for the speaker connector too, since only connectorText is overridden
                // for it.
                QCOMPARE(model->interfaceText(connector, pin), base->interfaceText(connector, pin));
            }
        }
        vrx2002Reconfigure(model.get());
        vrx2002Reconfigure(base.get());
    }
    // Guards against a hollow success: the loops would also pass if both models answered with
    // blanks throughout.
    QVERIFY(!model->connectorText(0, 1).isEmpty());
}

void tst_Vrx2002Model::file_savedAsVrx2002()
{
    const auto model = vrx2002NewModel();
    QVERIFY(model->setData(model->index(0, 0), QStringLiteral("mine")));
    const QString saved = VCore::programPath(QStringLiteral("files/vrx2002-own.cvn"));
    QVERIFY(model->writeFile(saved, false));
    // Read with QSettings and not through the model, so the product name is checked as it stands
    // in the file: key Product in group Corvane.
    QCOMPARE(QSettings(saved, QSettings::IniFormat).value(QStringLiteral("Corvane/Product")).toString(),
             QStringLiteral("VRX2-002"));
    // A fresh model, so that "mine" in row 0 can only have come from the file.
    const auto again = vrx2002NewModel();
    CorvaneTest::ModalAnswerer refused(QMessageBox::Ok);
    QVERIFY(again->readFile(saved));
    QVERIFY2(!refused.answered(), qPrintable(refused.text()));
    QCOMPARE(again->currentValue(0).toString(), QStringLiteral("mine"));
}

void tst_Vrx2002Model::otherProductFile_refused_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("product");
    // The first two rows have the VRX2-002 as the reader and the last two as the writer, so
    // refusal is tested in both directions against both relatives.
    QTest::newRow("VRX2-004 by VRX2-002") << "Vrx2004Modelv2" << "Vrx2002Model" << "VRX2-004";
    QTest::newRow("VRX2-001 by VRX2-002") << "Vrx2001Modelv2" << "Vrx2002Model" << "VRX2-001";
    QTest::newRow("VRX2-002 by VRX2-004") << "Vrx2002Model" << "Vrx2004Modelv2" << "VRX2-002";
    QTest::newRow("VRX2-002 by VRX2-001") << "Vrx2002Model" << "Vrx2001Modelv2" << "VRX2-002";
}

void tst_Vrx2002Model::otherProductFile_refused()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    QFETCH(QString, product);
    const auto written = vrx2002AnyModel(writer);
    // A mark in row 0 of the written file; the last check looks for it to see whether anything of
    // a refused file got into the reader.
    QVERIFY(written->setData(written->index(0, 0), QStringLiteral("other")));
    const QString path = VCore::programPath(QStringLiteral("files/%1-for-vrx2002.cvn").arg(writer));
    // Two data rows share a path, as both have the VRX2-002 as writer. Each writes the file anew
    // before it is read, so they do not depend on each other.
    QVERIFY(written->writeFile(path, false));
    const auto model = vrx2002AnyModel(reader);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!model->readFile(path));
    QVERIFY(answer.answered());
    // The message names the product the file was saved for, not the one that tried to read it.
    QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a %1.").arg(product));
    QVERIFY(model->currentValue(0).toString() != QLatin1String("other"));
}

// The main function of this test program, with the moc output included after it for the class
// defined above.
CORVANE_TEST_MAIN(tst_Vrx2002Model)
#include "tst_vrx2002model.moc"
