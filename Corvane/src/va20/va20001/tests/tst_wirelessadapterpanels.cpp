// The two wireless adapters' products, controls and settings panels as the products build them:
// the panel lists, the controls and boxes, the VA19-001's phones range that follows the headset's
// impedance class, the VA20-001's intercom box, and both panels used from the keyboard.
#ifndef Q_MOC_RUN
#include "productptr.h"
#include "va19001.h"
#include "va20001.h"

#include "comboboxkeys.h"
#include "cvncsvmodelcombobox.h"
#include "cvnheadsetcombobox.h"
#include "cvnoptions.h"
#include "cvnslider.h"
#include "cvnwidget.h"
#include "headsetssectionpanel.h"
#include "scrollablegroupbox.h"
#include "setupsectionpanel.h"
#include "stagedfiles.h"
#include "tableeditsectionpanels.h"
#include "testmain.h"
#include "va19001connectormaps.h"
#include "va19001headsetpanel.h"
#include "va19001widgets.h"
#include "va20001connectormaps.h"
#include "va20001intercompanel.h"
#include "va20001widgets.h"
#include "wirelessadapterfixtures.h"
#include "wirelessadapters.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QUndoStack>
#include <QVBoxLayout>

#include <memory>
#endif

namespace {

using namespace WirelessAdapterFixtures;

using WirelessPanelsPtr = CorvaneTest::ProductPtr<>;

// Gives a product on fresh default data, so a test starts from known values whatever ran before
// it. The returned pointer owns the product: leaving the test's scope, or reset(), destroys it. A
// code other than Va19 gives the VA20-001.
WirelessPanelsPtr wirelessPanelsProduct(const QString &code)
{
    WirelessPanelsPtr product(code == WirelessAdapters::Va19 ? Va19001().create() : Va20001().create());
    product->model->newFile();
    return product;
}

// Reads the edit value, not the display text. The levels come back as strings with their trailing
// digits, which is why the tests compare "6.50" or "0.400" as text rather than as numbers.
QVariant wirelessPanelsRow(const CvnProduct &product, int row)
{
    return product.model->data(product.model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

// Whether one of the slider's labels shows the text (the end labels have no names).
bool wirelessPanelsShows(const QWidget *control, const QString &text)
{
    // findChildren() searches the whole subtree, so labels nested inside the control count too.
    // The text must match exactly: "1.000 Vrms" is not found through "1.00 Vrms".
    for (const QLabel *label : control->findChildren<QLabel *>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

// The boxes of a settings panel, top to bottom.
QList<ScrollableGroupBox *> wirelessPanelsBoxes(const SectionPanel *panel)
{
    QList<ScrollableGroupBox *> boxes;
    for (int i = 0; i < panel->mainLayout->count(); ++i) {
        // For a spacer or a nested layout widget() is null, and qobject_cast passes null through,
        // so such items drop out. Boxes that lie deeper than the panel's main layout are not
        // collected.
        if (auto *box = qobject_cast<ScrollableGroupBox *>(panel->mainLayout->itemAt(i)->widget()))
            boxes << box;
    }
    return boxes;
}

// Headsets of the fixture in the box's order (the table's).
int wirelessPanelsEntryOf(const CvnHeadSetComboBox *box, int id)
{
    // Entry i of the box is taken to be row i of g_headSetsModel. That holds as long as the box
    // lists the table unsorted and unfiltered; otherwise the index returned would pick another
    // headset. An id that is not among the entries gives -1.
    for (int i = 0; i < box->comboBox->count(); ++i) {
        if (g_headSetsModel->index(i, 0).data(Qt::EditRole).toInt() == id)
            return i;
    }
    return -1;
}

} // namespace

// Builds real products on staged data files and checks them from the outside: through the model's
// rows, the controls' properties and simulated keys. Qt Test runs initTestCase() first and
// cleanupTestCase() last, and calls a test's _data function to fill its table before the test runs
// once per row. Tests make their own products, but the staged files, the fixture's tables,
// g_cvnOptions and the shared audio systems panel last for the whole run.
class tst_WirelessAdapterPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void product_panelsInOrder_data();
    void product_panelsInOrder();
    void product_secondObjectSharesOnlyTheAudioSystemsPanel();
    void product_picturesAndFixedAnswers_data();
    void product_picturesAndFixedAnswers();
    void widgets_kindsAndNames_data();
    void widgets_kindsAndNames();
    void panel_boxesInOrder_data();
    void panel_boxesInOrder();
    void va19_phonesRangeFollowsTheHeadsetsClass();
    void va19_onlyValueColumnChangesOfRowOneRange_data();
    void va19_onlyValueColumnChangesOfRowOneRange();
    void va20_intercomBoxShowsCombinedTextsWithoutAChange();
    void user_va19PicksHeadsetAndLevel();
    void user_va20PicksIntercom();
};

// The order matters: the data files have to be in place before one of them is edited, and the edit
// has to be on disk before the first product is created from it.
void tst_WirelessAdapterPanels::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va19001/va19001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va20001/va20001.dat")));
    // A 600-ohm table shorter than the 150-ohm one, so that the slider's range visibly moves.
    QSettings levels(VCore::programPath(QStringLiteral("products/va19001/va19001.dat")), QSettings::IniFormat);
    // Six levels give slider positions 0 to 5, the maximum of 5 that later tests expect for a
    // 600-ohm headset. The 150-ohm table is left as staged and gives a maximum of 7.
    levels.setValue(QStringLiteral("PhonesLevels-600/count"), 6);
    // QSettings holds changes back; sync() writes them out now, so that a reader opening the file
    // later sees the new count. A failed write shows up in status() on the next line.
    levels.sync();
    QCOMPARE(levels.status(), QSettings::NoError);
    QVERIFY(install(this));
    // Options that already exist are kept. Those made here have the test object as parent and so
    // live until it is destroyed, after the last test.
    if (!g_cvnOptions)
        g_cvnOptions = new CvnOptions(QStringList(), this);
}

// The shared audio systems panel outlives a VA20-001 that used it, so no product's destruction can
// be relied on to remove it. It is taken down here, ahead of the fixture.
void tst_WirelessAdapterPanels::cleanupTestCase()
{
    AudioSystemsSectionPanel::destroyInstance();
    uninstall();
}

// These two rows also serve product_picturesAndFixedAnswers(), so a product added here is tested
// there as well.
void tst_WirelessAdapterPanels::product_panelsInOrder_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("VA19-001") << WirelessAdapters::Va19;
    QTest::newRow("VA20-001") << WirelessAdapters::Va20;
}

void tst_WirelessAdapterPanels::product_panelsInOrder()
{
    QFETCH(QString, code);
    WirelessPanelsPtr product = wirelessPanelsProduct(code);
    const bool va19 = code == WirelessAdapters::Va19;
    // The two numbers differ: panelCount() answers 6 while the list holds 5. A loop over panels
    // has to go by the list's own size, since at(5) would be past its end.
    QCOMPARE(product->panelCount(), 6);
    QCOMPARE(product->panels.size(), 5);
    // The positions are part of what is checked. Other tests here reach the settings panel as
    // at(2) and the headsets or audio systems page as at(3), so a new panel put in between would
    // shift them too.
    QVERIFY(qobject_cast<Setup1SectionPanel *>(product->panels.at(0)));
    QVERIFY(qobject_cast<Setup2SectionPanel *>(product->panels.at(1)));
    if (va19) {
        QVERIFY(qobject_cast<Va19001HeadsetPanel *>(product->panels.at(2)));
        QVERIFY(qobject_cast<HeadSetsSectionPanel *>(product->panels.at(3)));
        QVERIFY(qobject_cast<Va19001ConnectorMapPanel *>(product->panels.at(4)));
        QVERIFY(qobject_cast<Va19001Model *>(product->model));
        QVERIFY(qobject_cast<Va19001Widgets *>(product->widgets));
        QVERIFY(qobject_cast<Va19001Interface *>(product->productInterface));
    } else {
        QVERIFY(qobject_cast<Va20001IntercomPanel *>(product->panels.at(2)));
        // Compared by address, not by type: the VA20-001 must hold the one shared instance, where
        // a second panel of the same class would pass a cast.
        QCOMPARE(product->panels.at(3), AudioSystemsSectionPanel::instance());
        QVERIFY(qobject_cast<Va20001ConnectorMapPanel *>(product->panels.at(4)));
        QVERIFY(qobject_cast<Va20001Model *>(product->model));
        QVERIFY(qobject_cast<Va20001Widgets *>(product->widgets));
        QVERIFY(qobject_cast<Va20001Interface *>(product->productInterface));
    }
    // The cast gives both sides the same pointer type, which QCOMPARE needs, and so compares the
    // SectionPanel addresses.
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(4));
}

