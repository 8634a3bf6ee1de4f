#include "cvnjson.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLatin1String>
#include <QMap>
#include <QMetaType>
#include <QStringList>

namespace {

struct Settings
{
    bool indented = false;
    QString dateTimePattern;
    QString datePattern;
};

Settings &settings()
{
    static Settings s;
    return s;
}

const int IndentWidth = 4;
// Deeper documents are refused rather than read by ever deeper recursion (a stack overflow on
// hostile input). Far beyond any document the program writes.
const int MaxNesting = 1024;

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
           || c == QLatin1Char('\r');
}

// Between two parts only: nothing goes before the first one.
void join(QByteArray &text, const QByteArray &separator, const QByteArray &part)
{
    if (!text.isEmpty())
        text += separator;
    text += part;
}

QByteArray numberText(double value)
{
    QByteArray text = QByteArray::number(value, 'g', 6);
    if (!text.contains('.') && !text.contains('e'))
        text += ".0";
    return text;
}

QByteArray writeList(const QVariantList &list, bool &ok, int level)
{
    const bool indented = CvnJson::isIndented();
    const QByteArray lineBreak = indented ? QByteArray("\n") : QByteArray();
    const QByteArray indent = indented ? QByteArray(level * IndentWidth, ' ') : QByteArray();
    const QByteArray innerIndent = indented ? indent + QByteArray(IndentWidth, ' ') : QByteArray();

    QByteArray elements;
    int kept = 0;
    for (const QVariant &element : list) {
        const QByteArray text = CvnJson::toBytes(element, ok, level + 1);
        if (text.isNull()) {
            ok = false;
            break;
        }
        join(elements, "," + lineBreak, innerIndent + text);
        ++kept;
    }
    if (kept == 0)
        return QByteArrayLiteral("[]");
    return "[" + lineBreak + elements + lineBreak + indent + "]";
}

// Objects sit one level deeper than the value that holds them: their members are written at the
// object's own level, their closing brace at the holder's indentation.
template <class Container>
QByteArray writeMap(const Container &container, bool &ok, int level)
{
    const bool indented = CvnJson::isIndented();
    const bool broken = indented && !container.isEmpty();
    const QByteArray lineBreak = broken ? QByteArray("\n") : QByteArray();
    const QByteArray indent = broken ? QByteArray((level - 1) * IndentWidth, ' ') : QByteArray();
    const QByteArray innerIndent = broken ? indent + QByteArray(IndentWidth, ' ') : QByteArray();
    const QByteArray colon = indented ? QByteArray(": ") : QByteArray(":");

    QByteArray members;
    for (auto it = container.cbegin(); it != container.cend(); ++it) {
        const QByteArray text = CvnJson::toBytes(it.value(), ok, level);
        if (text.isNull()) {
            ok = false;
            break;
        }
        join(members, "," + lineBreak, innerIndent + CvnJson::quoted(it.key()) + colon + text);
    }
    return "{" + lineBreak + members + lineBreak + indent + "}";
}

QByteArray writeValue(const QVariant &value, bool &ok, int level)
{
    if (!value.isValid())
        return QByteArrayLiteral("null");
    const int type = value.userType();
    switch (type) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return writeList(value.toList(), ok, level);
    case QMetaType::QVariantHash:
        return writeMap(value.toHash(), ok, level + 1);
    case QMetaType::QVariantMap:
        return writeMap(value.toMap(), ok, level + 1);
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return CvnJson::quoted(value.toString());
    // A float is a double too: read as an integer it would lose its fraction.
    case QMetaType::Double:
    case QMetaType::Float: {
        bool converted = false;
        const double number = value.toDouble(&converted);
        if (!converted) {
            ok = false;
            return QByteArray();
        }
        return numberText(number);
    }
    case QMetaType::Bool:
        return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case QMetaType::ULongLong:
        return QByteArray::number(value.toULongLong());
    default:
        break;
    }
    if (value.canConvert<qlonglong>())
        return QByteArray::number(value.toLongLong());
    if (type == QMetaType::QDateTime) {
        const QString &pattern = settings().dateTimePattern;
        const QDateTime dateTime = value.toDateTime();
        return CvnJson::quoted(pattern.isEmpty() ? dateTime.toString() : dateTime.toString(pattern));
    }
    if (type == QMetaType::QDate) {
        const QString &pattern = settings().datePattern;
        const QDate date = value.toDate();
        return CvnJson::quoted(pattern.isEmpty() ? date.toString() : date.toString(pattern));
    }
    if (value.canConvert<QString>())
        return CvnJson::quoted(value.toString());
    ok = false;
    return QByteArray();
}

// Reads one value at a time from the text, moving past what it read.
class Reader
{
public:
    explicit Reader(const QString &text)
        : m_text(text)
    {
    }

    bool ok() const { return m_ok; }

    QVariant readValue()
    {
        switch (CvnJson::peekToken(m_text, m_position)) {
        case CvnJson::ObjectStart:
            return readObject();
        case CvnJson::ArrayStart:
            return readArray();
        case CvnJson::StringToken:
            return readString();
        case CvnJson::NumberToken:
            return readNumber();
        case CvnJson::TrueToken:
            consume(4);
            return true;
        case CvnJson::FalseToken:
            consume(5);
            return false;
        case CvnJson::NullToken:
            consume(4);
            return QVariant();
        default:
            return fail();
        }
    }

private:
    QVariant fail()
    {
        m_ok = false;
        return QVariant();
    }

