/*
 * Checks the controls made for the rows of a Va39001Model: which rows get one, its object name,
 * class and options, and how slider and model values pass between each other. One model and one
 * widgets object, built before the first case and torn down after the last, serve all cases, so
 * values set by one case stay for the next. Table cases read their rows from the matching _data
 * slot, while the music input cases put the model or slider in the state they need first. Moc
 * skips the includes, as it needs only the class declaration.
 */
#ifndef Q_MOC_RUN
#include "cvnaudiofilechooser.h"
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvncheckbox.h"
#include "cvnmodel.h"
#include "cvnradiobutton.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "cvntextedit.h"
#include "rtsfile.h"
#include "rtssortfilterproxymodel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001model.h"
#include "va39001widgets.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <memory>
#endif

namespace
{

// Rows count from 0, so a last row of 90 means 91 controls; the list size check adds the 1 back.
const int LastRowWithControl = 90;

// The kind of control a row gets, by its class.
enum Kind { TextEdit, Legend, RtBox, Slider, CheckBox, Radio, AudioChooser };

// Asks for each class in turn, and the first cast that succeeds decides. A class derived from
// another one in this chain would have to be asked for before its base, or it would be taken for
// the base.
Kind kindOf(const CvnWidget *control)
{
    if (qobject_cast<const CvnTextEdit *>(control))
        return TextEdit;
    if (qobject_cast<const CvnButtonLegend *>(control))
        return Legend;
    if (qobject_cast<const CvnRtComboBox *>(control))
        return RtBox;
    if (qobject_cast<const CvnSlider *>(control))
        return Slider;
    if (qobject_cast<const CvnAudioFileChooser *>(control))
        return AudioChooser;
    if (qobject_cast<const CvnCheckBox *>(control))
        return CheckBox;
    if (qobject_cast<const CvnRadioButton *>(control))
        return Radio;
    return static_cast<Kind>(-1);
}

// Looks only among the control's direct children, so a label of the same name deeper down is not
// found. A control without such a label counts as not showing a second name.
bool name2Shown(const CvnWidget *control)
{
    const auto *label =
        control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly);
    // isHidden() rather than isVisible(): a child of a control that has not been shown yet is not
    // visible, but it is hidden only if it was told to be. The controls can thus be checked
    // without opening a window.
    return label && !label->isHidden();
}

} // namespace

// Qt Test calls the private slots in the order declared, with initTestCase first and
// cleanupTestCase last. A slot ending in _data is not a case itself; it fills the table for the
// slot of the same name, which then runs once per table row.
class tst_Va39001Widgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void controls_onlyForRowsUpTo90();
    void controls_namesAndKinds_data();
    void controls_namesAndKinds();
    void rtSelectors_filteredByRowGroup_data();
    void rtSelectors_filteredByRowGroup();
    void legends_offerTheModelsChoices();
    void levelSliders_secondNameAndDefaultButton_data();
    void levelSliders_secondNameAndDefaultButton();
    void musicInput_followsModelAsPercent();
    void musicInput_userMoveDoesNotReachModel();
    void musicInput_rangeOverOtherColumns_goesToBase();

private:
    // Declared before the widgets because they are built on a plain pointer to it: members are
    // destroyed in reverse order, so the model outlives them even without cleanupTestCase.
    std::unique_ptr<Va39001Model> m_model;
    std::unique_ptr<Va39001Widgets> m_widgets;
};

// One product's controls for all cases: making them is the slow part.
void tst_Va39001Widgets::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    RtsFile::instance()->openFiles();
    m_model = std::make_unique<Va39001Model>();
    m_model->afterCreated();
    m_widgets = std::make_unique<Va39001Widgets>(m_model.get());
    m_model->newFile();
}

void tst_Va39001Widgets::cleanupTestCase()
{
    // The widgets object deletes the controls no panel took.
    m_widgets.reset();
    // Only after the widgets, which were given a raw pointer to this model.
    m_model.reset();
}

void tst_Va39001Widgets::controls_onlyForRowsUpTo90()
{
    QCOMPARE(m_model->rowCount(), int(Va39001Model::RowCount));
    for (int row = 0; row < Va39001Model::RowCount; ++row) {
        CvnWidget *control = m_widgets->widget(row);
        // Compares both ways: row 90 must have a control, and a later row must return null. The
        // message gives the row, which a failure inside the loop would not show.
        QVERIFY2((control != nullptr) == (row <= LastRowWithControl),
                 qPrintable(QString::number(row)));
        if (control)
            QCOMPARE(control->section(), row);
    }
    // One control per row, nothing more.
    QCOMPARE(m_widgets->widgetList.size(), LastRowWithControl + 1);
}

