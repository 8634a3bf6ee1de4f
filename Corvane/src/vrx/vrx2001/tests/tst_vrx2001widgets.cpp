// The VRX2-001's controls: which rows get one, of which kind and name, with which settings, and
// the music input sliders that show a fraction as percent.
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvncombobox.h"
#include "cvnmodel.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "productcontrols.h"
#include "rtsfile.h"
#include "rtssortfilterproxymodel.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vrx2001model.h"
#include "vrx2001widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSlider>

#include <algorithm>
#include <memory>
#endif

namespace {

// The music input rows with flags a test can open: the product's own never enable them.
class Vrx2001OpenMusicModel : public Vrx2001Model
{
public:
    // Adds the two flags to the product's own instead of replacing them, and only for the two
    // music input rows while musicOpen is set.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags result = Vrx2001Model::flags(index);
        if (musicOpen && (index.row() == MusicLeftInputLevelRow || index.row() == MusicRightInputLevelRow))
            result |= Qt::ItemIsEnabled | Qt::ItemIsEditable;
        return result;
    }
    // Changing it sends no signal, so a test has to call onModelDataChanged itself before a
    // control can follow the new flags.
    bool musicOpen = false;
};

using Vrx2001Controls = CorvaneTest::ProductControls<Vrx2001OpenMusicModel, Vrx2001Widgets>;

// "kind name filter default name2" of a row's control; "-" when the row has none.
QString vrx2001ControlDump(const CvnWidget *control)
{
    if (!control)
        return QStringLiteral("-");
    // Stays 0 for a control without a proxy model, which is what the table expects for kinds other
    // than the Rt combo boxes.
    QString filter = QStringLiteral("0");
    if (const auto *proxy = control->findChild<RtsSortFilterProxyModel *>())
        filter = QString::number(int(proxy->rtTypesFilter()));
    // Null for a control that is not a slider; the default field is then "-".
    const auto *slider = qobject_cast<const CvnSlider *>(control);
    // Looks at direct children only, so a label of the same name deeper inside the control is not
    // taken for its own.
    const auto *name2 = control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly);
    // A full result reads "CvnSlider txOutputLevelSlider 0 default name2". The label is asked for
    // isHidden rather than isVisible, because a label is not visible as long as its window is not
    // shown, even if it was never hidden.
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName(), filter,
             slider && slider->showDefaultButton ? QStringLiteral("default") : QStringLiteral("-"),
             name2 && !name2->isHidden() ? QStringLiteral("name2") : QStringLiteral("-"));
}

} // namespace

// One model with its set of controls is built once and shared by the tests. A value, a flag or a
// label changed in one test is still there in the next, so tests set up what they depend on or put
// it back.
class tst_Vrx2001Widgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void controls_dump_data();
    void controls_dump();
    void controls_madeInTableOrder();
    void choices_legendsAndControlHeads();
    void musicInput_fractionAsPercent_data();
    void musicInput_fractionAsPercent();
    void musicInput_enabledOnlyByItsFlags();
    void musicInput_otherColumnGoesToTheBase();

private:
    std::unique_ptr<Vrx2001Controls> m_controls;
};

void tst_Vrx2001Widgets::initTestCase()
{
    // Files are staged first, then opened by RtsFile, and only then are the model and its controls
    // built.
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
    m_controls = std::make_unique<Vrx2001Controls>();
}

void tst_Vrx2001Widgets::cleanupTestCase()
{
    // Destroys the widgets at the end of the run, while the application object they need still
    // exists.
    m_controls.reset();
}

