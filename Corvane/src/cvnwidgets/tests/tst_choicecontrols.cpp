/*
 * Tests the controls that offer a choice, driving them in two ways. Program setters such as
 * setCurrentIndex, setRtId and setCheckState must leave a spy on CvnWidget::valueChanged empty,
 * while mouse and key input must report with the control's row as argument; setCurrentText of the
 * plain combo box is a setter that does report. Around each test init() prepares fresh tables and
 * an active form, and cleanup() takes them down. Tests that need focus or an open list place the
 * control on that form with addToForm(), and the others use a control on the stack.
 */
#ifndef Q_MOC_RUN
#include "cvncheckbox.h"
#include "cvncombobox.h"
#include "cvncsvmodel.h"
#include "cvncsvmodelcombobox.h"
#include "cvnheadsetcombobox.h"
#include "cvnlabel.h"
#include "cvnradiobutton.h"
#include "cvnrtcombobox.h"
#include "headsetsmodel.h"
#include "rtsfile.h"
#include "rtstablemodel.h"
#include "reporttext.h"
#include "testmain.h"
#include "vcore.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>
#endif

namespace {

// Opens the box's list and clicks the entry, as a user does.
void chooseWithMouse(QComboBox *box, int index)
{
    // The list opens on the click, but its window may appear later, so the visibility check below
    // keeps processing events until it does.
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *view = box->view();
    // When this check fails it returns from this helper alone: the calling test goes on to its own
    // comparisons.
    QTRY_VERIFY(view->isVisible());
    // The index takes the box's model column, because that is the column its list lays out. For
    // the radio box this is the select string and not column 0.
    const QRect entry = view->visualRect(view->model()->index(index, box->modelColumn()));
    // The entry's rectangle can be wider than the list: aim at the list's middle.
    const QPoint at(view->viewport()->width() / 2, entry.center().y());
    // The pointer travels from the box to the entry before the click, as a hand moves it.
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Waiting for the list to close lets a second call start from a closed box, as the mouse
    // choice test does.
    QTRY_VERIFY(!view->isVisible());
}

// Collects the buttons in object tree order. The tests take a position in this list for the
// button's id, so at(1) stands for the button that setCheckedId(1) checks.
QList<QRadioButton *> radioButtons(const CvnRadioButton &group)
{
    return group.findChildren<QRadioButton *>();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each test and each of its data rows. A slot ending in _data fills the rows for the slot of the
// same name. Helpers such as addToForm() stay outside the slots section, or they would be taken
// for tests.
class tst_ChoiceControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void comboBox_programSetters_areSilent();
    void comboBox_mouseChoice_reportsOnce();
    void comboBox_keyChoice_reportsOnce();
    void comboBox_setCurrentText_data();
    void comboBox_setCurrentText();
    void comboBox_output_writesCurrentText();
    void comboBox_keptWithin_longEntryShortenedWholeInTip();

    void rtComboBox_knownId_selectsRadioSilently();
    void rtComboBox_unknownId_selectsFirstOfFilteredList_data();
    void rtComboBox_unknownId_selectsFirstOfFilteredList();
    void rtComboBox_settingTableAndFilter_isSilent();
    void rtComboBox_userChoice_reportsOnce();
    void rtComboBox_enableWidget_switchesBoxAndNameWidget();
    void rtComboBox_withoutEnableWidget_ignoresEnableChange();
    void rtComboBox_evenrow_passesToCompanions();

    void headSetComboBox_knownId_readsColumns();
    void headSetComboBox_unknownId_selectsFirstSilently();
    void csvComboBox_ids_data();
    void csvComboBox_ids();

    void checkBox_setCheckState_isSilent();
    void checkBox_userClickAndSpace_reportOnceEach();
    void checkBox_output_data();
    void checkBox_output();

    void radioButton_setItems_createsThenRelabels();
    void radioButton_setButtonsDirection_stacksButtons();
    void radioButton_setCheckedId_isSilent();
    void radioButton_clicks_reportEveryClick();
    void radioButton_arrowKey_movesAndReports();
    void radioButton_enableVisibleAndWidth();
    void radioButton_output_writesCheckedText();

private:
    QWidget *addToForm(QWidget *control);

    // Made anew for each test and the owner of the controls placed on it, so focus and open lists
    // do not carry over.
    QWidget *m_form = nullptr;
    // Lent to the headset boxes by raw pointer, so it has to outlive them.
    std::unique_ptr<HeadSetsModel> m_headSets;
};

void tst_ChoiceControls::init()
{
    // Removed before the tables are read, so that files left there by an earlier test or run
    // cannot change the ids and levels expected below.
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
    RtsFile::instance()->openFiles();
    m_headSets = std::make_unique<HeadSetsModel>();
    m_headSets->readData();
    m_form = new QWidget;
    new QVBoxLayout(m_form);
    m_form->show();
    // Focus and key input need an active window, not just a visible one. If this check fails, Qt
    // Test skips the test function instead of letting it fail at some later focus check.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void tst_ChoiceControls::cleanup()
{
    // The form goes first because the boxes on it still show the headset and radio tables. The
    // tables are released after that.
    delete m_form;
    m_form = nullptr;
    m_headSets.reset();
    RtsFile::destroyInstance();
}

QWidget *tst_ChoiceControls::addToForm(QWidget *control)
{
    // The layout makes the form the control's parent, so cleanup() deletes it with the form. The
    // form is already visible, and a child added to a visible parent stays hidden until it is
    // shown itself.
    m_form->layout()->addWidget(control);
    control->show();
    return control;
}

// The spy is attached before the first fill, so filling, selecting, selecting the same entry
// again, refilling and emptying all count towards the expected zero reports.
void tst_ChoiceControls::comboBox_programSetters_areSilent()
{
    CvnComboBox box(QStringLiteral("box"), 1);
    QSignalSpy spy(&box, &CvnWidget::valueChanged);
    box.addItems({QStringLiteral("Off"), QStringLiteral("Low"), QStringLiteral("High")});
    // Filling an empty box makes its first entry current, which changes the inner box's index from
    // -1 to 0 without a report.
    QCOMPARE(box.currentIndex(), 0);
    box.setCurrentIndex(2);
    box.setCurrentIndex(2);
    QCOMPARE(box.currentText(), QStringLiteral("High"));
    box.addItems({QStringLiteral("Off"), QStringLiteral("Low"), QStringLiteral("High")});
    // addItems replaces the old list instead of adding to it: an empty list after three entries
    // leaves nothing current, so the index is -1.
    box.addItems({});
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(spy.count(), 0);
}

void tst_ChoiceControls::comboBox_mouseChoice_reportsOnce()
{
    auto *box = new CvnComboBox(QStringLiteral("box"), 6, m_form);
    addToForm(box);
    box->addItems({QStringLiteral("Off"), QStringLiteral("Low"), QStringLiteral("High")});
    QSignalSpy spy(box, &CvnWidget::valueChanged);
    chooseWithMouse(box->comboBox, 2);
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(spy.count(), 1);
    // The signal carries the row given to the constructor, 6 here, and a form uses it to find the
    // record to write.
    QCOMPARE(spy.at(0).at(0).toInt(), 6);
    // Choosing the entry already shown changes nothing.
    chooseWithMouse(box->comboBox, 2);
    QCOMPARE(spy.count(), 1);
}

void tst_ChoiceControls::comboBox_keyChoice_reportsOnce()
{
    auto *box = new CvnComboBox(QStringLiteral("box"), 6, m_form);
    addToForm(box);
    box->addItems({QStringLiteral("Off"), QStringLiteral("Low"), QStringLiteral("High")});
    QSignalSpy spy(box, &CvnWidget::valueChanged);
    // Focus by Tab opens no list, so the Down key steps from index 0 to 1, from Off to Low.
    box->comboBox->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->comboBox->hasFocus());
    QTest::keyClick(box->comboBox, Qt::Key_Down);
    QCOMPARE(box->currentText(), QStringLiteral("Low"));
    QCOMPARE(spy.count(), 1);
}

// As on a picture: the control alone, bounded by the box drawn around it. An entry longer than
// the box stays inside it, whole in the tool tip; a short one needs no tip.
void tst_ChoiceControls::comboBox_keptWithin_longEntryShortenedWholeInTip()
{
    const QString longEntry = QStringLiteral("Aviation Headset Company AH-100 Active Noise Reduction, 300 Ohms");
    CvnComboBox box(QStringLiteral("box"), 1);
    box.addItems({QStringLiteral("Off"), longEntry});
    const int bound = 200;
    // The bound is set after the entries are in, so it has to hold for a list that already
    // contains the long one.
    box.keepWithin(bound);
    box.resize(box.sizeHint());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Guards the test itself: with a font in which the entry fits into 200 pixels, nothing would
    // be shortened and the checks below would prove nothing.
    QVERIFY(box.comboBox->fontMetrics().horizontalAdvance(longEntry) > bound);
    QCOMPARE(box.comboBox->toolTip(), QString());
    box.comboBox->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box.comboBox->hasFocus());
    QTest::keyClick(box.comboBox, Qt::Key_Down);
    QCOMPARE(box.currentText(), longEntry);
    // No layout manages this top-level control, so it is given its size hint again in case the
    // long entry has changed it.
    box.resize(box.sizeHint());
    QVERIFY2(box.width() <= bound, qPrintable(QString::number(box.width())));
    // right() is the last pixel inside the box, x + width - 1. A box at x 0 with width 200 ends at
    // 199 and just passes.
    QVERIFY(box.comboBox->geometry().right() < bound);
    QCOMPARE(box.comboBox->toolTip(), longEntry);
    // Going back to Off must clear the tip, otherwise the short entry would show the long one's
    // text.
    QTest::keyClick(box.comboBox, Qt::Key_Up);
    QCOMPARE(box.comboBox->toolTip(), QString());
}

