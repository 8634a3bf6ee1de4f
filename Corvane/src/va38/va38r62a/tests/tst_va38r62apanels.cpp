// The VA38-R62A's mixer pages on its real controls: the mixer assignments with their tabs and
// stored tab, and the input and output level pages.
#ifndef Q_MOC_RUN
#include "productcontrols.h"
#include "scrollablegroupbox.h"
#include "testmain.h"
#include "va38r62amixerspanels.h"
#include "va38r62amodels.h"
#include "va38r62awidgets.h"
#include "vsettings.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#endif

namespace
{

using Va38R62AControls = CorvaneTest::ProductControls<Va38R62AModel, Va38R62AWidgets>;

// Settings key under which the mixers page keeps its tab index, separate from the framework's key
// below.
const QString Va38R62ATabKey = QStringLiteral("Va38R62AMixersPanel/tabindex");
const QString Va38R62ABaseTabKey = QStringLiteral("RtsPanel/tabindex");

// Captions are returned untrimmed, so the spaces around " Radios List " count in the comparison.
QStringList va38r62aTabCaptions(const QTabWidget *tabs)
{
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    return captions;
}

// The rows of the controls a layout holds, in order: "row" when even, "row odd" when not; the
// rated level label by its text.
QStringList va38r62aLayoutContents(const QLayout *layout)
{
    QStringList contents;
    for (int i = 0; i < layout->count(); ++i) {
        // A spacer or nested layout has no widget and gives null here. Both casts then give null
        // too, and the item is skipped.
        const QWidget *child = layout->itemAt(i)->widget();
        if (const auto *control = qobject_cast<const CvnWidget *>(child)) {
            contents << (control->evenrow() ? QString::number(control->section())
                                            : QStringLiteral("%1 odd").arg(control->section()));
        } else if (const auto *label = qobject_cast<const QLabel *>(child)) {
            // Labels with another object name are left out without a trace, so the comparisons say
            // nothing about them.
            if (label->objectName() == QLatin1String("ratedlevelLabel"))
                contents << QStringLiteral("rated: ") + label->text();
        }
    }
    return contents;
}

// Gives row numbers in layout order without their shading. The page must already have a layout, as
// the pointer is used unchecked.
QList<int> va38r62aRowsOn(const QWidget *page)
{
    QList<int> rows;
    const QLayout *layout = page->layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (const auto *control = qobject_cast<const CvnWidget *>(layout->itemAt(i)->widget()))
            rows << control->section();
    }
    return rows;
}

QString va38r62aBoxTitle(const ScrollableGroupBox *box)
{
    // The search stops at direct children, so a label of the same name deeper inside the box
    // cannot be taken for its title. A null box or a missing label gives an empty string.
    const auto *label = box ? box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly) : nullptr;
    return label ? label->text() : QString();
}

} // namespace

class tst_Va38R62APanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void mixers_titlesTabsAndRows();
    void mixers_tabChosenByClickComesBackUnderItsOwnKey();
    void inputLevels_rowsShadedByNumber();
    void outputLevels_ratedLoadAboveTheTwoOutputs();
};

void tst_Va38R62APanels::initTestCase()
{
    QVERIFY(Va38R62ATest::installFiles());
}

// Both tab keys live in the persistent settings, so they are removed to keep a tab chosen here
// from reaching a later run.
void tst_Va38R62APanels::cleanupTestCase()
{
    VSettings().remove(Va38R62ATabKey);
    VSettings().remove(Va38R62ABaseTabKey);
}

void tst_Va38R62APanels::mixers_titlesTabsAndRows()
{
    // Declared before the panel and therefore destroyed after it, so the widgets handed to the
    // panel outlive it. The other tests keep the same order.
    Va38R62AControls controls;
    Va38R62AMixersPanel panel(controls.widgets.get());
    panel.init();
    QCOMPARE(panel.title, QStringLiteral("Mixer Assignments"));
    QCOMPARE(panel.objectName(), QStringLiteral("Va38R62AMixersPanel"));
    QCOMPARE(panel.group, QStringLiteral("Rts"));
    QCOMPARE(va38r62aTabCaptions(panel.radiosTabWidget),
             QStringList({QStringLiteral("Mixer 1"), QStringLiteral("Mixer 2"), QStringLiteral("Mixer 3"),
                          QStringLiteral(" Radios List ")}));
    // An index of -1 means the page object exists but is not one of the tabs.
    QCOMPARE(panel.radiosTabWidget->indexOf(panel.cvrWidget), -1);
    QCOMPARE(va38r62aRowsOn(panel.transceiversWidget), QList<int>({1, 2, 3, 4, 5}));
    QCOMPARE(va38r62aRowsOn(panel.receiversWidget), QList<int>({6, 7, 8, 9, 10}));
    QCOMPARE(va38r62aRowsOn(panel.pasWidget), QList<int>({11, 12}));
    // Mixer 3's radios also receive: no transmit-only note.
    for (const int row : {11, 12}) {
        CvnWidget *control = panel.widget(row);
        QVERIFY(control);
        const auto *note = control->findChild<QLabel *>(QStringLiteral("valuelabel"), Qt::FindDirectChildrenOnly);
        QVERIFY(note);
        // The row number is given as the message because both rows are checked by the same
        // statement.
        QVERIFY2(note->isHidden(), qPrintable(QString::number(row)));
    }
    auto *box = panel.findChild<ScrollableGroupBox *>(QStringLiteral("radioassignmentsGroupBox"));
    QVERIFY(box);
    // The box carries its own title label, checked apart from the panel's title even though the
    // two texts are equal.
    QCOMPARE(va38r62aBoxTitle(box), QStringLiteral("Mixer Assignments"));
}

