/*
 * Builds the VA12-001 panels on a real model and its controls and checks their names, box layout,
 * legends and reaction to legend changes. Va12001Product bundles a model with its controls. The
 * section panel tests share one product through page(), which makes a panel on first request and
 * keeps it; tests that show or compare a front panel, or need an untouched hint, make a product of
 * their own. A change travels from a control into the model and from there, by dataChanged, to the
 * other panels. Panels have to go before the product they were built on.
 */
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvnmodel.h"
#include "cvnrtcombobox.h"
#include "cvnwidget.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "legendclicks.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va12001frontpanel.h"
#include "va12001model.h"
#include "va12001sectionpanels.h"
#include "va12001widgets.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#endif

// Declared early because Va12001PanelMaker below takes a pointer to the class before its
// definition.
class tst_Va12001Panels;

namespace {

// Compared with the label character for character. The placeholder takes the COM1 legend already
// escaped for HTML, because the text around it is markup.
const QString va12001Hint =
    QStringLiteral("<b>To ensure pin configuration is set correctly, place Transmit Selector to %1.</b>");

// A model and its controls as the product makes them. Panels take the controls over; the ones
// left without a parent are deleted here.
struct Va12001Product {
    // The controls are made between afterCreated and newFile, so they already exist when the new
    // file's values arrive.
    Va12001Product()
    {
        model.afterCreated();
        widgets = std::make_unique<Va12001Widgets>(&model);
        model.newFile();
        // Copied into guarded pointers, because a panel deletes the controls it took over and the
        // destructor has to notice that.
        for (CvnWidget *control : qAsConst(widgets->widgetList))
            controls << control;
    }
    ~Va12001Product()
    {
        // A control deleted along with its panel reads as null here, and one that still has a
        // parent belongs to that parent. A panel on the stack must be declared after its product,
        // so that it is destroyed first and this loop sees the outcome.
        for (const QPointer<CvnWidget> &control : qAsConst(controls)) {
            if (control && !control->parent())
                delete control.data();
        }
    }
    // Reads the model and not the control on screen, so a test that compares it proves that a pick
    // or typed text was really stored.
    QString legend(int row) const
    {
        return model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toString();
    }

    // The model is declared before the controls built on its address. Members are destroyed in
    // reverse order, so it outlives the widgets object.
    Va12001Model model;
    std::unique_ptr<Va12001Widgets> widgets;
    QList<QPointer<CvnWidget>> controls;
};

QString va12001BoxTitle(const ScrollableGroupBox *box)
{
    // Limited to direct children, so the title of a box nested inside is not mistaken for this
    // one's. A box without the label gives an empty title.
    const auto *label = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

// "row" for a shaded control, "row odd" for one without; captions by kind and text.
QStringList va12001ContentsOf(const ScrollableGroupBox *box)
{
    QStringList contents;
    // The search goes through the nested children too, in child order, so the expected lists fix
    // the order in which a box was filled. Labels inside a control are met as well, but pass
    // unrecorded unless they bear one of the two names tested below.
    const QList<QWidget *> children = box->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        if (const auto *control = qobject_cast<const CvnWidget *>(child)) {
            // The mark reports shading, not whether the number is odd: in the muting box row 139
            // comes out as "139" and row 140 as "140 odd".
            contents << (control->evenrow() ? QString::number(control->section())
                                            : QStringLiteral("%1 odd").arg(control->section()));
        } else if (const auto *label = qobject_cast<const QLabel *>(child)) {
            if (label->objectName() == QLatin1String("ratedlevelLabel"))
                contents << QStringLiteral("rated: ") + label->text();
            else if (label->objectName() == QLatin1String("noteLabel"))
                contents << QStringLiteral("note: ") + label->text();
        }
    }
    return contents;
}

// Per box "title (object name) stretch", then its contents; last "stretch n" for a trailing one.
QList<QStringList> va12001Layout(const SectionPanel *panel)
{
    QList<QStringList> layout;
    for (int i = 0; i < panel->mainLayout->count(); ++i) {
        // An item is a widget or a spacer. For a spacer widget() is null, the cast gives null and
        // the second branch takes it. Other widgets, such as the hint label of the pin
        // configuration panel, get no entry, so the expected lists do not mention them.
        QLayoutItem *item = panel->mainLayout->itemAt(i);
        if (auto *box = qobject_cast<ScrollableGroupBox *>(item->widget()))
            layout << (QStringList{QStringLiteral("%1 (%2) %3")
                                       .arg(va12001BoxTitle(box), box->objectName())
                                       .arg(panel->mainLayout->stretch(i))}
                       + va12001ContentsOf(box));
        else if (item->spacerItem())
            layout << QStringList{QStringLiteral("stretch %1").arg(panel->mainLayout->stretch(i))};
    }
    return layout;
}

using Va12001PanelMaker = std::function<SectionPanel *(tst_Va12001Panels *)>;

// Both ends are included. With byParity, 124 to 127 gives "124", "125 odd", "126", "127 odd";
// without it the numbers stay bare. It suits boxes whose shading follows the row number; the
// others are written out by hand.
QStringList va12001Rows(int first, int last, bool byParity)
{
    QStringList rows;
    for (int row = first; row <= last; ++row)
        rows << (byParity && row % 2 ? QStringLiteral("%1 odd").arg(row) : QString::number(row));
    return rows;
}

} // namespace

