/*
 * Paints a menu entry from its action's current state on each paint, so no copy of the icon or
 * text can go stale. The setters only store their value and ask for no repaint, so the caller
 * follows them with update().
 */
#include "burgerbutton.h"

#include <QAction>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

const int initialIconSide = 64;
const int textGap = 4;

} // namespace

BurgerButton::BurgerButton(QAction *action, QWidget *parent)
    : QPushButton(parent), m_iconSize(initialIconSide, initialIconSide), m_action(action)
{
}

QAction *BurgerButton::action() const
{
    return m_action;
}

QSize BurgerButton::iconSize() const
{
    return m_iconSize;
}

void BurgerButton::setIconSize(const QSize &size)
{
    m_iconSize = size;
}

void BurgerButton::setIconWidth(int width)
{
    m_iconWidth = width;
}

void BurgerButton::setExpanded(bool expanded)
{
    m_expanded = expanded;
}

void BurgerButton::paintEvent(QPaintEvent *)
{
    // The QPointer turns null when the action is deleted, and the entry may still be asked to
    // paint before it goes too.
    if (!m_action)
        return;
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    const bool checked = m_action->isChecked();
    // The checked look follows the action; the button's own checked state plays no part.
    option.state |= checked ? QStyle::State_On : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Centres the icon in the column: a 32 pixel icon in a 48 pixel column starts at 8, while a 64
    // pixel icon starts at -8 and is cut on the left.
    const int iconX = (m_iconWidth - m_iconSize.width()) / 2;
    if (!m_action->icon().isNull()) {
        const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled
                                 : underMouse() ? QIcon::Active
                                                : QIcon::Normal;
        const QPixmap pixmap =
            m_action->icon().pixmap(m_iconSize, mode, checked ? QIcon::On : QIcon::Off);
        painter.drawPixmap(iconX, contents.top(), pixmap);
    }
    if (m_expanded) {
        // Continues the example: 8 + 32 + 4 puts the text at 44.
        const int textLeft = iconX + m_iconSize.width() + textGap;
        const QRect textRect(QPoint(textLeft, contents.top()),
                             QPoint(contents.right(), contents.bottom()));
        option.rect = textRect;
        option.text = fontMetrics().elidedText(m_action->iconText(), Qt::ElideRight,
                                               textRect.width(), Qt::TextShowMnemonic);
        style()->drawControl(QStyle::CE_CheckBoxLabel, &option, &painter, this);
    }
}
