/*
 * Tests the radios panel: which tabs remain, how its report and comparison read, where the
 * selected tab is stored and when the radio boxes refilter. RtsProduct supplies a model with one
 * radio box per row, and TestRtsPanel tells the panel which rows belong to which group. The groups
 * take effect in init(), so a test prepares radios, tab captions or the object name first and then
 * calls it. Radio files and the stored tab index are shared between tests; init() resets them
 * before each test and cleanup() closes the files afterwards.
 */
#ifndef Q_MOC_RUN
#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "cvnrtcombobox.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "rtspanel.h"
#include "rtstableeditwidget.h"
#include "rtstablemodel.h"
#include "scrollablegroupbox.h"
#include "panelhtml.h"
#include "testmain.h"
#include "testmodel.h"
#include "vcore.h"
#include "vsettings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTextStream>
#include <QVBoxLayout>
#endif

namespace {

const int FirstRadioRow = TestModel::FirstByteRow; // rows 12 to 21 hold small numbers

// A product's radios panel with the row lists it is given.
class TestRtsPanel : public RtsPanel
{
public:
    // The row lists are kept here and handed out through the overrides below. While the base
    // constructor runs, virtual calls do not reach this class yet, so the lists can count only
    // later, from init() on.
    TestRtsPanel(CvnProductWidgets *widgets, QList<int> tx, QList<int> rx, QList<int> pa, QList<int> cvr)
        : RtsPanel(widgets), m_tx(tx), m_rx(rx), m_pa(pa), m_cvr(cvr)
    {
    }
    QList<int> transceiverRows() const override { return m_tx; }
    QList<int> receiverRows() const override { return m_rx; }
    QList<int> paRows() const override { return m_pa; }
    QList<int> cvrRows() const override { return m_cvr; }

private:
    QList<int> m_tx, m_rx, m_pa, m_cvr;
};

struct RtsProduct
{
    // With the default of 6 the boxes cover rows 12 to 17. Tests address them as FirstRadioRow
    // plus 0 to 5; a test that uses a higher offset must ask for more rows.
    explicit RtsProduct(int rows = 6)
    {
        // The model is set up and given a new file before the boxes are created on its rows.
        model.afterCreated();
        model.newFile();
        for (int i = 0; i < rows; ++i) {
            const int row = FirstRadioRow + i;
            CvnWidget *box = widgets.createWidget(CvnProductWidgets::RtComboBoxWidget, row,
                                                  QStringLiteral("rt%1").arg(row), nullptr);
            // The third name already ends in a colon.
            box->setNameLabelText(i == 2 ? QStringLiteral("NAV <1>:") : QStringLiteral("COM %1").arg(i + 1));
        }
    }
    void setRadio(int row, int id)
    {
        // Writes through the model, as an edit would, so the box and the report take the radio
        // from the same place. The id is a radio id from the table, not a row in it.
        model.setData(model.index(row, CvnModel::CurrentValueColumn), id, Qt::EditRole);
    }
    // The model has to be declared before widgets: members are built in this order and widgets
    // takes the model's address. Destruction runs in reverse, so the controls go while the model
    // still exists.
    TestModel model;
    CvnProductWidgets widgets{&model};
};

// Lists the captions from left to right, so comparing the result checks the order and number of
// tabs together with their texts.
QStringList captions(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// Two distinct radio ids of the table.
QList<int> twoRadioIds()
{
    // Reads table rows 1 and 2, so the table needs at least three rows; init() checks this with
    // rowCount() > 2 before each test.
    const RtsTableModel *table = RtsTableModel::instance();
    return {table->index(1, 0).data(Qt::EditRole).toInt(), table->index(2, 0).data(Qt::EditRole).toInt()};
}

// The spaces around the words are part of the captions. The report uses the tab text unchanged as
// its heading, so they show up in "<h3> Transceivers </h3>" too.
const QString Transceivers = QStringLiteral(" Transceivers ");
const QString Receivers = QStringLiteral(" Receivers ");
const QString PublicAddress = QStringLiteral(" Public Address ");
const QString Recorders = QStringLiteral(" Cockpit Voice Recorders ");
const QString RadiosList = QStringLiteral(" Radios List ");

} // namespace

class tst_RtsPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction_titlesAndTabs();
    void init_removesEmptyGroups_data();
    void init_removesEmptyGroups();
    void init_looksAndTransmitOnlyNote();
    void report_sectionsAndCells();
    void compare_oneTransceiverDiffers();
    void renamedTab_headsItsSection();
    void tabIndex_savedAndRestored();
    void tabIndex_keptUnderTheDerivedPanelsName();
    void radiosListEdit_refiltersOnlyWhenAccepted_data();
    void radiosListEdit_refiltersOnlyWhenAccepted();
};