// Each row starts from Low, index 1. Just an exact match on another entry moves the box: High
// gives index 2 and one report, while high, Hi and Max match nothing and leave index 1 without a
// report.
void tst_ChoiceControls::comboBox_setCurrentText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("reports");

    QTest::newRow("other entry") << QStringLiteral("High") << 2 << 1;
    QTest::newRow("shown entry") << QStringLiteral("Low") << 1 << 0;
    QTest::newRow("other case") << QStringLiteral("high") << 1 << 0;
    QTest::newRow("part of a text") << QStringLiteral("Hi") << 1 << 0;
    QTest::newRow("no entry") << QStringLiteral("Max") << 1 << 0;
}

void tst_ChoiceControls::comboBox_setCurrentText()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(int, reports);
    CvnComboBox box(QStringLiteral("box"), 1);
    box.addItems({QStringLiteral("Off"), QStringLiteral("Low"), QStringLiteral("High")});
    // Moves the box off index 0 before the spy exists. A text without a match must leave the index
    // at 1, which would not be told apart from a fall to the first entry if the box started there.
    box.setCurrentIndex(1);
    QSignalSpy spy(&box, &CvnWidget::valueChanged);
    box.setCurrentText(text);
    QCOMPARE(box.currentIndex(), index);
    QCOMPARE(spy.count(), reports);
}

