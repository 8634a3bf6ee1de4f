// The VA15-001's controls and settings page: the controls the factory makes, where the page
// places them, what a mic impedance change does to the mic level slider, the report and the
// comparison.
#ifndef Q_MOC_RUN
#include "audiosystemsmodel.h"
#include "cvnslider.h"
#include "cvnwidget.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "nonaircraftradios.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va15001model.h"
#include "va15001settingspanel.h"
#include "va15001widgets.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextStream>

#include <memory>
#endif

namespace {

// The second legs keep values of their own, so that a comparison that took them in would show.
class Va15001OwnLegsModel : public Va15001Model
{
public:
    // Rows from MicAttenuateMinusRow on, which is row 17, return the value passed in, and lower
    // rows go through the base class. Without this a test could not make a second leg differ while
    // its first leg stays equal.
    QVariant valueEditRole(const int &row, const QVariant &value) const override
    {
        return row >= MicAttenuateMinusRow ? value : Va15001Model::valueEditRole(row, value);
    }
};

// One product's model, controls and settings page.
struct Va15001PanelsFixture {
    // The order matters: the controls are built on the model and the page on the controls, and
    // newFile comes after both so that they exist when the rows get their values. The controls are
    // noted before init places them on the page. With ownLegs the model keeps separate second
    // legs, which only the comparison test needs.
    explicit Va15001PanelsFixture(bool ownLegs = false)
    {
        if (ownLegs)
            model = std::make_unique<Va15001OwnLegsModel>();
        else
            model = std::make_unique<Va15001Model>();
        model->afterCreated();
        widgets = std::make_unique<Va15001Widgets>(model.get());
        panel = std::make_unique<Va15001SettingsPanel>(widgets.get());
        model->newFile();
        for (CvnWidget *control : qAsConst(widgets->widgetList))
            controls << control;
        panel->init();
    }
    // The page goes first, because a graphics proxy deletes the widget it holds. Controls deleted
    // that way have become null in the list, and deleting null does nothing, so the loop frees
    // just those that are left. This has to happen before the members themselves are destroyed.
    ~Va15001PanelsFixture()
    {
        panel.reset();
        for (const QPointer<CvnWidget> &control : qAsConst(controls))
            delete control.data();
    }
    // The result of setData is dropped here, so a test that depends on the edit being accepted has
    // to read the row back, as compare_rowsOneToSixteen does.
    void setRow(int row, const QVariant &value)
    {
        model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
    }
    // Passing the fixture's own page gives the plain report; passing another fixture's page gives
    // the comparison report with its enclosing division.
    QString report(const SectionPanel *other) const
    {
        QString html;
        QTextStream stream(&html);
        panel->output(stream, other);
        stream.flush();
        return html;
    }
    // Null if the row has no control or the control is not a slider, so a test checks the result
    // before it uses the label helpers.
    CvnSlider *micLevel() const
    {
        return qobject_cast<CvnSlider *>(widgets->widget(Va15001Model::MicAttenuatePlusRow));
    }
    // Finds the label by object name among the slider's descendants. A missing label gives an
    // empty string, which fails the caller's comparison without a crash. The slider itself has to
    // exist.
    QString micLevelLabel(const char *name) const
    {
        const QLabel *label = micLevel()->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QString();
    }
    // Asks the model for the text that the slider should show, so that label and model can be
    // compared for the same role.
    QString micLevelRole(int role) const
    {
        return model->data(model->index(Va15001Model::MicAttenuatePlusRow, CvnModel::CurrentValueColumn), role)
            .toString();
    }

    // Members are destroyed in reverse order, so the controls, which were given a raw pointer to
    // the model, go before it. Keep the model declared first.
    std::unique_ptr<Va15001Model> model;
    std::unique_ptr<Va15001Widgets> widgets;
    std::unique_ptr<Va15001SettingsPanel> panel;
    // Guarded pointers, because the page may delete a control before the destructor reaches it.
    QList<QPointer<CvnWidget>> controls;
};

} // namespace

class tst_Va15001Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void widgets_kindsAndNames_data();
    void widgets_kindsAndNames();
    void panel_placesControls_data();
    void panel_placesControls();
    void panel_switchPictures();
    void micImpedance_relabelsMicLevelSlider_data();
    void micImpedance_relabelsMicLevelSlider();
    void report_headingsAndRows();
    void compare_rowsOneToSixteen_data();
    void compare_rowsOneToSixteen();
};

