// The VA38-001's front panel, radios page and section panels, shown offscreen.
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvnmodel.h"
#include "cvnradiobutton.h"
#include "cvnrtcombobox.h"
#include "cvnwidget.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va38001frontpanel.h"
#include "va38001model.h"
#include "va38001pinconfigurationpanel.h"
#include "va38001rtspanel.h"
#include "va38001sectionpanels.h"
#include "va38001widgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#endif

namespace
{

const QSize Va38001FaceSize(980, 318);
// The placeholder takes the legend of row 1 as HTML, so a legend with markup characters has to be
// escaped in the expected text.
const QString Va38001PinNote =
    QStringLiteral("<b>To ensure pin configuration is set correctly, place Left Transmit Selector to %1.</b>");

// A model and its controls as the product makes them. Panels take the controls over; the ones
// left without a parent are deleted here.
struct Va38001Product {
    // The order matters: the model is set up before the controls are built on it, and newFile()
    // comes after them, so that the controls exist when the default values are reported.
    Va38001Product()
    {
        model.afterCreated();
        widgets = std::make_unique<Va38001Widgets>(&model);
        model.newFile();
        for (CvnWidget *control : qAsConst(widgets->widgetList))
            controls << control;
    }
    // Tests declare their panels after the product, so the panels are destroyed first and take
    // their adopted controls with them; those pointers then read as null. What is left without a
    // parent is deleted here, while the model and the widgets object still exist, since members
    // are destroyed after this body.
    ~Va38001Product()
    {
        for (const QPointer<CvnWidget> &control : qAsConst(controls)) {
            if (control && !control->parent())
                delete control.data();
        }
    }
    // Reads the value from the model rather than from a control, so a test sees what an edit
    // really stored.
    QString value(int row) const
    {
        return model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toString();
    }

    // Declared before the widgets, so it is destroyed after them; they hold a pointer to it.
    Va38001Model model;
    std::unique_ptr<Va38001Widgets> widgets;
    // Guarded pointers become null when a panel deletes its control, which keeps the destructor
    // from deleting it twice.
    QList<QPointer<CvnWidget>> controls;
};

// A variant's face: another picture, the same places.
class Va38001OtherFacePanel : public Va38001FrontPanel
{
public:
    explicit Va38001OtherFacePanel(CvnProductWidgets *widgets) : Va38001FrontPanel(widgets)
    {
        // Set in the constructor, so the name is in place before a test calls init().
        backgroundPixmap = QStringLiteral(":/images/VA38-001");
    }
};

// A face whose legend range a variant moved: one legend fewer at the front, one row more at the
// end that is no legend.
class Va38001MovedRangePanel : public Va38001FrontPanel
{
public:
    using Va38001FrontPanel::Va38001FrontPanel;
    int firstButtonLegendRow() const override { return 2; }
    // Row 24 lies one past the 23 legend places, which makes it the case of a row inside the range
    // but without a place.
    int lastButtonLegendRow() const override { return 24; }
};

QString va38001BoxTitle(const ScrollableGroupBox *box)
{
    // The search stops at direct children so that a label of the same name deeper in the box is
    // not taken for the title. A box without one gives an empty string.
    const auto *label = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

// "row" for an even row, "row odd" for an odd one; labels by object name and text.
QStringList va38001ContentsOf(const ScrollableGroupBox *box)
{
    QStringList contents;
    // The search is recursive and lists a parent before its descendants, in the order the children
    // were added and not by screen position. The simulcast rows therefore come out as 89, 95, 90,
    // 96 when they are added line by line.
    const QList<QWidget *> children = box->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        if (const auto *control = qobject_cast<const CvnWidget *>(child)) {
            // The suffix reports the control's own shading flag, not the parity of its number. Row
            // 56 is expected as "56 odd" because it is the second row of its group, after 113.
            contents << (control->evenrow() ? QString::number(control->section())
                                            : QStringLiteral("%1 odd").arg(control->section()));
        } else if (const auto *label = qobject_cast<const QLabel *>(child)) {
            // Labels inside the controls are visited too, so just these two object names are
            // collected. A note is cut to 12 characters, exactly the length of "<b>Note:</b>",
            // which keeps its full wording out of the expected data.
            if (label->objectName() == QLatin1String("ratedlevelLabel"))
                contents << QStringLiteral("rated: ") + label->text();
            else if (label->objectName() == QLatin1String("noteLabel"))
                contents << QStringLiteral("note: ") + label->text().left(12);
        }
    }
    return contents;
}

QList<ScrollableGroupBox *> va38001GroupsOf(const SectionPanel *panel)
{
    QList<ScrollableGroupBox *> boxes;
    // Walks the layout and not the child widgets, so a box that was taken out of the layout no
    // longer counts even though it is still a child of the panel. Spacers have no widget, and the
    // cast of null gives null.
    for (int i = 0; i < panel->mainLayout->count(); ++i) {
        if (auto *box = qobject_cast<ScrollableGroupBox *>(panel->mainLayout->itemAt(i)->widget()))
            boxes << box;
    }
    return boxes;
}

using Va38001PanelMaker = std::function<SectionPanel *(CvnProductWidgets *)>;

// Wraps a panel's constructor in a function object, so that a test data row can carry the panel
// class to build. The caller owns the panel returned.
template <typename Panel> Va38001PanelMaker va38001Maker()
{
    return [](CvnProductWidgets *widgets) { return new Panel(widgets); };
}

// Rows first to last shaded by number: "40", "41 odd", ...
QStringList va38001ShadedRows(int first, int last)
{
    QStringList rows;
    for (int row = first; row <= last; ++row)
        rows << (row % 2 ? QStringLiteral("%1 odd").arg(row) : QString::number(row));
    return rows;
}

// The stretch factors of the main layout's items after the title: a box by its title, a
// stretch as "stretch".
QStringList va38001MainItems(const SectionPanel *panel)
{
    // A widget that is neither a box nor a spacer is left out, such as the large note label of the
    // pin configuration panel. The numbers in the result are stretch factors, so "Input Levels:1"
    // is a box that takes up spare height and a 0 is one that does not ask for it.
    QStringList items;
    for (int i = 0; i < panel->mainLayout->count(); ++i) {
        QLayoutItem *item = panel->mainLayout->itemAt(i);
        const int stretch = panel->mainLayout->stretch(i);
        if (auto *box = qobject_cast<ScrollableGroupBox *>(item->widget()))
            items << QStringLiteral("%1:%2").arg(va38001BoxTitle(box)).arg(stretch);
        else if (item->spacerItem())
            items << QStringLiteral("stretch:%1").arg(stretch);
    }
    return items;
}

} // namespace