void tst_ChoiceControls::comboBox_output_writesCurrentText()
{
    CvnComboBox box(QStringLiteral("box"), 1);
    box.addItems({QStringLiteral("Off"), QStringLiteral("Low")});
    box.setCurrentIndex(1);
    // Gives the control a second text, so the comparison shows that the report takes the chosen
    // entry and not the value label.
    box.setValueLabelText(QStringLiteral("value label"));
    QCOMPARE(reportText(box), QStringLiteral("Low"));
}

void tst_ChoiceControls::rtComboBox_knownId_selectsRadioSilently()
{
    RtsTableModel *table = RtsTableModel::instance();
    CvnRtComboBox box(QStringLiteral("rt"), 2);
    QSignalSpy spy(&box, &CvnWidget::valueChanged);
    box.setModel(table);
    box.setRtId(11);
    QCOMPARE(box.rtId(), 11);
    QCOMPARE(box.radioName(), QStringLiteral("Becker"));
    QCOMPARE(box.radioModel(), QStringLiteral("AR 6201"));
    QCOMPARE(box.rxLevel().toDouble(), 7.75);
    QCOMPARE(box.txLevel().toDouble(), 0.11);
    // The expected text is looked up through the table's own row for id 11. The box's index cannot
    // serve here, as it counts rows in the sorted and filtered list.
    QCOMPARE(box.currentText(), table->data(table->index(table->locateRtId(11).row(),
                                                           RtsTableModel::SelectStringColumn)).toString());
    QCOMPARE(spy.count(), 0);
}

