// The VRX-001 product classes of both hardware versions without a link: what creation builds,
// the control-link action's texts and refusals, the call and transmit legends, the pin choices
// worked back from a read and which control changes reach the remote control.
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "alertspanel.h"
#include "connectormappanel.h"
#include "consolewidget.h"
#include "cvnbuttonlegend.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "identityproxyfield.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productinterface.h"
#include "receivedpin.h"
#include "rtsfile.h"
#include "setupsectionpanel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001rtspanel.h"
#include "va39001sectionpanels.h"
#include "vcore.h"
#include "vled.h"
#include "vrx001.h"
#include "vrx001frontpanel.h"
#include "vrx001interface.h"
#include "vrx001interfacev2.h"
#include "vrx001model.h"
#include "vrx001modelv2.h"
#include "vrx001panels.h"
#include "vrx001remotecontrol.h"
#include "vrx001remotecontrolv2.h"
#include "vrx001v2.h"

#include <QAction>
#include <QFile>
#include <QGraphicsTextItem>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTextBlock>
#include <QVBoxLayout>

#include <memory>
#endif

namespace {

using Vrx001Rows = Vrx001Model;

// Builds a product of the asked version, where 2 means the second and other numbers the first.
// afterCreated has to run before the panels, widgets and remote control are used. The caller owns
// the product.
std::unique_ptr<Vrx001> makeVrx001(int version)
{
    std::unique_ptr<Vrx001> product(version == 2 ? new Vrx001v2 : new Vrx001);
    product->afterCreated();
    return product;
}

// The cast gives null when the panel has another type, and the tests use the result unchecked.
// Both versions have this panel type, which the creation test confirms.
Vrx001FrontPanel *vrx001Front(const Vrx001 &product)
{
    return qobject_cast<Vrx001FrontPanel *>(product.frontPanel());
}

// Finds the legend widget through its model row, so the row has to be one that a legend button
// shows.
CvnButtonLegend *vrx001Legend(const Vrx001 &product, int row)
{
    return qobject_cast<CvnButtonLegend *>(product.widgets->widget(row));
}

int vrx001Value(const Vrx001 &product, int row)
{
    return product.model->data(product.model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

// The HTML a text item holds after it was given this markup.
QString vrx001Rendered(const QString &html)
{
    // Qt wraps and rewrites markup when it is read back, so the given HTML would not match toHtml
    // directly. Sending the expected text through the same conversion makes the two comparable.
    QGraphicsTextItem item;
    item.setHtml(html);
    return item.toHtml();
}

// Lets one test body drive either legend; a row other than the call row is taken as transmit.
void vrx001Show(Vrx001 &product, int row, bool active)
{
    if (row == Vrx001::CallLegendRow)
        product.onCallActive(active);
    else
        product.onTxActive(active);
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and the call and transmit states
// outlive a single product. New tests that change those states therefore belong after the first
// one.
class tst_Vrx001Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // First: the program-wide call and transmit states are still those of the start.
    void callAndTx_firstInactive_changesNothing();
    void create_buildsSixteenPanelsOfItsVersion_data();
    void create_buildsSixteenPanelsOfItsVersion();
    void controlAction_withoutPort_saysSoAndShowsNote();
    void controlAction_portFailsToOpen_panelUnchanged();
    void callAndTx_legendsColouredOncePerChange_data();
    void callAndTx_legendsColouredOncePerChange();
    void mapFromEmbeddedData_worksBackPinChoices_data();
    void mapFromEmbeddedData_worksBackPinChoices();
    void widgetChange_onlyLiveRowsLogged_data();
    void widgetChange_onlyLiveRowsLogged();
    void afterWrite_closedLink_succeeds();
};

void tst_Vrx001Product::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    // The products consult these options through the global pointer, so it must be set before the
    // first product is made. The test object is the parent and keeps the options alive for the
    // whole run.
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
    // Relative paths resolve in the program folder from here on.
    QVERIFY(QDir::setCurrent(VCore::programFolder()));
}

// Reporting inactive while the state already is inactive must not redraw the legend. The markup is
// copied beforehand and compared after, for both versions in one run, since neither call changes
// the shared state.
void tst_Vrx001Product::callAndTx_firstInactive_changesNothing()
{
    for (const int version : {1, 2}) {
        const auto product = makeVrx001(version);
        const QString call = vrx001Legend(*product, Vrx001::CallLegendRow)->textItem->toHtml();
        const QString tx = vrx001Legend(*product, Vrx001::TxLegendRow)->textItem->toHtml();
        product->onCallActive(false);
        product->onTxActive(false);
        QCOMPARE(vrx001Legend(*product, Vrx001::CallLegendRow)->textItem->toHtml(), call);
        QCOMPARE(vrx001Legend(*product, Vrx001::TxLegendRow)->textItem->toHtml(), tx);
    }
}

void tst_Vrx001Product::create_buildsSixteenPanelsOfItsVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("v1") << 1;
    QTest::newRow("v2") << 2;
}

void tst_Vrx001Product::create_buildsSixteenPanelsOfItsVersion()
{
    QFETCH(int, version);
    const auto product = makeVrx001(version);
    QCOMPARE(product->objectName(), QStringLiteral("VRX-001"));
    QCOMPARE(product->model->productModel(), QStringLiteral("VRX-001"));
    // The second version's model derives from the first's, so the cast to Vrx001Model below holds
    // for both. The interface and remote control classes are separate: each casts to its own
    // version and gives null for the other.
    QCOMPARE(bool(qobject_cast<Vrx001Modelv2 *>(product->model)), version == 2);
    QVERIFY(qobject_cast<Vrx001Model *>(product->model));
    QCOMPARE(bool(qobject_cast<Vrx001Interfacev2 *>(product->productInterface)), version == 2);
    QCOMPARE(bool(qobject_cast<Vrx001Interface *>(product->productInterface)), version == 1);
    QCOMPARE(bool(qobject_cast<Vrx001RemoteControlv2 *>(product->remoteControl())), version == 2);
    QCOMPARE(bool(qobject_cast<Vrx001RemoteControl *>(product->remoteControl())), version == 1);
    // As a QObject child, the remote control is deleted together with its product.
    QCOMPARE(product->remoteControl()->parent(), product.get());
    QVERIFY(!product->remoteControl()->isOpen());
    // The second version reads its potentiometer levels back through copies.
    int proxies = 0;
    // Counts the copies instead of naming them, so the test holds however many there are: more
    // than none for the second version, none for the first.
    for (Field *field : product->fields)
        proxies += qobject_cast<IdentityProxyField *>(field) ? 1 : 0;
    QCOMPARE(proxies > 0, version == 2);
    QVERIFY(product->isProgrammable());

    QCOMPARE(product->panelCount(), 16);
    QCOMPARE(product->panels.size(), 16);
    QVERIFY(qobject_cast<Setup1SectionPanel *>(product->panels.at(0)));
    const QStringList setupNames{"setupcontrolpanel", "setup3panel"};
    const QStringList setupTitles{"Corvane Setup - Product Control", "Corvane Setup - VCH3-001"};
    const QStringList setupPictures{":/images/VRX-001 ProductControl", ":/images/VRX-001 Setup3"};
    // Panels 1 and 2 share a class and differ in name, title and picture. The lists start at 0, so
    // panel id takes entry id - 1.
    for (int id = 1; id <= 2; ++id) {
        auto *setup = qobject_cast<SetupSectionPanel *>(product->panels.at(id));
        QVERIFY(setup);
        QCOMPARE(setup->objectName(), setupNames.at(id - 1));
        QCOMPARE(setup->title, setupTitles.at(id - 1));
        QCOMPARE(setup->renderingPixMapName, setupPictures.at(id - 1));
        // A picture name with a typing error would give an empty pixmap without any error, so the
        // image is loaded here.
        QVERIFY(!QPixmap(setup->renderingPixMapName).isNull());
    }
    QVERIFY(qobject_cast<Vrx001FrontPanel *>(product->panels.at(3)));
    QVERIFY(qobject_cast<Va39001RtsPanel *>(product->panels.at(4)));
    QVERIFY(qobject_cast<Va39002RxvrsPanel *>(product->panels.at(5)));
    QVERIFY(qobject_cast<TxvrsPanel *>(product->panels.at(6)));
    QVERIFY(qobject_cast<Vrx001SideTonesPanel *>(product->panels.at(7)));
    QVERIFY(qobject_cast<Vrx001PinConfigPanel *>(product->panels.at(8)));
    QVERIFY(qobject_cast<AlertsPanel *>(product->panels.at(9)));
    QVERIFY(qobject_cast<AudioMutePanel *>(product->panels.at(10)));
    QVERIFY(qobject_cast<CvrPanel *>(product->panels.at(11)));
    QVERIFY(qobject_cast<MusicPanel *>(product->panels.at(12)));
    QVERIFY(qobject_cast<IcsPanel *>(product->panels.at(13)));
    QVERIFY(qobject_cast<Vrx001VoxPanel *>(product->panels.at(14)));
    QVERIFY(qobject_cast<Vrx001ConnectorMapPanel *>(product->panels.at(15)));
    // The accessors have to return the very objects in the list, not further panels of the same
    // type. The casts bring both sides to one pointer type for the comparison.
    QCOMPARE(static_cast<SectionPanel *>(product->frontPanel()), product->panels.at(3));
    QCOMPARE(static_cast<SectionPanel *>(product->alertsPanel()), product->panels.at(9));
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(15));
    QCOMPARE(product->alertsPanel()->recordAction()->text(), QStringLiteral("Record VRX-001 Alerts..."));
    QVERIFY(product->actions.contains(product->alertsPanel()->recordAction()));