// Lets the function type travel through a QVariant, which addColumn() and QFETCH need. The macro
// specializes a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Va38001PanelMaker)

class tst_Va38001Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void frontPanel_pictureAndLegendPlaces();
    void frontPanel_otherPictureKeepsThePlaces();
    void frontPanel_derivedRangeAsksTheBounds();
    void frontPanel_userTypesNewLegend_data();
    void frontPanel_userTypesNewLegend();
    void rtsPanel_groupsWithoutPaTab();
    void sectionPanels_namesGroupsAndRows_data();
    void sectionPanels_namesGroupsAndRows();
    void simulcast_gridLines();
    void sideTones_ratedLevelOnceInArtificialGroup();
    void pinConfiguration_noteFollowsRowOne();
    void pinConfiguration_userClicksPinChoice();
    void receiveComposite_linkOpensPinConfiguration();
    void music_nameWidths();
};

// Both files are staged before RtsFile opens its files and before the first model is created. A
// failed QVERIFY here makes Qt Test skip the test functions.
void tst_Va38001Panels::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Va38001Panels::frontPanel_pictureAndLegendPlaces()
{
    Va38001Product product;
    Va38001FrontPanel panel(product.widgets.get());
    // The name, title, icon and picture name are checked before init(), so the constructor alone
    // has to provide them.
    QCOMPARE(panel.objectName(), QStringLiteral("Va38001FrontPanel"));
    QCOMPARE(panel.title, QStringLiteral("Front Panel Switches"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/frontpanel"));
    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/VA38-001 Front Panel"));
    panel.init();
    QCOMPARE(panel.firstButtonLegendRow(), 1);
    QCOMPARE(panel.lastButtonLegendRow(), 23);
    QCOMPARE(panel.backgroundItem->pixmap().size(), Va38001FaceSize);

    // Left user's selectors on the left half, the right user's on the right, COM5/6 between.
    const QMap<int, QPoint> places{
        {1, {94, 128}},  {2, {180, 128}},  {3, {266, 128}},  {4, {352, 128}},  {5, {458, 164}},  {6, {458, 274}},
        {7, {94, 18}},   {8, {180, 18}},   {9, {266, 18}},   {10, {352, 18}},  {11, {46, 274}},  {12, {326, 274}},
        {13, {210, 274}}, {14, {564, 128}}, {15, {650, 128}}, {16, {736, 128}}, {17, {822, 128}}, {18, {564, 18}},
        {19, {650, 18}},  {20, {736, 18}},  {21, {822, 18}},  {22, {870, 274}}, {23, {590, 274}}};
    // QMap returns its keys in ascending order, so this one comparison catches a missing row as
    // well as an extra one.
    QCOMPARE(panel.proxies.keys(), places.keys());
    const QList<QGraphicsItem *> items = panel.view->graphicsScene->items();
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        auto *legend = qobject_cast<CvnButtonLegend *>(product.widgets->widget(place.key()));
        QVERIFY(legend);
        // A legend's text item has to be in this panel's scene; its position alone would not show
        // that.
        QVERIFY(items.contains(legend->textItem));
        QCOMPARE(legend->textItem->pos().toPoint(), place.value());
        // The legend's text and choices sit 10 pixels right and down.
        QCOMPARE(panel.proxies.value(place.key())->pos().toPoint(), place.value() + QPoint(10, 10));
        // The proxy's name is derived from the control's, so it can be found by the control it
        // belongs to.
        QCOMPARE(panel.proxies.value(place.key())->objectName(), QStringLiteral("Proxy") + legend->objectName());
        // Both sides are trimmed, so padding around a legend does not count as a difference.
        QCOMPARE(legend->textItem->toPlainText().trimmed(), product.value(place.key()).trimmed());
    }
}

void tst_Va38001Panels::frontPanel_otherPictureKeepsThePlaces()
{
    Va38001Product product;
    Va38001OtherFacePanel panel(product.widgets.get());
    panel.init();
    QCOMPARE(panel.proxies.size(), 23);
    // The 23 places use 14 different x positions: row 5 and row 6, for example, share 458, and row
    // 1 and row 7 share 94.
    QCOMPARE(panel.legendColumnX.size(), 14);
    QCOMPARE(panel.legendLineY, QList<int>({18, 128, 164, 274}));
    // Row 6 has its text at (458, 274), and the 10 pixel offset of the proxy gives (468, 284), the
    // same as on the standard picture.
    QCOMPARE(panel.proxies.value(6)->pos().toPoint(), QPoint(468, 284));
    QCOMPARE(panel.proxies.value(22)->pos().toPoint(), QPoint(880, 284));
    QCOMPARE(panel.proxies.value(7)->pos().toPoint(), QPoint(104, 28));
}

void tst_Va38001Panels::frontPanel_derivedRangeAsksTheBounds()
{
    Va38001Product product;
    Va38001MovedRangePanel panel(product.widgets.get());
    panel.init();
    // The range 2 to 24 spans 23 rows, but row 24 has no place, which leaves the 22 proxies of
    // rows 2 to 23.
    QCOMPARE(panel.proxies.size(), 22);
    QVERIFY(!panel.proxies.contains(1));
    // A place belongs to the row number and not to its position in the range: row 23 stays at
    // (590, 274) plus 10 although the range now starts at 2.
    QCOMPARE(panel.proxies.value(23)->pos().toPoint(), QPoint(600, 284));
    // A row beyond the 23 places gets none.
    QVERIFY(!panel.legendColumn.contains(24));
    QVERIFY(!panel.legendLine.contains(24));
}

void tst_Va38001Panels::frontPanel_userTypesNewLegend_data()
{
    // The key is carried as a plain int and cast back to Qt::Key where it is pressed.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("legend");
    // Qt has separate codes for the main Return key and the keypad's Enter key, so both need a row
    // to show that either one confirms the dialog.
    QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("HF12");
    QTest::newRow("Enter") << int(Qt::Key_Enter) << QStringLiteral("SAT1");
}

// The user clicks the left COM1 legend, picks "New...", types a legend and confirms with a key:
// the pin note, which names that selector position, follows.
void tst_Va38001Panels::frontPanel_userTypesNewLegend()
{
    QFETCH(int, key);
    QFETCH(QString, legend);
    Va38001Product product;
    Va38001FrontPanel front(product.widgets.get());
    front.init();
    // This second panel shares the product but is not shown; its label is read at the end to prove
    // that the edit travels through the model and not through the front panel.
    Va38001PinConfigurationPanel pins(product.widgets.get());
    pins.init();
    front.resize(1100, 600);
    front.show();
    // The simulated clicks below go to the view's viewport, so the window has to be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(&front));

    auto *button = qobject_cast<CvnButtonLegend *>(product.widgets->widget(1));
    QGraphicsProxyWidget *proxy = front.proxies.value(1);
    GraphicsView *view = front.view;
    // Scrolls first, then maps: the viewport position of the legend is computed after centerOn(),
    // when it is final.
    view->centerOn(button->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(button->textItem->sceneBoundingRect().center()));
    // Retries while events are processed, since the list need not be open the moment the click
    // returns.
    QTRY_VERIFY(proxy->isVisible());

    // value(0) gives a null pointer when nothing matches, which the next check reports instead of
    // a crash.
    QListWidgetItem *entry = button->listWidget->findItems(QStringLiteral("New..."), Qt::MatchExactly).value(0);
    QVERIFY(entry);
    // The entry is at the end of a long list: scrolled to, as the user does.
    button->listWidget->scrollToItem(entry);
    // The rectangle is taken after the scrolling because it is relative to the viewport and moves
    // with it.
    const QRect itemRect = button->listWidget->visualItemRect(entry);
    QVERIFY(button->listWidget->viewport()->rect().contains(itemRect.center()));
    // The point goes from the list's viewport to the list, then through the proxy into the scene.
    // The last step, from the scene to the view, waits until the view has scrolled.
    const QPointF inScene =
        proxy->mapToScene(QPointF(button->listWidget->viewport()->mapTo(button->listWidget, itemRect.center())));
    // Scrolling the view moves the viewport but not the scene point, so inScene stays valid for
    // the mapping in the click below.
    view->ensureVisible(QRectF(inScene, QSizeF(1, 1)));
    // The answerer has to exist before the click: a modal dialog can hold the click call until it
    // is closed, so nothing after that call could type into it. Both variables captured by
    // reference or value outlive the dialog.
    CorvaneTest::ModalAnswerer typed([&legend, key](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        QLineEdit *field = dialog ? dialog->findChild<QLineEdit *>() : nullptr;
        // Another kind of dialog, or one without a text field, is left untouched, so the test does
        // not type into the wrong window.
        if (!field)
            return;
        field->setFocus();
        QTest::keyClicks(field, legend);
        QTest::keyClick(field, Qt::Key(key));
    });
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(inScene));
    QTRY_VERIFY(typed.answered());
    // The new legend has to reach three places: the value of row 1, the note on the other panel
    // and the wiring text, which becomes "HF12 RX HI" for the first data row.
    QTRY_COMPARE(product.value(1), legend);
    QCOMPARE(pins.largeLabel->text(), Va38001PinNote.arg(legend));
    QCOMPARE(product.model.connectorText(0, 3), legend + QStringLiteral(" RX HI"));
}

