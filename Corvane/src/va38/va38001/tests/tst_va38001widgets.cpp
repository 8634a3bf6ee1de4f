// The VA38-001's controls: one per row 0 to 113, their kinds, names and settings, and the music
// input sliders that show a fraction as percent.
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvncheckbox.h"
#include "cvnlabel.h"
#include "cvnmodel.h"
#include "cvnradiobutton.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "cvntextedit.h"
#include "rtsfile.h"
#include "rtssortfilterproxymodel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va38001model.h"
#include "va38001widgets.h"

#include <QLabel>
#include <QListWidget>

#include <memory>
#endif

namespace
{

// Rows count from 0, so 113 as the last one means 114 controls; the model's rows after it have
// none.
const int Va38001LastRowWithControl = 113;

// Passed through the test tables as plain int, which needs no meta-type registration.
enum Va38001Kind { Va38001TextEdit, Va38001Legend, Va38001RtBox, Va38001Slider, Va38001CheckBox, Va38001Radio, Va38001Label };

// Returns the first kind whose cast succeeds, or -1 for a null control or a class not listed. A
// new kind derived from one of these has to be tested before its base, or it would be reported as
// the base.
int va38001KindOf(const CvnWidget *control)
{
    if (qobject_cast<const CvnTextEdit *>(control))
        return Va38001TextEdit;
    if (qobject_cast<const CvnButtonLegend *>(control))
        return Va38001Legend;
    if (qobject_cast<const CvnRtComboBox *>(control))
        return Va38001RtBox;
    if (qobject_cast<const CvnSlider *>(control))
        return Va38001Slider;
    if (qobject_cast<const CvnCheckBox *>(control))
        return Va38001CheckBox;
    if (qobject_cast<const CvnRadioButton *>(control))
        return Va38001Radio;
    if (qobject_cast<const CvnLabel *>(control))
        return Va38001Label;
    return -1;
}

// Looks only at the control's own children, so a label of the same name deeper down does not
// count. isHidden is used because the controls are never put on screen here: isVisible would be
// false for every label, while isHidden tells whether this label itself was hidden. A control
// without the label counts as not showing it.
bool va38001Name2Shown(const CvnWidget *control)
{
    const auto *label = control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly);
    return label && !label->isHidden();
}

} // namespace

class tst_Va38001Widgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void controls_oneForEachRowUpTo113();
    void controls_namesAndKinds_data();
    void controls_namesAndKinds();
    void rtSelectors_filteredByRowGroup_data();
    void rtSelectors_filteredByRowGroup();
    void legends_offerTheModelsChoices();
    void levelSliders_secondNameAndDefaultButton_data();
    void levelSliders_secondNameAndDefaultButton();
    void musicInput_followsModelAsPercent_data();
    void musicInput_followsModelAsPercent();
    void musicInput_otherColumnsAndInvalidIndexes_leaveItAlone();

private:
    // Declared before the widgets, which are built on a raw pointer to it: members are destroyed
    // in reverse order, so the model outlives them even if cleanupTestCase does not run.
    std::unique_ptr<Va38001Model> m_model;
    std::unique_ptr<Va38001Widgets> m_widgets;
};

// One product's controls for all cases: making them is the slow part.
void tst_Va38001Widgets::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // The radio file is opened after the staging and before the model and its radio selectors are
    // made.
    RtsFile::instance()->openFiles();
    m_model = std::make_unique<Va38001Model>();
    m_model->afterCreated();
    m_widgets = std::make_unique<Va38001Widgets>(m_model.get());
    // The new file is started last, when the controls are already attached to the model.
    m_model->newFile();
}

void tst_Va38001Widgets::cleanupTestCase()
{
    // The widgets object deletes the controls no panel took.
    m_widgets.reset();
    m_model.reset();
}

// Checks both directions: each row up to 113 has a control that knows its own row, and each later
// row gives null. The list size at the end catches controls that are made but belong to no row.
void tst_Va38001Widgets::controls_oneForEachRowUpTo113()
{
    QCOMPARE(m_model->rowCount(), int(Va38001Model::RowCount));
    for (int row = 0; row < Va38001Model::RowCount; ++row) {
        CvnWidget *control = m_widgets->widget(row);
        QVERIFY2((control != nullptr) == (row <= Va38001LastRowWithControl), qPrintable(QString::number(row)));
        if (control)
            QCOMPARE(control->section(), row);
    }
    QCOMPARE(m_widgets->widgetList.size(), 114);
}