void tst_ChoiceControls::rtComboBox_unknownId_selectsFirstOfFilteredList_data()
{
    QTest::addColumn<int>("filter");
    QTest::newRow("every radio") << 5;
    QTest::newRow("receivers") << int(Rt::Receiver);
    QTest::newRow("transceivers") << int(Rt::Transceiver);
}

void tst_ChoiceControls::rtComboBox_unknownId_selectsFirstOfFilteredList()
{
    QFETCH(int, filter);
    RtsTableModel *table = RtsTableModel::instance();
    const unsigned int unknownId = 199;
    // Guards the test: if the table had a radio with id 199, the box would rightly select it and
    // the fall to the first entry would go untested.
    QVERIFY(!table->locateRtId(unknownId).isValid());

    CvnRtComboBox box(QStringLiteral("rt"), 2);
    box.setModel(table);
    box.setFilter(Rt::RtTypes(filter));
    const QAbstractItemModel *shown = box.comboBox->model();
    // Takes the id from the last row of the list as shown. Starting at the far end makes the later
    // fall to index 0 a real move, which could be reported by mistake.
    const int lastId = shown->index(shown->rowCount() - 1, 0).data(Qt::EditRole).toInt();
    box.setRtId(unsigned(lastId));
    QCOMPARE(box.currentIndex(), shown->rowCount() - 1);
    QSignalSpy spy(&box, &CvnWidget::valueChanged);
    box.setRtId(unknownId);
    QCOMPARE(box.currentIndex(), 0);
    // The first entry of the sorted, filtered list: the defaults stay on top.
    QCOMPARE(box.rtId(), shown->index(0, 0).data(Qt::EditRole).toInt());
    QCOMPARE(box.rtId(), 0);
    QCOMPARE(spy.count(), 0);
}

void tst_ChoiceControls::rtComboBox_settingTableAndFilter_isSilent()
{
    RtsTableModel *table = RtsTableModel::instance();
    CvnRtComboBox box(QStringLiteral("rt"), 2);
    QSignalSpy spy(&box, &CvnWidget::valueChanged);
    box.setModel(table);
    box.setRtId(11);
    // Receivers only: the transceiver shown drops out of the list.
    box.setFilter(Rt::RtTypes(Rt::Receiver));
    // The inner box has to move to another entry when its current one is filtered out. The spy
    // covers this forced move as well.
    QVERIFY(box.rtId() != 11);
    box.setFilter(Rt::RtTypes(5));
    box.setModel(table);
    QCOMPARE(spy.count(), 0);
    // The box shows the select strings through the table's own sorting proxy, on the manufacturer.
    const auto *proxy = qobject_cast<const QSortFilterProxyModel *>(box.comboBox->model());
    QVERIFY(proxy);
    QCOMPARE(proxy->sourceModel(), table);
    // The list is sorted on column 1 but shows the select string column, so the sort column and
    // the shown column have to be set separately.
    QCOMPARE(proxy->sortColumn(), 1);
    QCOMPARE(proxy->sortOrder(), Qt::AscendingOrder);
    QCOMPARE(box.comboBox->modelColumn(), int(RtsTableModel::SelectStringColumn));
}