void tst_Va15001Panels::initTestCase()
{
    // The files have to be staged before the radio table below is created from them. Dropping the
    // audio systems instance makes the next use build a new one with the staged files in place.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va15001/va15001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/audiosystems.csv")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/non-aircraftradios.csv")));
    AudioSystemsModel::destroyInstance();
    g_nonAircraftRadios = new NonAircraftRadios;
}

void tst_Va15001Panels::cleanupTestCase()
{
    // The global is cleared after the delete so that nothing finds a dangling pointer.
    delete g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    AudioSystemsModel::destroyInstance();
}

void tst_Va15001Panels::widgets_kindsAndNames_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("rightAligned");

    // Row, object name, class and whether the value is right-aligned. Of the looked-up labels, the
    // radio's rows 12 to 15 are right-aligned and the audio system's rows 9 to 11 are not.
    const QList<std::tuple<int, const char *, const char *, bool>> rows{
        {0, "commentsTextEdit", "CvnTextEdit", false},
        {5, "va15001micLevelSlider", "CvnSlider", false},
        {7, "va15001sideToneLevelSlider", "CvnSlider", false},
        {8, "va15001rxAttenuateLevelSlider", "CvnSlider", false},
        {4, "va15001micBiasButton", "CvnRadioButton", false},
        {3, "va15001micImpedanceButton", "CvnRadioButton", false},
        {6, "va15001sidetoneEnabledButton", "CvnRadioButton", false},
        {1, "va15aircraftAudioSystemWidget", "CvnCsvModelComboBox", false},
        {9, "va15001aircraftAudioSystemMicOutputWidget", "CvnLabel", false},
        {10, "va15001aircraftAudioSystemMicBiasRequiredWidget", "CvnLabel", false},
        {11, "va15001aircraftAudioSystemReceiveInputLevelWidget", "CvnLabel", false},
        {2, "va15nonaircraftRadioWidget", "CvnCsvModelComboBox", false},
        {12, "va15001radioReceiveOutputWidget", "CvnLabel", true},
        {13, "va15001radioMicInputWidget", "CvnLabel", true},
        {14, "va15001radioMicOutputImpedanceWidget", "CvnLabel", true},
        {15, "va15001radioSidetoneRequiredWidget", "CvnLabel", true}};
    for (const auto &[row, name, className, right] : rows)
        QTest::addRow("row %d", row) << row << QString::fromLatin1(name) << QString::fromLatin1(className) << right;
    // These rows have no control. The empty name tells the test to expect a null pointer.
    for (int row : {16, 17, 18, 19})
        QTest::addRow("row %d", row) << row << QString() << QString() << false;
}

void tst_Va15001Panels::widgets_kindsAndNames()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(bool, rightAligned);
    Va15001PanelsFixture fixture;
    // One control for each of rows 0 to 15.
    QCOMPARE(fixture.widgets->widgetList.size(), 16);
    CvnWidget *control = fixture.widgets->widget(row);
    if (name.isEmpty()) {
        QVERIFY(!control);
        return;
    }
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    if (auto *slider = qobject_cast<CvnSlider *>(control)) {
        // The default-level button is there from the start.
        QVERIFY(slider->showDefaultButton);
        // isHidden looks at the button's own state, so this holds even though the page is never
        // shown; isVisible would also depend on the parents.
        QVERIFY(!slider->defaultButton->isHidden());
    }
    if (className == QLatin1String("CvnLabel")) {
        // Only direct children are searched, so a label of the same name deeper inside the control
        // cannot stand in for it.
        const QLabel *value = control->findChild<QLabel *>(QStringLiteral("valuelabel"), Qt::FindDirectChildrenOnly);
        QVERIFY(value);
        // The whole alignment is compared: a value that is right-aligned but not vertically
        // centred counts as not right-aligned.
        QCOMPARE(value->alignment() == (Qt::AlignRight | Qt::AlignVCenter), rightAligned);
    }
}

