// The VA39-R04's controls and the pages that follow its mode of operation, as the product builds
// them: the ICS mode with its two sections, the ICS, receive, transmit and VOX pages, and the pin
// configuration page on which the user picks the mode with the mouse and the keys.
#ifndef Q_MOC_RUN
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "cvnradiobutton.h"
#include "cvnslider.h"
#include "cvnwidget.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39r04.h"
#include "va39r04icstielineradiobutton.h"
#include "va39r04model.h"
#include "va39r04panels.h"
#include "va39r04pinconfigpanel.h"
#include "va39r04widgets.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <memory>
#endif

namespace {

using R04 = Va39R04Model;

// These texts are compared letter for letter with the page's labels, either plain or wrapped in
// the red markup, so any change of wording on the page has to be made here too.
const QString R04PanelsOn = QStringLiteral("Ensure external ICS VOL control is set to Fully Clockwise position: ON");
const QString R04PanelsOff =
    QStringLiteral("Ensure external ICS VOL control is set to Fully Counter-Clockwise position: OFF");
// Must match the transmit page's notice exactly, spelling included.
const QString R04PanelsTypeANotice = QStringLiteral("No transeivers are supported in Headset Expansion Type A.");

// Builds a complete product with its model, controls and pages. afterCreated() comes before
// newFile(), and the new file starts in ICS expansion, mode 0, which several tests take as their
// starting point. The caller owns the product and has to keep it alive while it uses pages or
// controls taken from it.
std::unique_ptr<Va39R04> makeR04()
{
    auto product = std::make_unique<Va39R04>();
    product->afterCreated();
    product->model->newFile();
    return product;
}

// Gives null when the page under this id is not of the asked class, so a QVERIFY on the result
// checks both that the page exists and that it has the right type.
template<typename Panel>
Panel *r04Page(const Va39R04 &product, int id)
{
    return qobject_cast<Panel *>(product.panels.value(id));
}

// A control without a button group gives an empty list, so a check on the number of buttons fails
// cleanly instead of crashing.
QList<QAbstractButton *> r04Buttons(const CvnWidget *control)
{
    const QButtonGroup *group = control->findChild<QButtonGroup *>();
    return group ? group->buttons() : QList<QAbstractButton *>();
}

// Looks the button up by its group id, which in these controls equals the value stored in the
// model: id 2 of the mode control stands for mode 2. An unknown id gives null.
QAbstractButton *r04Button(const CvnWidget *control, int id)
{
    const QButtonGroup *group = control->findChild<QButtonGroup *>();
    return group ? group->button(id) : nullptr;
}

// Finds only widgets placed directly in this layout; indexOf() does not search nested layouts and
// returns -1 for them.
bool r04InLayout(QLayout *layout, QWidget *widget)
{
    return layout && layout->indexOf(widget) >= 0;
}

// Searches direct children only, so that the title of a box nested inside this one is not taken by
// mistake. Without a title label the result is empty.
QString r04BoxTitle(const ScrollableGroupBox *box)
{
    const auto *label = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

// Reads the mode back from the model rather than from the buttons, so a click counts only once it
// has reached the stored value.
int r04Mode(const Va39R04 &product)
{
    return product.model->data(product.model->index(R04::ModeOfOperationRow, 0), Qt::EditRole).toInt();
}

} // namespace

// Each test function builds its own product, or its own model and pages, so mode changes and undo
// steps do not carry over. Shared between them are only the global options and the opened data
// files.
class tst_Va39r04Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void controls_namesAndKinds();
    void tieLine_twoSectionsAndRelabelling();
    void icsPage_modeTwo_typeBOnlyAndItsWarningRed();
    void icsPage_storedModeSeven_plainWarningsBoxesKept();
    void pages_changeWithoutModeRow_changeNothing();
    void receiveAndTransmitPages_headsetExpansionA();
    void voxPage_disabledInHeadsetExpansionA();
    void pinPage_boxesAndUserPicksMode();

private:
    void setRow(Va39R04 &product, int row, const QVariant &value);
};

