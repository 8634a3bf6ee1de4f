/*
 * Checks how the program's options come together from built-in defaults, the options file and the
 * command line, and what a save writes back. The file's place depends on the program folder, so
 * each test creates a ProgramFolder first, then writes the file if it needs one, and only then
 * constructs CvnOptions, which reads both sources at once. Switches set bits in one flag word that
 * is kept for a single run, whereas ports, delay, style and the like are stored. Saved values are
 * checked through a second CvnOptions or a separate QSettings, not through the object that saved
 * them.
 */
#ifndef Q_MOC_RUN
#include "cvnoptions.h"
#include "optionsfile.h"
#include "testmain.h"
#include "vprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#endif

namespace {

const QString programName = QStringLiteral("corvane");

// The program name goes first, as in a real argument list. An empty text leaves just that name,
// and repeated spaces add no empty arguments; an argument that itself contains a space cannot be
// given this way.
QStringList commandLine(const QString &arguments)
{
    return QStringList(programName) + arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class tst_CvnOptions : public QObject
{
    Q_OBJECT

private slots:
    void optionsFile_besideTheProgramUnderOrganization();
    void defaults_withoutFileOrArguments();
    void switches_setFlagWord_data();
    void switches_setFlagWord();
    void logFile_data();
    void logFile();
    void serverPort_data();
    void serverPort();
    void readFile_data();
    void readFile();
    void save_readsBackAndDropsObsoleteKey();
    void save_createsMissingFolder();
    void toolTimeLimit_data();
    void toolTimeLimit();
    void comPortSetters_emitOnlyOnChange();
    void flagSetters_touchOnlyTheirBit();
    void styleToApply_data();
    void styleToApply();
};

void tst_CvnOptions::optionsFile_besideTheProgramUnderOrganization()
{
    CorvaneTest::ProgramFolder folder;
    // The path is worked out from the program folder and organization name; the file need not
    // exist for this.
    QCOMPARE(CvnOptions::optionsFileName(),
             folder.filePath(QCoreApplication::organizationName() + QStringLiteral("/CorvaneOptions.ini")));
}

void tst_CvnOptions::defaults_withoutFileOrArguments()
{
    CorvaneTest::ProgramFolder folder;
    const CvnOptions options(commandLine(QString()));
    // 0x8E is 0x80 + 0x08 + 0x04 + 0x02: the four bits that -noconnect, -noread, -nosox and
    // -nomessages clear are on from the start.
    QCOMPARE(options.flags(), 0x8E);
    QCOMPARE(options.comPortNumber(), 1);
    // 0 stands for no second port, and is also what a second port equal to the first is turned
    // into.
    QCOMPARE(options.comPort2Number(), 0);
    QCOMPARE(options.txDelay(), 50);
    QCOMPARE(options.serverPort(), quint16(6178));
    QCOMPARE(options.style(), QStringLiteral("WindowsVista"));
    QCOMPARE(options.initializeWithDefaultData(), false);
    QCOMPARE(options.logFileName(), folder.filePath(QStringLiteral("corvane.log")));
    // The default address is not pinned down here; it only has to be present and valid.
    QVERIFY(options.manualUrl().isValid());
    QVERIFY(!options.manualUrl().isEmpty());
    QCOMPARE(options.password(), QString());
    // Reading creates no file.
    QVERIFY(!QFile::exists(CvnOptions::optionsFileName()));
}

void tst_CvnOptions::switches_setFlagWord_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("flags");

    QTest::newRow("none") << QString() << 0x8E;
    QTest::newRow("-rd") << QStringLiteral("-rd") << 0x8F;
    // The "no" switches take a bit away from the default: 0x8E less 0x02 gives 0x8C.
    QTest::newRow("-nomessages") << QStringLiteral("-nomessages") << 0x8C;
    QTest::newRow("-nosox") << QStringLiteral("-nosox") << 0x8A;
    QTest::newRow("-noread") << QStringLiteral("-noread") << 0x86;
    QTest::newRow("-log") << QStringLiteral("-log") << 0x9E;
    // Giving a log file name turns logging on by itself, with the same bit 0x10 as -log.
    QTest::newRow("-logfile") << QStringLiteral("-logfile x.log") << 0x9E;
    QTest::newRow("-nogui") << QStringLiteral("-nogui") << 0xAE;
    QTest::newRow("-s") << QStringLiteral("-s") << 0xCE;
    QTest::newRow("-noconnect") << QStringLiteral("-noconnect") << 0x0E;
    QTest::newRow("all-cleared") << QStringLiteral("-noconnect -noread -nomessages -nosox") << 0x00;
    QTest::newRow("all-set") << QStringLiteral("-rd -s -nogui -log") << 0xFF;
    // Of the default bits, 0x80, 0x08, 0x04 and 0x02 are cleared, while 0x40, 0x20, 0x10 and 0x01
    // are added, which leaves 0x71. The order of the switches does not matter.
    QTest::newRow("everything") << QStringLiteral("-s -noconnect -rd -nosox -nogui -noread -log -nomessages") << 0x71;
    // A repeated switch does not toggle: 0x8E plus 0x01 less 0x08 gives 0x87, as it would with one
    // of each.
    QTest::newRow("repeated") << QStringLiteral("-rd -rd -noread -noread") << 0x87;
    // Switches without a bit in the flag word, and the values that follow them, leave it
    // unchanged.
    QTest::newRow("application-only") << QStringLiteral("-nocheck -allcols -hw -p VA39-001 -f x.cvn") << 0x8E;
    // Switches match as a whole and in lower case, so neither "-ports" nor "-S" counts as "-s" or
    // "-port".
    QTest::newRow("whole-and-case") << QStringLiteral("-S -ports --log -RD -Log -nosound -s2") << 0x8E;
}

void tst_CvnOptions::switches_setFlagWord()
{
    QFETCH(QString, arguments);
    QFETCH(int, flags);

    CorvaneTest::ProgramFolder folder;
    const CvnOptions options(commandLine(arguments));
    QCOMPARE(options.flags(), flags);
}

void tst_CvnOptions::logFile_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("fileName"); // empty: the default beside the program

