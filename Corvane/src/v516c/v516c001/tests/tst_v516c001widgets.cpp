/*
 * Checks the editing controls built for the rows of the V516C-001 model: their class, name and
 * creation order, what they offer, and how values pass between control and model. One model and
 * one widgets object are made up front and shared, so a value set in one case is still there in
 * the next. Cases therefore set the value they need or read the current one first. Model to
 * control is tested through setData() and dataChanged(), control to model through real key
 * presses, which need a shown and active window.
 */
#ifndef Q_MOC_RUN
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
#include "v516c001model.h"
#include "v516c001widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <memory>
#endif

namespace
{

// Rows 0 to 89 have a control, 90 in all; the model's later rows have none.
const int v516LastRowWithControl = 89;

// The kind of control a row gets, by its class.
enum V516Kind { V516TextEdit, V516Legend, V516RtBox, V516Slider, V516CheckBox, V516Radio };

// Returns int and not V516Kind so that -1 can stand for a null control or a class outside the
// list, which then matches no expected kind.
int v516KindOf(const CvnWidget *control)
{
    if (qobject_cast<const CvnTextEdit *>(control))
        return V516TextEdit;
    if (qobject_cast<const CvnButtonLegend *>(control))
        return V516Legend;
    if (qobject_cast<const CvnRtComboBox *>(control))
        return V516RtBox;
    if (qobject_cast<const CvnSlider *>(control))
        return V516Slider;
    if (qobject_cast<const CvnCheckBox *>(control))
        return V516CheckBox;
    if (qobject_cast<const CvnRadioButton *>(control))
        return V516Radio;
    return -1;
}

// Only direct children are searched, so a label of the same name deeper down does not count.
// isHidden() tells whether the label itself was hidden, which also works while the control is not
// on screen; isVisible() would be false for them all then.
bool v516Name2Shown(const CvnWidget *control)
{
    const auto *label = control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly);
    return label && !label->isHidden();
}

// One run of rows sharing a name pattern and a kind; first and last are both included.
struct V516ExpectedControl {
    int first;
    int last;
    const char *name;
    V516Kind kind;
};

// By row; "%1" is numbered from the table's second column on, row by row.
const V516ExpectedControl v516ExpectedControls[] = {
    {0, 0, "commentsTextEdit", V516TextEdit},
    {1, 20, "buttonLegend", V516Legend},
    {21, 39, "Rt%1", V516RtBox},
    {40, 57, "rxInputLevelSlider", V516Slider},
    {58, 65, "txOutputLevelSlider", V516Slider},
    {66, 66, "rxAudioDetectorSlider", V516Slider},
    {67, 67, "rxCompositeOutputSlider", V516Slider},
    {68, 68, "lightingvoltageButton", V516Radio},
    {69, 70, "duplexCheckBox", V516CheckBox},
    {71, 72, "sideToneSlider", V516Slider},
    {73, 73, "sidetoneEnabledCheckBox", V516CheckBox},
    {74, 74, "muteAudioRxCheckBox", V516CheckBox},
    {75, 75, "muteAudioIcsCheckBox", V516CheckBox},
    {76, 76, "muteAudioMusicCheckBox", V516CheckBox},
    {77, 79, "cvrOutputLevelSlider", V516Slider},
    {80, 80, "musicOutputLevelSlider", V516Slider},
    {81, 81, "musicAttenuationLevelSlider", V516Slider},
    {82, 82, "musicLeftInputLevelSlider", V516Slider},
    {83, 83, "musicRightInputLevelSlider", V516Slider},
    {84, 84, "icsTypeButton", V516Radio},
    {85, 85, "icsType1LoadsButton", V516Radio},
    {86, 86, "icsType2LoadsButton", V516Radio},
    {87, 87, "voxOffDelayTimeSlider", V516Slider},
    {88, 88, "j3Pin18Button", V516Radio},
    {89, 89, "j3Pin23Button", V516Radio},
};

} // namespace

