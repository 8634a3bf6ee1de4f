#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QPointer>
#include <QToolButton>
#endif

class QAction;

// A tool button that mirrors one action (texts, tips, icon, enabled, visible, checkable and
// checked state) and triggers it when clicked. The action is not owned.
class VAWIDGETS_EXPORT VActionToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit VActionToolButton(QWidget *parent = nullptr);
    explicit VActionToolButton(QAction *action, QWidget *parent = nullptr);

    QAction *action() const;
    void setAction(QAction *action);

public slots:
    void updateButtonStatusFromAction();

private:
    QPointer<QAction> m_action;
};
