/*
 * Mirrors one QAction in a push button: its changed signal copies the action's state to the
 * button, and clicks trigger the action.
 */
#include "actionbutton.h"

#include <QAction>

ActionButton::ActionButton(QWidget *parent)
    : QPushButton(parent)
{
}

void ActionButton::setAction(QAction *action)
{
    // Without this, a replaced action would go on updating the button and firing on its clicks.
    if (m_action) {
        disconnect(m_action, &QAction::changed, this, &ActionButton::updateButtonStatusFromAction);
        disconnect(this, &QPushButton::clicked, m_action, &QAction::trigger);
    }
    m_action = action;
    if (!m_action)
        return;
    updateButtonStatusFromAction();
    connect(m_action, &QAction::changed, this, &ActionButton::updateButtonStatusFromAction);
    connect(this, &QPushButton::clicked, m_action, &QAction::trigger);
}

QAction *ActionButton::action() const
{
    return m_action;
}

void ActionButton::updateButtonStatusFromAction()
{
    // The QPointer turns null once the action is deleted; the button then keeps its last look.
    if (!m_action)
        return;
    setText(m_action->text());
    setStatusTip(m_action->statusTip());
    setToolTip(m_action->toolTip());
    setIcon(m_action->icon());
    setEnabled(m_action->isEnabled());
    setVisible(m_action->isVisible());
    setCheckable(m_action->isCheckable());
    setChecked(m_action->isChecked());
}