// Builds the expected dump for each row number in a map, then adds one data row for each row of
// the model, so a control that appears where none belongs fails as well as a missing one.
void tst_Vrx2001Widgets::controls_dump_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    QMap<int, QString> rows;
    // Enters the same expectation for the rows first to last, both included. In the name, %n
    // becomes the row less 107: row 108 gives Rt1, row 118 Rt11 and row 127 Rt20.
    const auto put = [&rows](int first, int last, const QString &kind, const QString &name, int filter = 0,
                             bool withDefault = false, bool name2 = false) {
        for (int row = first; row <= last; ++row)
            rows[row] = QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(kind, QString(name).replace(QLatin1String("%n"), QString::number(row - 107)))
                            .arg(filter)
                            .arg(withDefault ? "default" : "-", name2 ? "name2" : "-");
    };
    put(0, 0, "CvnTextEdit", "commentsTextEdit");
    put(1, 19, "CvnButtonLegend", "buttonLegend");
    put(39, 53, "CvnToggleSwitch", "toggleSwitch");
    put(54, 54, "CvnMomentaryToggleSwitch", "toggleSwitch");
    put(71, 84, "CvnKnob", "rtvolumeKnob");
    put(85, 87, "CvnKnob", "volumeKnob");
    put(88, 88, "CvnRotaryKnob", "txRotaryKnob");
    put(107, 107, "CvnCheckBox", "lockButtonLegends");
    // The 20 Rt rows share one kind and differ in the filter of their proxy: 1 for the first ten,
    // 2 for the next eight, 4 for the last two.
    put(108, 117, "CvnRtComboBox", "Rt%n", 1);
    put(118, 125, "CvnRtComboBox", "Rt%n", 2);
    put(126, 127, "CvnRtComboBox", "Rt%n", 4);
    put(128, 145, "CvnSlider", "rxInputLevelSlider", 0, true, true);
    put(146, 155, "CvnSlider", "txOutputLevelSlider", 0, true, true);
    put(156, 156, "CvnSlider", "rxAudioDetectorSlider");
    put(157, 158, "CvnSlider", "rxCompositeOutputSlider");
    put(159, 160, "CvnSlider", "dirRxVolumeSlider");
    put(161, 164, "CvnCheckBox", "duplexCheckBox");
    put(165, 168, "CvnSlider", "sideToneSlider");
    put(169, 172, "CvnCheckBox", "sidetoneEnabledCheckBox");
    put(173, 173, "CvnRadioButton", "passengerAssignmentButton");
    put(174, 174, "CvnRadioButton", "headsetImpedanceButton");
    put(176, 176, "CvnCheckBox", "muteAudioRxCheckBox");
    put(177, 177, "CvnCheckBox", "muteAudioIcsCheckBox");
    put(178, 178, "CvnCheckBox", "muteAudioMusicCheckBox");
    // Within 179 to 184 only the first row of each three, 179 and 182, has the default button; the
    // second name label is on all six.
    put(179, 179, "CvnSlider", "cvrOutputLevelSlider", 0, true, true);
    put(180, 181, "CvnSlider", "cvrOutputLevelSlider", 0, false, true);
    put(182, 182, "CvnSlider", "cvrOutputLevelSlider", 0, true, true);
    put(183, 184, "CvnSlider", "cvrOutputLevelSlider", 0, false, true);
    put(185, 185, "CvnSlider", "musicOutputLevelSlider");
    // Rows 185 to 188 alternate between output level and attenuation, so they are entered singly
    // and not as a range.
    put(187, 187, "CvnSlider", "musicOutputLevelSlider");
    put(186, 186, "CvnSlider", "musicAttenuationLevelSlider");
    put(188, 188, "CvnSlider", "musicAttenuationLevelSlider");
    put(189, 189, "CvnSlider", "musicLeftInputLevelSlider");
    put(190, 190, "CvnSlider", "musicRightInputLevelSlider");
    put(191, 191, "CvnRadioButton", "icsTypeButton");
    put(192, 192, "CvnRadioButton", "icsType1LoadsButton");
    put(193, 193, "CvnRadioButton", "icsType2LoadsButton");
    put(194, 194, "CvnSlider", "voxOffDelayTimeSlider");
    put(195, 196, "CvnComboBox", "controlHeadTypeComboBox");
    put(197, 197, "CvnRadioButton", "j3Pin5Button");
    put(198, 198, "CvnRadioButton", "j3Pin18Button");
    put(199, 199, "CvnRadioButton", "j3Pin23Button");
    put(213, 218, "CvnRadioButton", "messageTriggerButton", 0, false, true);
    put(219, 221, "CvnRadioButton", "messagePlayBackButton");
    put(222, 222, "CvnCheckBox", "messageTriggerPriorityCheckBox");
    put(223, 228, "CvnSlider", "phonesLevelSlider", 0, true);
    put(229, 231, "CvnAudioFileChooser", "messageFileChooser");
    // A row that no call above entered falls back to "-", the dump of a row without a control.
    for (int row = 0; row < 235; ++row)
        QTest::addRow("%d", row) << row << rows.value(row, QStringLiteral("-"));
}