    // The link's console sits hidden at the end of the front panel.
    Vrx001FrontPanel *front = vrx001Front(*product);
    ConsoleWidget *console = product->remoteControl()->consoleWidget();
    QCOMPARE(console->parentWidget(), front);
    QVERIFY(console->isHidden());
    QCOMPARE(front->mainLayout->indexOf(console), front->mainLayout->count() - 1);

    // create gives an object of the product's own class, so a second-version product makes another
    // of the second version. The copy belongs to the caller and is not set up with afterCreated
    // here.
    std::unique_ptr<CvnProduct> copy(product->create());
    QCOMPARE(copy->metaObject(), product->metaObject());
}

void tst_Vrx001Product::controlAction_withoutPort_saysSoAndShowsNote()
{
    // Port number 0 stands for no port chosen. This has to hold before the product is made,
    // because the action's text depends on it.
    QCOMPARE(g_cvnOptions->comPort2Number(), 0);
    const auto product = makeVrx001(1);
    Vrx001FrontPanel *front = vrx001Front(*product);
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Set Product Control Port in Options menu."));
    // The box is modal, so trigger returns only after it is closed. The answerer therefore has to
    // be in place first, or the test would hang.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    front->enableRemoteControlAction->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Note"));
    QCOMPARE(answer.text(),
             QStringLiteral("The com port to use for control of the VRX-001 has not been set in the Corvane Options."));
    QVERIFY(!product->remoteControl()->isOpen());
    // A refused link must leave the panel as it was: lamp off, settings actions disabled and the
    // action's text unchanged.
    QVERIFY(!front->linkLed->isChecked());
    for (QAction *action : front->settingsActions())
        QVERIFY(!action->isEnabled());
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Set Product Control Port in Options menu."));
}

