#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QString>
#include <QVariant>
#endif

class CvnJsonArrayBuilder;
class CvnJsonObjectBuilder;

// JSON text of variant values and back. The writer's layout is fixed to the character, because
// published files (the memory-map export) depend on it; the reader is lenient (stray and missing
// commas, text after the value). Objects are QVariantMap (a QVariantHash is written too), arrays
// QVariantList (a QStringList is written too), null the invalid QVariant.
//
// The settings below are module-wide and meant for one thread (the GUI thread).
namespace CvnJson {

// The reader's token kinds, decided by the first character after blanks.
enum Token {
    NoToken = 0,
    ObjectStart = 1,
    ObjectEnd = 2,
    ArrayStart = 3,
    ArrayEnd = 4,
    Colon = 5,
    Comma = 6,
    StringToken = 7,
    NumberToken = 8,
    TrueToken = 9,
    FalseToken = 10,
    NullToken = 11
};

// Writer layout: indented (line breaks, 4 blanks a level) or compact (the default).
CVNPRODUCT_EXPORT void setIndented(bool indented);
CVNPRODUCT_EXPORT bool isIndented();

// Patterns for date-time and date values; empty means Qt's default text form.
CVNPRODUCT_EXPORT void setDateTimePattern(const QString &pattern);
CVNPRODUCT_EXPORT QString dateTimePattern();
CVNPRODUCT_EXPORT void setDatePattern(const QString &pattern);
CVNPRODUCT_EXPORT QString datePattern();

// UTF-8 JSON text of the value; a null byte array with ok false when some part of it cannot be
// written. Outside callers pass level 0.
CVNPRODUCT_EXPORT QByteArray toBytes(const QVariant &value, bool &ok, int level);
CVNPRODUCT_EXPORT QByteArray toBytes(const QVariant &value);
CVNPRODUCT_EXPORT QString toText(const QVariant &value, bool &ok);
CVNPRODUCT_EXPORT QString toText(const QVariant &value);
// The text in double quotes with JSON's backslash escapes, as UTF-8.
CVNPRODUCT_EXPORT QByteArray quoted(const QString &text);

// The first JSON value in the text; ok false on a syntax failure (the value is then invalid, or an
// empty map or list when the failure was inside an object or array). A null text gives the
// invalid value with ok true.
CVNPRODUCT_EXPORT QVariant fromText(const QString &text, bool &ok);
CVNPRODUCT_EXPORT QVariant fromText(const QString &text);
// The kind of the token at the position, after blanks; consumes nothing.
CVNPRODUCT_EXPORT Token peekToken(const QString &text, int position);

// Appends the value to the list in the target (which becomes an empty list first when it holds
// no list).
CVNPRODUCT_EXPORT void addValue(QVariant &target, const QVariant &value);
// Stores a copy of the value under the key of the map in the target (which becomes an empty map
// first when it holds no map).
CVNPRODUCT_EXPORT void setValue(QVariant &target, const QString &key, const QVariant &value);
// Maps and hashes become maps copied member by member, lists new lists, string lists lists of
// strings; anything else is copied as it is.
CVNPRODUCT_EXPORT QVariant copyValue(const QVariant &value);

// Builders on the heap. A builder belongs to the caller until its result is taken; from then on
// the module deletes it when the next builder of its kind is made.
CVNPRODUCT_EXPORT CvnJsonObjectBuilder *newObjectBuilder();
CVNPRODUCT_EXPORT CvnJsonObjectBuilder *newObjectBuilder(const QVariantMap &map);
CVNPRODUCT_EXPORT CvnJsonArrayBuilder *newArrayBuilder();
CVNPRODUCT_EXPORT CvnJsonArrayBuilder *newArrayBuilder(const QVariantList &list);

} // namespace CvnJson
