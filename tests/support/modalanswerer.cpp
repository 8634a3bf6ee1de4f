#include "modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace CorvaneTest {

void chooseInFileDialog(QFileDialog *dialog, const QString &path)
{
    QVERIFY(dialog);
    // Into the file's folder first, so that the name alone names it.
    dialog->selectFile(path);
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(QFileInfo(path).fileName());
    static_cast<QDialog *>(dialog)->accept(); // protected in QFileDialog
}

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
    // A handler that waits (the box stays open meanwhile) runs the event loop, and with it this.
    if (m_answering)
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == m_lastAnswered)
        return;
    // The answer may delete the box.
    const QPointer<QWidget> answering(modal);
    m_answering = true;
    const bool answered = answer(modal);
    m_answering = false;
    if (answered) {
        m_lastAnswered = answering;
        ++m_answered;
        if (--m_remaining <= 0)
            m_timer.stop();
        // An answer that left its box open holds the test in the box's event loop until the
        // test's time runs out: say which box, and close it when a check in the answer failed.
        if (answering && answering->isVisible() && QApplication::activeModalWidget() == answering) {
            qWarning("ModalAnswerer: %s \"%s\" is still open after its answer", qPrintable(m_widgetClass),
                     qPrintable(m_title));
            if (QTest::currentTestFailed()) {
                if (auto *dialog = qobject_cast<QDialog *>(answering.data()))
                    dialog->reject();
                else
                    answering->close();
            }
        }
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
        // Every box the program shows says in its title what it is about.
        if (m_title.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("A message box without a title: \"%1\"").arg(m_text)), __FILE__,
                         __LINE__);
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