// The global options are set and messages switched off before any product is built, so that no
// message box holds up a test. As in the model's tests, the data files are installed before
// openFiles().
void tst_Va39r04Panels::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39r04/va39r04.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

// Changes the model directly, without going through a control. A failed QVERIFY in here returns
// only from this helper: the test is marked as failed, but its next lines still run.
void tst_Va39r04Panels::setRow(Va39R04 &product, int row, const QVariant &value)
{
    QVERIFY(product.model->setData(product.model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole));
}

void tst_Va39r04Panels::controls_namesAndKinds()
{
    const auto product = makeR04();
    const CvnProductWidgets *widgets = product->widgets;
    // The VA39-001's ICS type selector is gone; the ICS mode's control has its name.
    QCOMPARE(widgets->widget(Va39001Model::IcsTypeRow), nullptr);
    QCOMPARE(widgets->widget(QStringLiteral("icsTypeButton")), widgets->widget(R04::IcsModeRow));
    QVERIFY(qobject_cast<Va39R04IcsTieLineRadioButton *>(widgets->widget(R04::IcsModeRow)));

    // The button count is checked along with the name because the buttons stand for the row's
    // values: three modes, three ICS types, and two states for VOX.
    struct Expected { int row; const char *name; int buttons; };
    const Expected radios[] = {{R04::ModeOfOperationRow, "modeofoperationButton", 3},
                               {R04::IcsModeRow, "icsTypeButton", 3},
                               {R04::VoxControlRow, "voxControlButton", 2}};
    for (const Expected &radio : radios) {
        const CvnWidget *control = widgets->widget(radio.row);
        QVERIFY(qobject_cast<const CvnRadioButton *>(control));
        QCOMPARE(control->objectName(), QString::fromLatin1(radio.name));
        QCOMPARE(r04Buttons(control).size(), radio.buttons);
    }
    // The pin labels are shown but not freely chosen: they follow the mode, so in a new file only
    // button 0 is enabled. Choosing another mode moves the enabled button, as the pin page's test
    // shows.
    for (int row = R04::FirstPinLabelRow; row <= R04::LastPinLabelRow; ++row) {
        const CvnWidget *control = widgets->widget(row);
        QVERIFY2(qobject_cast<const CvnRadioButton *>(control), qPrintable(QString::number(row)));
        QCOMPARE(control->objectName(), QStringLiteral("Va39r03ROButton"));
        // Only the button of the current mode (ICS expansion) can be chosen.
        const QList<QAbstractButton *> buttons = r04Buttons(control);
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(QList<bool>({r04Button(control, 0)->isEnabled(), r04Button(control, 1)->isEnabled(),
                              r04Button(control, 2)->isEnabled()}),
                 QList<bool>({true, false, false}));
    }
    // Of the levels in this range only AndreaInputLevelRow carries the input slider's name. The
    // others, HeadsetDirectInputRow included, are expected under the output slider's name.
    for (int row = R04::AndreaOutputLevelRow; row <= R04::HeadsetDirectInputRow; ++row) {
        const CvnWidget *control = widgets->widget(row);
        QVERIFY2(qobject_cast<const CvnSlider *>(control), qPrintable(QString::number(row)));
        QCOMPARE(control->objectName(), row == R04::AndreaInputLevelRow ? QStringLiteral("Va39R03IcsInputLevelSlider")
                                                                         : QStringLiteral("Va39R03IcsOutputLevelSlider"));
    }
}

