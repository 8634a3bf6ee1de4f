#include "modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

namespace CorvaneTest {

ModalAnswerer::ModalAnswerer(QMessageBox::StandardButton button, int count) : m_button(button)
{
    start(count);
}

ModalAnswerer::ModalAnswerer(const QString &buttonText, int count) : m_buttonText(buttonText)
{
    start(count);
}

ModalAnswerer::ModalAnswerer(std::function<void(QWidget *)> handler, int count)
    : m_handler(std::move(handler))
{
    start(count);
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::start(int count)
{
    m_remaining = count;
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == m_lastAnswered)
        return;
    if (answer(modal)) {
        m_lastAnswered = modal;
        ++m_answered;
        if (--m_remaining <= 0)
            m_timer.stop();
    }
}

bool ModalAnswerer::answer(QWidget *modal)
{
    m_widgetClass = QString::fromLatin1(modal->metaObject()->className());
    m_title = modal->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        m_text = box->text();
        m_informativeText = box->informativeText();
        m_icon = box->icon();
    } else {
        m_text.clear();
        m_informativeText.clear();
        m_icon = QMessageBox::NoIcon;
    }
    m_texts << m_text;

    if (m_handler) {
        m_handler(modal);
        return true;
    }
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        if (m_button != QMessageBox::NoButton) {
            if (QAbstractButton *b = box->button(m_button)) {
                b->click();
                return true;
            }
            return false;
        }
    }
    const auto buttons = modal->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : buttons) {
        QString t = b->text();
        t.remove(QLatin1Char('&'));
        if (b->isVisible() && t == m_buttonText) {
            b->click();
            return true;
        }
    }
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        if (m_buttonText == QLatin1String("accept")) {
            dialog->accept();
            return true;
        }
        if (m_buttonText == QLatin1String("reject")) {
            dialog->reject();
            return true;
        }
    }
    return false;
}

} // namespace CorvaneTest
