/*
 * Answers message boxes in place of a user, through an event filter on the application object.
 * When a QMessageBox gets its Show event, the filter picks a button with answerOf(), logs the
 * choice and queues the click.
 */
#include "headlessmessageboxes.h"

#include "logger.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>

HeadlessMessageBoxes::HeadlessMessageBoxes(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

HeadlessMessageBoxes::~HeadlessMessageBoxes()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

QAbstractButton *HeadlessMessageBoxes::answerOf(QMessageBox *box)
{
    if (box->defaultButton())
        return box->defaultButton();
    const QList<QAbstractButton *> buttons = box->buttons();
    // With no default button set, a box with Save, Discard and Cancel gets Save, which has the
    // accept role.
    for (QAbstractButton *button : buttons) {
        const QMessageBox::ButtonRole role = box->buttonRole(button);
        if (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole)
            return button;
    }
    if (box->escapeButton())
        return box->escapeButton();
    return buttons.isEmpty() ? nullptr : buttons.first();
}

bool HeadlessMessageBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (!box)
        return false;
    QAbstractButton *button = answerOf(box);
    LOG_WARNING() << "No window: message box" << box->windowTitle() << box->text() << "answered"
                  << (button ? button->text() : QStringLiteral("by closing"));
    // Pressed once the box's own event loop runs.
    QPointer<QMessageBox> guard(box);
    QPointer<QAbstractButton> pressed(button);
    // Clicking at once would close the box before exec() enters its loop, which would then wait
    // with nothing left to end it. The guarded pointers cover a box deleted before the queued call
    // runs.
    QMetaObject::invokeMethod(
        this,
        [guard, pressed] {
            if (!guard)
                return;
            if (pressed)
                pressed->click();
            else
                guard->reject();
        },
        Qt::QueuedConnection);
    return false;
}
