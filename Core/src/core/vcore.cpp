/*
 * Keeps a few process-wide settings and offers stateless conversions around them. The settings
 * live in one CoreStatics object reached through statics(), and no lock guards it, so set them
 * before other threads start reading. Text for the user goes through the system locale and the two
 * configurable formats, while text for the database uses fixed year-first formats that ignore
 * both. Bad input gives a neutral result, such as an empty JSON object, an invalid date or 0,
 * instead of an exception. The toXxx and fromXxx date pairs and the number-list pairs are meant to
 * be read as inverses, so change both sides together.
 */
#include "vcore.h"

#include "logger.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QLocale>

namespace {

struct CoreStatics
{
    QString programFolder;
    QString settingsIniFileName;
    QString dateFormat = QStringLiteral("MMM dd, yyyy");
    QString dateTimeFormat = QStringLiteral("MMM dd, yyyy hh:mm:ss");
};

CoreStatics &statics()
{
    // A function-local static is built on first use, so code that runs during static
    // initialisation in another source file can already call the getters.
    static CoreStatics s;
    return s;
}

// Indexed by MySQL day number minus one, hence Sunday first; the order must match
// dayOfWeekQtToMySql().
const char *const mySqlDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

} // namespace

QString VCore::programFolder()
{
    // An empty folder means no override, so setProgramFolder(QString()) brings back the
    // application's folder. That fallback needs a QCoreApplication to exist.
    if (!statics().programFolder.isEmpty())
        return statics().programFolder;
    return QCoreApplication::applicationDirPath();
}

void VCore::setProgramFolder(const QString &folder)
{
    statics().programFolder = folder;
}

QString VCore::programPath(const QString &relativePath)
{
    // QDir::filePath() returns an absolute argument unchanged, so the program folder is put in
    // front of relative paths only.
    return QDir(programFolder()).filePath(relativePath);
}

QString VCore::settingsIniFileName()
{
    return statics().settingsIniFileName;
}

void VCore::setSettingsIniFileName(const QString &fileName)
{
    statics().settingsIniFileName = fileName;
}