void tst_Vrx001Product::controlAction_portFailsToOpen_panelUnchanged()
{
    // COM3 names something that is no serial port.
    QDir folder(VCore::programFolder());
    QVERIFY(folder.mkpath(QStringLiteral("ports")));
    const QString link = folder.filePath(QStringLiteral("ports/COM3"));
    // The link leads to the folder itself. The name therefore exists, but opening it as a serial
    // port fails, which takes the test past the case of a port not set.
    QVERIFY(QFile::link(folder.absolutePath(), link));
    g_cvnOptions->setComPort2Number(3);
    // The options are shared by all tests and the link lies in the program folder, so both are put
    // back on each way out, including an early return from a failed check. The path is captured by
    // value.
    auto restore = qScopeGuard([link] {
        g_cvnOptions->setComPort2Number(0);
        QFile::remove(link);
    });
    const auto product = makeVrx001(2);
    Vrx001FrontPanel *front = vrx001Front(*product);
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Enable Product Control on COM3"));
    g_cvnOptions->setSuperUser(true);
    auto superUserOff = qScopeGuard([] { g_cvnOptions->setSuperUser(false); });
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    front->enableRemoteControlAction->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Error"));
    QCOMPARE(answer.text(), QStringLiteral("Unable to open COM3."));
    QVERIFY(!product->remoteControl()->isOpen());
    QVERIFY(!front->linkLed->isChecked());
    for (QAction *action : front->settingsActions())
        QVERIFY(!action->isEnabled());
    // Super user mode is on here, yet the console stays hidden, since the link did not open.
    QVERIFY(product->remoteControl()->consoleWidget()->isHidden());
    QCOMPARE(front->enableRemoteControlAction->text(), QStringLiteral("Enable Product Control on COM3"));
}

