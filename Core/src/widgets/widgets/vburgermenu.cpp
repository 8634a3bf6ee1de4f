/*
 * Runs a collapsible side bar of exclusive actions. Adding an action puts it into the group and
 * gives it an entry in the layout; a click on the entry activates the action, and the group's
 * signal is passed on as triggered(). The burger button's checked state is the one record of
 * whether the bar is expanded, and its toggled signal drives the width and the entries.
 */
#include "vburgermenu.h"

#include "burgerbutton.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

const char *const mainButtonName = "MainBurgerButton";
const char *const menuName = "BurgerMenu";
const char *const entryName = "BurgerButton";
const int burgerSide = 48;
const int defaultMenuWidth = 200;
const int animationMs = 250;

} // namespace

VBurgerMenu::VBurgerMenu(QWidget *parent)
    : QWidget(parent),
      m_actionGroup(new QActionGroup(this)),
      m_burgerButton(new QPushButton(this)),
      m_menuWidth(defaultMenuWidth),
      m_animated(true)
{
    m_actionGroup->setExclusive(true);
    m_burgerButton->setObjectName(QLatin1String(mainButtonName));
    m_burgerButton->setFlat(true);
    m_burgerButton->setIconSize(QSize(burgerSide, burgerSide));
    m_burgerButton->setFixedSize(burgerSide, burgerSide);
    m_burgerButton->setCheckable(true);
    m_burgerButton->setCursor(Qt::PointingHandCursor);

    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    auto *menu = new QWidget(this);
    menu->setObjectName(QLatin1String(menuName));

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(m_burgerButton);
    top->addWidget(menu);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    // This stretch keeps the entries packed at the top. It must stay the last item, because
    // registerAction() inserts just before it.
    layout->addStretch(0);

    setFixedWidth(burgerSide);

    // Slots run in the order of connection, so receivers of expandedChanged find the entries
    // already switched. An animated width is still moving then.
    connect(m_burgerButton, &QPushButton::toggled, this, &VBurgerMenu::setExpansionState);
    connect(m_burgerButton, &QPushButton::toggled, this, &VBurgerMenu::expandedChanged);
    connect(m_actionGroup, &QActionGroup::triggered, this,
            [this](QAction *action) { emit triggered(action, false); });
}

QIcon VBurgerMenu::burgerIcon() const
{
    return m_burgerButton->icon();
}

QSize VBurgerMenu::iconSize() const
{
    return m_burgerButton->iconSize();
}

int VBurgerMenu::menuWidth() const
{
    return m_menuWidth;
}

bool VBurgerMenu::animated() const
{
    return m_animated;
}

bool VBurgerMenu::expanded() const
{
    return m_burgerButton->isChecked();
}

QList<QAction *> VBurgerMenu::actions() const
{
    return m_actionGroup->actions();
}

QAction *VBurgerMenu::action(const QString &name) const
{
    const auto all = m_actionGroup->actions();
    for (QAction *action : all) {
        // Compares the icon text, which Qt derives from the text when none is set, without
        // mnemonic marks and trailing dots: "&Open..." is found as "Open". With duplicates the
        // first one wins.
        if (action->iconText() == name)
            return action;
    }
    return nullptr;
}

void VBurgerMenu::activateAction(const QString &name)
{
    QAction *found = action(name);
    if (!found)
        return;
    found->setChecked(true);
    // Checking an action doesn't make the group emit triggered, so the signal is sent by hand.
    emit triggered(found, true);
}

QAction *VBurgerMenu::addMenuAction(QAction *action, bool atBottom)
{
    // A caller's action keeps its own checkable setting, while the overloads below make theirs
    // checkable.
    m_actionGroup->addAction(action);
    registerAction(action, atBottom);
    return action;
}

QAction *VBurgerMenu::addMenuAction(const QString &label, bool atBottom)
{
    QAction *action = m_actionGroup->addAction(label);
    action->setCheckable(true);
    registerAction(action, atBottom);
    return action;
}

QAction *VBurgerMenu::addMenuAction(const QIcon &icon, const QString &label, bool atBottom)
{
    QAction *action = m_actionGroup->addAction(icon, label);
    action->setCheckable(true);
    registerAction(action, atBottom);
    return action;
}

void VBurgerMenu::removeMenuAction(QAction *action)
{
    // Neither step deletes the action; only its entry goes.
    m_actionGroup->removeAction(action);
    unRegisterAction(action);
}

void VBurgerMenu::setBurgerIcon(const QIcon &icon)
{
    m_burgerButton->setIcon(icon);
    emit iconChanged();
}

void VBurgerMenu::setIconSize(const QSize &size)
{
    if (size == m_burgerButton->iconSize())
        return;
    m_burgerButton->setIconSize(size);
    const auto all = entries();
    for (BurgerButton *entry : all) {
        entry->setIconSize(size);
        // The icon column is as wide as the burger button, which lines the entry icons up below
        // it.
        entry->setIconWidth(m_burgerButton->width());
        entry->update();
    }
    applyFixedWidth();
    emit iconSizeChanged(size);
}