void tst_ChoiceControls::rtComboBox_userChoice_reportsOnce()
{
    auto *box = new CvnRtComboBox(QStringLiteral("rt"), 8, m_form);
    addToForm(box);
    box->setModel(RtsTableModel::instance());
    box->setRtId(11);
    QSignalSpy spy(box, &CvnWidget::valueChanged);
    // Counts in the sorted list, so this is the neighbour on screen and not the radio with the
    // next id. It needs id 11 not to be the last entry.
    const int next = box->currentIndex() + 1;
    chooseWithMouse(box->comboBox, next);
    QCOMPARE(box->currentIndex(), next);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 8);
    QVERIFY(box->rtId() != 11);
}

void tst_ChoiceControls::rtComboBox_enableWidget_switchesBoxAndNameWidget()
{
    auto *box = new CvnRtComboBox(QStringLiteral("rt"), 8, m_form);
    // Both companions are made without a parent. The two setters hand them to the box, which from
    // then on deletes them, and the parent checks below confirm it.
    auto *name = new CvnLabel(QStringLiteral("rtname"), 9);
    auto *enable = new CvnCheckBox(QStringLiteral("rtenable"), 10);
    box->setNameWidget(name);
    box->setEnableWidget(enable);
    addToForm(box);
    box->setModel(RtsTableModel::instance());
    QCOMPARE(name->parentWidget(), box);
    QCOMPARE(enable->parentWidget(), box);
    // The name widget takes the place of the box's own name label. The search stops at direct
    // children, because a companion control may have a label of the same object name inside it.
    QVERIFY(!box->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly)->isVisible());

    // Starts from Checked, so that the first click switches off and the second switches on again.
    enable->setCheckState(Qt::Checked);
    QTRY_VERIFY(enable->checkBox->isVisible());
    QTest::mouseClick(enable->checkBox, Qt::LeftButton);
    QCOMPARE(enable->checkState(), Qt::Unchecked);
    QVERIFY(!box->comboBox->isEnabled());
    QVERIFY(!name->isEnabled());
    QTest::mouseClick(enable->checkBox, Qt::LeftButton);
    QVERIFY(box->comboBox->isEnabled());
    QVERIFY(name->isEnabled());
    // A program state change of the box reaches the control too (only its own report is cut).
    enable->setCheckState(Qt::PartiallyChecked);
    // Just Checked enables the box: the partly checked state switches it off in the same way as
    // Unchecked.
    QVERIFY(!box->comboBox->isEnabled());
}

void tst_ChoiceControls::rtComboBox_withoutEnableWidget_ignoresEnableChange()
{
    CvnRtComboBox box(QStringLiteral("rt"), 8);
    auto *name = new CvnLabel(QStringLiteral("rtname"), 9);
    box.setNameWidget(name);
    // Calls the handler directly, since no enable widget is there to send the signal. The name
    // widget is set, so it too must stay enabled.
    box.onEnableChanged(Qt::Unchecked);
    QVERIFY(box.comboBox->isEnabled());
    QVERIFY(name->isEnabled());
}

void tst_ChoiceControls::rtComboBox_evenrow_passesToCompanions()
{
    CvnRtComboBox box(QStringLiteral("rt"), 8);
    box.setEvenrow(false);
    auto *name = new CvnLabel(QStringLiteral("rtname"), 9);
    auto *enable = new CvnCheckBox(QStringLiteral("rtenable"), 10);
    box.setNameWidget(name);
    box.setEnableWidget(enable);
    // A companion keeps its own setting when it is attached: the box was already false, yet the
    // name still reads true.
    QVERIFY(name->evenrow());
    // The box has the value false already and must still pass it on. Returning early on an
    // unchanged value would leave both companions at true.
    box.setEvenrow(false);
    QVERIFY(!box.evenrow());
    QVERIFY(!name->evenrow());
    QVERIFY(!enable->evenrow());
}

