/*
 * Checks the pages of the V516C-001 product: the front panel with its legends, the radio tabs and
 * the section panels with their boxes, texts and pictures. Each test builds its own set of model
 * and controls and hands the controls to the panel under test. Layouts are turned into lists of
 * strings, which are then compared with expected tables. Other tests change the model, send its
 * change signal by hand or operate a button, and then look at the captions that depend on rows 8
 * and 84. The data files have to be installed and opened before the first test.
 */
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnlabel.h"
#include "cvnmodel.h"
#include "cvnradiobutton.h"
#include "cvnrtcombobox.h"
#include "cvnwidget.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "productcontrols.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "v516c001frontpanel.h"
#include "v516c001model.h"
#include "v516c001rtspanel.h"
#include "v516c001sectionpanels.h"
#include "v516c001widgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextStream>

#include <functional>
#endif

namespace
{

// Used for three checks: the picture in the resources, the pixmap in the scene, and the area in
// which the legends must lie.
const QSize v516FaceplateSize(1066, 555);
// The placeholder takes the legend of row 8, so HF1 gives "HF1 Artificial Sidetone Level".
const QString v516SidetoneTitle = QStringLiteral("%1 Artificial Sidetone Level");
// This text belongs to the values 0 and 1 of row 84, the 600 Ohms text to value 2. The 600 Ohms
// text is also the fixed label of the receive composite box.
const QString v516TwoKOhms = QStringLiteral("Rated Load Impedance = 2 kOhms");
const QString v516SixHundredOhms = QStringLiteral("Rated Load Impedance = 600 Ohms");

using V516Product = CorvaneTest::ProductControls<V516C001Model, V516C001Widgets>;

QString v516LegendOf(const V516Product &product, int row)
{
    return product.editValue(row).toString();
}

QString v516BoxTitle(const ScrollableGroupBox *box)
{
    // The search stays with direct children so that a label deeper in the box is not taken for its
    // title. isHidden() is asked because isVisible() is false for any child of a window that has
    // not been shown. A missing or hidden label gives an empty title.
    const auto *label = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label && !label->isHidden() ? label->text() : QString();
}

QList<ScrollableGroupBox *> v516BoxesOf(const SectionPanel *panel)
{
    QList<ScrollableGroupBox *> boxes;
    for (int i = 0; i < panel->mainLayout->count(); ++i) {
        // For a spacer or nested layout widget() is null, and qobject_cast passes the null on, so
        // such items drop out. The boxes keep their layout order, which the tests rely on when
        // they pick a box by position.
        if (auto *box = qobject_cast<ScrollableGroupBox *>(panel->mainLayout->itemAt(i)->widget()))
            boxes << box;
    }
    return boxes;
}

// The page below its title: "box <stretch>" and "stretch <factor>" in order.
QStringList v516PageOf(const SectionPanel *panel)
{
    // Items that are neither a box nor a spacer add no entry, so the list may be shorter than the
    // layout. The stretch factor is read from the layout at the item's own position, for example
    // "box 1" for a box that takes the spare height.
    QStringList page;
    for (int i = 0; i < panel->mainLayout->count(); ++i) {
        QLayoutItem *item = panel->mainLayout->itemAt(i);
        if (qobject_cast<ScrollableGroupBox *>(item->widget()))
            page << QStringLiteral("box %1").arg(panel->mainLayout->stretch(i));
        else if (item->spacerItem())
            page << QStringLiteral("stretch %1").arg(panel->mainLayout->stretch(i));
    }
    return page;
}

// A box: "title (object name)", then top to bottom: a row as its number ("odd" added for the
// other shade), labels by kind and text, stretches with their factor.
QStringList v516ContentsOf(const ScrollableGroupBox *box)
{
    // Both texts go into one arg() call, which replaces the two markers together; a percent sign
    // inside the title is then not mistaken for a marker. A box without an object name ends in
    // "()".
    QStringList contents{QStringLiteral("%1 (%2)").arg(v516BoxTitle(box), box->objectName())};
    // The rows sit in the layout of an inner widget, not in that of the box. The box must have a
    // child of this name with a box layout, as stretch() is not part of QLayout.
    const QLayout *layout = box->findChild<QWidget *>(QStringLiteral("scrollableWidget"))->layout();
    const auto *vbox = qobject_cast<const QBoxLayout *>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // Controls are asked for before plain labels. The pin caption, a CvnLabel with section -1,
        // is therefore listed as "-1 odd" like a row and not by its text.
        if (const auto *control = qobject_cast<const CvnWidget *>(item->widget())) {
            contents << (control->evenrow() ? QString::number(control->section())
                                            : QStringLiteral("%1 odd").arg(control->section()));
        } else if (const auto *label = qobject_cast<const QLabel *>(item->widget())) {
            // Two object names are shortened to the words used in the expected tables; another
            // label keeps its object name as its kind, so an unexpected one is easy to spot in a
            // failed comparison.
            const QString kind = label->objectName() == QLatin1String("ratedlevelLabel") ? QStringLiteral("rated")
                                 : label->objectName() == QLatin1String("noteLabel")   ? QStringLiteral("note")
                                                                                        : label->objectName();
            contents << kind + QStringLiteral(": ") + label->text();
        } else if (item->spacerItem()) {
            contents << QStringLiteral("stretch %1").arg(vbox->stretch(i));
        }
    }
    return contents;
}