void VBurgerMenu::setIconFixedHeight(int height)
{
    m_burgerButton->setFixedHeight(height);
    const auto all = entries();
    for (BurgerButton *entry : all) {
        entry->setFixedHeight(height);
        entry->update();
    }
    applyFixedWidth();
}

void VBurgerMenu::setMenuWidth(int width)
{
    if (width == m_menuWidth)
        return;
    m_menuWidth = width;
    applyFixedWidth();
    emit menuWidthChanged(width);
}

void VBurgerMenu::setAnimated(bool animated)
{
    if (animated == m_animated)
        return;
    m_animated = animated;
    emit animatedChanged(animated);
}

void VBurgerMenu::setExpanded(bool expanded)
{
    // Goes through the button so that toggled does the rest; setting the present state again emits
    // nothing.
    m_burgerButton->setChecked(expanded);
}

void VBurgerMenu::paintEvent(QPaintEvent *)
{
    // Lets style sheets give the bar a background.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void VBurgerMenu::registerAction(QAction *action, bool atBottom)
{
    auto *entry = new BurgerButton(action, this);
    entry->setObjectName(QLatin1String(entryName));
    entry->setCursor(Qt::PointingHandCursor);

    // The entry goes once control is back in the event loop; until then it paints nothing.
    connect(action, &QObject::destroyed, entry, &QObject::deleteLater);
    // The entry reads icon and text from the action while painting, so a repaint is enough.
    connect(action, &QAction::changed, entry, QOverload<>::of(&QWidget::update));
    // With the action as context, the connection ends when the action is destroyed, and the lambda
    // can't run with a dangling pointer.
    connect(entry, &QPushButton::clicked, action, [action] {
        // Checked first, because activate() would otherwise do the toggling itself; on the checked
        // member of an exclusive group it leaves the state alone and just emits triggered.
        if (action->isCheckable() && !action->isChecked())
            action->toggle();
        action->activate(QAction::Trigger);
    });

    entry->setIconSize(m_burgerButton->iconSize());
    entry->setIconWidth(m_burgerButton->width());
    entry->update();
    entry->setToolTip(action->text());

    auto *box = static_cast<QVBoxLayout *>(layout());
    // The extra stretch has factor 1 against 0 for the last one, so it takes the spare height and
    // pushes the entry down. In a new menu with two items it goes to index 1 and the entry to
    // index 2, before the last stretch.
    if (atBottom)
        box->insertStretch(box->count() - 1, 1);
    box->insertWidget(box->count() - 1, entry);
}

void VBurgerMenu::unRegisterAction(QAction *action)
{
    const auto all = entries();
    for (BurgerButton *entry : all) {
        if (entry->action() == action) {
            delete entry;
            return;
        }
    }
}

void VBurgerMenu::setExpansionState(bool expanded)
{
    if (m_animated) {
        auto *animation = new QPropertyAnimation(this, "minimumWidth", this);
        animation->setDuration(animationMs);
        // Start and end are the same for both directions; collapsing plays them backwards, by
        // default from 248 to 48.
        animation->setStartValue(collapsedWidth());
        animation->setEndValue(expandedWidth());
        animation->setDirection(expanded ? QAbstractAnimation::Forward
                                         : QAbstractAnimation::Backward);
        // InCubic played backwards starts fast and ends slowly, as OutCubic does forwards, so both
        // movements feel alike.
        animation->setEasingCurve(expanded ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
        // Each toggle creates a new animation, which deletes itself when it stops and so doesn't
        // pile up as a child.
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        setFixedWidth(expanded ? expandedWidth() : collapsedWidth());
    }
    const auto all = entries();
    for (BurgerButton *entry : all) {
        entry->setExpanded(expanded);
        entry->update();
    }
}

QList<BurgerButton *> VBurgerMenu::entries() const
{
    QList<BurgerButton *> result;
    // BurgerButton has no Q_OBJECT macro, so the search goes by the base class and the name set in
    // registerAction(), and the dynamic_cast picks the real entries.
    const auto buttons = findChildren<QPushButton *>(QLatin1String(entryName));
    for (QPushButton *button : buttons) {
        if (auto *entry = dynamic_cast<BurgerButton *>(button))
            result << entry;
    }
    return result;
}

int VBurgerMenu::collapsedWidth() const
{
    return m_burgerButton->width();
}

int VBurgerMenu::expandedWidth() const
{
    return collapsedWidth() + m_menuWidth;
}

void VBurgerMenu::applyFixedWidth()
{
    // Jumps to the width for the present state without animation.
    setFixedWidth(expanded() ? expandedWidth() : collapsedWidth());
}