// The table covers rows 0 to 90 without a gap. Each entry is tagged with its row number, so a
// failure names the row.
void tst_Va39001Widgets::controls_namesAndKinds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    // The kind goes in as int because the column is declared as int, and the streamed type must
    // match the column's.
    const auto add = [](int row, const QString &name, Kind kind) {
        QTest::addRow("%d", row) << row << name << int(kind);
    };
    add(0, QStringLiteral("commentsTextEdit"), TextEdit);
    // The names count from 0 but the rows from 1: row 1 is buttonLegend0 and row 19 is
    // buttonLegend18.
    for (int row = 1; row <= 19; ++row)
        add(row, QStringLiteral("buttonLegend%1").arg(row - 1), Legend);
    // Row 20 is Rt0, row 32 is Rt12.
    for (int row = 20; row <= 32; ++row)
        add(row, QStringLiteral("Rt%1").arg(row - 20), RtBox);
    // These rows share one object name, so a name alone does not tell which row a control belongs
    // to; the tests look controls up by row.
    for (int row = 33; row <= 44; ++row)
        add(row, QStringLiteral("rxInputLevelSlider"), Slider);
    add(45, QStringLiteral("rxAudioDetectorSlider"), Slider);
    add(46, QStringLiteral("rxCompositeOutputSlider"), Slider);
    for (int row = 47; row <= 52; ++row)
        add(row, QStringLiteral("txOutputLevelSlider"), Slider);
    add(53, QStringLiteral("txTimeOutCheckBox"), CheckBox);
    add(54, QStringLiteral("txFM2DuplexCheckBox"), CheckBox);
    add(55, QStringLiteral("va39001rxSideToneSlider"), Slider);
    add(56, QStringLiteral("va39001paSideToneSlider"), Slider);
    add(57, QStringLiteral("multifunctionswitchButton"), Radio);
    for (int row = 58; row <= 60; ++row)
        add(row, QStringLiteral("j1Pin14Button"), Radio);
    add(61, QStringLiteral("j2Pin6Button"), Radio);
    add(62, QStringLiteral("j2Pin11Button"), Radio);
    add(63, QStringLiteral("j2Pin12Button"), Radio);
    add(64, QStringLiteral("j2Pin13Button"), Radio);
    add(65, QStringLiteral("muteAudioRxCheckBox"), CheckBox);
    add(66, QStringLiteral("muteAudioIcsCheckBox"), CheckBox);
    add(67, QStringLiteral("muteAudioAlertCheckBox"), CheckBox);
    add(68, QStringLiteral("muteAudioMusicCheckBox"), CheckBox);
    add(69, QStringLiteral("CvrRt"), RtBox);
    for (int row = 70; row <= 72; ++row)
        add(row, QStringLiteral("cvrOutputLevelSlider"), Slider);
    add(73, QStringLiteral("musicOutputLevelSlider"), Slider);
    add(74, QStringLiteral("musicAttenuationLevelSlider"), Slider);
    add(75, QStringLiteral("musicDmeRearSelectorCheckBox"), CheckBox);
    add(76, QStringLiteral("musicLeftInputLevelSlider"), Slider);
    add(77, QStringLiteral("musicRightInputLevelSlider"), Slider);
    add(78, QStringLiteral("icsTypeButton"), Radio);
    add(79, QStringLiteral("icsType1LoadsButton"), Radio);
    add(80, QStringLiteral("icsType2LoadsButton"), Radio);
    add(81, QStringLiteral("lightingvoltageButton"), Radio);
    add(82, QStringLiteral("voxOffDelayTimeSlider"), Slider);
    add(83, QStringLiteral("paxDropCordEnableCheckBox"), CheckBox);
    add(84, QStringLiteral("alertStoreInFileCheckBox"), CheckBox);
    // Choosers and sliders sit in two blocks of three, not in pairs: alert 1 has its chooser in
    // row 86 and its slider in row 89. The last entry is row 90.
    for (int alert = 0; alert < 3; ++alert) {
        add(85 + alert, QStringLiteral("alertAudioFile%1Chooser").arg(alert), AudioChooser);
        add(88 + alert, QStringLiteral("alertLevel%1Slider").arg(alert), Slider);
    }
}

