// The VA39-R03 controls and its pin configuration, ICS tie line and receivers pages: what they
// hold, which ICS settings the tie line mode leaves to change, and the DIRECT1 level that moves
// between the receivers and the ICS page as the user goes from one to the other.
#ifndef Q_MOC_RUN
#include "cvnslider.h"
#include "cvnwidget.h"
#include "productcontrols.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39r03model.h"
#include "va39r03panels.h"
#include "va39r03widgets.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#endif

namespace {

using Va39R03Controls = CorvaneTest::ProductControls<Va39R03Model, Va39r03Widgets>;

// The last receiver input level row, which both pages show in turn; the box listings below expect
// it as section 44.
const int Va39R03DirectRow = Va39001Model::LastRxInputLevelRow;

// The rows of the controls in a box, in child order, "odd" marking the other shade.
QStringList va39r03BoxRows(const SectionPanel *panel, const ScrollableGroupBox *box)
{
    // Shade and section go into one string, so a single list comparison checks the rows, their
    // order and their shading. A control at section 79 whose evenrow() is false reads "79 odd".
    QStringList rows;
    for (const CvnWidget *control : panel->widgets(box))
        rows << (control->evenrow() ? QString::number(control->section())
                                    : QStringLiteral("%1 odd").arg(control->section()));
    return rows;
}

// Builds the list expected of a box whose shades alternate. firstEven is the shade of the first
// row and has nothing to do with its number: for (103, 115, true) row 103 has offset 0 and gives
// "103", row 104 has offset 1 and gives "104 odd", and so on to "115".
QStringList va39r03Range(int first, int last, bool firstEven)
{
    QStringList rows;
    for (int row = first; row <= last; ++row)
        rows << (((row - first) % 2 == 0) == firstEven ? QString::number(row) : QStringLiteral("%1 odd").arg(row));
    return rows;
}

// Looks among the direct children only, so that a label of the same name deeper in the box is not
// taken for its title. A box without a title label gives an empty string, and the comparison then
// fails.
QString va39r03BoxTitle(const ScrollableGroupBox *box)
{
    const auto *title = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return title ? title->text() : QString();
}

// Gives the label itself and not its text, because the tests ask whether it is visible as well as
// what it says. Null when the control has no direct child of that name.
QLabel *va39r03NameLabelOf(CvnWidget *control)
{
    return control->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly);
}

// The index of a control in a layout; -1 when it is not there.
int va39r03PlaceIn(QVBoxLayout *layout, QWidget *control)
{
    return layout->indexOf(control);
}

// Showing a page runs its showEvent(), and that is where DIRECT1 changes place, so the tests call
// this to make the move happen. A QVERIFY that fails in here records the failure and returns from
// this helper only; the calling test carries on.
void va39r03Show(QWidget *panel)
{
    panel->resize(900, 700);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
}

} // namespace

// Each test builds its own set of controls, so a control moved or a value set in one test does not
// reach the next; what initTestCase() installs and opens is shared. The controls are declared
// before the panels in each test, so the panels are destroyed first, while the controls object
// they were given still exists.
class tst_Va39R03Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void widgets_modeTieLineSliderAndPinLabels();
    void pinConfiguration_boxesOfOneTwoAndThirteen();
    void icsPanel_groupsInOrder();
    void icsPanel_tieLineModeChange_enablesItsSettings_data();
    void icsPanel_tieLineModeChange_enablesItsSettings();
    void direct1_movesBetweenIcsAndReceivers_data();
    void direct1_movesBetweenIcsAndReceivers();
    void icsPanel_userPicksGmaAndSetsItsLevel();
};

// Runs once before the tests. The level tables and the product's data file have to be in place
// before openFiles() is called, so the order of these lines matters.
void tst_Va39R03Panels::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39r03/va39r03.dat")));
    RtsFile::instance()->openFiles();
}

