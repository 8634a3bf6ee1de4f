/*
 * Adds dollar formatting to the number edit: cleaned() strips text to a plain number for reading,
 * and currencyText() writes it. When editing ends, the base's handler calls the override of
 * setValue() for text, which reports the value, and then the handler connected here rewrites the
 * text.
 */
#include "vcurrencylineedit.h"

#include "logger.h"
#include "vclearlineedit.h"

VCurrencyLineEdit::VCurrencyLineEdit(QWidget *parent, const QString &caption, int precision)
    : VDoubleLineEdit(parent, caption, precision)
{
    // Connected after the base's handler, so the value is reported before the text is redone.
    connect(lineEdit(), &QLineEdit::editingFinished, this,
            [this] { setLineEditText(currencyText(cleaned(lineEditText()).toDouble())); });
}

QString VCurrencyLineEdit::cleaned(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString result = text;
    result.remove(QLatin1Char('\n'));
    result.remove(QLatin1Char('$'));
    result.remove(QLatin1Char(','));
    // Parentheses mark a negative amount: ($1,234.50) has become (1234.50) here and leaves as
    // -1234.50.
    if (result.startsWith(QLatin1Char('(')) && result.endsWith(QLatin1Char(')'))) {
        result.remove(QLatin1Char('('));
        result.remove(QLatin1Char(')'));
        result.prepend(QLatin1Char('-'));
    }
    return result;
}

QString VCurrencyLineEdit::currencyText(double value) const
{
    return QStringLiteral("$") + numberText(value);
}

double VCurrencyLineEdit::value() const
{
    return cleaned(lineEditText()).toDouble();
}

void VCurrencyLineEdit::setValue(double value)
{
    // Empty text converts to 0, so without the first test a value of 0 would not be shown.
    if (lineEditText().isEmpty() || value != this->value()) {
        setLineEditText(currencyText(value));
        LOG_DEBUG() << objectName() << lineEditText();
    }
}

void VCurrencyLineEdit::setValue(const QString &text)
{
    const QString clean = cleaned(text);
    if (clean != text)
        setLineEditText(currencyText(clean.toDouble()));
    emit valueChanged(clean.toDouble());
}