// Checks the layout of the ICS mode control, then that it can be relabelled, and last that a real
// click reaches the model. The order matters, since the click uses the buttons that were there
// before the relabelling.
void tst_Va39r04Panels::tieLine_twoSectionsAndRelabelling()
{
    auto product = makeR04();
    auto *tieLine = qobject_cast<Va39R04IcsTieLineRadioButton *>(product->widgets->widget(R04::IcsModeRow));
    QVERIFY(tieLine);
    const QList<QAbstractButton *> buttons = r04Buttons(tieLine);
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(r04Button(tieLine, 0)->text(), QStringLiteral("Type 1 (NAT Original: 340 mVrms)"));
    QCOMPARE(r04Button(tieLine, 1)->text(), QStringLiteral("Type 2 (NAT Super Tie: 1.2 Vrms)"));
    QCOMPARE(r04Button(tieLine, 2)->text(), QStringLiteral("Andrea TIE Line"));
    QVERIFY(r04InLayout(tieLine->firstButtonRow, r04Button(tieLine, 0)));
    QVERIFY(r04InLayout(tieLine->firstButtonRow, r04Button(tieLine, 1)));
    QVERIFY(r04InLayout(tieLine->secondButtonRow, r04Button(tieLine, 2)));
    QVERIFY(!r04InLayout(tieLine->firstButtonRow, r04Button(tieLine, 2)));
    // isHidden() tells whether a widget was hidden explicitly, so it gives a useful answer even
    // though the page has not been shown yet; isVisible() would be false for everything here.
    QVERIFY(tieLine->findChild<QLabel *>(QStringLiteral("namelabel"))->isHidden());
    QVERIFY(tieLine->findChild<QLabel *>(QStringLiteral("name2label"))->isHidden());

    // The ICS page put the loads under the NAT types and the Andrea levels under the Andrea line.
    QVERIFY(r04InLayout(tieLine->firstSection, product->widgets->widget(Va39001Model::IcsType1LoadsRow)));
    QVERIFY(r04InLayout(tieLine->firstSection, product->widgets->widget(Va39001Model::IcsType2LoadsRow)));
    QVERIFY(r04InLayout(tieLine->secondSection, product->widgets->widget(R04::AndreaOutputLevelRow)));
    QVERIFY(r04InLayout(tieLine->secondSection, product->widgets->widget(R04::AndreaInputLevelRow)));
    QVERIFY(!product->widgets->widget(Va39001Model::IcsType1LoadsRow)->evenrow());
    QVERIFY(!product->widgets->widget(R04::AndreaOutputLevelRow)->evenrow());

    // A second list relabels the buttons it has.
    tieLine->setItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // The same button objects must remain, in the same order. Buttons made anew would lose their
    // place in the two rows and leave pointers held elsewhere dangling.
    QCOMPARE(r04Buttons(tieLine), buttons);
    QCOMPARE(r04Button(tieLine, 2)->text(), QStringLiteral("C"));
    QVERIFY(r04InLayout(tieLine->secondButtonRow, r04Button(tieLine, 2)));

    // A click on the Andrea line is the user's change of the ICS mode.
    auto *page = r04Page<Va39r04IcsPanel>(*product, Va39R04::R04IcsPanelId);
    // The page has to be on screen before the click, because simulated mouse events are meant for
    // a visible widget.
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QTest::mouseClick(r04Button(tieLine, 2), Qt::LeftButton);
    QCOMPARE(product->model->data(product->model->index(R04::IcsModeRow, 0), Qt::EditRole).toInt(), int(R04::IcsAndrea));
    // One click must make exactly one undo step, although it also affects the controls below the
    // button.
    QCOMPARE(product->widgets->undoStack->count(), 1);
    QVERIFY(product->widgets->widget(R04::AndreaOutputLevelRow)->isEnabled());
}

