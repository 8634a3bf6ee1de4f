/*
 * Checks one set of rules on each control that allControlFactories() supplies, so a control class
 * joins these tests through that list. A _data() slot puts the factories into the "factory"
 * column, and the test slot fetches one, builds the control under a parent widget on the stack and
 * reads it back through CvnWidget. The report rule runs on a chosen subset. The last two tests
 * build a plain CvnWidget directly, since they look at the property system and the signal rather
 * than at the subclasses.
 */
#ifndef Q_MOC_RUN
#include "controls.h"
#include "reporttext.h"
#include "testmain.h"

#include <QLabel>
#include <QSignalSpy>
#endif

// The rules every row-bound control shares, checked on each control class.
class tst_CvnWidget : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds the slots by name and runs the one with the _data suffix first, so the two names
    // of a pair have to stay in step.
    void newControl_keepsRowNameAndDefaults_data();
    void newControl_keepsRowNameAndDefaults();
    void labels_setAndRead_data();
    void labels_setAndRead();
    void output_baseRuleWritesValueLabel_data();
    void output_baseRuleWritesValueLabel();
    void evenrowProperty_readsAndWritesFlag();
    void emitValueChanged_carriesSection();
};

// The column name must match the QFETCH variable. The row takes the entry's name, by which a
// failing control is identified.
static void addFactories()
{
    QTest::addColumn<ControlFactory>("factory");
    for (const auto &entry : allControlFactories())
        QTest::newRow(entry.first) << entry.second;
}

void tst_CvnWidget::newControl_keepsRowNameAndDefaults_data()
{
    addFactories();
}

void tst_CvnWidget::newControl_keepsRowNameAndDefaults()
{
    QFETCH(ControlFactory, factory);
    QWidget parent;
    CvnWidget *control = factory(QStringLiteral("row7control"), 7, &parent);
    QCOMPARE(control->parentWidget(), &parent);
    QCOMPARE(control->section(), 7);
    QCOMPARE(control->objectName(), QStringLiteral("row7control"));
    QVERIFY(control->evenrow());
    QCOMPARE(control->nameLabelText(), QStringLiteral("Name"));
    QCOMPARE(control->name2LabelText(), QStringLiteral("Name2"));
    // A child of a hidden window is never visible, so without this call the check that name2label
    // is hidden would pass for a control that shows it.
    parent.show();
    auto *name2 = control->findChild<QLabel *>(QStringLiteral("name2label"));
    QVERIFY(name2);
    QVERIFY(!name2->isVisible());
    QVERIFY(control->findChild<QLabel *>(QStringLiteral("namelabel")));
    QVERIFY(control->findChild<QLabel *>(QStringLiteral("valuelabel")));
    control->setSection(9);
    QCOMPARE(control->section(), 9);
    // Needs the live control, so it comes before the parent's destructor deletes the control at
    // the end of the scope.
    deleteParentlessItems(control);
}

void tst_CvnWidget::labels_setAndRead_data()
{
    addFactories();
}

void tst_CvnWidget::labels_setAndRead()
{
    QFETCH(ControlFactory, factory);
    QWidget parent;
    CvnWidget *control = factory(QStringLiteral("c"), 1, &parent);
    parent.show();
    control->setNameLabelText(QStringLiteral("Pilot"));
    control->setName2LabelText(QStringLiteral("COM 1"));
    control->setValueLabelText(QStringLiteral("<b>[3]</b>"));
    QCOMPARE(control->nameLabelText(), QStringLiteral("Pilot"));
    QCOMPARE(control->name2LabelText(), QStringLiteral("COM 1"));
    QCOMPARE(control->valueLabelText(), QStringLiteral("<b>[3]</b>"));
    // Giving the second name a text does not show it.
    QVERIFY(!control->findChild<QLabel *>(QStringLiteral("name2label"))->isVisible());
    deleteParentlessItems(control);
}

void tst_CvnWidget::output_baseRuleWritesValueLabel_data()
{
    QTest::addColumn<ControlFactory>("factory");
    // These names are compared with the factory names as exact text. A renamed factory drops out
    // of the test without a failure.
    const QStringList baseRule = {QStringLiteral("CvnWidget"), QStringLiteral("CvnTextEdit"),
                                  QStringLiteral("CvnLineEdit"), QStringLiteral("CvnLabel"),
                                  QStringLiteral("CvnSlider one row"), QStringLiteral("CvnSlider two rows"),
                                  QStringLiteral("CvnToggleSwitch"), QStringLiteral("CvnMomentaryToggleSwitch"),
                                  QStringLiteral("CvnKnob"), QStringLiteral("CvnRotaryKnob")};
    for (const auto &entry : allControlFactories()) {
        if (baseRule.contains(QLatin1String(entry.first)))
            QTest::newRow(entry.first) << entry.second;
    }
}

void tst_CvnWidget::output_baseRuleWritesValueLabel()
{
    QFETCH(ControlFactory, factory);
    QWidget parent;
    CvnWidget *control = factory(QStringLiteral("c"), 1, &parent);
    // The editors get a text that differs from the value label. A report taken from the field
    // would read "edited text" and fail the comparison with "-6 dB".
    if (auto *line = qobject_cast<CvnLineEdit *>(control))
        line->setText(QStringLiteral("edited text"));
    if (auto *text = qobject_cast<CvnTextEdit *>(control))
        text->setText(QStringLiteral("edited text"));
    control->setValueLabelText(QStringLiteral("-6 dB"));
    QCOMPARE(reportText(*control), QStringLiteral("-6 dB"));
    deleteParentlessItems(control);
}

void tst_CvnWidget::evenrowProperty_readsAndWritesFlag()
{
    CvnWidget control(QStringLiteral("c"), 0);
    QCOMPARE(control.property("evenrow").toBool(), true);
    // setProperty() returns true just for a property declared in the meta-object, so this also
    // fails if evenrow becomes a mere dynamic property.
    QVERIFY(control.setProperty("evenrow", false));
    QVERIFY(!control.evenrow());
    control.setEvenrow(true);
    QCOMPARE(control.property("evenrow").toBool(), true);
}

void tst_CvnWidget::emitValueChanged_carriesSection()
{
    CvnWidget control(QStringLiteral("c"), 4);
    QSignalSpy spy(&control, &CvnWidget::valueChanged);
    control.emitValueChanged();
    QCOMPARE(spy.count(), 1);
    // The first index picks the emission, the second its argument: the section 4 given to the
    // constructor.
    QCOMPARE(spy.at(0).at(0).toInt(), 4);
}

CORVANE_TEST_MAIN(tst_CvnWidget)
#include "tst_cvnwidget.moc"