void tst_WirelessAdapterPanels::product_secondObjectSharesOnlyTheAudioSystemsPanel()
{
    WirelessPanelsPtr headsetOne = wirelessPanelsProduct(WirelessAdapters::Va19);
    WirelessPanelsPtr headsetTwo = wirelessPanelsProduct(WirelessAdapters::Va19);
    WirelessPanelsPtr intercomOne = wirelessPanelsProduct(WirelessAdapters::Va20);
    WirelessPanelsPtr intercomTwo = wirelessPanelsProduct(WirelessAdapters::Va20);
    // For the VA20-001 the expected answer is itself a comparison: at panel 3 the two products
    // must hold the same pointer, at 0, 1, 2 and 4 different ones. The VA19-001's must differ at
    // all five.
    for (int panel = 0; panel < 5; ++panel) {
        QVERIFY(headsetOne->panels.at(panel) != headsetTwo->panels.at(panel));
        QCOMPARE(intercomOne->panels.at(panel) == intercomTwo->panels.at(panel), panel == 3);
    }
    QVERIFY(headsetOne->model != headsetTwo->model && intercomOne->model != intercomTwo->model);
    QVERIFY(headsetOne->widgets != headsetTwo->widgets && intercomOne->widgets != intercomTwo->widgets);
    // A QPointer turns null when its object is destroyed. That lets the test ask after the reset
    // whether a panel is gone without touching freed memory.
    QPointer<SectionPanel> headsets = headsetTwo->panels.at(3);
    QPointer<SectionPanel> audioSystems = intercomTwo->panels.at(3);
    headsetTwo.reset();
    intercomTwo.reset();
    // Its own headsets page goes with the product; the shared page stays for the other.
    QVERIFY(!headsets);
    QVERIFY(audioSystems);
    QCOMPARE(intercomOne->panels.at(3), audioSystems.data());
}

