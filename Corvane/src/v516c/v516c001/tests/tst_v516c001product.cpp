// The V516C-001 product object: its fifteen panels at the positions of their ids, and the
// connector maps asked for before any panel exists.
#ifndef Q_MOC_RUN
#include "lightingpanel.h"
#include "rtsfile.h"
#include "setupsectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "v516c001.h"
#include "v516c001connectormappanel.h"
#include "v516c001frontpanel.h"
#include "v516c001model.h"
#include "v516c001rtspanel.h"
#include "v516c001sectionpanels.h"

#include <memory>
#endif

class tst_V516C001Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panels_listPositionIsId();
    void panels_noneBeyondTheLast();
    void connectorMapPanel_nullBeforePanels();
};

void tst_V516C001Product::initTestCase()
{
    // QVERIFY returns from the slot on failure, so openFiles() runs only after both installs have
    // reported success.
    QVERIFY(StagedFiles::install(QStringLiteral("products/v516c001/v516c001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

void tst_V516C001Product::panels_listPositionIsId()
{
    // The index here is the panel id, so the order itself is under test: a panel added in the
    // middle shifts those after it. Lighting stands at 13 and the connector map at 14.
    const QList<const QMetaObject *> expected{
        &Setup1SectionPanel::staticMetaObject,       &Setup2SectionPanel::staticMetaObject,
        &V516C001FrontPanel::staticMetaObject,       &V516C001RtsPanel::staticMetaObject,
        &V516C001RxvrsPanel::staticMetaObject,       &V516C001TxvrsPanel::staticMetaObject,
        &V516C001SideTonesPanel::staticMetaObject,   &V516C001PinConfigurationPanel::staticMetaObject,
        &V516C001AudioMutePanel::staticMetaObject,   &V516C001CvrPanel::staticMetaObject,
        &V516C001MusicPanel::staticMetaObject,       &V516C001IcsPanel::staticMetaObject,
        &V516C001VoxPanel::staticMetaObject,         &LightingPanel::staticMetaObject,
        &V516C001ConnectorMapPanel::staticMetaObject,
    };
    V516C001 maker;
    std::unique_ptr<CvnProduct> product(maker.create());
    // Both counts are checked before the loop, because at(id) must not be given an index past the
    // end.
    QCOMPARE(product->panelCount(), int(expected.size()));
    QCOMPARE(product->panels.size(), expected.size());
    // Class names are compared as text and must match exactly, so a subclass with its own Q_OBJECT
    // would fail here.
    for (int id = 0; id < expected.size(); ++id)
        QCOMPARE(product->panels.at(id)->metaObject()->className(), expected.at(id)->className());
    // The cast is unchecked and relies on the loop having found a LightingPanel at that position.
    QCOMPARE(static_cast<LightingPanel *>(product->panels.at(V516C001::LightingPanelId))->row,
             int(V516C001Model::LightingVoltageRow));
    QCOMPARE(product->connectorMapPanel(), product->panels.at(V516C001::ConnectorMapPanelId));
}

void tst_V516C001Product::panels_noneBeyondTheLast()
{
    V516C001 maker;
    std::unique_ptr<CvnProduct> product(maker.create());
    const int count = product->panels.size();
    // PanelCount is one past the last id. Neither it nor the id after it may add to the panels
    // create() made.
    product->createPanel(V516C001::PanelCount);
    product->createPanel(V516C001::PanelCount + 1);
    QCOMPARE(product->panels.size(), count);
}

void tst_V516C001Product::connectorMapPanel_nullBeforePanels()
{
    // Built directly, without create(), so the panel list is empty and connectorMapPanel() must
    // answer null.
    V516C001 bare;
    QCOMPARE(bare.panels.size(), 0);
    QCOMPARE(bare.connectorMapPanel(), nullptr);
}

CORVANE_TEST_MAIN(tst_V516C001Product)
#include "tst_v516c001product.moc"
