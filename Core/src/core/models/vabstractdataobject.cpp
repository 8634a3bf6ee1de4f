/*
 * Moves a record's values between its value list and JSON objects, name-keyed maps and string
 * lists. JSON and maps match fields by fieldName(), string lists by position. Imports, setData and
 * copy all write through setValue, which drops an index that has no slot in m_values, so a
 * subclass has to fill the list before it loads or assigns anything. Exports read m_values
 * directly, while compare and copy go through the virtual data().
 */
#include "vabstractdataobject.h"

#include "jsonvariant_p.h"
#include "logger.h"

#include <QJsonValue>

VAbstractDataObject::VAbstractDataObject(QObject *parent)
    : QObject(parent)
{
}

VAbstractDataObject::VAbstractDataObject(const VAbstractDataObject *other, QObject *parent)
    : QObject(parent)
{
    if (other)
        copy(*other);
}

QVariant VAbstractDataObject::data(int i) const
{
    if (i < 0 || i >= fieldCount())
        return QVariant();
    // QList::value gives an invalid QVariant past the end, so a subclass whose fieldCount()
    // exceeds the stored values still gets an answer.
    return m_values.value(i);
}

QString VAbstractDataObject::fieldName(int i) const
{
    // Default key for JSON and maps: index 0 gives "Field0". An override changes what the imports
    // look for and what the exports write.
    return QStringLiteral("Field%1").arg(i);
}

QStringList VAbstractDataObject::fieldNames() const
{
    QStringList names;
    const int count = fieldCount();
    for (int i = 0; i < count; ++i)
        names << fieldName(i);
    return names;
}

int VAbstractDataObject::fieldCount() const
{
    return m_values.size();
}

void VAbstractDataObject::setData(int i, const QVariant &value)
{
    if (i < 0 || i >= fieldCount())
        return;
    setValue(i, value);
}

void VAbstractDataObject::fromJsonObject(const QJsonObject &object)
{
    if (object.isEmpty())
        return;
    const int count = fieldCount();
    for (int i = 0; i < count; ++i) {
        const auto member = object.constFind(fieldName(i));
        // A field whose name is absent from the object keeps its present value.
        if (member != object.constEnd())
            setValue(i, jsonValueToVariant(member.value()));
    }
}

QJsonObject VAbstractDataObject::toJsonObject()
{
    QJsonObject object;
    const int count = fieldCount();
    for (int i = 0; i < count; ++i)
        object.insert(fieldName(i), QJsonValue::fromVariant(m_values.value(i)));
    return object;
}

void VAbstractDataObject::fromFieldsMap(const QMap<QString, QVariant> &map)
{
    const int count = fieldCount();
    // A size mismatch is only logged; the fields whose names do match are still loaded.
    if (map.size() != count) {
        LOG_WARNING(QStringLiteral("<%3>: Field Count (%1) != Map Count (%2)")
                        .arg(count)
                        .arg(map.size())
                        .arg(objectName()));
    }
    if (map.isEmpty())
        return;
    for (int i = 0; i < count; ++i) {
        const auto entry = map.constFind(fieldName(i));
        if (entry != map.constEnd())
            setValue(i, entry.value());
    }
}

QMap<QString, QVariant> VAbstractDataObject::toFieldsMap() const
{
    QMap<QString, QVariant> map;
    const int count = fieldCount();
    for (int i = 0; i < count; ++i)
        map.insert(fieldName(i), m_values.value(i));
    return map;
}

void VAbstractDataObject::fromStringList(const QStringList &strings)
{
    const int count = fieldCount();
    if (strings.size() != count) {
        LOG_WARNING(QStringLiteral("<%3>: Field Count (%1) != Strings Count (%2)")
                        .arg(count)
                        .arg(strings.size())
                        .arg(objectName()));
        LOG_DEBUG() << strings;
    }
    // With 5 fields and 3 strings, fields 0 to 2 are set and 3 and 4 keep their values. The stored
    // values become string variants whatever type the defaults had.
    const int common = qMin(count, strings.size());
    for (int i = 0; i < common; ++i)
        setValue(i, QVariant(strings.at(i)));
}

QStringList VAbstractDataObject::toStringList() const
{
    QStringList strings;
    const int count = fieldCount();
    for (int i = 0; i < count; ++i)
        strings << m_values.value(i).toString();
    return strings;
}

bool VAbstractDataObject::compare(const VAbstractDataObject &other) const
{
    const int count = fieldCount();
    for (int i = 0; i < count; ++i) {
        if (data(i) != other.data(i))
            return false;
    }
    return true;
}

void VAbstractDataObject::copy(const VAbstractDataObject &other)
{
    const int count = fieldCount();
    // An index the source does not have reads as invalid: copying 2 fields into a record of 3
    // empties field 2.
    for (int i = 0; i < count; ++i)
        setValue(i, other.data(i));
}

bool VAbstractDataObject::operator==(const VAbstractDataObject &other) const
{
    return compare(other);
}

bool VAbstractDataObject::operator!=(const VAbstractDataObject &other) const
{
    return !compare(other);
}

void VAbstractDataObject::operator=(const VAbstractDataObject &other)
{
    // Takes over field values only; the QObject parent, object name and connections stay as they
    // were.
    copy(other);
}

// Writes straight into the value list; a subclass that reports more fields than it
// filled must not make us write past the end.
void VAbstractDataObject::setValue(int i, const QVariant &value)
{
    if (i >= 0 && i < m_values.size())
        m_values[i] = value;
}
