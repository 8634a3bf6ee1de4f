// The VA40-002 product classes of both revisions without a link: what creation builds, the boards
// and their labels, the emergency radio page the user works, the faceplate with its legends lower
// and the pilot's choice worked back from the pins a read brings.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "cvnbuttonlegend.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnradiobutton.h"
#include "cvnwidget.h"
#include "device.h"
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "identityproxyfield.h"
#include "iopinfield.h"
#include "productinterface.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "subassembly.h"
#include "testmain.h"
#include "va39001sectionpanels.h"
#include "va39002panels.h"
#include "va40002.h"
#include "va40002interface.h"
#include "va40002interfacev2.h"
#include "va40002model.h"
#include "va40002modelv2.h"
#include "va40002panels.h"
#include "va40002v2.h"
#include "va40_1subassembly.h"
#include "va40_2subassembly.h"
#include "va40_51subassembly.h"
#include "va40_52subassembly.h"

#include <QAction>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>
#endif

namespace
{

using Rows40p = Va40002Model;

// Revision 2 gives a Va40002v2, any other number the first revision. Both come back through the
// base pointer, so that a test can treat them alike, and the caller owns the product.
// afterCreated() runs here, once the object is complete, so a test gets a product that is ready
// for use.
std::unique_ptr<Va40002> makeVa40002(int revision)
{
    std::unique_ptr<Va40002> product;
    if (revision == 2)
        product = std::make_unique<Va40002v2>();
    else
        product = std::make_unique<Va40002>();
    product->afterCreated();
    return product;
}

// toInt() also gives 0 for a missing value or a text that is no number. A test that expects 0
// therefore means more when the row held 1 before.
int va40002RowValue(const Va40002 &product, int row)
{
    return product.model
        ->data(product.model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole)
        .toInt();
}

// One line per chip: bus, address, kind and designator, in the board's order.
QStringList va40002Chips(const Subassembly *board)
{
    QStringList chips;
    // A chip on bus 0 at address 0x52 becomes "0.52 X9408 U11:5": the address is padded to two
    // lower-case hex digits. The last two texts go into one arg() call, so a percent sign in the
    // first could not be taken for a place marker.
    for (const Device *device : board->devices())
        chips << QStringLiteral("%1.%2 %3 %4")
                     .arg(device->busNumber())
                     .arg(device->busAddress(), 2, 16, QLatin1Char('0'))
                     .arg(Device::deviceName(device->type()), device->name());
    return chips;
}

// The rows of the controls a page holds.
QList<int> va40002ControlRows(const QWidget *page)
{
    QList<int> rows;
    // findChildren() searches at every depth, so controls inside the page's group boxes are found
    // as well.
    for (const CvnWidget *control : page->findChildren<CvnWidget *>())
        rows << control->section();
    return rows;
}

} // namespace

// The tests work at two levels. Those on panels, fields and mapping build a whole product with
// makeVa40002(), while those on chips, labels and bus commands make only an interface or a board.
// Where a unit's answer is needed, the transmit buffers are copied into the receive side. Each
// test makes its own objects, so the tests share only the staged files and the options set up in
// initTestCase().
class tst_Va40002Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void create_buildsProductOfItsRevision_data();
    void create_buildsProductOfItsRevision();
    void boards_namesAndChips_data();
    void boards_namesAndChips();
    void secondRevisionLabels_data();
    void secondRevisionLabels();
    void selectBusCommand_data();
    void selectBusCommand();
    void createFields_secondRevisionStatics();
    void mapFromEmbeddedData_pilotChoiceFromPins_data();
    void mapFromEmbeddedData_pilotChoiceFromPins();
    void emergencyPanel_userChoosesThePair();
    void frontPanel_legendsLower();
    void pictures_ofTheProduct();
};