QString VCore::stringFromJsonObj(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject VCore::jsonObjFromString(const QString &text)
{
    // A null document means the text did not parse. Valid JSON with an array at the top parses but
    // is refused further down. Both cases log an error and return an empty object, which a caller
    // cannot tell apart from the text "{}".
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (doc.isNull()) {
        LOG_ERROR() << "Invalid JSON...\n" << text;
        return QJsonObject();
    }
    if (doc.isObject())
        return doc.object();
    LOG_ERROR() << "Document is not an object";
    return QJsonObject();
}

QDate VCore::nullDate()
{
    return QDate();
}

QDateTime VCore::nullDateTime()
{
    return QDateTime();
}

bool VCore::isNullDate(const QDate &date)
{
    return !date.isValid();
}

bool VCore::isNullDateTime(const QDateTime &dateTime)
{
    return !dateTime.isValid();
}

QString VCore::dateFormat()
{
    return statics().dateFormat;
}

void VCore::setDateFormat(const QString &format)
{
    statics().dateFormat = format;
}

QString VCore::dateTimeFormat()
{
    return statics().dateTimeFormat;
}

void VCore::setDateTimeFormat(const QString &format)
{
    statics().dateTimeFormat = format;
}

// Month names follow the system locale, as the display formats are meant for the user.
QDate VCore::dateFromString(const QString &text)
{
    // Parsing reads the same format and locale as dateToString(), so text survives the round trip
    // only while neither has changed. Text that does not match gives an invalid date.
    return QLocale::system().toDate(text, dateFormat());
}

QDateTime VCore::dateTimeFromString(const QString &text)
{
    return QLocale::system().toDateTime(text, dateTimeFormat());
}

QString VCore::dateToString(const QDate &date)
{
    // An invalid date is shown as today's date, so check isNullDate() first where an empty value
    // must stay visible.
    return QLocale::system().toString(date.isValid() ? date : QDate::currentDate(), dateFormat());
}

QString VCore::dateTimeToString(const QDateTime &dateTime)
{
    // The test here is isNull(), not isValid(): the current time replaces a value with neither
    // date nor time set.
    const QDateTime value = dateTime.isNull() ? QDateTime::currentDateTime() : dateTime;
    return QLocale::system().toString(value, dateTimeFormat());
}

QString VCore::dateToMySqlString(const QDate &date)
{
    // The output has a fixed form whatever setDateFormat() was given. An invalid date yields an
    // empty string.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString VCore::dateTimeToMySqlString(const QDateTime &dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString VCore::toDateString(const QVariant &value, const QString &text)
{
    // The caller's fallback text is returned when the variant holds nothing that converts to a
    // date.
    const QDate date = value.toDate();
    return date.isValid() ? date.toString(Qt::ISODate) : text;
}

QString VCore::toDateTimeString(const QVariant &value, const QString &text)
{
    const QDateTime dateTime = value.toDateTime();
    // Just the date part decides between the value and the fallback text.
    return dateTime.date().isValid() ? dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : text;
}

QDate VCore::fromDateString(const QVariant &value)
{
    const QString text = value.toString();
    if (text.isEmpty())
        return nullDate();
    return QDate::fromString(text, Qt::ISODate);
}

QDateTime VCore::fromDateTimeString(const QVariant &value)
{
    // Expects exactly the layout toDateTimeString() writes. Other non-empty text yields an invalid
    // value, which isNullDateTime() reports just like the empty case.
    const QString text = value.toString();
    if (text.isEmpty())
        return nullDateTime();
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

int VCore::dayOfWeekQtToMySql(int day)
{
    // Qt counts Monday as 1 to Sunday as 7, MySQL counts Sunday as 1 to Saturday as 7. Wednesday,
    // 3 in Qt, becomes 4, and Sunday wraps from 7 to 1. Any other number gives 0, which
    // mySqlDayOfWeek() turns into "Unknown Day".
    if (day >= 1 && day <= 6)
        return day + 1;
    return day == 7 ? 1 : 0;
}

int VCore::dayOfWeekMySqlToQt(int day)
{
    if (day == 1)
        return 7;
    return (day >= 2 && day <= 7) ? day - 1 : 0;
}

QStringList VCore::mySqlDaysOfWeek()
{
    QStringList names;
    for (const char *name : mySqlDayNames)
        names << QString::fromLatin1(name);
    return names;
}

QString VCore::mySqlDayOfWeek(int day)
{
    if (day < 1 || day > 7)
        return QStringLiteral("Unknown Day");
    return QString::fromLatin1(mySqlDayNames[day - 1]);
}

QString VCore::escapeField(const QString &text)
{
    QString out = text;
    // Doubles each single quote, so O'Brien becomes O''Brien. The enclosing quotes are not added
    // here.
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

QChar VCore::checkChar()
{
    return QChar(0x2713);
}

QChar VCore::crossChar()
{
    return QChar(0x2613);
}

QString VCore::md5(const QString &text)
{
    // The digest is taken over the UTF-8 bytes and returned as 32 lower-case hex digits.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QStringList VCore::intsToStrings(const QList<int> &numbers)
{
    QStringList texts;
    texts.reserve(numbers.size());
    for (int n : numbers)
        texts << QString::number(n);
    // Sorting is by text, not by value: 9, 10, 2 comes out as "10", "2", "9". The result therefore
    // does not line up with the input positions.
    texts.sort(Qt::CaseSensitive);
    return texts;
}

QStringList VCore::uintsToStrings(const QList<uint> &numbers)
{
    QStringList texts;
    texts.reserve(numbers.size());
    for (uint n : numbers)
        texts << QString::number(qint32(n));
    texts.sort(Qt::CaseSensitive);
    return texts;
}

QList<int> VCore::stringsToInts(const QStringList &texts)
{
    QList<int> numbers;
    numbers.reserve(texts.size());
    // Text that is not a decimal int becomes 0 instead of being dropped, which keeps the positions
    // of both lists aligned.
    for (const QString &t : texts)
        numbers << t.toInt(nullptr, 10);
    return numbers;
}

QList<uint> VCore::stringsToUints(const QStringList &texts)
{
    QList<uint> numbers;
    numbers.reserve(texts.size());
    for (const QString &t : texts)
        numbers << uint(qint32(t.toInt(nullptr, 10)));
    return numbers;
}

QModelIndex VCore::matchValue(const QAbstractItemModel *model, const QVariant &value, int column,
                              int role)
{
    if (!model)
        return QModelIndex();
    // Searches top-level rows in order and returns the first match, so with duplicates the lowest
    // row wins.
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, column);
        if (index.isValid() && model->data(index, role) == value)
            return index;
    }
    return QModelIndex();
}
