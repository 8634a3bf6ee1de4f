#pragma once

#ifndef Q_MOC_RUN
#include <QStringList>
#endif

class QDialog;
class QWidget;

namespace CorvaneTest {

// Works a window at the keyboard as a user does, each step going to the widget that has the
// focus: text is typed; "{Tab}", "{Backtab}", "{Return}", "{Enter}" (the keypad's),
// "{SelectAll}" and "{Delete}" press those keys; "{Click name}" clicks the window's child of
// that object name. Fails the test when the window has closed before a step.
void pressKeys(QWidget *window, const QStringList &steps);

// Answers a form at the keyboard: makes it the active window, waits until firstFocus holds the
// focus and presses the steps. stayedOpen tells whether the form was still open after them; a
// form left open is then cancelled, so that its exec() ends whatever happened.
void answerByKeys(QDialog *form, QWidget *firstFocus, const QStringList &steps,
                  bool *stayedOpen);

} // namespace CorvaneTest
