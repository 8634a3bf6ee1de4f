/*
 * Plays scripted steps into a window, failing the running test when one cannot be carried out. A
 * step is tried as a click on a named child, then as a named key, and otherwise typed as text.
 * Keys and text go to whichever widget has the focus at that moment, so each step decides where
 * the next lands.
 */
#include "formkeys.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace CorvaneTest {

namespace {

struct NamedKey
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const NamedKey namedKeys[] = {
    {"{Tab}", Qt::Key_Tab, Qt::NoModifier},
    {"{Backtab}", Qt::Key_Backtab, Qt::ShiftModifier},
    {"{Return}", Qt::Key_Return, Qt::NoModifier},
    {"{Enter}", Qt::Key_Enter, Qt::KeypadModifier},
    {"{SelectAll}", Qt::Key_A, Qt::ControlModifier},
    {"{Delete}", Qt::Key_Delete, Qt::NoModifier},
};

const QString clickPrefix = QStringLiteral("{Click ");

void pressStep(QWidget *window, const QString &step)
{
    if (step.startsWith(clickPrefix) && step.endsWith(QLatin1Char('}'))) {
        // For "{Click ok}", 10 characters with a 7-character prefix, this takes 10 - 7 - 1 = 2
        // characters: "ok".
        const QString name = step.mid(clickPrefix.size(), step.size() - clickPrefix.size() - 1);
        auto *target = window->findChild<QWidget *>(name);
        QVERIFY2(target, qPrintable(QStringLiteral("no child named ") + name));
        QTest::mouseClick(target, Qt::LeftButton);
        // The target must take the focus on a click, or this times out and fails.
        QTRY_COMPARE(QApplication::focusWidget(), target);
        return;
    }
    // A window that has just been shown gets its focus from the event loop: on a loaded machine
    // (or a sanitizer build) that comes later than the first step.
    QTRY_VERIFY2(QApplication::focusWidget() && QApplication::focusWidget()->window() == window,
                 qPrintable(QStringLiteral("no focus in the window for ") + step));
    QWidget *focused = QApplication::focusWidget();
    for (const NamedKey &named : namedKeys) {
        if (step == QLatin1String(named.name)) {
            QTest::keyClick(focused, named.key, named.modifiers);
            return;
        }
    }
    // A misspelt key name such as "{Tabb}" also ends here and is typed literally.
    QTest::keyClicks(focused, step);
}

} // namespace

void pressKeys(QWidget *window, const QStringList &steps)
{
    for (const QString &step : steps) {
        QVERIFY2(window->isVisible(), qPrintable(QStringLiteral("closed before ") + step));
        pressStep(window, step);
        // A failed check in pressStep returns from that function only, so the remaining steps are
        // stopped here.
        if (QTest::currentTestFailed())
            return;
    }
}

void answerByKeys(QDialog *form, QWidget *firstFocus, const QStringList &steps, bool *stayedOpen)
{
    // Being a destructor, this also runs when a check below returns early, so stayedOpen is set on
    // that path too.
    struct Finish
    {
        ~Finish()
        {
            *stayedOpen = form->isVisible();
            if (*stayedOpen)
                form->reject();
        }
        QDialog *form;
        bool *stayedOpen;
    } finish{form, stayedOpen};

    form->activateWindow();
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTRY_COMPARE(QApplication::focusWidget(), firstFocus);
    pressKeys(form, steps);
}

} // namespace CorvaneTest