void tst_Va40002Product::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    for (const char *file : {"products/va39001/va39001-v2.dat", "products/va40002/va40002.dat",
                             "products/va40002/va40002-v2.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    // The options are global and must be there before a test creates its first product. The test
    // object is their parent and deletes them at the end.
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

void tst_Va40002Product::create_buildsProductOfItsRevision_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::newRow("rev1") << 1 << "Va40002";
    QTest::newRow("rev2") << 2 << "Va40002v2";
}

void tst_Va40002Product::create_buildsProductOfItsRevision()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    const auto product = makeVa40002(revision);
    // The meta-object names the class the object really has, although the pointer is of the base
    // type.
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(product->objectName(), QStringLiteral("VA40-002"));
    QCOMPARE(product->iconName(), QStringLiteral(":icons/va39001"));
    QVERIFY(product->isProgrammable());
    // This cast has to succeed for both revisions, since the second revision's model is a
    // Va40002Model too. Only the next cast tells the two apart.
    QVERIFY(qobject_cast<Va40002Model *>(product->model));
    QCOMPARE(bool(qobject_cast<Va40002Modelv2 *>(product->model)), revision == 2);
    QCOMPARE(product->model->modelVersion(), revision);
    if (revision == 2)
        QVERIFY(qobject_cast<Va40002Interfacev2 *>(product->productInterface));
    else
        QVERIFY(qobject_cast<Va40002Interface *>(product->productInterface));
    QVERIFY(product->widgets->widget(QStringLiteral("Va40002pilotEmergSelection")));

    // Sixteen panels, each at the place of its id: the emergency page at 14, the maps at 15.
    QCOMPARE(product->panelCount(), 16);
    QCOMPARE(product->panels.size(), 16);
    QVERIFY(qobject_cast<Va40002FrontPanel *>(product->panels.at(1)));
    QVERIFY(qobject_cast<Va39002RxvrsPanel *>(product->panels.at(3)));
    QVERIFY(qobject_cast<Va39002SideTonesPanel *>(product->panels.at(5)));
    QVERIFY(qobject_cast<Va39002PinConfigPanel *>(product->panels.at(6)));
    QVERIFY(qobject_cast<IcsPanel *>(product->panels.at(11)));
    QVERIFY(qobject_cast<Va40002EmergPanel *>(product->panels.at(14)));
    QVERIFY(qobject_cast<Va40002ConnectorMapPanel *>(product->panels.at(15)));
    // The accessors have to hand out the very objects of the list, not panels of their own. The
    // casts are there because QCOMPARE wants the same type on both sides.
    QCOMPARE(static_cast<SectionPanel *>(product->frontPanel()), product->panels.at(1));
    QCOMPARE(static_cast<SectionPanel *>(product->alertsPanel()), product->panels.at(7));
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(15));

    AlertsPanel *alerts = product->alertsPanel();
    QCOMPARE(alerts->recordAction()->text(), QStringLiteral("Record VA40-002 Alerts..."));
    QCOMPARE(alerts->waveObjects().size(), 2);

    // create() hands over a new product that the caller must delete. It has not been through
    // afterCreated() here, so only its class is looked at.
    std::unique_ptr<CvnProduct> copy(product->create());
    QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), className);
    // Past the ids nothing is made.
    const QList<SectionPanel *> before = product->panels;
    product->createPanel(16);
    // The lists hold pointers, so a panel added, dropped or exchanged by the call would show.
    QCOMPARE(product->panels, before);
}

// Designators and the DS4520 expanders' addresses are the same in both revisions. What changes is
// the potentiometer chip: each X9408 sits 0x50 below the ISL22343 it replaces, so U11 moves from
// 0xA2 to 0x52 and U41 from 0xA0 to 0x50.
void tst_Va40002Product::boards_namesAndChips_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("receiveChips");
    QTest::addColumn<QStringList>("transmitChips");
    QTest::newRow("rev1")
        << 1 << QStringList{"VA40-1 Receive Subassembly Rev A", "VA40-2 Transmit Subassembly Rev A"}
        << QStringList{"0.a0 DS4520 U2", "0.a2 ISL22343 U11:5", "0.a4 ISL22343 U12:5",
                       "0.a6 ISL22343 U13:5", "0.a8 ISL22343 U10:5"}
        << QStringList{"1.a0 ISL22343 U41:5", "1.a2 ISL22343 U42:5", "1.a4 ISL22343 U43:5",
                       "1.a6 ISL22343 U44:5", "1.a8 DS4520 U15",     "1.aa DS4520 U16"};
    QTest::newRow("rev2") << 2
                          << QStringList{"VA40-51 Receive Subassembly Rev A",
                                         "VA40-52 Transmit Subassembly Rev A"}
                          << QStringList{"0.a0 DS4520 U2", "0.52 X9408 U11:5", "0.54 X9408 U12:5",
                                         "0.56 X9408 U13:5", "0.58 X9408 U10:5"}
                          << QStringList{"1.50 X9408 U41:5", "1.52 X9408 U42:5", "1.54 X9408 U43:5",
                                         "1.56 X9408 U44:5", "1.a8 DS4520 U15",  "1.aa DS4520 U16"};
}

