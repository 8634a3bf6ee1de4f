// The VA38-001 product classes without a link: what creation builds for each board revision and
// the panel table its seventeen panels follow.
#ifndef Q_MOC_RUN
#include "connectormappanel.h"
#include "cvnoptions.h"
#include "producttables.h"
#include "rtsfile.h"
#include "sectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va38001.h"
#include "va38001modelv2.h"
#include "va38001v2.h"

#include <memory>
#endif

namespace {

// Makes a product ready for use: the constructor alone is not enough, afterCreated has to run
// before the model and panels are looked at. Only 2 selects the second revision's class; any other
// number gives the first.
std::unique_ptr<Va38001> va38001Revision(int revision)
{
    std::unique_ptr<Va38001> product;
    if (revision == 2)
        product = std::make_unique<Va38001v2>();
    else
        product = std::make_unique<Va38001>();
    product->afterCreated();
    return product;
}

} // namespace

// The first revision's product is made once and shared by the cases; the second revision's is made
// only in the case that needs it.
class tst_Va38001Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void create_buildsProductOfItsRevision_data();
    void create_buildsProductOfItsRevision();
    void panels_followThePanelTable_data();
    void panels_followThePanelTable();

private:
    // Shared by the rev1 case and all panel cases, which only read it; a case that changed it
    // would affect those after it.
    std::unique_ptr<Va38001> m_product;
};

// The order matters: the data files are staged first, then the options exist with messages off,
// then the radio file is opened, and only then is a product made. Both revisions' tables are
// staged here because the rev2 case makes its product later.
void tst_Va38001Product::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
    m_product = va38001Revision(1);
}

void tst_Va38001Product::create_buildsProductOfItsRevision_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::newRow("rev1") << 1 << "Va38001";
    QTest::newRow("rev2") << 2 << "Va38001v2";
}

// For revision 1 the local product stays null and made points at the shared one; for revision 2
// the local one owns the object. made owns nothing, so product has to live to the end of the
// function.
void tst_Va38001Product::create_buildsProductOfItsRevision()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    const auto product = revision == 1 ? nullptr : va38001Revision(revision);
    Va38001 *made = revision == 1 ? m_product.get() : product.get();
    QCOMPARE(QString::fromLatin1(made->metaObject()->className()), className);
    QCOMPARE(made->objectName(), QStringLiteral("VA38-001"));
    // Compares two truths, so it works both ways: revision 2 must have the second model class, and
    // revision 1 must not.
    QCOMPARE(bool(qobject_cast<Va38001Modelv2 *>(made->model)), revision == 2);
    QCOMPARE(made->model->modelVersion(), revision);
    // The framework asks for one id more than there are panels; it makes none.
    QCOMPARE(made->panelCount(), 18);
    QCOMPARE(made->panels.size(), 17);
    QVERIFY(made->connectorMapPanel());
    // The connector maps are the last panel, index 16 of 17. The cast brings both pointers to the
    // same type for the comparison.
    QCOMPARE(static_cast<SectionPanel *>(made->connectorMapPanel()), made->panels.at(16));
    QCOMPARE(made->relayPulseMs(), 600);

    // A second copy, as for a comparison, is of the same class and revision.
    std::unique_ptr<CvnProduct> copy(made->create());
    // The copy is held as the base CvnProduct, but the meta-object reports the class it was really
    // made as, so a create inherited unchanged by the second revision would show up here.
    QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), className);
    QCOMPARE(bool(qobject_cast<Va38001Modelv2 *>(copy->model)), revision == 2);
    QCOMPARE(copy->panels.size(), 17);
}

// The id is the position in the product's panel list, so the rows also fix the order of the pages.
// Row 16 expects an empty object name, which is part of the check and not a wildcard as the empty
// title is.
void tst_Va38001Product::panels_followThePanelTable_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("title");
    // An empty title is the framework's own.
    QTest::newRow("0") << 0 << "Setup1SectionPanel" << "setup1panel" << "";
    QTest::newRow("1") << 1 << "Setup2SectionPanel" << "setup2panel" << "";
    QTest::newRow("2") << 2 << "Va38001FrontPanel" << "Va38001FrontPanel" << "Front Panel Switches";
    QTest::newRow("3") << 3 << "Va38001RtsPanel" << "Va38001RtsPanel" << "";
    QTest::newRow("4") << 4 << "Va38001RxvrsPanel" << "RxvrsPanel" << "Receive Levels";
    QTest::newRow("5") << 5 << "Va38001TxvrsPanel" << "TxvrsPanel" << "Transmit Levels";
    QTest::newRow("6") << 6 << "Va38001SimulcastPanel" << "Va38001SimulcastPanel" << "Simulcast Selection";
    QTest::newRow("7") << 7 << "Va38001SideTonesPanel" << "SideTonesPanel" << "Sidetone Levels";
    QTest::newRow("8") << 8 << "Va38001PaxSettingsPanel" << "Va38001PaxSettingsPanel" << "Passenger Settings";
    QTest::newRow("9") << 9 << "Va38001PinConfigurationPanel" << "Va38001PinConfigurationPanel"
                       << "Connector Pin Configuration";
    QTest::newRow("10") << 10 << "Va38001AudioMutePanel" << "AudioMutePanel" << "Audio Muting";
    QTest::newRow("11") << 11 << "Va38001CvrPanel" << "CvrPanel" << "CVR Level";
    QTest::newRow("12") << 12 << "Va38001MusicPanel" << "MusicPanel" << "Music Levels";
    QTest::newRow("13") << 13 << "Va38001IcsPanel" << "IcsPanel" << "ICS Tie Line";
    QTest::newRow("14") << 14 << "LightingPanel" << "lightingpanel" << "Lighting Voltage";
    QTest::newRow("15") << 15 << "Va38001VoxPanel" << "VoxPanel" << "VOX";
    QTest::newRow("16") << 16 << "Va38001ConnectorMapPanel" << "" << "Connector Maps";
}

void tst_Va38001Product::panels_followThePanelTable()
{
    QFETCH(int, id);
    QFETCH(QString, className);
    QFETCH(QString, objectName);
    QFETCH(QString, title);
    // value() gives a null pointer for an id past the end, where at() would assert, so the lookup
    // itself does not end the run when a panel is lacking.
    const QString mismatch = CorvaneTest::panelRowMismatch(m_product->panels.value(id), className, objectName, title);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

CORVANE_TEST_MAIN(tst_Va38001Product)
#include "tst_va38001product.moc"