// Two things follow the mode at different times: the boxes are enabled or disabled as soon as the
// mode row changes, while the warnings are rewritten only when the page is shown. The warning of
// the active box is red and the others are plain.
void tst_Va39r04Panels::icsPage_modeTwo_typeBOnlyAndItsWarningRed()
{
    auto product = makeR04();
    auto *page = r04Page<Va39r04IcsPanel>(*product, Va39R04::R04IcsPanelId);
    QVERIFY(page);
    // Before the first show the warnings are still empty, which makes the later checks prove that
    // showing the page filled them.
    QCOMPARE(page->icsWarningLabel->text(), QString());

    setRow(*product, R04::ModeOfOperationRow, R04::HeadsetExpansionB);
    QVERIFY(!page->icsBox->isEnabled());
    QVERIFY(!page->typeABox->isEnabled());
    QVERIFY(page->typeBBox->isEnabled());
    // The warnings are renewed when the page is shown, not on the change.
    QCOMPARE(page->typeBWarningLabel->text(), QString());
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(page->icsWarningLabel->text(), R04PanelsOn);
    QCOMPARE(page->typeAWarningLabel->text(), R04PanelsOff);
    QCOMPARE(page->typeBWarningLabel->text(),
             QStringLiteral("<b><span style='color:red'>") + R04PanelsOff + QStringLiteral("</span></b>"));
    QCOMPARE(r04BoxTitle(page->typeBBox), QStringLiteral("Headset Expansion - Type B"));

    // Back in ICS expansion: the first box, and on the next show its warning.
    setRow(*product, R04::ModeOfOperationRow, R04::IcsExpansion);
    QVERIFY(page->icsBox->isEnabled());
    QVERIFY(!page->typeBBox->isEnabled());
    // The page is already visible, so it has to be hidden first; a second show() alone would send
    // no new show event. The texts are compared without waiting, so they must be renewed within
    // show() itself.
    page->hide();
    page->show();
    QCOMPARE(page->icsWarningLabel->text(),
             QStringLiteral("<b><span style='color:red'>") + R04PanelsOn + QStringLiteral("</span></b>"));
    QCOMPARE(page->typeBWarningLabel->text(), R04PanelsOff);
}

// Type A is set first so that the boxes have a state to keep. After the unknown mode 7 the type A
// box must still be the only enabled one, and no warning is red because 7 matches none of the
// three boxes.
void tst_Va39r04Panels::icsPage_storedModeSeven_plainWarningsBoxesKept()
{
    auto product = makeR04();
    auto *page = r04Page<Va39r04IcsPanel>(*product, Va39R04::R04IcsPanelId);
    setRow(*product, R04::ModeOfOperationRow, R04::HeadsetExpansionA);
    QVERIFY(page->typeABox->isEnabled() && !page->icsBox->isEnabled());

    // A mode no button stands for, as a damaged file could hold it: announced, it changes nothing.
    product->model->setCurrentValue(R04::ModeOfOperationRow, 7);
    emit product->model->dataChanged(product->model->index(R04::ModeOfOperationRow, 0),
                                     product->model->index(R04::ModeOfOperationRow, 0));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(page->icsWarningLabel->text(), R04PanelsOn);
    QCOMPARE(page->typeAWarningLabel->text(), R04PanelsOff);
    QCOMPARE(page->typeBWarningLabel->text(), R04PanelsOff);
    QVERIFY(page->typeABox->isEnabled());
    QVERIFY(!page->icsBox->isEnabled());
    QVERIFY(!page->typeBBox->isEnabled());
}