    QTest::newRow("-log") << QStringLiteral("-log") << QString();
    QTest::newRow("-logfile-name") << QStringLiteral("-logfile run.log") << QStringLiteral("run.log");
    // A path is returned as it was typed and is not resolved against the program folder.
    QTest::newRow("-logfile-path") << QStringLiteral("-logfile ../logs/run.log -noread")
                                   << QStringLiteral("../logs/run.log");
    // Without a name after it the switch still turns logging on, and the default file is used.
    QTest::newRow("-logfile-last") << QStringLiteral("-noread -logfile") << QString();
    QTest::newRow("-logfile-first-wins") << QStringLiteral("-logfile a.log -logfile b.log") << QStringLiteral("a.log");
}

void tst_CvnOptions::logFile()
{
    QFETCH(QString, arguments);
    QFETCH(QString, fileName);

    CorvaneTest::ProgramFolder folder;
    const CvnOptions options(commandLine(arguments));
    QVERIFY(options.flags() & CvnOptions::LogEnabled);
    QCOMPARE(options.logFileName(), fileName.isEmpty() ? folder.filePath(QStringLiteral("corvane.log")) : fileName);
}

void tst_CvnOptions::serverPort_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("port");

    QTest::newRow("file") << QString() << 6000;
    QTest::newRow("-port") << QStringLiteral("-port 7000") << 7000;
    // A value that is not a number gives port 0 and does not fall back to the 6000 in the file.
    QTest::newRow("-port-not-a-number") << QStringLiteral("-port abc") << 0;
    // With nothing after it, -port is passed over and the file's value holds.
    QTest::newRow("-port-last") << QStringLiteral("-s -port") << 6000;
    // The port keeps 16 bits: 70000 less 65536 is 4464.
    QTest::newRow("-port-16-bits") << QStringLiteral("-port 70000") << 4464;
}

void tst_CvnOptions::serverPort()
{
    QFETCH(QString, arguments);
    QFETCH(int, port);

    CorvaneTest::ProgramFolder folder;
    // The constructor reads the file, so it has to be written before the object is made.
    writeOptionsFile("[options]\nserverport=6000\n");
    CvnOptions options(commandLine(arguments));
    QCOMPARE(int(options.serverPort()), port);

    // A port given for one run is not saved: the next run without "-port" listens where the file
    // says.
    options.saveSettings();
    // Opens the file on its own, so the value seen is the stored one and not the port in use.
    QSettings file(CvnOptions::optionsFileName(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("options/serverport")).toInt(), 6000);
    QCOMPARE(int(CvnOptions(commandLine(QStringLiteral("-s"))).serverPort()), 6000);
}