// Fits boxes that begin with an even row and change shade with each row: 40 to 57 gives "40", "41
// odd", "42" and so on. The shade does not follow the row number everywhere. The CVR box begins at
// 77 and has "77", "78 odd", "79", so its list is written out by hand.
QStringList v516ShadedRows(int first, int last)
{
    QStringList rows;
    for (int row = first; row <= last; ++row)
        rows << (row % 2 ? QStringLiteral("%1 odd").arg(row) : QString::number(row));
    return rows;
}

using V516PanelMaker = std::function<SectionPanel *(CvnProductWidgets *)>;

// Wraps the construction of one panel type so that a data row can carry it. Nothing is built until
// the test calls the maker with its own controls, and the caller then owns the new panel.
template <typename Panel> V516PanelMaker v516Maker()
{
    return [](CvnProductWidgets *widgets) { return new Panel(widgets); };
}

int v516NameWidth(CvnWidget *control)
{
    // Reads the minimum width, which is set on the label and does not depend on the page having
    // been laid out or shown. The control must have a direct child of this name.
    return control->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly)->minimumWidth();
}

} // namespace

// Lets the maker travel through QTest::addColumn and QFETCH, which store values by metatype. The
// macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(V516PanelMaker)

class tst_V516C001Panels : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. There is no init() for each test, so every test function creates
    // the product controls it needs; the functions ending in _data supply the rows for the
    // function of the same name.
    void initTestCase();

    void resources_picturesAndIcons();
    void frontPanel_twentyLegendsOnTheGrid();
    void frontPanel_compareListsLegendRowsOnly();
    void rtsPanel_noPublicAddressTab();
    void sectionPanels_namesGroupsAndBoxes_data();
    void sectionPanels_namesGroupsAndBoxes();
    void sectionPanels_layoutDetails();
    void sidetones_titleNamesCom8Legend();
    void ics_impedanceFollowsType_data();
    void ics_impedanceFollowsType();
    void captions_keepInitialTextsUntilAChangeCoversTheirRow();
    void ics_userClicksAndrea_ratedLoadFollows();
};

void tst_V516C001Panels::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/v516c001/v516c001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // Both files have to be installed by now, since this is where they are opened.
    RtsFile::instance()->openFiles();
}

// The pictures the product's pages name, and the icons of the section panels.
void tst_V516C001Panels::resources_picturesAndIcons()
{
    const QMap<QString, QSize> pictures{{QStringLiteral(":/images/V516C-001 Faceplate"), v516FaceplateSize},
                                        {QStringLiteral(":/images/V516C-001"), QSize(426, 222)},
                                        {QStringLiteral(":/images/V516C-001 Setup1"), QSize(640, 333)},
                                        {QStringLiteral(":/images/V516C-001 Setup2"), QSize(640, 400)}};
    // A picture missing from the resources loads as a null image of size 0 x 0, so the size check
    // covers its presence as well.
    for (auto picture = pictures.cbegin(); picture != pictures.cend(); ++picture)
        QCOMPARE(QImage(picture.key()).size(), picture.value());
    for (const char *icon : {"receivers", "transmitters", "sidetones", "connectors", "audiomute", "cvr", "music", "ics", "vox"})
        QVERIFY2(!QImage(QStringLiteral(":icons/") + QLatin1String(icon)).isNull(), icon);
}