void tst_WirelessAdapterPanels::product_picturesAndFixedAnswers_data()
{
    product_panelsInOrder_data();
}

void tst_WirelessAdapterPanels::product_picturesAndFixedAnswers()
{
    QFETCH(QString, code);
    WirelessPanelsPtr product = wirelessPanelsProduct(code);
    // The empty suffix asks for the picture named by the product code alone; the other two add "
    // Setup1" and " Setup2", leading space included. A QPixmap is null when the resource is absent
    // or cannot be decoded, and the failure message then names the path.
    for (const QString &suffix : {QString(), QStringLiteral(" Setup1"), QStringLiteral(" Setup2")}) {
        const QString picture = QStringLiteral(":/images/") + code + suffix;
        QVERIFY2(!QPixmap(picture).isNull(), qPrintable(picture));
    }
    QCOMPARE(product->model->renderingPixMapName(), code);
    QCOMPARE(product->iconName(), QStringLiteral("PRODUCTICON not defined in .pro file."));
    QVERIFY(product->isProgrammable());
    // The spy starts after newFile() has filled the model, so it counts just what the two commands
    // change. Both must return an invalid QVariant and leave the data and the modified state
    // alone.
    QSignalSpy changes(product->model, &QAbstractItemModel::dataChanged);
    QVERIFY(!product->runCommand({QStringLiteral("comopen")}).isValid());
    QVERIFY(!product->runCommand({QStringLiteral("writemessages"), QStringLiteral("0")}).isValid());
    QCOMPARE(changes.count(), 0);
    QVERIFY(!product->isModified());
}