// Checks that the pages react only to changes that cover the mode row in the current value's
// column. The parts are put together by hand instead of with makeR04(), so that the mode can be
// stored before the pages exist.
void tst_Va39r04Panels::pages_changeWithoutModeRow_changeNothing()
{
    // Pages that have seen no change of row 98 yet, though the stored mode is type A.
    Va39R04Model model;
    // The order counts: the controls are made on a model that is already set up, and the pages are
    // made on those controls. Being locals, they are destroyed in reverse, so the pages go before
    // the controls and the model they use.
    model.afterCreated();
    Va39r04Widgets widgets(&model);
    model.newFile();
    model.setCurrentValue(R04::ModeOfOperationRow, R04::HeadsetExpansionA);
    Va39r04IcsPanel ics(&widgets);
    Va39r04VoxPanel vox(&widgets);
    Va39r04RxvrsPanel receive(&widgets);
    // The casts give the three different page classes one common pointer type, which the braced
    // list needs.
    for (SectionPanel *page : {static_cast<SectionPanel *>(&ics), static_cast<SectionPanel *>(&vox),
                               static_cast<SectionPanel *>(&receive)})
        page->init();

    // The Andrea levels, and row 98 in another column, are no change of the mode.
    QVERIFY(model.setData(model.index(R04::IcsModeRow, 0), int(R04::IcsAndrea), Qt::EditRole));
    emit model.dataChanged(model.index(R04::AndreaOutputLevelRow, 0), model.index(R04::AndreaInputLevelRow, 0));
    emit model.dataChanged(model.index(R04::ModeOfOperationRow, 1), model.index(R04::ModeOfOperationRow, 1));
    // Type A is stored, yet all three boxes are still enabled: none of the signals so far covered
    // row 98 in column 0.
    QVERIFY(ics.icsBox->isEnabled() && ics.typeABox->isEnabled() && ics.typeBBox->isEnabled());
    QVERIFY(vox.isEnabled());
    QVERIFY(!widgets.widget(Va39001Model::FirstRxInputLevelRow)->isHidden());

    // Showing the ICS page only renews its warnings; the receive page applies the stored mode.
    ics.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ics));
    QVERIFY(ics.icsBox->isEnabled() && ics.typeABox->isEnabled() && ics.typeBBox->isEnabled());
    // The red text shows that the warnings read the stored mode when the page appears, even though
    // the boxes have not followed it yet.
    QVERIFY(ics.typeAWarningLabel->text().contains(QLatin1String("color:red")));
    receive.show();
    QVERIFY(QTest::qWaitForWindowExposed(&receive));
    QVERIFY(widgets.widget(Va39001Model::FirstRxInputLevelRow)->isHidden());

    // The first change that covers row 98 applies it.
    emit model.dataChanged(model.index(0, 0), model.index(model.rowCount() - 1, 0));
    QVERIFY(!ics.icsBox->isEnabled() && ics.typeABox->isEnabled() && !ics.typeBBox->isEnabled());
    QVERIFY(!vox.isEnabled());
}

