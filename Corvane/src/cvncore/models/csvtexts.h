#pragma once

#ifndef Q_MOC_RUN
#include <QString>
#include <QStringList>
#endif

// Display texts shared by the CSV reference tables. Units only append to the stored text:
// nothing is converted, and an empty level still shows its unit.
namespace CsvTexts {

// Stored values of the yes/no columns, which are also the positions in yesNoItems().
enum YesNo { No = 0, Yes = 1 };

inline QString volts(const QString &text)
{
    return QStringLiteral("%1 Vrms").arg(text);
}

inline QString millivolts(const QString &text)
{
    return QStringLiteral("%1 mVrms").arg(text);
}

inline QString ohms(const QString &text)
{
    return QStringLiteral("%1 Ohms").arg(text);
}

inline QStringList yesNoItems()
{
    return {QStringLiteral("No"), QStringLiteral("Yes")};
}

inline QString yesNo(const QString &text)
{
    return yesNoItems().at(text.toInt() == Yes ? Yes : No);
}

} // namespace CsvTexts
