#pragma once

#ifndef Q_MOC_RUN
#include <QStringList>
#endif

class QEvent;
class QWidget;

// What the persistent and the history combo boxes share: their entries stored under
// "<object name>/<section>" as one comma-joined text, and the Shift+Del key.
namespace HistorySettings {

QString key(const QWidget *comboBox, const QString &section);
// Nothing is read while the section is empty (an empty list); an empty stored text gives one
// empty entry.
QStringList read(const QWidget *comboBox, const QString &section);
void write(const QWidget *comboBox, const QString &section, const QStringList &items);
// A key press of Delete with exactly the Shift modifier.
bool isShiftDelete(const QEvent *event);

} // namespace HistorySettings
