/*
 * Answers the module's text commands from a set of stored settings. receive() gathers bytes up to
 * an LF, logs the line and sends back its echo followed by what answer() returns, one CR LF per
 * line. answer() splits the line at blanks and hands "set" and "pio set" to storeSetting() and
 * setPio(), whose false becomes a syntax error. toJson() and fromJson() carry the same settings to
 * and from a product image.
 */
#include "simwt32.h"

#include <QJsonArray>

namespace {
const QByteArray LineEnd("\r\n");
const QString Banner = QStringLiteral("WT32 SIMULATED MODULE");
const QString Ready = QStringLiteral("READY.");
const QString SyntaxError = QStringLiteral("SYNTAX ERROR");

// A new module: its factory name, address and class, mid volume, both profiles off.
const QString NewName = QStringLiteral("WT32");
const QString NewAddress = QStringLiteral("00:07:80:00:00:01");
const QString NewClass = QStringLiteral("200404");
constexpr int NewVolume = 8;

bool is(const QString &word, const char *keyword)
{
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// Joins the words with single blanks. The line was split without empty parts, so "set bt name My"
// and "Unit" with three blanks between them store "My Unit".
QString rest(const QStringList &words, int from)
{
    return words.mid(from).join(QLatin1Char(' '));
}
}

SimWt32::SimWt32()
{
    clearSettings();
}

// Sets the settings only: whether the module is fitted, an open line and the command log stay as
// they are.
void SimWt32::clearSettings()
{
    m_name = NewName;
    m_address = NewAddress;
    m_class = NewClass;
    m_volume = NewVolume;
    m_initVolume = NewVolume;
    m_gain.clear();
    m_hfp = false;
    m_a2dp.clear();
    m_ringtone.clear();
    m_pio = 0;
    m_pairs.clear();
    m_bind.clear();
    m_baud.clear();
    m_security.clear();
}

bool SimWt32::startsLine(quint8 byte)
{
    return byte >= 'a' && byte <= 'z';
}

// Returns nothing until the LF, so the caller can hand on each byte as it comes.
QByteArray SimWt32::receive(quint8 byte)
{
    if (byte != '\n') {
        // An overlong line is kept as one byte past the limit, so that the line stays open
        // until its LF and is then thrown away.
        if (m_line.size() <= MaxLineLength)
            m_line.append(char(byte));
        return {};
    }
    QByteArray raw = m_line;
    m_line.clear();
    // The CR counts towards the limit: 255 characters and a CR pass, while 256 and a CR make 257
    // bytes and are dropped, with no echo and no entry in the log.
    if (raw.size() > MaxLineLength)
        return {};
    // The CR is optional, so a line that ends in a bare LF is taken too.
    if (raw.endsWith('\r'))
        raw.chop(1);
    const QString line = QString::fromLatin1(raw);
    // Logged before it is answered, so lines that end in a syntax error are in the log as well.
    m_commands.append(line);

    QByteArray reply = raw + LineEnd; // the module's echo
    for (const QString &answerLine : answer(line))
        reply += answerLine.toLatin1() + LineEnd;
    return reply;
}

// An empty list means that the echo is the whole reply; a refused command returns the syntax error
// line.
QStringList SimWt32::answer(const QString &line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {SyntaxError};
    const QString &command = words.at(0);

    if (is(command, "volume")) {
        if (words.size() > 1) {
            bool ok = false;
            const int volume = words.at(1).toInt(&ok);
            if (!ok)
                return {SyntaxError};
            // Out-of-range numbers are clamped, not refused: "volume 99" sets and answers 15,
            // "volume -3" sets 0. A word that is no number leaves the volume alone.
            m_volume = qBound(0, volume, MaxVolume);
        }
        return {QStringLiteral("VOLUME %1").arg(m_volume)};
    }
    if (is(command, "set")) {
        if (words.size() == 1)
            return settingsListing();
        return storeSetting(words) ? QStringList() : QStringList{SyntaxError};
    }
    // The bits go out as lower-case hex without a prefix or leading zeros: 0x001F reads "1f".
    if (is(command, "pio") && words.size() == 2 && is(words.at(1), "get"))
        return {QStringLiteral("PIO GET %1").arg(m_pio, 0, 16)};
    if (is(command, "pio") && words.size() == 4 && is(words.at(1), "set"))
        return setPio(words) ? QStringList() : QStringList{SyntaxError};
    if (is(command, "reset") && words.size() == 1) {
        // Only the volume changes. The stored settings and the PIO bits live through a reset.
        m_volume = m_initVolume;
        return {Banner, Ready};
    }
    if (is(command, "info") && words.size() == 1)
        return {Banner, QStringLiteral("BDADDR %1").arg(m_address), Ready};
    return {SyntaxError};
}

QStringList SimWt32::settingsListing() const
{
    // Address, name, class and power-on volume are listed at all times, the other settings only
    // once they hold something.
    QStringList lines{QStringLiteral("SET BT BDADDR %1").arg(m_address),
                      QStringLiteral("SET BT NAME %1").arg(m_name),
                      QStringLiteral("SET BT CLASS %1").arg(m_class)};
    for (const QString &pair : m_pairs)
        lines.append(QStringLiteral("SET BT PAIR %1").arg(pair));
    if (!m_gain.isEmpty())
        lines.append(QStringLiteral("SET CONTROL GAIN %1").arg(m_gain.toUpper()));
    lines.append(QStringLiteral("SET CONTROL INIT VOLUME %1").arg(m_initVolume));
    if (!m_ringtone.isEmpty())
        lines.append(QStringLiteral("SET CONTROL RINGTONE %1").arg(m_ringtone));
    // The module lists its port binding and its baud rate on one line.
    QStringList binding;
    if (!m_bind.isEmpty())
        binding.append(QStringLiteral("SET CONTROL BIND %1").arg(m_bind));
    if (!m_baud.isEmpty())
        binding.append(QStringLiteral("SET CONTROL BAUD %1").arg(m_baud));
    if (!binding.isEmpty())
        lines.append(binding.join(QLatin1Char(' ')));
    if (!m_security.isEmpty())
        lines.append(QStringLiteral("SET BT SECURITY %1").arg(m_security));
    if (!m_a2dp.isEmpty())
        lines.append(QStringLiteral("SET PROFILE A2DP %1").arg(m_a2dp));
    if (m_hfp)
        lines.append(QStringLiteral("SET PROFILE HFP HANDS-FREE"));
    lines.append(QStringLiteral("SET"));
    return lines;
}

bool SimWt32::storeSetting(const QStringList &words)
{
    // The shortest forms have three words, "set profile hfp" and "set profile a2dp", which switch
    // a profile off. The other two groups need a value and ask for four words or more.
    if (words.size() < 3)
        return false;
    const QString &group = words.at(1);
    const QString &setting = words.at(2);
    if (is(group, "bt") && words.size() >= 4) {
        if (is(setting, "name")) {
            m_name = rest(words, 3);
            return true;
        }
        if (is(setting, "class")) {
            m_class = words.at(3);
            return true;
        }
        if (is(setting, "security") && words.size() == 4
            && (is(words.at(3), "normal") || is(words.at(3), "secure"))) {
            m_security = words.at(3).toUpper();
            return true;
        }
        if (is(setting, "pair")) {
            // "*" forgets every pairing. Anything else is added as one entry, the address with the
            // words after it, and an entry given twice is listed twice.
            if (words.at(3) == QLatin1String("*"))
                m_pairs.clear();
            else
                m_pairs.append(rest(words, 3));
            return true;
        }
        return false;
    }
    if (is(group, "profile")) {
        if (is(setting, "hfp")) {
            // Only on or off is kept, so any word after "hfp" switches the profile on.
            m_hfp = words.size() > 3;
            return true;
        }
        if (is(setting, "a2dp")) {
            // No role switches A2DP off. An unknown role falls through to the return below and
            // leaves the old role in place.
            if (words.size() == 3) {
                m_a2dp.clear();
                return true;
            }
            if (is(words.at(3), "sink") || is(words.at(3), "source")) {
                m_a2dp = words.at(3).toUpper();
                return true;
            }
        }
        return false;
    }
    if (is(group, "control") && words.size() >= 4) {
        if (is(setting, "gain")) {
            m_gain = rest(words, 3);
            return true;
        }
        if (is(setting, "bind")) {
            m_bind = rest(words, 3).toUpper();
            return true;
        }
        if (is(setting, "baud") && words.size() == 4) {
            m_baud = words.at(3).toUpper();
            return true;
        }
        if (is(setting, "ringtone")) {
            m_ringtone = rest(words, 3);
            return true;
        }
        // "init volume" is two words, so the number is the fifth: "set control init volume 8". It
        // changes the power-on value only; the current volume follows at the next reset.
        if (is(setting, "init") && words.size() == 5 && is(words.at(3), "volume")) {
            bool ok = false;
            const int volume = words.at(4).toInt(&ok);
            if (ok)
                m_initVolume = qBound(0, volume, MaxVolume);
            return ok;
        }
    }
    return false;
}

bool SimWt32::setPio(const QStringList &words)
{
    bool maskOk = false;
    bool statesOk = false;
    const uint mask = words.at(2).toUInt(&maskOk, 16);
    const uint states = words.at(3).toUInt(&statesOk, 16);
    // Both numbers are checked before m_pio is touched, so a refused command changes no bit.
    if (!maskOk || !statesOk || mask > 0xFFFF || states > 0xFFFF)
        return false;
    // Bits outside the mask keep their state. With m_pio 0x0F, mask 3 and states 5, 0x0C stays, 5
    // & 3 gives 1, and the result is 0x0D.
    m_pio = quint16((m_pio & ~mask) | (states & mask));
    return true;
}

// Writes the keys that fromJson() reads, with the PIO bits as hex text. Whether the module is
// fitted and the command log are left out.
QJsonObject SimWt32::toJson() const
{
    return {{QStringLiteral("name"), m_name},
            {QStringLiteral("address"), m_address},
            {QStringLiteral("class"), m_class},
            {QStringLiteral("volume"), m_volume},
            {QStringLiteral("initVolume"), m_initVolume},
            {QStringLiteral("gain"), m_gain},
            {QStringLiteral("hfp"), m_hfp},
            {QStringLiteral("a2dp"), m_a2dp},
            {QStringLiteral("ringtone"), m_ringtone},
            {QStringLiteral("pio"), QString::number(m_pio, 16)},
            {QStringLiteral("pairs"), QJsonArray::fromStringList(m_pairs)},
            {QStringLiteral("bind"), m_bind},
            {QStringLiteral("baud"), m_baud},
            {QStringLiteral("security"), m_security}};
}

bool SimWt32::fromJson(const QJsonObject &object, QString *error)
{
    // Everything is read into a new module and copied over at the end. A failure on the way leaves
    // this one unchanged, and a missing key keeps the new module's value.
    SimWt32 fitted;
    // True for a missing key as well, with *value left alone; false only for a value of another
    // type, with the message set. error must point to a string.
    const auto text = [&](const char *key, QString *value) {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isString()) {
            *error = QStringLiteral("bluetooth: \"%1\" must be a text").arg(QLatin1String(key));
            return false;
        }
        *value = v.toString();
        return true;
    };
    const auto volume = [&](const char *key, int *value) {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        // toInt(-1) gives -1 for a number with a fraction, so 7.5 is refused like -1 and 16. An
        // image is not clamped as the volume command is.
        if (!v.isDouble() || v.toInt(-1) < 0 || v.toInt(-1) > MaxVolume) {
            *error = QStringLiteral("bluetooth: \"%1\" must be 0 to %2").arg(QLatin1String(key)).arg(MaxVolume);
            return false;
        }
        *value = v.toInt();
        return true;
    };
    // Starts as the new module's bits in hex, so that a missing "pio" still parses below.
    QString pio = QString::number(fitted.m_pio, 16);
    if (!text("name", &fitted.m_name) || !text("address", &fitted.m_address)
        || !text("class", &fitted.m_class) || !text("gain", &fitted.m_gain)
        || !text("a2dp", &fitted.m_a2dp) || !text("ringtone", &fitted.m_ringtone)
        || !text("pio", &pio) || !volume("volume", &fitted.m_volume)
        || !volume("initVolume", &fitted.m_initVolume) || !text("bind", &fitted.m_bind)
        || !text("baud", &fitted.m_baud) || !text("security", &fitted.m_security))
        return false;
    // These texts may come in any case; they are kept in upper case, as storeSetting() keeps them,
    // and the check below compares with upper case only.
    fitted.m_bind = fitted.m_bind.toUpper();
    fitted.m_baud = fitted.m_baud.toUpper();
    fitted.m_security = fitted.m_security.toUpper();
    if (!fitted.m_security.isEmpty() && fitted.m_security != QLatin1String("NORMAL")
        && fitted.m_security != QLatin1String("SECURE")) {
        *error = QStringLiteral("bluetooth: \"security\" must be \"NORMAL\", \"SECURE\" or empty");
        return false;
    }