void tst_V516C001Panels::frontPanel_twentyLegendsOnTheGrid()
{
    V516Product product;
    // The product is declared before the panel here and in the other tests, so the panel is
    // destroyed first, while the controls it was given still exist.
    V516C001FrontPanel panel(product.widgets.get());
    QCOMPARE(panel.objectName(), QStringLiteral("V516C001FrontPanel"));
    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/V516C-001 Faceplate"));
    QCOMPARE(panel.title, QStringLiteral("Front Panel Switches"));
    QCOMPARE(panel.group, panel.title);
    // The names above must be right straight after construction; the legend range, pixmap and
    // scene positions are looked at after init().
    panel.init();
    QCOMPARE(panel.firstButtonLegendRow(), 1);
    QCOMPARE(panel.lastButtonLegendRow(), 20);
    QCOMPARE(panel.backgroundItem->pixmap().size(), v516FaceplateSize);

    // COM 1-8, NAV 1-6, MUS, PVT, DEADFRONT, EMER, ICS, MUSIC.
    const QMap<int, QPoint> places{
        {1, {114, 186}},  {2, {114, 22}},   {3, {210, 22}},   {4, {300, 22}},   {5, {390, 22}},
        {6, {480, 22}},   {7, {480, 186}},  {8, {390, 340}},  {9, {600, 22}},   {10, {690, 22}},
        {11, {780, 22}},  {12, {870, 22}},  {13, {600, 186}}, {14, {690, 186}}, {15, {780, 186}},
        {16, {870, 186}}, {17, {300, 434}}, {18, {300, 340}}, {19, {210, 340}}, {20, {114, 322}}};
    // Comparing the keys shows both a missing legend and a surplus one; the loop below would
    // notice just the missing ones.
    QCOMPARE(panel.proxies.keys(), places.keys());
    const QList<QGraphicsItem *> items = panel.view->graphicsScene->items();
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        // The controls come from the product, not from the panel. The test so proves that the
        // panel placed these very objects in its scene, each with its text item and its proxy.
        auto *legend = qobject_cast<CvnButtonLegend *>(product.widgets->widget(place.key()));
        QVERIFY(legend);
        QVERIFY(items.contains(legend->textItem));
        QVERIFY(items.contains(panel.proxies.value(place.key())));
        QCOMPARE(panel.proxies.value(place.key())->objectName(), QStringLiteral("ProxybuttonLegend"));
        // Positions are floating point numbers in the scene; toPoint() rounds them to whole pixels
        // for the comparison.
        QCOMPARE(legend->textItem->pos().toPoint(), place.value());
        // Every place lies on the picture.
        QVERIFY(QRect(QPoint(0, 0), v516FaceplateSize).contains(place.value() + QPoint(60, 70)));
    }
    // The grid as positions: nine columns, five lines.
    QCOMPARE(panel.legendColumnX, QList<int>({114, 210, 300, 390, 480, 600, 690, 780, 870}));
    QCOMPARE(panel.legendLineY, QList<int>({22, 186, 322, 340, 434}));
}

