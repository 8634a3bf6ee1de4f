#pragma once

#ifndef Q_MOC_RUN
#include <QAction>
#include <QPointer>
#endif

// The action mirroring that VActionButton and VActionToolButton share; Button is either of them.
namespace ActionMirror {

template<class Button>
void update(Button *button, QAction *action)
{
    if (!action)
        return;
    button->setText(action->text());
    button->setStatusTip(action->statusTip());
    button->setToolTip(action->toolTip());
    button->setIcon(action->icon());
    button->setEnabled(action->isEnabled());
    button->setVisible(action->isVisible());
    button->setCheckable(action->isCheckable());
    button->setChecked(action->isChecked());
}

template<class Button>
void setAction(Button *button, QPointer<QAction> &mirrored, QAction *action)
{
    if (mirrored && mirrored != action) {
        QObject::disconnect(mirrored, &QAction::changed, button,
                            &Button::updateButtonStatusFromAction);
        QObject::disconnect(button, &Button::clicked, mirrored, &QAction::trigger);
    }
    // The same action again keeps the one pair of connections it already has.
    const bool same = mirrored == action;
    mirrored = action;
    button->updateButtonStatusFromAction();
    if (!action) {
        button->hide();
        return;
    }
    if (same)
        return;
    QObject::connect(action, &QAction::changed, button, &Button::updateButtonStatusFromAction);
    QObject::connect(button, &Button::clicked, action, &QAction::trigger);
}

} // namespace ActionMirror