void tst_Vrx001Product::callAndTx_legendsColouredOncePerChange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("legend");
    QTest::newRow("call") << int(Vrx001::CallLegendRow) << QStringLiteral("CALL");
    QTest::newRow("tx") << int(Vrx001::TxLegendRow) << QStringLiteral("TX");
}

void tst_Vrx001Product::callAndTx_legendsColouredOncePerChange()
{
    QFETCH(int, row);
    QFETCH(QString, legend);
    const auto product = makeVrx001(1);
    // From a known state: shown inactive.
    vrx001Show(*product, row, true);
    vrx001Show(*product, row, false);
    QGraphicsTextItem *text = vrx001Legend(*product, row)->textItem;
    const int other = row == Vrx001::CallLegendRow ? Vrx001::TxLegendRow : Vrx001::CallLegendRow;
    const QString otherBefore = vrx001Legend(*product, other)->textItem->toHtml();

    vrx001Show(*product, row, true);
    // Active is drawn in green and inactive, further down, in white; the rest of the style is the
    // same. The other legend is compared as well, since a call must not touch the transmit legend.
    QCOMPARE(text->toHtml(),
             vrx001Rendered(QStringLiteral("<a href='btn' style='font: bold 17px; color: #79FF79; "
                                           "text-decoration: none;'>%1</a>")
                                .arg(legend)));
    QCOMPARE(vrx001Legend(*product, other)->textItem->toHtml(), otherBefore);

    // The same state again draws nothing, on this object or on another one of the program.
    text->setPlainText(QStringLiteral("kept"));
    vrx001Show(*product, row, true);
    QCOMPARE(text->toPlainText(), QStringLiteral("kept"));
    // The second product is made while the state is active. Reporting active to it is no change
    // for the program, so its legend keeps the look it had after creation.
    const auto second = makeVrx001(2);
    const QString secondBefore = vrx001Legend(*second, row)->textItem->toHtml();
    vrx001Show(*second, row, true);
    QCOMPARE(vrx001Legend(*second, row)->textItem->toHtml(), secondBefore);
    text->setPlainText(legend);

    vrx001Show(*product, row, false);
    QCOMPARE(text->toHtml(),
             vrx001Rendered(QStringLiteral("<a href='btn' style='font: bold 17px; color: white; "
                                           "text-decoration: none;'>%1</a>")
                                .arg(legend)));

    // An unused legend gets no style in either state; a legend's text is escaped.
    product->model->setData(product->model->index(row, 0), QStringLiteral("----"), Qt::EditRole);
    vrx001Show(*product, row, true);
    QCOMPARE(text->toHtml(), vrx001Rendered(QStringLiteral("<a href='btn' style=''>----</a>")));
    vrx001Show(*product, row, false);
    QCOMPARE(text->toHtml(), vrx001Rendered(QStringLiteral("<a href='btn' style=''>----</a>")));
    product->model->setData(product->model->index(row, 0), QStringLiteral("A<B"), Qt::EditRole);
    // The state was left inactive just above, so this call is a change and draws. Unescaped, the
    // part from the less-than sign on would be read as a tag and vanish from the plain text.
    vrx001Show(*product, row, true);
    QCOMPARE(text->toPlainText(), QStringLiteral("A<B"));
    // Leaves the shared state inactive for the next data row and the tests after it.
    vrx001Show(*product, row, false);
}