class tst_V516C001Widgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void controls_onlyForRows0To89();
    void controls_namesAndKinds_data();
    void controls_namesAndKinds();
    void controls_creationOrder();
    void rtSelectors_filteredByRowGroup_data();
    void rtSelectors_filteredByRowGroup();
    void rtSelector_userPicksRadioByKeys_data();
    void rtSelector_userPicksRadioByKeys();
    void legends_offerTheModelsChoices();
    void levelSliders_secondNameAndDefaultButton_data();
    void levelSliders_secondNameAndDefaultButton();
    void sliders_rangeFromLevelList_musicInputsTo100();
    void musicInput_followsModelAsPercent();
    void musicInput_userMoveDoesNotReachModel();
    void refresh_invalidTopLeftRefreshesNothing();

private:
    // Values are read and written in the current value column, so the cases need only name a row.
    QModelIndex valueIndex(int row) const { return m_model->index(row, CvnModel::CurrentValueColumn); }

    // Declared before m_widgets, so it is destroyed after it even when cleanupTestCase() has not
    // reset them.
    std::unique_ptr<V516C001Model> m_model;
    std::unique_ptr<V516C001Widgets> m_widgets;
};

// One product's controls for all cases: making them is the slow part.
void tst_V516C001Widgets::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/v516c001/v516c001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
    // The controls are made between afterCreated() and newFile(), so they are already in place for
    // whatever newFile() signals.
    m_model = std::make_unique<V516C001Model>();
    m_model->afterCreated();
    m_widgets = std::make_unique<V516C001Widgets>(m_model.get());
    m_model->newFile();
}

void tst_V516C001Widgets::cleanupTestCase()
{
    // The widgets object deletes the controls no panel took.
    m_widgets.reset();
    // Goes last, since the widgets object was built on a plain pointer to this model.
    m_model.reset();
}

// Three views of the same fact have to agree: widget(row), the model's rowHasWidget(row) and the
// length of widgetList. Row 89 is the last to give a control and row 90 the first to give null.
void tst_V516C001Widgets::controls_onlyForRows0To89()
{
    QCOMPARE(m_model->rowCount(), int(V516C001Model::RowCount));
    for (int row = 0; row < V516C001Model::RowCount; ++row) {
        CvnWidget *control = m_widgets->widget(row);
        QVERIFY2((control != nullptr) == (row <= v516LastRowWithControl), qPrintable(QString::number(row)));
        QCOMPARE(m_model->rowHasWidget(row), row <= v516LastRowWithControl);
        if (control)
            QCOMPARE(control->section(), row);
    }
    // Catches a control that was made but cannot be reached by its row, which the loop would miss.
    QCOMPARE(m_widgets->widgetList.size(), v516LastRowWithControl + 1);
}

void tst_V516C001Widgets::controls_namesAndKinds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    for (const V516ExpectedControl &expected : v516ExpectedControls) {
        for (int row = expected.first; row <= expected.last; ++row) {
            QString name = QString::fromLatin1(expected.name);
            // Only the radio selectors carry the placeholder: row 21 gives 21 - 21 + 1 = 1, so
            // Rt1, and row 39 gives Rt19. Calling arg() on a name without one would make Qt print
            // a warning.
            if (name.contains(QLatin1String("%1")))
                name = name.arg(row - expected.first + 1);
            // The row number is the data tag, so a failure names the row and a single row can be
            // run by itself.
            QTest::addRow("%d", row) << row << name << int(expected.kind);
        }
    }
}

void tst_V516C001Widgets::controls_namesAndKinds()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(int, kind);
    CvnWidget *control = m_widgets->widget(row);
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    QCOMPARE(v516KindOf(control), kind);
    // No panel has taken the control, so it still has no parent and is left for the widgets object
    // to delete.
    QVERIFY(!control->parent());
}

