// The VA39-002 product classes of both revisions without a link: what creation builds, the
// boards, the panels the user sees, the J1 pin 1/20 choice worked back from the select pins and
// the product commands.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "cvnbuttonlegend.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnrtcombobox.h"
#include "cvnwidget.h"
#include "device.h"
#include "graphicsview.h"
#include "identityproxyfield.h"
#include "iopinfield.h"
#include "productinterface.h"
#include "receivedpin.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "subassembly.h"
#include "testmain.h"
#include "va39001rtspanel.h"
#include "va39001sectionpanels.h"
#include "va39002.h"
#include "va39002interface.h"
#include "va39002interfacev2.h"
#include "va39002model.h"
#include "va39002modelv2.h"
#include "va39002panels.h"
#include "va39002v2.h"
#include "va39_56subassembly.h"
#include "va39_6subassembly.h"

#include <QAction>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>
#endif

namespace {

using Rows002 = Va39002Model;

// Builds a finished product: afterCreated() runs once the constructor is done, and the tests rely
// on the model, panels and fields being there afterwards. Any revision other than 2 gives the
// first one. Both are returned as Va39001, so a test casts where it needs the more exact type.
std::unique_ptr<Va39001> makeVa39002(int revision)
{
    std::unique_ptr<Va39001> product;
    if (revision == 2)
        product = std::make_unique<Va39002v2>();
    else
        product = std::make_unique<Va39002>();
    product->afterCreated();
    return product;
}

// Reads the number behind a row through EditRole; DisplayRole would give the text of a choice,
// such as CVR HI/LO OUTPUT for 0. A value that is not a number comes back as 0.
int rowValue(const Va39001 &product, int row)
{
    return product.model->data(product.model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

// Keeps the order of the interface's boards, which the tests compare position by position.
QStringList boardNames(const ProductInterface *interface)
{
    QStringList names;
    for (const Subassembly *board : interface->subassemblies())
        names << board->name();
    return names;
}

// The rows of the controls in a layout, in order; "note" for a note label.
QStringList layoutContents(QLayout *layout)
{
    QStringList contents;
    for (int i = 0; i < layout->count(); ++i) {
        // The widget is null for a spacer or a nested layout; such items, and widgets that are
        // neither a control nor the note, are passed over, so positions in the result are not
        // layout indexes.
        QWidget *widget = layout->itemAt(i)->widget();
        if (const auto *control = qobject_cast<const CvnWidget *>(widget))
            contents << QString::number(control->section());
        else if (widget && widget->objectName() == QLatin1String("noteLabel"))
            contents << QStringLiteral("note");
    }
    return contents;
}

} // namespace

// Tests that need a whole product build their own, so they may change rows and show panels without
// affecting each other. What they share is set up once in initTestCase(): the staged files, the
// options and RtsFile.
class tst_Va39002Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void create_buildsProductOfItsRevision_data();
    void create_buildsProductOfItsRevision();
    void boards_receiveBoardFirst();
    void secondRevisionLabels_data();
    void secondRevisionLabels();
    void createFields_secondRevisionCopiesEveryPotLevel();
    void mapFromEmbeddedData_j1Pin20FromSelectPins_data();
    void mapFromEmbeddedData_j1Pin20FromSelectPins();
    void panels_va39002Forms();
    void pinConfiguration_userChoosesDirectInput_cvrLevelDisabled();
    void frontPanel_unusedLegendsHidden();
    void runCommand_buttonLegends();
};

void tst_Va39002Product::initTestCase()
{
    // The staged files are in place before RtsFile opens its files and before the first product is
    // made.
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    // No test in this class sets up an answerer for message boxes, so messages are turned off
    // before any product exists.
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

void tst_Va39002Product::create_buildsProductOfItsRevision_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::newRow("rev1") << 1 << "Va39002";
    QTest::newRow("rev2") << 2 << "Va39002v2";
}

void tst_Va39002Product::create_buildsProductOfItsRevision()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    const auto product = makeVa39002(revision);
    // The class name is compared exactly, since a qobject_cast would also accept a derived class.
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(product->objectName(), QStringLiteral("VA39-002"));
    QCOMPARE(product->iconName(), QStringLiteral(":icons/va39001"));
    QVERIFY(product->isProgrammable());
    QVERIFY(qobject_cast<Va39002Model *>(product->model));
    // The cast to Va39002Model holds for both revisions, so only this second cast tells them
    // apart: it has to succeed for revision 2 and fail for revision 1.
    QCOMPARE(bool(qobject_cast<Va39002Modelv2 *>(product->model)), revision == 2);
    QCOMPARE(product->model->modelVersion(), revision);
    if (revision == 2)
        QVERIFY(qobject_cast<Va39002Interfacev2 *>(product->productInterface));
    else
        QVERIFY(qobject_cast<Va39002Interface *>(product->productInterface));