void tst_Va38001Panels::rtsPanel_groupsWithoutPaTab()
{
    Va38001Product product;
    Va38001RtsPanel panel(product.widgets.get());
    QCOMPARE(panel.objectName(), QStringLiteral("Va38001RtsPanel"));
    panel.init();
    // Both ends of a row range count: 24 to 29 makes the 6 combo boxes checked below and 30 to 36
    // makes the 7.
    QCOMPARE(panel.transceiverRows(), CvnModel::rowRange(24, 29));
    QCOMPARE(panel.receiverRows(), CvnModel::rowRange(30, 36));
    QCOMPARE(panel.cvrRows(), QList<int>({37, 38}));
    // No rows here is what goes with the missing tab: the page widget itself still exists, and
    // indexOf() returns -1 for it because it is not among the tabs.
    QVERIFY(panel.paRows().isEmpty());
    QCOMPARE(panel.transceiversWidget->findChildren<CvnRtComboBox *>().size(), 6);
    QCOMPARE(panel.receiversWidget->findChildren<CvnRtComboBox *>().size(), 7);
    QCOMPARE(panel.cvrWidget->findChildren<CvnRtComboBox *>().size(), 2);
    QStringList tabs;
    for (int i = 0; i < panel.radiosTabWidget->count(); ++i)
        tabs << panel.radiosTabWidget->tabText(i).trimmed();
    QCOMPARE(tabs, QStringList({"Transceivers", "Receivers", "Cockpit Voice Recorders", "Radios List"}));
    QCOMPARE(panel.radiosTabWidget->indexOf(panel.pasWidget), -1);
}