// Creation order is not row order: the receive sliders 40 to 57 follow the radio selectors, 66 and
// 67 come before 58 to 65, and the legends 1 to 20 come last. The pieces add up to 1 + 37 + 2 + 8
// + 11 + 11 + 20 = 90, with both ends of a range counted.
void tst_V516C001Widgets::controls_creationOrder()
{
    QList<int> expected{0};
    expected += CvnModel::rowRange(21, 57);
    expected += {66, 67};
    expected += CvnModel::rowRange(58, 65);
    expected += CvnModel::rowRange(69, 79);
    expected += {84, 85, 86, 80, 81, 82, 83, 87, 68, 88, 89};
    expected += CvnModel::rowRange(1, 20);
    QList<int> made;
    for (const CvnWidget *control : qAsConst(m_widgets->widgetList))
        made << control->section();
    QCOMPARE(made, expected);
}

// The rows sit at the edges of the groups, where an off-by-one would show: 28 is the last
// transceiver row, 29 the first receiver row, 38 the last, and 39 stands alone as the CVR.
void tst_V516C001Widgets::rtSelectors_filteredByRowGroup_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::newRow("COM1") << 21 << "Rt1" << int(Rt::Transceiver);
    QTest::newRow("COM8") << 28 << "Rt8" << int(Rt::Transceiver);
    QTest::newRow("NAV1") << 29 << "Rt9" << int(Rt::Receiver);
    QTest::newRow("DIRECT4") << 38 << "Rt18" << int(Rt::Receiver);
    QTest::newRow("USER CVR") << 39 << "Rt19" << int(Rt::Cvr);
}

void tst_V516C001Widgets::rtSelectors_filteredByRowGroup()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(int, filter);
    auto *box = qobject_cast<CvnRtComboBox *>(m_widgets->widget(row));
    QVERIFY(box);
    QCOMPARE(box->objectName(), name);
    // The search goes through all levels below the box, so the proxy may belong to an inner object
    // such as the combo box.
    auto *proxy = box->findChild<RtsSortFilterProxyModel *>();
    QVERIFY(proxy);
    QCOMPARE(int(proxy->rtTypesFilter()), filter);
}

void tst_V516C001Widgets::rtSelector_userPicksRadioByKeys_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::newRow("COM2, Return") << 22 << int(Qt::Key_Return);
    QTest::newRow("NAV2, Enter") << 30 << int(Qt::Key_Enter);
}

// Opened, moved and chosen at the keyboard; the choice reaches the model as a radio id.
void tst_V516C001Widgets::rtSelector_userPicksRadioByKeys()
{
    QFETCH(int, row);
    QFETCH(int, key);
    auto *box = qobject_cast<CvnRtComboBox *>(m_widgets->widget(row));
    QVERIFY(box);
    // With a single entry there is no neighbour to move to, and the target worked out below would
    // be -1.
    QVERIFY(box->comboBox->count() > 1);
    box->show();
    // Key presses depend on focus, and a widget only gets focus once its window is active, hence
    // the wait before setFocus().
    box->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box));
    box->comboBox->setFocus();
    QTRY_VERIFY(box->comboBox->hasFocus());
    const int before = box->comboBox->currentIndex();
    // The next entry, or the previous one when the current is last: of 5 entries, 2 leads to 3 and
    // 4 leads back to 3. The target thus always differs from the start, so an ignored key cannot
    // pass.
    const int target = before + 1 < box->comboBox->count() ? before + 1 : before - 1;
    // Alt+Down opens the list without changing the selection. The keys after it go to the view,
    // not to the combo box.
    QTest::keyClick(box->comboBox, Qt::Key_Down, Qt::AltModifier);
    QWidget *popup = box->comboBox->view();
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(popup, target > before ? Qt::Key_Down : Qt::Key_Up);
    // Qt::Key_Enter is the key on the numeric keypad, so it is sent with the keypad modifier;
    // Key_Return is the main one.
    QTest::keyClick(popup, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(box->comboBox->currentIndex(), target);
    // Retried until it matches, so the model may be updated a little after the popup closes.
    QTRY_COMPARE(m_model->data(valueIndex(row), Qt::EditRole).toInt(), box->rtId());
    box->hide();
}