void tst_Va40002Product::boards_namesAndChips()
{
    QFETCH(int, revision);
    QFETCH(QStringList, names);
    QFETCH(QStringList, receiveChips);
    QFETCH(QStringList, transmitChips);
    // The cast gives both branches of the conditional the same pointer type.
    std::unique_ptr<ProductInterface> interface(
        revision == 2 ? static_cast<ProductInterface *>(new Va40002Interfacev2)
                      : new Va40002Interface);
    QVERIFY(interface->busSelect());
    const QList<Subassembly *> boards = interface->subassemblies();
    QCOMPARE(boards.size(), 2);
    // The order matters: the checks below take board 0 as the receive board and board 1 as the
    // transmit board.
    QCOMPARE((QStringList{boards.at(0)->name(), boards.at(1)->name()}), names);
    QCOMPARE(va40002Chips(boards.at(0)), receiveChips);
    QCOMPARE(va40002Chips(boards.at(1)), transmitChips);
    // The transmit board carries the bridge; the VA40-2 owns it, the VA39-52 base gives it the
    // board's parent.
    QVERIFY(!boards.at(0)->busController());
    I2CBusController *bridge = boards.at(1)->busController();
    QVERIFY(bridge);
    QCOMPARE(bridge->name(), QStringLiteral("U17"));
    // The parent decides how long the bridge lives, as a QObject deletes its children: in revision
    // 1 it goes with the transmit board, in revision 2 with the interface.
    QCOMPARE(bridge->parent(), revision == 1 ? static_cast<QObject *>(boards.at(1)) : interface.get());
    // Whoever owns it, the interface has to give out that same bridge and not a second one.
    QCOMPARE(interface->busController(), bridge);
    if (revision == 1) {
        QVERIFY(qobject_cast<Va40_1Subassembly *>(boards.at(0)));
        QVERIFY(qobject_cast<Va40_2Subassembly *>(boards.at(1)));
        // No labels on the first-revision boards.
        QCOMPARE(boards.at(0)->schematicLabel(0, 0xA0, 3, Corvane::FieldIoPin), QString());
        QCOMPARE(boards.at(1)->schematicLabel(1, 0xA8, 1, Corvane::FieldIoPin), QString());
    } else {
        QVERIFY(qobject_cast<Va40_51Subassembly *>(boards.at(0)));
        QVERIFY(qobject_cast<Va40_52Subassembly *>(boards.at(1)));
    }
}