void tst_V516C001Panels::frontPanel_compareListsLegendRowsOnly()
{
    V516Product mine;
    V516Product theirs;
    V516C001FrontPanel panel(mine.widgets.get());
    V516C001FrontPanel other(theirs.widgets.get());
    panel.init();
    other.init();
    // A radio differs: no legend of the page.
    QVERIFY(theirs.model.setData(theirs.value(21), 2, Qt::EditRole));
    // cmp() returns true for pages that are equal. Row 21 lies just past the last legend row, 20,
    // so a different radio there must not count.
    QVERIFY(panel.cmp(&other));
    QVERIFY(theirs.model.setData(theirs.value(20), QStringLiteral("TUNE"), Qt::EditRole));
    // Row 20 is the last legend, so this also shows that the range includes its upper end.
    QVERIFY(!panel.cmp(&other));

    QString html;
    QTextStream stream(&html);
    panel.output(stream, &other);
    stream.flush();
    // The first capture tells whether the row is marked as different, the second takes the name
    // cell up to the next tag. The legends are caught in their HTML form, which is why the
    // expected ones are escaped too.
    const QRegularExpression tableRow(QStringLiteral("<tr class='(diff|notdiff)'><td class='widgetnameenabled'>([^<]*)</td>"));
    QStringList legends;
    QStringList differing;
    for (auto match = tableRow.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        legends << found.captured(2);
        if (found.captured(1) == QLatin1String("diff"))
            differing << found.captured(2);
    }
    QStringList expected;
    for (int row = 1; row <= 20; ++row)
        expected << v516LegendOf(mine, row).toHtmlEscaped();
    // The order counts as well: the table must list rows 1 to 20 as they stand in the model, with
    // nothing between them.
    QCOMPARE(legends, expected);
    // The name cell shows the legend of the panel that writes the output, so the old legend of row
    // 20 is expected here and not the TUNE of the other side.
    QCOMPARE(differing, QStringList{v516LegendOf(mine, 20).toHtmlEscaped()});
}

void tst_V516C001Panels::rtsPanel_noPublicAddressTab()
{
    V516Product product;
    V516C001RtsPanel panel(product.widgets.get());
    panel.init();
    QCOMPARE(panel.objectName(), QStringLiteral("RtsPanel"));
    QCOMPARE(panel.title, QStringLiteral("Radios"));
    QCOMPARE(panel.group, QStringLiteral("Rts"));
    // The three ranges join without a gap: 21 to 28, 29 to 38, and 39. The number in a combo box
    // name is the row less 20, so row 21 is Rt1, row 29 is Rt9 and row 39 is Rt19.
    QCOMPARE(panel.transceiverRows(), CvnModel::rowRange(21, 28));
    QCOMPARE(panel.receiverRows(), CvnModel::rowRange(29, 38));
    // With no rows for it, the public address page must be absent from the tab titles compared
    // below.
    QVERIFY(panel.paRows().isEmpty());
    QCOMPARE(panel.cvrRows(), QList<int>{39});

    QStringList tabs;
    for (int i = 0; i < panel.radiosTabWidget->count(); ++i)
        tabs << panel.radiosTabWidget->tabText(i);
    QCOMPARE(tabs, QStringList({" Transceivers ", " Receivers ", " Cockpit Voice Recorders ", " Radios List "}));
    // Searches the page at any depth, so the boxes are found whatever layouts or group boxes lie
    // between.
    const auto namesIn = [](const QWidget *page) {
        QStringList names;
        for (const CvnRtComboBox *box : page->findChildren<CvnRtComboBox *>())
            names << box->objectName();
        return names;
    };
    QCOMPARE(namesIn(panel.transceiversWidget), QStringList({"Rt1", "Rt2", "Rt3", "Rt4", "Rt5", "Rt6", "Rt7", "Rt8"}));
    QCOMPARE(namesIn(panel.receiversWidget).size(), 10);
    QCOMPARE(namesIn(panel.receiversWidget).first(), QStringLiteral("Rt9"));
    QCOMPARE(namesIn(panel.cvrWidget), QStringList{"Rt19"});
}