    void skipBlanks()
    {
        while (m_position < m_text.size() && isBlank(m_text.at(m_position)))
            ++m_position;
    }

    // Past the blanks and the token of the given length.
    void consume(int length)
    {
        skipBlanks();
        m_position += length;
    }

    bool enter()
    {
        if (++m_depth > MaxNesting) {
            m_ok = false;
            return false;
        }
        return true;
    }

    QVariant readObject()
    {
        consume(1);
        QVariantMap map;
        if (!enter())
            return QVariantMap();
        forever {
            const CvnJson::Token token = CvnJson::peekToken(m_text, m_position);
            if (token == CvnJson::NoToken) {
                m_ok = false;
                return QVariantMap();
            }
            if (token == CvnJson::Comma) {
                consume(1);
                continue;
            }
            if (token == CvnJson::ObjectEnd) {
                consume(1);
                --m_depth;
                return map;
            }
            const QString key = readString().toString();
            if (!m_ok || CvnJson::peekToken(m_text, m_position) != CvnJson::Colon) {
                m_ok = false;
                return QVariantMap();
            }
            consume(1);
            const QVariant value = readValue();
            if (!m_ok)
                return QVariantMap();
            map.insert(key, value);
        }
    }

    QVariant readArray()
    {
        consume(1);
        QVariantList list;
        if (!enter())
            return QVariantList();
        forever {
            const CvnJson::Token token = CvnJson::peekToken(m_text, m_position);
            if (token == CvnJson::NoToken) {
                m_ok = false;
                return QVariantList();
            }
            if (token == CvnJson::Comma) {
                consume(1);
                continue;
            }
            if (token == CvnJson::ArrayEnd) {
                consume(1);
                --m_depth;
                return list;
            }
            const QVariant value = readValue();
            if (!m_ok)
                return QVariantList();
            list.append(value);
        }
    }

    static int hexDigit(QChar c)
    {
        const ushort u = c.unicode();
        if (u >= '0' && u <= '9')
            return u - '0';
        if (u >= 'a' && u <= 'f')
            return u - 'a' + 10;
        if (u >= 'A' && u <= 'F')
            return u - 'A' + 10;
        return -1;
    }

    // Four hexadecimal digits as one UTF-16 code unit; anything else is U+0000.
    QChar codeUnit(int position) const
    {
        ushort unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexDigit(m_text.at(position + i));
            if (digit < 0)
                return QChar(0);
            unit = ushort(unit * 16 + digit);
        }
        return QChar(unit);
    }

    // The opening character is skipped untested, so a key without its opening quote still reads.
    QVariant readString()
    {
        consume(1);
        QString text;
        const int size = m_text.size();
        forever {
            if (m_position >= size)
                return fail();
            const QChar c = m_text.at(m_position++);
            if (c == QLatin1Char('"'))
                return text;
            if (c != QLatin1Char('\\')) {
                text += c;
                continue;
            }
            if (m_position >= size)
                return fail();
            switch (m_text.at(m_position++).unicode()) {
            case '"':
                text += QLatin1Char('"');
                break;
            case '\\':
                text += QLatin1Char('\\');
                break;
            case '/':
                text += QLatin1Char('/');
                break;
            case 'b':
                text += QLatin1Char('\b');
                break;
            case 'f':
                text += QLatin1Char('\f');
                break;
            case 'n':
                text += QLatin1Char('\n');
                break;
            case 'r':
                text += QLatin1Char('\r');
                break;
            case 't':
                text += QLatin1Char('\t');
                break;
            case 'u':
                if (m_position + 4 > size)
                    return fail();
                text += codeUnit(m_position);
                m_position += 4;
                break;
            default:
                break;
            }
        }
    }

    static bool isNumberChar(QChar c)
    {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+')
               || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('e')
               || c == QLatin1Char('E');
    }

    // Whole numbers take the smallest of int, unsigned int and the 64-bit types that holds them;
    // one too large for all of them is kept as its text. A fraction or an exponent makes a
    // double, as the writer writes them (1e-07).
    QVariant readNumber()
    {
        skipBlanks();
        const int start = m_position;
        while (m_position < m_text.size() && isNumberChar(m_text.at(m_position)))
            ++m_position;
        const QString run = m_text.mid(start, m_position - start);
        bool fits = false;
        if (run.contains(QLatin1Char('.')) || run.contains(QLatin1Char('e'))
            || run.contains(QLatin1Char('E'))) {
            const double number = run.toDouble(&fits);
            return fits ? number : 0.0;
        }
        if (run.startsWith(QLatin1Char('-'))) {
            const int small = run.toInt(&fits);
            if (fits)
                return small;
            const qlonglong large = run.toLongLong(&fits);
            if (fits)
                return large;
            return run;
        }
        const uint small = run.toUInt(&fits);
        if (fits)
            return small;
        const qulonglong large = run.toULongLong(&fits);
        if (fits)
            return large;
        return run;
    }

    const QString &m_text;
    int m_position = 0;
    int m_depth = 0;
    bool m_ok = true;
};