// Lets QTest carry the function type in a data column. The macro specializes a Qt template, so it
// has to stand at global scope, outside the unnamed namespace, and ahead of the first addColumn or
// QFETCH with the type.
Q_DECLARE_METATYPE(Va12001PanelMaker)

class tst_Va12001Panels : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds these slots by name: this one runs first, cleanupTestCase last, and a slot
    // ending in _data fills the table for the test of the same name.
    void initTestCase();

    void sectionPanels_namesGroupsAndBoxes_data();
    void sectionPanels_namesGroupsAndBoxes();
    void musicPanel_nameWidths();
    void rtsPanel_tabsWithoutPublicAddress();
    void pinConfiguration_layout();
    void pinConfiguration_hintFollowsCom1Legend_data();
    void pinConfiguration_hintFollowsCom1Legend();
    void pinConfiguration_userPicksCom1Legend_hintFollows();
    void frontPanel_legendGrid();
    void frontPanel_compareCoversRows1To16();
    void frontPanel_typedNewLegend_savedFileReopens_data();
    void frontPanel_typedNewLegend_savedFileReopens();

    void cleanupTestCase();

public:
    // The pages of one product: each takes other rows' controls, so they share it.
    template <typename Page> Page *page();

private:
    // The shared product outlives the pages in m_pages, which have no parent and are deleted in
    // cleanupTestCase. The pages are held by guarded pointers, so one deleted elsewhere reads as
    // null and page() makes a new one.
    std::unique_ptr<Va12001Product> m_product;
    QMap<QString, QPointer<SectionPanel>> m_pages;
};

void tst_Va12001Panels::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
    // Made last, once the data files are installed and opened, because building the model and its
    // controls follows on them.
    m_product = std::make_unique<Va12001Product>();
}

void tst_Va12001Panels::cleanupTestCase()
{
    // The pages go first and take their adopted controls with them. The product's destructor then
    // finds those pointers null and deletes just the controls that no page took. In the other
    // order the pages would outlive the model and widgets they were built on.
    for (const QPointer<SectionPanel> &made : qAsConst(m_pages))
        delete made.data();
    m_product.reset();
}

// Wraps the panel class in a function, so that rows for different classes fit one column type.
// Nothing is built while the table is filled; the panel is made when its row runs.
template <typename Panel> static Va12001PanelMaker va12001Maker()
{
    return [](tst_Va12001Panels *test) -> SectionPanel * { return test->page<Panel>(); };
}