void tst_Va38R62APanels::mixers_tabChosenByClickComesBackUnderItsOwnKey()
{
    // A stored index from an earlier run could make the final check pass without the click having
    // been saved.
    VSettings().remove(Va38R62ATabKey);
    {
        Va38R62AControls controls;
        Va38R62AMixersPanel panel(controls.widgets.get());
        panel.init();
        panel.show();
        // The click is aimed at a position on the tab bar, so the window has to be on screen and
        // laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTabBar *bar = panel.radiosTabWidget->tabBar();
        // Tab indexes start at 0, so index 2 is the third tab, "Mixer 3".
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        QCOMPARE(panel.radiosTabWidget->currentWidget(), panel.pasWidget);
    }
    // The first panel is gone by now, so the index must have reached the settings by the time it
    // was destroyed.
    QCOMPARE(VSettings().value(Va38R62ATabKey).toInt(), 2);
    // Another radios page's choice under the framework's name does not come back here.
    VSettings().setValue(Va38R62ABaseTabKey, 1);
    // A second set of controls and a new panel leave the settings as the only way for the choice
    // to return. Had init read the framework's key, tab 1 would be current instead of tab 2.
    Va38R62AControls controls;
    Va38R62AMixersPanel panel(controls.widgets.get());
    panel.init();
    QCOMPARE(panel.radiosTabWidget->currentWidget(), panel.pasWidget);
}

void tst_Va38R62APanels::inputLevels_rowsShadedByNumber()
{
    Va38R62AControls controls;
    Va38R62AMixerInputLevelsPanel panel(controls.widgets.get());
    panel.init();
    QCOMPARE(panel.objectName(), QStringLiteral("RxvrsPanel"));
    QCOMPARE(panel.title, QStringLiteral("Input Levels"));
    QCOMPARE(panel.group, QStringLiteral("Receivers"));
    QCOMPARE(panel.levelsBox->objectName(), QStringLiteral("gbreceiveinputs"));
    QCOMPARE(va38r62aBoxTitle(panel.levelsBox), QStringLiteral("Input Levels"));
    // The list is built from the row numbers: 13 gives "13 odd", 14 gives "14", and so on up to
    // "26". A row that is missing, out of order or wrongly shaded breaks the match.
    QStringList expected;
    for (int row = 13; row <= 26; ++row)
        expected << (row % 2 == 0 ? QString::number(row) : QStringLiteral("%1 odd").arg(row));
    QCOMPARE(va38r62aLayoutContents(panel.levelsLayout), expected);
}

void tst_Va38R62APanels::outputLevels_ratedLoadAboveTheTwoOutputs()
{
    Va38R62AControls controls;
    Va38R62AMixerOutputLevelsPanel panel(controls.widgets.get());
    panel.init();
    QCOMPARE(panel.objectName(), QStringLiteral("TxvrsPanel"));
    QCOMPARE(panel.title, QStringLiteral("Output Levels"));
    QCOMPARE(panel.group, QStringLiteral("Transmitters"));
    QCOMPARE(panel.levelsBox->objectName(), QStringLiteral("gbreceivecomposite"));
    QCOMPARE(va38r62aBoxTitle(panel.levelsBox), QStringLiteral("Mixer 3 Output Levels"));
    // Shading does not follow the row number here as it does for the input levels: 27, the first
    // row below the label, has the even shade and 28 the odd one. The label's place at the head of
    // the list also proves that it stands above both rows.
    QCOMPARE(va38r62aLayoutContents(panel.levelsLayout),
             QStringList({QStringLiteral("rated: Rated Load Impedance = 600 Ohms"), QStringLiteral("27"),
                          QStringLiteral("28 odd")}));
}

CORVANE_TEST_MAIN(tst_Va38R62APanels)
#include "tst_va38r62apanels.moc"