    // The announced count and the panels really made are checked separately; valid ids are
    // therefore 0 to 14.
    QCOMPARE(product->panelCount(), 15);
    QCOMPARE(product->panels.size(), 15);
    QVERIFY(qobject_cast<Va39002FrontPanel *>(product->panels.at(1)));
    QVERIFY(qobject_cast<Va39001RtsPanel *>(product->panels.at(2)));
    QVERIFY(qobject_cast<Va39002RxvrsPanel *>(product->panels.at(3)));
    QVERIFY(qobject_cast<Va39002SideTonesPanel *>(product->panels.at(5)));
    QVERIFY(qobject_cast<Va39002PinConfigPanel *>(product->panels.at(6)));
    QVERIFY(qobject_cast<Va39002ConnectorMapPanel *>(product->panels.at(14)));
    // QCOMPARE needs both arguments to have the same type, hence the casts to SectionPanel.
    QCOMPARE(static_cast<SectionPanel *>(product->frontPanel()), product->panels.at(1));
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(14));

    // The alerts panel offers the VA39-002's record action and its two alerts.
    AlertsPanel *alerts = product->alertsPanel();
    QVERIFY(alerts);
    QCOMPARE(alerts->recordAction()->text(), QStringLiteral("Record VA39-002 Alerts..."));
    QVERIFY(product->actions.contains(alerts->recordAction()));
    QCOMPARE(alerts->audioFileRows(), (QList<int>{85, 86}));
    QCOMPARE(alerts->waveObjects().size(), 2);

    // create() has to return an object of the caller's own revision, not of a common base. The
    // caller owns the result, and the unique_ptr deletes it.
    std::unique_ptr<CvnProduct> copy(product->create());
    QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), className);
    // Outside the ids nothing is made.
    const QList<SectionPanel *> before = product->panels;
    // 15 is the first id past the end. The list is compared with a copy taken before the call, so
    // an added, removed or replaced panel would show.
    product->createPanel(15);
    QCOMPARE(product->panels, before);
}

void tst_Va39002Product::boards_receiveBoardFirst()
{
    // An interface builds its boards in its constructor, so no product is needed to look at them.
    Va39002Interface first;
    QCOMPARE(boardNames(&first), (QStringList{QStringLiteral("VA39-6 Receive Subassembly - 6 Transceiver Rev A"),
                                              QStringLiteral("VA39-2 Transmit Subassembly Rev E")}));
    QVERIFY(qobject_cast<Va39_6Subassembly *>(first.subassemblies().at(0)));
    Va39002Interfacev2 second;
    // Two boards without the VA39-51 show that the VA39-56 takes its place and is not merely added
    // in front of it.
    QCOMPARE(boardNames(&second).size(), 2);
    QCOMPARE(boardNames(&second).at(0), QStringLiteral("VA39-56 Receive Subassembly - Six Transceiver Rev A"));
    QVERIFY(!boardNames(&second).contains(QStringLiteral("VA39-51 RECEIVE SUBASSEMBLY Rev A")));
    QVERIFY(qobject_cast<Va39_56Subassembly *>(second.subassemblies().at(0)));
    // The boards' devices are those of the VA39-001 boards.
    QVERIFY(first.device(0, 0xA2));
    // Devices are looked up by bus and address: 0x54 on bus 0, and 0xAA on bus 1, the target of
    // the level copies checked further down.
    QVERIFY(second.device(0, 0x54));
    QVERIFY(second.device(1, 0xAA));
    // A second-revision product built on the VA39-002 gets the VA39-56 interface.
    Va39002v2 product;
    // Cleared so that the interface found below can only come from _createProductInterface(), not
    // from the constructor.
    product.productInterface = nullptr;
    Va39002v2::_createProductInterface(&product);
    QVERIFY(qobject_cast<Va39002Interfacev2 *>(product.productInterface));
}

