/*
 * Builds the product's panels on a real model and its controls and checks what the user would see:
 * pictures, legend places, group boxes, rows, notes and captions. Each test makes one Product
 * first and its panels after it, so the panels are destroyed first, together with the controls
 * they took over. Helpers turn a group box into a list of strings, which lets one data-driven test
 * compare eight section panels with plain tables. Other tests change legends, through the model or
 * with mouse clicks, and check that the note and a caption follow.
 */
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvnmodel.h"
#include "cvnrtcombobox.h"
#include "cvnwidget.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001frontpanel.h"
#include "va39001model.h"
#include "va39001pinconfigurationpanel.h"
#include "va39001rtspanel.h"
#include "va39001sectionpanels.h"
#include "va39001widgets.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#endif

namespace
{

// Size in pixels of the faceplate picture, which the view rendered to a pixmap must match as well.
const QSize FaceplateSize(980, 555);
// Button rows 12 and 16 sit one above the other on the faceplate, at x 118. Their legends are the
// two names that the pin configuration note quotes.
const int SelectorFirstLegend = 12;
const int SelectorSecondLegend = 16;
// The part after the question mark is the object name of the pin configuration panel, as
// pinConfiguration_layout() checks it.
const QString PinConfigurationLink = QStringLiteral("gotoPanel?PinConfigurationPanel");

// A model and its controls as the product makes them. Panels take the controls over; the ones
// left without a parent are deleted here.
struct Product {
    Product()
    {
        model.afterCreated();
        widgets = std::make_unique<Va39001Widgets>(&model);
        // Comes after the controls are made, so they already exist when the model starts a new
        // file.
        model.newFile();
        for (CvnWidget *control : qAsConst(widgets->widgetList))
            controls << control;
    }
    ~Product()
    {
        // A control deleted along with its panel has set its QPointer to null, and one that still
        // has a parent belongs to that parent. Without both checks a control could be deleted
        // twice.
        for (const QPointer<CvnWidget> &control : qAsConst(controls)) {
            if (control && !control->parent())
                delete control.data();
        }
    }
    // The text the model holds for the row now, which the tests compare with what the panels show.
    QString legend(int row) const
    {
        return model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toString();
    }

    // Members are destroyed in reverse order, so the model, declared first, outlives the widgets
    // that were given its address.
    Va39001Model model;
    std::unique_ptr<Va39001Widgets> widgets;
    QList<QPointer<CvnWidget>> controls;
};

// A panel that stops one legend early.
class ShortFrontPanel : public Va39001FrontPanel
{
public:
    using Va39001FrontPanel::Va39001FrontPanel;
    // Leaves out row 19. A virtual call made in the base constructor would not reach this
    // override, so the range has to be read after construction, as the test does through init().
    int lastButtonLegendRow() const override { return 18; }
};

// The search stops at direct children, so a titleLabel deeper inside the box is not mistaken for
// its title. A box without one gives an empty string.
QString boxTitle(const ScrollableGroupBox *box)
{
    const auto *label =
        box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

// "row" for an even row, "row odd" for an odd one; labels by object name and text.
QStringList contentsOf(const ScrollableGroupBox *box)
{
    QStringList contents;
    // The search is recursive and follows the order in which children were given to their parents,
    // so the result reflects how the panel adds its rows, not their geometry. Labels inside the
    // controls are met too, and drop out unless they bear one of the two names below.
    const QList<QWidget *> children = box->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        if (const auto *control = qobject_cast<const CvnWidget *>(child)) {
            // The flag comes from the control and need not match the parity of the row number: row
            // 45 is listed as "45", and row 54 as "54 odd".
            contents << (control->evenrow() ? QString::number(control->section())
                                            : QStringLiteral("%1 odd").arg(control->section()));
        } else if (const auto *label = qobject_cast<const QLabel *>(child)) {
            if (label->objectName() == QLatin1String("ratedlevelLabel"))
                contents << QStringLiteral("rated: ") + label->text();
            else if (label->objectName() == QLatin1String("noteLabel"))
                contents << QStringLiteral("note");
        }
    }
    return contents;
}

// Goes through the layout, so the boxes come in layout order. Spacers have no widget, and
// qobject_cast turns that null pointer, like any other kind of widget, into null, which is left
// out.
QList<ScrollableGroupBox *> groupsOf(const SectionPanel *panel)
{
    QList<ScrollableGroupBox *> boxes;
    for (int i = 0; i < panel->mainLayout->count(); ++i) {
        if (auto *box = qobject_cast<ScrollableGroupBox *>(panel->mainLayout->itemAt(i)->widget()))
            boxes << box;
    }
    return boxes;
}

using PanelMaker = std::function<SectionPanel *(CvnProductWidgets *)>;

// Wraps the constructor of one panel class in a function, so that a test data row can carry the
// class as a value. The caller owns the new panel.
template <typename Panel> PanelMaker maker()
{
    return [](CvnProductWidgets *widgets) { return new Panel(widgets); };
}

// For groups whose odd flag does follow the row number: 33 to 44 gives "33 odd", "34" and so on up
// to "44".
QStringList numberedRows(int first, int last)
{
    QStringList rows;
    for (int row = first; row <= last; ++row)
        rows << (row % 2 ? QStringLiteral("%1 odd").arg(row) : QString::number(row));
    return rows;
}

} // namespace