void tst_Va15001Panels::panel_placesControls_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<qreal>("z");

    // Row, x and y in scene coordinates. Row 0, the comments, has no entry here.
    const QList<std::tuple<int, int, int>> places{{1, 26, 62},    {11, 26, 142},  {10, 26, 364},  {9, 26, 536},
                                                  {8, 480, 152},  {6, 480, 224},  {7, 480, 242},  {4, 304, 364},
                                                  {5, 480, 550},  {3, 786, 620},  {2, 952, 62},   {12, 1012, 142},
                                                  {15, 1012, 224}, {13, 1012, 536}, {14, 1012, 620}};
    for (const auto &[row, x, y] : places) {
        // The two choosers are combo boxes. At z 2 they are stacked above the controls at 0, so
        // that an opened list is not covered by its neighbours.
        const bool chooser = row == Va15001Model::AudioSystemRow || row == Va15001Model::RadioRow;
        QTest::addRow("row %d", row) << row << QPointF(x, y) << qreal(chooser ? 2 : 0);
    }
}

void tst_Va15001Panels::panel_placesControls()
{
    QFETCH(int, row);
    QFETCH(QPointF, place);
    QFETCH(qreal, z);
    Va15001PanelsFixture fixture;
    // A row without a proxy gives null, and the check below ends the test before the pointer is
    // used.
    QGraphicsProxyWidget *proxy = fixture.panel->proxies.value(row);
    QVERIFY(proxy);
    QCOMPARE(proxy->scene(), fixture.panel->view->graphicsScene);
    // The proxy has to hold the very control that the factory made, not a second one of the same
    // kind.
    QCOMPARE(proxy->widget(), fixture.widgets->widget(row));
    QCOMPARE(proxy->pos(), place);
    QCOMPARE(proxy->zValue(), z);
}

void tst_Va15001Panels::panel_switchPictures()
{
    Va15001PanelsFixture fixture;
    QCOMPARE(fixture.panel->title, QStringLiteral("Settings"));
    QCOMPARE(fixture.panel->backgroundPixmapName(), QStringLiteral(":/images/VA15-001 Block Diagram"));
    QVERIFY(!fixture.panel->backgroundItem->pixmap().isNull());
    // The pictures belong to the switch positions of a new file, since the fixture changes no row
    // after newFile.
    const QList<std::tuple<QGraphicsPixmapItem *, const char *, QPointF>> switches{
        {fixture.panel->micBiasSwitchItem, ":/images/SW1-DN", QPointF(325, 408)},
        {fixture.panel->micImpedanceSwitchItem, ":/images/SW2-UP", QPointF(846, 523)}};
    for (const auto &[item, picture, place] : switches) {
        QVERIFY(item);
        QCOMPARE(item->scene(), fixture.panel->view->graphicsScene);
        QCOMPARE(item->pos(), place);
        // Pixmaps have no equality operator, so their images are compared. Two null images are
        // equal, which is why the next check is needed: it catches a picture that failed to load
        // on both sides.
        QCOMPARE(item->pixmap().toImage(), QPixmap(QLatin1String(picture)).toImage());
        QVERIFY(!item->pixmap().isNull());
    }
}

void tst_Va15001Panels::micImpedance_relabelsMicLevelSlider_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("relabelled");
    // Only a change of the impedance row may relabel the slider. The other two rows show that the
    // page looks at which row changed.
    QTest::newRow("mic impedance") << int(Va15001Model::MicImpedanceRow) << true;
    QTest::newRow("mic level") << int(Va15001Model::MicAttenuatePlusRow) << false;
    QTest::newRow("mic bias") << int(Va15001Model::MicBiasRow) << false;
}

