/*
 * Checks that separate VSettings objects work on one shared QSettings store, an INI file whose
 * path comes from VCore, so that values and open groups set through one object are seen through
 * another. The test slots run in the order of their declaration and share that store, so keys
 * written by one test are still there for the next. The last test replaces the store with one on a
 * temporary file and ends by installing the regular path again.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vcore.h"
#include "vsettings.h"

#include <QSettings>
#include <QTemporaryDir>
#endif

class tst_VSettings : public QObject
{
    Q_OBJECT

private slots:
    void store_isTheSettingsIniFile();
    void twoObjects_shareValuesAndGroups();
    void values_reachTheFile();
    // Last: it installs another store for the rest of the run.
    void fileNameConstructor_installsNewStore();
};

void tst_VSettings::store_isTheSettingsIniFile()
{
    QSettings *store = VSettings::settings();
    QVERIFY(store);
    QCOMPARE(store->fileName(), VCore::settingsIniFileName());
    QCOMPARE(store->format(), QSettings::IniFormat);
    QCOMPARE(VSettings().settings(), store);
}

void tst_VSettings::twoObjects_shareValuesAndGroups()
{
    auto *first = new VSettings;
    first->setValue(QStringLiteral("shared/size"), 42);

    VSettings second;
    QCOMPARE(second.value(QStringLiteral("shared/size")).toInt(), 42);
    QVERIFY(second.contains(QStringLiteral("shared/size")));
    QCOMPARE(second.value(QStringLiteral("shared/missing"), QStringLiteral("fallback")).toString(),
             QStringLiteral("fallback"));

    // A group opened through one object is open for every other until it is closed.
    first->beginGroup(QStringLiteral("dialogs"));
    // `second` opened no group itself; the prefix comes from the store, so the bare key lands
    // under "dialogs/MyDialog".
    second.setValue(QStringLiteral("MyDialog"), QStringLiteral("geometry"));
    first->endGroup();
    QCOMPARE(second.value(QStringLiteral("dialogs/MyDialog")).toString(), QStringLiteral("geometry"));

    // The store must outlive the object that wrote to it: `second` still reads 42 afterwards.
    delete first;
    QCOMPARE(second.value(QStringLiteral("shared/size")).toInt(), 42);

    VSettings later;
    later.remove(QStringLiteral("shared/size"));
    QVERIFY(!second.contains(QStringLiteral("shared/size")));
}

void tst_VSettings::values_reachTheFile()
{
    VSettings settings;
    settings.setValue(QStringLiteral("views/table"), QStringLiteral("state"));
    // QSettings otherwise writes pending changes later, from the event loop or its destructor;
    // sync() does it at once.
    VSettings::settings()->sync();

    QSettings file(VCore::settingsIniFileName(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("views/table")).toString(), QStringLiteral("state"));
}

void tst_VSettings::fileNameConstructor_installsNewStore()
{
    QTemporaryDir dir;
    const QString otherFile = dir.filePath(QStringLiteral("other.ini"));
    QSettings *previous = VSettings::settings();
    VSettings().setValue(QStringLiteral("before"), 1);

    // The new store applies to the static accessor and to objects made later, not just to
    // `installer`.
    VSettings installer(otherFile);
    QCOMPARE(VSettings::settings()->fileName(), otherFile);
    VSettings().setValue(QStringLiteral("after"), 2);
    QVERIFY(!VSettings().contains(QStringLiteral("before")));

    // A pointer handed out before still works, and what it held was written out.
    QCOMPARE(previous->value(QStringLiteral("before")).toInt(), 1);
    QCOMPARE(QSettings(VCore::settingsIniFileName(), QSettings::IniFormat).value(QStringLiteral("before")).toInt(), 1);

    VSettings::settings()->sync();
    QCOMPARE(QSettings(otherFile, QSettings::IniFormat).value(QStringLiteral("after")).toInt(), 2);

    // Constructed for its side effect: the shared store leaves other.ini before `dir`, destroyed
    // last, removes its directory.
    VSettings restore(VCore::settingsIniFileName());
}

CORVANE_TEST_MAIN(tst_VSettings)

#include "tst_vsettings.moc"
