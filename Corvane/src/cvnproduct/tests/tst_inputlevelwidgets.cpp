/*
 * Checks the group of three sliders (input level, gain, output level) that can stand in a plain
 * container or in a titled group box. The sliders are created through a shared widgets object and
 * looked up there by model row, so the tests reach them without going through the group. An edit
 * travels from the model to the widgets object, which pushes the row into its control;
 * RecordingWidgets notes each such push, and that is how the tests see the output slider being
 * refreshed after a change to the input or the gain. init() builds a new model, widgets object and
 * parent for each test and data row.
 */
#ifndef Q_MOC_RUN
#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "cvnslider.h"
#include "inputlevelgroupbox.h"
#include "inputlevelwidget.h"
#include "logcapture.h"
#include "scrollablegroupbox.h"
#include "testmain.h"
#include "testmodel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#endif

namespace {

// Input level on the Gains table (its last text is "12"), gain on the Levels table, output
// level on the Gains table again.
const int InputRow = TestModel::FirstLevelRow + 4;  // Gain_0
// This row lies on the other level table than its two companions, which is why its slider ends up
// with a different maximum.
const int GainRow = TestModel::FirstLevelRow;       // Volume_0
const int OutputRow = TestModel::FirstLevelRow + 5; // Gain_1
const int OtherRow = TestModel::FirstLevelRow + 6;  // Gain_2

// Records which rows the widgets object was asked to push into their controls.
class RecordingWidgets : public CvnProductWidgets
{
public:
    using CvnProductWidgets::CvnProductWidgets;
    // Notes the row before handing the call on, so the list keeps the order in which pushes began
    // even if one push leads to another. A range of rows is noted by its first row only.
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override
    {
        refreshed << topLeft.row();
        CvnProductWidgets::onModelDataChanged(topLeft, bottomRight);
    }
    QList<int> refreshed;
};

CvnSlider *slider(const CvnProductWidgets &widgets, int row)
{
    // The cast gives null when the row's control is not a CvnSlider, so a test that isn't sure of
    // the row has to check the result.
    return qobject_cast<CvnSlider *>(widgets.widget(row));
}

} // namespace

class tst_InputLevelWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sliders_maximaAndDefaultButtons();
    void change_refreshesOutputSlider_data();
    void change_refreshesOutputSlider();
    void groupBox_title_data();
    void groupBox_title();
    void setEvenrow_allThreeTogether();
    void tooFewRows_noSliders();

private:
    TestModel *m_model = nullptr;
    RecordingWidgets *m_widgets = nullptr;
    QWidget *m_parent = nullptr;
};

void tst_InputLevelWidgets::initTestCase()
{
    // The level tables are put in place once, before init() creates the first model; the maxima
    // checked below depend on them.
    QVERIFY(TestModel::installLevelTables());
}

void tst_InputLevelWidgets::init()
{
    m_model = new TestModel;
    m_model->afterCreated();
    m_model->newFile();
    m_widgets = new RecordingWidgets(m_model);
    m_parent = new QWidget;
}

void tst_InputLevelWidgets::cleanup()
{
    // Taken down in the reverse order of init(): the controls under the parent go first, then the
    // widgets object that was built on the model, and the model last.
    delete m_parent;
    delete m_widgets;
    delete m_model;
}

void tst_InputLevelWidgets::sliders_maximaAndDefaultButtons()
{
    auto *levels = new InputLevelWidget(m_widgets, {InputRow, GainRow, OutputRow},
                                        {QStringLiteral("in"), QStringLiteral("gain"), QStringLiteral("out")}, m_parent);
    QCOMPARE(levels->parent(), m_parent);
    QCOMPARE(levels->container->parentWidget(), m_parent);
    QCOMPARE(levels->container->layout(), levels->layout);
    QCOMPARE(levels->layout->count(), 3);
    QCOMPARE(levels->layout->spacing(), 0);
    QCOMPARE(levels->layout->contentsMargins(), QMargins(0, 0, 0, 0));

    CvnSlider *input = slider(*m_widgets, InputRow);
    CvnSlider *gain = slider(*m_widgets, GainRow);
    CvnSlider *output = slider(*m_widgets, OutputRow);
    // Stops the test here if a slider is missing, as the lines below dereference all three.
    QVERIFY(input && gain && output);
    QCOMPARE(input->objectName(), QStringLiteral("in"));
    QCOMPARE(output->objectName(), QStringLiteral("out"));
    QCOMPARE(levels->layout->itemAt(0)->widget(), input);
    QCOMPARE(levels->layout->itemAt(2)->widget(), output);
    // The input and output maxima come from the maximum-value role; the gain keeps its own.
    QCOMPARE(input->slider->maximum(), 12);
    QCOMPARE(output->slider->maximum(), 12);
    QCOMPARE(gain->slider->maximum(), 5);

    // Default-level buttons on the first two only, whenever the controls are shown.
    m_parent->show();
    // A widget counts as visible only when its ancestors are shown too, so the parent has to be
    // shown before the buttons are checked.
    for (CvnSlider *s : {input, gain, output})
        s->setControlVisibility(true);
    QVERIFY(input->defaultButton->isVisible());
    QVERIFY(gain->defaultButton->isVisible());
    QVERIFY(!output->defaultButton->isVisible());
}

