/*
 * Applies the ActionMirror templates to a tool button: a click triggers the action, and a change
 * of the action is copied back to the button.
 */
#include "vactiontoolbutton.h"

#include "actionmirror_p.h"

VActionToolButton::VActionToolButton(QWidget *parent) : QToolButton(parent) {}

VActionToolButton::VActionToolButton(QAction *action, QWidget *parent) : QToolButton(parent)
{
    setAction(action);
}

QAction *VActionToolButton::action() const
{
    return m_action;
}

void VActionToolButton::setAction(QAction *action)
{
    ActionMirror::setAction(this, m_action, action);
}

void VActionToolButton::updateButtonStatusFromAction()
{
    // With no action, the button keeps its last look.
    ActionMirror::update(this, m_action.data());
}
