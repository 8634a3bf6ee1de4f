/*
 * Checks an options panel and a filter panel with an apply button, mainly for which overridable
 * hooks run, in what order and on which event. RecordingFilter writes each hook call into a list,
 * so order is tested by comparing lists. Applying runs the hook first and then signals, whether it
 * comes from the button or from the Return key, while a refresh runs the hooks without that
 * signal. A change of object name also runs the restore hook.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vfilterwidget.h"
#include "voptionswidget.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#endif

namespace {

// A filter panel with one text row that records which hooks ran.
class RecordingFilter : public VFilterWidget
{
public:
    RecordingFilter() : VFilterWidget(QStringLiteral("Filter"))
    {
        edit = new QLineEdit(this);
        // The form layout comes from the base class and must exist by the end of its constructor,
        // since the row is added right here.
        m_formLayout->addRow(QStringLiteral("Name:"), edit);
    }
    QLineEdit *edit;
    // Hooks called from the base constructor would not show up, because virtual calls made there
    // do not reach this class.
    QStringList calls;
    void applyOptions() override { calls << QStringLiteral("apply"); }
    void rebuildOptions() override { calls << QStringLiteral("rebuild"); }
    void restoreOptions() override { calls << QStringLiteral("restore"); }
};

QPushButton *applyButton(VFilterWidget &panel)
{
    // The button is found by type alone, so a second QPushButton in a panel could be picked
    // instead.
    return panel.findChild<QPushButton *>();
}

} // namespace

class tst_OptionsWidgets : public QObject
{
    Q_OBJECT

private slots:
    void optionsPanel_layoutAndEmptyHooks();
    void filterPanel_applyButtonBottomLeft();
    void applyClick_appliesThenSignals();
    void returnRelease_applies_data();
    void returnRelease_applies();
    void returnInRowEditor_applies();
    void refresh_callsHooksInOrder();
    void objectNameChange_restoresOncePerChange();
};

void tst_OptionsWidgets::optionsPanel_layoutAndEmptyHooks()
{
    VOptionsWidget panel(QStringLiteral("Options"));
    QCOMPARE(panel.title(), QStringLiteral("Options"));
    auto *main = qobject_cast<QVBoxLayout *>(panel.layout());
    QVERIFY(main);
    QCOMPARE(main->contentsMargins(), QMargins(10, 10, 10, 4));
    QCOMPARE(main->spacing(), 10);
    auto *row = qobject_cast<QHBoxLayout *>(main->itemAt(0)->layout());
    QVERIFY(row);
    auto *form = qobject_cast<QFormLayout *>(row->itemAt(0)->layout());
    QVERIFY(form);
    QCOMPARE(form->contentsMargins(), QMargins(30, 0, 0, 0));
    // Equal stretches share the row evenly, so the form keeps to the left half as the panel grows.
    QCOMPARE(row->stretch(0), 50);
    QCOMPARE(row->stretch(1), 50);

    QSignalSpy changed(&panel, &VOptionsWidget::optionsChanged);
    QCOMPARE(panel.optionsText(), QString());
    panel.applyOptions();
    panel.restoreOptions();
    // With the hooks empty, neither the direct calls above nor a new name may emit optionsChanged.
    panel.setObjectName(QStringLiteral("named"));
    QCOMPARE(changed.count(), 0);
}

void tst_OptionsWidgets::filterPanel_applyButtonBottomLeft()
{
    VFilterWidget panel(QStringLiteral("Find"));
    panel.resize(400, 200);
    // The geometry checks below need a finished layout, which showing the panel brings about.
    panel.show();
    QPushButton *button = applyButton(panel);
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Apply Filter"));
    QCOMPARE(panel.filterText(), QString());
    // Last row of the panel, at its left.
    auto *main = qobject_cast<QVBoxLayout *>(panel.layout());
    QLayout *lastRow = main->itemAt(main->count() - 1)->layout();
    QVERIFY(lastRow);
    QCOMPARE(lastRow->itemAt(0)->widget(), button);
    // At 400 by 200 the button must start left of 100 and below 100.
    QVERIFY(button->geometry().left() < panel.width() / 4);
    QVERIFY(button->geometry().top() > panel.height() / 2);
}

void tst_OptionsWidgets::applyClick_appliesThenSignals()
{
    RecordingFilter panel;
    QStringList callsAtSignal;
    // The list is copied at the moment of the signal. Reading it after the click could not tell
    // whether the hook ran before or after.
    connect(&panel, &VFilterWidget::applyClicked, &panel,
            [&] { callsAtSignal = panel.calls; });
    QSignalSpy applied(&panel, &VFilterWidget::applyClicked);
    applyButton(panel)->click();
    QCOMPARE(applied.count(), 1);
    QCOMPARE(callsAtSignal, QStringList{QStringLiteral("apply")});
}

void tst_OptionsWidgets::returnRelease_applies_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("applied");
    QTest::newRow("return") << int(Qt::Key_Return) << 1;
    // The keypad key has its own code and does not apply, unlike the main Return key.
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << 0;
    QTest::newRow("letter") << int(Qt::Key_A) << 0;
}

void tst_OptionsWidgets::returnRelease_applies()
{
    QFETCH(int, key);
    QFETCH(int, applied);
    RecordingFilter panel;
    QSignalSpy spy(&panel, &VFilterWidget::applyClicked);
    QTest::keyPress(&panel, Qt::Key(key));
    // Nothing happens on the press; the release is what applies.
    QCOMPARE(spy.count(), 0);
    QTest::keyRelease(&panel, Qt::Key(key));
    QCOMPARE(spy.count(), applied);
    QCOMPARE(panel.calls.count(QStringLiteral("apply")), applied);
}

void tst_OptionsWidgets::returnInRowEditor_applies()
{
    RecordingFilter panel;
    panel.show();
    QSignalSpy spy(&panel, &VFilterWidget::applyClicked);
    QTest::keyClicks(panel.edit, QStringLiteral("abc"));
    // The key goes to the line edit, not to the panel, and its release still has to travel up to
    // the panel and apply exactly once.
    QTest::keyClick(panel.edit, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
}

void tst_OptionsWidgets::refresh_callsHooksInOrder()
{
    RecordingFilter panel;
    QSignalSpy spy(&panel, &VFilterWidget::applyClicked);
    panel.refresh();
    // Overrides may rely on this order: the current input is applied before the rows are rebuilt
    // and restored after that.
    QCOMPARE(panel.calls, (QStringList{QStringLiteral("apply"), QStringLiteral("rebuild"),
                                       QStringLiteral("restore")}));
    QCOMPARE(spy.count(), 0);
}

void tst_OptionsWidgets::objectNameChange_restoresOncePerChange()
{
    RecordingFilter panel;
    QVERIFY(panel.calls.isEmpty());
    panel.setObjectName(QStringLiteral("first"));
    // Qt reports a name change only when the name differs, so the repeat adds no second restore.
    panel.setObjectName(QStringLiteral("first"));
    QCOMPARE(panel.calls, QStringList{QStringLiteral("restore")});
    panel.setObjectName(QStringLiteral("second"));
    QCOMPARE(panel.calls.count(), 2);
}

CORVANE_TEST_MAIN(tst_OptionsWidgets)
#include "tst_optionswidgets.moc"