void tst_CvnOptions::readFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("comPort");
    QTest::addColumn<int>("comPort2");
    QTest::addColumn<int>("txDelay");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("initialize");

    QTest::newRow("all-keys") << QByteArray("[options]\ncomport=4\ncomport2=7\ntxdelay2=20\nmanualurl=https://docs.example.org/m\n"
                                            "serverport=6100\nstyle=Fusion\ninitializeWithDefaultData=true\n")
                              << 4 << 7 << 20 << QStringLiteral("Fusion") << true;
    // Two equal ports are not allowed to stand: the first is kept and the second becomes 0.
    QTest::newRow("same-ports") << QByteArray("[options]\ncomport=3\ncomport2=3\n")
                                << 3 << 0 << 50 << QStringLiteral("WindowsVista") << false;
    // The comparison comes after the defaults are filled in. The missing first port becomes 1, so
    // a second port of 1 is dropped as well.
    QTest::newRow("second-equals-default-first") << QByteArray("[options]\ncomport2=1\n")
                                                 << 1 << 0 << 50 << QStringLiteral("WindowsVista") << false;
    // A key that is present but unreadable gives 0, not the default; a delay that is missing
    // altogether gives 50.
    QTest::newRow("not-numbers") << QByteArray("[options]\ncomport=abc\ncomport2=x\ntxdelay2=fast\n")
                                 << 0 << 0 << 0 << QStringLiteral("WindowsVista") << false;
    // The old key txdelay is not used as a fallback for txdelay2.
    QTest::newRow("obsolete-delay-ignored") << QByteArray("[options]\ntxdelay=20\n")
                                            << 1 << 0 << 50 << QStringLiteral("WindowsVista") << false;
    // Keys count only inside the [options] group.
    QTest::newRow("other-group") << QByteArray("[General]\ncomport=9\n")
                                 << 1 << 0 << 50 << QStringLiteral("WindowsVista") << false;
}

void tst_CvnOptions::readFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, comPort);
    QFETCH(int, comPort2);
    QFETCH(int, txDelay);
    QFETCH(QString, style);
    QFETCH(bool, initialize);

    CorvaneTest::ProgramFolder folder;
    writeOptionsFile(contents);
    CvnOptions options(commandLine(QString()));
    QCOMPARE(options.comPortNumber(), comPort);
    QCOMPARE(options.comPort2Number(), comPort2);
    QCOMPARE(options.txDelay(), txDelay);
    QCOMPARE(options.style(), style);
    QCOMPARE(options.initializeWithDefaultData(), initialize);

    // A later read replaces what the object holds.
    options.setComPortNumber(comPort + 1);
    // In the first row the port goes from 4 to 5 in memory and back to 4, since the change was not
    // saved before the file is read again.
    options.readSettings();
    QCOMPARE(options.comPortNumber(), comPort);
}

void tst_CvnOptions::save_readsBackAndDropsObsoleteKey()
{
    CorvaneTest::ProgramFolder folder;
    // The two delays differ, so 30 shows which key was read. There is no serverport here, so the
    // default 6178 is expected after the save and not the 6200 of this run.
    writeOptionsFile("[options]\ntxdelay=20\ntxdelay2=30\nmanualurl=https://docs.example.org/manual\n"
                     "[other]\nkeep=1\n");
    CvnOptions options(commandLine(QStringLiteral("-port 6200 -rd")));
    options.setComPortNumber(5);
    options.setComPort2Number(6);
    options.setInitializeWithDefaultData(true);
    options.setPassword(QStringLiteral("secret-text"));
    options.saveSettings();

    // No arguments this time, so whatever this object holds beyond the defaults came from the
    // file.
    const CvnOptions again(commandLine(QString()));
    QCOMPARE(again.comPortNumber(), 5);
    QCOMPARE(again.comPort2Number(), 6);
    QCOMPARE(again.txDelay(), 30);
    // The run's "-port" is not the file's.
    QCOMPARE(again.serverPort(), quint16(6178));
    QCOMPARE(again.style(), QStringLiteral("WindowsVista"));
    QCOMPARE(again.manualUrl(), QUrl(QStringLiteral("https://docs.example.org/manual")));
    QCOMPARE(again.initializeWithDefaultData(), true);
    // Flags and the password live for one run only.
    QCOMPARE(again.flags(), 0x8E);
    QCOMPARE(again.password(), QString());

    QSettings file(CvnOptions::optionsFileName(), QSettings::IniFormat);
    // Saving removes the old delay key, while a group that CvnOptions does not use is left in
    // place.
    QVERIFY(!file.contains(QStringLiteral("options/txdelay")));
    QCOMPARE(file.value(QStringLiteral("options/txdelay2")).toInt(), 30);
    QCOMPARE(file.value(QStringLiteral("other/keep")).toInt(), 1);
    // The raw bytes are searched so that the password would be found under whatever key or group
    // it was written.
    QFile raw(CvnOptions::optionsFileName());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().contains("secret-text"));
}