void tst_Va15001Panels::micImpedance_relabelsMicLevelSlider()
{
    QFETCH(int, row);
    QFETCH(bool, relabelled);
    Va15001PanelsFixture fixture;
    CvnSlider *slider = fixture.micLevel();
    QVERIFY(slider);
    // Marks that only a relabelling replaces.
    slider->setMinimumValueLabelText(QStringLiteral("old min"));
    slider->setMaximumValueLabelText(QStringLiteral("old max"));
    // A maximum that no relabelling gives here, since the table chosen afterwards ends at 7.
    slider->setMaximum(1);
    // Read before the change, so the test works whichever impedance a new file starts with. The
    // expected minimum below is chosen from this old value.
    const int impedance = fixture.model->data(fixture.model->index(Va15001Model::MicImpedanceRow, 0), Qt::EditRole).toInt();
    // The impedance is really switched to its other value, because the labels have to come from
    // the other table.
    if (row == Va15001Model::MicImpedanceRow) {
        fixture.setRow(row, impedance == 1 ? 0 : 1);
    } else {
        // For the other rows the signal is sent without changing a value. Whatever the slider does
        // then is a response to the row number alone.
        const QModelIndex index = fixture.model->index(row, CvnModel::CurrentValueColumn);
        emit fixture.model->dataChanged(index, index);
    }
    if (!relabelled) {
        QCOMPARE(fixture.micLevelLabel("minlabel"), QStringLiteral("old min"));
        QCOMPARE(fixture.micLevelLabel("maxlabel"), QStringLiteral("old max"));
        QCOMPARE(slider->slider->maximum(), 1);
        return;
    }
    // The 8-ohm and 150-ohm tables differ at both ends.
    QCOMPARE(fixture.micLevelLabel("minlabel"), fixture.micLevelRole(CvnModel::MinimumValueDisplayRole));
    QCOMPARE(fixture.micLevelLabel("maxlabel"), fixture.micLevelRole(CvnModel::MaximumValueDisplayRole));
    // The impedance here is the one before the switch. If it was 1, the model is now at 0 and the
    // lowest level is 0.050; if it was 0, the model is now at 1 and the lowest is 0.010.
    QCOMPARE(fixture.micLevelLabel("minlabel"), impedance == 1 ? QStringLiteral("0.050 Vrms") : QStringLiteral("0.010 Vrms"));
    // Slider positions are indexes into the lookup list, so the maximum is one less than its size:
    // eight levels give positions 0 to 7.
    QCOMPARE(slider->slider->maximum(),
             fixture.model->data(fixture.model->index(Va15001Model::MicAttenuatePlusRow, 0), CvnModel::LookupValuesRole)
                     .toStringList()
                     .size()
                 - 1);
    QCOMPARE(slider->slider->maximum(), 7);
}

void tst_Va15001Panels::report_headingsAndRows()
{
    Va15001PanelsFixture fixture;
    // The page is compared with itself, which asks for the plain report.
    const QString html = fixture.report(fixture.panel.get());
    const QStringList inOrder{"<h2>Settings</h2>",
                              "<h3>AIRCRAFT AUDIO SYSTEM</h3>",
                              "AIRCRAFT AUDIO SYSTEM:",
                              "RECEIVE INPUT:",
                              "MIC BIAS REQUIRED:",
                              "MIC OUTPUT:",
                              "<h3>NON-AIRCRAFT RADIO</h3>",
                              "NON-AIRCRAFT RADIO:",
                              "RECEIVE OUTPUT:",
                              "SIDETONE REQUIRED:",
                              "MIC INPUT:",
                              "MIC INPUT IMPEDANCE:",
                              "<h3>VA15-001 ADJUSTMENTS</h3>",
                              "RECEIVE INPUT LEVEL:",
                              "ARTIFICIAL SIDETONE ENABLE:",
                              "ARTIFICIAL SIDETONE LEVEL:",
                              "MIC BIAS:",
                              "MIC OUTPUT LEVEL:",
                              "MIC IMPEDANCE:"};
    // Each search starts just past the previous match, so a text that stands too early is not
    // found and one occurrence cannot serve two entries. The colons tell row labels from headings
    // of the same wording.
    int at = 0;
    for (const QString &text : inOrder) {
        const int found = html.indexOf(text, at);
        QVERIFY2(found >= 0, qPrintable(text + QStringLiteral(" not in order in:\n") + html));
        at = found + text.size();
    }
    QVERIFY(html.contains(QStringLiteral("Generic Audio Panel")));
    // The Bluetooth profile is left out of the report text, although its row 16 still counts in
    // the comparison.
    QVERIFY(!html.contains(QStringLiteral("BLUETOOTH PROFILE REQUIRED")));
    // A plain report opens no section and closes none of the report frame's divisions.
    QVERIFY(!html.contains(QStringLiteral("<div")));
    QVERIFY(!html.contains(QStringLiteral("</div>")));
}

