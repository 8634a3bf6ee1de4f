/*
 * Checks the widget behind VBurgerMenu through its public calls, its signals and the child widgets
 * it creates. Each test builds its own menu, so no state passes between tests. Inner parts are
 * reached by object name, clicks are sent to the buttons, and signal spies then show what came out
 * of the actions and the menu. Widths follow one sum throughout: 48 pixels collapsed, and 48 plus
 * the menu width when expanded. Tests that need a final width at once switch the animation off
 * first; the animated test polls instead.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vburgermenu.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#endif

namespace {

// The lookup goes by object name, so renaming the button inside the widget makes this return null
// and breaks its callers here.
QPushButton *mainButton(VBurgerMenu &menu)
{
    return menu.findChild<QPushButton *>(QStringLiteral("MainBurgerButton"));
}

// The tests index this list in the order the actions were added, so at(0) is the entry of the
// first action.
QList<QPushButton *> entries(VBurgerMenu &menu)
{
    return menu.findChildren<QPushButton *>(QStringLiteral("BurgerButton"));
}

// grab() renders the widget into a pixmap, and the conversion to QImage allows a comparison pixel
// by pixel.
QImage picture(QWidget *widget)
{
    return widget->grab().toImage();
}

} // namespace

class tst_VBurgerMenu : public QObject
{
    Q_OBJECT

private slots:
    // The menu's triggered signal carries a QAction pointer. Registering the type lets a signal
    // spy store that argument and hand it back through value<QAction *>().
    void initTestCase() { qRegisterMetaType<QAction *>(); }
    void construction_collapsedBurgerButton();
    void labelEntries_checkableAndExclusive();
    void existingAction_triggeredWithoutChecking();
    void entries_placedAboveClosingStretch();
    void activateAction_checksWithoutTriggering();
    void removeMenuAction_deletesItsEntryOnly();
    void destroyedAction_entryDeletedLater();
    void setters_emitOnlyOnChange();
    void iconSizeAndHeight_reachEntries();
    void expansion_withoutAnimation_immediate();
    void expansion_animated_movesMinimumWidth();
    void expandedEntries_showTexts();
};

void tst_VBurgerMenu::construction_collapsedBurgerButton()
{
    VBurgerMenu menu;
    QPushButton *burger = mainButton(menu);
    QVERIFY(burger);
    QVERIFY(burger->isFlat());
    QVERIFY(burger->isCheckable());
    QCOMPARE(burger->iconSize(), QSize(48, 48));
    QCOMPARE(burger->minimumSize(), QSize(48, 48));
    QCOMPARE(burger->maximumSize(), QSize(48, 48));
    QCOMPARE(burger->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(menu.findChild<QWidget *>(QStringLiteral("BurgerMenu")));
    QCOMPARE(menu.menuWidth(), 200);
    QVERIFY(menu.animated());
    QVERIFY(!menu.expanded());
    // Equal minimum and maximum widths pin the menu at 48 pixels while it is collapsed.
    QCOMPARE(menu.minimumWidth(), 48);
    QCOMPARE(menu.maximumWidth(), 48);
    QCOMPARE(menu.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(menu.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QVERIFY(menu.actions().isEmpty());
    // Read by name through the meta-object system, so this also fails if the property is no longer
    // declared, even when the getter still works.
    QCOMPARE(menu.property("iconSize").toSize(), QSize(48, 48));
}

void tst_VBurgerMenu::labelEntries_checkableAndExclusive()
{
    VBurgerMenu menu;
    QAction *first = menu.addMenuAction(QStringLiteral("First"));
    QAction *second =
        menu.addMenuAction(QIcon(QStringLiteral(":/images/settings")), QStringLiteral("Second"));
    QVERIFY(first->isCheckable());
    QVERIFY(second->isCheckable());
    QVERIFY(!second->icon().isNull());
    QCOMPARE(menu.actions(), (QList<QAction *>{first, second}));
    // Actions created by the menu belong to its action group, which is what makes their entries
    // exclusive. Being a child of the menu, the group takes them along when the menu is destroyed.
    QCOMPARE(first->parent(), menu.findChild<QActionGroup *>());

    const QList<QPushButton *> buttons = entries(menu);
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->toolTip(), QStringLiteral("First"));
    QCOMPARE(buttons.at(0)->cursor().shape(), Qt::PointingHandCursor);

    QSignalSpy menuTriggered(&menu, &VBurgerMenu::triggered);
    QSignalSpy secondTriggered(second, &QAction::triggered);
    buttons.at(1)->click();
    QVERIFY(second->isChecked());
    QCOMPARE(secondTriggered.count(), 1);
    QCOMPARE(menuTriggered.count(), 1);
    QCOMPARE(menuTriggered.at(0).at(0).value<QAction *>(), second);
    // The flag is false for a click and true for activateAction(), so receivers can tell the two
    // apart.
    QCOMPARE(menuTriggered.at(0).at(1).toBool(), false);

    buttons.at(0)->click();
    QVERIFY(first->isChecked());
    QVERIFY(!second->isChecked());
    // A click on the checked entry keeps it checked.
    buttons.at(0)->click();
    QVERIFY(first->isChecked());
    // Three clicks give three signals: second, first, and first again. Clicking an entry that is
    // already checked still reports it.
    QCOMPARE(menuTriggered.count(), 3);
}

void tst_VBurgerMenu::existingAction_triggeredWithoutChecking()
{
    VBurgerMenu menu;
    QAction plain(QStringLiteral("Plain"));
    QCOMPARE(menu.addMenuAction(&plain), &plain);
    QVERIFY(!plain.isCheckable());
    QSignalSpy triggered(&plain, &QAction::triggered);
    QSignalSpy menuTriggered(&menu, &VBurgerMenu::triggered);
    entries(menu).first()->click();
    QCOMPARE(triggered.count(), 1);
    QVERIFY(!plain.isChecked());
    QCOMPARE(menuTriggered.count(), 1);
    // The action lives on the stack and is destroyed before the menu, which was declared earlier.
    // Removing it first ends the menu's use of it while both still exist.
    menu.removeMenuAction(&plain);
}

void tst_VBurgerMenu::entries_placedAboveClosingStretch()
{
    VBurgerMenu menu;
    auto *layout = qobject_cast<QVBoxLayout *>(menu.layout());
    // An empty menu already holds two items, the burger row and the closing stretch, and new
    // entries go between them.
    QCOMPARE(layout->count(), 2);
    menu.addMenuAction(QStringLiteral("Top"));
    // Passing true puts a stretch with factor 1 in front of this entry, which pushes it and later
    // entries to the bottom. The total is 2 items at the start, plus 1, plus 2, plus 1, which
    // makes 6.
    menu.addMenuAction(QStringLiteral("Bottom"), true);
    menu.addMenuAction(QStringLiteral("Last"));
    // burger row, Top, stretch 1, Bottom, Last, closing stretch 0
    QCOMPARE(layout->count(), 6);
    QCOMPARE(layout->itemAt(1)->widget()->toolTip(), QStringLiteral("Top"));
    QVERIFY(layout->itemAt(2)->spacerItem());
    QCOMPARE(layout->stretch(2), 1);
    QCOMPARE(layout->itemAt(3)->widget()->toolTip(), QStringLiteral("Bottom"));
    QCOMPARE(layout->itemAt(4)->widget()->toolTip(), QStringLiteral("Last"));
    QVERIFY(layout->itemAt(5)->spacerItem());
    QCOMPARE(layout->stretch(5), 0);
}

void tst_VBurgerMenu::activateAction_checksWithoutTriggering()
{
    VBurgerMenu menu;
    menu.addMenuAction(QStringLiteral("One"));
    QAction *two = menu.addMenuAction(QStringLiteral("Two"));
    QSignalSpy menuTriggered(&menu, &VBurgerMenu::triggered);
    QSignalSpy actionTriggered(two, &QAction::triggered);

    // An unknown text is ignored: no signal is sent, and looking it up yields null.
    menu.activateAction(QStringLiteral("Three"));
    QCOMPARE(menuTriggered.count(), 0);
    QVERIFY(!menu.action(QStringLiteral("Three")));

    QCOMPARE(menu.action(QStringLiteral("Two")), two);
    menu.activateAction(QStringLiteral("Two"));
    QVERIFY(two->isChecked());
    // The action's own triggered signal stays silent; only the menu reports the activation, with
    // the flag set to true.
    QCOMPARE(actionTriggered.count(), 0);
    QCOMPARE(menuTriggered.count(), 1);
    QCOMPARE(menuTriggered.at(0).at(0).value<QAction *>(), two);
    QCOMPARE(menuTriggered.at(0).at(1).toBool(), true);
}

void tst_VBurgerMenu::removeMenuAction_deletesItsEntryOnly()
{
    VBurgerMenu menu;
    QAction *one = menu.addMenuAction(QStringLiteral("One"));
    QAction *two = menu.addMenuAction(QStringLiteral("Two"));
    QPointer<QPushButton> oneEntry = entries(menu).at(0);
    menu.removeMenuAction(one);
    // The pointer is already null without any event processing, so the entry is deleted inside
    // removeMenuAction() itself.
    QVERIFY(oneEntry.isNull());
    QCOMPARE(menu.actions(), QList<QAction *>{two});
    QCOMPARE(entries(menu).size(), 1);
    QCOMPARE(one->text(), QStringLiteral("One")); // the action itself stays
    // Removal leaves the action alive, so the test deletes it once its text has been read.
    delete one;

    // An action without an entry only leaves the group.
    QAction loose(QStringLiteral("Loose"));
    menu.findChild<QActionGroup *>()->addAction(&loose);
    menu.removeMenuAction(&loose);
    QCOMPARE(entries(menu).size(), 1);
    QCOMPARE(menu.actions(), QList<QAction *>{two});
}

void tst_VBurgerMenu::destroyedAction_entryDeletedLater()
{
    VBurgerMenu menu;
    // Created without a parent, so that the test decides when the action dies while its entry
    // still exists.
    auto *action = new QAction(QStringLiteral("Gone"));
    menu.addMenuAction(action);
    QPointer<QPushButton> entry = entries(menu).first();
    delete action;
    // Here the entry may outlive the action for a moment, so the check runs the event loop until
    // the button is gone.
    QTRY_VERIFY(entry.isNull());
    QVERIFY(menu.actions().isEmpty());
}

void tst_VBurgerMenu::setters_emitOnlyOnChange()
{
    VBurgerMenu menu;
    QSignalSpy width(&menu, &VBurgerMenu::menuWidthChanged);
    QSignalSpy size(&menu, &VBurgerMenu::iconSizeChanged);
    QSignalSpy animated(&menu, &VBurgerMenu::animatedChanged);
    QSignalSpy icon(&menu, &VBurgerMenu::iconChanged);
    // These three values equal the defaults, so none of the setters may emit. One sum of zero
    // covers all three spies.
    menu.setMenuWidth(200);
    menu.setIconSize(QSize(48, 48));
    menu.setAnimated(true);
    QCOMPARE(width.count() + size.count() + animated.count(), 0);

    menu.setMenuWidth(150);
    QCOMPARE(width.count(), 1);
    QCOMPARE(width.at(0).at(0).toInt(), 150);
    QCOMPARE(menu.menuWidth(), 150);
    // A new menu width takes effect only in the expanded state.
    QCOMPARE(menu.width(), 48); // still collapsed
    menu.setAnimated(false);
    QCOMPARE(animated.count(), 1);
    QVERIFY(!menu.animated());
    menu.setBurgerIcon(QIcon(QStringLiteral(":/images/burger-menu")));
    QCOMPARE(icon.count(), 1);
    QVERIFY(!menu.burgerIcon().isNull());

    menu.setExpanded(true);
    menu.setMenuWidth(100);
    // With the menu open and animation off, the new width applies at once: 48 + 100 = 148.
    QCOMPARE(menu.minimumWidth(), 148);
    QCOMPARE(menu.maximumWidth(), 148);
}

void tst_VBurgerMenu::iconSizeAndHeight_reachEntries()
{
    VBurgerMenu menu;
    menu.setAnimated(false);
    menu.addMenuAction(QIcon(QStringLiteral(":/images/settings")), QStringLiteral("Settings"));
    QSignalSpy size(&menu, &VBurgerMenu::iconSizeChanged);
    menu.setIconSize(QSize(24, 24));
    QCOMPARE(size.count(), 1);
    QCOMPARE(size.at(0).at(0).toSize(), QSize(24, 24));
    QCOMPARE(menu.iconSize(), QSize(24, 24));

    menu.setIconFixedHeight(30);
    QCOMPARE(mainButton(menu)->height(), 30);
    QCOMPARE(entries(menu).first()->minimumHeight(), 30);
    QCOMPARE(entries(menu).first()->maximumHeight(), 30);
    // The collapsed width stays 48 although the icons are now 24 pixels wide.
    QCOMPARE(menu.maximumWidth(), 48);
}

void tst_VBurgerMenu::expansion_withoutAnimation_immediate()
{
    VBurgerMenu menu;
    menu.setAnimated(false);
    QSignalSpy expanded(&menu, &VBurgerMenu::expandedChanged);
    mainButton(menu)->click();
    QVERIFY(menu.expanded());
    QCOMPARE(expanded.count(), 1);
    QCOMPARE(expanded.at(0).at(0).toBool(), true);
    // 48 pixels collapsed plus the default menu width of 200.
    QCOMPARE(menu.minimumWidth(), 248);
    QCOMPARE(menu.maximumWidth(), 248);
    menu.setExpanded(false);
    QCOMPARE(expanded.count(), 2);
    QCOMPARE(menu.maximumWidth(), 48);
    // Collapsing a collapsed menu is no change, so the count stays at 2.
    menu.setExpanded(false);
    QCOMPARE(expanded.count(), 2);
}

void tst_VBurgerMenu::expansion_animated_movesMinimumWidth()
{
    VBurgerMenu menu;
    menu.show();
    menu.setExpanded(true);
    // Animation is on by default, so directly after the call the width must still be short of its
    // target; an immediate jump to 248 would fail here.
    QVERIFY(menu.minimumWidth() < 248);
    QTRY_COMPARE_WITH_TIMEOUT(menu.minimumWidth(), 248, 2000);
    menu.setExpanded(false);
    QTRY_COMPARE_WITH_TIMEOUT(menu.minimumWidth(), 48, 2000);
}

void tst_VBurgerMenu::expandedEntries_showTexts()
{
    VBurgerMenu menu;
    menu.setAnimated(false);
    menu.addMenuAction(QStringLiteral("A long entry text"));
    menu.setIconFixedHeight(40);
    menu.show();
    QPushButton *entry = entries(menu).first();
    // The entry gets the same size before each picture, so a difference can come only from what is
    // painted, not from the layout resizing the button.
    entry->resize(248, 40);
    const QImage collapsed = picture(entry);
    menu.setExpanded(true);
    entry->resize(248, 40);
    const QImage expanded = picture(entry);
    QVERIFY(collapsed != expanded);
    menu.setExpanded(false);
    entry->resize(248, 40);
    // Collapsing again must bring back exactly the first picture, with no trace of the text.
    QCOMPARE(picture(entry), collapsed);
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a source
// file, not in a header.
CORVANE_TEST_MAIN(tst_VBurgerMenu)
#include "tst_vburgermenu.moc"
