/*
 * Turns a combo box's entries into one settings value and back. Reading and writing share key(),
 * so the object name must be the same at both times.
 */
#include "historysettings_p.h"

#include "vsettings.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

const QChar separator = QLatin1Char(',');

} // namespace

namespace HistorySettings {

QString key(const QWidget *comboBox, const QString &section)
{
    return comboBox->objectName() + QLatin1Char('/') + section;
}

QStringList read(const QWidget *comboBox, const QString &section)
{
    if (section.isEmpty())
        return QStringList();
    // Blank entries keep their place: "a,,b" gives "a", an empty entry and "b".
    return VSettings()
        .value(key(comboBox, section), QString())
        .toString()
        .split(separator, Qt::KeepEmptyParts);
}

void write(const QWidget *comboBox, const QString &section, const QStringList &items)
{
    if (section.isEmpty())
        return;
    VSettings().setValue(key(comboBox, section), items.join(separator));
}

bool isShiftDelete(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // The modifiers are compared as a whole, so Ctrl+Shift+Del doesn't match.
    return key->key() == Qt::Key_Delete && key->modifiers() == Qt::ShiftModifier;
}

} // namespace HistorySettings
