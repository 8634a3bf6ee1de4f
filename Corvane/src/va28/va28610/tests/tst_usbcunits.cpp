// The VA27-610 and VA28-610 without a link: their rows against the second-version VA14-001's,
// the five pages in their own order, the settings page at its new place, the relabelled board
// and the five sheets under the units' names.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "device.h"
#include "field.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "modalanswerer.h"
#include "pdfformfields.h"
#include "productinterface.h"
#include "productptr.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "setupsectionpanel.h"
#include "stagedfiles.h"
#include "subassembly.h"
#include "tableeditsectionpanels.h"
#include "testmain.h"
#include "cvndatatablepanel.h"
#include "va14001modelv2.h"
#include "va14_001subassemblyv2.h"
#include "va14001v2.h"
#include "va27610.h"
#include "va27610connectormappanel.h"
#include "va27610model.h"
#include "va27610settingspanel.h"
#include "va28610.h"
#include "va28610connectormappanel.h"
#include "va28610model.h"
#include "va28610settingspanel.h"
#include "vcore.h"

#include <QDir>
#include <QGraphicsProxyWidget>
#include <QGraphicsSimpleTextItem>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include <memory>
#endif

namespace {

using UsbcUnitPtr = CorvaneTest::ProductPtr<Va27610>;

// Any code other than "VA28-610" gives a VA27-610. afterCreated() runs on the finished object, as
// in Va28610::create(), because the overrides of the derived class cannot be reached while a base
// constructor is still running.
UsbcUnitPtr usbcUnit(const QString &code)
{
    UsbcUnitPtr unit(code == QLatin1String("VA28-610") ? new Va28610 : new Va27610);
    unit->afterCreated();
    return unit;
}

void usbcUnits()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("VA27-610") << "VA27-610";
    QTest::newRow("VA28-610") << "VA28-610";
}

// "VA28-610" becomes "VA28610". The copy is needed because remove() changes the string it is
// called on.
QString usbcFolder(const QString &code)
{
    return QString(code).remove(QLatin1Char('-'));
}

// One cast serves both units, since Va28610SettingsPanel derives from Va27610SettingsPanel. The
// result is null when the page is missing or of another class, so callers check it first.
Va27610SettingsPanel *usbcSettings(const CvnProduct *unit)
{
    return qobject_cast<Va27610SettingsPanel *>(unit->panels.value(Va27610::Va27610SettingsPanelId));
}

// The proxies of the scene holding a control of the row.
int usbcProxiesOfRow(const GraphicSectionPanel *panel, const CvnProductWidgets *widgets, int row)
{
    int found = 0;
    for (QGraphicsItem *item : panel->view->graphicsScene->items()) {
        auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item);
        // The proxy's widget is tested for null before the comparison; otherwise an empty proxy
        // would match a row that has no control.
        if (proxy && proxy->widget() && proxy->widget() == widgets->widget(row))
            ++found;
    }
    return found;
}

// Collects the simple text items of the whole scene, hidden ones included, so a text placed once
// on each background is found once for each.
QStringList usbcSceneTexts(const GraphicSectionPanel *panel)
{
    QStringList texts;
    for (QGraphicsItem *item : panel->view->graphicsScene->items()) {
        if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            texts << text->text();
    }
    return texts;
}

} // namespace

// Qt Test runs each slot that has a _data twin once for every row of that twin, and calls init()
// before each of those runs. The options object and the shared pages are made once in
// initTestCase() and serve the whole run, while units and models are made anew inside the tests.
class tst_UsbcUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void model_rowsOfTheBaseButRowFourLocked_data();
    void model_rowsOfTheBaseButRowFourLocked();
    void panels_fiveInTheirOrder_data();
    void panels_fiveInTheirOrder();
    void connectorMapPanel_onlyItsOwnAtPositionFour_data();
    void connectorMapPanel_onlyItsOwnAtPositionFour();
    void settings_reachedAtPositionOne_data();
    void settings_reachedAtPositionOne();
    void settings_pictureWarningAndNoSerialControl_data();
    void settings_pictureWarningAndNoSerialControl();
    void board_nameAndThreeLabels_data();
    void board_nameAndThreeLabels();
    void sheets_namesFoldersAndDocumentNumbers_data();
    void sheets_namesFoldersAndDocumentNumbers();

private:
    // Held from initTestCase() to cleanupTestCase(), because the staged files are used by all the
    // tests in between.
    std::unique_ptr<CorvaneTest::ProgramFolder> m_folder;
};