// One row describes one panel completely, so a changed row number, title, note or stretch factor
// shows up as a difference in that row. A new panel needs a new row here and no new test code. The
// contents are listed in the order in which va38001ContentsOf() finds them.
void tst_Va38001Panels::sectionPanels_namesGroupsAndRows_data()
{
    QTest::addColumn<Va38001PanelMaker>("make");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("icon");
    // Per group: "title (object name)", then its contents.
    QTest::addColumn<QList<QStringList>>("groups");
    // The main layout after the title: boxes with their stretch factors, stretches.
    QTest::addColumn<QStringList>("main");

    // A rated level or note is expected with the prefix that va38001ContentsOf() puts before it;
    // the prefix tells the two kinds of label apart.
    const QString phone = QStringLiteral("rated: 0dB = Rated Phone Level");
    const QString note = QStringLiteral("note: <b>Note:</b>");
    // The input levels are the one group with a stretch factor here, so they take the spare height
    // and the two small groups below keep their size.
    QTest::newRow("receive") << va38001Maker<Va38001RxvrsPanel>() << "RxvrsPanel"
                             << "Receive Levels"
                             << "Receivers"
                             << ":icons/receivers"
                             << QList<QStringList>{QStringList{"Input Levels (gbreceiveinputs)"} + va38001ShadedRows(39, 51),
                                                   {"Receive Audio Detector (gbreceiveactivity)",
                                                    "rated: 0dB = Rated Input Level", "52", "53 odd"},
                                                   {"Receive Composite Output (gbreceivecomposite)",
                                                    "rated: Rated Load Impedance = 600 Ohms", "54", "55 odd", note}}
                             << QStringList{"Input Levels:1", "Receive Audio Detector:0", "Receive Composite Output:0"};
    // The trailing "stretch:0" is a spacer without a factor. The levels group already has factor
    // 1, so the extra height goes there.
    QTest::newRow("transmit") << va38001Maker<Va38001TxvrsPanel>() << "TxvrsPanel"
                              << "Transmit Levels"
                              << "Transmitters"
                              << ":icons/transmitters"
                              << QList<QStringList>{QStringList{"Transmit Levels (gbtransmitlevels)",
                                                                "rated: Rated Load Impedance = 150 Ohms"}
                                                        + va38001ShadedRows(58, 63),
                                                    {"Transmit Settings (gbtransmitsettings)", "64", "65 odd"}}
                              << QStringList{"Transmit Levels:1", "Transmit Settings:0", "stretch:0"};
    // The controls come in pairs of one line, 89 with 95 and 90 with 96. The two numbers are 6
    // apart, so both halves of a line have the same shading.
    QTest::newRow("simulcast") << va38001Maker<Va38001SimulcastPanel>() << "Va38001SimulcastPanel"
                               << "Simulcast Selection"
                               << "Transmitters"
                               << ":icons/transmitters"
                               << QList<QStringList>{{"Simulcast Selection (simulcastselections)",
                                                      "note: <b>LEFT User", "note: <b>RIGHT Use", "89 odd", "95 odd",
                                                      "90", "96", "91 odd", "97 odd", "92", "98", "93 odd", "99 odd",
                                                      "94", "100", "101"}}
                               << QStringList{"Simulcast Selection:0", "stretch:0"};
    // Neither 66 nor 67 is marked odd: this group does not alternate its shading. The empty
    // brackets mean that the box has no object name.
    QTest::newRow("sidetones") << va38001Maker<Va38001SideTonesPanel>() << "SideTonesPanel"
                               << "Sidetone Levels"
                               << "Sidetones"
                               << ":icons/sidetones"
                               << QList<QStringList>{{"Receive Sidetone Level ()", "66", "67"},
                                                     {"Artificial Sidetone Level ()", phone, "68"}}
                               << QStringList{"Receive Sidetone Level:0", "Artificial Sidetone Level:0", "stretch:1"};
    QTest::newRow("pax") << va38001Maker<Va38001PaxSettingsPanel>() << "Va38001PaxSettingsPanel"
                         << "Passenger Settings"
                         << "PaxSettings"
                         << ":icons/audiomute"
                         << QList<QStringList>{{"Passenger Settings ()", "102", "103 odd", "104"}}
                         << QStringList{"Passenger Settings:0", "stretch:1"};
    // Shading follows the place within a group and starts afresh in the next: 109 is unshaded as
    // the first of J2, and 56 is odd as the second of its group.
    QTest::newRow("pins") << va38001Maker<Va38001PinConfigurationPanel>() << "Va38001PinConfigurationPanel"
                          << "Connector Pin Configuration"
                          << "Connector"
                          << ":icons/connectors"
                          << QList<QStringList>{{"J1 Contacts Selection ()", "105", "106 odd", "107", "108 odd"},
                                                {"J2 Contacts Selection ()", "109", "110 odd", "111"},
                                                {"J3 Contacts Selection ()", "112"},
                                                {"DIRECT AUDIO Routing ()", "113", "56 odd", "57"}}
                          << QStringList{"J1 Contacts Selection:0", "J2 Contacts Selection:0",
                                         "J3 Contacts Selection:0", "DIRECT AUDIO Routing:0", "stretch:0"};
    QTest::newRow("mute") << va38001Maker<Va38001AudioMutePanel>() << "AudioMutePanel"
                          << "Audio Muting"
                          << "AudioMuting"
                          << ":icons/audiomute"
                          << QList<QStringList>{{"Audio Muting During Transmit ()", "86", "87 odd", "88"}}
                          << QStringList{"Audio Muting During Transmit:0", "stretch:1"};
    const QString cvrRated = QStringLiteral("rated: Rated Load Impedance = 5 kOhms");
    // Both boxes have the object name "cvraudio", so a search by name would find either of them;
    // the title is what tells them apart.
    QTest::newRow("cvr") << va38001Maker<Va38001CvrPanel>() << "CvrPanel"
                         << "CVR Level"
                         << "CVR"
                         << ":icons/cvr"
                         << QList<QStringList>{{"LEFT USER CVR Audio Output Levels (cvraudio)", cvrRated, "69", "70 odd",
                                                "71", note},
                                               {"RIGHT USER CVR Audio Output Levels (cvraudio)", cvrRated, "72",
                                                "73 odd", "74", note}}
                         << QStringList{"LEFT USER CVR Audio Output Levels:0", "RIGHT USER CVR Audio Output Levels:0",
                                        "stretch:1"};
    // The rows are grouped by user and not by number: the left user has 79 and 81, the right one
    // 80 and 82.
    QTest::newRow("music") << va38001Maker<Va38001MusicPanel>() << "MusicPanel"
                           << "Music Levels"
                           << "Music"
                           << ":icons/music"
                           << QList<QStringList>{{"LEFT USER Music Output Level (musicoutputlevel)", phone, "79", "81 odd"},
                                                 {"RIGHT USER Music Output Level (musicoutputlevel)", phone, "80", "82 odd"},
                                                 {"Music Input Level (musicinputlevel)", "83", "84 odd"}}
                           << QStringList{"LEFT USER Music Output Level:0", "RIGHT USER Music Output Level:0",
                                          "Music Input Level:0", "stretch:1"};
    QTest::newRow("ics") << va38001Maker<Va38001IcsPanel>() << "IcsPanel"
                         << "ICS Tie Line"
                         << "ICS"
                         << ":icons/ics"
                         << QList<QStringList>{{"ICS TIE HI/LO Settings ()", "rated: Rated Load Impedance = 2 kOhms", "75",
                                                "76 odd", "77", note}}
                         << QStringList{"ICS TIE HI/LO Settings:0", "stretch:1"};
    // The group value is shared by several panels: this one, the transmit levels and the simulcast
    // selection all carry "Transmitters".
    QTest::newRow("vox") << va38001Maker<Va38001VoxPanel>() << "VoxPanel"
                         << "VOX"
                         << "Transmitters"
                         << ":icons/vox"
                         << QList<QStringList>{{"VOX Delay ()", "85"}} << QStringList{"VOX Delay:0", "stretch:1"};
}

