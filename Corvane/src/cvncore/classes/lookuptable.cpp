#include "lookuptable.h"

#include "inientries.h"
#include "logger.h"
#include "vfileutils.h"

#include <QSettings>

#include <cmath>

namespace {

const char *const defaultKey = "default";
const int hexBase = 16;
const int textItem = 0;
const int codeItem = 1;

} // namespace

LookUpTable::LookUpTable(const QString &fileName, const QString &groupName, QObject *parent)
    : QObject(parent)
    , m_fileName(fileName)
    , m_groupName(groupName)
{
}

LookUpTable &LookUpTable::operator=(const LookUpTable &other)
{
    if (this != &other) {
        m_displayValues = other.m_displayValues;
        m_values = other.m_values;
        m_numbers = other.m_numbers;
        m_isNumber = other.m_isNumber;
        m_defaultValue = other.m_defaultValue;
    }
    return *this;
}

void LookUpTable::readData()
{
    m_displayValues.clear();
    m_values.clear();
    m_numbers.clear();
    m_isNumber.clear();

    if (!VFileUtils::fileExists(m_fileName)) {
        LOG_ERROR() << m_fileName << "does not exist.";
        return;
    }

    QSettings settings(m_fileName, QSettings::IniFormat);
    settings.beginGroup(m_groupName);
    const int count = IniEntries::readableCount(settings, MaxEntries);
    for (int i = 0; i < count; ++i) {
        // An entry that is missing or short still takes its place, so that texts and code
        // bytes keep the same length: an empty text, code byte 0.
        const QStringList items = settings.value(QString::number(i)).toStringList();
        m_displayValues.append(items.value(textItem));
        bool ok = false;
        const int code = items.value(codeItem).toInt(&ok, hexBase);
        m_values.append(char(ok ? (code & 0xFF) : 0));
    }
    m_defaultValue = settings.value(QLatin1String(defaultKey), QString()).toString();
    settings.endGroup();
    readNumbers();
}

void LookUpTable::readNumbers()
{
    m_numbers.resize(m_displayValues.size());
    m_isNumber.resize(m_displayValues.size());
    for (int i = 0; i < m_displayValues.size(); ++i) {
        bool ok = false;
        const double number = m_displayValues.at(i).toDouble(&ok);
        m_numbers[i] = ok ? number : 0.0;
        m_isNumber[i] = ok;
    }
}

int LookUpTable::displayValueIndex(const double &value) const
{
    const int n = m_displayValues.size();
    if (n == 0)
        return -1;

    for (int i = 0; i < n; ++i) {
        if (m_numbers.at(i) == value)
            return i;
    }

    const double magnitude = std::fabs(value);
    int above = -1;
    for (int i = 0; i < n; ++i) {
        if (std::fabs(m_numbers.at(i)) > magnitude) {
            above = i;
            break;
        }
    }
    if (above < 0)
        return n - 1;
    // Below the first entry there is no lower neighbour: the first entry is the nearest.
    if (above == 0)
        return 0;

    const double below = magnitude - std::fabs(m_numbers.at(above - 1));
    const double overshoot = std::fabs(m_numbers.at(above)) - magnitude;
    return below > overshoot ? above : above - 1;
}

bool LookUpTable::holdsEntry(const QString &text) const
{
    return entryIndex(text) >= 0;
}

int LookUpTable::entryIndex(const QString &text) const
{
    const int exact = m_displayValues.indexOf(text);
    if (exact >= 0)
        return exact;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return -1;
    for (int i = 0; i < m_numbers.size(); ++i) {
        if (m_isNumber.at(i) && m_numbers.at(i) == number)
            return i;
    }
    return -1;
}

QStringList LookUpTable::displayValues() const
{
    return m_displayValues;
}

QByteArray LookUpTable::values() const
{
    return m_values;
}

QString LookUpTable::defaultValue() const
{
    return m_defaultValue;
}

QString LookUpTable::fileName() const
{
    return m_fileName;
}

void LookUpTable::setFileName(const QString &fileName)
{
    m_fileName = fileName;
}

QString LookUpTable::groupName() const
{
    return m_groupName;
}

QList<int> &LookUpTable::rows()
{
    return m_rows;
}

const QList<int> &LookUpTable::rows() const
{
    return m_rows;
}