void tst_ChoiceControls::headSetComboBox_knownId_readsColumns()
{
    CvnHeadSetComboBox box(QStringLiteral("headset"), 3);
    QSignalSpy spy(&box, &CvnWidget::valueChanged);
    box.setModel(m_headSets.get());
    box.setId(10);
    QCOMPARE(box.id(), 10);
    QCOMPARE(box.name(), QStringLiteral("Bose"));
    QCOMPARE(box.model(), QStringLiteral("A20"));
    QCOMPARE(box.phonesLevel().toDouble(), 4.0);
    // The box's index is used directly as a row of the headset table, so this box must show the
    // table unsorted and unfiltered, unlike the radio box.
    QCOMPARE(box.phonesImpedance(), m_headSets->data(m_headSets->index(box.currentIndex(), 4)).toString());
    QVERIFY(box.phonesImpedance().contains(QStringLiteral("160")));
    QCOMPARE(box.micLevel().toDouble(), 0.6);
    QCOMPARE(box.currentText(),
             m_headSets->data(m_headSets->index(box.currentIndex(), HeadSetsModel::SelectStringColumn)).toString());
    QCOMPARE(spy.count(), 0);
}

void tst_ChoiceControls::headSetComboBox_unknownId_selectsFirstSilently()
{
    CvnHeadSetComboBox box(QStringLiteral("headset"), 3);
    box.setModel(m_headSets.get());
    box.setId(11);
    // Makes sure id 11 is not the first entry, so that the unknown id below has to move the box.
    QVERIFY(box.currentIndex() > 0);
    QVERIFY(!m_headSets->locate(77u).isValid());
    QSignalSpy spy(&box, &CvnWidget::valueChanged);
    box.setId(77);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.id(), m_headSets->id(m_headSets->index(0, 0)));
    QCOMPARE(spy.count(), 0);
}

void tst_ChoiceControls::csvComboBox_ids_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 1u << 0 << QStringLiteral("Acme Mixer");
    QTest::newRow("user record") << 200u << 2 << QStringLiteral("Own Tie");
    // Id 5 is not in the table, so the box falls back to row 0, Acme Mixer, and id() then reads 1
    // and not 5.
    QTest::newRow("unknown id") << 5u << 0 << QStringLiteral("Acme Mixer");
}

void tst_ChoiceControls::csvComboBox_ids()
{
    QFETCH(uint, id);
    QFETCH(int, index);
    QFETCH(QString, text);
    // Declared before the box and therefore destroyed after it, so the box does not outlast the
    // table it shows.
    CvnCsvModel table;
    QBuffer file;
    file.setData("\"Id\",\"Name\",\"Company\",\"Model\"\n"
                 "1,,Acme,Mixer\n"
                 "7,,Bolt,Line\n"
                 "200,,Own,Tie\n");
    table.setSource(&file, true);
    // The first line is taken as column names, so four lines give three rows. Their Name field is
    // empty, and the shown text is made of company and model, as in Acme Mixer.
    QCOMPARE(table.rowCount(), 3);

    CvnCsvModelComboBox box(QStringLiteral("csv"), 4);
    QSignalSpy spy(&box, &CvnWidget::valueChanged);
    box.setModel(&table, CvnCsvModel::NameColumn);
    // Starts on the middle record, so that each data row, the first one included, has to move the
    // box to pass.
    box.setId(7);
    QCOMPARE(box.id(), 7);
    box.setId(id);
    QCOMPARE(box.currentIndex(), index);
    QCOMPARE(box.currentText(), text);
    QCOMPARE(box.id(), index == 0 ? 1 : int(id));
    QCOMPARE(spy.count(), 0);
}

