// The VRX2-004 (both hardware versions) and VRX2-AV1 product classes without a product link:
// their panels, face, live-control class, bus interfaces, boards and fields.
#ifndef Q_MOC_RUN
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "field.h"
#include "i2cbuscontroller.h"
#include "productinterface.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "setupsectionpanel.h"
#include "stagedfiles.h"
#include "subassembly.h"
#include "testmain.h"
#include "vrx2004testprogram.h"
#include "vcore.h"
#include "vrx2001connectormappanel.h"
#include "vrx2001panels.h"
#include "vrx2001remotecontrol.h"
#include "vrx2001v2.h"
#include "vrx2004.h"
#include "vrx2004connectormappanel.h"
#include "vrx2004frontpanel.h"
#include "vrx2004model.h"
#include "vrx2004modelv2.h"
#include "vrx2004familyplaces.h"
#include "vrx2004v2.h"
#include "vrx2av1.h"
#include "vrx2av1model.h"
#include "vrx2av1remotecontrol.h"

#include <QDir>
#include <QPixmap>

#include <memory>
#endif

namespace {

// The product of the named class, made as the catalogue makes it.
std::unique_ptr<Vrx2001> vrx2004Product(const QString &className)
{
    // The pointer has the base type because each of these products derives from Vrx2001. Any name
    // not listed, "Vrx2001" among them, ends in the last branch and gives the first-version
    // VRX2-001.
    std::unique_ptr<Vrx2001> product;
    if (className == QLatin1String("Vrx2004"))
        product = std::make_unique<Vrx2004>();
    else if (className == QLatin1String("Vrx2004v2"))
        product = std::make_unique<Vrx2004v2>();
    else if (className == QLatin1String("Vrx2AV1"))
        product = std::make_unique<Vrx2AV1>();
    else if (className == QLatin1String("Vrx2001v2"))
        product = std::make_unique<Vrx2001v2>();
    else
        product = std::make_unique<Vrx2001>();
    // Called on the finished object: a virtual call made from here reaches the derived class,
    // which one made inside the base constructor would not. The tests look at a product only after
    // this step.
    product->afterCreated();
    return product;
}

} // namespace

// Builds complete products and compares them with fixed lists or with a reference product of the
// same hardware version. Each test makes its own products and drops them at its end; the program
// folder is the one thing kept across tests, from initTestCase to cleanupTestCase.
class tst_Vrx2004Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void create_fourteenPanels_data();
    void create_fourteenPanels();
    void interfaces_ofTheVrx2001sVersion_data();
    void interfaces_ofTheVrx2001sVersion();
    void av1Boards_renamedInPlace();

private:
    // Held by pointer so that the folder's life is tied to the test run's first and last steps and
    // not to the construction of the test object.
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
};

void tst_Vrx2004Product::initTestCase()
{
    // The folder comes first and stays alive for every test. A later step that fails ends this
    // function, and Qt Test then skips the tests but still runs cleanupTestCase.
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(vrx2004PrepareProgram(this));
}

void tst_Vrx2004Product::cleanupTestCase()
{
    m_folder.reset();
}

void tst_Vrx2004Product::create_fourteenPanels_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("modelClass");
    QTest::addColumn<QString>("remoteControl");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("maps");
    QTest::newRow("VRX2-004") << "Vrx2004" << "VRX2-004" << "Vrx2004Model" << "Vrx2001RemoteControl"
                              << ":/images/VRX2-004 Single User Virtual Panel" << "Vrx2004ConnectorMapPanel";
    // The two hardware versions differ only in product and model class; code, live-control class,
    // face and map panel are shared. The VRX2-AV1 has its own value in each column.
    QTest::newRow("VRX2-004 v2") << "Vrx2004v2" << "VRX2-004" << "Vrx2004Modelv2" << "Vrx2001RemoteControl"
                                 << ":/images/VRX2-004 Single User Virtual Panel" << "Vrx2004ConnectorMapPanel";
    QTest::newRow("VRX2-AV1") << "Vrx2AV1" << "VRX2-AV1" << "Vrx2AV1Model" << "Vrx2AV1RemoteControl"
                              << ":/images/VRX2-AV1 Single User Virtual Panel" << "Vrx2AV1ConnectorMapPanel";
}