// A place is a board, a chip address and an index on that chip. At the 0x5x addresses the index
// picks one of the levels of an X9408, at the 0xAx addresses a pin of a DS4520.
void tst_Va40002Product::secondRevisionLabels_data()
{
    QTest::addColumn<bool>("receive");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    const struct {
        bool receive;
        int address;
        int index;
        const char *label;
    } places[] = {
        {true, 0x52, 1, "COM 4 RX LEVEL"},
        {true, 0x52, 2, "COM 3 RX LEVEL"},
        {true, 0x54, 0, "COM 5 RX LEVEL"},
        {true, 0x54, 1, "COM 6 RX LEVEL"},
        {true, 0x56, 0, "NAV 3 RX LEVEL"},
        {true, 0x56, 1, "DIRECT AUDIO 1 LEVEL"},
        {true, 0x56, 2, "NAV 5 RX LEVEL"},
        {true, 0x56, 3, "NAV 4 RX LEVEL"},
        {true, 0xA0, 3, "COM1 & NAV1 EMER SELECT"},
        {true, 0xA0, 6, "COM2 & NAV2 EMER SELECT"},
        {true, 0xA0, 7, "CVR Select Set"},
        {true, 0xA0, 8, "CVR Select Reset"},
        {false, 0x52, 1, "COM4 TX LEVEL"},
        {false, 0x52, 2, "COM3 TX LEVEL"},
        {false, 0x54, 0, "COM5 TX LEVEL"},
        {false, 0x54, 2, "COM6 AF SIDETONE LEVEL"},
        {false, 0x54, 3, "COM6 TX LEVEL"},
        {false, 0xA8, 1, "COM1 EMER SELECT"},
        {false, 0xA8, 2, "COM2 EMER SELECT"},
        {false, 0xA8, 5, "COM5 DUPLEX"},
        {false, 0xAA, 4, "COM6 PTT ENABLE"},
    };
    for (const auto &place : places) {
        // The entry {true, 0xA0, 3} gives the row name "51 a0/3". newRow() copies the name, so the
        // local array may go at the end of each pass.
        const QByteArray name = QByteArray(place.receive ? "51 " : "52 ") +
                                QByteArray::number(place.address, 16) + "/" +
                                QByteArray::number(place.index);
        QTest::newRow(name.constData())
            << place.receive << place.address << place.index << place.label;
    }
    // Places the table does not name keep the VA39 board's label.
    Va39_51Subassembly receiveBase;
    // The expected texts are asked of the VA39 boards themselves and not written out, so a change
    // of a label there needs no change here.
    Va39_52Subassembly transmitBase;
    QTest::newRow("51 a0/4 kept") << true << 0xA0 << 4
                                  << receiveBase.schematicLabel(0, 0xA0, 4, Corvane::FieldIoPin);
    QTest::newRow("51 52/0 kept") << true << 0x52 << 0
                                  << receiveBase.schematicLabel(0, 0x52, 0, Corvane::FieldDcpLevel);
    QTest::newRow("52 a8/0 kept") << false << 0xA8 << 0
                                  << transmitBase.schematicLabel(1, 0xA8, 0, Corvane::FieldIoPin);
    QTest::newRow("52 50/1 kept") << false << 0x50 << 1
                                  << transmitBase.schematicLabel(1, 0x50, 1,
                                                                 Corvane::FieldDcpLevel);
}

void tst_Va40002Product::secondRevisionLabels()
{
    QFETCH(bool, receive);
    QFETCH(int, address);
    QFETCH(int, index);
    QFETCH(QString, label);
    // Guards the rows whose text comes from the base boards: if a base gave no label, an empty
    // text would match an empty text and the row would prove nothing.
    QVERIFY(!label.isEmpty());
    std::unique_ptr<Subassembly> board(receive ? static_cast<Subassembly *>(new Va40_51Subassembly)
                                               : new Va40_52Subassembly);
    // The label depends on the chip and the place only.
    for (int bus : {0, 1}) {
        // Makes four calls for each place, two buses by two field types, and all must give the one
        // label. So a DCP level asked for at a pin's address still gets the pin's label.
        for (int type : {int(Corvane::FieldDcpLevel), int(Corvane::FieldIoPin)})
            QCOMPARE(board->schematicLabel(bus, address, index, Corvane::FieldTypes(type)), label);
    }
}

// The two commands differ only in the middle byte, 0F for bus 0 and 07 for bus 1, and are the same
// in both revisions. The numbers 2 and -1 lie just outside the two buses; an empty array stands
// for no command at all.
void tst_Va40002Product::selectBusCommand_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("bus");
    QTest::addColumn<QByteArray>("bytes");
    for (int revision : {1, 2}) {
        const QByteArray rev = QByteArray("rev") + QByteArray::number(revision);
        QTest::newRow((rev + " bus 0").constData())
            << revision << 0 << QByteArray::fromHex("4F0F50");
        QTest::newRow((rev + " bus 1").constData())
            << revision << 1 << QByteArray::fromHex("4F0750");
        QTest::newRow((rev + " bus 2").constData()) << revision << 2 << QByteArray();
        QTest::newRow((rev + " bus -1").constData()) << revision << -1 << QByteArray();
    }
}