void tst_V516C001Widgets::legends_offerTheModelsChoices()
{
    for (int row = V516C001Model::FirstLegendRow; row <= V516C001Model::LastLegendRow; ++row) {
        auto *legend = qobject_cast<CvnButtonLegend *>(m_widgets->widget(row));
        QVERIFY(legend);
        const QStringList choices = m_model->data(valueIndex(row), CvnModel::LookupValuesRole).toStringList();
        // With no choices the loop below would check nothing and the row would pass.
        QVERIFY2(!choices.isEmpty(), qPrintable(QString::number(row)));
        // The popup offers the fixed legends, sorted (and entries for custom ones after them).
        legend->onClicked();
        QStringList offered;
        for (int i = 0; i < legend->listWidget->count(); ++i)
            offered << legend->listWidget->item(i)->text();
        // Only presence is checked, so extra entries and their order do not matter here.
        for (const QString &choice : choices)
            QVERIFY2(offered.contains(choice), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(choice)));
        legend->listWidget->hide();
    }
}

// The receive and transmit groups are sampled at their first and last rows. The three CVR rows all
// show a second name, but only the first of them, 77, offers the default button.
void tst_V516C001Widgets::levelSliders_secondNameAndDefaultButton_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("secondName");
    QTest::addColumn<bool>("defaultButton");
    QTest::newRow("rx COM1") << 40 << true << true;
    QTest::newRow("rx DIRECT4") << 57 << true << true;
    QTest::newRow("tx COM1") << 58 << true << true;
    QTest::newRow("tx COM8") << 65 << true << true;
    QTest::newRow("detector") << 66 << false << false;
    QTest::newRow("composite") << 67 << false << false;
    QTest::newRow("sidetone") << 71 << false << false;
    QTest::newRow("artificial sidetone") << 72 << false << false;
    QTest::newRow("cvr") << 77 << true << true;
    QTest::newRow("cvr 2 x") << 78 << true << false;
    QTest::newRow("cvr 1/2") << 79 << true << false;
    QTest::newRow("music out") << 80 << false << false;
    QTest::newRow("vox") << 87 << false << false;
}

void tst_V516C001Widgets::levelSliders_secondNameAndDefaultButton()
{
    QFETCH(int, row);
    QFETCH(bool, secondName);
    QFETCH(bool, defaultButton);
    auto *slider = qobject_cast<CvnSlider *>(m_widgets->widget(row));
    QVERIFY(slider);
    QCOMPARE(v516Name2Shown(slider), secondName);
    QCOMPARE(slider->showDefaultButton, defaultButton);
    // The button shows with the slider, where offered.
    slider->setControlVisibility(true);
    QCOMPARE(!slider->defaultButton->isHidden(), defaultButton);
    QCOMPARE(slider->defaultButton->text(), QStringLiteral("Default Level"));
}

// A level slider's position is an index into the row's list of levels, so a list of 64 would give
// a maximum of 63. The music inputs, 82 and 83, use hundredths instead and run to 100 whatever
// their list holds.
void tst_V516C001Widgets::sliders_rangeFromLevelList_musicInputsTo100()
{
    for (int row = 0; row <= v516LastRowWithControl; ++row) {
        auto *slider = qobject_cast<CvnSlider *>(m_widgets->widget(row));
        if (!slider)
            continue;
        const int entries = m_model->data(valueIndex(row), CvnModel::LookupValuesRole).toStringList().size();
        const bool musicInput = row == 82 || row == 83;
        QCOMPARE(slider->slider->maximum(), musicInput ? 100 : entries - 1);
    }
}

void tst_V516C001Widgets::musicInput_followsModelAsPercent()
{
    auto *slider = qobject_cast<CvnSlider *>(m_widgets->widget(V516C001Model::MusicLeftInputLevelRow));
    QVERIFY(slider);
    const QModelIndex index = valueIndex(V516C001Model::MusicLeftInputLevelRow);
    // setData() has to take the value although the row is not enabled; the slider then shows it
    // times 100.
    QVERIFY(m_model->setData(index, 0.5, Qt::EditRole));
    QCOMPARE(slider->position(), 50);
    QCOMPARE(slider->valueLabelText(), QStringLiteral("<b>[0.50 Vrms]</b>"));
    // The levels are fixed on this product: the row is never enabled, nor is its slider.
    QVERIFY(!m_model->flags(index).testFlag(Qt::ItemIsEnabled));
    QVERIFY(!slider->isEnabled());
    // A level held just under its hundredths keeps them.
    QVERIFY(m_model->setData(index, 0.57, Qt::EditRole));
    QCOMPARE(slider->position(), 57);
}