void tst_ChoiceControls::checkBox_setCheckState_isSilent()
{
    CvnCheckBox box(QStringLiteral("check"), 5);
    QSignalSpy spy(&box, &CvnWidget::valueChanged);
    box.setCheckState(Qt::Checked);
    // The repeated state and the partly checked one are included because a control could stay
    // silent on a plain change and still report on these.
    box.setCheckState(Qt::Checked);
    box.setCheckState(Qt::PartiallyChecked);
    QCOMPARE(box.checkState(), Qt::PartiallyChecked);
    box.setCheckState(Qt::Unchecked);
    QCOMPARE(spy.count(), 0);
}

void tst_ChoiceControls::checkBox_userClickAndSpace_reportOnceEach()
{
    auto *box = new CvnCheckBox(QStringLiteral("check"), 5, m_form);
    addToForm(box);
    QSignalSpy spy(box, &CvnWidget::valueChanged);
    QTest::mouseClick(box->checkBox, Qt::LeftButton);
    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 5);
    // The click also gives the inner box the focus, and the Space key needs it there to toggle the
    // box back. Click and key each add one report, two in all.
    QTRY_VERIFY(box->checkBox->hasFocus());
    QTest::keyClick(box->checkBox, Qt::Key_Space);
    QCOMPARE(box->checkState(), Qt::Unchecked);
    QCOMPARE(spy.count(), 2);
}

void tst_ChoiceControls::checkBox_output_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::newRow("checked") << int(Qt::Checked) << QStringLiteral("Enabled");
    QTest::newRow("unchecked") << int(Qt::Unchecked) << QStringLiteral("Not Enabled");
    // The report knows two texts, and the partly checked state prints the same one as unchecked.
    QTest::newRow("partly checked") << int(Qt::PartiallyChecked) << QStringLiteral("Not Enabled");
}

void tst_ChoiceControls::checkBox_output()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    CvnCheckBox box(QStringLiteral("check"), 5);
    box.setCheckState(Qt::CheckState(state));
    QCOMPARE(reportText(box), text);
}

void tst_ChoiceControls::radioButton_setItems_createsThenRelabels()
{
    CvnRadioButton group(QStringLiteral("radio"), 6);
    group.setItems({QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Auto")});
    QList<QRadioButton *> buttons = radioButtons(group);
    QCOMPARE(buttons.size(), 3);
    group.setItems({QStringLiteral("Low"), QStringLiteral("High")});
    buttons = radioButtons(group);
    // A second call puts new texts on the existing buttons and neither adds nor removes any. With
    // two texts for three buttons the third keeps Auto, so a caller that wants fewer buttons has
    // to hide the rest.
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("Low"));
    QCOMPARE(buttons.at(1)->text(), QStringLiteral("High"));
    QCOMPARE(buttons.at(2)->text(), QStringLiteral("Auto"));
}

void tst_ChoiceControls::radioButton_setButtonsDirection_stacksButtons()
{
    CvnRadioButton group(QStringLiteral("radio"), 6);
    group.setItems({QStringLiteral("Normal"), QStringLiteral("Secure")});
    group.setButtonsDirection(QBoxLayout::TopToBottom);
    group.resize(400, 200);
    group.show();
    // Positions mean nothing until the window is exposed and its layout has run.
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    const QList<QRadioButton *> buttons = radioButtons(group);
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->x(), buttons.at(1)->x());
    QVERIFY(buttons.at(1)->y() > buttons.at(0)->y());
}