void tst_Va38001Panels::sectionPanels_namesGroupsAndRows()
{
    QFETCH(Va38001PanelMaker, make);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, group);
    QFETCH(QString, icon);
    QFETCH(QList<QStringList>, groups);
    QFETCH(QStringList, main);

    Va38001Product product;
    // Declared after the product, so the panel goes first and deletes the controls it adopted
    // before the product looks for leftovers.
    std::unique_ptr<SectionPanel> panel(make(product.widgets.get()));
    panel->init();
    panel->resize(900, 700);
    // isVisible() is true for a child only once its ancestors are shown, so the check of the boxes
    // below needs a shown panel.
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QCOMPARE(panel->objectName(), name);
    QCOMPARE(panel->title, title);
    QCOMPARE(panel->property("group").toString(), group);
    QCOMPARE(panel->iconName, icon);
    // The name could be right and the picture still missing from the resources; a null icon
    // reveals that.
    QVERIFY2(!panel->icon.isNull(), qPrintable(icon));
    QCOMPARE(panel->headerTitle, QStringLiteral("VA38-001 ") + title);

    const QList<ScrollableGroupBox *> boxes = va38001GroupsOf(panel.get());
    // A different number of boxes ends the test here, which keeps groups.at(i) within its list.
    QCOMPARE(boxes.size(), groups.size());
    for (int i = 0; i < boxes.size(); ++i) {
        // Builds the same form as the test data: the title with the object name in brackets,
        // followed by the contents of the box.
        const QStringList found =
            QStringList{QStringLiteral("%1 (%2)").arg(va38001BoxTitle(boxes.at(i)), boxes.at(i)->objectName())}
            + va38001ContentsOf(boxes.at(i));
        QCOMPARE(found, groups.at(i));
        QVERIFY(boxes.at(i)->isVisible());
    }
    QCOMPARE(va38001MainItems(panel.get()), main);
}

