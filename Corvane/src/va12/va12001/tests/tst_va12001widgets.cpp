/*
 * Checks the controls that Va12001Widgets makes for the rows of a Va12001Model, without a panel
 * around them. A table of row ranges gives the expected class and object name, and later tests go
 * both ways: they change the model and emit dataChanged to see controls follow, or press keys and
 * read the model back. Much of it concerns the two music input sliders, which are refreshed apart
 * from the base class's refresh. Model and controls are made once and shared, so tests set their
 * own starting values and hide the controls they caused to be shown.
 */
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvncombobox.h"
#include "cvnmodel.h"
#include "cvnradiobutton.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "rt.h"
#include "rtsfile.h"
#include "rtssortfilterproxymodel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va12001model.h"
#include "va12001widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <memory>
#endif

namespace {

// A run of rows, both ends included, that share a class and an object name.
struct Va12001ControlSpec {
    int first;
    int last;
    const char *className;
    const char *name; // "Rt%1" numbers the radio selectors from 1 at row 71
};

// Row 160 is left out on purpose: the first test demands a control for each listed row and none
// for any other. Names are not unique, as rows 148 and 150 show, so the tests find controls by
// row.
const Va12001ControlSpec va12001ExpectedControls[] = {
    {0, 0, "CvnTextEdit", "commentsTextEdit"},
    {1, 35, "CvnButtonLegend", "buttonLegend"},
    {36, 50, "CvnToggleSwitch", "toggleSwitch"},
    {51, 51, "CvnMomentaryToggleSwitch", "toggleSwitch"},
    {52, 65, "CvnKnob", "rtvolumeKnob"},
    {66, 68, "CvnKnob", "volumeKnob"},
    {69, 69, "CvnRotaryKnob", "txRotaryKnob"},
    {70, 70, "CvnCheckBox", "lockButtonLegends"},
    {71, 90, "CvnRtComboBox", "Rt%1"},
    {91, 108, "CvnSlider", "rxInputLevelSlider"},
    {109, 118, "CvnSlider", "txOutputLevelSlider"},
    {119, 119, "CvnSlider", "rxAudioDetectorSlider"},
    {120, 121, "CvnSlider", "rxCompositeOutputSlider"},
    {122, 123, "CvnSlider", "dirRxVolumeSlider"},
    {124, 127, "CvnCheckBox", "duplexCheckBox"},
    {128, 131, "CvnSlider", "sideToneSlider"},
    {132, 135, "CvnCheckBox", "sidetoneEnabledCheckBox"},
    {136, 136, "CvnRadioButton", "passengerAssignmentButton"},
    {137, 137, "CvnRadioButton", "headsetImpedanceButton"},
    {138, 138, "CvnCheckBox", "directAudioEnabledCheckBox"},
    {139, 139, "CvnCheckBox", "muteAudioRxCheckBox"},
    {140, 140, "CvnCheckBox", "muteAudioIcsCheckBox"},
    {141, 141, "CvnCheckBox", "muteAudioMusicCheckBox"},
    {142, 147, "CvnSlider", "cvrOutputLevelSlider"},
    {148, 148, "CvnSlider", "musicOutputLevelSlider"},
    {149, 149, "CvnSlider", "musicAttenuationLevelSlider"},
    {150, 150, "CvnSlider", "musicOutputLevelSlider"},
    {151, 151, "CvnSlider", "musicAttenuationLevelSlider"},
    {152, 152, "CvnSlider", "musicLeftInputLevelSlider"},
    {153, 153, "CvnSlider", "musicRightInputLevelSlider"},
    {154, 154, "CvnRadioButton", "icsTypeButton"},
    {155, 155, "CvnRadioButton", "icsType1LoadsButton"},
    {156, 156, "CvnRadioButton", "icsType2LoadsButton"},
    {157, 157, "CvnRadioButton", "lightingvoltageButton"},
    {158, 158, "CvnSlider", "voxOffDelayTimeSlider"},
    {159, 159, "CvnComboBox", "controlHeadTypeComboBox"},
    {161, 161, "CvnRadioButton", "j3Pin18Button"},
    {162, 162, "CvnRadioButton", "j3Pin23Button"},
};

// Asks isHidden and not isVisible, because a label inside a control that is not on screen is never
// visible, even when it is meant to be seen. A control without such a label counts as not showing
// one.
bool va12001Name2Shown(const CvnWidget *control)
{
    const auto *label = control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly);
    return label && !label->isHidden();
}

} // namespace