void tst_Va39002Product::secondRevisionLabels_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    // These four labels hold for both buses and all three field types: 3 types by 2 buses by 4
    // places make 24 rows. Bus and type are part of the row name to keep each name distinct.
    for (int type : {int(Corvane::FieldDcpLevel), int(Corvane::FieldIoPin), int(Corvane::FieldEeprom)}) {
        for (int bus : {0, 1}) {
            const QByteArray where = QByteArray::number(bus) + "/" + QByteArray::number(type);
            QTest::newRow(("54/1 " + where).constData()) << bus << 0x54 << 1 << type << "FM3 RX LEVEL";
            QTest::newRow(("56/0 " + where).constData()) << bus << 0x56 << 0 << type << "ADF RX LEVEL";
            QTest::newRow(("A0/7 " + where).constData()) << bus << 0xA0 << 7 << type << "CVR Select Set";
            QTest::newRow(("A0/8 " + where).constData()) << bus << 0xA0 << 8 << type << "CVR Select Reset";
        }
    }
    // The remaining places are checked on bus 0 only, each with the one field type named in its
    // row.
    const int pot = int(Corvane::FieldDcpLevel);
    QTest::newRow("54/3 NAV1") << 0 << 0x54 << 3 << pot << "NAV1 RX LEVEL";
    QTest::newRow("56/2 MKR") << 0 << 0x56 << 2 << pot << "MKR RX LEVEL";
    QTest::newRow("54/2 NAV2") << 0 << 0x54 << 2 << pot << "NAV2 RX LEVEL";
    QTest::newRow("A0/0") << 0 << 0xA0 << 0 << int(Corvane::FieldIoPin) << "Mute RX on TX";
}

void tst_Va39002Product::secondRevisionLabels()
{
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, index);
    QFETCH(int, type);
    QFETCH(QString, label);
    Va39_56Subassembly board;
    // The type travels through the data table as an int and is turned back into field flags here.
    QCOMPARE(board.schematicLabel(bus, address, index, Corvane::FieldTypes(type)), label);
    Va39_6Subassembly first;
    // The first revision's board gives no label for the same places, so the labels belong to the
    // second revision's board alone.
    QCOMPARE(first.schematicLabel(bus, address, index, Corvane::FieldTypes(type)), QString());
}

void tst_Va39002Product::createFields_secondRevisionCopiesEveryPotLevel()
{
    const auto product = makeVa39002(2);
    // Proxies are collected in the order of product->fields, and the address check below depends
    // on that order.
    QList<IdentityProxyField *> proxies;
    for (Field *field : product->fields) {
        if (auto *proxy = qobject_cast<IdentityProxyField *>(field))
            proxies << proxy;
    }
    // Rows 56 and 90 have no wiper here: 30 copies in registers 20h to 3Dh of 1.AA.
    QCOMPARE(proxies.size(), 30);
    Device *target = product->productInterface->device(1, 0xAA);
    // The copies lie without gaps although two rows are left out: the first is at 0x20 and the
    // thirtieth at 0x20 + 29 = 0x3D. A copy made for row 56 or 90 would shift those after it.
    for (int i = 0; i < proxies.size(); ++i) {
        QCOMPARE(proxies.at(i)->device(), target);
        QCOMPARE(proxies.at(i)->memoryAddress(), 0x20 + i);
        QVERIFY(proxies.at(i)->source()->row() != 56 && proxies.at(i)->source()->row() != 90);
    }
    // The legends sit one place lower; buttons 9 and 19 have no field.
    QVERIFY(!product->field(9));
    QVERIFY(!product->field(19));
    QCOMPARE(product->field(10)->memoryAddress(), 0x20);
}

void tst_Va39002Product::mapFromEmbeddedData_j1Pin20FromSelectPins_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("choice");
    // Only set without reset means the CVR output, choice 0. The other three pairs, including the
    // two in which the pins agree, read as direct input, choice 1.
    QTest::newRow("1 0 CVR output") << true << false << 0;
    QTest::newRow("0 1 direct input") << false << true << 1;
    QTest::newRow("0 0") << false << false << 1;
    QTest::newRow("1 1") << true << true << 1;
}