// Characters that UTF-8 text cannot keep are written as "\u" escapes: a zero character (as a raw
// zero byte it would end the text where that is read as a C string, toText among them) and half a
// surrogate pair, which the reader makes from an escape such as "\ud800" (UTF-8 has no form for
// it: written raw, each would become the same replacement character, and two such keys one key).
QString withUnwritableEscaped(const QString &text)
{
    QString result;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            result += c;
            result += text.at(++i);
        } else if (c.isNull() || c.isSurrogate()) {
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            result += c;
        }
    }
    return result;
}

// A map or hash as a new map, member by member (nested ones copied the same way).
template <class Container>
QVariant copyMembers(const Container &container)
{
    QVariant copy = QVariantMap();
    for (auto it = container.cbegin(); it != container.cend(); ++it)
        CvnJson::setValue(copy, it.key(), it.value());
    return copy;
}

} // namespace

void CvnJson::setIndented(bool indented)
{
    settings().indented = indented;
}

bool CvnJson::isIndented()
{
    return settings().indented;
}

void CvnJson::setDateTimePattern(const QString &pattern)
{
    settings().dateTimePattern = pattern;
}

QString CvnJson::dateTimePattern()
{
    return settings().dateTimePattern;
}

void CvnJson::setDatePattern(const QString &pattern)
{
    settings().datePattern = pattern;
}

QString CvnJson::datePattern()
{
    return settings().datePattern;
}

QByteArray CvnJson::toBytes(const QVariant &value, bool &ok, int level)
{
    ok = true;
    const QByteArray text = writeValue(value, ok, level);
    return ok ? text : QByteArray();
}

QByteArray CvnJson::toBytes(const QVariant &value)
{
    bool ok = true;
    return toBytes(value, ok, 0);
}

QString CvnJson::toText(const QVariant &value, bool &ok)
{
    const QByteArray bytes = toBytes(value, ok, 0);
    if (bytes.isNull())
        return QString();
    return QString::fromUtf8(bytes);
}

QString CvnJson::toText(const QVariant &value)
{
    bool ok = true;
    return toText(value, ok);
}

QByteArray CvnJson::quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    escaped.replace(QLatin1Char('\b'), QLatin1String("\\b"));
    escaped.replace(QLatin1Char('\f'), QLatin1String("\\f"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    escaped.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return '"' + withUnwritableEscaped(escaped).toUtf8() + '"';
}

QVariant CvnJson::fromText(const QString &text, bool &ok)
{
    ok = true;
    if (text.isNull())
        return QVariant();
    Reader reader(text);
    const QVariant value = reader.readValue();
    ok = reader.ok();
    return value;
}

QVariant CvnJson::fromText(const QString &text)
{
    bool ok = true;
    return fromText(text, ok);
}

CvnJson::Token CvnJson::peekToken(const QString &text, int position)
{
    if (position < 0)
        return NoToken;
    while (position < text.size() && isBlank(text.at(position)))
        ++position;
    if (position >= text.size())
        return NoToken;
    const QChar c = text.at(position);
    switch (c.unicode()) {
    case '{':
        return ObjectStart;
    case '}':
        return ObjectEnd;
    case '[':
        return ArrayStart;
    case ']':
        return ArrayEnd;
    case ':':
        return Colon;
    case ',':
        return Comma;
    case '"':
        return StringToken;
    case '-':
        return NumberToken;
    default:
        break;
    }
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return NumberToken;
    const QStringRef rest = text.midRef(position);
    if (rest.startsWith(QLatin1String("true")))
        return TrueToken;
    if (rest.startsWith(QLatin1String("false")))
        return FalseToken;
    if (rest.startsWith(QLatin1String("null")))
        return NullToken;
    return NoToken;
}

void CvnJson::addValue(QVariant &target, const QVariant &value)
{
    if (!target.canConvert<QVariantList>())
        target = QVariantList();
    QVariantList list = target.toList();
    // Let go of the target's share first, so the append does not copy the whole list.
    target = QVariant();
    list.append(value);
    target = list;
}

void CvnJson::setValue(QVariant &target, const QString &key, const QVariant &value)
{
    if (!target.canConvert<QVariantMap>())
        target = QVariantMap();
    QVariantMap map = target.toMap();
    target = QVariant();
    map.insert(key, copyValue(value));
    target = map;
}

QVariant CvnJson::copyValue(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QVariantMap:
        return copyMembers(value.toMap());
    case QMetaType::QVariantHash:
        return copyMembers(value.toHash());
    case QMetaType::QVariantList: {
        QVariant copy = QVariantList();
        const QVariantList list = value.toList();
        for (const QVariant &element : list)
            addValue(copy, element);
        return copy;
    }
    case QMetaType::QStringList: {
        QVariant copy = QVariantList();
        const QStringList list = value.toStringList();
        for (const QString &element : list)
            addValue(copy, element);
        return copy;
    }
    default:
        return value;
    }
}
