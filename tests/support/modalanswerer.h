#pragma once

#ifndef Q_MOC_RUN
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#endif

#include <functional>

class QFileDialog;

namespace CorvaneTest {

// Chooses path in a file dialog (open or save) as a user does: types its name into the name
// field and accepts. QFileDialog::selectFile alone leaves that field as it is while it has
// the keyboard focus, which the dialog takes whenever its window becomes active, so what it
// chose would depend on which came first.
void chooseInFileDialog(QFileDialog *dialog, const QString &path);

// Answers the next modal message box or dialog the code under test shows, the way a user
// would: by pressing a button. The box stays in the code exactly as the program shows it. A
// message box without a window title fails the running test.
//
//   CorvaneTest::ModalAnswerer answer(QMessageBox::Yes);
//   product.erase();
//   QVERIFY(answer.answered());
//   QCOMPARE(answer.text(), QStringLiteral("Erase the product?"));
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    explicit ModalAnswerer(QMessageBox::StandardButton button, int count = 1);
    // Presses the button whose text (without '&') equals buttonText; "accept" and "reject"
    // call the dialog's accept() and reject() when no button has that text.
    explicit ModalAnswerer(const QString &buttonText, int count = 1);
    // Hands the modal widget to a function that answers it (fills fields, presses buttons); it may
    // wait with the box open (QTest::qWaitFor), and is not called again meanwhile.
    explicit ModalAnswerer(std::function<void(QWidget *)> handler, int count = 1);
    ~ModalAnswerer() override;

    bool answered() const { return m_answered > 0; }
    int answeredCount() const { return m_answered; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QString informativeText() const { return m_informativeText; }
    QMessageBox::Icon icon() const { return m_icon; }
    QString widgetClass() const { return m_widgetClass; }
    QStringList texts() const { return m_texts; }

private:
    void start(int count);
    void poll();
    bool answer(QWidget *modal);

    QMessageBox::StandardButton m_button = QMessageBox::NoButton;
    QString m_buttonText;
    std::function<void(QWidget *)> m_handler;
    QTimer m_timer;
    QPointer<QWidget> m_lastAnswered;
    bool m_answering = false;
    int m_remaining = 1;
    int m_answered = 0;
    QString m_title;
    QString m_text;
    QString m_informativeText;
    QStringList m_texts;
    QString m_widgetClass;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
};

} // namespace CorvaneTest