void tst_InputLevelWidgets::change_refreshesOutputSlider_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("outputRefreshes"); // pushes of the output row into its control
    // An edit of the input pushes its own row and, because the output depends on it, the output
    // row once. The count covers the output row alone, so 1 is expected and not 2.
    QTest::newRow("input") << InputRow << QStringLiteral("6") << 1;
    QTest::newRow("gain") << GainRow << QStringLiteral("-9") << 1;
    QTest::newRow("output") << OutputRow << QStringLiteral("9") << 1; // the model's own push only
    // On the same table as the input and output but outside the group, so its change must leave
    // the output slider alone.
    QTest::newRow("other") << OtherRow << QStringLiteral("3") << 0;
}

void tst_InputLevelWidgets::change_refreshesOutputSlider()
{
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(int, outputRefreshes);
    new InputLevelWidget(m_widgets, {InputRow, GainRow, OutputRow},
                         {QStringLiteral("in"), QStringLiteral("gain"), QStringLiteral("out")}, m_parent);
    // Gives the outside row a control of its own, so that the case differs from the others only in
    // not belonging to the group.
    m_widgets->createWidget(CvnProductWidgets::SliderWidget, OtherRow, QStringLiteral("other"), nullptr);
    // Building the sliders may already have caused pushes; from here on the list holds those of
    // the edit alone.
    m_widgets->refreshed.clear();
    QVERIFY(m_model->setData(m_model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole));
    QCOMPARE(m_widgets->refreshed.count(OutputRow), outputRefreshes);
}

void tst_InputLevelWidgets::groupBox_title_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("titled") << QStringLiteral("RX %1 Input To Phones %2").arg(1).arg(2);
    QTest::newRow("untitled") << QString();
}

void tst_InputLevelWidgets::groupBox_title()
{
    QFETCH(QString, title);
    auto *levels = new InputLevelGroupBox(m_widgets, {InputRow, GainRow, OutputRow},
                                          {QStringLiteral("in"), QStringLiteral("gain"), QStringLiteral("out")},
                                          title, m_parent);
    auto *box = qobject_cast<ScrollableGroupBox *>(levels->container);
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), m_parent);
    QVERIFY(box->objectName().isEmpty());
    // Searching direct children only keeps labels deeper inside, such as those of the sliders,
    // from being taken for the title.
    auto *titleLabel = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    QVERIFY(titleLabel);
    m_parent->show();
    // The parent is shown by now, so an invisible label means that the label itself is hidden for
    // an empty title.
    QCOMPARE(titleLabel->isVisible(), !title.isEmpty());
    QCOMPARE(titleLabel->text(), title);
    // The three sliders sit in the box, below its title.
    for (int row : {InputRow, GainRow, OutputRow}) {
        QVERIFY(box->isAncestorOf(slider(*m_widgets, row)));
        // Positions are compared within the box's own coordinates. Without a title the label is
        // hidden and its geometry says nothing, so the check is left out.
        if (!title.isEmpty())
            QVERIFY(slider(*m_widgets, row)->mapTo(box, QPoint(0, 0)).y() >= titleLabel->geometry().bottom());
    }
}

void tst_InputLevelWidgets::setEvenrow_allThreeTogether()
{
    auto *levels = new InputLevelWidget(m_widgets, {InputRow, GainRow, OutputRow},
                                        {QStringLiteral("in"), QStringLiteral("gain"), QStringLiteral("out")}, m_parent);
    // Going false, true, false covers a change in both directions, whatever state the sliders
    // start in.
    for (bool even : {false, true, false}) {
        levels->setEvenrow(even);
        for (int row : {InputRow, GainRow, OutputRow})
            QCOMPARE(slider(*m_widgets, row)->evenrow(), even);
    }
}

void tst_InputLevelWidgets::tooFewRows_noSliders()
{
    CorvaneTest::LogCapture log;
    // Two rows against three names: the group must refuse as a whole, with one warning, rather
    // than build the two sliders it has rows for.
    auto *levels = new InputLevelWidget(m_widgets, {InputRow, GainRow},
                                        {QStringLiteral("in"), QStringLiteral("gain"), QStringLiteral("out")}, m_parent);
    QCOMPARE(log.count(Logger::Warning, QStringLiteral("needs a widgets object")), 1);
    QCOMPARE(levels->layout->count(), 0);
    QVERIFY(m_widgets->widgetList.isEmpty());
    m_widgets->refreshed.clear();
    m_model->setData(m_model->index(InputRow, CvnModel::CurrentValueColumn), QStringLiteral("6"), Qt::EditRole);
    // With no sliders to pass the setting to, this call must simply return.
    levels->setEvenrow(false);
    // Exactly one push, the model's own for the edited row, shows that the refused group did not
    // hook up any refresh of an output row.
    QCOMPARE(m_widgets->refreshed, QList<int>({InputRow}));
}

CORVANE_TEST_MAIN(tst_InputLevelWidgets)
#include "tst_inputlevelwidgets.moc"