void tst_CvnOptions::save_createsMissingFolder()
{
    CorvaneTest::ProgramFolder folder;
    // A new program folder has no organization folder yet, so the save has to create it along with
    // the file.
    QVERIFY(!QFileInfo::exists(QFileInfo(CvnOptions::optionsFileName()).absolutePath()));
    CvnOptions options(commandLine(QString()));
    options.saveSettings();
    QSettings file(CvnOptions::optionsFileName(), QSettings::IniFormat);
    QCOMPARE(file.childGroups(), QStringList(QStringLiteral("options")));
    file.beginGroup(QStringLiteral("options"));
    // Saving writes the full set, defaults included: comport, comport2, txdelay2, manualurl,
    // serverport, style, initializeWithDefaultData and toollimit. An added option changes this
    // count.
    QCOMPARE(file.childKeys().size(), 8);
    QCOMPARE(file.value(QStringLiteral("comport")).toInt(), 1);
    QCOMPARE(file.value(QStringLiteral("style")).toString(), QStringLiteral("WindowsVista"));
}

// The outside tools' time limit, in seconds from the options file, holds for their runs; one that
// is not a number of seconds gives the usual two minutes.
void tst_CvnOptions::toolTimeLimit_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("seconds");

    QTest::newRow("absent") << QByteArray("[options]\ncomport=2\n") << 120;
    QTest::newRow("given") << QByteArray("[options]\ntoollimit=30\n") << 30;
    // 0 is a valid setting of its own and must not be replaced by the default.
    QTest::newRow("no limit") << QByteArray("[options]\ntoollimit=0\n") << 0;
    QTest::newRow("negative") << QByteArray("[options]\ntoollimit=-5\n") << 120;
    // Converting this text to a number also gives 0, so the reader has to notice the failed
    // conversion or the tools would run without a limit.
    QTest::newRow("not a number") << QByteArray("[options]\ntoollimit=long\n") << 120;
    // A day has 86400 seconds; 90000 is above that and gives way to 120.
    QTest::newRow("beyond a day") << QByteArray("[options]\ntoollimit=90000\n") << 120;
}

void tst_CvnOptions::toolTimeLimit()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, seconds);

    // The limit belongs to VProcess as a whole and outlives the options object. The scope guard
    // puts it back even when a failed comparison leaves the test early.
    const int before = VProcess::timeLimit();
    const auto restore = qScopeGuard([before] { VProcess::setTimeLimit(before); });
    // No row expects 1 millisecond, so a constructor that did not pass the limit on would be
    // caught, even in the rows that expect the default.
    VProcess::setTimeLimit(1);
    CorvaneTest::ProgramFolder folder;
    writeOptionsFile(contents);
    CvnOptions options(commandLine(QString()));
    QCOMPARE(options.toolTimeLimit(), seconds);
    // The options count in seconds and VProcess in milliseconds: 30 becomes 30000.
    QCOMPARE(VProcess::timeLimit(), seconds * 1000);

    // Kept by a save; a later change holds for the tools at once.
    options.saveSettings();
    QSettings file(CvnOptions::optionsFileName(), QSettings::IniFormat);
    // The value in use is saved, not the text that was read, so a -5 in the file is replaced by
    // 120.
    QCOMPARE(file.value(QStringLiteral("options/toollimit")).toInt(), seconds);
    options.setToolTimeLimit(7);
    QCOMPARE(VProcess::timeLimit(), 7000);
}