// Row 98 becomes 0 when pin 99 is set and 100 is not, otherwise 1. Row 61 follows pin 95. Row 62
// is kept when pin 95 is set; otherwise pin 93 gives 0 and its absence 1. Row 63 becomes 0 for pin
// 94, else 1 for pin 96, else it is kept. Row 106 follows pin 103.
void tst_Vrx001Product::mapFromEmbeddedData_worksBackPinChoices_data()
{
    // Pin levels of rows 93, 94, 95, 96, 99, 100 and 103 as read; expected rows 98, 61, 62, 63
    // and 106 (-1: kept as it was before the read).
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("pins");
    QTest::addColumn<QList<int>>("choices");
    //                                                    93 94 95 96 99 100 103    98 61  62  63 106
    QTest::newRow("cvr output") << 1 << QList<int>{0, 0, 0, 0, 1, 0, 0} << QList<int>{0, 0, 1, -1, 0};
    // With both CVR pins set the result is 1, as with the reset pin alone; 0 needs the set pin by
    // itself.
    QTest::newRow("cvr both set") << 1 << QList<int>{0, 0, 0, 0, 1, 1, 0} << QList<int>{1, 0, 1, -1, 0};
    QTest::newRow("cvr reset") << 2 << QList<int>{0, 0, 0, 0, 0, 1, 0} << QList<int>{1, 0, 1, -1, 0};
    QTest::newRow("third crew ics") << 1 << QList<int>{1, 0, 0, 0, 0, 0, 0} << QList<int>{1, 0, 0, -1, 0};
    // Pin 93 is set as well and would give 0 on row 62, so this shows that pin 95 comes first and
    // leaves the row as it was.
    QTest::newRow("mfsw2 keeps 62") << 2 << QList<int>{1, 0, 1, 0, 0, 0, 0} << QList<int>{1, 1, -1, -1, 0};
    // Pins 94 and 96 are both set, and the alert decides: row 63 becomes 0 where the call alone
    // would give 1.
    QTest::newRow("alert2 wins") << 1 << QList<int>{0, 1, 0, 1, 0, 0, 0} << QList<int>{1, 0, 1, 0, 0};
    QTest::newRow("call") << 2 << QList<int>{0, 0, 0, 1, 0, 0, 0} << QList<int>{1, 0, 1, 1, 0};
    QTest::newRow("reset input") << 1 << QList<int>{0, 0, 0, 0, 0, 0, 1} << QList<int>{1, 0, 1, -1, 1};
}