// Rows 0 to 3 have the same meaning in both products, with the equipment in row 1. That row
// differs most: a headset box in one product, a CSV-backed box in the other.
void tst_WirelessAdapterPanels::widgets_kindsAndNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::newRow("VA19-001 comment") << WirelessAdapters::Va19 << 0 << "commentsTextEdit" << "CvnTextEdit";
    QTest::newRow("VA19-001 headset") << WirelessAdapters::Va19 << 1 << "Headset" << "CvnHeadSetComboBox";
    QTest::newRow("VA19-001 mic") << WirelessAdapters::Va19 << 2 << "micLevelSlider" << "CvnSlider";
    QTest::newRow("VA19-001 phones") << WirelessAdapters::Va19 << 3 << "phonesLevelSlider" << "CvnSlider";
    QTest::newRow("VA20-001 comment") << WirelessAdapters::Va20 << 0 << "commentsTextEdit" << "CvnTextEdit";
    QTest::newRow("VA20-001 intercom") << WirelessAdapters::Va20 << 1 << "Intercom" << "CvnCsvModelComboBox";
    QTest::newRow("VA20-001 mic") << WirelessAdapters::Va20 << 2 << "micLevelSlider" << "CvnSlider";
    QTest::newRow("VA20-001 phones") << WirelessAdapters::Va20 << 3 << "phonesLevelSlider" << "CvnSlider";
}

void tst_WirelessAdapterPanels::widgets_kindsAndNames()
{
    QFETCH(QString, code);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, className);
    WirelessPanelsPtr product = wirelessPanelsProduct(code);
    CvnWidget *control = product->widgets->widget(row);
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    // The meta-object's name must match exactly. A qobject_cast would also accept a subclass.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QCOMPARE(product->widgets->widgetList.size(), 4);
    // Rows 4 and 5 have no control of their own, and widget() answers null for them, so a caller
    // going through the model's rows has to check the result.
    for (int none : {4, 5})
        QVERIFY(!product->widgets->widget(none));
    // The comment is the main panel's; the settings panel shows the equipment and the levels.
    SectionPanel *settings = product->panels.at(2);
    // One line checks both directions: for row 0 the control must not lie inside the settings
    // panel, for rows 1 to 3 it must.
    QCOMPARE(settings->isAncestorOf(control), row != 0);
    if (row != 0) {
        const auto *nameLabel = control->findChild<QLabel *>(QStringLiteral("namelabel"));
        QVERIFY(nameLabel);
        QCOMPARE(nameLabel->minimumWidth(), 175);
    }
}

void tst_WirelessAdapterPanels::panel_boxesInOrder_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("group");
    // Per box: object name, title, row, label text ("" none; "*" the widgets object's label).
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("VA19-001") << WirelessAdapters::Va19 << "headsetpanel" << "Headset Settings" << "Headset"
                              << QStringList{"headsetassignmentGroupBox", "Headset Assignment", "1", "",
                                             "gbmic", "Microphone Input Level", "2", "",
                                             "gbphones", "Phones Output Level", "3", "*"};
    // The boxes are not in row order here: the phones box (row 3) stands above the microphone box
    // (row 2). The directions are also the reverse of the VA19-001's, phones being the input and
    // microphone the output.
    QTest::newRow("VA20-001") << WirelessAdapters::Va20 << "intercompanel" << "Intercom Settings" << "Intercom"
                              << QStringList{"gbIntercom", "Intercom Assignment", "1", "",
                                             "gbphones", "Phones Input Level", "3", "Rated Load Impedance = 600 Ohms",
                                             "gbmic", "Microphone Output Level", "2",
                                             "Rated Load Impedance = 150 Ohms AC / 470 Ohms DC"};
}