// The controls have no parent here, so showing one opens it as a window of its own. That is why
// tests hide what they or a refresh made visible.
class tst_Va12001Widgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void controls_kindsAndNamesByRow();
    void rtSelectors_filteredByGroup_data();
    void rtSelectors_filteredByGroup();
    void sliders_secondNameAndDefaultButton_data();
    void sliders_secondNameAndDefaultButton();
    void choices_legendsAndControlHead();
    void musicInput_followsModelAsPercent_data();
    void musicInput_followsModelAsPercent();
    void musicInput_aloneRunsNoBaseRefresh();
    void musicInput_rangeOverOtherColumns_goesToBaseOnce();
    void valueRange_refreshesEveryRowOnce();
    void userKey_reachesModel();
    void controlHead_userPicksWithReturnAndEnter();

private:
    QModelIndex valueIndex(int row) const { return m_model->index(row, CvnModel::CurrentValueColumn); }

    std::unique_ptr<Va12001Model> m_model;
    // Declared after the model it was built on, so it is destroyed before it.
    std::unique_ptr<Va12001Widgets> m_widgets;
};

// One product's controls for all cases: making them is the slow part.
void tst_Va12001Widgets::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
    m_model = std::make_unique<Va12001Model>();
    m_model->afterCreated();
    m_widgets = std::make_unique<Va12001Widgets>(m_model.get());
    m_model->newFile();
}

void tst_Va12001Widgets::cleanupTestCase()
{
    // The widgets object deletes the controls no panel took.
    m_widgets.reset();
    // Goes last, since the widgets object was given a plain pointer to it.
    m_model.reset();
}

void tst_Va12001Widgets::controls_kindsAndNamesByRow()
{
    // The ranges are spread out to one entry per row, so that a row can be looked up and the total
    // compared at the end.
    QMap<int, QPair<QString, QString>> expected;
    for (const Va12001ControlSpec &spec : va12001ExpectedControls) {
        for (int row = spec.first; row <= spec.last; ++row) {
            QString name = QString::fromLatin1(spec.name);
            // Only the radio selectors carry the marker; calling arg on a name without one would
            // make Qt print a warning. Row 71 gives Rt1 and row 90 gives Rt20.
            if (name.contains(QLatin1String("%1")))
                name = name.arg(row - Va12001Model::FirstRtRow + 1);
            expected.insert(row, {QString::fromLatin1(spec.className), name});
        }
    }
    for (int row = 0; row < Va12001Model::RowCount; ++row) {
        CvnWidget *control = m_widgets->widget(row);
        const QByteArray where = QByteArray::number(row);
        // Fails both ways: for a listed row without a control and for a control in a row the table
        // leaves out.
        QVERIFY2((control != nullptr) == expected.contains(row), where.constData());
        if (!control)
            continue;
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), expected.value(row).first);
        QCOMPARE(control->objectName(), expected.value(row).second);
        QCOMPARE(control->section(), row);
        // No panel has taken the control, so it must have no parent.
        QVERIFY(!control->parent());
    }
    // One control per row, nothing more.
    QCOMPARE(m_widgets->widgetList.size(), expected.size());
}

void tst_Va12001Widgets::rtSelectors_filteredByGroup_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("type");
    // The enum is carried as an int so that it fits a plain data column; the test casts the filter
    // in the same way.
    QTest::newRow("COM") << 71 << 80 << int(Rt::Transceiver);
    QTest::newRow("NAV and DIRECT") << 81 << 88 << int(Rt::Receiver);
    QTest::newRow("CVR") << 89 << 90 << int(Rt::Cvr);
}