// Every row of the model, the second user's face (20-38, 55-70, 89-106), row 175, the derived
// pins 200-212 and the message data rows 232-234 without a control.
void tst_Vrx2001Widgets::controls_dump()
{
    QFETCH(int, row);
    QFETCH(QString, expected);
    // Ties the 235 data rows to the model: if it grows or shrinks, this fails instead of leaving
    // rows untested.
    QCOMPARE(m_controls->model.rowCount(), 235);
    CvnWidget *control = m_controls->widgets->widget(row);
    QCOMPARE(vrx2001ControlDump(control), expected);
    // A control has to carry the number of the row it was looked up by, since the order test
    // identifies controls by their section.
    if (control)
        QCOMPARE(control->section(), row);
}

// The creation order of the table: the radios before the levels, the face after the messages.
void tst_Vrx2001Widgets::controls_madeInTableOrder()
{
    QList<int> order;
    // qAsConst keeps the loop from detaching, and so copying, the shared list.
    for (const CvnWidget *control : qAsConst(m_controls->widgets->widgetList))
        order << control->section();
    // Comes before the comparison of the lists, so a control too many or too few shows as a plain
    // count. The ranges below add up to the same 165.
    QCOMPARE(order.size(), 165);
    QList<int> expected{0};
    // Appends the rows first to last, both included.
    const auto range = [&expected](int first, int last) {
        for (int row = first; row <= last; ++row)
            expected << row;
    };
    range(108, 145);
    // Creation does not follow the row numbers: 156 to 160 come before 146 to 155.
    range(156, 160);
    range(146, 155);
    range(161, 174);
    // Starts at 176, as row 175 has no control.
    range(176, 184);
    range(191, 193);
    // The two output levels, 185 and 187, are made before the two attenuations, 186 and 188.
    expected << 185 << 187 << 186 << 188 << 189 << 190 << 194 << 195 << 196;
    range(197, 199);
    range(213, 231);
    range(1, 19);
    range(39, 54);
    range(71, 84);
    // The volume knobs come as 86, 87, 85, followed by the selector and the legend lock.
    expected << 86 << 87 << 85 << 88 << 107;
    QCOMPARE(order, expected);
}

// Compares what the controls offer with what the model lists under LookupValuesRole, for the
// button legends and then for the two control head boxes.
void tst_Vrx2001Widgets::choices_legendsAndControlHeads()
{
    const CvnModel &model = m_controls->model;
    const auto choices = [&model](int row) {
        return model.data(model.index(row, CvnModel::CurrentValueColumn), CvnModel::LookupValuesRole).toStringList();
    };
    for (int row = 1; row <= 19; ++row) {
        auto *legend = qobject_cast<CvnButtonLegend *>(m_controls->widgets->widget(row));
        QVERIFY(legend);
        // More than one choice is demanded, so that two empty lists cannot pass as equal.
        QVERIFY(choices(row).size() > 1);
        // Called directly in place of a mouse click; the entries of the list are read after it.
        legend->onClicked();
        QStringList offered;
        for (int i = 0; i < legend->listWidget->count(); ++i)
            offered << legend->listWidget->item(i)->text();
        // Put away again, so that no list stays open while the next legend is tried.
        legend->listWidget->hide();
        // The choices (sorted by the list), then the list's own entries (new legend and the like).
        QStringList expected = choices(row);
        // Cuts the list's own entries off the end. This relies on the choices standing first.
        offered = offered.mid(0, expected.size());
        // Both sides are sorted because the list has an order of its own, so just the content is
        // compared.
        std::sort(offered.begin(), offered.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(offered, expected);
    }
    for (int row : {195, 196}) {
        auto *heads = qobject_cast<CvnComboBox *>(m_controls->widgets->widget(row));
        QVERIFY(heads);
        auto *box = heads->findChild<QComboBox *>();
        QVERIFY(box);
        QStringList offered;
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        QVERIFY(choices(row).size() > 1);
        // Not sorted here: the box has to offer the choices in the model's order.
        QCOMPARE(offered, choices(row));
        auto *value = heads->findChild<QLabel *>(QStringLiteral("valuelabel"), Qt::FindDirectChildrenOnly);
        // Either way of showing no value label will do, having none or hiding it.
        QVERIFY(!value || value->isHidden());
    }
}

// The model holds a fraction, the slider stands at whole percent, and the label shows the fraction
// with two decimals.
void tst_Vrx2001Widgets::musicInput_fractionAsPercent_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::newRow("left 0.45") << 189 << 0.45 << 45 << "<b>[0.45 Vrms]</b>";
    // Cut toward zero, 0.29 x 100 would sit at 28.
    QTest::newRow("left 0.29") << 189 << 0.29 << 29 << "<b>[0.29 Vrms]</b>";
    // A second value that falls just short in binary: 0.57 x 100 comes out slightly below 57 and
    // would be cut to 56.
    QTest::newRow("right 0.57") << 190 << 0.57 << 57 << "<b>[0.57 Vrms]</b>";
    QTest::newRow("right 1.00") << 190 << 1.0 << 100 << "<b>[1.00 Vrms]</b>";
    QTest::newRow("left 0.10") << 189 << 0.1 << 10 << "<b>[0.10 Vrms]</b>";
}

