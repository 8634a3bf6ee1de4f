/*
 * Turns a log record into text by walking a format string and replacing its %{name} placeholders.
 * Derived appenders call formattedString() for the finished text. The format is shared between
 * threads under a read-write lock, and each record works on its own copy. A placeholder is cut
 * out, split into name and width, looked up in the chain of names, and padded before it joins the
 * result.
 */
#include "loggerabstractstringappender.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

namespace {

// The sign of the width picks the side: 7 puts the blanks in front, -7 puts them behind, so
// "Error" becomes "Error" plus two blanks. Longer text is not cut.
QString pad(const QString &text, int width)
{
    if (width > 0)
        return text.rightJustified(width, QLatin1Char(' '));
    if (width < 0)
        return text.leftJustified(-width, QLatin1Char(' '));
    return text;
}

} // namespace

LoggerAbstractStringAppender::LoggerAbstractStringAppender()
    : m_format(QString::fromLatin1(defaultFormat()))
{
}

const char *LoggerAbstractStringAppender::defaultFormat()
{
    return "%{time}{yyyy-MM-ddTHH:mm:ss.zzz} [%{Type:-7}] <%{function}> %{message}\n";
}

QString LoggerAbstractStringAppender::format() const
{
    QReadLocker lock(&m_formatLock);
    return m_format;
}

void LoggerAbstractStringAppender::setFormat(const QString &format)
{
    QWriteLocker lock(&m_formatLock);
    m_format = format;
}

// Reduces a compiler's full signature to the qualified name: "virtual void Foo::bar(int) const" is
// first cut to "virtual void Foo::bar", then to "Foo::bar". The argument list has to go first, as
// its blanks would otherwise stop the backward search too early.
QString LoggerAbstractStringAppender::stripFunctionName(const char *function)
{
    if (!function)
        return QString();
    QString name = QString::fromLatin1(function);
    // A function local to a source file is named by itself: its namespace's parenthesis would be
    // taken for the argument list.
    name.remove(QLatin1String("(anonymous namespace)::"));
    // GCC spells the unnamed namespace this way, Clang the other.
    name.remove(QLatin1String("{anonymous}::"));
    // Cut the argument list: the first '(' that is not part of "operator()".
    int paren = name.indexOf(QLatin1String("operator()"));
    // The 10 is the length of "operator()", so the search starts behind its own parentheses.
    paren = paren >= 0 ? name.indexOf(QLatin1Char('('), paren + 10) : name.indexOf(QLatin1Char('('));
    if (paren >= 0)
        name.truncate(paren);
    // Cut the return type and qualifiers before the name, keeping template arguments intact.
    int depth = 0;
    // Runs from the end, so '>' opens a template argument list and '<' closes it. The blank in
    // "Foo<unsigned int>::bar" lies at depth 1 and is skipped.
    for (int i = name.size() - 1; i >= 0; --i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('>'))
            ++depth;
        else if (c == QLatin1Char('<'))
            --depth;
        else if (c == QLatin1Char(' ') && depth == 0) {
            name = name.mid(i + 1);
            break;
        }
    }
    // A pointer or reference sign written against the name survives the cut: "char *Foo::name"
    // leaves "*Foo::name" at this point.
    while (name.startsWith(QLatin1Char('*')) || name.startsWith(QLatin1Char('&')))
        name.remove(0, 1);
    return name;
}

QString LoggerAbstractStringAppender::formattedString(const QDateTime &timeStamp,
                                                      Logger::LogLevel level, const char *file,
                                                      int line, const char *function,
                                                      const QString &category,
                                                      const QString &message) const
{
    // One copy serves the whole record, so a setFormat() call from another thread cannot change
    // the text halfway through.
    const QString fmt = format();
    QString result;
    result.reserve(fmt.size() + message.size() + 64);

    int i = 0;
    while (i < fmt.size()) {
        const int start = fmt.indexOf(QLatin1String("%{"), i);
        if (start < 0) {
            result += fmt.midRef(i);
            break;
        }
        result += fmt.midRef(i, start - i);
        const int end = fmt.indexOf(QLatin1Char('}'), start + 2);
        // A "%{" that is never closed is copied as plain text together with the rest of the
        // format.
        if (end < 0) {
            result += fmt.midRef(start);
            break;
        }
        QString command = fmt.mid(start + 2, end - start - 2);
        i = end + 1;

        int width = 0;
        const int colon = command.indexOf(QLatin1Char(':'));
        // "Type:-7" splits into the name "Type" and the width -7. A width that is not a number
        // reads as 0, which means no padding.
        if (colon >= 0) {
            width = command.midRef(colon + 1).toInt();
            command.truncate(colon);
        }

        QString value;
        if (command == QLatin1String("time")) {
            QString timeFormat = QStringLiteral("HH:mm:ss.zzz");
            // %{time} may be followed directly by a second pair of braces with a date format.
            // Moving i behind it keeps that format out of the output. If the second brace is never
            // closed, the default format applies and the brace is printed as text.
            if (i < fmt.size() && fmt.at(i) == QLatin1Char('{')) {
                const int close = fmt.indexOf(QLatin1Char('}'), i);
                if (close > i) {
                    timeFormat = fmt.mid(i + 1, close - i - 1);
                    i = close + 1;
                }
            }
            value = timeStamp.toString(timeFormat);
        } else if (command == QLatin1String("type")) {
            value = Logger::levelToString(level).toLower();
        } else if (command == QLatin1String("Type")) {
            value = Logger::levelToString(level);
        } else if (command == QLatin1String("TYPE")) {
            value = Logger::levelToString(level).toUpper();
        } else if (command == QLatin1String("typeOne")) {
            value = Logger::levelToString(level).left(1).toLower();
        } else if (command == QLatin1String("TypeOne")) {
            value = Logger::levelToString(level).left(1).toUpper();
        } else if (command == QLatin1String("file")) {
            // A null file name gives an empty value here, which matters for records without source
            // details.
            value = QFileInfo(QString::fromLocal8Bit(file ? file : "")).fileName();
        } else if (command == QLatin1String("File")) {
            value = QString::fromLocal8Bit(file ? file : "");
        } else if (command == QLatin1String("line")) {
            value = QString::number(line);
        } else if (command == QLatin1String("function")) {
            value = stripFunctionName(function);
        } else if (command == QLatin1String("Function")) {
            value = QString::fromLatin1(function ? function : "");
        } else if (command == QLatin1String("message")) {
            value = message;
        } else if (command == QLatin1String("category")) {
            value = category;
        } else if (command == QLatin1String("appname")) {
            value = QCoreApplication::applicationName();
        } else if (command == QLatin1String("pid")) {
            value = QString::number(QCoreApplication::applicationPid());
        } else if (command == QLatin1String("threadid")) {
            // This is the thread doing the formatting, so a derived class must format in the
            // thread that logged for the number to be right.
            value = QString::number(quintptr(QThread::currentThreadId()));
        } else {
            // Unknown placeholders stay as written.
            value = QStringLiteral("%{") + command + QLatin1Char('}');
        }
        // The message is added as a value and not scanned again, so a "%{" inside it is printed
        // unchanged.
        result += pad(value, width);
    }
    return result;
}
