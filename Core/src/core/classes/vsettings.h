#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QObject>
#include <QString>
#include <QVariant>
#endif

class QSettings;

// Access to the one settings store of the process. Any number of these objects may exist;
// all of them work on the same QSettings, so values and open groups are shared.
class VACORE_EXPORT VSettings : public QObject
{
    Q_OBJECT

public:
    explicit VSettings(QObject *parent = nullptr);
    // Makes the ini file fileName the shared store of the process from now on.
    explicit VSettings(const QString &fileName, QObject *parent = nullptr);

    // The shared store, created on first use on VCore::settingsIniFileName() (INI format),
    // or with Qt's defaults when that name is empty.
    static QSettings *settings();

    void setValue(const QString &key, const QVariant &value);
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void beginGroup(const QString &prefix);
    void endGroup();
    bool contains(const QString &key) const;
    void remove(const QString &key);
};