// QVERIFY leaves the function at the first file that cannot be staged, and Qt Test then runs none
// of the tests, so a missing file shows up here and not as a puzzling failure later.
void tst_UsbcUnits::initTestCase()
{
    m_folder = std::make_unique<CorvaneTest::ProgramFolder>();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va14001/va14001-v2.dat")));
    for (const char *table : {"audiosystems.csv", "musicsystems.csv", "bluetoothdevices.csv"})
        QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/") + QLatin1String(table)));
    QVERIFY(StagedFiles::installFolder(QStringLiteral("products/VA27610")));
    QVERIFY(StagedFiles::installFolder(QStringLiteral("products/VA28610")));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    // What the program makes at start-up and the units show as their fourth page.
    g_bluetoothDevicesSectionPanel = new BluetoothDevicesSectionPanel;
}

// The two shared pages go before the program folder. The global pointer is cleared as well, so
// that it does not keep pointing at a deleted page.
void tst_UsbcUnits::cleanupTestCase()
{
    delete g_bluetoothDevicesSectionPanel;
    g_bluetoothDevicesSectionPanel = nullptr;
    AudioSystemsSectionPanel::destroyInstance();
    m_folder.reset();
}

// The super user setting is global and the "-rd" rows turn it on, so it is put back before each
// run; otherwise the result of a test would depend on the one before it.
void tst_UsbcUnits::init()
{
    g_cvnOptions->setSuperUser(false);
}

// Each unit appears with and without super user rights and with the same expectations, because the
// lock on the serial port row must hold for both kinds of user.
void tst_UsbcUnits::model_rowsOfTheBaseButRowFourLocked_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("superUser");
    QTest::addColumn<QString>("description");
    QTest::newRow("VA27-610") << "VA27-610" << false << "Glove Box with Dual USB-C Charger and Bluetooth - 10 Dzus";
    QTest::newRow("VA27-610 -rd") << "VA27-610" << true << "Glove Box with Dual USB-C Charger and Bluetooth - 10 Dzus";
    QTest::newRow("VA28-610") << "VA28-610" << false << "Dual USB-C Charger and Bluetooth";
    QTest::newRow("VA28-610 -rd") << "VA28-610" << true << "Dual USB-C Charger and Bluetooth";
}

// Compares the unit's model cell by cell with a second-version VA14-001 model. The identity is
// checked against fixed values, the rows against the base, and the one permitted difference, the
// locked serial port value, on its own at the end.
void tst_UsbcUnits::model_rowsOfTheBaseButRowFourLocked()
{
    QFETCH(QString, code);
    QFETCH(bool, superUser);
    QFETCH(QString, description);
    g_cvnOptions->setSuperUser(superUser);
    std::unique_ptr<Va27610Model> model(code == QLatin1String("VA28-610") ? new Va28610Model : new Va27610Model);
    Va14001Modelv2 base;
    // Both models go through the same two steps, so that a difference found below comes from the
    // classes and not from their state.
    for (CvnModel *m : {static_cast<CvnModel *>(model.get()), static_cast<CvnModel *>(&base)}) {
        m->afterCreated();
        m->newFile();
    }
    QCOMPARE(model->productModel(), code);
    QCOMPARE(model->productDescription(), description);
    QCOMPARE(model->renderingPixMapName(), code);
    // For "VA28-610" the folder name is "VA28610"; mid(2) leaves "28610", and the expected name is
    // "Va28610Model".
    QCOMPARE(model->objectName(), QStringLiteral("Va%1Model").arg(usbcFolder(code).mid(2)));
    QCOMPARE(model->modelVersion(), 1);
    QCOMPARE(base.modelVersion(), 2);
    QCOMPARE(model->productType(), base.productType());
    QCOMPARE(model->productFamily(), base.productFamily());
    QCOMPARE(model->rowCount(), 27);
    QCOMPARE(model->columnCount(), base.columnCount());

    // Differences are collected rather than checked one at a time, so a single failure names all
    // the cells concerned.
    QStringList differ;
    for (int row = 0; row < base.rowCount(); ++row) {
        if (model->headerData(row, Qt::Vertical) != base.headerData(row, Qt::Vertical))
            differ << QStringLiteral("%1 key").arg(row);
        if (model->memoryDotAddress(row) != base.memoryDotAddress(row))
            differ << QStringLiteral("%1 address").arg(row);
        for (int column = 0; column < base.columnCount(); ++column) {
            const QModelIndex ours = model->index(row, column);
            const QModelIndex theirs = base.index(row, column);
            for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(CvnModel::LookupValuesRole)}) {
                if (ours.data(role) != theirs.data(role))
                    differ << QStringLiteral("%1/%2 role %3").arg(row).arg(column).arg(role);
            }
            // The exception covers just the flags of this one cell. Its key, address and values
            // must still equal the base's.
            const bool locked = row == Va14001Model::SerialPortRow && column == CvnModel::CurrentValueColumn;
            if (!locked && model->flags(ours) != base.flags(theirs))
                differ << QStringLiteral("%1/%2 flags").arg(row).arg(column);
        }
    }
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1String(", "))));
    const QModelIndex serial = model->index(Va14001Model::SerialPortRow, CvnModel::CurrentValueColumn);
    // Shows that the base leaves this cell usable under the same user setting, so the missing
    // flags checked next are the unit's own doing.
    QVERIFY(base.flags(base.index(Va14001Model::SerialPortRow, CvnModel::CurrentValueColumn)) != Qt::NoItemFlags);
    QCOMPARE(model->flags(serial), Qt::NoItemFlags);
    QCOMPARE(model->headerData(Va14001Model::SerialPortRow, Qt::Vertical).toString(),
             QStringLiteral("Serial Port Settings"));
}