// Lists the expected name and kind for each row from 0 to 113 without a gap. Names are not unique:
// the 13 rows 39 to 51 all share rxInputLevelSlider, so the row, not the name, identifies a
// control.
void tst_Va38001Widgets::controls_namesAndKinds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    const auto add = [](int first, int last, const QString &name, Va38001Kind kind) {
        for (int row = first; row <= last; ++row)
            QTest::addRow("%d", row) << row << name << int(kind);
    };
    add(0, 0, QStringLiteral("commentsTextEdit"), Va38001TextEdit);
    // The number in the name counts from 0 while the legend rows start at 1: row 1 is
    // buttonLegend0 and row 23 is buttonLegend22.
    for (int row = 1; row <= 23; ++row)
        add(row, row, QStringLiteral("buttonLegend%1").arg(row - 1), Va38001Legend);
    // The same shift for the radio selectors: row 24 is Rt0 and row 38 is Rt14.
    for (int row = 24; row <= 38; ++row)
        add(row, row, QStringLiteral("Rt%1").arg(row - 24), Va38001RtBox);
    add(39, 51, QStringLiteral("rxInputLevelSlider"), Va38001Slider);
    add(52, 53, QStringLiteral("rxAudioDetectorSlider"), Va38001Slider);
    add(54, 55, QStringLiteral("rxCompositeOutputSlider"), Va38001Slider);
    add(56, 56, QStringLiteral("direct3EnabledLeftCheckBox"), Va38001CheckBox);
    add(57, 57, QStringLiteral("direct3EnabledRightCheckBox"), Va38001CheckBox);
    add(58, 63, QStringLiteral("txOutputLevelSlider"), Va38001Slider);
    add(64, 64, QStringLiteral("txTimeOutCheckBox"), Va38001CheckBox);
    add(65, 65, QStringLiteral("duplexCheckBox"), Va38001CheckBox);
    add(66, 68, QStringLiteral("sideToneSlider"), Va38001Slider);
    add(69, 74, QStringLiteral("cvrOutputLevelSlider"), Va38001Slider);
    add(75, 75, QStringLiteral("icsTypeButton"), Va38001Radio);
    add(76, 76, QStringLiteral("icsType1LoadsButton"), Va38001Radio);
    add(77, 77, QStringLiteral("icsType2LoadsButton"), Va38001Radio);
    add(78, 78, QStringLiteral("lightingvoltageButton"), Va38001Radio);
    add(79, 80, QStringLiteral("musicOutputLevelSlider"), Va38001Slider);
    add(81, 82, QStringLiteral("musicAttenuationLevelSlider"), Va38001Slider);
    add(83, 83, QStringLiteral("musicLeftInputLevelSlider"), Va38001Slider);
    add(84, 84, QStringLiteral("musicRightInputLevelSlider"), Va38001Slider);
    add(85, 85, QStringLiteral("voxOffDelayTimeSlider"), Va38001Slider);
    add(86, 86, QStringLiteral("muteAudioRxCheckBox"), Va38001CheckBox);
    add(87, 87, QStringLiteral("muteAudioIcsCheckBox"), Va38001CheckBox);
    add(88, 88, QStringLiteral("muteAudioMusicCheckBox"), Va38001CheckBox);
    add(89, 100, QStringLiteral("simulcastCheckBox"), Va38001CheckBox);
    add(101, 101, QStringLiteral("noteLabel"), Va38001Label);
    add(102, 102, QStringLiteral("paxUserAssignmentButton"), Va38001Radio);
    add(103, 103, QStringLiteral("paxRxAudioEnabledCheckBox"), Va38001CheckBox);
    add(104, 104, QStringLiteral("paxLegacyIcsModeCheckBox"), Va38001CheckBox);
    // In row order from 105: the first name belongs to row 105 and the ninth to row 113, so
    // inserting a name shifts all those after it.
    const char *pins[] = {"j1Pin1Button",  "j1Pin13Button", "j1Pin14Button", "j1Pin15Button",           "j2Pin6Button",
                          "j2Pin23Button", "j2Pin40Button", "j3Pin15Button", "directAudioRoutingButton"};
    for (int i = 0; i < 9; ++i)
        add(105 + i, 105 + i, QLatin1String(pins[i]), Va38001Radio);
}

