/*
 * Checks how PortResolver turns COM numbers and names into device paths. Tests build a temporary
 * CorvaneTest::ProgramFolder, put links named like COM ports into its "ports" folder and compare
 * the resolver's answers with the paths they made. The folder object must exist before the
 * resolver is asked, because the resolver looks under the current program folder. Expectations
 * about real devices come from QSerialPortInfo at run time, so the tests do not depend on how many
 * serial ports the machine has.
 */
#ifndef Q_MOC_RUN
#include "portresolver.h"
#include "testmain.h"

#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#endif

class tst_PortResolver : public QObject
{
    Q_OBJECT

private slots:
    void portNumber_data();
    void portNumber();
    void link_winsOverSystemDevice_data();
    void link_winsOverSystemDevice();
    void withoutLinks_systemDevicesByPosition();
    void availablePorts_numbersLinksAndSkipsOtherNames();
    void linksFollowTheProgramFolder();
    void findDevice_theCheckedTargetsDeviceItself();
};

void tst_PortResolver::portNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");

    // Only upper-case COM followed by a number without a leading zero counts, with or without the
    // Windows prefix. Everything else gives 0, which is no port number: resolve(0) returns an
    // empty path.
    QTest::newRow("COM3") << QStringLiteral("COM3") << 3;
    QTest::newRow("COM12") << QStringLiteral("COM12") << 12;
    QTest::newRow("windows-prefix") << QStringLiteral("\\\\.\\COM12") << 12;
    QTest::newRow("lower-case") << QStringLiteral("com3") << 0;
    QTest::newRow("no-digits") << QStringLiteral("COM") << 0;
    QTest::newRow("zero") << QStringLiteral("COM0") << 0;
    QTest::newRow("leading-zero") << QStringLiteral("COM03") << 0;
    QTest::newRow("embedded") << QStringLiteral("xCOM3") << 0;
    QTest::newRow("device") << QStringLiteral("/dev/ttyUSB0") << 0;
}

void tst_PortResolver::portNumber()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(PortResolver::portNumber(name), number);
}

void tst_PortResolver::link_winsOverSystemDevice_data()
{
    QTest::addColumn<bool>("targetExists");

    QTest::newRow("live") << true;
    // A stale link still names the port, so opening it fails rather than reaching another device.
    QTest::newRow("stale") << false;
}

void tst_PortResolver::link_winsOverSystemDevice()
{
    QFETCH(bool, targetExists);

    CorvaneTest::ProgramFolder folder;
    const QString target = folder.filePath(QStringLiteral("tty-under-test"));
    // In the "stale" row the target is never written, so the link below points at nothing;
    // creating it must still succeed.
    if (targetExists)
        QVERIFY(!folder.writeFile(QStringLiteral("tty-under-test"), QByteArray()).isEmpty());
    folder.mkdir(QStringLiteral("ports"));
    const QString link = folder.filePath(QStringLiteral("ports/COM1"));
    QVERIFY(QFile::link(target, link));

    // Number, plain name and prefixed name must all lead to the link itself, not to its target.
    // That is why the expected values are the same whether or not the target exists.
    QCOMPARE(PortResolver::linkPath(1), link);
    QCOMPARE(PortResolver::resolve(1), link);
    QCOMPARE(PortResolver::resolve(QStringLiteral("COM1")), link);
    QCOMPARE(PortResolver::resolve(QStringLiteral("\\\\.\\COM1")), link);
    // The text is "COM%1 %2" with the manufacturer last; a link has none, so the trailing space
    // remains.
    QCOMPARE(PortResolver::availablePorts().value(1), QStringLiteral("COM1 "));
}

void tst_PortResolver::withoutLinks_systemDevicesByPosition()
{
    CorvaneTest::ProgramFolder folder;
    const QList<QSerialPortInfo> system = QSerialPortInfo::availablePorts();
    const QMap<int, QString> ports = PortResolver::availablePorts();

    QCOMPARE(ports.size(), system.size());
    // Without links, position decides the number: the device at index 0 is COM1. The set of
    // devices has to stay the same while the test runs.
    for (int i = 0; i < system.size(); ++i) {
        QCOMPARE(PortResolver::resolve(i + 1), system.at(i).systemLocation());
        QCOMPARE(ports.value(i + 1), QStringLiteral("COM%1 %2").arg(i + 1).arg(system.at(i).manufacturer()));
    }
    // With two devices, 3 and "COM3" are one past the end and resolve to an empty path, as do zero
    // and negative numbers.
    QCOMPARE(PortResolver::resolve(system.size() + 1), QString());
    QCOMPARE(PortResolver::resolve(0), QString());
    QCOMPARE(PortResolver::resolve(-1), QString());
    QCOMPARE(PortResolver::resolve(QStringLiteral("COM%1").arg(system.size() + 1)), QString());
    // A device name is already a device.
    QCOMPARE(PortResolver::resolve(QStringLiteral("/dev/ttyUSB7")), QStringLiteral("/dev/ttyUSB7"));
}