void tst_UsbcUnits::panels_fiveInTheirOrder_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("superUser");
    QTest::newRow("VA27-610") << "VA27-610" << false;
    QTest::newRow("VA27-610 -rd") << "VA27-610" << true;
    QTest::newRow("VA28-610") << "VA28-610" << false;
    QTest::newRow("VA28-610 -rd") << "VA28-610" << true;
}

// Checks the pages by position as well as by class, since other code reaches them by index:
// connectorMapPanel() looks at a fixed place and the settings page is found through
// settingsPanelIndex().
void tst_UsbcUnits::panels_fiveInTheirOrder()
{
    QFETCH(QString, code);
    QFETCH(bool, superUser);
    g_cvnOptions->setSuperUser(superUser);
    const UsbcUnitPtr unit = usbcUnit(code);
    const bool second = code == QLatin1String("VA28-610");
    QCOMPARE(unit->objectName(), code);
    QCOMPARE(QString::fromLatin1(unit->metaObject()->className()), second ? "Va28610" : "Va27610");
    QCOMPARE(QString::fromLatin1(unit->widgets->metaObject()->className()), QStringLiteral("Va27610Widgets"));
    // The count stays at 6 for both kinds of user, while the list holds 6 pages for the super user
    // and 5 otherwise; the data page is the one that comes and goes.
    QCOMPARE(unit->panelCount(), 6);
    QCOMPARE(unit->settingsPanelIndex(), 1);
    QVERIFY(unit->isProgrammable());
    QCOMPARE(unit->iconName(), QStringLiteral("PRODUCTICON not defined in .pro file."));
    QCOMPARE(unit->panels.size(), superUser ? 6 : 5);
    QVERIFY(qobject_cast<Setup2SectionPanel *>(unit->panels.at(0)));
    QCOMPARE(QString::fromLatin1(unit->panels.at(1)->metaObject()->className()),
             second ? "Va28610SettingsPanel" : "Va27610SettingsPanel");
    // This page and the next are compared by address, because the units must show the program's
    // shared pages and not copies of them.
    QCOMPARE(unit->panels.at(2), static_cast<SectionPanel *>(AudioSystemsSectionPanel::instance()));
    QCOMPARE(unit->panels.at(3), static_cast<SectionPanel *>(g_bluetoothDevicesSectionPanel));
    QCOMPARE(QString::fromLatin1(unit->panels.at(4)->metaObject()->className()),
             second ? "Va28610ConnectorMapPanel" : "Va27610ConnectorMapPanel");
    if (superUser)
        QCOMPARE(unit->panels.last(), static_cast<SectionPanel *>(unit->dataPanel));
    // Positions 1 and 4 hold the pages made for this unit alone, so they must not be reported as
    // shared.
    for (int i : {1, 4}) {
        QVERIFY(unit->panels.at(i)->isPrintable());
        QVERIFY(!unit->panels.at(i)->isSharedPanel());
    }
    // The framework asks for one past the last: nothing.
    const int before = unit->panels.size();
    // On a VA28-610 this index matches neither of its own cases and goes on to
    // Va27610::createPanel(). The size must stay the same for the super user too, whose list
    // already has its data page at position 5.
    unit->createPanel(5);
    QCOMPARE(unit->panels.size(), before);
    // The names tried for the VA28-610 are ":/images/VA28-610", ":/images/VA28-610 Setup2" and
    // ":/images/VA28-610 Settings". QPixmap is null when it cannot load the picture, so a missing
    // resource fails here.
    for (const char *picture : {"", " Setup2", " Settings"})
        QVERIFY2(!QPixmap(QStringLiteral(":/images/%1%2").arg(code, QLatin1String(picture))).isNull(), picture);
    // create() returns a new product that the caller has to own, hence the smart pointer. The
    // class is compared next because a unit without its own override would produce its base class.
    CorvaneTest::ProductPtr<> copy(unit->create());
    QCOMPARE(copy->metaObject()->className(), unit->metaObject()->className());
}