void tst_Vrx001Product::mapFromEmbeddedData_worksBackPinChoices()
{
    QFETCH(int, version);
    QFETCH(QList<int>, pins);
    QFETCH(QList<int>, choices);
    const int pinRows[] = {Vrx001Rows::ThirdCrewIcsRow, Vrx001Rows::Alert2EnableRow, Vrx001Rows::Mfsw2EnableRow,
                           Vrx001Rows::CallEnableRow,   Vrx001Rows::CvrSelectSetRow, Vrx001Rows::CvrSelectResetRow,
                           Vrx001Rows::ResetInputEnableRow};
    const int choiceRows[] = {Vrx001Rows::J1Pin20Row, Vrx001Rows::J2Pin6Row, Vrx001Rows::J2Pin11Row,
                              Vrx001Rows::J2Pin12Row, Vrx001Rows::J3Pin13Row};
    const auto product = makeVrx001(version);
    // Values none of the rules gives, to see which rows they leave alone.
    const QMap<int, int> untouched{{Vrx001Rows::J2Pin11Row, 2}, {Vrx001Rows::J2Pin12Row, 2}};
    for (auto it = untouched.cbegin(); it != untouched.cend(); ++it)
        product->model->setData(product->model->index(it.key(), 0), it.value(), Qt::EditRole);
    // Read after the edits above, because setting row 62 to 2 also moves row 61 to 1. Rows that
    // expect 0 on row 61 thus show that the read really wrote it.
    QMap<int, int> preset;
    for (const int row : choiceRows)
        preset.insert(row, vrx001Value(*product, row));
    // The rest of the received image is the product's own data, as after a write.
    product->mapToEmbeddedData();
    for (Device *device : product->productInterface->devices())
        device->setRxData(device->txBuffer());
    // The chosen levels go in after the copy, which would otherwise overwrite them with the
    // product's own values.
    for (int i = 0; i < pins.size(); ++i)
        CorvaneTest::receivePin(*product, pinRows[i], pins.at(i) == 1);
    // A failed check inside a helper returns from the helper alone. Without this test the function
    // would go on and report wrong rows as a second failure.
    if (QTest::currentTestFailed())
        return;

    product->mapFromEmbeddedData();

    for (int i = 0; i < choices.size(); ++i) {
        const int row = choiceRows[i];
        // An expected -1 stands for the value the row had before the read, so a rule that writes
        // it anyway is caught.
        const int expected = choices.at(i) < 0 ? preset.value(row) : choices.at(i);
        QVERIFY2(vrx001Value(*product, row) == expected,
                 qPrintable(QStringLiteral("row %1: %2, expected %3").arg(row).arg(vrx001Value(*product, row)).arg(expected)));
    }
}

// Live rows are the volume knobs and switches of the virtual panel, sampled at different places.
// Legends, pin choices and alert data wait for a write and must stay silent.
void tst_Vrx001Product::widgetChange_onlyLiveRowsLogged_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("live");
    QTest::newRow("legend 1") << 1 << false;
    QTest::newRow("J3 pin 13") << int(Vrx001Rows::J3Pin13Row) << false;
    QTest::newRow("RX volume") << int(Vrx001Rows::RxVolumeKnobRow) << true;
    QTest::newRow("toggle") << int(Vrx001Rows::FirstToggleSwitchRow) << true;
    QTest::newRow("last RT volume") << int(Vrx001Rows::LastRtVolumeKnobRow) << true;
    QTest::newRow("alert data") << int(Vrx001Rows::FirstAlertDataRow) << false;
}

// The signal is emitted directly in the widgets' place. With the link closed nothing can be seen
// to go out, so the debug line stands as proof that the change was taken up.
void tst_Vrx001Product::widgetChange_onlyLiveRowsLogged()
{
    QFETCH(int, row);
    QFETCH(bool, live);
    const auto product = makeVrx001(1);
    // Capturing starts after the product is built, so lines logged during creation do not count.
    CorvaneTest::LogCapture log;
    emit product->widgets->widgetValueChangeFinished(row);
    const QString line = QStringLiteral("Vrx001::onWidgetValueChanged row= %1").arg(row);
    QCOMPARE(log.contains(Logger::Debug, line), live);
    // The total is checked besides the exact line, so a line for another row or a second one for
    // the same change fails too.
    QCOMPARE(log.count(Logger::Debug, QStringLiteral("Vrx001::onWidgetValueChanged")), live ? 1 : 0);
}

// A write to the product must not count as failed because no control link is open, so afterWrite
// has to return true in that case for both versions.
void tst_Vrx001Product::afterWrite_closedLink_succeeds()
{
    for (const int version : {1, 2}) {
        const auto product = makeVrx001(version);
        QVERIFY(!product->remoteControl()->isOpen());
        QVERIFY(product->afterWrite());
    }
}

CORVANE_TEST_MAIN(tst_Vrx001Product)
#include "tst_vrx001product.moc"