void tst_V516C001Panels::sectionPanels_namesGroupsAndBoxes_data()
{
    // The maker comes first, then what the panel must report about itself, then its page as
    // v516PageOf() writes it and one list for each box as v516ContentsOf() writes it.
    QTest::addColumn<V516PanelMaker>("make");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QStringList>("page");
    QTest::addColumn<QList<QStringList>>("boxes");

    const QString phone = QStringLiteral("rated: 0dB = Rated Phone Level");
    // Stretch 1 on the first box and 0 on the others gives the spare height to the long list of 18
    // input rows.
    QTest::newRow("receive")
        << v516Maker<V516C001RxvrsPanel>() << "RxvrsPanel" << "Receive Levels" << "Receivers" << ":icons/receivers"
        << QStringList{"box 1", "box 0", "box 0"}
        << QList<QStringList>{QStringList{"Input Levels (gbreceiveinputs)"} + v516ShadedRows(40, 57) + QStringList{"stretch 1"},
                              {"Receive Audio Detector (gbreceiveactivity)", "rated: 0dB = Rated Input Level", "66"},
                              {"Receive Composite Output (gbreceivecomposite)", "rated: " + v516SixHundredOhms, "67"}};
    // The rows 69 and 70 of the settings box are both expected in the same shade, unlike the
    // levels above them.
    QTest::newRow("transmit")
        << v516Maker<V516C001TxvrsPanel>() << "TxvrsPanel" << "Transmit Levels" << "Transmitters" << ":icons/transmitters"
        << QStringList{"box 1", "box 0", "stretch 0"}
        << QList<QStringList>{QStringList{"Transmit Levels (gbtransmitlevels)", "rated: Rated Load Impedance = 150 Ohms"} + v516ShadedRows(58, 65),
                              {"Transmit Settings (gbtransmitsettings)", "69", "70", "stretch 0"}};
    // COM8 in the title is the legend text a new panel starts with; it changes later with row 8.
    QTest::newRow("sidetones")
        << v516Maker<V516C001SideTonesPanel>() << "SideTonesPanel" << "Sidetone Levels" << "Sidetones" << ":icons/sidetones"
        << QStringList{"box 0", "box 0", "stretch 1"}
        << QList<QStringList>{{"Receive Sidetone Level ()", "71"},
                              {"COM8 Artificial Sidetone Level ()", phone, "72", "73 odd"}};
    // The last entry is a caption without a row in the model, hence the -1.
    QTest::newRow("pins")
        << v516Maker<V516C001PinConfigurationPanel>() << "PinConfigurationPanel" << "Connector Pin Configuration"
        << "Connector" << ":icons/connectors" << QStringList{"box 1", "stretch 4"}
        << QList<QStringList>{{"J1 Contacts Selection ()", "88", "89 odd", "-1 odd"}};
    QTest::newRow("mute")
        << v516Maker<V516C001AudioMutePanel>() << "AudioMutePanel" << "Audio Muting" << "AudioMuting" << ":icons/audiomute"
        << QStringList{"box 0", "stretch 1"}
        << QList<QStringList>{{"Audio Muting During Transmit ()", "74", "75 odd", "76"}};
    QTest::newRow("cvr")
        << v516Maker<V516C001CvrPanel>() << "CvrPanel" << "CVR Level" << "CVR" << ":icons/cvr"
        << QStringList{"box 0", "stretch 1"}
        << QList<QStringList>{{"USER CVR Audio Output Levels (cvraudio)", "rated: Rated Load Impedance = 5 kOhms", "77",
                               "78 odd", "79",
                               "note: <b>Note:</b><ol><li>All Inputs at rated level.</li><li>Where applicable, rated "
                               "level on phones output.</li></ol>",
                               "stretch 0"}};
    QTest::newRow("music")
        << v516Maker<V516C001MusicPanel>() << "MusicPanel" << "Music Levels" << "Music" << ":icons/music"
        << QStringList{"box 0", "box 0", "stretch 1"}
        << QList<QStringList>{{"USER Music Output Level (musicoutputlevel)", phone, "80", "81 odd"},
                              {"Music Input Levels (musicinputlevel)", "82", "83 odd"}};
    QTest::newRow("ics")
        << v516Maker<V516C001IcsPanel>() << "IcsPanel" << "ICS Tie Line" << "ICS" << ":icons/ics"
        << QStringList{"box 0", "stretch 1"}
        << QList<QStringList>{{"VAC ICS TIE HI/LO Settings ()", "rated: " + v516TwoKOhms, "84", "85 odd", "86",
                               "note: <b>Note:</b> External loads are the number of additional audio controllers "
                               "connected to the tie line.",
                               "note: <b>Note:</b> When the Andrea ICS Tie LineExternal loads are the number of "
                               "additional audio controllers connected to the tie line."}};
    QTest::newRow("vox")
        << v516Maker<V516C001VoxPanel>() << "VoxPanel" << "VOX" << "Transmitters" << ":icons/vox"
        << QStringList{"box 0", "stretch 1"} << QList<QStringList>{{"VOX Delay ()", "87"}};
}