void tst_WirelessAdapterPanels::panel_boxesInOrder()
{
    QFETCH(QString, code);
    QFETCH(QString, panelName);
    QFETCH(QString, title);
    QFETCH(QString, group);
    QFETCH(QStringList, boxes);
    WirelessPanelsPtr product = wirelessPanelsProduct(code);
    SectionPanel *panel = product->panels.at(2);
    QCOMPARE(panel->objectName(), panelName);
    QCOMPARE(panel->title, title);
    QCOMPARE(panel->group, group);
    QCOMPARE(panel->iconName, QStringLiteral(":images/headset"));
    QVERIFY(panel->isPrintable());
    QVERIFY(!panel->isSharedPanel());
    const QList<ScrollableGroupBox *> shown = wirelessPanelsBoxes(panel);
    // The list is flat with four strings per box, so twelve strings mean three boxes. In the loop
    // box 1 reads entries 4 to 7: for the VA20-001 "gbphones", its title, "3" and its impedance
    // text. A box added to the table needs all four strings, or the later ones are read out of
    // step.
    QCOMPARE(shown.size(), boxes.size() / 4);
    // The boxes stand at the top, the room left below them.
    QVERIFY(panel->mainLayout->itemAt(panel->mainLayout->count() - 1)->spacerItem());
    for (int i = 0; i < shown.size(); ++i) {
        ScrollableGroupBox *box = shown.at(i);
        QCOMPARE(box->objectName(), boxes.at(4 * i));
        QCOMPARE(box->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), boxes.at(4 * i + 1));
        CvnWidget *control = product->widgets->widget(boxes.at(4 * i + 2).toInt());
        QVERIFY(box->isAncestorOf(control));
        // Goes through the control's direct parent because a scrollable box may hold its contents
        // in an inner widget; the layout wanted is the one that places the control itself.
        auto *layout = qobject_cast<QVBoxLayout *>(control->parentWidget()->layout());
        QVERIFY(layout);
        const QString labelText = boxes.at(4 * i + 3);
        const QList<QLabel *> rated = box->findChildren<QLabel *>(QStringLiteral("ratedlevelLabel"));
        // Without a label the control must be alone in its layout and take no stretch, so the
        // label checks below do not apply.
        if (labelText.isEmpty()) {
            QVERIFY(rated.isEmpty());
            QCOMPARE(layout->count(), 1);
            QCOMPARE(layout->stretch(0), 0);
            continue;
        }
        QCOMPARE(rated.size(), 1);
        // The VA19-001's phones label changes its text with the headset, so a fixed text would not
        // do. The test asks for the very label that the widgets object updates.
        if (labelText == QLatin1String("*"))
            QCOMPARE(rated.first(), static_cast<Va19001Widgets *>(product->widgets)->ratedLevelLabel.data());
        else
            QCOMPARE(rated.first()->text(), labelText);
        // The label above the control, the control taking the room.
        QCOMPARE(layout->indexOf(rated.first()), 0);
        QCOMPARE(layout->indexOf(control), 1);
        QCOMPARE(layout->stretch(0), 0);
        QCOMPARE(layout->stretch(1), 1);
    }
}