void tst_UsbcUnits::connectorMapPanel_onlyItsOwnAtPositionFour_data()
{
    usbcUnits();
}

void tst_UsbcUnits::connectorMapPanel_onlyItsOwnAtPositionFour()
{
    QFETCH(QString, code);
    const UsbcUnitPtr unit = usbcUnit(code);
    QCOMPARE(static_cast<SectionPanel *>(unit->connectorMapPanel()), unit->panels.at(4));
    // The base's fixed place is not where these units keep it.
    QCOMPARE(unit->Va14001v2::connectorMapPanel(), nullptr);
    // Another page at that place, even one of the family: not this unit's sheets.
    const UsbcUnitPtr other = usbcUnit(code == QLatin1String("VA28-610") ? QStringLiteral("VA27-610")
                                                                         : QStringLiteral("VA28-610"));
    // Kept so that the unit has its own page back in the list before it is destroyed.
    SectionPanel *own = unit->panels.at(4);
    // The substitute differs by unit because of inheritance. A VA27-610 sheet page is not a
    // Va28610ConnectorMapPanel, so it tests the VA28-610. The reverse would pass the VA27-610's
    // cast, as the VA28-610 page derives from its page class, so there the unit's settings page is
    // used instead.
    unit->panels[4] = code == QLatin1String("VA28-610") ? other->panels.at(4) : unit->panels.at(1);
    QCOMPARE(unit->connectorMapPanel(), nullptr);
    unit->panels[4] = own;
}

void tst_UsbcUnits::settings_reachedAtPositionOne_data()
{
    usbcUnits();
}

// Drives the settings page only through the unit and its model. If the unit looked for the page at
// another index, the buttons and pictures would not follow.
void tst_UsbcUnits::settings_reachedAtPositionOne()
{
    QFETCH(QString, code);
    const UsbcUnitPtr unit = usbcUnit(code);
    Va27610SettingsPanel *panel = usbcSettings(unit.get());
    QVERIFY(panel);
    // Checked before connecting, so that the change after setConnected(true) is known to come from
    // that call.
    QVERIFY(!panel->clearFlashUpdateModeButton->isEnabled());
    unit->setConnected(true);
    QVERIFY(panel->clearFlashUpdateModeButton->isEnabled());
    QVERIFY(panel->setFlashUpdateModeButton->isEnabled());
    unit->setConnected(false);
    QVERIFY(!panel->clearFlashUpdateModeButton->isEnabled());

    QAbstractItemModel *values = unit->model;
    const QModelIndex profile = values->index(Va14001Model::ProfileRow, CvnModel::CurrentValueColumn);
    // Covers a switch in both directions whatever the starting value: from 0 the profile goes 1,
    // 0, 1, and from 1 the first step is skipped and it goes 0, 1. Setting the value already held
    // would prove nothing about the page following it.
    for (int wanted : {1, 0, 1}) {
        if (values->data(profile, Qt::EditRole).toInt() == wanted)
            continue;
        QVERIFY(values->setData(profile, wanted, Qt::EditRole));
        QCOMPARE(panel->currentBackground, wanted);
        QVERIFY(panel->backgroundItems.at(wanted)->isVisible());
    }
    // Mic bias and side tone pictures follow their rows there too.
    const QModelIndex sideTone = values->index(Va14001Model::SideToneRow, CvnModel::CurrentValueColumn);
    // The row is flipped and then restored, and the picture's visibility has to differ between the
    // two. The test therefore does not depend on the value a new unit starts with.
    const int was = values->data(sideTone, Qt::EditRole).toInt();
    QVERIFY(values->setData(sideTone, was ? 0 : 1, Qt::EditRole));
    const bool shownAfter = panel->sideToneOnItem->isVisible();
    QVERIFY(values->setData(sideTone, was, Qt::EditRole));
    QVERIFY(panel->sideToneOnItem->isVisible() != shownAfter);
}