void tst_ChoiceControls::radioButton_setCheckedId_isSilent()
{
    CvnRadioButton group(QStringLiteral("radio"), 6);
    group.setItems({QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Auto")});
    // Filling the group checks no button, and -1 stands for none.
    QCOMPARE(group.checkedId(), -1);
    QSignalSpy spy(&group, &CvnWidget::valueChanged);
    group.setCheckedId(2);
    QCOMPARE(group.checkedId(), 2);
    group.setCheckedId(2);
    group.setCheckedId(0);
    QCOMPARE(group.checkedId(), 0);
    // No button of that id: nothing changes.
    group.setCheckedId(7);
    QCOMPARE(group.checkedId(), 0);
    QCOMPARE(spy.count(), 0);
}

void tst_ChoiceControls::radioButton_clicks_reportEveryClick()
{
    auto *group = new CvnRadioButton(QStringLiteral("radio"), 6, m_form);
    group->setItems({QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Auto")});
    addToForm(group);
    group->setCheckedId(0);
    QSignalSpy spy(group, &CvnWidget::valueChanged);
    const QList<QRadioButton *> buttons = radioButtons(*group);
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    QCOMPARE(group->checkedId(), 1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 6);
    // The button already checked reports again.
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    // This differs from the combo boxes, where choosing the shown entry again stays silent. Code
    // that listens to a radio group has to accept a report without a changed value.
    QCOMPARE(group->checkedId(), 1);
    QCOMPARE(spy.count(), 2);
}

void tst_ChoiceControls::radioButton_arrowKey_movesAndReports()
{
    auto *group = new CvnRadioButton(QStringLiteral("radio"), 6, m_form);
    group->setItems({QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Auto")});
    addToForm(group);
    group->setCheckedId(0);
    const QList<QRadioButton *> buttons = radioButtons(*group);
    buttons.at(0)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(buttons.at(0)->hasFocus());
    QSignalSpy spy(group, &CvnWidget::valueChanged);
    // The arrow key moves the check from button 0 to button 1. Two buttons change state, one going
    // off and one going on, but a single report must come out.
    QTest::keyClick(buttons.at(0), Qt::Key_Right);
    QCOMPARE(group->checkedId(), 1);
    QCOMPARE(spy.count(), 1);
}

void tst_ChoiceControls::radioButton_enableVisibleAndWidth()
{
    auto *group = new CvnRadioButton(QStringLiteral("radio"), 6, m_form);
    group->setItems({QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Auto")});
    addToForm(group);
    const QList<QRadioButton *> buttons = radioButtons(*group);
    // The flags go to the buttons by position: the second one, false, disables button 1 and leaves
    // its neighbours usable.
    group->setButtonsEnable({true, false, true});
    QVERIFY(buttons.at(0)->isEnabled());
    QVERIFY(!buttons.at(1)->isEnabled());
    QVERIFY(buttons.at(2)->isEnabled());
    group->setButtonVisible(2, false);
    QVERIFY(!buttons.at(2)->isVisible());
    // Valid ids here are 0 to 2. One past the end and -1 must both be ignored, without a crash and
    // without hiding another button.
    group->setButtonVisible(3, false);
    group->setButtonVisible(-1, false);
    QVERIFY(buttons.at(0)->isVisible() && buttons.at(1)->isVisible());
    group->setButtonsFixedWidth(70);
    for (QRadioButton *button : buttons) {
        // A fixed width holds when minimum and maximum are equal, so both are checked for each
        // button.
        QCOMPARE(button->minimumWidth(), 70);
        QCOMPARE(button->maximumWidth(), 70);
    }
}

void tst_ChoiceControls::radioButton_output_writesCheckedText()
{
    CvnRadioButton group(QStringLiteral("radio"), 6);
    group.setItems({QStringLiteral("Off"), QStringLiteral("On")});
    group.setCheckedId(1);
    QCOMPARE(reportText(group), QStringLiteral("On"));
}

// The test class has Q_OBJECT and is defined in this source file, so its moc output has to be
// included after it, as the last line does.
CORVANE_TEST_MAIN(tst_ChoiceControls)
#include "tst_choicecontrols.moc"