void tst_Va38001Widgets::controls_namesAndKinds()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(int, kind);
    CvnWidget *control = m_widgets->widget(row);
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    QCOMPARE(va38001KindOf(control), kind);
    // No panel is made in this test, so nothing has taken the controls over and the widgets object
    // still has to delete them.
    QVERIFY(!control->parent());
    // The framework's main panel finds the comments editor by its name.
    if (row == 0)
        QCOMPARE(m_widgets->widget(QStringLiteral("commentsTextEdit")), control);
}

// The 15 selector rows fall into three groups: six transceivers from 24, seven receivers from 30,
// and the last two with the CVR type.
void tst_Va38001Widgets::rtSelectors_filteredByRowGroup_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("type");
    for (int row = 24; row <= 29; ++row)
        QTest::addRow("%d", row) << row << int(Rt::Transceiver);
    for (int row = 30; row <= 36; ++row)
        QTest::addRow("%d", row) << row << int(Rt::Receiver);
    QTest::newRow("37") << 37 << int(Rt::Cvr);
    QTest::newRow("38") << 38 << int(Rt::Cvr);
}

void tst_Va38001Widgets::rtSelectors_filteredByRowGroup()
{
    QFETCH(int, row);
    QFETCH(int, type);
    auto *box = qobject_cast<CvnRtComboBox *>(m_widgets->widget(row));
    QVERIFY(box);
    // The filter is read from the proxy model the box holds as a child, so this checks the type
    // the selector is set to and not which radios the staged file happens to contain.
    auto *proxy = box->findChild<RtsSortFilterProxyModel *>();
    QVERIFY(proxy);
    QCOMPARE(int(proxy->rtTypesFilter()), type);
}

// Compares what the model allows for each legend row with what the control lists after a click.
// The slot is called directly, so no mouse event or visible panel is needed.
void tst_Va38001Widgets::legends_offerTheModelsChoices()
{
    for (int row = Va38001Model::FirstLegendRow; row <= Va38001Model::LastLegendRow; ++row) {
        auto *legend = qobject_cast<CvnButtonLegend *>(m_widgets->widget(row));
        QVERIFY(legend);
        const QStringList choices =
            m_model->data(m_model->index(row, CvnModel::CurrentValueColumn), CvnModel::LookupValuesRole).toStringList();
        // With one choice or none, the comparison below would prove little or nothing, so this
        // guards the test itself.
        QVERIFY2(choices.size() > 1, qPrintable(QString::number(row)));
        legend->onClicked();
        QStringList offered;
        for (int i = 0; i < legend->listWidget->count(); ++i)
            offered << legend->listWidget->item(i)->text();
        // Checked one way only: each of the model's choices must be offered, but the list may hold
        // further entries.
        for (const QString &choice : choices)
            QVERIFY2(offered.contains(choice), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(choice)));
        // Put away before the next row, so that the opened lists do not pile up over the 23
        // legends.
        legend->listWidget->hide();
    }
}

// Covers the slider rows only; the gaps, such as 56 to 57, 64 to 65 and 75 to 78, are check boxes
// and radio buttons. In the CVR rows 69 to 74 only 69 and 72 have the default button, the first of
// each three.
void tst_Va38001Widgets::levelSliders_secondNameAndDefaultButton_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("secondName");
    QTest::addColumn<bool>("defaultButton");
    const auto add = [](int first, int last, bool secondName, bool defaultButton) {
        for (int row = first; row <= last; ++row)
            QTest::addRow("%d", row) << row << secondName << defaultButton;
    };
    add(39, 51, true, true);
    add(52, 55, false, false);
    add(58, 63, true, true);
    add(66, 68, false, false);
    add(69, 69, true, true);
    add(70, 71, true, false);
    add(72, 72, true, true);
    add(73, 74, true, false);
    add(79, 85, false, false);
}

void tst_Va38001Widgets::levelSliders_secondNameAndDefaultButton()
{
    QFETCH(int, row);
    QFETCH(bool, secondName);
    QFETCH(bool, defaultButton);
    auto *slider = qobject_cast<CvnSlider *>(m_widgets->widget(row));
    QVERIFY(slider);
    QCOMPARE(va38001Name2Shown(slider), secondName);
    QCOMPARE(slider->showDefaultButton, defaultButton);
}