// The warning names the family, "VA27" or "VA28", and not the full product code, so it is spelled
// out here instead of being built from the code.
void tst_UsbcUnits::settings_pictureWarningAndNoSerialControl_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("warning");
    QTest::newRow("VA27-610") << "VA27-610"
                              << "Ensure Paired Phone's Bluetooth is not connected to the VA27 during configuration setup.";
    QTest::newRow("VA28-610") << "VA28-610"
                              << "Ensure Paired Phone's Bluetooth is not connected to the VA28 during configuration setup.";
}

// Checks what the settings page changes against the second-version VA14-001: one picture for both
// profiles, the unit's warning on it, and no serial port control. All other controls must keep the
// base's positions.
void tst_UsbcUnits::settings_pictureWarningAndNoSerialControl()
{
    QFETCH(QString, code);
    QFETCH(QString, warning);
    const UsbcUnitPtr unit = usbcUnit(code);
    Va27610SettingsPanel *panel = usbcSettings(unit.get());
    QVERIFY(panel);
    const QString picture = QStringLiteral(":/images/%1 Settings").arg(code);
    // The same name stands twice because there is one background for each profile and these units
    // use one picture for both.
    QCOMPARE(panel->backgroundNames, QStringList({picture, picture}));
    QCOMPARE(panel->backgroundPixmapName(), picture);
    QCOMPARE(panel->backgroundItems.size(), 2);
    for (QGraphicsPixmapItem *item : qAsConst(panel->backgroundItems))
        QCOMPARE(item->pixmap().size(), QPixmap(picture).size());
    QCOMPARE(panel->warningLabel(), warning);
    // One copy of the warning for each of the two backgrounds.
    QCOMPARE(usbcSceneTexts(panel).count(warning), 2);

    // The serial settings have no place on the picture; the control lives on for the report.
    QVERIFY(unit->widgets->widget(Va14001Model::SerialPortRow));
    // Looks in the scene itself, while the next check looks in the page's own map, so a control
    // left behind in just one of them is noticed.
    QCOMPARE(usbcProxiesOfRow(panel, unit->widgets, Va14001Model::SerialPortRow), 0);
    QVERIFY(!panel->proxies.contains(Va14001Model::SerialPortRow));
    // The other rows stand where the second-version VA14-001 puts them.
    Va14001v2 base;
    base.afterCreated();
    // The page is found through the base's own index, since the settings page stands at a
    // different place in the VA14-001.
    auto *theirs = qobject_cast<Va14001SettingsPanelv2 *>(base.panels.value(base.settingsPanelIndex()));
    QVERIFY(theirs);
    QList<int> rows = theirs->proxies.keys();
    // Taken out of the expected list, so the comparison below demands every other row of the base
    // and no additional ones.
    rows.removeOne(Va14001Model::SerialPortRow);
    QCOMPARE(panel->proxies.keys(), rows);
    for (int row : qAsConst(rows)) {
        QCOMPARE(usbcProxiesOfRow(panel, unit->widgets, row), 1);
        QCOMPARE(panel->proxies.value(row)->pos(), theirs->proxies.value(row)->pos());
    }
}

void tst_UsbcUnits::board_nameAndThreeLabels_data()
{
    usbcUnits();
}

// Compares the board's labels with those of the second-version VA14-001 board at two addresses,
// with three expected exceptions. Both units carry the same board, so its name does not depend on
// the code.
void tst_UsbcUnits::board_nameAndThreeLabels()
{
    QFETCH(QString, code);
    const UsbcUnitPtr unit = usbcUnit(code);
    // Exactly one board: the unit's own must replace the inherited one and not be added beside it.
    QCOMPARE(unit->productInterface->subassemblies().size(), 1);
    const Subassembly *board = unit->productInterface->subassemblies().at(0);
    QCOMPARE(board->name(), QStringLiteral("VA27-6 Dual USB-C and Bluetooth Subassembly Rev A"));
    Va14_001Subassemblyv2 base;
    QStringList differ;
    for (int address : {0xA0, 0xA2}) {
        // Starts at -1 so that an index before the first label has to be answered as the base
        // answers it.
        for (int index = -1; index <= 9; ++index) {
            const QString ours = board->schematicLabel(0, address, index, Corvane::FieldTypes());
            // The base's label is what is expected unless one of the three cases below replaces
            // it: index 5 at 0xA0, and indexes 1 and 3 at 0xA2.
            QString expected = base.schematicLabel(0, address, index, Corvane::FieldTypes());
            if (address == 0xA0 && index == 5)
                expected = QStringLiteral("N/C");
            else if (address == 0xA2 && index == 1)
                expected = QStringLiteral("MIC INPUT LEVEL");
            else if (address == 0xA2 && index == 3)
                expected = QStringLiteral("Unused");
            if (ours != expected)
                differ << QStringLiteral("%1/%2: %3").arg(address, 0, 16).arg(index).arg(ours);
        }
    }
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1String(", "))));
    // The fields were made on this board's devices, not on the board it replaced.
    QVERIFY(!unit->fields.isEmpty());
    const QList<Device *> devices = board->devices();
    for (const Field *field : qAsConst(unit->fields))
        QVERIFY(devices.contains(field->device()));
}