// Walks both pages through the modes and checks what each one shows. Type A has no transceivers,
// so the transmit controls give way to the two notices; type B hides the direct receive level
// instead.
void tst_Va39r04Panels::receiveAndTransmitPages_headsetExpansionA()
{
    auto product = makeR04();
    auto *receive = r04Page<Va39r04RxvrsPanel>(*product, Va39R04::R04RxvrsPanelId);
    auto *transmit = r04Page<Va39r04TxvrsPanel>(*product, Va39R04::R04TxvrsPanelId);
    QVERIFY(receive && transmit);
    QCOMPARE(receive->objectName(), QStringLiteral("va39r04rxvrspanel"));
    QCOMPARE(transmit->objectName(), QStringLiteral("va39r04txvrspanel"));
    CvnWidget *com1Receive = product->widgets->widget(Va39001Model::FirstRxInputLevelRow);
    CvnWidget *directReceive = product->widgets->widget(Va39001Model::LastRxInputLevelRow);
    CvnWidget *com1Transmit = product->widgets->widget(Va39001Model::FirstTxLevelRow);
    CvnWidget *timeout = product->widgets->widget(Va39001Model::TxTimeoutRow);
    CvnWidget *duplex = product->widgets->widget(Va39001Model::TxDuplexRow);
    QCOMPARE(transmit->levelsNoticeLabel->text(), R04PanelsTypeANotice);
    QVERIFY(r04InLayout(transmit->levelsLayout, transmit->levelsNoticeLabel));
    QVERIFY(r04InLayout(transmit->settingsLayout, transmit->settingsNoticeLabel));

    struct Step { int mode; bool com1Rx; bool directRx; bool transceiver; };
    // Type A comes first and last, so hiding is checked both from the initial state and after the
    // controls have been shown again.
    const Step steps[] = {{R04::HeadsetExpansionA, false, true, false},
                          {R04::IcsExpansion, true, true, true},
                          {R04::HeadsetExpansionB, true, false, true},
                          {R04::HeadsetExpansionA, false, true, false}};
    for (const Step &step : steps) {
        setRow(*product, R04::ModeOfOperationRow, step.mode);
        const QString mode = QStringLiteral("mode %1").arg(step.mode);
        // The comparison holds when exactly one side is true. In type A com1Rx is false, so
        // isHidden() must be true; in type B com1Rx is true, so it must be false.
        QVERIFY2(com1Receive->isHidden() != step.com1Rx, qPrintable(mode));
        QVERIFY2(directReceive->isHidden() != step.directRx, qPrintable(mode));
        QVERIFY2(com1Transmit->isHidden() != step.transceiver, qPrintable(mode));
        QVERIFY2(timeout->isHidden() != step.transceiver, qPrintable(mode));
        QVERIFY2(transmit->ratedLoadLabel->isHidden() != step.transceiver, qPrintable(mode));
        // The notices use == because they are the opposite of the controls: they are hidden when
        // transceivers are available and shown when they are not.
        QVERIFY2(transmit->levelsNoticeLabel->isHidden() == step.transceiver, qPrintable(mode));
        QVERIFY2(transmit->settingsNoticeLabel->isHidden() == step.transceiver, qPrintable(mode));
        // The duplex control has no column in the table because it stays hidden in all three
        // modes.
        QVERIFY2(duplex->isHidden(), qPrintable(mode));
    }

    // A shown page applies the stored mode at once.
    product->model->setCurrentValue(R04::ModeOfOperationRow, R04::IcsExpansion);
    transmit->show();
    QVERIFY(QTest::qWaitForWindowExposed(transmit));
    QVERIFY(!com1Transmit->isHidden());
    QVERIFY(transmit->levelsNoticeLabel->isHidden());
    QVERIFY(com1Receive->isHidden());
    receive->show();
    QVERIFY(QTest::qWaitForWindowExposed(receive));
    QVERIFY(!com1Receive->isHidden());
}

void tst_Va39r04Panels::voxPage_disabledInHeadsetExpansionA()
{
    auto product = makeR04();
    auto *vox = r04Page<Va39r04VoxPanel>(*product, Va39R04::R04VoxPanelId);
    QVERIFY(vox);
    // The VOX control is the page's first group; the drop cord note says nothing here.
    QCOMPARE(vox->mainLayout->indexOf(vox->voxControlBox), 1);
    QVERIFY(vox->widgets(vox->voxControlBox).contains(product->widgets->widget(R04::VoxControlRow)));
    QVERIFY(vox->dropCordBox->findChild<QLabel *>(QStringLiteral("noteLabel"))->isHidden());
    // Type A comes before each of the other modes, so the page has to be enabled again both on the
    // way to mode 0 and on the way to mode 2.
    for (const int mode : {1, 0, 1, 2}) {
        setRow(*product, R04::ModeOfOperationRow, mode);
        QCOMPARE(vox->isEnabled(), mode != R04::HeadsetExpansionA);
    }
}