// The class name is the key, so a page class needs its own Q_OBJECT; without it the name would be
// that of its base class and two pages would collide.
template <typename Page> Page *tst_Va12001Panels::page()
{
    const QString key = QString::fromLatin1(Page::staticMetaObject.className());
    // value() gives a null pointer for an absent key, so one test covers a page not made yet and
    // one deleted since. init() runs once for each page made, before it is stored.
    if (!m_pages.value(key)) {
        auto *made = new Page(m_product->widgets.get());
        made->init();
        m_pages.insert(key, made);
    }
    return qobject_cast<Page *>(m_pages.value(key).data());
}

void tst_Va12001Panels::sectionPanels_namesGroupsAndBoxes_data()
{
    // Column names and types must match the QFETCH lines of the test, which look them up by name.
    QTest::addColumn<Va12001PanelMaker>("make");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QList<QStringList>>("layout");

    const QString load600 = QStringLiteral("rated: Rated Load Impedance = 600 Ohms");
    const QString phone = QStringLiteral("rated: 0dB = Rated Phone Level");
    const QString cvrNote = QStringLiteral("note: <b>Note:</b><ol><li>All Inputs at rated level.</li><li>Where "
                                           "applicable, rated level on phones output.</li></ol>");
    // Each inner list starts with title, object name and stretch. Here the first box alone has
    // stretch 1 and takes the spare height, and no spacer is expected at the end. Its shading
    // follows the row number, so the list opens with "91 odd".
    QTest::newRow("receive") << va12001Maker<Va12001RxvrsPanel>() << "RxvrsPanel"
                             << "Receive Levels"
                             << "Receivers"
                             << ":icons/receivers"
                             << QList<QStringList>{
                                    QStringList{"Input Levels (gbreceiveinputs) 1"} + va12001Rows(91, 108, true),
                                    {"Receive Audio Detector (gbreceiveactivity) 0", "rated: 0dB = Rated Input Level",
                                     "119"},
                                    {"USER1 & USER2 Receive Composite Output (gbreceivecomposite) 0", load600, "120",
                                     "121 odd"},
                                    {"USER1 & USER2 DIR RX Volume (gbdirrxvolume) 0", load600, "122", "123 odd"}};
    // Rows 119 to 123 sit on the receive panel, which is why the numbers jump from 118 to 124. The
    // spacer is there but has stretch 0, leaving the spare height to the levels box.
    QTest::newRow("transmit") << va12001Maker<Va12001TxvrsPanel>() << "TxvrsPanel"
                              << "Transmit Levels"
                              << "Transmitters"
                              << ":icons/transmitters"
                              << QList<QStringList>{
                                     QStringList{"Transmit Levels (gbtransmitlevels) 1",
                                                 "rated: Rated Load Impedance = 150 Ohms"}
                                         + va12001Rows(109, 118, true),
                                     QStringList{"Transmit Settings (gbtransmitsettings) 0"}
                                         + va12001Rows(124, 127, true),
                                     {"stretch 0"}};
    // Empty brackets stand for a box without an object name. In the last box the note is a
    // ratedlevelLabel and comes after the controls, so it carries the "rated: " mark and stands at
    // the end of its list.
    QTest::newRow("sidetones")
        << va12001Maker<Va12001SideTonesPanel>() << "SideTonesPanel"
        << "Sidetone Levels"
        << "Sidetones"
        << ":icons/sidetones"
        << QList<QStringList>{{"Receive Sidetone Level () 0", "128", "129 odd"},
                              {"Artificial Sidetone Level () 0", phone, "130", "131 odd"},
                              QStringList{"Artificial Sidetone Enable () 0"} + va12001Rows(132, 135, true)
                                  + QStringList{"rated: Note: When Artificial Sidetone is enabled for a radio, that "
                                                "radio is deselected from the Receive Sidetone levels."},
                              {"stretch 1"}};
    QTest::newRow("user") << va12001Maker<Va12001UserSettingsPanel>() << "UserSettingsPanel"
                          << "User Settings"
                          << "UserSettings"
                          << ":icons/audiomute"
                          << QList<QStringList>{{"Passenger Settings () 1", "136", "137 odd", "138"}, {"stretch 1"}};
    // Shading starts anew in the box: the first row is shaded although 139 is an odd number, so
    // va12001Rows with byParity would give the wrong marks here.
    QTest::newRow("mute") << va12001Maker<Va12001AudioMutePanel>() << "AudioMutePanel"
                          << "Audio Muting"
                          << "AudioMuting"
                          << ":icons/audiomute"
                          << QList<QStringList>{{"Audio Muting During Transmit () 0", "139", "140 odd", "141"},
                                                {"stretch 1"}};
    const QString cvrRated = QStringLiteral("rated: Rated Load Impedance = 5 kOhms");
    // Both boxes bear the object name cvraudio, so the title is what tells them apart. Shading
    // restarts in the second one, where 145 is plain and 146 is marked odd.
    QTest::newRow("cvr") << va12001Maker<Va12001CvrPanel>() << "CvrPanel"
                         << "CVR Level"
                         << "CVR"
                         << ":icons/cvr"
                         << QList<QStringList>{
                                {"USER1 CVR Audio Output Levels (cvraudio) 0", cvrRated, "142", "143 odd", "144",
                                 cvrNote},
                                {"USER2 CVR Audio Output Levels (cvraudio) 0", cvrRated, "145", "146 odd", "147",
                                 cvrNote},
                                {"stretch 1"}};
    // The two output boxes share an object name as well. The input box has no rated level line, so
    // its list goes straight from the title to the rows.
    QTest::newRow("music") << va12001Maker<Va12001MusicPanel>() << "MusicPanel"
                           << "Music Levels"
                           << "Music"
                           << ":icons/music"
                           << QList<QStringList>{{"USER1 Music Output Level (musicoutputlevel) 0", phone, "148",
                                                  "149 odd"},
                                                 {"USER2 Music Output Level (musicoutputlevel) 0", phone, "150",
                                                  "151 odd"},
                                                 {"Music Input Level (musicinputlevel) 0", "152", "153 odd"},
                                                 {"stretch 1"}};
    QTest::newRow("ics") << va12001Maker<Va12001IcsPanel>() << "IcsPanel"
                         << "ICS Tie Line"
                         << "ICS"
                         << ":icons/ics"
                         << QList<QStringList>{{"ICS TIE HI/LO Settings () 0", "rated: Rated Load Impedance = 2 kOhms",
                                                "154", "155 odd", "156",
                                                "note: <b>Note:</b> External loads are the number of additional audio "
                                                "controllers connected to the tie line."},
                                               {"stretch 1"}};
    // The group is Transmitters, the same as for the transmit panel: several panels may share a
    // group, while the object names differ.
    QTest::newRow("vox") << va12001Maker<Va12001VoxPanel>() << "VoxPanel"
                         << "VOX"
                         << "Transmitters"
                         << ":icons/vox" << QList<QStringList>{{"VOX Delay () 0", "158"}, {"stretch 1"}};
    // The stretches are 1, 1 and 4, so the spacer gets four of six parts of the spare height. The
    // hint label above the boxes is left out by va12001Layout and is checked in
    // pinConfiguration_layout.
    QTest::newRow("pins") << va12001Maker<Va12001PinConfigurationPanel>() << "PinConfigurationPanel"
                          << "Control Head and Connector Pin Configuration"
                          << "Connector"
                          << ":icons/connectors"
                          << QList<QStringList>{{"Control Head Selection () 1", "159"},
                                                {"J3 Contacts Selection () 1", "161", "162 odd"},
                                                {"stretch 4"}};
}