void tst_RtsPanel::initTestCase()
{
    QVERIFY(TestModel::installLevelTables());
}

void tst_RtsPanel::init()
{
    // The data folder is removed before the files are opened, so each test starts with the radio
    // list that openFiles() builds without earlier edits.
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
    RtsFile::instance()->openFiles();
    QVERIFY(RtsTableModel::instance()->rowCount() > 2);
    // The tab tests and a panel without a stored choice depend on this key being absent at the
    // start.
    VSettings().remove(QStringLiteral("RtsPanel/tabindex"));
}

void tst_RtsPanel::cleanup()
{
    // topLevelWidgets() returns a list of its own, so deleting a widget does not disturb the loop.
    // Message boxes still open after a test would otherwise remain for the next one.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(w))
            delete w;
    }
    RtsFile::destroyInstance();
}

void tst_RtsPanel::construction_titlesAndTabs()
{
    // The base panel is tested without init(), when the five tabs are still there. Empty groups
    // lose their tabs only in init(), as the next test shows.
    RtsProduct product;
    RtsPanel panel(&product.widgets);
    QCOMPARE(panel.objectName(), QStringLiteral("RtsPanel"));
    QCOMPARE(panel.title, QStringLiteral("Radios"));
    QCOMPARE(panel.group, QStringLiteral("Rts"));
    QCOMPARE(panel.headerTitle, QStringLiteral("TEST-001 Radios"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/radios"));
    QCOMPARE(panel.radiosTabWidget->objectName(), QStringLiteral("radiosTabWidget"));
    QCOMPARE(captions(panel.radiosTabWidget), QStringList({Transceivers, Receivers, PublicAddress, Recorders, RadiosList}));
    QCOMPARE(panel.radiosTabWidget->widget(2), panel.pasWidget);
    QCOMPARE(panel.radiosTabWidget->widget(4), panel.radiosListWidget);
    auto *box = panel.findChild<ScrollableGroupBox *>(QStringLiteral("radioassignmentsGroupBox"));
    QVERIFY(box);
    QVERIFY(box->isAncestorOf(panel.radiosTabWidget));
    QCOMPARE(box->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("Radio Assignments"));
}

// Each group that is present gets one row of its own. The radios list tab is expected in every
// case, even when there are no radio rows at all.
void tst_RtsPanel::init_removesEmptyGroups_data()
{
    QTest::addColumn<QList<int>>("tx");
    QTest::addColumn<QList<int>>("rx");
    QTest::addColumn<QList<int>>("pa");
    QTest::addColumn<QList<int>>("cvr");
    QTest::addColumn<QStringList>("tabs");
    const int r = FirstRadioRow;
    QTest::newRow("none") << QList<int>() << QList<int>() << QList<int>() << QList<int>() << QStringList{RadiosList};
    QTest::newRow("all") << QList<int>{r} << QList<int>{r + 1} << QList<int>{r + 2} << QList<int>{r + 3}
                         << QStringList{Transceivers, Receivers, PublicAddress, Recorders, RadiosList};
    // Removing a tab in the middle moves the later ones left: without the public address tab, the
    // recorders go from index 3 to index 2.
    QTest::newRow("noPa") << QList<int>{r} << QList<int>{r + 1} << QList<int>() << QList<int>{r + 3}
                          << QStringList{Transceivers, Receivers, Recorders, RadiosList};
    QTest::newRow("paOnly") << QList<int>() << QList<int>() << QList<int>{r + 2} << QList<int>()
                            << QStringList{PublicAddress, RadiosList};
}

void tst_RtsPanel::init_removesEmptyGroups()
{
    QFETCH(QList<int>, tx);
    QFETCH(QList<int>, rx);
    QFETCH(QList<int>, pa);
    QFETCH(QList<int>, cvr);
    QFETCH(QStringList, tabs);
    RtsProduct product;
    TestRtsPanel panel(&product.widgets, tx, rx, pa, cvr);
    panel.init();
    QCOMPARE(panel.titleLabel->text(), QStringLiteral("TEST-001 Radios"));
    QCOMPARE(captions(panel.radiosTabWidget), tabs);

    // Passing the panel as its own counterpart yields the plain report and not a comparison; the
    // sections then have class 'section' and not 'diffsection'.
    const QString html = panelHtml(panel, &panel);
    QVERIFY(html.startsWith(QStringLiteral("<h2>Radios</h2>\n")));
    const QList<QPair<QString, bool>> groups = {{Transceivers, !tx.isEmpty()},
                                               {Receivers, !rx.isEmpty()},
                                               {PublicAddress, !pa.isEmpty()},
                                               {Recorders, !cvr.isEmpty()}};
    // Counts the groups that should have a section. "noPa" expects 3 and "paOnly" expects 1; the
    // radios list tab is never counted because it writes no section. With 0 the report has to be
    // the heading alone.
    int sections = 0;
    for (const auto &group : groups) {
        QCOMPARE(html.contains(QStringLiteral("<h3>%1</h3>").arg(group.first)), group.second);
        sections += group.second ? 1 : 0;
    }
    QCOMPARE(html.count(QStringLiteral("<div class='section'>")), sections);
    if (sections == 0)
        QCOMPARE(html, QStringLiteral("<h2>Radios</h2>\n"));
}

void tst_RtsPanel::init_looksAndTransmitOnlyNote()
{
    RtsProduct product;
    const int r = FirstRadioRow;
    // Rows 12, 13 and 14 transmit and receive, 15 only receives, 17 is for public address and 16
    // is for the recorder. The last two are given out of row order, because the argument for
    // public address comes before the one for recorders.
    TestRtsPanel panel(&product.widgets, {r, r + 1, r + 2}, {r + 3}, {r + 5}, {r + 4});
    panel.init();
    panel.show();
    // By row number, not by place in the list: 12 even, 13 odd, 14 even.
    QCOMPARE(product.widgets.widget(r)->evenrow(), true);
    QCOMPARE(product.widgets.widget(r + 1)->evenrow(), false);
    QCOMPARE(product.widgets.widget(r + 2)->evenrow(), true);
    QCOMPARE(product.widgets.widget(r + 3)->evenrow(), false);
    // Place in the layout follows the place in the list, counted within the group: row 13 is
    // second among the transceivers and gets index 1, while row 16 is the only recorder and gets
    // index 0.
    QCOMPARE(panel.transceiversLayout->indexOf(product.widgets.widget(r + 1)), 1);
    QCOMPARE(panel.cvrLayout->indexOf(product.widgets.widget(r + 4)), 0);

    CvnWidget *pa = product.widgets.widget(r + 5);
    QCOMPARE(panel.pasLayout->indexOf(pa), 0);
    QCOMPARE(pa->valueLabelText(), QStringLiteral("<b>Note:</b> This radio is used for Transmit Only."));
    auto *note = pa->findChild<QLabel *>(QStringLiteral("valuelabel"));
    QCOMPARE(note->width(), 200);
    // Longer than its width: wrapped, not cut off.
    QVERIFY(note->wordWrap());
    // A page of a tab widget is hidden until its tab is current, so the note cannot be visible
    // before this switch. QTRY_VERIFY allows the event loop some time to show it.
    panel.radiosTabWidget->setCurrentWidget(panel.pasWidget);
    QTRY_VERIFY(note->isVisible());
    // Receivers carry no note.
    QVERIFY(product.widgets.widget(r + 3)->valueLabelText() != pa->valueLabelText());
}

void tst_RtsPanel::report_sectionsAndCells()
{
    RtsProduct product;
    const QList<int> ids = twoRadioIds();
    const int r = FirstRadioRow;
    product.setRadio(r, ids.at(0));
    product.setRadio(r + 2, ids.at(1));
    TestRtsPanel panel(&product.widgets, {r, r + 1}, {r + 2}, {}, {});
    panel.init();

    // Builds the two expected cells of a row from the model's own data, so the test does not
    // depend on particular radio names or levels. The four texts go in with one arg() call, which
    // replaces them in a single pass; a percent sign inside a radio name is therefore not taken
    // for a placeholder.
    const auto cells = [&](int row, const QString &name) {
        const QModelIndex index = product.model.index(row, CvnModel::CurrentValueColumn);
        return QStringLiteral("<td class='widgetnameenabled' width='15%'>%1</td>\n"
                              "<td class='widgetvalueenabled'>%2[Rx Level = %3 Vrms, Tx Level = %4 Vrms]</td>\n")
            .arg(name, index.data(Qt::DisplayRole).toString().toHtmlEscaped(),
                 index.data(CvnModel::RtRxLevelRole).toString(), index.data(CvnModel::RtTxLevelRole).toString());
    };
    // Makes sure that the level role delivers something. Otherwise the cells could agree with
    // empty levels on both sides.
    QVERIFY(!product.model.index(r, 0).data(CvnModel::RtRxLevelRole).toString().isEmpty());
    QCOMPARE(panel.rtToHtml(r), cells(r, QStringLiteral("COM 1:")));
    // A name that ends in a colon keeps one; names are escaped.
    QCOMPARE(panel.rtToHtml(r + 2), cells(r + 2, QStringLiteral("NAV &lt;1&gt;:")));

    // Public address and recorders have no rows here and leave no trace in the report. Row 13 was
    // given no radio by the test but is still listed, under the name "COM 2:".
    const QString expected = QStringLiteral("<h2>Radios</h2>\n")
        + QStringLiteral("<div class='section'>\n<h3> Transceivers </h3>\n<table>\n")
        + QStringLiteral("<tr>") + cells(r, QStringLiteral("COM 1:")) + QStringLiteral("</tr>\n")
        + QStringLiteral("<tr>") + cells(r + 1, QStringLiteral("COM 2:")) + QStringLiteral("</tr>\n")
        + QStringLiteral("</table>\n</div>\n")
        + QStringLiteral("<div class='section'>\n<h3> Receivers </h3>\n<table>\n")
        + QStringLiteral("<tr>") + cells(r + 2, QStringLiteral("NAV &lt;1&gt;:")) + QStringLiteral("</tr>\n")
        + QStringLiteral("</table>\n</div>\n");
    QCOMPARE(panelHtml(panel, &panel), expected);
}

void tst_RtsPanel::compare_oneTransceiverDiffers()
{
    const QList<int> ids = twoRadioIds();
    const int r = FirstRadioRow;
    RtsProduct mine;
    RtsProduct theirs;
    // Only row 13 gets different radios on the two sides. The other rows keep the value of a new
    // file and are equal.
    mine.setRadio(r + 1, ids.at(0));
    theirs.setRadio(r + 1, ids.at(1));
    TestRtsPanel panel(&mine.widgets, {r, r + 1, r + 2}, {r + 3}, {}, {});
    TestRtsPanel other(&theirs.widgets, {r, r + 1, r + 2}, {r + 3}, {}, {});
    panel.init();
    other.init();

    const QString html = panelHtml(panel, &other);
    QVERIFY(html.contains(QStringLiteral("<div class='diffsection'>\n<h3> Transceivers </h3>")));
    QVERIFY(html.contains(QStringLiteral("<div class='section'>\n<h3> Receivers </h3>")));
    // There are three transceiver rows and one receiver row, four in total: one differs and three
    // do not. A plain row tag must not appear, since a comparison marks every row one way or the
    // other.
    QCOMPARE(html.count(QStringLiteral("<tr class='diff'>")), 1);
    QCOMPARE(html.count(QStringLiteral("<tr class='notdiff'>")), 3);
    QVERIFY(!html.contains(QStringLiteral("<tr>")));
    // A differing row holds this panel's name and value cells and then the other panel's, which
    // makes the four cells counted at the end.
    const QString diffRow = QStringLiteral("<tr class='diff'>\n") + panel.rtToHtml(r + 1) + other.rtToHtml(r + 1)
        + QStringLiteral("</tr>\n");
    QVERIFY(html.contains(diffRow));
    QVERIFY(panel.rtToHtml(r + 1) != other.rtToHtml(r + 1));
    QCOMPARE(diffRow.count(QStringLiteral("<td ")), 4);
}

void tst_RtsPanel::renamedTab_headsItsSection()
{
    RtsProduct product;
    const int r = FirstRadioRow;
    TestRtsPanel panel(&product.widgets, {r}, {r + 1}, {}, {r + 3});
    // The captions are changed before init(), while the five tabs are still in place, so index 3
    // is the recorders tab. The report has to take its headings from the tabs and not from fixed
    // texts.
    panel.radiosTabWidget->setTabText(0, QStringLiteral(" Mixer Inputs "));
    panel.radiosTabWidget->setTabText(3, QStringLiteral(" Recorders "));
    panel.init();
    const QString html = panelHtml(panel, &panel);
    QVERIFY(html.contains(QStringLiteral("<h3> Mixer Inputs </h3>")));
    QVERIFY(html.contains(QStringLiteral("<h3> Receivers </h3>")));
    // The recorders tab moved to index 2 when the public address tab went; its caption followed.
    QVERIFY(html.contains(QStringLiteral("<h3> Recorders </h3>")));
    QVERIFY(!html.contains(Transceivers));
}

void tst_RtsPanel::tabIndex_savedAndRestored()
{
    const int r = FirstRadioRow;
    {
        // The inner blocks matter: the panel stores its tab index in its destructor, so the
        // setting can be checked only after the block has ended.
        RtsProduct product;
        TestRtsPanel panel(&product.widgets, {r}, {r + 1}, {}, {r + 3});
        panel.init();
        // Without a stored index the first tab is selected.
        QCOMPARE(panel.radiosTabWidget->currentIndex(), 0);
        // Without public address the tabs are transceivers 0, receivers 1, recorders 2 and radios
        // list 3, so 2 is stored. The number is a position and not a group, which is why the next
        // panel opens on a different one.
        panel.radiosTabWidget->setCurrentWidget(panel.cvrWidget);
        QCOMPARE(panel.radiosTabWidget->currentIndex(), 2);
    }
    // Stored among the remaining tabs at destruction.
    QCOMPARE(VSettings().value(QStringLiteral("RtsPanel/tabindex")).toInt(), 2);
    {
        // Another product's panel with all groups: index 2 is its public address tab.
        RtsProduct product;
        TestRtsPanel panel(&product.widgets, {r}, {r + 1}, {r + 2}, {r + 3});
        panel.init();
        QCOMPARE(panel.radiosTabWidget->currentWidget(), panel.pasWidget);
        panel.radiosTabWidget->setCurrentWidget(panel.radiosListWidget);
    }
    QCOMPARE(VSettings().value(QStringLiteral("RtsPanel/tabindex")).toInt(), 4);
    {
        // Never set up: the stored choice stays.
        RtsProduct product;
        // Without init() the panel has not restored a tab, and its destructor must not overwrite
        // the stored 4 with the index 0 it starts on.
        TestRtsPanel panel(&product.widgets, {r}, {r + 1}, {r + 2}, {r + 3});
    }
    QCOMPARE(VSettings().value(QStringLiteral("RtsPanel/tabindex")).toInt(), 4);
}

void tst_RtsPanel::tabIndex_keptUnderTheDerivedPanelsName()
{
    const int r = FirstRadioRow;
    const QString ownKey = QStringLiteral("OwnRtsPanel/tabindex");
    VSettings().remove(ownKey);
    {
        RtsProduct product;
        TestRtsPanel panel(&product.widgets, {r}, {r + 1}, {r + 2}, {r + 3});
        // The settings key is made from the object name, here "OwnRtsPanel/tabindex". The name is
        // set before init(), which reads the stored index.
        panel.setObjectName(QStringLiteral("OwnRtsPanel"));
        panel.init();
        panel.radiosTabWidget->setCurrentWidget(panel.receiversWidget);
    }
    QCOMPARE(VSettings().value(ownKey).toInt(), 1);
    // Another panel's choice under the base's name does not come back.
    VSettings().setValue(QStringLiteral("RtsPanel/tabindex"), 3);
    {
        RtsProduct product;
        TestRtsPanel panel(&product.widgets, {r}, {r + 1}, {r + 2}, {r + 3});
        panel.setObjectName(QStringLiteral("OwnRtsPanel"));
        panel.init();
        QCOMPARE(panel.radiosTabWidget->currentWidget(), panel.receiversWidget);
    }
    // init() clears only the key under "RtsPanel", so this test removes its own key itself, both
    // before and after use.
    VSettings().remove(ownKey);
}

void tst_RtsPanel::radiosListEdit_refiltersOnlyWhenAccepted_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("refiltered");
    QTest::newRow("cancel") << QStringLiteral("Cancel") << false;
    QTest::newRow("ok") << QStringLiteral("OK") << true;
}

void tst_RtsPanel::radiosListEdit_refiltersOnlyWhenAccepted()
{
    QFETCH(QString, button);
    QFETCH(bool, refiltered);
    const QList<int> ids = twoRadioIds();
    const int r = FirstRadioRow;
    RtsProduct product;
    // Row 12 gets the second id and row 17 the first, so a transceiver and the public address box
    // both hold a radio whose survival can be checked after the edit.
    product.setRadio(r, ids.at(1));
    product.setRadio(r + 5, ids.at(0));
    TestRtsPanel panel(&product.widgets, {r}, {r + 1}, {r + 5}, {r + 3});
    panel.init();

    // One box from each of the four groups is watched. QSignalSpy cannot be copied, so the list
    // holds shared pointers to the spies.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (int row : {r, r + 1, r + 3, r + 5}) {
        auto *box = qobject_cast<CvnRtComboBox *>(product.widgets.widget(row));
        QVERIFY(box);
        // The box shows its radios through a model of its own, and a layoutChanged signal from
        // that model serves as the sign that it has filtered again.
        spies << std::make_shared<QSignalSpy>(box->comboBox->model(), &QAbstractItemModel::layoutChanged);
    }
    const int modelChanges = product.model.dataChanges.size();

    // The answerer has to exist before the click: the dialog is modal and blocks the call below
    // until the named button has been pressed.
    CorvaneTest::ModalAnswerer answerer(button);
    QMetaObject::invokeMethod(panel.radiosListWidget, "newClicked");
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.widgetClass(), QStringLiteral("RtFormDialog"));
    for (const auto &spy : spies)
        QCOMPARE(spy->count() > 0, refiltered);
    // The rows keep their radios, and the boxes still show them; the note stays.
    QCOMPARE(product.model.dataChanges.size(), modelChanges);
    QCOMPARE(qobject_cast<CvnRtComboBox *>(product.widgets.widget(r))->rtId(), ids.at(1));
    QCOMPARE(qobject_cast<CvnRtComboBox *>(product.widgets.widget(r + 5))->rtId(), ids.at(0));
    QCOMPARE(product.widgets.widget(r + 5)->valueLabelText(),
             QStringLiteral("<b>Note:</b> This radio is used for Transmit Only."));
}

CORVANE_TEST_MAIN(tst_RtsPanel)
#include "tst_rtspanel.moc"