// Checks the page's boxes first, then picks modes as a user would, by mouse and by keys. Each pick
// must change the model, the contacts' labels and the undo stack together.
void tst_Va39r04Panels::pinPage_boxesAndUserPicksMode()
{
    auto product = makeR04();
    auto *pins = r04Page<Va39r04PinConfigPanel>(*product, Va39R04::R04PinConfigPanelId);
    QVERIFY(pins);
    QCOMPARE(pins->objectName(), QStringLiteral("PinConfigurationPanel"));
    QCOMPARE(pins->group, QStringLiteral("Connector"));
    QCOMPARE(r04BoxTitle(pins->modeBox), QStringLiteral("Mode Selection"));
    QCOMPARE(r04BoxTitle(pins->j1ContactsBox), QStringLiteral("J1 Contacts Selection"));
    QCOMPARE(r04BoxTitle(pins->j2ContactsBox), QStringLiteral("J2 Contacts Selection"));
    QCOMPARE(pins->widgets(pins->modeBox).size(), 1);
    QCOMPARE(pins->widgets(pins->j1ContactsBox).size(), 4);
    QCOMPARE(pins->widgets(pins->j2ContactsBox).size(), 13);
    // Only the J2 box, with its 13 contacts, stretches; the J1 box with 4 keeps its size, so spare
    // height goes to the longer list.
    QCOMPARE(pins->mainLayout->stretch(pins->mainLayout->indexOf(pins->j2ContactsBox)), 1);
    QCOMPARE(pins->mainLayout->stretch(pins->mainLayout->indexOf(pins->j1ContactsBox)), 0);
    // Alternate shades: rows 108 and 110 of J1, the even rows of J2.
    for (int row = R04::FirstPinLabelRow; row <= R04::LastPinLabelRow; ++row) {
        // evenrow() is expected to be true for 107 and 109 and for the odd rows from 111 on, so
        // both boxes begin with the same value.
        const bool even = row <= 110 ? (row == 107 || row == 109) : row % 2 != 0;
        QCOMPARE(product->widgets->widget(row)->evenrow(), even);
    }

    pins->show();
    QVERIFY(QTest::qWaitForWindowExposed(pins));
    const CvnWidget *mode = product->widgets->widget(R04::ModeOfOperationRow);
    const CvnWidget *j2Pin1 = product->widgets->widget(111);

    // A click on type A: the mode changes, and each contact's label with it.
    QTest::mouseClick(r04Button(mode, 1), Qt::LeftButton);
    QCOMPARE(r04Mode(*product), int(R04::HeadsetExpansionA));
    QCOMPARE(product->model->data(product->model->index(111, 0), Qt::EditRole).toInt(), 1);
    QVERIFY(r04Button(j2Pin1, 1)->isChecked());
    QVERIFY(r04Button(j2Pin1, 1)->isEnabled());
    QVERIFY(!r04Button(j2Pin1, 0)->isEnabled());
    // The exact number of steps is left open, because a change of mode also changes the labels.
    // The count serves as the mark that later key presses are measured against.
    const int steps = product->widgets->undoStack->count();
    QVERIFY(steps >= 1);

    // Return and Enter on the focused button choose nothing; the arrow moves to type B.
    QAbstractButton *typeA = r04Button(mode, 1);
    typeA->setFocus();
    // Focus may arrive only after some events have been handled, so the check is retried; keys
    // sent earlier could be lost.
    QTRY_VERIFY(typeA->hasFocus());
    QTest::keyClick(typeA, Qt::Key_Return);
    QTest::keyClick(typeA, Qt::Key_Enter);
    QCOMPARE(r04Mode(*product), int(R04::HeadsetExpansionA));
    QCOMPARE(product->widgets->undoStack->count(), steps);
    // Within a button group the arrow key moves the focus and checks the next button at once, so
    // this one key takes the mode from 1 to 2.
    QTest::keyClick(typeA, Qt::Key_Right);
    QTRY_VERIFY(r04Button(mode, 2)->hasFocus());
    QVERIFY(r04Button(mode, 2)->isChecked());
    QCOMPARE(r04Mode(*product), int(R04::HeadsetExpansionB));
    QCOMPARE(product->model->data(product->model->index(111, 0), Qt::EditRole).toInt(), 2);
    QVERIFY(product->widgets->undoStack->count() > steps);

    // Undo brings the mode and the labels back.
    product->widgets->undoStack->undo();
    QCOMPARE(r04Mode(*product), int(R04::HeadsetExpansionA));
    QVERIFY(r04Button(mode, 1)->isChecked());
}

CORVANE_TEST_MAIN(tst_Va39r04Panels)
#include "tst_va39r04panels.moc"
