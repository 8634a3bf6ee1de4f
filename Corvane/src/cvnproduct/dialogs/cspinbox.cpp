#include "cspinbox.h"

#include <QLineEdit>

CSpinBox::CSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}

void CSpinBox::focusInEvent(QFocusEvent *event)
{
    QSpinBox::focusInEvent(event);
    moveCursorToEnd();
}

void CSpinBox::moveCursorToEnd()
{
    lineEdit()->deselect();
    lineEdit()->end(false);
}