// The cases pin how a fraction becomes a slider position: digits past the hundredths are cut off,
// not rounded (0.379 gives 37, 0.999 gives 99), and values above 1 stop at 100. 0.57 times 100
// comes out just below 57 in a double, so a bare cut would give 56. The text case shows that a
// string value is converted too.
void tst_Va38001Widgets::musicInput_followsModelAsPercent_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("position");
    const int left = Va38001Model::MusicLeftInputLevelRow;
    const int right = Va38001Model::MusicRightInputLevelRow;
    // A fraction held as a double sits just under its hundredths: 0.57 must stay 57.
    QTest::newRow("default text") << left << QVariant(QStringLiteral("0.400")) << 40;
    QTest::newRow("0.57") << left << QVariant(0.57) << 57;
    QTest::newRow("0.29") << right << QVariant(0.29) << 29;
    QTest::newRow("truncated") << right << QVariant(0.379) << 37;
    QTest::newRow("0.999") << left << QVariant(0.999) << 99;
    QTest::newRow("full") << right << QVariant(1.0) << 100;
    QTest::newRow("above 1") << left << QVariant(1.5) << 100;
}

void tst_Va38001Widgets::musicInput_followsModelAsPercent()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(int, position);
    auto *slider = qobject_cast<CvnSlider *>(m_widgets->widget(row));
    QVERIFY(slider);
    // One step per percent; the expected positions hold only with this range.
    QCOMPARE(slider->slider->maximum(), 100);
    const QModelIndex index = m_model->index(row, CvnModel::CurrentValueColumn);
    // Away from the value first, so that the case's change is one.
    m_model->setData(index, 0.11, Qt::EditRole);
    // A refused value would leave the slider at 11, so the write itself is checked before the
    // position.
    QVERIFY(m_model->setData(index, value, Qt::EditRole));
    QCOMPARE(slider->position(), position);
    // The label shows the model's own text for the value in brackets, not the percent the slider
    // stands at.
    QCOMPARE(slider->valueLabelText(), QStringLiteral("<b>[%1]</b>").arg(m_model->data(index).toString()));
    // The product keeps these levels fixed: shown, never enabled.
    QVERIFY(!slider->isEnabled());
}

// Each step sends a change the slider must ignore, then one it must follow. Since the model keeps
// 0.5 throughout, a slider that reacted wrongly would jump back to 50.
void tst_Va38001Widgets::musicInput_otherColumnsAndInvalidIndexes_leaveItAlone()
{
    const int row = Va38001Model::MusicLeftInputLevelRow;
    auto *slider = qobject_cast<CvnSlider *>(m_widgets->widget(row));
    QVERIFY(slider);
    const QModelIndex index = m_model->index(row, CvnModel::CurrentValueColumn);
    QVERIFY(m_model->setData(index, 0.5, Qt::EditRole));
    QCOMPARE(slider->position(), 50);
    // 7 is a marker that does not match the model: as long as it stays, no update has reached the
    // slider.
    slider->setPosition(7);
    emit m_model->dataChanged(m_model->index(row, CvnModel::PreviousValueColumn),
                              m_model->index(row, CvnModel::PreviousValueColumn));
    QCOMPARE(slider->position(), 7);
    // Starts at the value cell but ends in the next row's name column, so a valid first index
    // alone is not enough to move the slider.
    emit m_model->dataChanged(index, m_model->index(row + 1, CvnModel::NameColumn));
    QCOMPARE(slider->position(), 7);
    // Called directly, as the slot has to cope with an invalid index at either end: first the
    // start, then the end.
    m_widgets->onModelDataChanged(QModelIndex(), index);
    QCOMPARE(slider->position(), 7);
    m_widgets->onModelDataChanged(index, QModelIndex());
    QCOMPARE(slider->position(), 7);
    // A change of the value column moves it back.
    emit m_model->dataChanged(index, index);
    // Also shows that the earlier 7s came from ignored changes and not from a slider that had
    // stopped following the model.
    QCOMPARE(slider->position(), 50);
}

CORVANE_TEST_MAIN(tst_Va38001Widgets)
#include "tst_va38001widgets.moc"
