// The VRX2-002 product class without a product link: its panels and pictures, and the
// second-version VRX2-004's interface, fields and live control.
#ifndef Q_MOC_RUN
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "field.h"
#include "mainsectionpanel.h"
#include "productinterface.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "setupsectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vrx2001panels.h"
#include "vrx2001remotecontrol.h"
#include "vrx2002.h"
#include "vrx2002connectormappanel.h"
#include "vrx2002model.h"
#include "vrx2004frontpanel.h"
#include "vrx2004familyplaces.h"
#include "vrx2004testprogram.h"
#include "vrx2004v2.h"

#include <QPixmap>

#include <memory>
#endif

namespace {

// Builds either product directly, with the same afterCreated step that create performs, and
// returns it as the common base class so that the two can be compared member by member.
template <typename Product>
std::unique_ptr<Vrx2001> vrx2002Made()
{
    auto product = std::make_unique<Product>();
    product->afterCreated();
    return product;
}

} // namespace

class tst_Vrx2002Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void create_fourteenPanels();
    void inherited_theVrx2004sSecondVersion();

private:
    // Kept for the whole run, since the products are created in the test slots after initTestCase
    // has returned.
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
};

void tst_Vrx2002Product::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(vrx2004PrepareProgram(this));
}

void tst_Vrx2002Product::cleanupTestCase()
{
    m_folder.reset();
}

void tst_Vrx2002Product::create_fourteenPanels()
{
    // Serves only to call create on; afterCreated is not run for it. The product under test is the
    // separate object that create returns, which the caller must delete.
    Vrx2002 prototype;
    std::unique_ptr<CvnProduct> created(prototype.create());
    auto *product = qobject_cast<Vrx2002 *>(created.get());
    QVERIFY(product);
    QCOMPARE(product->objectName(), QStringLiteral("VRX2-002"));
    QCOMPARE(product->model->metaObject(), &Vrx2002Model::staticMetaObject);
    // As a QObject child, the model is deleted together with the product.
    QCOMPARE(product->model->parent(), product);
    QVERIFY(product->isProgrammable());
    QVERIFY(!product->connectorMapPanel());
    QVERIFY(product->mainPanel);
    QCOMPARE(product->mainPanel->title, QStringLiteral("Dual Remote Audio Controller - Speaker Amp"));

    // A panel's id is its position in this list and in the product's panels, so the order is part
    // of what is tested.
    const QList<const QMetaObject *> classes{
        &SetupSectionPanel::staticMetaObject,        &Vrx2004FrontPanel::staticMetaObject,
        &Vrx2001RtsPanel::staticMetaObject,          &Vrx2001RxvrsPanel::staticMetaObject,
        &Vrx2001TxvrsPanel::staticMetaObject,        &Vrx2001SideTonesPanel::staticMetaObject,
        &Vrx2001UserSettingsPanel::staticMetaObject, &Vrx2001PinConfigurationPanel::staticMetaObject,
        &Vrx2001AudioMutePanel::staticMetaObject,    &Vrx2001CvrPanel::staticMetaObject,
        &Vrx2001MusicPanel::staticMetaObject,        &Vrx2001IcsPanel::staticMetaObject,
        &Vrx2001VoxPanel::staticMetaObject,          &Vrx2002ConnectorMapPanel::staticMetaObject};
    QCOMPARE(product->panelCount(), 14);
    QCOMPARE(product->panels.size(), 14);
    // cast also accepts a derived class. The two exact comparisons below therefore pin down the
    // front panel and the connector map panel, the ones that createPanel chooses itself.
    for (int id = 0; id < 14; ++id)
        QVERIFY2(classes.at(id)->cast(product->panels.at(id)), qPrintable(QString::number(id)));
    QCOMPARE(product->panels.at(1)->metaObject(), &Vrx2004FrontPanel::staticMetaObject);
    QCOMPARE(product->panels.at(13)->metaObject(), &Vrx2002ConnectorMapPanel::staticMetaObject);
    QCOMPARE(static_cast<SectionPanel *>(product->frontPanel()), product->panels.at(1));

    // Every picture is the plug-in's own.
    const QString face = QStringLiteral(":/images/VRX2-002 Single User Virtual Panel");
    QCOMPARE(product->frontPanel()->backgroundPixmap, face);
    QCOMPARE(product->frontPanel()->backgroundPixmapName(), face);
    auto *setup = qobject_cast<SetupSectionPanel *>(product->panels.at(0));
    QCOMPARE(setup->renderingPixMapName, QStringLiteral(":/images/VRX2-002 Setup1"));
    // QPixmap reports a missing or unreadable resource only by being null, so a misspelt picture
    // name would otherwise go unnoticed.
    for (const QString &picture : {face, setup->renderingPixMapName, QStringLiteral(":/images/VRX2-002")})
        QVERIFY2(!QPixmap(picture).isNull(), qPrintable(picture));

    // Ids past the list add nothing.
    for (int id : {14, 15, -1}) {
        product->createPanel(id);
        QCOMPARE(product->panels.size(), 14);
    }
}

// Bus interface, fields, live control and widgets are those of the VRX2-004 of the second
// hardware version.
void tst_Vrx2002Product::inherited_theVrx2004sSecondVersion()
{
    const auto product = vrx2002Made<Vrx2002>();
    const auto reference = vrx2002Made<Vrx2004v2>();
    // Equal meta-objects mean the very same class, not just a related one.
    QCOMPARE(product->productInterface->metaObject(), reference->productInterface->metaObject());
    QCOMPARE(vrx2004DevicePlaces(product->productInterface->devices()),
             vrx2004DevicePlaces(reference->productInterface->devices()));
    // Needed before the comparison, as two empty lists of fields would be equal too.
    QVERIFY(!product->fields.isEmpty());
    QCOMPARE(vrx2004FieldPlaces(*product), vrx2004FieldPlaces(*reference));
    QVERIFY(product->remoteControl());
    QCOMPARE(product->remoteControl()->metaObject(), &Vrx2001RemoteControl::staticMetaObject);
    QVERIFY(!product->widgets->widget(QStringLiteral("directAudioEnabledCheckBox")));
}

// Supplies main for this test program; the moc output follows because the test class is defined in
// this source.
CORVANE_TEST_MAIN(tst_Vrx2002Product)
#include "tst_vrx2002product.moc"