    fitted.m_a2dp = fitted.m_a2dp.toUpper();
    if (!fitted.m_a2dp.isEmpty() && fitted.m_a2dp != QLatin1String("SINK")
        && fitted.m_a2dp != QLatin1String("SOURCE")) {
        *error = QStringLiteral("bluetooth: \"a2dp\" must be \"SINK\", \"SOURCE\" or empty");
        return false;
    }
    bool ok = false;
    const uint pioValue = pio.toUInt(&ok, 16);
    if (!ok || pioValue > 0xFFFF) {
        *error = QStringLiteral("bluetooth: \"pio\" must be a hex number of 16 bits");
        return false;
    }
    fitted.m_pio = quint16(pioValue);
    const QJsonValue hfp = object.value(QStringLiteral("hfp"));
    if (!hfp.isUndefined() && !hfp.isBool()) {
        *error = QStringLiteral("bluetooth: \"hfp\" must be true or false");
        return false;
    }
    fitted.m_hfp = hfp.toBool(false);
    const QJsonValue pairs = object.value(QStringLiteral("pairs"));
    // A missing "pairs" gives an empty array, and so no pairings.
    for (const QJsonValue &pair : pairs.toArray()) {
        if (!pair.isString()) {
            *error = QStringLiteral("bluetooth: \"pairs\" must be a list of texts");
            return false;
        }
        fitted.m_pairs.append(pair.toString());
    }

    fitted.m_fitted = true;
    // The log belongs to the running module, not to its settings, so it is carried over. A line in
    // progress is not: fitted has none.
    fitted.m_commands = m_commands;
    *this = fitted;
    return true;
}