// Lets QTest::addColumn() and QFETCH carry the type. The macro has to stand outside any namespace
// and before the first use of the type as a column.
Q_DECLARE_METATYPE(PanelMaker)

class tst_Va39001Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void frontPanel_pictureAndLegendPlaces();
    void frontPanel_derivedBoundChangesRange();
    void rtsPanel_selectorsPerTab();
    void pinConfiguration_layout();
    void pinConfiguration_noteFollowsSelectorLegends();
    void pinConfiguration_userPicksSelectorLegend_noteFollows();
    void sectionPanels_namesGroupsAndRows_data();
    void sectionPanels_namesGroupsAndRows();
    void sectionPanels_notesForwardPinConfigurationLink_data();
    void sectionPanels_notesForwardPinConfigurationLink();
    void sectionPanels_layoutDetails();
};

// The level tables are put in place before the first Product creates a model. A failed check here
// keeps Qt Test from running the test functions.
void tst_Va39001Panels::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    RtsFile::instance()->openFiles();
}

void tst_Va39001Panels::frontPanel_pictureAndLegendPlaces()
{
    Product product;
    Va39001FrontPanel panel(product.widgets.get());
    // The object name and the picture's name are checked before init(), so the constructor has to
    // provide them.
    QCOMPARE(panel.objectName(), QStringLiteral("frontpanel"));
    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/va39001faceplate"));
    panel.init();
    QCOMPARE(panel.firstButtonLegendRow(), 1);
    QCOMPARE(panel.lastButtonLegendRow(), 19);
    QCOMPARE(panel.backgroundItem->pixmap().size(), FaceplateSize);
    QCOMPARE(panel.viewToPixmap().size(), FaceplateSize);

    // Positions of the legend texts in the scene. The top row is spaced by 85: button 1 stands at
    // 118 and button 8 at 118 + 7 * 85 = 713.
    const QMap<int, QPoint> places{
        {1, {118, 18}},   {2, {203, 18}},   {3, {288, 18}},   {4, {373, 18}},   {5, {458, 18}},
        {6, {543, 18}},   {7, {628, 18}},   {8, {713, 18}},   {9, {543, 125}},  {10, {628, 125}},
        {11, {713, 125}}, {12, {118, 166}}, {13, {203, 166}}, {14, {288, 190}}, {15, {713, 197}},
        {16, {118, 273}}, {17, {203, 273}}, {18, {373, 273}}, {19, {543, 273}}};
    // Comparing the whole key lists catches an extra or a missing legend, which the loop over the
    // expected places alone would not.
    QCOMPARE(panel.proxies.keys(), places.keys());
    const QList<QGraphicsItem *> items = panel.view->graphicsScene->items();
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        auto *legend = qobject_cast<CvnButtonLegend *>(product.widgets->widget(place.key()));
        QVERIFY(legend);
        QVERIFY(items.contains(legend->textItem));
        QCOMPARE(legend->textItem->pos().toPoint(), place.value());
        // Both sides are trimmed, so blanks around a legend do not count.
        QCOMPARE(legend->textItem->toPlainText().trimmed(), product.legend(place.key()).trimmed());
    }
}