void tst_Va12001Widgets::rtSelectors_filteredByGroup()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, type);
    for (int row = first; row <= last; ++row) {
        auto *box = qobject_cast<CvnRtComboBox *>(m_widgets->widget(row));
        QVERIFY(box);
        auto *proxy = box->findChild<RtsSortFilterProxyModel *>();
        QVERIFY(proxy);
        // The filter must equal the one type, so a selector that let a second type through would
        // fail.
        QCOMPARE(int(proxy->rtTypesFilter()), type);
    }
}

void tst_Va12001Widgets::sliders_secondNameAndDefaultButton_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("secondName");
    QTest::addColumn<bool>("defaultButton");
    // Takes the ends of the runs of level rows. addRow puts the row number into the name, which
    // keeps the data row names distinct.
    for (const int row : {91, 100, 101, 108, 109, 118})
        QTest::addRow("level %d", row) << row << true << true;
    // Among the six CVR sliders only the first of each group of three, 142 and 145, has the
    // default button; all six show a second name.
    for (const int row : {142, 145})
        QTest::addRow("cvr %d", row) << row << true << true;
    for (const int row : {143, 144, 146, 147})
        QTest::addRow("cvr %d", row) << row << true << false;
    for (const int row : {119, 120, 122, 128, 130, 148, 149, 152, 158})
        QTest::addRow("plain %d", row) << row << false << false;
}

void tst_Va12001Widgets::sliders_secondNameAndDefaultButton()
{
    QFETCH(int, row);
    QFETCH(bool, secondName);
    QFETCH(bool, defaultButton);
    auto *slider = qobject_cast<CvnSlider *>(m_widgets->widget(row));
    QVERIFY(slider);
    QCOMPARE(va12001Name2Shown(slider), secondName);
    QCOMPARE(slider->showDefaultButton, defaultButton);
}

void tst_Va12001Widgets::choices_legendsAndControlHead()
{
    for (int row = Va12001Model::FirstButtonLegendRow; row <= Va12001Model::LastVpLegendRow; ++row) {
        auto *legend = qobject_cast<CvnButtonLegend *>(m_widgets->widget(row));
        QVERIFY(legend);
        const QStringList choices = m_model->data(valueIndex(row), CvnModel::LookupValuesRole).toStringList();
        // With no choices the comparison further down would loop over nothing and pass without
        // proving anything.
        QVERIFY2(!choices.isEmpty(), qPrintable(QString::number(row)));
        // Called directly in place of a mouse click; the list it offers is read entry by entry and
        // then hidden before the next legend's turn.
        legend->onClicked();
        QStringList offered;
        for (int i = 0; i < legend->listWidget->count(); ++i)
            offered << legend->listWidget->item(i)->text();
        legend->listWidget->hide();
        for (const QString &choice : choices)
            QVERIFY2(offered.contains(choice), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(choice)));
    }

    auto *head = qobject_cast<CvnComboBox *>(m_widgets->widget(Va12001Model::User2ControlHeadRow));
    QVERIFY(head);
    QStringList items;
    for (int i = 0; i < head->comboBox->count(); ++i)
        items << head->comboBox->itemText(i);
    // Stricter than the legends above, where extra entries are allowed: here number, order and
    // wording must all match.
    QCOMPARE(items, Va12001Model::controlHeadTypes());
    const auto *value = head->findChild<QLabel *>(QStringLiteral("valuelabel"), Qt::FindDirectChildrenOnly);
    QVERIFY(value);
    QVERIFY(value->isHidden());
}

void tst_Va12001Widgets::musicInput_followsModelAsPercent_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");
    QTest::newRow("left 0.55") << 152 << 0.55 << 55;
    // Just under its hundredths in binary: still 57, not 56.
    QTest::newRow("left 0.57") << 152 << 0.57 << 57;
    // In binary 0.29 * 100 comes out just below 29, so plain truncation would give 28. Rounding to
    // the nearest is no way out, as the next case shows: 0.379 must give 37, not 38.
    QTest::newRow("right 0.29") << 153 << 0.29 << 29;
    QTest::newRow("right 0.379 truncated") << 153 << 0.379 << 37;
}

