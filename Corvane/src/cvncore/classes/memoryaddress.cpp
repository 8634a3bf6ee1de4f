#include "memoryaddress.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>

namespace {

enum Notation { NoNotation = 0, DcpNotation = 1, ByteNotation = 2, EepromNotation = 3, PinNotation = 4, PortNotation = 5 };

constexpr int AddressHexBase = 16;
constexpr int NotFound = -1;
constexpr int DefaultSize = 1;
constexpr int KnownAddressesMax = 8192;
constexpr int PortPullUpsDefault = 0xFF;

const QStringList &patternList()
{
    static const QStringList list = {
        QStringLiteral("^D:(?<bus>[\\da-fA-F])\\.(?<device>[\\da-fA-F][\\da-fA-F])\\.(?<dcp>[\\da-fA-F][\\da-fA-F])$"),
        QStringLiteral("^B:(?<bus>[\\da-fA-F])\\.(?<device>[\\da-fA-F][\\da-fA-F])\\.(?<mem_address>[\\da-fA-F][\\da-fA-F])$"),
        QStringLiteral("^E:(?<bus>[\\da-fA-F])\\.(?<device>[\\da-fA-F][\\da-fA-F])\\.(?<mem_address>[\\da-fA-F][\\da-fA-F])\\.(?<size>[\\da-fA-F][\\da-fA-F])$"),
        QStringLiteral("^I:(?<bus>[\\da-fA-F])\\.(?<device>[\\da-fA-F][\\da-fA-F])\\.(?<pin>[\\da-fA-F][\\da-fA-F])(\\.(?<active>H|L)(?<pullup>E|D))?$"),
        QStringLiteral("^P:(?<bus>[\\da-fA-F])\\.(?<device>[\\da-fA-F][\\da-fA-F])\\.(?<port>[\\da-fA-F][\\da-fA-F])(\\.(?<pullup>[\\da-fA-F][\\da-fA-F]))?$"),
    };
    return list;
}

// The notations' expressions, compiled once: every memory column of every row matches them, and
// compiling one takes far longer than matching it.
const QVector<QRegularExpression> &expressions()
{
    static const QVector<QRegularExpression> compiled = [] {
        QVector<QRegularExpression> list;
        for (const QString &pattern : patternList())
            list.append(QRegularExpression(pattern));
        return list;
    }();
    return compiled;
}

// The match of the address against its own notation; invalid when none matches.
QRegularExpressionMatch matchAddress(const QString &address)
{
    for (const QRegularExpression &expression : expressions()) {
        QRegularExpressionMatch match = expression.match(address);
        if (match.hasMatch())
            return match;
    }
    return QRegularExpressionMatch();
}

int hexGroup(const QRegularExpressionMatch &match, const QString &group)
{
    if (!match.hasMatch())
        return NotFound;
    return match.captured(group).toInt(nullptr, AddressHexBase);
}

// A pin suffix letter: 1 for the 'on' letter or no suffix at all, 0 for the 'off' letter.
int pinSuffixConfig(const QString &address, const QString &group, const QString &on, const QString &off)
{
    const QString captured = matchAddress(address).captured(group);
    if (captured.isNull())
        return 1;
    const QString letter = captured.toUpper();
    if (letter == on)
        return 1;
    if (letter == off)
        return 0;
    return NotFound;
}

} // namespace

QStringList MemoryAddress::patterns()
{
    return patternList();
}

QString MemoryAddress::matchingPattern(const QString &address)
{
    for (const QRegularExpression &expression : expressions()) {
        if (expression.match(address).hasMatch())
            return expression.pattern();
    }
    return QString();
}

int MemoryAddress::notationIndex(const QString &address)
{
    // Asked for a row on every value a read or an edit hands it: each address is matched once
    // per thread. The addresses are the products' own, a few thousand at most; an unknown
    // number of others (a file's) start the list afresh.
    thread_local QHash<QString, int> known;
    const auto found = known.constFind(address);
    if (found != known.cend())
        return *found;
    int index = NoNotation;
    const QVector<QRegularExpression> &list = expressions();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).match(address).hasMatch()) {
            index = i + 1;
            break;
        }
    }
    if (known.size() >= KnownAddressesMax)
        known.clear();
    known.insert(address, index);
    return index;
}

Corvane::FieldTypes MemoryAddress::fieldType(const QString &address)
{
    switch (notationIndex(address)) {
    case DcpNotation:
        return Corvane::FieldDcpLevel;
    case ByteNotation:
    case EepromNotation:
        return Corvane::FieldEeprom;
    case PinNotation:
        return Corvane::FieldIoPin;
    case PortNotation:
        return Corvane::FieldIoPort;
    default:
        return Corvane::FieldNone;
    }
}

int MemoryAddress::busNumber(const QString &address)
{
    return hexGroup(matchAddress(address), QStringLiteral("bus"));
}

int MemoryAddress::deviceAddress(const QString &address)
{
    return hexGroup(matchAddress(address), QStringLiteral("device"));
}

int MemoryAddress::memoryAddress(const QString &address)
{
    const QRegularExpressionMatch match = matchAddress(address);
    switch (notationIndex(address)) {
    case DcpNotation:
        return hexGroup(match, QStringLiteral("dcp"));
    case ByteNotation:
    case EepromNotation:
        return hexGroup(match, QStringLiteral("mem_address"));
    case PinNotation:
        return hexGroup(match, QStringLiteral("pin"));
    case PortNotation:
        return hexGroup(match, QStringLiteral("port"));
    default:
        return NotFound;
    }
}

int MemoryAddress::memorySize(const QString &address)
{
    if (notationIndex(address) != EepromNotation)
        return DefaultSize;
    return hexGroup(matchAddress(address), QStringLiteral("size"));
}

int MemoryAddress::pinActiveConfig(const QString &address)
{
    if (notationIndex(address) != PinNotation)
        return NotFound;
    return pinSuffixConfig(address, QStringLiteral("active"), QStringLiteral("H"), QStringLiteral("L"));
}

int MemoryAddress::pullUpConfig(const QString &address)
{
    const int index = notationIndex(address);
    if (index == PinNotation)
        return pinSuffixConfig(address, QStringLiteral("pullup"), QStringLiteral("E"), QStringLiteral("D"));
    if (index == PortNotation) {
        const QString pullUp = matchAddress(address).captured(QStringLiteral("pullup"));
        if (pullUp.isNull())
            return PortPullUpsDefault;
        return pullUp.toInt(nullptr, AddressHexBase);
    }
    return NotFound;
}