void tst_Va39001Panels::frontPanel_derivedBoundChangesRange()
{
    Product product;
    ShortFrontPanel panel(product.widgets.get());
    panel.init();
    // Rows 1 to 18 give 18 proxies.
    QCOMPARE(panel.proxies.size(), 18);
    QVERIFY(!panel.proxies.contains(19));
    auto *legend = qobject_cast<CvnButtonLegend *>(product.widgets->widget(19));
    // The control for row 19 still exists in the product, but its text must not have been added to
    // the scene.
    QVERIFY(!panel.view->graphicsScene->items().contains(legend->textItem));
}

// The rows on the four tabs are 20 to 24, 25 to 31, 32 and 69. Each tab must hold as many combo
// boxes as it has rows, 5, 7, 1 and 1.
void tst_Va39001Panels::rtsPanel_selectorsPerTab()
{
    Product product;
    Va39001RtsPanel panel(product.widgets.get());
    panel.init();
    QCOMPARE(panel.transceiverRows(), QList<int>({20, 21, 22, 23, 24}));
    QCOMPARE(panel.receiverRows(), QList<int>({25, 26, 27, 28, 29, 30, 31}));
    QCOMPARE(panel.paRows(), QList<int>({32}));
    QCOMPARE(panel.cvrRows(), QList<int>({69}));
    QCOMPARE(panel.transceiversWidget->findChildren<CvnRtComboBox *>().size(), 5);
    QCOMPARE(panel.receiversWidget->findChildren<CvnRtComboBox *>().size(), 7);
    QCOMPARE(panel.pasWidget->findChildren<CvnRtComboBox *>().size(), 1);
    QCOMPARE(panel.cvrWidget->findChildren<CvnRtComboBox *>().size(), 1);
    QCOMPARE(panel.cvrWidget->findChild<CvnRtComboBox *>()->objectName(), QStringLiteral("CvrRt"));
}