void tst_PortResolver::availablePorts_numbersLinksAndSkipsOtherNames()
{
    CorvaneTest::ProgramFolder folder;
    const int systemCount = QSerialPortInfo::availablePorts().size();
    folder.mkdir(QStringLiteral("ports"));
    const QString target = folder.writeFile(QStringLiteral("tty-under-test"), QByteArray());
    for (const char *name : {"COM10", "COM3", "COM03", "COM0", "COMx", "ttyUSB0", "readme.txt"})
        QVERIFY(QFile::link(target, folder.filePath(QStringLiteral("ports/") + QLatin1String(name))));

    const QMap<int, QString> ports = PortResolver::availablePorts();
    QCOMPARE(ports.value(3), QStringLiteral("COM3 "));
    QCOMPARE(ports.value(10), QStringLiteral("COM10 "));
    // A link adds an entry only where no system device already holds its number. With no devices
    // both links add one, giving 2 entries; with five, COM3 replaces the third device's entry and
    // only COM10 adds one, giving 6; with ten or more the size is unchanged.
    const int added = (systemCount < 3 ? 1 : 0) + (systemCount < 10 ? 1 : 0);
    QCOMPARE(ports.size(), systemCount + added);
    // Every listed number resolves.
    for (auto it = ports.cbegin(); it != ports.cend(); ++it)
        QVERIFY2(!PortResolver::resolve(it.key()).isEmpty(), qPrintable(it.value()));
}

void tst_PortResolver::linksFollowTheProgramFolder()
{
    QString firstLink;
    {
        CorvaneTest::ProgramFolder folder;
        folder.mkdir(QStringLiteral("ports"));
        firstLink = folder.filePath(QStringLiteral("ports/COM200"));
        QVERIFY(QFile::link(folder.writeFile(QStringLiteral("tty"), QByteArray()), firstLink));
        QCOMPARE(PortResolver::resolve(200), firstLink);
    }
    // The first folder is gone by now, so its COM200 must be forgotten. The new folder has no
    // "ports" inside, yet portsFolder() still names the path. The empty result relies on the
    // machine having fewer than 200 serial devices.
    CorvaneTest::ProgramFolder other;
    QCOMPARE(PortResolver::portsFolder(), other.filePath(QStringLiteral("ports")));
    QCOMPARE(PortResolver::resolve(200), QString());
}

// A port found again is opened by the device its checked entry leads to, never by the entry,
// which would be resolved a second time at the open.
void tst_PortResolver::findDevice_theCheckedTargetsDeviceItself()
{
    CorvaneTest::ProgramFolder folder;
    folder.mkdir(QStringLiteral("ports"));
    folder.mkdir(QStringLiteral("by-id"));
    const QString device = folder.writeFile(QStringLiteral("tty-unit"), QByteArray());
    const QString later = folder.writeFile(QStringLiteral("tty-unit-later"), QByteArray());
    const QString other = folder.writeFile(QStringLiteral("tty-other"), QByteArray());
    // As the system names a device by what it is: the entry leads to the device's own name.
    const QString ownName = folder.filePath(QStringLiteral("by-id/unit"));
    QVERIFY(QFile::link(device, ownName));
    const QString entry = folder.filePath(QStringLiteral("ports/COM4"));
    QVERIFY(QFile::link(ownName, entry));

    // The chain is ports/COM4 to by-id/unit to tty-unit. The identity records the first hop only,
    // so it stays valid when by-id/unit is later pointed at another terminal.
    const QString identity = PortResolver::deviceIdentity(4);
    QCOMPARE(identity, QStringLiteral("link:") + ownName);
    QCOMPARE(PortResolver::findDevice(4, identity), QFileInfo(device).canonicalFilePath());
    // The unit back on another terminal: its own name follows it.
    QVERIFY(QFile::remove(ownName));
    QVERIFY(QFile::link(later, ownName));
    QCOMPARE(PortResolver::findDevice(4, identity), QFileInfo(later).canonicalFilePath());
    // Its own name gone: not there.
    QVERIFY(QFile::remove(ownName));
    QCOMPARE(PortResolver::findDevice(4, identity), QString());
    // The entry leads to another device: never that one.
    QVERIFY(QFile::link(device, ownName));
    // The device's own name works again at this point, so the empty result below can come only
    // from the entry no longer leading to the recorded identity.
    QVERIFY(QFile::remove(entry));
    QVERIFY(QFile::link(other, entry));
    QCOMPARE(PortResolver::findDevice(4, identity), QString());
}

CORVANE_TEST_MAIN(tst_PortResolver)
#include "tst_portresolver.moc"
