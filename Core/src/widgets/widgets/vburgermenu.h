/*
 * Offers a side bar whose look is set through properties and whose entries are QActions added and
 * removed at run time. Owners add actions, listen to triggered() and can preselect an entry by
 * name. Expansion has no field of its own: it is read from and written to the burger button.
 */
#pragma once

#include "vawidgets_export.h"

#include <QIcon>
#include <QWidget>

class QAction;
class QActionGroup;
class QPushButton;
class BurgerButton;

// A vertical side bar: the square burger button expands or collapses it, and below it one entry
// per action shows the action's icon and, while expanded, its text. The entries are exclusive.
class VAWIDGETS_EXPORT VBurgerMenu : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QIcon icon READ burgerIcon WRITE setBurgerIcon NOTIFY iconChanged)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize NOTIFY iconSizeChanged)
    Q_PROPERTY(int menuWidth READ menuWidth WRITE setMenuWidth NOTIFY menuWidthChanged)
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY animatedChanged)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

public:
    explicit VBurgerMenu(QWidget *parent = nullptr);

    QIcon burgerIcon() const;
    QSize iconSize() const;
    int menuWidth() const;
    bool animated() const;
    bool expanded() const;
    QList<QAction *> actions() const;

    // Returns null when no action has this icon text.
    QAction *action(const QString &name) const;
    void activateAction(const QString &name);

signals:
    // Sent on each setBurgerIcon() call, even for the same icon, unlike the size, width and
    // animation signals, which need a new value.
    void iconChanged();
    void iconSizeChanged(const QSize &size);
    void menuWidthChanged(int width);
    void animatedChanged(bool animated);
    void expandedChanged(bool expanded);
    // activateOnly: the action was only checked through activateAction, not triggered.
    void triggered(QAction *action, bool activateOnly);

public slots:
    // The menu doesn't take ownership; deleting the action also removes its entry.
    QAction *addMenuAction(QAction *action, bool atBottom = false);
    QAction *addMenuAction(const QString &label, bool atBottom = false);
    QAction *addMenuAction(const QIcon &icon, const QString &label, bool atBottom = false);
    void removeMenuAction(QAction *action);
    void setBurgerIcon(const QIcon &icon);
    void setIconSize(const QSize &size);
    void setIconFixedHeight(int height);
    void setMenuWidth(int width);
    void setAnimated(bool animated);
    void setExpanded(bool expanded);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void registerAction(QAction *action, bool atBottom);
    void unRegisterAction(QAction *action);
    void setExpansionState(bool expanded);
    // Collected anew from the child widgets on each call, so no list has to be kept in step.
    QList<BurgerButton *> entries() const;
    int collapsedWidth() const;
    int expandedWidth() const;
    void applyFixedWidth();

    // Also the parent of the actions created from a label, which therefore live as long as the
    // menu unless deleted earlier.
    QActionGroup *m_actionGroup;
    QPushButton *m_burgerButton;
    // The room added beside the icon column, not the total: 200 and a 48 pixel column make 248.
    int m_menuWidth;
    bool m_animated;
};