void tst_V516C001Panels::sectionPanels_namesGroupsAndBoxes()
{
    QFETCH(V516PanelMaker, make);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, group);
    QFETCH(QString, icon);
    QFETCH(QStringList, page);
    QFETCH(QList<QStringList>, boxes);

    V516Product product;
    // The maker hands over a bare pointer, and the unique_ptr deletes the panel even when a failed
    // check leaves the function early.
    std::unique_ptr<SectionPanel> panel(make(product.widgets.get()));
    panel->init();
    QCOMPARE(panel->objectName(), name);
    QCOMPARE(panel->title, title);
    QCOMPARE(panel->property("group").toString(), group);
    QCOMPARE(panel->iconName, icon);
    QVERIFY(!panel->icon.isNull());
    QCOMPARE(panel->headerTitle, QStringLiteral("V516C-001 ") + title);
    QVERIFY(panel->isPrintable());
    QVERIFY(!panel->isSharedPanel());

    QCOMPARE(v516PageOf(panel.get()), page);
    const QList<ScrollableGroupBox *> found = v516BoxesOf(panel.get());
    // Must come before the loop: QCOMPARE leaves the function when the counts differ, so
    // boxes.at(i) stays within its range.
    QCOMPARE(found.size(), boxes.size());
    for (int i = 0; i < found.size(); ++i) {
        // The box must be a child of the panel itself and not of some widget in between.
        QCOMPARE(found.at(i)->parent(), panel.get());
        QCOMPARE(v516ContentsOf(found.at(i)), boxes.at(i));
    }
}

void tst_V516C001Panels::sectionPanels_layoutDetails()
{
    V516Product product;
    V516C001CvrPanel cvr(product.widgets.get());
    QCOMPARE(cvr.mainLayout->contentsMargins(), QMargins(0, 0, 0, 0));

    // The page sets them: the controls' own are other.
    for (const int row : {80, 81, 82, 83}) {
        // Measured before the music page exists. If the controls already had a width of 200 or
        // 240, the comparisons below would prove nothing about the page.
        const int own = v516NameWidth(product.widgets->widget(row));
        QVERIFY(own != 200 && own != 240);
    }
    // Building the page is enough to set the widths; init() is not called here.
    V516C001MusicPanel music(product.widgets.get());
    QCOMPARE(v516NameWidth(product.widgets->widget(80)), 200);
    QCOMPARE(v516NameWidth(product.widgets->widget(81)), 200);
    QCOMPARE(v516NameWidth(product.widgets->widget(82)), 240);
    QCOMPARE(v516NameWidth(product.widgets->widget(83)), 240);

    // The pin choices of the two CVR outputs line up under their columns: 32 blanks apart.
    V516C001PinConfigurationPanel pins(product.widgets.get());
    const auto *label = pins.findChild<CvnLabel *>(QStringLiteral("V516CPinConfigLabel"));
    QVERIFY(label);
    QCOMPARE(label->section(), -1);
    QVERIFY(!label->evenrow());
    QCOMPARE(label->valueLabelText(), QStringLiteral("(R516C-103 Compatible CVR)") + QString(32, QLatin1Char(' '))
                                          + QStringLiteral("(R516C-105 Compatible CVR)"));
}