void tst_Vrx2001Widgets::musicInput_fractionAsPercent()
{
    QFETCH(int, row);
    QFETCH(double, value);
    QFETCH(int, position);
    QFETCH(QString, label);
    auto *slider = qobject_cast<CvnSlider *>(m_controls->widgets->widget(row));
    QVERIFY(slider);
    auto *inner = slider->findChild<QSlider *>();
    QVERIFY(inner);
    // One step of the slider is one hundredth, so 1.00 is the upper end.
    QCOMPARE(inner->maximum(), 100);
    // Setting the model's value has to be enough to move the slider; no update is called by hand
    // at this point.
    QVERIFY(m_controls->model.setData(m_controls->value(row), value, Qt::EditRole));
    QCOMPARE(inner->value(), position);
    QCOMPARE(slider->valueLabelText(), label);
    // Rows 0 to 234 at once: the music rows by the same rule, nothing looked up.
    slider->setPosition(0);
    // The slider was moved to 0 just before, so it can only be back at the position if this wide
    // change reached the music row too.
    m_controls->widgets->onModelDataChanged(m_controls->value(0), m_controls->value(234));
    QCOMPARE(inner->value(), position);
}

// The slider's enabled state has to follow the model's flags in both directions, on a change of
// its own row and on one that spans the model.
void tst_Vrx2001Widgets::musicInput_enabledOnlyByItsFlags()
{
    Vrx2001OpenMusicModel &model = m_controls->model;
    auto *slider = qobject_cast<CvnSlider *>(m_controls->widgets->widget(189));
    QVERIFY(slider);
    model.musicOpen = false;
    // Enabled by hand first, so the check below proves that the update switched it off.
    slider->setEnabled(true);
    m_controls->widgets->onModelDataChanged(m_controls->value(189), m_controls->value(189));
    QVERIFY(!slider->isEnabled());
    model.musicOpen = true;
    m_controls->widgets->onModelDataChanged(m_controls->value(189), m_controls->value(189));
    QVERIFY(slider->isEnabled());
    model.musicOpen = false;
    // Here the row is in the middle of the changed range and not one of its corners.
    m_controls->widgets->onModelDataChanged(m_controls->value(0), m_controls->value(234));
    QVERIFY(!slider->isEnabled());
}

// A name change of the music row renames its control as any other row's does.
void tst_Vrx2001Widgets::musicInput_otherColumnGoesToTheBase()
{
    auto *slider = qobject_cast<CvnSlider *>(m_controls->widgets->widget(189));
    QVERIFY(slider);
    const QModelIndex name = m_controls->model.index(189, CvnModel::NameColumn);
    const QString text = m_controls->model.data(name, Qt::DisplayRole).toString();
    QVERIFY(!text.isEmpty());
    // A wrong text first, so the right one can only come from the update.
    slider->setNameLabelText(QStringLiteral("stale"));
    // Kept to show that a change in the name column leaves the value alone.
    const int position = slider->findChild<QSlider *>()->value();
    m_controls->widgets->onModelDataChanged(name, name);
    QCOMPARE(slider->nameLabelText(), text);
    QCOMPARE(slider->findChild<QSlider *>()->value(), position);
    // Invalid corners change nothing.
    slider->setNameLabelText(QStringLiteral("stale"));
    // Only the first corner is invalid; the valid second one must not be enough to cause an
    // update.
    m_controls->widgets->onModelDataChanged(QModelIndex(), name);
    QCOMPARE(slider->nameLabelText(), QStringLiteral("stale"));
    // Puts the right name back in place of the stale one, as the control is shared with other
    // tests.
    m_controls->widgets->onModelDataChanged(name, name);
}

CORVANE_TEST_MAIN(tst_Vrx2001Widgets)
#include "tst_vrx2001widgets.moc"