void tst_Va40002Product::selectBusCommand()
{
    QFETCH(int, revision);
    QFETCH(int, bus);
    QFETCH(QByteArray, bytes);
    std::unique_ptr<ProductInterface> interface(
        revision == 2 ? static_cast<ProductInterface *>(new Va40002Interfacev2)
                      : new Va40002Interface);
    // The caller owns the command. The check below that it has no parent matters for this, since a
    // parent would delete it a second time.
    std::unique_ptr<DeviceCommand> command(interface->selectBusCommand(bus));
    if (bytes.isEmpty()) {
        // A bus out of range gives a null pointer, not a command without bytes.
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    QCOMPARE(command->name(), QStringLiteral("Select Bus%1").arg(bus));
    QCOMPARE(command->bytes(), bytes);
    QVERIFY(!command->parent());
}

void tst_Va40002Product::createFields_secondRevisionStatics()
{
    const auto product = makeVa40002(2);
    int copies = 0;
    // The check depends on the order of the list: the first proxy field met must sit at 0x20, the
    // next at 0x21, and the last of the thirty at 0x3D. Other kinds of field in between are passed
    // over and do not move the count.
    for (Field *field : qAsConst(product->fields)) {
        if (auto *proxy = qobject_cast<IdentityProxyField *>(field)) {
            QCOMPARE(proxy->device(), product->productInterface->device(1, 0xAA));
            QCOMPARE(proxy->memoryAddress(), 0x20 + copies);
            ++copies;
        }
    }
    QCOMPARE(copies, 30);
    // The four pins are fields of both revisions' expanders.
    for (const auto revision : {1, 2}) {
        const auto each = makeVa40002(revision);
        // The pairs of chip address and pin stand in the order of the model's rows, starting at
        // Com1Nav1EmergSelectRow. The loop adds i to that row, so the four rows must stay next to
        // each other.
        const QList<QPair<int, int>> pins{{0xA0, 3}, {0xA0, 6}, {0xA8, 1}, {0xA8, 2}};
        for (int i = 0; i < pins.size(); ++i) {
            auto *pin =
                qobject_cast<IoPinField *>(each->field(Rows40p::Com1Nav1EmergSelectRow + i));
            // The cast gives null when the row has no field or one of another kind, so this has to
            // come before the pin is used.
            QVERIFY(pin);
            QCOMPARE(int(pin->device()->busAddress()), pins.at(i).first);
            QCOMPARE(pin->memoryAddress(), pins.at(i).second);
        }
    }
    // A second-revision product built on this one gets the VA40-51/52 interface.
    Va40002v2 other;
    // Cleared first, so that the interface found below can only be the one the static function put
    // there.
    other.productInterface = nullptr;
    Va40002v2::_createProductInterface(&other);
    QVERIFY(qobject_cast<Va40002Interfacev2 *>(other.productInterface));
}

// Only COM1/NAV1 high with COM2/NAV2 low means the first pair. The other three patterns give the
// second one, also "1 1" and "0 0", which match neither pair.
void tst_Va40002Product::mapFromEmbeddedData_pilotChoiceFromPins_data()
{
    QTest::addColumn<bool>("com1Nav1");
    QTest::addColumn<bool>("com2Nav2");
    QTest::addColumn<int>("choice");
    QTest::newRow("1 0 first pair") << true << false << 0;
    QTest::newRow("1 1") << true << true << 1;
    QTest::newRow("0 0") << false << false << 1;
    QTest::newRow("0 1") << false << true << 1;
}

void tst_Va40002Product::mapFromEmbeddedData_pilotChoiceFromPins()
{
    QFETCH(bool, com1Nav1);
    QFETCH(bool, com2Nav2);
    QFETCH(int, choice);
    const auto product = makeVa40002(1);
    // The opposite of the expected choice first, so that the mapping has to change it.
    product->model->setData(product->model->index(Rows40p::PilotEmergSelectionRow, 0), 1 - choice,
                            Qt::EditRole);
    // Must come before the pins are set by hand: it fills the transmit side from the model and
    // would put the levels of the opposite choice back over them.
    product->mapToEmbeddedData();
    // The unit reports the levels of the two pins of 0.A0.
    const QList<QPair<int, bool>> received{{Rows40p::Com1Nav1EmergSelectRow, com1Nav1},
                                           {Rows40p::Com2Nav2EmergSelectRow, com2Nav2}};
    for (const auto &level : received) {
        auto *pin = qobject_cast<IoPinField *>(product->field(level.first));
        QVERIFY(pin);
        pin->device()->setIoPinState(pin->memoryAddress(), level.second);
    }
    // Every device receives what it was to be sent, so the product sees a unit that agrees with
    // the model except for the two pins changed above.
    for (Device *device : product->productInterface->devices())
        device->setRxData(device->txBuffer());
    // Makes sure that the levels have reached the receive image, so that a failure further down
    // points at the mapping and not at this preparation.
    for (const auto &level : received)
        QCOMPARE(
            qobject_cast<IoPinField *>(product->field(level.first))->ioPinState(Device::RxImage),
            level.second);

    product->mapFromEmbeddedData();
    // The two pins of 1.A8 were left at the levels of the opposite choice. A right answer here
    // shows that the pins of 0.A0 decide alone: in the first row 1.A8 still says second pair and
    // the result is 0.
    QCOMPARE(va40002RowValue(*product, Rows40p::PilotEmergSelectionRow), choice);
    QCOMPARE(product->model
                 ->data(product->model->index(Rows40p::PilotEmergSelectionRow, 0), Qt::DisplayRole)
                 .toString(),
             choice == 0 ? QStringLiteral("COM1 &&& NAV1") : QStringLiteral("COM2 &&& NAV2"));
}

void tst_Va40002Product::emergencyPanel_userChoosesThePair()
{
    const auto product = makeVa40002(1);
    auto *page = qobject_cast<Va40002EmergPanel *>(product->panels.at(14));
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("Va40002EmergPanel"));
    // Title and icon name are read by property name, which gives an invalid value and so an empty
    // text if the property is missing.
    QCOMPARE(page->property("title").toString(), QStringLiteral("Emergency Radio Selection"));
    QCOMPARE(page->group, QStringLiteral("ICS"));
    QCOMPARE(page->property("iconName").toString(), QStringLiteral(":icons/ics"));
    // One box with one control, the pair's radio buttons.
    const QList<ScrollableGroupBox *> boxes = page->findChildren<ScrollableGroupBox *>();
    QCOMPARE(boxes.size(), 1);
    const auto *title = boxes.first()->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Emergency Radio Selection"));
    // The four pin rows have no control on this page. The user picks a pair and the pins follow
    // from it.
    QCOMPARE(va40002ControlRows(page), QList<int>{Rows40p::PilotEmergSelectionRow});
    auto *choice =
        qobject_cast<CvnRadioButton *>(product->widgets->widget(Rows40p::PilotEmergSelectionRow));
    QVERIFY(choice);
    QVERIFY(boxes.first()->isAncestorOf(choice));

    page->show();
    page->activateWindow();
    // The keyboard part below needs this: a widget gets the focus only while its window is the
    // active one.
    QVERIFY(QTest::qWaitForWindowActive(page));
    const QList<QRadioButton *> buttons = choice->findChildren<QRadioButton *>();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("COM1 &&& NAV1"));
    QCOMPARE(buttons.at(1)->text(), QStringLiteral("COM2 &&& NAV2"));
    QVERIFY(buttons.at(0)->isChecked());

    // A click on the second pair drives the four pins the other way.
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    // The QTRY macros keep the event loop running until the value is there or the time is up, so
    // the test does not depend on the click being handled at once.
    QTRY_COMPARE(va40002RowValue(*product, Rows40p::PilotEmergSelectionRow), 1);
    // Choice 1 gives the bytes 0, 1, 0, 1 for the rows in order: both pins of the first pair low,
    // both of the second high. Each pin is one byte in embedded form.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(product->model->toEmbedded(Rows40p::Com1Nav1EmergSelectRow + i),
                 QByteArray(1, char(i % 2)));
    // Back with the keyboard: focus on the first button, space selects it.
    buttons.at(0)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(buttons.at(0)->hasFocus());
    QTest::keyClick(buttons.at(0), Qt::Key_Space);
    QTRY_COMPARE(va40002RowValue(*product, Rows40p::PilotEmergSelectionRow), 0);
    QVERIFY(buttons.at(0)->isChecked());

    // A renamed legend renames the button and leaves the choice.
    product->model->setData(product->model->index(7, 0), QStringLiteral("NAV3"), Qt::EditRole);
    QTRY_COMPARE(buttons.at(0)->text(), QStringLiteral("COM1 &&& NAV3"));
    QCOMPARE(va40002RowValue(*product, Rows40p::PilotEmergSelectionRow), 0);
    QVERIFY(buttons.at(0)->isChecked());
}

