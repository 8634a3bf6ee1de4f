/*
 * Maps port numbers to device paths, looking in the ports folder first and then in the system's
 * list of serial ports. A caller that must find the same device again takes deviceIdentity(),
 * keeps the text and later hands it to findDevice(), where the prefix of the text decides how the
 * search is done. Nothing is cached: each lookup asks the file system or QSerialPortInfo anew, so
 * an answer holds only for the moment it was given.
 */
#include "portresolver.h"

#include "vcore.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>

namespace {

const char *const portsFolderName = "ports";
const char *const windowsDevicePrefix = "\\\\.\\";

// Allows no leading zero, so "COM7" matches but "COM0" and "COM07" do not, and a number has one
// spelling only, the one portName() builds.
const QRegularExpression &comNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^COM([1-9][0-9]*)$"));
    return pattern;
}

// A link whose target has gone (the simulator ended) still names the port: opening it then
// fails instead of quietly reaching another device under the same number.
bool entryExists(const QString &path)
{
    // exists() follows the link and is false once the target is gone; isSymLink() looks at the
    // link itself.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The system lists real device paths, so the links are resolved before comparing. A dangling link,
// or a target the system does not list, gives an empty text.
QString manufacturerOf(const QString &location)
{
    const QString target = QFileInfo(location).canonicalFilePath();
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        if (info.systemLocation() == target)
            return info.manufacturer();
    }
    return QString();
}

const QString linkIdentity = QStringLiteral("link:");
const QString serialIdentity = QStringLiteral("serial:");
const QString locationIdentity = QStringLiteral("location:");

// Ids are written as four hex digits: vendor 0x12, product 0xAB and serial "X7" give
// "serial:0012:00ab:X7". The serial number goes in last, so a "%1" inside it is not taken for a
// placeholder.
QString systemIdentity(const QSerialPortInfo &info)
{
    if (!info.serialNumber().isEmpty())
        return serialIdentity + QStringLiteral("%1:%2:%3")
                                    .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                                    .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'))
                                    .arg(info.serialNumber());
    return locationIdentity + info.systemLocation();
}

} // namespace

QString PortResolver::portName(int number)
{
    return QStringLiteral("COM%1").arg(number);
}

int PortResolver::portNumber(const QString &name)
{
    QString bare = name;
    bare.remove(QLatin1String(windowsDevicePrefix));
    const QRegularExpressionMatch match = comNamePattern().match(bare);
    // A number too large for an int also ends as 0, because toInt() fails on it.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString PortResolver::portsFolder()
{
    return VCore::programPath(QLatin1String(portsFolderName));
}

QString PortResolver::linkPath(int number)
{
    return QDir(portsFolder()).filePath(portName(number));
}

QString PortResolver::resolve(int number)
{
    // Keeps the index number - 1 below from going negative.
    if (number < 1)
        return QString();
    const QString link = linkPath(number);
    if (entryExists(link))
        return link;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    if (number <= ports.size())
        return ports.at(number - 1).systemLocation();
    return QString();
}

QString PortResolver::resolve(const QString &name)
{
    const int number = portNumber(name);
    return number > 0 ? resolve(number) : name;
}

QString PortResolver::deviceIdentity(int number)
{
    if (number < 1)
        return QString();
    const QFileInfo link(linkPath(number));
    // Asked before exists(), which is false for a dangling link; such an entry still has an
    // identity.
    if (link.isSymLink())
        return linkIdentity + link.symLinkTarget();
    if (link.exists())
        return locationIdentity + link.absoluteFilePath();
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    return number <= ports.size() ? systemIdentity(ports.at(number - 1)) : QString();
}

QString PortResolver::findDevice(int number, const QString &identity)
{
    if (identity.startsWith(linkIdentity)) {
        // The entry must still lead where it led, to a device that is there again. What is
        // opened is that device, resolved from the target checked here: the entry, resolved
        // again at the open, may lead elsewhere by then.
        const QFileInfo link(linkPath(number));
        const QString target = identity.mid(linkIdentity.size());
        if (!link.isSymLink() || link.symLinkTarget() != target)
            return QString();
        // Empty when the target no longer exists.
        return QFileInfo(target).canonicalFilePath();
    }
    if (identity.startsWith(locationIdentity)) {
        const QString location = identity.mid(locationIdentity.size());
        return QFileInfo::exists(location) ? location : QString();
    }
    // The number plays no part here: a device that moved to another place in the list is still
    // found.
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        if (!identity.isEmpty() && systemIdentity(info) == identity)
            return info.systemLocation();
    }
    return QString();
}

QMap<int, QString> PortResolver::availablePorts()
{
    QMap<int, QString> ports;
    const QList<QSerialPortInfo> system = QSerialPortInfo::availablePorts();
    for (int i = 0; i < system.size(); ++i) {
        const int number = i + 1;
        ports.insert(number, portName(number) + QLatin1Char(' ') + system.at(i).manufacturer());
    }
    const QDir folder(portsFolder());
    // QDir::System brings in device files and dangling links, which the listing would otherwise
    // leave out.
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = comNamePattern().match(entry);
        if (!match.hasMatch())
            continue;
        // Replaces a system port of the same number, the same precedence resolve() gives.
        ports.insert(match.captured(1).toInt(),
                     entry + QLatin1Char(' ') + manufacturerOf(folder.filePath(entry)));
    }
    return ports;
}