void tst_Va38001Panels::simulcast_gridLines()
{
    Va38001Product product;
    Va38001SimulcastPanel panel(product.widgets.get());
    // The grid is inspected without a call to init(), so the constructor has to have filled it.
    QGridLayout *grid = panel.simulcastLayout;
    QCOMPARE(grid->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(grid->spacing(), 0);
    for (int line = 1; line <= 6; ++line) {
        QCOMPARE(grid->itemAtPosition(line, 0)->widget(), product.widgets->widget(88 + line));
        QCOMPARE(grid->itemAtPosition(line, 1)->widget(), product.widgets->widget(94 + line));
    }
    // The note of row 101 spans both columns of line 7.
    const int note = grid->indexOf(product.widgets->widget(101));
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(note, &row, &column, &rowSpan, &columnSpan);
    // The numbers are row 7, column 0, one row high and two columns wide.
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({7, 0, 1, 2}));
}

void tst_Va38001Panels::sideTones_ratedLevelOnceInArtificialGroup()
{
    Va38001Product product;
    Va38001SideTonesPanel panel(product.widgets.get());
    int rated = 0;
    // Counts over the whole panel, so a second copy of the label outside the group would be
    // noticed too.
    for (const QLabel *label : panel.findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("0dB = Rated Phone Level")) {
            ++rated;
            QVERIFY(panel.artificialBox->isAncestorOf(label));
        }
    }
    QCOMPARE(rated, 1);
    QVERIFY(!panel.receiveBox->findChild<QLabel *>(QStringLiteral("ratedlevelLabel")));
    // A variant takes the artificial sidetone group out of the panel.
    panel.mainLayout->removeWidget(panel.artificialBox);
    // Removing a widget from a layout does not hide it or change its parent, so it has to be
    // hidden separately.
    panel.artificialBox->hide();
    QCOMPARE(va38001GroupsOf(&panel), QList<ScrollableGroupBox *>({panel.receiveBox}));
}