void tst_Va39002Product::mapFromEmbeddedData_j1Pin20FromSelectPins()
{
    QFETCH(bool, set);
    QFETCH(bool, reset);
    QFETCH(int, choice);
    const auto product = makeVa39002(1);
    // The opposite of the expected choice first, so the mapping has to change it.
    product->model->setData(product->model->index(Rows002::J1Pin20Row, 0), 1 - choice, Qt::EditRole);
    // The transmit buffers are filled from the model and copied to the receive side, as if every
    // device had returned what it was sent. This gives mapFromEmbeddedData() complete data for all
    // the other fields.
    product->mapToEmbeddedData();
    for (Device *device : product->productInterface->devices())
        device->setRxData(device->txBuffer());
    // The two pins are set after the buffers are copied, as the copy would overwrite them.
    CorvaneTest::receivePin(*product, Rows002::CvrSelectSetRow, set);
    CorvaneTest::receivePin(*product, Rows002::CvrSelectResetRow, reset);
    // A failed check inside receivePin() ends only that function, so the test has to stop here by
    // itself.
    if (QTest::currentTestFailed())
        return;
    product->mapFromEmbeddedData();
    QCOMPARE(rowValue(*product, Rows002::J1Pin20Row), choice);
    QCOMPARE(product->model->data(product->model->index(Rows002::J1Pin20Row, 0), Qt::DisplayRole).toString(),
             choice == 0 ? QStringLiteral("CVR HI/LO OUTPUT") : QStringLiteral("DIRECT AUDIO 2 HI/LO INPUT"));
}

void tst_Va39002Product::panels_va39002Forms()
{
    const auto product = makeVa39002(1);
    // Six transceivers, seven receivers, no PA.
    auto *rts = qobject_cast<Va39001RtsPanel *>(product->panels.at(2));
    // The combo boxes are counted per group, so one placed in the wrong group fails even if the
    // total is right.
    QCOMPARE(rts->transceiversWidget->findChildren<CvnRtComboBox *>().size(), 6);
    QCOMPARE(rts->receiversWidget->findChildren<CvnRtComboBox *>().size(), 7);
    QCOMPARE(rts->pasWidget->findChildren<CvnRtComboBox *>().size(), 0);

    // The DIRECT2 note ends the Input Levels group, after the level of row 44.
    auto *receive = qobject_cast<Va39002RxvrsPanel *>(product->panels.at(3));
    // Position matters here: the note must be the last entry and row 44 the one directly before
    // it.
    const QStringList inputs = layoutContents(receive->inputLevelsLayout);
    QCOMPARE(inputs.last(), QStringLiteral("note"));
    QCOMPARE(inputs.at(inputs.size() - 2), QStringLiteral("44"));
    auto *note = receive->inputLevelsBox->findChild<QLabel *>(QStringLiteral("noteLabel"));
    QVERIFY(note);
    QVERIFY(note->text().contains(QStringLiteral("DIRECT 2 Rated Input Level is fixed (Not Adjustable)")));

    // Only the receive sidetone.
    auto *sidetones = qobject_cast<Va39002SideTonesPanel *>(product->panels.at(5));
    // The panel is not shown in this test, so isVisible() would be false for both boxes;
    // isHidden() tells which one was hidden explicitly.
    QVERIFY(sidetones->paBox->isHidden());
    QVERIFY(!sidetones->receiveBox->isHidden());

    // The J1 pin 1/20 choice first in the J1 group, odd look.
    auto *pins = qobject_cast<Va39002PinConfigPanel *>(product->panels.at(6));
    QCOMPARE(layoutContents(pins->j1ContactsLayout), (QStringList{"98", "58", "59", "60"}));
    // Found by object name here, while other tests look widgets up by row; the section check ties
    // the name to row 98.
    CvnWidget *choice = product->widgets->widget(QStringLiteral("j1Pin20Button"));
    QVERIFY(choice);
    QCOMPARE(choice->section(), 98);
    QVERIFY(!choice->evenrow());
}