void tst_Va12001Widgets::musicInput_followsModelAsPercent()
{
    QFETCH(int, row);
    QFETCH(double, value);
    QFETCH(int, position);
    auto *slider = qobject_cast<CvnSlider *>(m_widgets->widget(row));
    QVERIFY(slider);
    QCOMPARE(slider->slider->maximum(), 100);
    // Enabled by hand first, so the last check shows that the refresh switched it off again.
    slider->setEnabled(true);
    m_model->setCurrentValue(row, value);
    // Emitted by the test with the same index for both corners, so that the refresh is for this
    // one cell.
    emit m_model->dataChanged(valueIndex(row), valueIndex(row));
    QCOMPARE(slider->position(), position);
    // The label shows the model's own text for the value, while the slider's position is in
    // percent.
    QCOMPARE(slider->valueLabelText(), QStringLiteral("<b>[%1]</b>").arg(m_model->data(valueIndex(row)).toString()));
    // The product keeps the music input levels fixed: the row is not enabled, nor its slider.
    QVERIFY(!m_model->flags(valueIndex(row)).testFlag(Qt::ItemIsEnabled));
    QVERIFY(!slider->isEnabled());
}

void tst_Va12001Widgets::musicInput_aloneRunsNoBaseRefresh()
{
    auto *slider = qobject_cast<CvnSlider *>(m_widgets->widget(Va12001Model::MusicLeftInputLevelRow));
    QVERIFY(slider);
    // The base refresh would show the parentless control (its rule makes a row with flags visible).
    slider->hide();
    // 0.55 must move the slider to 55 while the control stays hidden. Both together show that the
    // value arrived without the base refresh.
    m_model->setCurrentValue(Va12001Model::MusicLeftInputLevelRow, 0.55);
    const QModelIndex index = valueIndex(Va12001Model::MusicLeftInputLevelRow);
    emit m_model->dataChanged(index, index);
    QCOMPARE(slider->position(), 55);
    QVERIFY(slider->isHidden());

    // Its neighbour goes to the base, which does show it.
    auto *output = m_widgets->widget(151);
    output->hide();
    emit m_model->dataChanged(valueIndex(151), valueIndex(151));
    QVERIFY(!output->isHidden());
    // Hidden again, as the base refresh has just opened it as a window.
    output->hide();
}

void tst_Va12001Widgets::musicInput_rangeOverOtherColumns_goesToBaseOnce()
{
    auto *slider = qobject_cast<CvnSlider *>(m_widgets->widget(Va12001Model::MusicRightInputLevelRow));
    QVERIFY(slider);
    m_model->setCurrentValue(Va12001Model::MusicRightInputLevelRow, 0.5);
    // A position that does not match the stored 0.5. Staying at 7 shows that the signal was
    // ignored, and the move to 50 at the end shows that the value column alone is enough.
    slider->setPosition(7);
    // A change over several columns is no value change: the base ignores it, the sliders stay.
    emit m_model->dataChanged(valueIndex(150), m_model->index(Va12001Model::MusicRightInputLevelRow, 14));
    QCOMPARE(slider->position(), 7);
    QVERIFY(slider->isHidden());
    // Its name column alone does reach the base: the caption follows.
    slider->setNameLabelText(QStringLiteral("stale"));
    const QModelIndex name = m_model->index(Va12001Model::MusicRightInputLevelRow, CvnModel::NameColumn);
    emit m_model->dataChanged(name, name);
    QCOMPARE(slider->nameLabelText(), m_model->data(name).toString());
    QVERIFY(slider->nameLabelText() != QLatin1String("stale"));
    // The value column moves it back.
    emit m_model->dataChanged(valueIndex(Va12001Model::MusicRightInputLevelRow),
                              valueIndex(Va12001Model::MusicRightInputLevelRow));
    QCOMPARE(slider->position(), 50);
}