void tst_CvnOptions::comPortSetters_emitOnlyOnChange()
{
    CorvaneTest::ProgramFolder folder;
    CvnOptions options(commandLine(QString()));
    QSignalSpy first(&options, &CvnOptions::comPortNumberChanged);
    QSignalSpy second(&options, &CvnOptions::comPort2NumberChanged);

    // 1 and 0 are the defaults already in place, so neither call may emit.
    options.setComPortNumber(1);
    options.setComPort2Number(0);
    QCOMPARE(first.count(), 0);
    QCOMPARE(second.count(), 0);

    options.setComPortNumber(4);
    QCOMPARE(options.comPortNumber(), 4);
    QCOMPARE(first.count(), 1);
    // The signal carries the new port number.
    QCOMPARE(first.first().first().toInt(), 4);
    QCOMPARE(second.count(), 0);

    options.setComPort2Number(9);
    QCOMPARE(options.comPort2Number(), 9);
    QCOMPARE(second.count(), 1);
    QCOMPARE(second.first().first().toInt(), 9);
    // Changing the second port leaves the first one's signal silent, as the other way round above.
    QCOMPARE(first.count(), 1);
}

void tst_CvnOptions::flagSetters_touchOnlyTheirBit()
{
    struct Setter
    {
        // The setters take their bool by const reference, and the pointer type has to match that
        // exactly.
        void (CvnOptions::*set)(const bool &);
        int bit;
    };
    const Setter setters[] = {
        {&CvnOptions::setSuperUser, CvnOptions::SuperUser},
        {&CvnOptions::setShowMessages, CvnOptions::ShowMessages},
        {&CvnOptions::setSoxLibraryEnabled, CvnOptions::SoxLibraryEnabled},
        {&CvnOptions::setReadAfterConnect, CvnOptions::ReadAfterConnect},
        {&CvnOptions::setLogEnabled, CvnOptions::LogEnabled},
        {&CvnOptions::setHideGui, CvnOptions::HideGui},
        {&CvnOptions::setServerEnabled, CvnOptions::ServerEnabled},
        {&CvnOptions::setConnect, CvnOptions::Connect},
    };
    CorvaneTest::ProgramFolder folder;
    CvnOptions options(commandLine(QString()));
    int seen = 0;
    for (const Setter &s : setters) {
        // A bit already seen would mean that two flags share it.
        QCOMPARE(seen & s.bit, 0);
        seen |= s.bit;
        // The starting word is kept so that both states can be compared with it. For the first
        // setter 0x8E becomes 0x8F and then 0x8E again; for the second it stays 0x8E and then
        // drops to 0x8C.
        const int before = options.flags();
        (options.*s.set)(true);
        QCOMPARE(options.flags(), before | s.bit);
        (options.*s.set)(false);
        QCOMPARE(options.flags(), before & ~s.bit);
        (options.*s.set)(bool(before & s.bit));
        QCOMPARE(options.flags(), before);
    }
    // Together the setters cover all eight bits. A new flag needs its own entry in the table and a
    // larger value here.
    QCOMPARE(seen, 0xFF);
}

void tst_CvnOptions::styleToApply_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("applied");

    // Qt has the WindowsVista style on Windows only, so this row expects the fallback used where
    // it is absent.
    QTest::newRow("default") << QByteArray() << QStringLiteral("WindowsVista") << QStringLiteral("Fusion");
    QTest::newRow("fusion") << QByteArray("[options]\nstyle=Fusion\n") << QStringLiteral("Fusion") << QStringLiteral("Fusion");
    QTest::newRow("windows") << QByteArray("[options]\nstyle=Windows\n") << QStringLiteral("Windows") << QStringLiteral("Windows");
    // The name is matched without regard to case but passed on as it was written.
    QTest::newRow("any-case") << QByteArray("[options]\nstyle=fusion\n") << QStringLiteral("fusion") << QStringLiteral("fusion");
    QTest::newRow("unknown") << QByteArray("[options]\nstyle=Aqua\n") << QStringLiteral("Aqua") << QStringLiteral("Fusion");
    // An empty entry is not the same as a missing one: the stored style stays empty instead of
    // becoming WindowsVista, and only the applied style falls back.
    QTest::newRow("empty") << QByteArray("[options]\nstyle=\n") << QString() << QStringLiteral("Fusion");
}

void tst_CvnOptions::styleToApply()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, style);
    QFETCH(QString, applied);

    CorvaneTest::ProgramFolder folder;
    // The default row is about having no options file at all, so none is written for it.
    if (!contents.isEmpty())
        writeOptionsFile(contents);
    CvnOptions options(commandLine(QString()));
    QCOMPARE(options.style(), style);
    QCOMPARE(options.styleToApply(), applied);

    // The stored name survives a save even where that style does not exist.
    options.saveSettings();
    QCOMPARE(CvnOptions(commandLine(QString())).style(), style);
}

CORVANE_TEST_MAIN(tst_CvnOptions)
#include "tst_cvnoptions.moc"