// Follows the range from 600 ohms to 150 and back. The way back matters: it shows that the longer
// table's maximum and end labels are replaced and not just widened.
void tst_WirelessAdapterPanels::va19_phonesRangeFollowsTheHeadsetsClass()
{
    WirelessPanelsPtr product = wirelessPanelsProduct(WirelessAdapters::Va19);
    auto *widgets = static_cast<Va19001Widgets *>(product->widgets);
    auto *phones = qobject_cast<CvnSlider *>(widgets->widget(Va19001Model::PhonesLevelRow));
    QVERIFY(phones);
    // New data sets the range of the default headset (600 ohms) from the start.
    QCOMPARE(widgets->ratedLevelLabel->text(), QStringLiteral("Rated Load Impedance = 600 Ohms"));
    QCOMPARE(phones->slider->maximum(), 5);

    // The change is made in the model, not in the box, so it reaches the label and the slider
    // through the model's change signal. The same path serves undo and loaded data.
    QVERIFY(product->model->setData(product->model->index(Va19001Model::EquipmentRow, 0), int(Headset150)));
    QCOMPARE(widgets->ratedLevelLabel->text(), QStringLiteral("Rated Load Impedance = 150 Ohms"));
    QCOMPARE(phones->slider->maximum(), 7);
    QVERIFY(wirelessPanelsShows(phones, QStringLiteral("1.000 Vrms")));
    QVERIFY(wirelessPanelsShows(phones, QStringLiteral("4.500 Vrms")));

    QVERIFY(product->model->setData(product->model->index(Va19001Model::EquipmentRow, 0), int(Headset600)));
    QCOMPARE(widgets->ratedLevelLabel->text(), QStringLiteral("Rated Load Impedance = 600 Ohms"));
    QCOMPARE(phones->slider->maximum(), 5);
    QVERIFY(wirelessPanelsShows(phones, QStringLiteral("3.000 Vrms")));
    QVERIFY(wirelessPanelsShows(phones, QStringLiteral("6.500 Vrms")));
    // The upper end label of the 150-ohm table must be gone; finding the new texts alone would not
    // show that.
    QVERIFY(!wirelessPanelsShows(phones, QStringLiteral("4.500 Vrms")));
    // The model's reset of the level reached the slider: 7.75 Vrms is past this table, so its top.
    QCOMPARE(wirelessPanelsRow(*product, Va19001Model::PhonesLevelRow).toString(), QStringLiteral("6.50"));
    // The slider holds a position in the level table, not a voltage: 5 is the last of the six
    // entries, the one for "6.50".
    QCOMPARE(phones->slider->value(), 5);
}

// The rows sort reported changes into those that must refresh the phones range and those that must
// not. A range counts if it contains row 1 without starting there, as 0 to 5 does, and if it lies
// in column 0.
void tst_WirelessAdapterPanels::va19_onlyValueColumnChangesOfRowOneRange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ranged");
    QTest::newRow("rows 0-5, value column") << 0 << 5 << 0 << true;
    QTest::newRow("row 1, value column") << 1 << 1 << 0 << true;
    QTest::newRow("row 1, column 4") << 1 << 1 << 4 << false;
    QTest::newRow("rows 0-5, column 4") << 0 << 5 << 4 << false;
    QTest::newRow("levels only") << 2 << 5 << 0 << false;
    // Column -1 is a marker for this one case: the change then runs from column 0 to column 4 and
    // must not refresh the range although it touches the value column.
    QTest::newRow("value column to column 4") << 1 << 1 << -1 << false;
}

void tst_WirelessAdapterPanels::va19_onlyValueColumnChangesOfRowOneRange()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, column);
    QFETCH(bool, ranged);
    WirelessPanelsPtr product = wirelessPanelsProduct(WirelessAdapters::Va19);
    auto *widgets = static_cast<Va19001Widgets *>(product->widgets);
    auto *phones = qobject_cast<CvnSlider *>(widgets->widget(Va19001Model::PhonesLevelRow));
    // The table's row changed without a signal: only a reported change brings the new range.
    {
        // With the model's signals blocked, the headset becomes the 150-ohm one while label and
        // slider still show the 600-ohm state. The blocker has to end with this block, or the
        // dataChanged() emitted below would be swallowed too.
        const QSignalBlocker quiet(product->model);
        product->model->setCurrentValue(Va19001Model::EquipmentRow, int(Headset150));
    }
    // Plants values that no table gives, so that a refresh and its absence can be told apart. The
    // maximum of 1 differs from both 5 and 7; keeping the old 5 would be less clear in a failure.
    widgets->ratedLevelLabel->setText(QStringLiteral("stale"));
    phones->setMinimumValueLabelText(QStringLiteral("low"));
    phones->setMaximumValueLabelText(QStringLiteral("high"));
    phones->setMaximum(1);
    const QModelIndex from = product->model->index(first, column < 0 ? 0 : column);
    const QModelIndex to = product->model->index(last, column < 0 ? 4 : column);
    // Emitted by hand with exactly the cells of the data row. Row 1 in column 0 must bring maximum
    // 7 and "1.000 Vrms"; row 1 in column 4 must leave 1, "low" and "stale".
    emit product->model->dataChanged(from, to);
    QCOMPARE(widgets->ratedLevelLabel->text(),
             ranged ? QStringLiteral("Rated Load Impedance = 150 Ohms") : QStringLiteral("stale"));
    QCOMPARE(phones->slider->maximum(), ranged ? 7 : 1);
    QCOMPARE(wirelessPanelsShows(phones, QStringLiteral("1.000 Vrms")), ranged);
    QCOMPARE(wirelessPanelsShows(phones, QStringLiteral("low")), !ranged);
}