void tst_Va15001Panels::compare_rowsOneToSixteen_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("same");
    // Row -1 means that no edit is made, so the two pages stay equal.
    QTest::newRow("nothing differs") << -1 << QVariant() << true;
    QTest::newRow("row 1") << int(Va15001Model::AudioSystemRow) << QVariant(2) << false;
    QTest::newRow("row 8") << int(Va15001Model::RxAttenuatePlusRow) << QVariant(QStringLiteral("1.00")) << false;
    // Read-only rows count too: an audio system the tables no longer hold shows its stored row.
    QTest::newRow("only row 9") << int(Va15001Model::AudioMicOutputRow) << QVariant(QStringLiteral("0.9")) << false;
    // Row 16 is the last that counts. Rows 17 and 19 below are second legs, and a difference in
    // them must leave the pages equal.
    QTest::newRow("row 16") << int(Va15001Model::RadioBluetoothProfileRow) << QVariant(QStringLiteral("2")) << false;
    QTest::newRow("row 17") << int(Va15001Model::MicAttenuateMinusRow) << QVariant(QStringLiteral("0.500")) << true;
    QTest::newRow("row 19") << int(Va15001Model::RxAttenuateMinusRow) << QVariant(QStringLiteral("1.00")) << true;
}

void tst_Va15001Panels::compare_rowsOneToSixteen()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(bool, same);
    // Both models keep their own second legs, so the edits of rows 17 and 19 produce a real
    // difference for the comparison to ignore.
    Va15001PanelsFixture mine(true);
    Va15001PanelsFixture theirs(true);
    // An audio system and a radio outside the tables: the looked-up rows show what they hold.
    for (Va15001PanelsFixture *fixture : {&mine, &theirs}) {
        fixture->setRow(Va15001Model::AudioSystemRow, 99);
        fixture->setRow(Va15001Model::RadioRow, 99);
    }
    // The pages have to be equal before the edit, so that a difference found later can come only
    // from it.
    QVERIFY(mine.panel->cmp(theirs.panel.get()));
    if (row >= 0) {
        const QModelIndex index = theirs.model->index(row, CvnModel::CurrentValueColumn);
        const QVariant before = theirs.model->data(index, Qt::EditRole);
        theirs.setRow(row, value);
        // Proves that the edit took effect. Otherwise the cases that expect equality would pass
        // without testing anything.
        QVERIFY2(!CvnModel::sameValue(theirs.model->data(index, Qt::EditRole), before), qPrintable(before.toString()));
        // Only that row differs; an audio system brings its own looked-up rows.
        for (int other = 0; other < Va15001Model::RowCount && row != Va15001Model::AudioSystemRow; ++other) {
            // A second leg shows its first leg's level.
            if (other == row || (row == Va15001Model::RxAttenuatePlusRow && other == Va15001Model::RxAttenuateMinusRow))
                continue;
            // Shows that the edit did not spill into other rows, so the result below can be put
            // down to the edited row. For example, an edit of row 8 skips rows 8 and 19 and
            // compares the rest.
            QVERIFY2(CvnModel::sameValue(mine.model->data(mine.model->index(other, 0), Qt::EditRole),
                                         theirs.model->data(theirs.model->index(other, 0), Qt::EditRole)),
                     qPrintable(QString::number(other)));
        }
    }
    QCOMPARE(mine.panel->cmp(theirs.panel.get()), same);
    const QString html = mine.report(theirs.panel.get());
    // The division's class carries the result: section when the pages are equal, diffsection when
    // they differ. It opens directly after the heading.
    QVERIFY2(html.startsWith(QStringLiteral("<h2>Settings</h2>\n<div class='%1'>\n").arg(same ? "section" : "diffsection")),
             qPrintable(html));
    QVERIFY(html.endsWith(QStringLiteral("</table>\n</div>\n")));
    // Together with the checks of start and end, one opening and one closing tag mean that a
    // single division encloses everything below the heading.
    QCOMPARE(html.count(QStringLiteral("<div")), 1);
    QCOMPARE(html.count(QStringLiteral("</div>")), 1);
}

// The test class is declared in this source file, so the moc output for its Q_OBJECT is included
// after it.
CORVANE_TEST_MAIN(tst_Va15001Panels)
#include "tst_va15001panels.moc"