void tst_Va39001Widgets::controls_namesAndKinds()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(int, kind);
    CvnWidget *control = m_widgets->widget(row);
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    QCOMPARE(int(kindOf(control)), kind);
    // Without a parent, the control is still the widgets object's to delete.
    QVERIFY(!control->parent());
}

// Covers each row that the names table lists as RtBox: 20 to 32, and 69.
void tst_Va39001Widgets::rtSelectors_filteredByRowGroup_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("type");
    for (int row = 20; row <= 24; ++row)
        QTest::addRow("%d", row) << row << int(Rt::Transceiver);
    for (int row = 25; row <= 31; ++row)
        QTest::addRow("%d", row) << row << int(Rt::Receiver);
    QTest::newRow("32") << 32 << int(Rt::PA);
    QTest::newRow("69") << 69 << int(Rt::Cvr);
}

void tst_Va39001Widgets::rtSelectors_filteredByRowGroup()
{
    QFETCH(int, row);
    QFETCH(int, type);
    auto *box = qobject_cast<CvnRtComboBox *>(m_widgets->widget(row));
    QVERIFY(box);
    // Searched by type alone, so the proxy may sit at any depth below the box.
    auto *proxy = box->findChild<RtsSortFilterProxyModel *>();
    QVERIFY(proxy);
    QCOMPARE(int(proxy->rtTypesFilter()), type);
}

void tst_Va39001Widgets::legends_offerTheModelsChoices()
{
    for (int row = Va39001Model::FirstButtonRow; row <= Va39001Model::LastButtonRow; ++row) {
        auto *legend = qobject_cast<CvnButtonLegend *>(m_widgets->widget(row));
        QVERIFY(legend);
        const QStringList choices = m_model
                                        ->data(m_model->index(row, CvnModel::CurrentValueColumn),
                                               CvnModel::LookupValuesRole)
                                        .toStringList();
        // With an empty list the loop over the choices below would pass without checking anything.
        QVERIFY2(!choices.isEmpty(), qPrintable(QString::number(row)));
        // The popup offers the fixed legends (and entries for custom ones after them).
        legend->onClicked();
        QStringList offered;
        for (int i = 0; i < legend->listWidget->count(); ++i)
            offered << legend->listWidget->item(i)->text();
        // Only presence is checked, so extra entries and a different order in the popup are
        // accepted.
        for (const QString &choice : choices)
            QVERIFY2(offered.contains(choice),
                     qPrintable(QStringLiteral("row %1: %2").arg(row).arg(choice)));
        // Closes this row's popup before the next row opens its own.
        legend->listWidget->hide();
    }
}

// The two options are independent: row 70 has both, rows 71 and 72 have the second name only, and
// row 45 has neither.
void tst_Va39001Widgets::levelSliders_secondNameAndDefaultButton_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("secondName");
    QTest::addColumn<bool>("defaultButton");
    QTest::newRow("rx first") << 33 << true << true;
    QTest::newRow("rx direct") << 44 << true << true;
    QTest::newRow("detector") << 45 << false << false;
    QTest::newRow("composite") << 46 << false << false;
    QTest::newRow("tx first") << 47 << true << true;
    QTest::newRow("tx pa") << 52 << true << true;
    QTest::newRow("sidetone") << 55 << false << false;
    QTest::newRow("cvr") << 70 << true << true;
    QTest::newRow("cvr double") << 71 << true << false;
    QTest::newRow("cvr half") << 72 << true << false;
    QTest::newRow("music out") << 73 << false << false;
}

void tst_Va39001Widgets::levelSliders_secondNameAndDefaultButton()
{
    QFETCH(int, row);
    QFETCH(bool, secondName);
    QFETCH(bool, defaultButton);
    auto *slider = qobject_cast<CvnSlider *>(m_widgets->widget(row));
    QVERIFY(slider);
    QCOMPARE(name2Shown(slider), secondName);
    QCOMPARE(slider->showDefaultButton, defaultButton);
}