void tst_Va39002Product::pinConfiguration_userChoosesDirectInput_cvrLevelDisabled()
{
    const auto product = makeVa39002(1);
    auto *pins = qobject_cast<Va39002PinConfigPanel *>(product->panels.at(6));
    CvnWidget *cvrLevel = product->widgets->widget(Va39001Model::CvrOutputLevelRow);
    QVERIFY(cvrLevel);
    // The level starts enabled, so the later disabling is known to come from the click.
    QVERIFY(cvrLevel->isEnabled());
    pins->show();
    // The panel must be on screen before mouse clicks are sent to its buttons.
    QVERIFY(QTest::qWaitForWindowExposed(pins));
    CvnWidget *choice = product->widgets->widget(QStringLiteral("j1Pin20Button"));
    const QList<QRadioButton *> buttons = choice->findChildren<QRadioButton *>();
    QCOMPARE(buttons.size(), 2);
    // A button's position equals the value it stores: the second one gives 1, the first one 0.
    QCOMPARE(buttons.at(1)->text(), QStringLiteral("DIRECT AUDIO 2 HI/LO INPUT"));
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    // The QTRY checks run the event loop and retry, so the row and the enabled state may follow
    // the click with a delay.
    QTRY_COMPARE(rowValue(*product, Rows002::J1Pin20Row), 1);
    QTRY_VERIFY(!cvrLevel->isEnabled());
    // The set and reset pins follow.
    QCOMPARE(product->model->toEmbedded(Rows002::CvrSelectSetRow), QByteArray(1, '\0'));
    // Choice 1 is sent as set 0 and reset 1, the same pair that mapFromEmbeddedData() reads back
    // as direct input.
    QCOMPARE(product->model->toEmbedded(Rows002::CvrSelectResetRow), QByteArray(1, '\1'));
    // Going back to the CVR output must enable the level again, so the link works in both
    // directions.
    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    QTRY_COMPARE(rowValue(*product, Rows002::J1Pin20Row), 0);
    QTRY_VERIFY(cvrLevel->isEnabled());
}

void tst_Va39002Product::frontPanel_unusedLegendsHidden()
{
    const auto product = makeVa39002(1);
    auto *front = qobject_cast<Va39002FrontPanel *>(product->panels.at(1));
    QCOMPARE(front->backgroundPixmap, QStringLiteral(":/images/va39002faceplate"));
    QVERIFY(front->backgroundItem);
    QCOMPARE(front->backgroundItem->offset(), QPointF(0, 0));
    // A picture that failed to load would have an empty size, so this also proves that the
    // resource was found.
    QCOMPARE(front->backgroundItem->pixmap().size(), QSize(980, 555));
    front->resize(1000, 600);
    front->show();
    QVERIFY(QTest::qWaitForWindowExposed(front));
    for (int row = 1; row <= 19; ++row) {
        auto *legend = qobject_cast<CvnButtonLegend *>(product->widgets->widget(row));
        QVERIFY(legend);
        QVERIFY(front->proxies.value(row));
        // Rows 1 to 19 are the buttons, and 9 and 19 are the two without a use here. Their legend
        // objects still exist; only the text is hidden.
        const bool used = row != 9 && row != 19;
        QCOMPARE(legend->textItem->isVisible(), used);
        // The choices start closed for every button, used or not.
        QVERIFY(!front->proxies.value(row)->isVisible());
    }
    // A click on a legend opens its choices; on the place of a hidden one it opens nothing.
    GraphicsView *view = front->view;
    // Rows 9 and 19 come first, while no choices are open yet. Row 10 then shows that the same
    // click does open something on a used legend, so the two negative results mean something.
    for (int row : {9, 19, 10}) {
        auto *legend = qobject_cast<CvnButtonLegend *>(product->widgets->widget(row));
        QGraphicsProxyWidget *choices = front->proxies.value(row);
        // Scrolls the legend into view so that the point worked out below lies inside the
        // viewport.
        view->centerOn(legend->textItem);
        // A graphics view receives mouse events on its viewport, and mapFromScene() gives the
        // point in viewport coordinates.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
        if (row == 10) {
            QTRY_VERIFY(choices->isVisible());
        } else {
            QVERIFY(!choices->isVisible());
        }
    }
}

void tst_Va39002Product::runCommand_buttonLegends()
{
    const auto product = makeVa39002(1);
    const QStringList legends = product->runCommand({QStringLiteral("getbuttonlegends")}).toStringList();
    // Entry i belongs to button row i + 1, so the 19 entries cover rows 1 to 19, and the ninth and
    // the last, N/A, are the unused rows 9 and 19.
    QCOMPARE(legends, (QStringList{"COM1", "COM2", "AUX", "FM1", "FM2", "FM3", "NAV1", "ADF", "N/A", "NAV2", "M/D",
                                   "EMER", "XMIT", "MUIO", "CALL", "NORM", "ICS", "TX", "N/A"}));
}

// The test class is declared in this source file, so its moc output has to be included here as
// well.
CORVANE_TEST_MAIN(tst_Va39002Product)
#include "tst_va39002product.moc"