void tst_WirelessAdapterPanels::va20_intercomBoxShowsCombinedTextsWithoutAChange()
{
    std::unique_ptr<WirelessAdapterModel> model = WirelessAdapters::makeModel(WirelessAdapters::Va20);
    model->newFile();
    // Placed after newFile() and before the widgets are built, so a value written back by a box
    // while it fills itself would be counted. Such a write would mark a fresh file as changed.
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    // Declared after the model it works on, so it is destroyed before it.
    Va20001Widgets widgets(model.get());
    auto *box = qobject_cast<CvnCsvModelComboBox *>(widgets.widget(Va20001Model::EquipmentRow));
    QVERIFY(box);
    QCOMPARE(box->comboBox->modelColumn(), Va20001Widgets::IntercomTextColumn);
    QCOMPARE(box->comboBox->count(), 3);
    QVERIFY2(box->comboBox->itemText(1).startsWith(QStringLiteral("Acme Intercom [MIC Output = ")),
             qPrintable(box->comboBox->itemText(1)));
    QVERIFY(box->comboBox->itemText(1).contains(QStringLiteral("Phones Input = ")));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(widgets.undoStack->count(), 0);
    // The stored value is the entry's id, not its position: 1 belongs to the first entry, at
    // position 0.
    QCOMPARE(model->data(model->index(Va20001Model::EquipmentRow, 0), Qt::EditRole), QVariant(1));
}