void tst_Va12001Panels::sectionPanels_namesGroupsAndBoxes()
{
    QFETCH(Va12001PanelMaker, make);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, group);
    QFETCH(QString, icon);
    QFETCH(QList<QStringList>, layout);

    // The maker goes through page(), so a panel that an earlier test already asked for is reused
    // here.
    SectionPanel *panel = make(this);
    QVERIFY(panel);
    QCOMPARE(panel->objectName(), name);
    QCOMPARE(panel->title, title);
    // Read by property name; a panel without the property would give an empty text and fail the
    // comparison.
    QCOMPARE(panel->property("group").toString(), group);
    QCOMPARE(panel->iconName, icon);
    QVERIFY(!panel->icon.isNull());
    // For the first row this is "VA12-001 Receive Levels".
    QCOMPARE(panel->headerTitle, QStringLiteral("VA12-001 ") + title);
    QVERIFY(panel->isPrintable());
    QVERIFY(!panel->isSharedPanel());
    QCOMPARE(va12001Layout(panel), layout);
    if (name == QLatin1String("CvrPanel"))
        QCOMPARE(panel->mainLayout->contentsMargins(), QMargins(0, 0, 0, 0));
}

void tst_Va12001Panels::musicPanel_nameWidths()
{
    // The widths are read from the controls, not from the page, so the page must be made first;
    // otherwise this test would depend on another one having built it.
    QVERIFY(page<Va12001MusicPanel>());
    const auto width = [this](int row) {
        return m_product->widgets->widget(row)
            ->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly)
            ->minimumWidth();
    };
    QCOMPARE(width(148), 200);
    QCOMPARE(width(149), 200);
    QCOMPARE(width(150), 200);
    QCOMPARE(width(151), 200);
    QCOMPARE(width(152), 240);
    QCOMPARE(width(153), 240);
}

