#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vactionbutton.h"
#include "vactiontoolbutton.h"

#include <QAction>
#include <QSignalSpy>
#endif

// The two buttons are one design on two bases; every test runs on both.
template<class Button>
class ButtonChecks
{
public:
    static void withoutAction_hiddenUntilVisibleAction()
    {
        QWidget window;
        auto *button = new Button(&window);
        window.show();
        QVERIFY(!button->action());
        QVERIFY(button->isVisible());
        button->setAction(nullptr);
        QVERIFY(button->isHidden());

        QAction hidden(QStringLiteral("Hidden"));
        hidden.setVisible(false);
        button->setAction(&hidden);
        QVERIFY(button->isHidden());
        hidden.setVisible(true);
        QVERIFY(button->isVisible());

        button->setAction(nullptr);
        QVERIFY(button->isHidden());
        QVERIFY(!button->action());
    }

    static void mirrorsActionChanges()
    {
        QAction action(QIcon(QStringLiteral(":/images/save")), QStringLiteral("&Save"));
        action.setStatusTip(QStringLiteral("status"));
        action.setToolTip(QStringLiteral("tip"));
        action.setCheckable(true);
        action.setChecked(true);
        Button button(&action, nullptr);
        QCOMPARE(button.action(), &action);
        QCOMPARE(button.text(), QStringLiteral("&Save"));
        QCOMPARE(button.statusTip(), QStringLiteral("status"));
        QCOMPARE(button.toolTip(), QStringLiteral("tip"));
        QVERIFY(!button.icon().isNull());
        QVERIFY(button.isCheckable());
        QVERIFY(button.isChecked());

        action.setText(QStringLiteral("Store"));
        QCOMPARE(button.text(), QStringLiteral("Store"));
        action.setEnabled(false);
        QVERIFY(!button.isEnabled());
        action.setChecked(false);
        QVERIFY(!button.isChecked());
        action.setVisible(false);
        QVERIFY(button.isHidden());
    }

    static void sameActionTwice_oneTriggerPerClick()
    {
        QAction action(QStringLiteral("Go"));
        Button button(&action, nullptr);
        button.setAction(&action);
        button.setAction(&action);
        QSignalSpy triggered(&action, &QAction::triggered);
        button.click();
        QCOMPARE(triggered.count(), 1);
    }

    static void replacedAction_disconnected()
    {
        QAction first(QStringLiteral("First"));
        QAction second(QStringLiteral("Second"));
        Button button(&first, nullptr);
        button.setAction(&second);
        QSignalSpy firstTriggered(&first, &QAction::triggered);
        QSignalSpy secondTriggered(&second, &QAction::triggered);
        button.click();
        QCOMPARE(firstTriggered.count(), 0);
        QCOMPARE(secondTriggered.count(), 1);
        first.setText(QStringLiteral("Changed"));
        QCOMPARE(button.text(), QStringLiteral("Second"));
    }

    static void checkableClick_togglesActionOnce()
    {
        QAction action(QStringLiteral("Toggle"));
        action.setCheckable(true);
        Button button(&action, nullptr);
        button.click();
        QVERIFY(action.isChecked());
        QVERIFY(button.isChecked());
        button.click();
        QVERIFY(!action.isChecked());
        QVERIFY(!button.isChecked());
    }
};

class tst_ActionButtons : public QObject
{
    Q_OBJECT

private slots:
    void withoutAction_hiddenUntilVisibleAction();
    void mirrorsActionChanges();
    void sameActionTwice_oneTriggerPerClick();
    void replacedAction_disconnected();
    void checkableClick_togglesActionOnce();
    void destroyedAction_forgotten();
};

#define BOTH_BUTTONS(check)                                                                        \
    ButtonChecks<VActionButton>::check();                                                          \
    if (QTest::currentTestFailed())                                                                \
        return;                                                                                    \
    ButtonChecks<VActionToolButton>::check();

void tst_ActionButtons::withoutAction_hiddenUntilVisibleAction()
{
    BOTH_BUTTONS(withoutAction_hiddenUntilVisibleAction)
}

void tst_ActionButtons::mirrorsActionChanges()
{
    BOTH_BUTTONS(mirrorsActionChanges)
}

void tst_ActionButtons::sameActionTwice_oneTriggerPerClick()
{
    BOTH_BUTTONS(sameActionTwice_oneTriggerPerClick)
}

void tst_ActionButtons::replacedAction_disconnected()
{
    BOTH_BUTTONS(replacedAction_disconnected)
}

void tst_ActionButtons::checkableClick_togglesActionOnce()
{
    BOTH_BUTTONS(checkableClick_togglesActionOnce)
}

#undef BOTH_BUTTONS

void tst_ActionButtons::destroyedAction_forgotten()
{
    VActionButton button;
    {
        QAction action(QStringLiteral("Short-lived"));
        button.setAction(&action);
    }
    QVERIFY(!button.action());
    button.updateButtonStatusFromAction();
    QCOMPARE(button.text(), QStringLiteral("Short-lived"));
}

CORVANE_TEST_MAIN(tst_ActionButtons)
#include "tst_actionbuttons.moc"