// Checks the controls straight from the widget set, before a page has taken them: the two mode
// choices, the slider, the pin labels, and that the VA39-001 controls are still among them.
void tst_Va39R03Panels::widgets_modeTieLineSliderAndPinLabels()
{
    Va39R03Controls product;
    // The buttons come in child order, so the index stands for the option: at(1) is the second
    // choice. The last test relies on the same order when it clicks at(2) and expects the value 2.
    const auto radios = [&product](int row) { return product.widgets->widget(row)->findChildren<QRadioButton *>(); };
    QCOMPARE(product.widgets->widget(Va39R03Model::ModeOfOperationRow)->objectName(),
             QStringLiteral("modeofoperationButton"));
    QCOMPARE(radios(Va39R03Model::ModeOfOperationRow).size(), 2);
    QCOMPARE(radios(Va39R03Model::ModeOfOperationRow).at(1)->text(), QStringLiteral("HEADSET EXPANSION"));
    QCOMPARE(product.widgets->widget(Va39R03Model::IcsTieLineModeRow)->objectName(),
             QStringLiteral("icstielinemodeButton"));
    QCOMPARE(radios(Va39R03Model::IcsTieLineModeRow).size(), 3);
    QCOMPARE(radios(Va39R03Model::IcsTieLineModeRow).at(2)->text(), QStringLiteral("GMA Headset Expansion"));
    auto *slider = qobject_cast<CvnSlider *>(product.widgets->widget(Va39R03Model::IcsOutToMicRow));
    QVERIFY(slider);
    QCOMPARE(slider->objectName(), QStringLiteral("icsOutToMicSlider"));

    // Fifteen pin labels of one name, two buttons each, none to be picked.
    int labels = 0;
    for (CvnWidget *control : qAsConst(product.widgets->widgetList)) {
        if (control->objectName() != QLatin1String("Va39r03ROButton"))
            continue;
        // labels++ counts the match and gives its offset at once: the first label must be at
        // FirstPinLabelRow (101), the next at 102, the fifteenth at 115. A gap or a swapped pair
        // in the widget list fails here.
        QCOMPARE(control->section(), Va39R03Model::FirstPinLabelRow + labels++);
        const QList<QRadioButton *> buttons = control->findChildren<QRadioButton *>();
        QCOMPARE(buttons.size(), 2);
        for (const QRadioButton *button : buttons)
            QVERIFY(!button->isEnabled());
    }
    QCOMPARE(labels, 15);
    // The VA39-001 controls are all there before them.
    QVERIFY(product.widgets->widget(QStringLiteral("icsTypeButton")));
    QVERIFY(product.widgets->widget(Va39R03DirectRow));
}