void tst_Vrx2004Product::create_fourteenPanels()
{
    QFETCH(QString, className);
    QFETCH(QString, code);
    QFETCH(QString, modelClass);
    QFETCH(QString, remoteControl);
    QFETCH(QString, face);
    QFETCH(QString, maps);
    const auto product = vrx2004Product(className);
    QCOMPARE(product->metaObject()->className(), qPrintable(className));
    QCOMPARE(product->objectName(), code);
    QCOMPARE(product->model->metaObject()->className(), qPrintable(modelClass));
    QVERIFY(product->remoteControl());
    QCOMPARE(product->remoteControl()->metaObject()->className(), qPrintable(remoteControl));
    // The second version's check box for row 175 is the VRX2-001's alone.
    QVERIFY(!product->widgets->widget(QStringLiteral("directAudioEnabledCheckBox")));

    // The position in this list is the panel id. The last entry is null because the connector map
    // class varies by product and is checked by name further down; the loop stops at id 12 and
    // never uses it.
    const QList<const QMetaObject *> classes{
        &SetupSectionPanel::staticMetaObject,          &Vrx2004FrontPanel::staticMetaObject,
        &Vrx2001RtsPanel::staticMetaObject,            &Vrx2001RxvrsPanel::staticMetaObject,
        &Vrx2001TxvrsPanel::staticMetaObject,          &Vrx2001SideTonesPanel::staticMetaObject,
        &Vrx2001UserSettingsPanel::staticMetaObject,   &Vrx2001PinConfigurationPanel::staticMetaObject,
        &Vrx2001AudioMutePanel::staticMetaObject,      &Vrx2001CvrPanel::staticMetaObject,
        &Vrx2001MusicPanel::staticMetaObject,          &Vrx2001IcsPanel::staticMetaObject,
        &Vrx2001VoxPanel::staticMetaObject,            nullptr};
    QCOMPARE(product->panelCount(), 14);
    QCOMPARE(product->panels.size(), 14);
    // cast() accepts subclasses too, so this loop proves the kind of panel and its place, not the
    // exact class.
    for (int id = 0; id < 13; ++id)
        QVERIFY2(classes.at(id)->cast(product->panels.at(id)), qPrintable(QString::number(id)));
    // Compares the meta-object itself, so a class derived from Vrx2004FrontPanel that passed the
    // loop above would fail here.
    QCOMPARE(product->panels.at(1)->metaObject(), &Vrx2004FrontPanel::staticMetaObject);
    QCOMPARE(product->panels.at(13)->metaObject()->className(), qPrintable(maps));
    // The front panel must be the very object in the list, not a second one. The cast to the base
    // type gives QCOMPARE two pointers of one type.
    QCOMPARE(static_cast<SectionPanel *>(product->frontPanel()), product->panels.at(1));

    // The pictures the panels name are in the plug-in.
    auto *setup = qobject_cast<SetupSectionPanel *>(product->panels.at(0));
    // The name is built from the product code, ":/images/VRX2-AV1 Setup1" for the VRX2-AV1. The
    // loop above has already shown that panel 0 is a SetupSectionPanel, so the cast result can be
    // used directly.
    QCOMPARE(setup->renderingPixMapName, QStringLiteral(":/images/%1 Setup1").arg(code));
    // QPixmap gives a null picture and no error when a resource is missing, so a correct name
    // alone proves nothing.
    QVERIFY(!QPixmap(setup->renderingPixMapName).isNull());
    QCOMPARE(product->frontPanel()->backgroundPixmapName(), face);
    QVERIFY(!QPixmap(face).isNull());
    QVERIFY(!QPixmap(QStringLiteral(":/images/%1").arg(product->model->renderingPixMapName())).isNull());

    // Ids past the list add nothing.
    for (int id : {14, 15, 17, -1}) {
        // 14 is the first id past the end and -1 lies below the start. Each call must leave the
        // list as it was, without a null entry or a repeated panel.
        product->createPanel(id);
        QCOMPARE(product->panels.size(), 14);
    }
}

void tst_Vrx2004Product::interfaces_ofTheVrx2001sVersion_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("base");
    QTest::newRow("VRX2-004") << "Vrx2004" << "Vrx2001";
    QTest::newRow("VRX2-004 v2") << "Vrx2004v2" << "Vrx2001v2";
    // The VRX2-AV1 is measured against the second version of the VRX2-001, matching its model's
    // version.
    QTest::newRow("VRX2-AV1") << "Vrx2AV1" << "Vrx2001v2";
}