void tst_Va39001Panels::pinConfiguration_layout()
{
    Product product;
    Va39001PinConfigurationPanel panel(product.widgets.get());
    panel.init();
    QCOMPARE(panel.objectName(), QStringLiteral("PinConfigurationPanel"));
    QCOMPARE(panel.title, QStringLiteral("Connector Pin Configuration"));
    QCOMPARE(panel.group, QStringLiteral("Connector"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/connectors"));
    QVERIFY(!panel.icon.isNull());
    QCOMPARE(panel.noteLabel->objectName(), QStringLiteral("largeLabel"));
    // The note has no text until one of the two selector legends changes, even after init().
    QVERIFY(panel.noteLabel->text().isEmpty());

    const QList<ScrollableGroupBox *> boxes = groupsOf(&panel);
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxTitle(boxes.at(0)), QStringLiteral("Multi Function Switch"));
    QCOMPARE(boxTitle(boxes.at(1)), QStringLiteral("J1 Contacts Selection"));
    QCOMPARE(boxTitle(boxes.at(2)), QStringLiteral("J2 Contacts Selection"));
    QCOMPARE(contentsOf(boxes.at(0)), QStringList({"57"}));
    QCOMPARE(contentsOf(boxes.at(1)), QStringList({"58", "59 odd", "60"}));
    QCOMPARE(contentsOf(boxes.at(2)), QStringList({"61", "62 odd", "63", "64 odd"}));
    // The note above the groups, a stretch below them.
    QCOMPARE(panel.mainLayout->indexOf(panel.noteLabel),
             panel.mainLayout->indexOf(boxes.at(0)) - 1);
    // A layout item is a widget, a layout or a spacer, and spacerItem() is null for the first two.
    QCOMPARE(panel.mainLayout->itemAt(panel.mainLayout->count() - 1)->spacerItem() != nullptr,
             true);
    QCOMPARE(panel.mainLayout->stretch(panel.mainLayout->count() - 1), 1);
}

void tst_Va39001Panels::pinConfiguration_noteFollowsSelectorLegends()
{
    Product product;
    Va39001PinConfigurationPanel panel(product.widgets.get());
    panel.init();
    // The second legend appears twice. With NAV and EXT the note asks to place the NAV/EXT select
    // to EXT position.
    const QString note = QStringLiteral("<b>To ensure pin configuration is set correctly, place "
                                        "the %1/%2 select to %2 position.</b>");

    // Other rows, and other columns of the legend rows, leave the note alone.
    const QModelIndex other =
        product.model.index(SelectorFirstLegend + 1, CvnModel::CurrentValueColumn);
    // Emits the signal without changing data, which tests the panel's filter alone. Row 13 lies
    // between the two selector rows 12 and 16, so a filter on that whole range would fail here.
    emit product.model.dataChanged(other, other);
    const QModelIndex name = product.model.index(SelectorFirstLegend, CvnModel::NameColumn);
    emit product.model.dataChanged(name, name);
    QVERIFY(panel.noteLabel->text().isEmpty());

    // A legend with markup characters is shown as text.
    const QModelIndex first =
        product.model.index(SelectorFirstLegend, CvnModel::CurrentValueColumn);
    // The label shows rich text, so the legend has to be escaped: "A<B" must arrive as "A&lt;B"
    // and not be taken for the start of a tag.
    QVERIFY(product.model.setData(first, QStringLiteral("A<B"), Qt::EditRole));
    const QString second = product.legend(SelectorSecondLegend);
    QCOMPARE(panel.noteLabel->text(), note.arg(QStringLiteral("A&lt;B"), second.toHtmlEscaped()));

    const QModelIndex secondIndex =
        product.model.index(SelectorSecondLegend, CvnModel::CurrentValueColumn);
    QVERIFY(product.model.setData(secondIndex, QStringLiteral("EXT"), Qt::EditRole));
    QCOMPARE(panel.noteLabel->text(), note.arg(QStringLiteral("A&lt;B"), QStringLiteral("EXT")));

    // A change of another row keeps the note; so does a range that runs backwards.
    const QString kept = panel.noteLabel->text();
    QVERIFY(product.model.setData(first, QStringLiteral("NAV"), Qt::EditRole));
    // The range starts at row 16 and ends at row 12, so no row lies in it. The note must still
    // read NAV/EXT afterwards.
    emit product.model.dataChanged(secondIndex, first);
    QCOMPARE(panel.noteLabel->text(), note.arg(QStringLiteral("NAV"), QStringLiteral("EXT")));
    QVERIFY(kept != panel.noteLabel->text());
}

// Follows the whole path of a user's choice: a click on the faceplate opens the legend list, a
// click in the list sets the model, and the other panel's note changes. Both panels share one
// product, and the second has to be initialised before the choice is made.
void tst_Va39001Panels::pinConfiguration_userPicksSelectorLegend_noteFollows()
{
    Product product;
    Va39001FrontPanel front(product.widgets.get());
    front.init();
    Va39001PinConfigurationPanel pins(product.widgets.get());
    pins.init();
    front.resize(1000, 600);
    front.show();
    // The clicks are placed by view coordinates, which need a window that is on screen and laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(&front));

    auto *legend = qobject_cast<CvnButtonLegend *>(product.widgets->widget(SelectorFirstLegend));
    QGraphicsProxyWidget *proxy = front.proxies.value(SelectorFirstLegend);
    GraphicsView *view = front.view;
    // Brings the legend into the viewport first, so that the mapped click position lies inside it.
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    QTRY_VERIFY(proxy->isVisible());

    // Pick another legend, as the user does; one that another button shows is warned about.
    const QString current = product.legend(SelectorFirstLegend);
    bool taken = false;
    const QStringList choices =
        product.model.data(product.model.index(SelectorFirstLegend, 0), CvnModel::LookupValuesRole)
            .toStringList();
    QString pick;
    // Takes the first choice that differs from the current legend and is neither blank nor dashes.
    // As the current legend is ruled out, the selector's own row cannot set taken.
    for (const QString &choice : choices) {
        if (choice != current && choice.trimmed() != QLatin1String("----") &&
            !choice.trimmed().isEmpty()) {
            pick = choice;
            for (int row = Va39001Model::FirstButtonRow; row <= Va39001Model::LastButtonRow; ++row)
                taken = taken || product.legend(row) == choice;
            break;
        }
    }
    QVERIFY(!pick.isEmpty());
    // value(0) gives null when nothing matches, which the next check reports.
    QListWidgetItem *entry = legend->listWidget->findItems(pick, Qt::MatchExactly).value(0);
    QVERIFY(entry);
    const QRect itemRect = legend->listWidget->visualItemRect(entry);
    // The item's rectangle is in coordinates of the list's viewport. It is mapped to the list
    // widget, then through the proxy to the scene.
    const QPointF inScene = proxy->mapToScene(
        QPointF(legend->listWidget->viewport()->mapTo(legend->listWidget, itemRect.center())));
    // Has to come before mapFromScene() below, because scrolling changes the viewport position of
    // a scene point. The scene point itself stays valid.
    view->ensureVisible(QRectF(inScene, QSizeF(1, 1)));
    // Must exist before the click: a modal warning would otherwise hold up the test, with nobody
    // to press Ok.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(inScene));
    QTRY_COMPARE(product.legend(SelectorFirstLegend), pick);
    // The warning has to appear exactly when another button already shows the chosen legend.
    QCOMPARE(answer.answered(), taken);
    QCOMPARE(pins.noteLabel->text(),
             QStringLiteral("<b>To ensure pin configuration is set correctly, place the %1/%2 "
                            "select to %2 position.</b>")
                 .arg(pick.toHtmlEscaped(), product.legend(SelectorSecondLegend).toHtmlEscaped()));
}

// Qt Test pairs this with the test of the same name without _data and runs that test once for each
// row.
void tst_Va39001Panels::sectionPanels_namesGroupsAndRows_data()
{
    QTest::addColumn<PanelMaker>("make");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("icon");
    // Per group: "title (object name)", then its contents.
    QTest::addColumn<QList<QStringList>>("groups");
    QTest::addColumn<bool>("trailingStretch");

    // Shared by both sidetone boxes and the music output box.
    const QString phone = QStringLiteral("rated: 0dB = Rated Phone Level");
    // The input rows keep the parity of their numbers, while 45 and 46, each alone in its box, are
    // not flagged odd. There is no trailing stretch here, since the input box takes the spare
    // height.
    QTest::newRow("receive") << maker<RxvrsPanel>() << "RxvrsPanel"
                             << "Receive Levels"
                             << "Receivers"
                             << ":icons/receivers"
                             << QList<QStringList>{QStringList{"Input Levels (gbreceiveinputs)"} +
                                                       numberedRows(33, 44),
                                                   {"Receive Audio Detector (gbreceiveactivity)",
                                                    "rated: 0dB = Rated Input Level", "45"},
                                                   {"Output Level (gbreceivecomposite)",
                                                    "rated: Rated Load Impedance = 600 Ohms", "46",
                                                    "note"}}
                             << false;
    // The first box starts with "47 odd" by its row number. In the second the flags go by
    // position, so 53 is plain and 54 is odd.
    QTest::newRow("transmit")
        << maker<TxvrsPanel>() << "TxvrsPanel"
        << "Transmit Levels"
        << "Transmitters"
        << ":icons/transmitters"
        << QList<QStringList>{QStringList{"Transmit Levels (gbtransmitlevels)",
                                          "rated: Rated Load Impedance = 150 Ohms"} +
                                  numberedRows(47, 52),
                              {"Transmit Settings (gbtransmitsettings)", "53", "54 odd"}}
        << true;
    // Empty brackets mean that the box has no object name.
    QTest::newRow("sidetones") << maker<Va39001SideTonesPanel>() << "sidetonespanel"
                               << "Sidetone Levels"
                               << "Sidetones"
                               << ":icons/sidetones"
                               << QList<QStringList>{{"Receive Sidetone Level ()", phone, "55"},
                                                     {"PA Artificial Sidetone Level ()", phone,
                                                      "56"}}
                               << true;
    // Flags go by position in the box, so 65 and 67 are plain although their numbers are odd.
    QTest::newRow("mute") << maker<AudioMutePanel>() << "AudioMutePanel"
                          << "Audio Muting"
                          << "AudioMuting"
                          << ":icons/audiomute"
                          << QList<QStringList>{{"Audio Muting During Transmit ()", "65", "66 odd",
                                                 "67", "68 odd"}}
                          << true;
    QTest::newRow("cvr") << maker<CvrPanel>() << "CvrPanel"
                         << "CVR Level"
                         << "CVR"
                         << ":icons/cvr"
                         << QList<QStringList>{{"CVR Audio Output Levels (cvraudio)",
                                                "rated: Rated Load Impedance = 5 kOhms", "70",
                                                "71 odd", "72", "note"}}
                         << true;
    QTest::newRow("music")
        << maker<MusicPanel>() << "MusicPanel"
        << "Music Levels"
        << "Music"
        << ":icons/music"
        << QList<QStringList>{{"Music Output Level (musicoutputlevel)", phone, "73", "74 odd"},
                              {"Music Settings (musicsettings)", "75"},
                              {"Music Input Level (musicinputlevel)", "76", "77 odd"}}
        << true;
    QTest::newRow("ics") << maker<IcsPanel>() << "IcsPanel"
                         << "ICS Tie Line"
                         << "ICS"
                         << ":icons/ics"
                         << QList<QStringList>{{"ICS TIE HI/LO Settings ()",
                                                "rated: Rated Load Impedance = 2 kOhms", "78",
                                                "79 odd", "80", "note"}}
                         << true;
    // This panel shares the group "Transmitters" with the transmit panel, so a group name does not
    // identify a panel.
    QTest::newRow("vox") << maker<VoxPanel>() << "VoxPanel"
                         << "VOX"
                         << "Transmitters"
                         << ":icons/vox"
                         << QList<QStringList>{{"VOX Delay ()", "82"},
                                               {"PAX Drop Cord Mode ()", "83", "note"}}
                         << true;
}

// Runs once per data row and sees the panel as a SectionPanel, so the checks are the same for the
// eight classes.
void tst_Va39001Panels::sectionPanels_namesGroupsAndRows()
{
    QFETCH(PanelMaker, make);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, group);
    QFETCH(QString, icon);
    QFETCH(QList<QStringList>, groups);
    QFETCH(bool, trailingStretch);

    Product product;
    // Declared after the product, so the panel is deleted first and takes its controls with it.
    std::unique_ptr<SectionPanel> panel(make(product.widgets.get()));
    panel->init();
    QCOMPARE(panel->objectName(), name);
    QCOMPARE(panel->title, title);
    // Read by name as a Qt property. A panel without it would give an empty string and fail the
    // comparison.
    QCOMPARE(panel->property("group").toString(), group);
    QCOMPARE(panel->iconName, icon);
    QVERIFY(!panel->icon.isNull());
    // The header puts the product name before the title, as in "VA39-001 Receive Levels".
    QCOMPARE(panel->headerTitle, QStringLiteral("VA39-001 ") + title);
    QVERIFY(panel->isPrintable());
    QVERIFY(!panel->isSharedPanel());

    const QList<ScrollableGroupBox *> boxes = groupsOf(panel.get());
    // Stops the test when the counts differ, so that groups.at(i) in the loop stays within range.
    QCOMPARE(boxes.size(), groups.size());
    for (int i = 0; i < boxes.size(); ++i) {
        // Builds the same form as the data: title and object name first, as in "Input Levels
        // (gbreceiveinputs)", then the contents of the box.
        const QStringList found = QStringList{QStringLiteral("%1 (%2)").arg(
                                      boxTitle(boxes.at(i)), boxes.at(i)->objectName())} +
                                  contentsOf(boxes.at(i));
        QCOMPARE(found, groups.at(i));
    }
    // With a trailing stretch the last layout item is a spacer. In the receive panel it is the
    // last box instead.
    QLayoutItem *last = panel->mainLayout->itemAt(panel->mainLayout->count() - 1);
    QCOMPARE(last->spacerItem() != nullptr, trailingStretch);
}

