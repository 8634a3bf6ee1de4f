/*
 * Declares a class of static functions that is never instantiated, plus the edit-mode and
 * model-option types that go with it. The setters change state shared by the whole process, and
 * the user-facing date functions read it at each call, so a new format takes effect at once. The
 * MySQL and ISO-style functions do not depend on that state.
 */
#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QDate>
#include <QDateTime>
#include <QFlags>
#include <QJsonObject>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QVariant>
#endif

// A forward declaration is enough because matchValue() takes the model by pointer.
class QAbstractItemModel;

// Process-wide statics of the core library and small helpers for dates, JSON text,
// day-of-week numbers, string and number lists, SQL quoting and digests.
class VACORE_EXPORT VCore
{
public:
    VCore() = delete;

    enum EditTypes { EditRecord = 0, NewRecord = 1, CopyRecord = 2 };

    // Each option other than ModelNoOption is a single bit, so options combine with |:
    // ModelReadOnly | ModelNoLinks is 0x11. A new option needs a bit of its own.
    enum ModelOption {
        ModelNoOption = 0x00,
        ModelReadOnly = 0x01,
        ModelNoLinkDoubleClick = 0x08,
        ModelNoLinks = 0x10,
        ModelMarkDeleted = 0x20
    };
    Q_DECLARE_FLAGS(ModelOptions, ModelOption)

    // The folder "beside the program": options, settings, data folders, tmp, bin, ports.
    // The application's folder unless a test has pointed it elsewhere.
    static QString programFolder();
    static void setProgramFolder(const QString &folder);
    static QString programPath(const QString &relativePath);

    // Empty until setSettingsIniFileName() has been called.
    static QString settingsIniFileName();
    static void setSettingsIniFileName(const QString &fileName);

    static QString stringFromJsonObj(const QJsonObject &object);
    static QJsonObject jsonObjFromString(const QString &text);

    // The null values are default-constructed, and the isNull tests accept any invalid value, not
    // just these.
    static QDate nullDate();
    static QDateTime nullDateTime();
    static bool isNullDate(const QDate &date);
    static bool isNullDateTime(const QDateTime &dateTime);

    static QString dateFormat();
    static void setDateFormat(const QString &format);
    static QString dateTimeFormat();
    static void setDateTimeFormat(const QString &format);

    static QDate dateFromString(const QString &text);
    static QDateTime dateTimeFromString(const QString &text);
    static QString dateToString(const QDate &date);
    static QString dateTimeToString(const QDateTime &dateTime);
    static QString dateToMySqlString(const QDate &date);
    static QString dateTimeToMySqlString(const QDateTime &dateTime);

    // The second argument is the text returned when the value holds no valid date.
    static QString toDateString(const QVariant &value, const QString &text);
    static QString toDateTimeString(const QVariant &value, const QString &text);
    static QDate fromDateString(const QVariant &value);
    static QDateTime fromDateTimeString(const QVariant &value);

    // Both day conversions return 0 for a number outside 1 to 7.
    static int dayOfWeekQtToMySql(int day);
    static int dayOfWeekMySqlToQt(int day);
    static QStringList mySqlDaysOfWeek();
    static QString mySqlDayOfWeek(int day);

    static QString escapeField(const QString &text);
    static QChar checkChar();
    static QChar crossChar();
    static QString md5(const QString &text);

    // The results are sorted as text, so the input order is lost.
    static QStringList intsToStrings(const QList<int> &numbers);
    static QStringList uintsToStrings(const QList<uint> &numbers);
    static QList<int> stringsToInts(const QStringList &texts);
    static QList<uint> stringsToUints(const QStringList &texts);

    // Returns an invalid index when the model is null or no row matches.
    static QModelIndex matchValue(const QAbstractItemModel *model, const QVariant &value,
                                  int column, int role);
};

// The operators must be declared outside the class; without them, | on two options yields an int
// that does not convert to ModelOptions. The metatype line lets EditTypes be stored in a QVariant.
Q_DECLARE_OPERATORS_FOR_FLAGS(VCore::ModelOptions)
Q_DECLARE_METATYPE(VCore::EditTypes)