void tst_Va12001Panels::rtsPanel_tabsWithoutPublicAddress()
{
    Va12001RtsPanel &panel = *page<Va12001RtsPanel>();
    QCOMPARE(panel.objectName(), QStringLiteral("RtsPanel"));
    QCOMPARE(panel.title, QStringLiteral("Radios"));
    // The row ranges join up: 71 to 80, 81 to 88 and 89 to 90. The empty public address range goes
    // with the absence of a tab for it below.
    QCOMPARE(panel.transceiverRows(), CvnModel::rowRange(71, 80));
    QCOMPARE(panel.receiverRows(), CvnModel::rowRange(81, 88));
    QVERIFY(panel.paRows().isEmpty());
    QCOMPARE(panel.cvrRows(), CvnModel::rowRange(89, 90));
    QStringList tabs;
    for (int i = 0; i < panel.radiosTabWidget->count(); ++i)
        tabs << panel.radiosTabWidget->tabText(i);
    // The blanks around the tab texts are part of the comparison.
    QCOMPARE(tabs, (QStringList{" Transceivers ", " Receivers ", " Cockpit Voice Recorders ", " Radios List "}));
    const auto names = [](QWidget *page) {
        QStringList list;
        for (const CvnRtComboBox *box : page->findChildren<CvnRtComboBox *>())
            list << box->objectName();
        return list;
    };
    // The combo boxes are counted through all levels of each tab. The numbers run on from tab to
    // tab: 10 transceivers and 8 receivers come before, so the two recorder boxes are Rt19 and
    // Rt20.
    QCOMPARE(names(panel.transceiversWidget).size(), 10);
    QCOMPARE(names(panel.receiversWidget).size(), 8);
    QCOMPARE(names(panel.cvrWidget), (QStringList{"Rt19", "Rt20"}));
}

void tst_Va12001Panels::pinConfiguration_layout()
{
    // Made afresh: the hint is empty until the COM1 legend changes.
    Va12001Product product;
    Va12001PinConfigurationPanel panel(product.widgets.get());
    panel.init();
    QCOMPARE(panel.hintLabel->objectName(), QStringLiteral("largeLabel"));
    QVERIFY(panel.hintLabel->text().isEmpty());
    // The hint first, above the boxes.
    QCOMPARE(panel.mainLayout->indexOf(panel.hintLabel), 1);
    // Without stretch the hint leaves the spare height to the boxes and the spacer below it.
    QCOMPARE(panel.mainLayout->stretch(1), 0);
}