void tst_V516C001Widgets::musicInput_userMoveDoesNotReachModel()
{
    auto *slider = qobject_cast<CvnSlider *>(m_widgets->widget(V516C001Model::MusicRightInputLevelRow));
    QVERIFY(slider);
    const QModelIndex index = valueIndex(V516C001Model::MusicRightInputLevelRow);
    const QVariant before = m_model->data(index, Qt::EditRole);
    // Enabled as an editable row would be; the user's move still stays in the slider.
    slider->setEnabled(true);
    slider->show();
    slider->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(slider));
    slider->slider->setFocus();
    QTRY_VERIFY(slider->slider->hasFocus());
    const int position = slider->position();
    // Left lowers the slider, but at 0 it would have no effect, so Right is used there. Either way
    // the key has room to move it.
    QTest::keyClick(slider->slider, position > 0 ? Qt::Key_Left : Qt::Key_Right);
    // Shows that the key had an effect; without this, an unchanged model would prove nothing.
    QVERIFY(slider->position() != position);
    QCOMPARE(m_model->data(index, Qt::EditRole), before);
    slider->hide();

    // A level slider does reach the model: the keys did arrive.
    auto *level = qobject_cast<CvnSlider *>(m_widgets->widget(V516C001Model::MusicOutputLevelRow));
    const QModelIndex levelIndex = valueIndex(V516C001Model::MusicOutputLevelRow);
    const QVariant levelBefore = m_model->data(levelIndex, Qt::EditRole);
    level->show();
    level->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(level));
    level->slider->setFocus();
    QTRY_VERIFY(level->slider->hasFocus());
    QTest::keyClick(level->slider, level->position() > 0 ? Qt::Key_Left : Qt::Key_Right);
    QTRY_VERIFY(m_model->data(levelIndex, Qt::EditRole) != levelBefore);
    level->hide();
}

// The controls are first put out of step with the model, then dataChanged() is emitted by hand. A
// control that keeps its odd value was not refreshed, and one that returns to the model's value
// was.
void tst_V516C001Widgets::refresh_invalidTopLeftRefreshesNothing()
{
    auto *mute = qobject_cast<CvnCheckBox *>(m_widgets->widget(V516C001Model::MuteRxRow));
    auto *music = qobject_cast<CvnSlider *>(m_widgets->widget(V516C001Model::MusicLeftInputLevelRow));
    QVERIFY(mute && music);
    // Off the product's 0.400, whatever ran before.
    QVERIFY(m_model->setData(valueIndex(V516C001Model::MusicLeftInputLevelRow), 0.25, Qt::EditRole));
    const Qt::CheckState state = mute->checkState();
    const Qt::CheckState other = state == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    mute->setCheckState(other);
    // 7 is neither the old position nor the 25 that the model's 0.25 stands for, so a refresh
    // cannot go unnoticed.
    music->setPosition(7);

    const QModelIndex last = valueIndex(V516C001Model::RowCount - 1);
    // An invalid index has row -1, so a loop over bare row numbers from there to the last row
    // would reach all the controls.
    emit m_model->dataChanged(QModelIndex(), last);
    QCOMPARE(mute->checkState(), other);
    QCOMPARE(music->position(), 7);
    // A range that runs backwards is empty.
    emit m_model->dataChanged(last, valueIndex(0));
    QCOMPARE(mute->checkState(), other);
    QCOMPARE(music->position(), 7);

    // The valid full range brings both controls back to the model, 0.25 becoming 25. This shows
    // that they do listen to the signal, which gives the unchanged values above their meaning.
    emit m_model->dataChanged(valueIndex(0), last);
    QCOMPARE(mute->checkState(), state);
    QCOMPARE(music->position(), 25);
}

CORVANE_TEST_MAIN(tst_V516C001Widgets)
#include "tst_v516c001widgets.moc"