// Devices, their order and the fields with their places are the VRX2-001's of the same version.
void tst_Vrx2004Product::interfaces_ofTheVrx2001sVersion()
{
    QFETCH(QString, className);
    QFETCH(QString, base);
    const auto product = vrx2004Product(className);
    const auto reference = vrx2004Product(base);
    // Each class has one static meta-object, so equal pointers mean the same interface class, not
    // merely a related one.
    QCOMPARE(product->productInterface->metaObject(), reference->productInterface->metaObject());
    QStringList devices;
    QStringList expected;
    // Describes a device as bus, hexadecimal address and name: bus 1, address 80 and name U20
    // would give "1/50/U20". The lists are left unsorted, so a change in device order also fails.
    for (const Device *device : product->productInterface->devices())
        devices << QStringLiteral("%1/%2/%3").arg(device->busNumber()).arg(device->busAddress(), 2, 16).arg(device->name());
    for (const Device *device : reference->productInterface->devices())
        expected << QStringLiteral("%1/%2/%3").arg(device->busNumber()).arg(device->busAddress(), 2, 16).arg(device->name());
    QCOMPARE(devices, expected);
    // Without this check, two products with no fields at all would pass the comparison that
    // follows.
    QVERIFY(!product->fields.isEmpty());
    QCOMPARE(vrx2004FieldPlaces(*product), vrx2004FieldPlaces(*reference));
    // The wiper copies of the second version are fields too.
    if (base == QLatin1String("Vrx2001v2"))
        QVERIFY(product->fields.size() > vrx2004Product(QStringLiteral("Vrx2004"))->fields.size());
}

void tst_Vrx2004Product::av1Boards_renamedInPlace()
{
    // The reference is the VRX2-004 v2. Boards are matched by position, so the order of the list
    // matters as much as the names.
    const auto product = vrx2004Product(QStringLiteral("Vrx2AV1"));
    const auto reference = vrx2004Product(QStringLiteral("Vrx2004v2"));
    const QList<Subassembly *> boards = product->productInterface->subassemblies();
    const QList<Subassembly *> referenceBoards = reference->productInterface->subassemblies();
    // Stops the test before the loop reads past the four expected names.
    QCOMPARE(boards.size(), 4);
    const QStringList names{"VRX2-51 Receive Subassembly Rev A", "VRX2-55 Transmit Subassembly Rev A",
                            "VRX2-56 Control Subassembly Rev A", "VRX2-54 Volume Subassembly Rev A"};
    for (int position = 0; position < boards.size(); ++position) {
        QCOMPARE(boards.at(position)->name(), names.at(position));
        // Only the name may change: the board must hold devices at the same places as the one it
        // stands for. The check after it rules out a match between two empty boards.
        QCOMPARE(vrx2004DevicePlaces(boards.at(position)->devices()),
                 vrx2004DevicePlaces(referenceBoards.at(position)->devices()));
        QVERIFY(!vrx2004DevicePlaces(boards.at(position)->devices()).isEmpty());
        // In Qt the parent deletes its children, so the interface must own the renamed boards just
        // as it lists them.
        QCOMPARE(boards.at(position)->parent(), product->productInterface);
        // A device's board is the one in the list.
        for (Device *device : boards.at(position)->devices())
            QCOMPARE(product->productInterface->deviceSubassembly(device), boards.at(position));
    }
    // Shows that the names at positions 1 and 2 really differ between the products: 52 became 55
    // and 53 became 56.
    QCOMPARE(referenceBoards.at(1)->name(), QStringLiteral("VRX2-52 Transmit Subassembly Rev A"));
    QCOMPARE(referenceBoards.at(2)->name(), QStringLiteral("VRX2-53 Control Subassembly Rev A"));
    I2CBusController *bridge = product->productInterface->busController();
    QVERIFY(bridge);
    QCOMPARE(bridge->name(), QStringLiteral("U20"));
    // The control board must refer to the interface's own controller object; another one also
    // named U20 would not do.
    QCOMPARE(boards.at(2)->busController(), bridge);
    // The boards keep the schematic labels of the boards they replace.
    QStringList labels;
    // Only positions 1 and 2 are visited, the two boards whose names differ from the reference.
    for (int position : {1, 2}) {
        for (const Device *device : boards.at(position)->devices()) {
            for (Corvane::FieldTypes type : {Corvane::FieldDcpLevel, Corvane::FieldIoPin}) {
                // The lookup goes by bus and address, not by board, so it shows whether labels are
                // still found once the boards are renamed.
                const QString label = product->productInterface->schematicLabel(device->busNumber(), device->busAddress(), 0, type);
                QCOMPARE(label, reference->productInterface->schematicLabel(device->busNumber(), device->busAddress(), 0, type));
                labels << label;
            }
        }
    }
    // A device may have no label for one of the two field types, and an empty text equals another
    // empty text. Dropping these and requiring a remainder proves that at least one real label was
    // compared.
    labels.removeAll(QString());
    QVERIFY(!labels.isEmpty());
}

CORVANE_TEST_MAIN(tst_Vrx2004Product)
#include "tst_vrx2004product.moc"
