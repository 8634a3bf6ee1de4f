#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QPointer>
#include <QPushButton>
#endif

class QAction;

// A push button that stands for one action: it shows the action's state and triggers it.
class CVNPRODUCT_EXPORT ActionButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ActionButton(QWidget *parent = nullptr);

    void setAction(QAction *action);
    QAction *action() const;

public slots:
    void updateButtonStatusFromAction();

private:
    QPointer<QAction> m_action;
};
