// The VA38-R62A's controls: rows 0 to 28, their kinds, names, radio filters and slider settings.
#ifndef Q_MOC_RUN
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "cvntextedit.h"
#include "productcontrols.h"
#include "rt.h"
#include "rtssortfilterproxymodel.h"
#include "testmain.h"
#include "va38r62amodels.h"
#include "va38r62awidgets.h"

#include <QLabel>

#include <memory>
#endif

namespace
{

using Va38R62AControls = CorvaneTest::ProductControls<Va38R62AModel, Va38R62AWidgets>;

// A missing label counts as not shown. isHidden() reads the label's own state, while isVisible()
// would be false for a label whose parent was never shown, as is the case here.
bool va38r62aName2Shown(const CvnWidget *control)
{
    const auto *label = control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly);
    return label && !label->isHidden();
}

} // namespace

// The test functions share one set of controls, made once in initTestCase, and only read it, so
// they do not depend on each other's order.
class tst_Va38R62AWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void controls_rowsUpTo28Only();
    void controls_namesAndKinds_data();
    void controls_namesAndKinds();
    void rtSelectors_transceiversAndReceivers();
    void levelSliders_secondNameAndDefaultButton_data();
    void levelSliders_secondNameAndDefaultButton();

private:
    std::unique_ptr<Va38R62AControls> m_controls;
};

// The files are installed before the controls are made. If that fails, QVERIFY returns at once
// with m_controls still null, and Qt Test runs none of the test functions.
void tst_Va38R62AWidgets::initTestCase()
{
    QVERIFY(Va38R62ATest::installFiles());
    m_controls = std::make_unique<Va38R62AControls>();
}

void tst_Va38R62AWidgets::cleanupTestCase()
{
    m_controls.reset();
}

void tst_Va38R62AWidgets::controls_rowsUpTo28Only()
{
    const Va38R62AWidgets &widgets = *m_controls->widgets;
    for (int row = 0; row < Va38R62AModel::RowCount; ++row) {
        CvnWidget *control = widgets.widget(row);
        // Comparing the two conditions checks both directions: a row up to the last output level
        // without a control fails, and so does a later row that has one. The message gives the
        // row.
        QVERIFY2((control != nullptr) == (row <= Va38R62AModel::LastMixer3OutputLevelRow), qPrintable(QString::number(row)));
        if (control)
            QCOMPARE(control->section(), row);
    }
    // Rows 0 to 28 inclusive make 29 entries.
    QCOMPARE(widgets.widgetList.size(), 29);
}

void tst_Va38R62AWidgets::controls_namesAndKinds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::newRow("0") << 0 << QStringLiteral("commentsTextEdit") << QStringLiteral("CvnTextEdit");
    // The selectors' names count from zero, so row 1 is Rt0 and row 12 is Rt11. The row numbers
    // are written out, so a shift in the model's row constants shows up as a failure.
    for (int row = 1; row <= 12; ++row)
        QTest::addRow("%d", row) << row << QStringLiteral("Rt%1").arg(row - 1) << QStringLiteral("CvnRtComboBox");
    // The 14 input sliders share one object name, so only the row tells them apart.
    for (int row = 13; row <= 26; ++row)
        QTest::addRow("%d", row) << row << QStringLiteral("rxInputLevelSlider") << QStringLiteral("CvnSlider");
    QTest::newRow("27") << 27 << QStringLiteral("rxCompositeOutputSlider") << QStringLiteral("CvnSlider");
    QTest::newRow("28") << 28 << QStringLiteral("rxCompositeOutputSlider") << QStringLiteral("CvnSlider");
}

void tst_Va38R62AWidgets::controls_namesAndKinds()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    CvnWidget *control = m_controls->widgets->widget(row);
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    // The class name must match exactly, whereas a qobject_cast would also accept a subclass.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    // No panel has been built here to take the controls into a layout, so they must still be
    // without a parent.
    QVERIFY(!control->parent());
}

void tst_Va38R62AWidgets::rtSelectors_transceiversAndReceivers()
{
    for (int row = Va38R62AModel::FirstMixer1RadioRow; row <= Va38R62AModel::LastRadioRow; ++row) {
        auto *box = qobject_cast<CvnRtComboBox *>(m_controls->widgets->widget(row));
        QVERIFY(box);
        auto *proxy = box->findChild<RtsSortFilterProxyModel *>();
        QVERIFY(proxy);
        // The filter is read from the proxy model inside the combo box. Equality also fails on an
        // additional radio type, not just on a missing one.
        QCOMPARE(int(proxy->rtTypesFilter()), int(Rt::Transceiver | Rt::Receiver));
    }
}

void tst_Va38R62AWidgets::levelSliders_secondNameAndDefaultButton_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("radioLevel");
    // The input levels, rows 13 to 26, expect both the second name and the default button; the
    // outputs, 27 and 28, expect neither. One flag therefore drives both checks.
    for (int row = 13; row <= 26; ++row)
        QTest::addRow("%d", row) << row << true;
    QTest::newRow("27") << 27 << false;
    QTest::newRow("28") << 28 << false;
}

void tst_Va38R62AWidgets::levelSliders_secondNameAndDefaultButton()
{
    QFETCH(int, row);
    QFETCH(bool, radioLevel);
    auto *slider = qobject_cast<CvnSlider *>(m_controls->widgets->widget(row));
    QVERIFY(slider);
    QCOMPARE(va38r62aName2Shown(slider), radioLevel);
    QCOMPARE(slider->showDefaultButton, radioLevel);
}

CORVANE_TEST_MAIN(tst_Va38R62AWidgets)
#include "tst_va38r62awidgets.moc"