void tst_UsbcUnits::sheets_namesFoldersAndDocumentNumbers_data()
{
    usbcUnits();
}

// Follows each sheet from its title to the document number filled in for it. The sheets must come
// in the order of the two lists, as the list entries, titles and forms are matched by position.
void tst_UsbcUnits::sheets_namesFoldersAndDocumentNumbers()
{
    QFETCH(QString, code);
    const UsbcUnitPtr unit = usbcUnit(code);
    auto *panel = qobject_cast<Va27610ConnectorMapPanel *>(unit->connectorMapPanel());
    QVERIFY(panel);
    // "VA28-610" starts with "VA28" and gives "Va28"; the drawing folder next to it is "VA28610".
    const QString family = code.left(4) == QLatin1String("VA28") ? QStringLiteral("Va28") : QStringLiteral("Va27");
    const QString folder = usbcFolder(code);
    const QStringList titles{"Connector Map", "Interconnect Sheet1", "Interconnect Sheet2", "Interconnect Sheet3",
                             "Interconnect Sheet4"};
    const QStringList forms{"connectorsheet1", "interconnectsheet1", "interconnectsheet2", "interconnectsheet3",
                            "interconnectsheet4"};
    QCOMPARE(panel->connectorMaps.size(), titles.size());
    QCOMPARE(panel->sheetList->count(), titles.size());
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
    // Stands ready to answer message boxes with OK, so an unexpected one cannot halt the run; the
    // last check then requires that none appeared.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    const CorvaneTest::RecordingTool filler(*m_folder, QStringLiteral("pdftk"));
    for (int i = 0; i < titles.size(); ++i) {
        ConnectorMapWidget *sheet = panel->connectorMaps.at(i);
        QCOMPARE(sheet->title, titles.at(i));
        QCOMPARE(panel->sheetList->item(i)->text(), titles.at(i));
        QCOMPARE(sheet->imageName, forms.at(i));
        QCOMPARE(sheet->family, family);
        QCOMPARE(sheet->drawing, folder);
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
        // For the VA28-610 the second sheet's form is "products/VA28610/interconnectsheet1.cvnt"
        // below the program folder.
        QCOMPARE(sheet->formName(), VCore::programPath(QStringLiteral("products/%1/%2.cvnt").arg(folder, forms.at(i))));
        // An empty difference means that the form has DOCNO as its field, the same one that the
        // replacements below must fill.
        QVERIFY2(formFieldsDiffer(sheet->formName(), {QStringLiteral("DOCNO")}).isEmpty(),
                 qPrintable(formFieldsDiffer(sheet->formName(), {QStringLiteral("DOCNO")})));
        QVERIFY(sheet->pdfName().startsWith(VCore::programPath(QStringLiteral("pdfs/%1/").arg(folder))));
        QVERIFY(!sheet->render());
        QCOMPARE(sheetFieldNames(sheet->replacements), QStringList{QStringLiteral("DOCNO")});
        // The first sheet gets "VA28-610 CONNECTOR MAP REV A." and the other four share "VA28-610
        // INTERCONNECT REV A.".
        QCOMPARE(sheetFieldValue(sheet->replacements, QStringLiteral("DOCNO")),
                 QStringLiteral("%1 %2 REV A.").arg(code, i == 0 ? QLatin1String("CONNECTOR MAP")
                                                                 : QLatin1String("INTERCONNECT")));
    }
    QVERIFY(filler.ran());
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
}

CORVANE_TEST_MAIN(tst_UsbcUnits)
#include "tst_usbcunits.moc"