void tst_V516C001Panels::sidetones_titleNamesCom8Legend()
{
    V516Product product;
    V516C001SideTonesPanel panel(product.widgets.get());
    panel.init();
    // The second box carries the legend in its title. value() gives null when there are fewer
    // boxes, which the next check reports in place of an index out of range.
    ScrollableGroupBox *box = v516BoxesOf(&panel).value(1);
    QVERIFY(box);
    QCOMPARE(v516BoxTitle(box), v516SidetoneTitle.arg(QStringLiteral("COM8")));

    // Row 8 holds the COM8 legend. The title is compared right after the change, with no event
    // loop in between, so it must be updated while setData() runs.
    QVERIFY(product.model.setData(product.value(8), QStringLiteral("HF1"), Qt::EditRole));
    QCOMPARE(v516BoxTitle(box), v516SidetoneTitle.arg(QStringLiteral("HF1")));
    QCOMPARE(v516BoxesOf(&panel).value(0)->objectName(), QString());
    QCOMPARE(v516BoxTitle(v516BoxesOf(&panel).value(0)), QStringLiteral("Receive Sidetone Level"));

    // Another row's change, or a change of another column of row 8, leaves the title.
    QVERIFY(product.model.setData(product.value(7), QStringLiteral("HF2"), Qt::EditRole));
    QCOMPARE(v516BoxTitle(box), v516SidetoneTitle.arg(QStringLiteral("HF1")));
    // With the signals blocked the model takes VHF without telling the panel. The signal sent by
    // hand for another column must leave HF1 standing, and the one for the value column must then
    // bring VHF. Had the panel reacted to the wrong column, VHF would appear too early.
    product.model.blockSignals(true);
    QVERIFY(product.model.setData(product.value(8), QStringLiteral("VHF"), Qt::EditRole));
    product.model.blockSignals(false);
    emit product.model.dataChanged(product.model.index(8, CvnModel::PreviousValueColumn),
                                   product.model.index(8, CvnModel::PreviousValueColumn));
    QCOMPARE(v516BoxTitle(box), v516SidetoneTitle.arg(QStringLiteral("HF1")));
    emit product.model.dataChanged(product.value(8), product.value(8));
    QCOMPARE(v516BoxTitle(box), v516SidetoneTitle.arg(QStringLiteral("VHF")));

    // An empty legend leaves a leading blank; markup in a legend shows as typed.
    QVERIFY(product.model.setData(product.value(8), QString(), Qt::EditRole));
    QCOMPARE(v516BoxTitle(box), QStringLiteral(" Artificial Sidetone Level"));
    QVERIFY(product.model.setData(product.value(8), QStringLiteral("<b>"), Qt::EditRole));
    // A QLabel left at its automatic format could take such a text for rich text and hide the tag,
    // so the format is checked besides the text.
    const auto *title = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    QCOMPARE(title->text(), v516SidetoneTitle.arg(QStringLiteral("<b>")));
    QCOMPARE(title->textFormat(), Qt::PlainText);
}

void tst_V516C001Panels::ics_impedanceFollowsType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("rated");
    // Values 0 and 1 share one load and value 2 has the other, so the label must depend on the
    // value and not merely switch over at each change.
    QTest::newRow("type 1") << 0 << v516TwoKOhms;
    QTest::newRow("type 2") << 1 << v516TwoKOhms;
    QTest::newRow("andrea") << 2 << v516SixHundredOhms;
}

void tst_V516C001Panels::ics_impedanceFollowsType()
{
    QFETCH(int, type);
    QFETCH(QString, rated);
    V516Product product;
    V516C001IcsPanel panel(product.widgets.get());
    panel.init();
    QVERIFY(panel.impedanceLabel);
    QCOMPARE(panel.impedanceLabel->objectName(), QStringLiteral("ratedlevelLabel"));
    // From the other end first, so that every case is a change.
    const int start = type == 2 ? 0 : 2;
    // Sets the starting value just when the row does not hold it yet, so that setData() is not
    // asked to report success for a value already there.
    if (product.model.data(product.value(84), Qt::EditRole).toInt() != start)
        QVERIFY(product.model.setData(product.value(84), start, Qt::EditRole));
    // For type 1 the start is 2, so the label goes from 600 Ohms to 2 kOhms; for type 2 it starts
    // at 0 and goes the other way. The start is checked so that a label that never moves cannot
    // pass.
    QCOMPARE(panel.impedanceLabel->text(), start == 2 ? v516SixHundredOhms : v516TwoKOhms);
    QVERIFY(product.model.setData(product.value(84), type, Qt::EditRole));
    QCOMPARE(panel.impedanceLabel->text(), rated);
}

