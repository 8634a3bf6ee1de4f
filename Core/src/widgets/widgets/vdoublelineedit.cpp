/*
 * Shows a captioned number as text and takes the value from that text each time, keeping no number
 * of its own. When editing ends or Return is pressed, setValue() for text is called and emits
 * valueChanged(); setValue() for a double goes the other way and writes the text. Both are
 * virtual, so a subclass can change how text and value map.
 */
#include "vdoublelineedit.h"

#include "logger.h"
#include "labelledrow_p.h"
#include "vclearlineedit.h"

#include <QLabel>

VDoubleLineEdit::VDoubleLineEdit(QWidget *parent, const QString &caption, int precision)
    : QWidget(parent),
      m_label(new QLabel(caption, this)),
      m_lineEdit(new VClearLineEdit(this)),
      m_precision(precision)
{
    layOutLabelledRow(this, m_label, m_lineEdit);

    // The line edit has already emptied itself when this arrives; clear() then fills in a zero.
    connect(m_lineEdit, &VClearLineEdit::clearTriggered, this, &VDoubleLineEdit::clear);
    connect(m_lineEdit, &QLineEdit::editingFinished, this,
            [this] { setValue(m_lineEdit->text()); });
    connect(m_lineEdit, &QLineEdit::returnPressed, this, [this] { setValue(m_lineEdit->text()); });
}

VDoubleLineEdit::~VDoubleLineEdit()
{
    // A focused edit finishes editing while the widget is torn down: nothing may reach the
    // half-destroyed handlers.
    disconnect(m_lineEdit, nullptr, this, nullptr);
}

int VDoubleLineEdit::precision() const
{
    return m_precision;
}

// Used from the next numberText() on; text already shown keeps its decimals.
void VDoubleLineEdit::setPrecision(int precision)
{
    m_precision = precision;
}

void VDoubleLineEdit::setReadOnly(bool readOnly)
{
    m_lineEdit->setReadOnly(readOnly);
}

bool VDoubleLineEdit::isReadOnly() const
{
    return m_lineEdit->isReadOnly();
}

// Fixed notation: with a precision of 2, 3.14159 gives 3.14 and 5 gives 5.00.
QString VDoubleLineEdit::numberText(double value) const
{
    return QStringLiteral("%1").arg(value, 0, 'f', m_precision, QLatin1Char('0'));
}

QString VDoubleLineEdit::lineEditText() const
{
    return m_lineEdit->text();
}

void VDoubleLineEdit::setLineEditText(const QString &text)
{
    m_lineEdit->setText(text);
}

VClearLineEdit *VDoubleLineEdit::lineEdit() const
{
    return m_lineEdit;
}

double VDoubleLineEdit::value() const
{
    return m_lineEdit->text().toDouble();
}

void VDoubleLineEdit::setValue(double value)
{
    LOG_DEBUG() << objectName() << value;
    // Empty text also converts to 0, so it is tested apart; otherwise setting 0 would leave the
    // field blank.
    if (m_lineEdit->text().isEmpty() || value != this->value())
        m_lineEdit->setText(numberText(value));
}

void VDoubleLineEdit::setValue(const QString &text)
{
    emit valueChanged(text.toDouble());
}

void VDoubleLineEdit::clear()
{
    m_lineEdit->setText(numberText(0));
}