void tst_Va38001Panels::pinConfiguration_noteFollowsRowOne()
{
    Va38001Product product;
    Va38001PinConfigurationPanel panel(product.widgets.get());
    QCOMPARE(panel.largeLabel->objectName(), QStringLiteral("largeLabel"));
    // The note stays empty until init(), which is when it first reads the legend of row 1.
    QVERIFY(panel.largeLabel->text().isEmpty());
    panel.init();
    // Consecutive indexes mean that the note stands directly above the J1 box.
    QCOMPARE(panel.mainLayout->indexOf(panel.largeLabel), panel.mainLayout->indexOf(panel.j1ContactsBox) - 1);

    // Changes that do not cover row 1's value leave the note alone.
    QVERIFY(product.model.setData(product.model.index(1, 0), QStringLiteral("HF1"), Qt::EditRole));
    // The label is emptied so that an unwanted update becomes visible; rewriting the same text
    // would otherwise go unnoticed.
    panel.largeLabel->clear();
    emit product.model.dataChanged(product.model.index(2, 0), product.model.index(10, 0));
    QVERIFY(panel.largeLabel->text().isEmpty());
    // The reported range covers row 1 but just its second column, while the value is in column 0.
    emit product.model.dataChanged(product.model.index(1, 1), product.model.index(1, 1));
    QVERIFY(panel.largeLabel->text().isEmpty());
    // An invalid index has row -1, so a test of the rows alone would take -1 to 1 as covering row
    // 1.
    emit product.model.dataChanged(QModelIndex(), product.model.index(1, 0));
    QVERIFY(panel.largeLabel->text().isEmpty());

    // Rows 0 to 5 include row 1, and the text comes back from the model with the HF1 stored above,
    // not from the cleared label.
    emit product.model.dataChanged(product.model.index(0, 0), product.model.index(5, 0));
    QCOMPARE(panel.largeLabel->text(), Va38001PinNote.arg(QStringLiteral("HF1")));
    // A new data set reports every row: the default legend.
    product.model.newFile();
    QCOMPARE(panel.largeLabel->text(), Va38001PinNote.arg(QStringLiteral("COM1")));
    // A legend with markup characters is shown as text.
    CorvaneTest::ModalAnswerer duplicate(QMessageBox::Ok);
    QVERIFY(product.model.setData(product.model.index(1, 0), QStringLiteral("A<B"), Qt::EditRole));
    // The "<" has to arrive as an entity, because the label shows its text as HTML and would read
    // "<B" as the start of a tag.
    QCOMPARE(panel.largeLabel->text(), Va38001PinNote.arg(QStringLiteral("A&lt;B")));
}