void tst_Va12001Panels::pinConfiguration_hintFollowsCom1Legend_data()
{
    QTest::addColumn<int>("topRow");
    QTest::addColumn<int>("topColumn");
    QTest::addColumn<int>("bottomRow");
    QTest::addColumn<int>("bottomColumn");
    QTest::addColumn<bool>("follows");
    // A change is given as a block of cells, both corners included. The hint follows when the
    // block contains row 1, column 0: rows 0 to 3 do, while column 4 alone, or rows 2 to 16, do
    // not.
    QTest::newRow("row 1") << 1 << 0 << 1 << 0 << true;
    QTest::newRow("rows 0-3") << 0 << 0 << 3 << 0 << true;
    QTest::newRow("to column 14") << 1 << 0 << 1 << 14 << true;
    QTest::newRow("from column 4") << 1 << 4 << 1 << 4 << false;
    QTest::newRow("row 2") << 2 << 0 << 16 << 0 << false;
    QTest::newRow("row 0") << 0 << 0 << 0 << 0 << false;
}

void tst_Va12001Panels::pinConfiguration_hintFollowsCom1Legend()
{
    QFETCH(int, topRow);
    QFETCH(int, topColumn);
    QFETCH(int, bottomRow);
    QFETCH(int, bottomColumn);
    QFETCH(bool, follows);
    Va12001PinConfigurationPanel &panel = *page<Va12001PinConfigurationPanel>();
    Va12001Model &model = m_product->model;
    // A marker text shows whether the hint was written at all. The table rows use the same legend,
    // so without it a hint left from an earlier row would look like a fresh one.
    panel.hintLabel->setText(QStringLiteral("kept"));
    // A legend with markup characters is shown as text.
    model.setCurrentValue(1, QStringLiteral("A<B"));
    // Emitted by hand so that the test chooses the bounds of the block the panel sees.
    emit model.dataChanged(model.index(topRow, topColumn), model.index(bottomRow, bottomColumn));
    // The legend must arrive escaped, "A<B" as "A&lt;B", or the label would read its "<" as the
    // start of a tag.
    QCOMPARE(panel.hintLabel->text(), follows ? va12001Hint.arg(QStringLiteral("A&lt;B")) : QStringLiteral("kept"));
}

void tst_Va12001Panels::pinConfiguration_userPicksCom1Legend_hintFollows()
{
    // Both panels stand on one product: the pick is made on the front panel and has to reach the
    // pin configuration panel through the model.
    Va12001Product product;
    Va12001FrontPanel front(product.widgets.get());
    front.init();
    Va12001PinConfigurationPanel pins(product.widgets.get());
    pins.init();
    front.resize(1200, 600);
    front.show();
    // The clicks go to the view in the window, so it has to be on screen before the list is
    // opened.
    QVERIFY(QTest::qWaitForWindowExposed(&front));

    const int row = Va12001Model::FirstButtonLegendRow;
    auto *legend = qobject_cast<CvnButtonLegend *>(product.widgets->widget(row));
    QVERIFY(legend);
    QGraphicsProxyWidget *proxy = front.proxies.value(row);
    QVERIFY(proxy);
    QVERIFY(CorvaneTest::openLegendList(front.view, legend, proxy));

    // Another legend than the current one, as the user picks it; one on another button is warned about.
    const QString current = product.legend(row);
    // The entries come from the model rather than from a fixed list, so the test does not depend
    // on particular legends.
    const QStringList choices =
        product.model.data(product.model.index(row, 0), CvnModel::LookupValuesRole).toStringList();
    QString pick;
    for (const QString &choice : choices) {
        // The first entry that differs from the current legend, is not blank and has no hyphen is
        // used. It must differ, or the comparison after the click would hold without any change.
        if (choice != current && !choice.trimmed().isEmpty() && !choice.contains(QLatin1Char('-'))) {
            pick = choice;
            break;
        }
    }
    QVERIFY(!pick.isEmpty());
    // Worked out before the click, because afterwards the button itself holds the pick and the
    // answer would be true in every case. The button's own row does no harm in the loop, as its
    // legend differs from the pick.
    bool taken = false;
    for (int other = Va12001Model::FirstButtonLegendRow; other <= Va12001Model::LastButtonLegendRow; ++other)
        taken = taken || product.legend(other) == pick;
    // Set up before the click, since a warning opens while the click is still being handled and
    // would wait for an answer.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(CorvaneTest::clickLegendEntry(front.view, legend, proxy, pick));
    // Waits with the event loop running, as the new legend may reach the model after the click has
    // returned.
    QTRY_COMPARE(product.legend(row), pick);
    // The warning is due exactly when another button already had the legend; an unexpected one
    // fails the test as much as a missing one.
    QCOMPARE(answer.answered(), taken);
    QCOMPARE(pins.hintLabel->text(), va12001Hint.arg(pick.toHtmlEscaped()));
}