void tst_Va40002Product::frontPanel_legendsLower()
{
    const auto product = makeVa40002(1);
    auto *front = qobject_cast<Va40002FrontPanel *>(product->panels.at(1));
    QVERIFY(front);
    QCOMPARE(front->backgroundPixmap, QStringLiteral(":/images/VA40-002 Front Panel"));
    QVERIFY(front->backgroundItem);
    // With the picture at the origin, positions on the panel are pixels of the picture, and the
    // places below can be checked against it directly.
    QCOMPARE(front->backgroundItem->offset(), QPointF(0, 0));
    QCOMPARE(front->backgroundItem->pixmap().size(), QSize(980, 446));
    // These are the distinct heights of the table below: 138 for buttons 1 to 8, 245 for 9 to 11,
    // 286 for 12 and 13, 310 for 14, 317 for 15 and 393 for 16 to 19. A moved line has to be
    // changed in both.
    QCOMPARE(front->legendLineY, (QList<int>{138, 245, 286, 310, 317, 393}));
    QCOMPARE(front->firstButtonLegendRow(), 1);
    QCOMPARE(front->lastButtonLegendRow(), 19);
    // Every legend 120 pixels below its VA39-002 place, at the same column.
    const QMap<int, QPoint> places{
        {1, {118, 138}},  {2, {203, 138}},  {3, {288, 138}},  {4, {373, 138}},  {5, {458, 138}},
        {6, {543, 138}},  {7, {628, 138}},  {8, {713, 138}},  {9, {543, 245}},  {10, {628, 245}},
        {11, {713, 245}}, {12, {118, 286}}, {13, {203, 286}}, {14, {288, 310}}, {15, {713, 317}},
        {16, {118, 393}}, {17, {203, 393}}, {18, {373, 393}}, {19, {543, 393}}};
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        // The key is the button's number and its legend's row in the model at once, which is why
        // the rows run from 1 to 19.
        auto *legend = qobject_cast<CvnButtonLegend *>(product->widgets->widget(place.key()));
        QVERIFY(legend);
        // toPoint() rounds to whole pixels, so a fraction in the position does not fail the test.
        QCOMPARE(legend->textItem->pos().toPoint(), place.value());
        // Buttons 9 and 19 are not used, as on the VA39-002.
        QCOMPARE(legend->textItem->isVisible(), place.key() != 9 && place.key() != 19);
    }
}

void tst_Va40002Product::pictures_ofTheProduct()
{
    // A picture that is not found gives a null pixmap of size 0 by 0, so comparing the size also
    // proves that the resource is there. For the setup picture only its presence is checked.
    QCOMPARE(QPixmap(QStringLiteral(":/images/VA40-002")).size(), QSize(600, 353));
    QCOMPARE(QPixmap(QStringLiteral(":/images/VA40-002 Front Panel")).size(), QSize(980, 446));
    QVERIFY(!QPixmap(QStringLiteral(":/images/VA40-002 Setup1")).isNull());
}

CORVANE_TEST_MAIN(tst_Va40002Product)
#include "tst_va40002product.moc"