void tst_V516C001Panels::captions_keepInitialTextsUntilAChangeCoversTheirRow()
{
    V516Product product;
    // Values the panels have not been told of.
    QVERIFY(product.model.setData(product.value(8), QStringLiteral("SAT"), Qt::EditRole));
    QVERIFY(product.model.setData(product.value(84), 2, Qt::EditRole));
    // The panels are created after both changes, so they have received no signal about them. They
    // must begin with their fixed texts, COM8 and 2 kOhms, although the model already holds SAT
    // and 2.
    V516C001SideTonesPanel sidetones(product.widgets.get());
    V516C001IcsPanel ics(product.widgets.get());
    sidetones.init();
    ics.init();
    ScrollableGroupBox *box = v516BoxesOf(&sidetones).value(1);
    const QString initialTitle = v516SidetoneTitle.arg(QStringLiteral("COM8"));
    QCOMPARE(v516BoxTitle(box), initialTitle);
    QCOMPARE(ics.impedanceLabel->text(), v516TwoKOhms);

    const QModelIndex last = product.value(V516C001Model::RowCount - 1);
    // Ranges that must not touch either caption. Rows 9 to 83 lie directly between the two rows
    // that matter, 8 and 84, so a limit wrong by one at either end would show. The name column
    // range covers both rows, but not in the column that counts.
    const QVector<std::pair<QModelIndex, QModelIndex>> untouched{
        {QModelIndex(), last},                                     // invalid corner
        {product.value(0), QModelIndex()},                         // invalid corner
        {product.model.index(0, CvnModel::NameColumn), product.model.index(91, CvnModel::NameColumn)},
        {product.value(9), product.value(83)},                     // between the two rows
        {last, product.value(0)},                                  // backwards
    };
    for (const auto &change : untouched) {
        // The signal is sent by hand and no value changes. An update wrongly made here would show
        // SAT or 600 Ohms, since that is what the model holds.
        emit product.model.dataChanged(change.first, change.second);
        QCOMPARE(v516BoxTitle(box), initialTitle);
        QCOMPARE(ics.impedanceLabel->text(), v516TwoKOhms);
    }
    // One change over every row updates both.
    emit product.model.dataChanged(product.value(0), last);
    // The new texts come from the values the model holds at the time of the signal, which were set
    // before the panels existed.
    QCOMPARE(v516BoxTitle(box), v516SidetoneTitle.arg(QStringLiteral("SAT")));
    QCOMPARE(ics.impedanceLabel->text(), v516SixHundredOhms);
}

// The ICS type chosen with the mouse and then the keyboard, as a user does.
void tst_V516C001Panels::ics_userClicksAndrea_ratedLoadFollows()
{
    V516Product product;
    V516C001IcsPanel panel(product.widgets.get());
    panel.init();
    // Begins with value 0, so that the click on Andrea is a real change with a visible effect on
    // the label.
    if (product.model.data(product.value(84), Qt::EditRole).toInt() != 0)
        QVERIFY(product.model.setData(product.value(84), 0, Qt::EditRole));
    panel.resize(900, 700);
    panel.show();
    panel.activateWindow();
    // A widget gets the keyboard focus only in an active window, so the keyboard part below
    // depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&panel));

    auto *type = qobject_cast<CvnRadioButton *>(product.widgets->widget(84));
    QVERIFY(type);
    // The id of a button in the group equals the value stored in row 84: 2 is Andrea and 0 the
    // first type.
    QAbstractButton *andrea = type->findChild<QButtonGroup *>()->button(2);
    QVERIFY(andrea);
    QVERIFY(andrea->isEnabled());
    QCOMPARE(andrea->text(), QStringLiteral("Andrea (2.75 Vrms)"));
    QTest::mouseClick(andrea, Qt::LeftButton);
    // Runs the event loop until the value arrives or the time is up. The label needs no wait of
    // its own, as it must follow in the same change.
    QTRY_COMPARE(product.model.data(product.value(84), Qt::EditRole).toInt(), 2);
    QCOMPARE(panel.impedanceLabel->text(), v516SixHundredOhms);

    // Back to the first type at the keyboard.
    QAbstractButton *first = type->findChild<QButtonGroup *>()->button(0);
    // The space key acts on the focused button, and focus may arrive with some delay, so the test
    // waits for it before pressing the key.
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Space);
    QTRY_COMPARE(product.model.data(product.value(84), Qt::EditRole).toInt(), 0);
    // Shows that the label also returns, and that a choice made by key reaches it the same way as
    // a click.
    QCOMPARE(panel.impedanceLabel->text(), v516TwoKOhms);
}

CORVANE_TEST_MAIN(tst_V516C001Panels)
#include "tst_v516c001panels.moc"
