#include "legendtext.h"

namespace LegendText {

QString fitted(const QString &text, int length)
{
    return text.leftJustified(length, QLatin1Char(' '), true);
}

bool isUserLegend(const QString &text, int length)
{
    // Blank as typed, or a blank legend read back: trimmed to nothing.
    if (text.trimmed().isEmpty())
        return true;
    if (text.length() == length)
        return true;
    // A shorter legend read back, or the part of a longer one the product keeps.
    return text.length() < length && text == text.trimmed();
}

} // namespace LegendText