// One signal over rows 150 to 155 takes in both music input rows and ordinary neighbours, so the
// two ways of refreshing have to share a single range without leaving a row out.
void tst_Va12001Widgets::valueRange_refreshesEveryRowOnce()
{
    auto *left = qobject_cast<CvnSlider *>(m_widgets->widget(Va12001Model::MusicLeftInputLevelRow));
    auto *right = qobject_cast<CvnSlider *>(m_widgets->widget(Va12001Model::MusicRightInputLevelRow));
    auto *ics = qobject_cast<CvnRadioButton *>(m_widgets->widget(Va12001Model::IcsTypeRow));
    auto *attenuation = qobject_cast<CvnSlider *>(m_widgets->widget(151));
    QVERIFY(left && right && ics && attenuation);
    m_model->setCurrentValue(Va12001Model::MusicLeftInputLevelRow, 0.61);
    m_model->setCurrentValue(Va12001Model::MusicRightInputLevelRow, 0.57);
    m_model->setCurrentValue(Va12001Model::IcsTypeRow, 1);
    // The position that matches the model is remembered and the slider moved off it, to 1 from 0
    // or else to 0, so only a refresh can bring it back.
    const int attenuationPosition = attenuation->position();
    attenuation->setPosition(attenuationPosition == 0 ? 1 : 0);
    // Neither music input value corresponds to 3, so a slider still standing there was not
    // refreshed.
    left->setPosition(3);
    right->setPosition(3);

    emit m_model->dataChanged(valueIndex(150), valueIndex(155));
    QCOMPARE(left->position(), 61);
    QCOMPARE(right->position(), 57);
    QCOMPARE(attenuation->position(), attenuationPosition);
    QCOMPARE(ics->checkedId(), 1);
    // The base never refreshes the music rows (it would show them).
    QVERIFY(left->isHidden());
    QVERIFY(right->isHidden());
    // The base refresh has shown the four ordinary rows of the range, 150, 151, 154 and 155; they
    // are closed for the tests that follow.
    attenuation->hide();
    m_widgets->widget(150)->hide();
    m_widgets->widget(155)->hide();
    ics->hide();
}

// The way from the user to the model: a key press on the slider must change the stored value
// without the test emitting anything.
void tst_Va12001Widgets::userKey_reachesModel()
{
    auto *level = qobject_cast<CvnSlider *>(m_widgets->widget(148));
    QVERIFY(level);
    const QVariant before = m_model->data(valueIndex(148), Qt::EditRole);
    level->show();
    level->activateWindow();
    // Keyboard focus is given only inside an active window, so the test waits for that before
    // asking for it.
    QVERIFY(QTest::qWaitForWindowActive(level));
    level->slider->setFocus();
    QTRY_VERIFY(level->slider->hasFocus());
    // At position 0 the left key would have no effect, so the right one is used there. The check
    // asks only that the value differs, so the step size does not matter.
    QTest::keyClick(level->slider, level->position() > 0 ? Qt::Key_Left : Qt::Key_Right);
    QTRY_VERIFY(m_model->data(valueIndex(148), Qt::EditRole) != before);
    level->hide();
}

void tst_Va12001Widgets::controlHead_userPicksWithReturnAndEnter()
{
    auto *head = qobject_cast<CvnComboBox *>(m_widgets->widget(Va12001Model::User2ControlHeadRow));
    QVERIFY(head);
    // Picking another entry needs at least two.
    QVERIFY(head->comboBox->count() > 1);
    const int row = Va12001Model::User2ControlHeadRow;
    head->show();
    head->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(head));
    head->comboBox->setFocus();
    QTRY_VERIFY(head->comboBox->hasFocus());

    // The list opened from the keyboard, the next entry taken with Return, then back with Enter.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        const int before = head->comboBox->currentIndex();
        // Entry 0 leads to 1 and any other to 0. One arrow press moves one entry, so the list has
        // to start at 0 or 1; the first pass then goes one way and the second comes back.
        const int wanted = before == 0 ? 1 : 0;
        // F4 opens the list of a QComboBox. The keys after it go to the list's view and not to the
        // box, so the test waits until the view is visible.
        QTest::keyClick(head->comboBox, Qt::Key_F4);
        QAbstractItemView *list = head->comboBox->view();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, wanted > before ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(list, key);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(head->comboBox->currentIndex(), wanted);
        // The box has changed already; the model may follow a little later, hence the waiting
        // comparison.
        QTRY_COMPARE(m_model->data(valueIndex(row), Qt::EditRole).toInt(), wanted);
    }
    head->hide();
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it, as the next line does.
CORVANE_TEST_MAIN(tst_Va12001Widgets)
#include "tst_va12001widgets.moc"