// The first half checks what the constructor alone builds; init() is not called. The second half
// shows the page and changes the mode to see that the labels follow the model.
void tst_Va39R03Panels::pinConfiguration_boxesOfOneTwoAndThirteen()
{
    Va39R03Controls product;
    Va39r03PinConfigPanel panel(product.widgets.get());
    QCOMPARE(panel.objectName(), QStringLiteral("PinConfigurationPanel"));
    QCOMPARE(panel.title, QStringLiteral("Connector Pin Configuration"));
    QCOMPARE(panel.group, QStringLiteral("Connector"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/connectors"));
    QCOMPARE(va39r03BoxTitle(panel.modeBox), QStringLiteral("Mode Selection"));
    QCOMPARE(va39r03BoxTitle(panel.j1ContactsBox), QStringLiteral("J1 Contacts Selection"));
    QCOMPARE(va39r03BoxTitle(panel.j2ContactsBox), QStringLiteral("J2 Contacts Selection"));
    QCOMPARE(va39r03BoxRows(&panel, panel.modeBox), QStringList{QStringLiteral("98")});
    QCOMPARE(va39r03BoxRows(&panel, panel.j1ContactsBox), (QStringList{QStringLiteral("101"), QStringLiteral("102 odd")}));
    // Row 103 is expected in the even shade although its number is odd: the shading starts afresh
    // with the first row of the box.
    QCOMPARE(va39r03BoxRows(&panel, panel.j2ContactsBox), va39r03Range(103, 115, true));
    // The boxes in order below the title; the J2 box takes the room left.
    QVBoxLayout *main = panel.mainLayout;
    // The other two places are taken relative to the mode box, so the check does not depend on how
    // many items the base panel puts above it.
    const int mode = main->indexOf(panel.modeBox);
    QCOMPARE(main->indexOf(panel.j1ContactsBox), mode + 1);
    QCOMPARE(main->indexOf(panel.j2ContactsBox), mode + 2);
    QCOMPARE(main->stretch(mode), 0);
    QCOMPARE(main->stretch(mode + 1), 0);
    QCOMPARE(main->stretch(mode + 2), 1);

    // Headset expansion: every pin label shows its second function and stays out of reach.
    va39r03Show(&panel);
    // Value 1 is the headset expansion, the second button of the mode control. Only this row is
    // written; the fifteen labels have to follow without being set by the test.
    QVERIFY(product.model.setData(product.value(Va39R03Model::ModeOfOperationRow), 1, Qt::EditRole));
    for (int row = Va39R03Model::FirstPinLabelRow; row <= Va39R03Model::LastPinLabelRow; ++row) {
        const QList<QRadioButton *> buttons = product.widgets->widget(row)->findChildren<QRadioButton *>();
        // The row number goes into the message, since a failure inside the loop would not
        // otherwise tell which label it was.
        QVERIFY2(buttons.at(1)->isChecked(), qPrintable(QString::number(row)));
        QVERIFY(!buttons.at(0)->isEnabled() && !buttons.at(1)->isEnabled());
    }
}

// Checks the page as the constructor leaves it. init() is not called, so neither box has yet been
// closed by a tie line mode.
void tst_Va39R03Panels::icsPanel_groupsInOrder()
{
    Va39R03Controls product;
    Va39r03IcsPanel panel(product.widgets.get());
    QCOMPARE(panel.objectName(), QStringLiteral("Va39r03IcsPanel"));
    QCOMPARE(panel.title, QStringLiteral("ICS Tie Line"));
    QCOMPARE(panel.group, QStringLiteral("ICS"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/ics"));
    QCOMPARE(va39r03BoxTitle(panel.modeBox), QStringLiteral("ICS TIE Line Mode"));
    QCOMPARE(va39r03BoxTitle(panel.bidirectionalBox), QStringLiteral("Varnel/NAT Bidirectional ICS TIE Settings"));
    QCOMPARE(va39r03BoxTitle(panel.gmaBox), QStringLiteral("GMA Headset Expansion"));
    QCOMPARE(va39r03BoxRows(&panel, panel.modeBox), QStringList{QStringLiteral("99")});
    QCOMPARE(va39r03BoxRows(&panel, panel.bidirectionalBox),
             (QStringList{QStringLiteral("78"), QStringLiteral("79 odd"), QStringLiteral("80")}));
    QCOMPARE(va39r03BoxRows(&panel, panel.gmaBox), QStringList{QStringLiteral("100")});
    // Searched through all levels, unlike the box title, because the label need not be a direct
    // child of the box.
    const auto *rated = panel.bidirectionalBox->findChild<QLabel *>(QStringLiteral("ratedlevelLabel"));
    QVERIFY(rated);
    QCOMPARE(rated->text(), QStringLiteral("Rated Load Impedance = 2 kOhms"));
    const auto *note = panel.bidirectionalBox->findChild<QLabel *>(QStringLiteral("noteLabel"));
    QVERIFY(note);
    QCOMPARE(note->text(), QStringLiteral("<b>Note:</b> External loads are the number of additional audio "
                                          "controllers connected to the tie line."));
    QCOMPARE(product.widgets->widget(Va39001Model::IcsTypeRow)->nameLabelText(),
             QStringLiteral("Rated Input and Output Levels:"));
    // Both settings open until the tie line mode changes; a stretch last.
    QVERIFY(panel.bidirectionalBox->isEnabled());
    QVERIFY(panel.gmaBox->isEnabled());
    QVBoxLayout *main = panel.mainLayout;
    // addStretch() adds a spacer item and not a widget, so spacerItem() is non-null for it. With
    // the only stretch at the end, spare height gathers below the boxes.
    QVERIFY(main->itemAt(main->count() - 1)->spacerItem());
    QCOMPARE(main->stretch(main->count() - 1), 1);
}

// Each case gives the mode held by the model, the rows and the column announced as changed, and
// the state expected of the two boxes. Where both are expected enabled, the page must have ignored
// the change, since that is how the boxes start.
void tst_Va39R03Panels::icsPanel_tieLineModeChange_enablesItsSettings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("bidirectional");
    QTest::addColumn<bool>("gma");
    // The rows 90 to 110 take in the tie line mode row, 99, in their middle, so the page has to
    // look through the whole range and not just at its first row.
    QTest::newRow("bidirectional, 90-110") << 0 << 90 << 110 << 0 << true << false;
    QTest::newRow("Andrea, 90-110") << 1 << 90 << 110 << 0 << false << false;
    QTest::newRow("GMA, 90-110") << 2 << 90 << 110 << 0 << false << true;
    QTest::newRow("GMA, row 99 alone") << 2 << 99 << 99 << 0 << false << true;
    // This range begins one row past 99 and the next one ends one row before it, which checks both
    // ends of the loop.
    QTest::newRow("Andrea, 100-110 leaves them") << 1 << 100 << 110 << 0 << true << true;
    QTest::newRow("Andrea, 90-98 leaves them") << 1 << 90 << 98 << 0 << true << true;
    QTest::newRow("Andrea, column 7 leaves them") << 1 << 99 << 99 << 7 << true << true;
    // Value 3 matches no tie line mode, so the switch does nothing and the boxes keep the state
    // they had.
    QTest::newRow("mode 3 leaves them") << 3 << 90 << 110 << 0 << true << true;
}

// Drives the page by the dataChanged signal alone. init() comes before the signal because the page
// is meant to hear it.
void tst_Va39R03Panels::icsPanel_tieLineModeChange_enablesItsSettings()
{
    QFETCH(int, mode);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, column);
    QFETCH(bool, bidirectional);
    QFETCH(bool, gma);
    Va39R03Controls product;
    Va39r03IcsPanel panel(product.widgets.get());
    panel.init();
    // The value lands without a signal; the change the page hears is the one of the case.
    product.model.setCurrentValue(Va39R03Model::IcsTieLineModeRow, mode);
    // In the cases that leave the boxes alone the model already holds the new mode, so they pass
    // only if the page reads it when its own row and the current value column are in the announced
    // change.
    emit product.model.dataChanged(product.model.index(first, column), product.model.index(last, column));
    QCOMPARE(panel.bidirectionalBox->isEnabled(), bidirectional);
    QCOMPARE(panel.gmaBox->isEnabled(), gma);
}

// On the receivers page DIRECT1 can be set in modes 0 and 1 and is locked in mode 2, where the ICS
// page has it.
void tst_Va39R03Panels::direct1_movesBetweenIcsAndReceivers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("enabledOnReceivers");
    QTest::newRow("bidirectional") << 0 << true;
    QTest::newRow("Andrea") << 1 << true;
    QTest::newRow("GMA") << 2 << false;
}

// Both pages share one DIRECT1 control, which can be in one layout at a time. The test shows the
// ICS page, the receivers page, the receivers page again after a mode change, and the ICS page
// once more, checking place, captions and enabled state after each.
void tst_Va39R03Panels::direct1_movesBetweenIcsAndReceivers()
{
    QFETCH(int, mode);
    QFETCH(bool, enabledOnReceivers);
    Va39R03Controls product;
    Va39r03RxvrsPanel receivers(product.widgets.get());
    Va39r03IcsPanel ics(product.widgets.get());
    receivers.init();
    ics.init();
    QCOMPARE(receivers.objectName(), QStringLiteral("va39r03rxvrspanel"));
    QCOMPARE(receivers.title, QStringLiteral("Receive Levels"));
    QCOMPARE(receivers.mainLayout->stretch(receivers.mainLayout->count() - 1), 1);
    CvnWidget *direct = product.widgets->widget(Va39R03DirectRow);
    QVERIFY(direct);
    // Until a page is shown it stays where the receivers page put it.
    QVERIFY(va39r03PlaceIn(receivers.inputLevelsLayout, direct) >= 0);
    // The mode chosen as a change, so that the ICS page has heard of it.
    QVERIFY(product.model.setData(product.value(Va39R03Model::IcsTieLineModeRow), mode == 1 ? 2 : 1, Qt::EditRole));
    // The write before this one puts in a different value, 2 when the mode is 1 and otherwise 1,
    // so this one is a real change whatever the model starts with. Mode 0, for example, goes to 1
    // and then to 0.
    QVERIFY(product.model.setData(product.value(Va39R03Model::IcsTieLineModeRow), mode, Qt::EditRole));

    va39r03Show(&ics);
    QVERIFY(ics.gmaBox->isAncestorOf(direct));
    // DIRECT1 is added after the slider, so 44 follows 100. Both are in the even shade: the move
    // does not shade the control anew.
    QCOMPARE(va39r03BoxRows(&ics, ics.gmaBox), (QStringList{QStringLiteral("100"), QStringLiteral("44")}));
    QVERIFY(!receivers.isAncestorOf(direct));
    QCOMPARE(direct->name2LabelText(), QStringLiteral("ICS IN from Phones:"));
    QCOMPARE(direct->nameLabelText(), QString());
    QVERIFY(!va39r03NameLabelOf(direct)->isVisible());
    // Enabled itself; out of reach with its box but in the GMA headset expansion.
    QVERIFY(direct->isEnabledTo(ics.gmaBox));
    // isEnabledTo() leaves the state of the box out, while isEnabled() counts every ancestor. In
    // mode 0 the box is closed, so the first is true and this one false; in mode 2 both are true.
    QCOMPARE(direct->isEnabled(), mode == 2);
    // A page must be hidden before it can be shown again with a new show event; show() on a
    // visible page would not move the control.
    ics.hide();

    va39r03Show(&receivers);
    QVERIFY(receivers.inputLevelsBox->isAncestorOf(direct));
    // addWidget() appends, so DIRECT1 comes back as the last of the input levels.
    QCOMPARE(va39r03PlaceIn(receivers.inputLevelsLayout, direct), receivers.inputLevelsLayout->count() - 1);
    QVERIFY(!ics.isAncestorOf(direct));
    QCOMPARE(direct->nameLabelText(), QStringLiteral("DIRECT1"));
    // Compared with the model and not with a literal, since the page has to restore the caption
    // from there after the ICS page replaced it.
    QCOMPARE(direct->name2LabelText(),
             product.model.data(product.model.index(Va39R03DirectRow, CvnModel::Name2Column)).toString());
    QVERIFY(va39r03NameLabelOf(direct)->isVisible());
    QCOMPARE(direct->isEnabled(), enabledOnReceivers);

    // The receivers page shown again after the mode changed follows the new mode.
    receivers.hide();
    // Picks the mode with the opposite result: 2 becomes 0, which enables the level, while 0 and 1
    // become 2, which locks it.
    const int otherMode = mode == 2 ? 0 : 2;
    QVERIFY(product.model.setData(product.value(Va39R03Model::IcsTieLineModeRow), otherMode, Qt::EditRole));
    va39r03Show(&receivers);
    QCOMPARE(direct->isEnabled(), otherMode != 2);

    // Back on the ICS page it is in reach again, whatever the mode.
    receivers.hide();
    // Starting from mode 0 or 1, the receivers page has just disabled the control itself, so this
    // shows that the ICS page enables it again.
    va39r03Show(&ics);
    QVERIFY(ics.gmaBox->isAncestorOf(direct));
    QVERIFY(direct->isEnabledTo(ics.gmaBox));
}

// The user clicks the GMA headset expansion, then sets the ICS-to-microphone level with the keys:
// Return and Enter leave it as it is.
void tst_Va39R03Panels::icsPanel_userPicksGmaAndSetsItsLevel()
{
    Va39R03Controls product;
    Va39r03IcsPanel panel(product.widgets.get());
    panel.init();
    va39r03Show(&panel);
    const QList<QRadioButton *> modes =
        product.widgets->widget(Va39R03Model::IcsTieLineModeRow)->findChildren<QRadioButton *>();
    QCOMPARE(modes.size(), 3);
    QTest::mouseClick(modes.at(2), Qt::LeftButton);
    // Retried until the value arrives, as the click need not reach the model at once. Value 2 is
    // the third button, and the boxes are checked only after it has landed.
    QTRY_COMPARE(product.editValue(Va39R03Model::IcsTieLineModeRow).toInt(), 2);
    QVERIFY(!panel.bidirectionalBox->isEnabled());
    QVERIFY(panel.gmaBox->isEnabled());

    auto *level = qobject_cast<CvnSlider *>(product.widgets->widget(Va39R03Model::IcsOutToMicRow));
    QVERIFY(level->isVisible());
    level->slider->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(level->slider->hasFocus());
    // Home gives a known starting point, position 0, so the one step to the right must end at
    // position 1 whatever level the model began with.
    QTest::keyClick(level->slider, Qt::Key_Home);
    QTRY_COMPARE(level->position(), 0);
    const QVariant lowest = product.editValue(Va39R03Model::IcsOutToMicRow);
    QTest::keyClick(level->slider, Qt::Key_Right);
    // Compared with the value at the lowest position, so the test need not know what the model
    // stores for a given step.
    QTRY_VERIFY(product.editValue(Va39R03Model::IcsOutToMicRow) != lowest);
    const QVariant chosen = product.editValue(Va39R03Model::IcsOutToMicRow);
    QTest::keyClick(level->slider, Qt::Key_Return);
    QTest::keyClick(level->slider, Qt::Key_Enter);
    QCOMPARE(product.editValue(Va39R03Model::IcsOutToMicRow), chosen);
    QCOMPARE(level->position(), 1);

    // Back to the bidirectional tie line with the keyboard: the arrow moves the choice.
    modes.at(1)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(modes.at(1)->hasFocus());
    // Space checks the button that has the focus. It is the second one, value 1, the Andrea tie
    // line, in which both boxes are closed.
    QTest::keyClick(modes.at(1), Qt::Key_Space);
    QTRY_COMPARE(product.editValue(Va39R03Model::IcsTieLineModeRow).toInt(), 1);
    QVERIFY(!panel.bidirectionalBox->isEnabled());
    QVERIFY(!panel.gmaBox->isEnabled());
}

// The moc output is included after this because the Q_OBJECT class is declared in this source file
// and not in a header.
CORVANE_TEST_MAIN(tst_Va39R03Panels)
#include "tst_va39r03panels.moc"