void tst_Va39001Widgets::musicInput_followsModelAsPercent()
{
    auto *slider =
        qobject_cast<CvnSlider *>(m_widgets->widget(Va39001Model::MusicLeftInputLevelRow));
    QVERIFY(slider);
    QCOMPARE(slider->slider->maximum(), 100);
    const QModelIndex index =
        m_model->index(Va39001Model::MusicLeftInputLevelRow, CvnModel::CurrentValueColumn);
    // The model holds a fraction and the slider a position from 0 to 100, so 0.5 becomes 50.
    QVERIFY(m_model->setData(index, 0.5, Qt::EditRole));
    QCOMPARE(m_model->data(index, Qt::EditRole).toDouble(), 0.5);
    QCOMPARE(slider->position(), 50);
    QCOMPARE(slider->valueLabelText(),
             QStringLiteral("<b>[%1]</b>").arg(m_model->data(index).toString()));
    // The VA39-001 keeps the music input levels fixed: the row is not enabled, nor is its slider.
    QVERIFY(!m_model->flags(index).testFlag(Qt::ItemIsEnabled));
    QVERIFY(!slider->isEnabled());

    // Truncated, not rounded; a level held just under its hundredths keeps them.
    QVERIFY(m_model->setData(index, 0.379, Qt::EditRole));
    // 0.379 is 37.9 percent: truncation gives 37 where rounding would give 38.
    QCOMPARE(slider->position(), 37);
    QVERIFY(m_model->setData(index, 0.57, Qt::EditRole));
    // In double arithmetic 0.57 * 100 comes out just below 57, so plain truncation would give 56.
    QCOMPARE(slider->position(), 57);
}

void tst_Va39001Widgets::musicInput_userMoveDoesNotReachModel()
{
    auto *slider =
        qobject_cast<CvnSlider *>(m_widgets->widget(Va39001Model::MusicRightInputLevelRow));
    QVERIFY(slider);
    const QModelIndex index =
        m_model->index(Va39001Model::MusicRightInputLevelRow, CvnModel::CurrentValueColumn);
    const QVariant before = m_model->data(index, Qt::EditRole);
    // Enabled as a variant's editable row would be; the user's move still stays in the slider.
    slider->setEnabled(true);
    slider->show();
    QVERIFY(QTest::qWaitForWindowExposed(slider));
    slider->slider->setFocus();
    // Focus may arrive only after further events, so this polls instead of checking once.
    QTRY_VERIFY(slider->slider->hasFocus());
    const int position = slider->position();
    // At position 0 the Left key could not move the slider, so Right is used there; either way the
    // key has room to act.
    QTest::keyClick(slider->slider, position > 0 ? Qt::Key_Left : Qt::Key_Right);
    // Without this check, an unchanged model could simply mean that the key had no effect.
    QVERIFY(slider->position() != position);
    QCOMPARE(m_model->data(index, Qt::EditRole), before);
    slider->hide();

    // Another slider does reach the model: the keys did arrive.
    auto *level = qobject_cast<CvnSlider *>(m_widgets->widget(Va39001Model::MusicOutputLevelRow));
    const QModelIndex levelIndex =
        m_model->index(Va39001Model::MusicOutputLevelRow, CvnModel::CurrentValueColumn);
    const QVariant levelBefore = m_model->data(levelIndex, Qt::EditRole);
    level->show();
    level->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(level));
    level->slider->setFocus();
    QTRY_VERIFY(level->slider->hasFocus());
    QTest::keyClick(level->slider, level->position() > 0 ? Qt::Key_Left : Qt::Key_Right);
    // Polls, so the model may take the new value a little after the key press.
    QTRY_VERIFY(m_model->data(levelIndex, Qt::EditRole) != levelBefore);
    level->hide();
}

void tst_Va39001Widgets::musicInput_rangeOverOtherColumns_goesToBase()
{
    auto *slider =
        qobject_cast<CvnSlider *>(m_widgets->widget(Va39001Model::MusicLeftInputLevelRow));
    QVERIFY(slider);
    const QModelIndex index =
        m_model->index(Va39001Model::MusicLeftInputLevelRow, CvnModel::CurrentValueColumn);
    QVERIFY(m_model->setData(index, 0.5, Qt::EditRole));
    // Sets slider and model apart: the slider stands at 7 while the model still holds 0.5. Any
    // refresh from the model would show as a jump to 50.
    slider->setPosition(7);
    // A change over all columns is not a value change of its own: the base ignores it.
    emit m_model->dataChanged(
        index, m_model->index(Va39001Model::MusicRightInputLevelRow, CvnModel::MemoryConfigColumn));
    QCOMPARE(slider->position(), 7);
    // A change of the value column alone moves the slider back.
    emit m_model->dataChanged(index, index);
    // The signal carries only indexes, no value, so the 50 comes from reading 0.5 from the model
    // again.
    QCOMPARE(slider->position(), 50);
}

// The class is defined in a source file, so its moc output is included here, after the full
// definition it depends on.
CORVANE_TEST_MAIN(tst_Va39001Widgets)
#include "tst_va39001widgets.moc"