void tst_Va12001Panels::frontPanel_typedNewLegend_savedFileReopens_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("legend");
    // Legends are brought to four characters: "AB" gains two blanks and "CABIN" loses its last
    // letter. The two rows also cover both keys that confirm the dialog.
    QTest::newRow("Return, padded") << int(Qt::Key_Return) << QStringLiteral("AB") << QStringLiteral("AB  ");
    QTest::newRow("Enter, cut") << int(Qt::Key_Enter) << QStringLiteral("CABIN") << QStringLiteral("CABI");
}

// A legend the user types through "New..." is saved with the file, and the file opens again in a
// product with its controls: the legend is taken, not refused as none of the button's list.
void tst_Va12001Panels::frontPanel_typedNewLegend_savedFileReopens()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, legend);
    Va12001Product product;
    Va12001FrontPanel front(product.widgets.get());
    front.init();
    front.resize(1200, 600);
    front.show();
    QVERIFY(QTest::qWaitForWindowExposed(&front));
    // The third legend row, row 3, as the first is 1.
    const int row = Va12001Model::FirstButtonLegendRow + 2;
    auto *control = qobject_cast<CvnButtonLegend *>(product.widgets->widget(row));
    QGraphicsProxyWidget *proxy = front.proxies.value(row);
    QVERIFY(control && proxy);
    QVERIFY(CorvaneTest::openLegendList(front.view, control, proxy));
    // Called with the dialog once it is open, during or after the click below. The captured
    // references stay valid because the answerer is local to this function. A failed QVERIFY in
    // here leaves just the lambda, so the test goes on to its own checks of legend and answer.
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New Label"));
        auto *field = dialog->findChild<QLineEdit *>();
        QVERIFY(field);
        field->setFocus();
        QTest::keyClicks(field, typed);
        // Confirms the dialog; left open, it would keep its modal loop running.
        QTest::keyClick(field, Qt::Key(key));
    });
    QVERIFY(CorvaneTest::clickLegendEntry(front.view, control, proxy, QStringLiteral("New...")));
    QTRY_COMPARE(product.legend(row), legend);
    QVERIFY(answer.answered());

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("typed.cvn"));
    QVERIFY(product.model.writeFile(file, false));
    // A second product with its own controls, so the typed legend can come from nowhere but the
    // file.
    Va12001Product reopened;
    QStringList refused;
    // The refused entries are joined into the failure message, which then names what the reader
    // would not take.
    QVERIFY2(reopened.model.readWholeFile(file, &refused), qPrintable(refused.join(QLatin1Char(' '))));
    // The padding counts here: "AB  " has to come back with both blanks.
    QCOMPARE(reopened.legend(row), legend);
}

