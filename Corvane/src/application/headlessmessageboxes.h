#pragma once

#ifndef Q_MOC_RUN
#include <QObject>
#endif

class QAbstractButton;
class QMessageBox;

// In a run without a window nobody can answer a message box: every box that shows is logged
// and takes its default button, so that a run driven over TCP never hangs on an invisible box.
class HeadlessMessageBoxes : public QObject
{
    Q_OBJECT

public:
    explicit HeadlessMessageBoxes(QObject *parent = nullptr);
    ~HeadlessMessageBoxes() override;

    // The button a box takes: its default button, else its accepting button, else its escape
    // button, else its first button.
    static QAbstractButton *answerOf(QMessageBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
