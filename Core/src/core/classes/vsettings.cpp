#include "vsettings.h"

#include "vcore.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>
#include <vector>

namespace {

void syncAll();

struct SharedStore
{
    QSettings *current = nullptr;
    // Every store ever installed stays alive until the process ends: callers may still hold
    // the pointer settings() gave them before another store was installed.
    std::vector<std::unique_ptr<QSettings>> stores;

    QSettings *install(QSettings *store)
    {
        if (current)
            current->sync();
        else
            qAddPostRoutine(syncAll);
        stores.emplace_back(store);
        current = store;
        return store;
    }
};

SharedStore &sharedStore()
{
    static SharedStore store;
    return store;
}

// Written out while the application object still exists, in case the event loop has not
// done it yet (values stored while the program closes).
void syncAll()
{
    for (const auto &store : sharedStore().stores)
        store->sync();
}

} // namespace

VSettings::VSettings(QObject *parent) : QObject(parent)
{
}

VSettings::VSettings(const QString &fileName, QObject *parent) : QObject(parent)
{
    sharedStore().install(new QSettings(fileName, QSettings::IniFormat));
}

QSettings *VSettings::settings()
{
    SharedStore &store = sharedStore();
    if (store.current)
        return store.current;
    const QString iniFileName = VCore::settingsIniFileName();
    if (!iniFileName.isEmpty())
        return store.install(new QSettings(iniFileName, QSettings::IniFormat));
    return store.install(new QSettings());
}

void VSettings::setValue(const QString &key, const QVariant &value)
{
    settings()->setValue(key, value);
}

QVariant VSettings::value(const QString &key, const QVariant &defaultValue) const
{
    return settings()->value(key, defaultValue);
}

void VSettings::beginGroup(const QString &prefix)
{
    settings()->beginGroup(prefix);
}

void VSettings::endGroup()
{
    settings()->endGroup();
}

bool VSettings::contains(const QString &key) const
{
    return settings()->contains(key);
}

void VSettings::remove(const QString &key)
{
    settings()->remove(key);
}
