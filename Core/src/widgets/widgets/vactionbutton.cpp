/*
 * Leaves the work to the ActionMirror templates: setAction() moves the connections to the new
 * action, whose later changes come back through updateButtonStatusFromAction().
 */
#include "vactionbutton.h"

#include "actionmirror_p.h"

VActionButton::VActionButton(QWidget *parent) : QPushButton(parent) {}

VActionButton::VActionButton(QAction *action, QWidget *parent) : QPushButton(parent)
{
    setAction(action);
}

QAction *VActionButton::action() const
{
    return m_action;
}

void VActionButton::setAction(QAction *action)
{
    ActionMirror::setAction(this, m_action, action);
}

void VActionButton::updateButtonStatusFromAction()
{
    ActionMirror::update(this, m_action.data());
}
