#pragma once

#ifndef Q_MOC_RUN
#include <QPointer>
#include <QPushButton>
#endif

class QAction;

// One entry of the burger menu: paints its action's icon centred in the icon column and, while
// the menu is expanded, the action's text beside it. It has no text or icon of its own.
class BurgerButton : public QPushButton
{
public:
    BurgerButton(QAction *action, QWidget *parent);

    QAction *action() const;
    QSize iconSize() const;
    void setIconSize(const QSize &size);
    void setIconWidth(int width);
    void setExpanded(bool expanded);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize m_iconSize;
    QPointer<QAction> m_action;
    bool m_expanded = false;
    int m_iconWidth = 0;
};