// A click on a pin choice goes to the model and onto the wiring texts.
void tst_Va38001Panels::pinConfiguration_userClicksPinChoice()
{
    Va38001Product product;
    Va38001PinConfigurationPanel panel(product.widgets.get());
    panel.init();
    panel.resize(900, 800);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *radio = qobject_cast<CvnRadioButton *>(product.widgets->widget(Va38001Model::J1Pin15Row));
    QVERIFY(radio);
    // The starting state of the wiring, before the choice is changed. Contact 15 carries the music
    // signal as long as the row has its first choice.
    QCOMPARE(product.model.connectorText(0, 15), QStringLiteral("MUSIC RIGHT HI"));
    // The buttons are labelled with the row's choices, in value order.
    const QStringList choices =
        product.model.data(product.model.index(Va38001Model::J1Pin15Row, 0), CvnModel::LookupValuesRole).toStringList();
    // Exactly two choices, so index 0 and index 1 below cover them, and the index is also the
    // stored value, "0" or "1".
    QCOMPARE(choices.size(), 2);
    QAbstractButton *composite = nullptr;
    QAbstractButton *music = nullptr;
    // The buttons are found by their labels and not by their order among the children, which need
    // not be the order of the values.
    for (QAbstractButton *button : radio->findChildren<QAbstractButton *>()) {
        if (button->text() == choices.at(1))
            composite = button;
        else if (button->text() == choices.at(0))
            music = button;
    }
    // A button that was not found leaves its pointer null and ends the test before it is used.
    QVERIFY(composite && music);
    QTRY_VERIFY(composite->isVisible() && composite->isEnabled());
    QTest::mouseClick(composite, Qt::LeftButton);
    QTRY_COMPARE(product.value(Va38001Model::J1Pin15Row), QStringLiteral("1"));
    // The choice made in the row of contact 15 also changes the text of contact 34, so one row
    // governs more than one contact.
    QCOMPARE(product.model.connectorText(0, 34), QStringLiteral("RIGHT RX COMP OUT LO"));
    // Undone through the product's edit history.
    product.widgets->undoStack->undo();
    // Undoing has to restore the stored value and also bring the button back in step with it.
    QCOMPARE(product.value(Va38001Model::J1Pin15Row), QStringLiteral("0"));
    QVERIFY(music->isChecked());
}

void tst_Va38001Panels::receiveComposite_linkOpensPinConfiguration()
{
    Va38001Product product;
    Va38001RxvrsPanel panel(product.widgets.get());
    // Found by object name, so the note must keep the name "noteLabel" that the contents check
    // relies on as well.
    auto *note = panel.compositeOutputBox->findChild<QLabel *>(QStringLiteral("noteLabel"));
    QVERIFY(note);
    QCOMPARE(note->textFormat(), Qt::RichText);
    const QString link = QStringLiteral("gotoPanel?Va38001PinConfigurationPanel");
    QVERIFY(note->text().contains(QStringLiteral("<a href='%1'>Connector Pin Configuration</a>").arg(link)));
    QSignalSpy spy(&panel, &SectionPanel::linkActivated);
    // Emitting the label's signal takes the place of a click on the link. The spy listens to the
    // panel, so the count of 1 proves that the panel passes the signal on once.
    emit note->linkActivated(link);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), link);
    // The page it names is the pin configuration panel.
    Va38001PinConfigurationPanel pins(product.widgets.get());
    // The link refers to the page by object name, so renaming the pin configuration panel without
    // changing the note fails here.
    QCOMPARE(QStringLiteral("gotoPanel?") + pins.objectName(), link);
}

void tst_Va38001Panels::music_nameWidths()
{
    Va38001Product product;
    Va38001MusicPanel music(product.widgets.get());
    // Takes the width from the control's own name label, a direct child. The controls come from
    // the product, so one that the panel does not use can be asked as well.
    const auto nameWidth = [&product](int row) {
        return product.widgets->widget(row)
            ->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly)
            ->minimumWidth();
    };
    for (const int row : {79, 80, 81, 82})
        QCOMPARE(nameWidth(row), 200);
    QCOMPARE(nameWidth(83), 240);
    QCOMPARE(nameWidth(84), 240);
    // Row 85 belongs to the VOX panel. Its width of 60 shows that the music panel widens the
    // labels of its own rows and leaves others alone.
    QCOMPARE(nameWidth(85), 60);
}

CORVANE_TEST_MAIN(tst_Va38001Panels)
#include "tst_va38001panels.moc"