void tst_Va12001Panels::frontPanel_legendGrid()
{
    Va12001Product product;
    Va12001FrontPanel panel(product.widgets.get());
    // The names are checked before init(), so the constructor has to set them; pixmap, columns and
    // proxies are looked at after it.
    QCOMPARE(panel.objectName(), QStringLiteral("Va12001FrontPanel"));
    QCOMPARE(panel.backgroundPixmapName(), QStringLiteral(":/images/VA12-001 Faceplate"));
    QCOMPARE(panel.title, QStringLiteral("Front Panel Switches"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/frontpanel"));
    panel.init();
    QCOMPARE(panel.firstButtonLegendRow(), 1);
    QCOMPARE(panel.lastButtonLegendRow(), 16);
    QCOMPARE(panel.backgroundItem->pixmap().size(), QSize(1066, 347));
    // The values are distinct and ascending. Columns just four apart stay separate: row 4 stands
    // at 404 and row 15 at 408.
    QCOMPARE(panel.legendColumnX, (QList<int>{126, 220, 312, 404, 408, 436, 496, 588, 682, 738, 774, 870}));
    QCOMPARE(panel.legendLineY, (QList<int>{18, 178, 192, 296}));
    // The map returns its keys in ascending order, so this shows that each row from 1 to 16 has a
    // column and that no other row has one.
    QCOMPARE(panel.legendColumn.keys(), CvnModel::rowRange(1, 16));
    QCOMPARE(panel.legendLine.keys(), CvnModel::rowRange(1, 16));

    // Legend row to the position of its text. Row 10, for example, is at (588, 296), in the same
    // column as row 6 but on the lowest line.
    const QMap<int, QPoint> places{{1, {126, 18}},   {2, {220, 18}},   {3, {312, 18}},   {4, {404, 18}},
                                   {5, {496, 18}},   {6, {588, 18}},   {7, {682, 18}},   {8, {774, 18}},
                                   {9, {870, 18}},   {10, {588, 296}}, {11, {126, 178}}, {12, {126, 296}},
                                   {13, {220, 178}}, {14, {220, 296}}, {15, {408, 296}}, {16, {738, 192}}};
    QCOMPARE(panel.proxies.keys(), places.keys());
    const QList<QGraphicsItem *> items = panel.view->graphicsScene->items();
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        auto *legend = qobject_cast<CvnButtonLegend *>(product.widgets->widget(place.key()));
        QVERIFY(legend);
        QVERIFY(items.contains(legend->textItem));
        // Positions are floating point; toPoint rounds them before the comparison.
        QCOMPARE(legend->textItem->pos().toPoint(), place.value());
        // Both sides are trimmed because legends may carry padding blanks, and the position was
        // checked already.
        QCOMPARE(legend->textItem->toPlainText().trimmed(), product.legend(place.key()).trimmed());
        QCOMPARE(panel.proxies.value(place.key())->objectName(), QStringLiteral("ProxybuttonLegend"));
    }
    // The virtual panel's legends are not on the faceplate.
    auto *virtualLegend = qobject_cast<CvnButtonLegend *>(product.widgets->widget(17));
    QVERIFY(!items.contains(virtualLegend->textItem));
}

void tst_Va12001Panels::frontPanel_compareCoversRows1To16()
{
    Va12001Product mine;
    Va12001Product theirs;
    Va12001FrontPanel myPanel(mine.widgets.get());
    myPanel.init();
    Va12001FrontPanel theirPanel(theirs.widgets.get());
    theirPanel.init();
    // Two new products must compare equal first; otherwise the difference found below would prove
    // nothing about row 16.
    QVERIFY(myPanel.cmp(&theirPanel));
    // A virtual-panel legend is not the faceplate's.
    theirs.model.setCurrentValue(17, QStringLiteral("HF1"));
    QVERIFY(myPanel.cmp(&theirPanel));
    // Row 16 is the last one on the faceplate and row 17 the first beyond it, so the two changes
    // test both sides of the limit.
    theirs.model.setCurrentValue(16, QStringLiteral("XMIT"));
    QVERIFY(!myPanel.cmp(&theirPanel));

    QString html;
    QTextStream stream(&html);
    myPanel.output(stream, &theirPanel);
    // Flushed so that no text is left in the stream when html is examined.
    stream.flush();
    QVERIFY(html.contains(QStringLiteral("Removable Legends Assignments")));
    // Fifteen equal rows and one different make 16. Row 17 differs too, so a report that went past
    // the faceplate would show a second row marked diff.
    QCOMPARE(html.count(QStringLiteral("<tr class='notdiff'>")), 15);
    QCOMPARE(html.count(QStringLiteral("<tr class='diff'>")), 1);
    QVERIFY(html.contains(QStringLiteral("XMIT")));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the definition.
CORVANE_TEST_MAIN(tst_Va12001Panels)
#include "tst_va12001panels.moc"