void tst_Va39001Panels::sectionPanels_notesForwardPinConfigurationLink_data()
{
    QTest::addColumn<PanelMaker>("make");
    QTest::newRow("receive") << maker<RxvrsPanel>();
    QTest::newRow("vox") << maker<VoxPanel>();
}

void tst_Va39001Panels::sectionPanels_notesForwardPinConfigurationLink()
{
    QFETCH(PanelMaker, make);
    Product product;
    std::unique_ptr<SectionPanel> panel(make(product.widgets.get()));
    // The note is looked for without a call to init(), so the constructor has to create it.
    auto *note = panel->findChild<QLabel *>(QStringLiteral("noteLabel"));
    QVERIFY(note);
    QCOMPARE(note->textFormat(), Qt::RichText);
    QVERIFY(note->text().contains(
        QStringLiteral("<a href='%1'>Connector Pin Configuration</a>").arg(PinConfigurationLink)));
    QSignalSpy spy(panel.get(), &SectionPanel::linkActivated);
    // Emitting the label's signal stands in for a click on the link. The panel must pass it on
    // once, with the link unchanged.
    emit note->linkActivated(PinConfigurationLink);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), PinConfigurationLink);
}

void tst_Va39001Panels::sectionPanels_layoutDetails()
{
    Product product;
    RxvrsPanel receive(product.widgets.get());
    // "Input Levels" takes the spare height.
    QCOMPARE(receive.mainLayout->stretch(receive.mainLayout->indexOf(receive.inputLevelsBox)), 1);
    QCOMPARE(receive.mainLayout->stretch(receive.mainLayout->indexOf(receive.outputLevelBox)), 0);

    CvrPanel cvr(product.widgets.get());
    QCOMPARE(cvr.mainLayout->contentsMargins(), QMargins(0, 0, 0, 0));

    MusicPanel music(product.widgets.get());
    // Reads the minimum width from the caption label that is a direct child of the row's control.
    const auto nameWidth = [&product](int row) {
        return product.widgets->widget(row)
            ->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly)
            ->minimumWidth();
    };
    QCOMPARE(nameWidth(73), 200);
    QCOMPARE(nameWidth(74), 200);
    QCOMPARE(nameWidth(76), 240);
    QCOMPARE(nameWidth(77), 240);
    // Row 82 is not on the music panel and still has 60, which shows that the wider captions apply
    // to that panel's own rows.
    QCOMPARE(nameWidth(82), 60);

    // The caption of row 54 follows legend 5.
    TxvrsPanel transmit(product.widgets.get());
    const QModelIndex legend5 = product.model.index(5, CvnModel::CurrentValueColumn);
    QVERIFY(product.model.setData(legend5, QStringLiteral("VHF3"), Qt::EditRole));
    // Polls for the caption, so the update may also arrive through the event loop. The new legend
    // is followed by the fixed word "Duplex".
    QTRY_COMPARE(product.widgets->widget(54)->nameLabelText(), QStringLiteral("VHF3 Duplex"));
}

// The moc output is included after the class, because Q_OBJECT is used in this .cpp and not in a
// header.
CORVANE_TEST_MAIN(tst_Va39001Panels)
#include "tst_va39001panels.moc"