void tst_WirelessAdapterPanels::user_va19PicksHeadsetAndLevel()
{
    WirelessPanelsPtr product = wirelessPanelsProduct(WirelessAdapters::Va19);
    auto *widgets = static_cast<Va19001Widgets *>(product->widgets);
    SectionPanel *panel = product->panels.at(2);
    panel->resize(900, 600);
    panel->show();
    panel->activateWindow();
    // Key events go to the focused widget of the active window, so the panel must really be active
    // before the first key is sent.
    QVERIFY(QTest::qWaitForWindowActive(panel));
    auto *headset = qobject_cast<CvnHeadSetComboBox *>(widgets->widget(Va19001Model::EquipmentRow));
    auto *phones = qobject_cast<CvnSlider *>(widgets->widget(Va19001Model::PhonesLevelRow));
    auto *mic = qobject_cast<CvnSlider *>(widgets->widget(Va19001Model::MicLevelRow));
    QVERIFY(headset && phones && mic);

    // The 150-ohm headset, taken with Return: its levels and the 150-ohm phones table.
    CorvaneTest::pickComboEntry(headset->comboBox, wirelessPanelsEntryOf(headset, Headset150), Qt::Key_Return);
    QCOMPARE(wirelessPanelsRow(*product, Va19001Model::EquipmentRow), QVariant(int(Headset150)));
    QCOMPARE(widgets->ratedLevelLabel->text(), QStringLiteral("Rated Load Impedance = 150 Ohms"));
    QCOMPARE(wirelessPanelsRow(*product, Va19001Model::PhonesLevelRow).toString(), QStringLiteral("3.87"));
    QCOMPARE(wirelessPanelsRow(*product, Va19001Model::MicLevelRow).toString(), QStringLiteral("0.400"));
    QCOMPARE(phones->slider->maximum(), 7);
    QCOMPARE(phones->slider->value(), 6);
    // The headset and the levels it brings form a single undo step, so one undo takes back the
    // whole choice. Position 6 above is "3.87" in the eight-entry 150-ohm table.
    QCOMPARE(product->widgets->undoStack->count(), 1);

    // The 600-ohm headset, taken with Enter.
    CorvaneTest::pickComboEntry(headset->comboBox, wirelessPanelsEntryOf(headset, Headset600), Qt::Key_Enter);
    QCOMPARE(wirelessPanelsRow(*product, Va19001Model::EquipmentRow), QVariant(int(Headset600)));
    QCOMPARE(widgets->ratedLevelLabel->text(), QStringLiteral("Rated Load Impedance = 600 Ohms"));
    QCOMPARE(phones->slider->maximum(), 5);

    // One step up on the mic slider from the keyboard (the headset's 0.100 Vrms is the lowest);
    // its minus leg follows.
    QCOMPARE(wirelessPanelsRow(*product, Va19001Model::MicLevelRow).toString(), QStringLiteral("0.100"));
    // Gives the slider focus as the Tab key would. Focus can arrive late, so it is waited for
    // before the key is sent.
    mic->slider->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(mic->slider->hasFocus());
    QTest::keyClick(mic->slider, Qt::Key_Up);
    // Polled, as the new value may reach the model after the key event has returned. The level
    // goes from position 0, "0.100", to position 1, "0.150".
    QTRY_COMPARE(wirelessPanelsRow(*product, Va19001Model::MicLevelRow).toString(), QStringLiteral("0.150"));
    QCOMPARE(mic->slider->value(), 1);
    QTRY_COMPARE(wirelessPanelsRow(*product, Va19001Model::Mic2LevelRow),
                 wirelessPanelsRow(*product, Va19001Model::MicLevelRow));
    // Undone, the headset comes back with its phones range.
    while (product->widgets->undoStack->canUndo())
        product->widgets->undoStack->undo();
    // The loop runs until the stack is empty, whatever number of steps the picks and the key press
    // made. The range must follow the undone row as it follows a pick: the default headset is a
    // 600-ohm one, hence maximum 5.
    QCOMPARE(wirelessPanelsRow(*product, Va19001Model::EquipmentRow), QVariant(int(DefaultHeadset)));
    QCOMPARE(phones->slider->maximum(), 5);
}

void tst_WirelessAdapterPanels::user_va20PicksIntercom()
{
    WirelessPanelsPtr product = wirelessPanelsProduct(WirelessAdapters::Va20);
    SectionPanel *panel = product->panels.at(2);
    panel->resize(900, 600);
    panel->show();
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    auto *intercom = qobject_cast<CvnCsvModelComboBox *>(product->widgets->widget(Va20001Model::EquipmentRow));
    QVERIFY(intercom);
    QCOMPARE(product->widgets->undoStack->count(), 0);
    // Picks by position and checks by id: entry 1 stores 2, and entry 2 further down stores 3.
    CorvaneTest::pickComboEntry(intercom->comboBox, 1, Qt::Key_Enter);
    QCOMPARE(wirelessPanelsRow(*product, Va20001Model::EquipmentRow), QVariant(2));
    QCOMPARE(product->widgets->undoStack->count(), 1);
    // The audio system's phones input (5.00 V) and MIC output (0.40 V) set the two levels.
    QCOMPARE(wirelessPanelsRow(*product, Va20001Model::MicLevelRow).toString(), QStringLiteral("5.00"));
    QCOMPARE(wirelessPanelsRow(*product, Va20001Model::PhonesLevelRow).toString(), QStringLiteral("0.400"));
    CorvaneTest::pickComboEntry(intercom->comboBox, 2, Qt::Key_Return);
    QCOMPARE(wirelessPanelsRow(*product, Va20001Model::EquipmentRow), QVariant(3));
}

// The class with Q_OBJECT stands in a .cpp, so the generated .moc has to be included below, after
// the class definition. Without it the meta-object code would be undefined when linking.
CORVANE_TEST_MAIN(tst_WirelessAdapterPanels)
#include "tst_wirelessadapterpanels.moc"
