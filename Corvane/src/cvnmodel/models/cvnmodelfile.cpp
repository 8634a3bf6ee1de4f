// Configuration data files of the product model (INI and JSON forms).

#include "cvnmodel.h"

#include "logger.h"
#include "vfileutils.h"
#include "vwaitcursor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>

#include <climits>
#include <memory>

namespace {

const char *const frameGroup = "Corvane";
const char *const dataGroup = "Data";
const char *const productKey = "Product";
const char *const legacyProductKey = "Device";
const char *const versionKey = "Version";
const char *const jsonVersionKey = "Corvane Version";
const char *const noVersion = "0";
const int majorFactor = 10000;
const int minorFactor = 100;
const int versionParts = 3;

QString key(const char *text)
{
    return QString::fromLatin1(text);
}

QString programVersion()
{
    return QCoreApplication::applicationVersion();
}

// A key of an INI file as Qt's settings name it: "%XX" and "%UXXXX" decoded, "\" a "/".
QString iniKeyName(const QString &text)
{
    QString name;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            name += QLatin1Char('/');
            continue;
        }
        if (c == QLatin1Char('%')) {
            const bool wide = text.mid(i + 1, 1) == QLatin1String("U");
            const int digits = wide ? 4 : 2;
            bool ok = false;
            const uint code = text.mid(i + 1 + (wide ? 1 : 0), digits).toUInt(&ok, 16);
            if (ok) {
                name += QChar(code);
                i += digits + (wide ? 1 : 0);
                continue;
            }
        }
        name += c;
    }
    return name;
}

// A value as written in an INI file: surrounding blanks dropped, quotes dropped and escapes
// decoded as Qt reads them, but commas and the blanks around them kept.
QString writtenIniValue(const QString &raw)
{
    static const QString escapes = QStringLiteral("abfnrtv");
    static const QString controls = QStringLiteral("\a\b\f\n\r\t\v");
    QString text;
    const QString value = raw.trimmed();
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('"'))
            continue;
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            const int escape = escapes.indexOf(next);
            text += escape >= 0 ? controls.at(escape) : next;
            continue;
        }
        text += c;
    }
    return text;
}

// The text after "=" of a key of the settings' current group, read from the settings' file;
// false when the file has no such line.
bool writtenIniText(const QSettings &settings, const QString &key, QString *text)
{
    QFile file(settings.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString wanted = settings.group().isEmpty() ? key : settings.group() + QLatin1Char('/') + key;
    QString section;
    bool found = false;
    // Decoded as the settings decode the file.
    const QByteArray bytes = file.readAll();
    const QTextCodec *codec = settings.iniCodec();
    const QString content = codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
    for (const QString &line : content.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            section = iniKeyName(trimmed.mid(1, trimmed.size() - 2).trimmed());
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        const int equals = trimmed.indexOf(QLatin1Char('='));
        if (equals <= 0 || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const QString name = iniKeyName(trimmed.left(equals).trimmed());
        // The last line of a key holds, as in Qt's reading.
        if ((section.isEmpty() ? name : section + QLatin1Char('/') + name) == wanted) {
            *text = trimmed.mid(equals + 1);
            found = true;
        }
    }
    return found;
}

// A text value of a data file. Qt reads a hand-written value with unquoted commas as a list,
// which loses how it was written ("a,b" and "a, b" both give two texts): such a value is taken
// from its line as written.
QString valueText(const QSettings &settings, const QString &key, const QString &fallback)
{
    const QVariant value = settings.value(key, fallback);
    if (value.userType() != QMetaType::QStringList)
        return value.toString();
    QString raw;
    if (writtenIniText(settings, key, &raw))
        return writtenIniValue(raw);
    return value.toStringList().join(QLatin1String(", "));
}

// A data file as read once from disk, parsed from a private copy. Qt's settings objects keep
// parsed files in a process-wide cache and skip re-reading a file whose size and time stamp did
// not change, so a file rewritten within the time stamp's granularity would read stale.
class DataFileSnapshot
{
public:
    explicit DataFileSnapshot(const QString &fileName)
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return;
        m_bytes = file.readAll();
        if (!m_folder.isValid()) {
            LOG_ERROR() << "No temporary folder to read" << fileName << ":" << m_folder.errorString();
            return;
        }
        const QString copy = m_folder.filePath(QStringLiteral("data.cvn"));
        QFile copyFile(copy);
        if (!copyFile.open(QIODevice::WriteOnly) || copyFile.write(m_bytes) != m_bytes.size())
            return;
        copyFile.close();
        m_settings = std::make_unique<QSettings>(copy, QSettings::IniFormat);
    }

    bool isReadable() const { return bool(m_settings); }
    // An INI file that Qt parsed without error and that holds at least one group.
    bool isIni() const
    {
        return m_settings && m_settings->status() == QSettings::NoError && !m_settings->childGroups().isEmpty();
    }
    QSettings &settings() { return *m_settings; }
    // The JSON object of the file; false when the file holds none.
    bool jsonObject(QJsonObject *object) const
    {
        const QJsonDocument document = QJsonDocument::fromJson(m_bytes);
        *object = document.object();
        return document.isObject();
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_bytes;
    std::unique_ptr<QSettings> m_settings;
};

// "Product" of the group "Corvane", else the older "Device".
QString iniProduct(QSettings &settings)
{
    settings.beginGroup(key(frameGroup));
    QString product = valueText(settings, key(productKey), QString());
    if (product.isEmpty())
        product = valueText(settings, key(legacyProductKey), QString());
    settings.endGroup();
    return product;
}

void readWarning(const QString &productModel, const QString &text)
{
    QMessageBox::warning(nullptr, QStringLiteral("Read %1 File").arg(productModel), text, QMessageBox::Ok);
}

QString wrongProductText(const QString &product)
{
    return QStringLiteral("Wrong product.  The file was saved for a %1.").arg(product);
}

} // namespace

bool CvnModel::readFile(const QString &fileName)
{
    LOG_TRACE() << objectName() << fileName;
    if (fileName.isEmpty())
        return false;

    if (!QFileInfo::exists(fileName)) {
        readWarning(productModel(), QStringLiteral("File '%1' does not exist.").arg(fileName));
        return false;
    }

    DataFileSnapshot file(fileName);
    if (!file.isReadable()) {
        readWarning(productModel(), QStringLiteral("Error reading file '%1'.").arg(fileName));
        return false;
    }
    if (file.isIni()) {
        QSettings &settings = file.settings();
        const QString product = iniProduct(settings);
        if (product != productModel()) {
            readWarning(productModel(), wrongProductText(product));
            return false;
        }
        settings.beginGroup(key(frameGroup));
        m_fileVersion = valueText(settings, key(versionKey), key(noVersion));
        settings.endGroup();
        LOG_TRACE() << "File was saved with Corvane Ver:" << m_fileVersion;
        VWaitCursor cursor;
        clearData();
        m_readingFileName = fileName;
        m_readAsNewData = false;
        readData(settings);
        m_readingFileName.clear();
    } else {
        QJsonObject object;
        if (!file.jsonObject(&object))
            return false;
        const QString product = object.value(key(productKey)).toString();
        if (product != productModel()) {
            readWarning(productModel(), wrongProductText(product));
            return false;
        }
        m_fileVersion = key(noVersion);
        if (object.contains(key(jsonVersionKey)))
            m_fileVersion = object.value(key(jsonVersionKey)).toString();
        LOG_TRACE() << "File was saved with Corvane Ver:" << m_fileVersion;
        VWaitCursor cursor;
        clearData();
        LOG_TRACE() << "Cleared.";
        setDefaultData();
        LOG_TRACE() << "Defaults set.";
        fromJsonObject(object);
        LOG_TRACE() << "Read from Json.";
    }

    takeCurrentAsOriginal();
    // Imported data is saved to a new file, never over the file it came from.
    m_untitled = m_readAsNewData;
    m_fileName = m_readAsNewData ? QString() : fileName;
    m_readAsNewData = false;
    m_modified = false;
    emit statusChanged();
    emitAllRowsChanged();
    return true;
}

bool CvnModel::writeFile(const QString &fileName, const bool &json)
{
    LOG_TRACE() << objectName() << fileName;
    if (fileName.isEmpty())
        return false;

    QByteArray bytes;
    {
        VWaitCursor cursor;
        if (json) {
            QJsonObject object = toJsonObject();
            object.insert(key(productKey), productModel());
            object.insert(key(jsonVersionKey), programVersion());
            bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
        } else if (!iniFileBytes(&bytes)) {
            return false;
        }
    }
    // The new file replaces the old one only once it is complete, so a failed save keeps the
    // old file (and no keys of an older layout survive a successful one).
    if (!VFileUtils::saveToBinaryFile(fileName, bytes))
        return false;

    takeCurrentAsOriginal();
    m_fileName = fileName;
    m_untitled = false;
    m_modified = false;
    emit statusChanged();
    return true;
}

bool CvnModel::iniFileBytes(QByteArray *bytes)
{
    // Qt's INI writer only writes to a file: the text is composed in a private folder and then
    // saved over the data file as a whole.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        LOG_ERROR() << "No temporary folder for the data file:" << folder.errorString();
        return false;
    }
    const QString composed = folder.filePath(QStringLiteral("data.cvn"));
    {
        QSettings settings(composed, QSettings::IniFormat);
        if (!settings.isWritable())
            return false;
        settings.beginGroup(key(frameGroup));
        settings.setValue(key(productKey), productModel());
        settings.setValue(key(versionKey), programVersion());
        settings.endGroup();
        writeData(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QFile file(composed);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

void CvnModel::readData(QSettings &settings)
{
    settings.beginGroup(key(dataGroup));
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        setCurrentValue(row, readValue(settings, rowKey(row), row));
    settings.endGroup();
}

void CvnModel::writeData(QSettings &settings)
{
    settings.beginGroup(key(dataGroup));
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const QString rowKey = this->rowKey(row);
        if (!rowKey.isEmpty())
            settings.setValue(rowKey, currentValue(row).toString());
    }
    settings.endGroup();
}

void CvnModel::fromJsonObject(const QJsonObject &)
{
}

QJsonObject CvnModel::toJsonObject() const
{
    return QJsonObject();
}

QString CvnModel::readValue(const QSettings &settings, const QString &key, const int &row) const
{
    const QString fallback = editValue(row, DefaultValueColumn).toString();
    // Qt answers an empty key with nothing at all, not with the default.
    if (key.isEmpty())
        return fallback;
    return valueText(settings, key, fallback);
}

bool CvnModel::newFile()
{
    LOG_TRACE() << objectName();
    clearData();
    setDefaultData();
    takeCurrentAsOriginal();
    m_untitled = true;
    m_fileName.clear();
    m_modified = false;
    emit statusChanged();
    m_fileVersion = programVersion();
    emitAllRowsChanged();
    return true;
}

QString CvnModel::productName(const QString &fileName)
{
    if (fileName.isEmpty())
        return QString();
    if (!QFileInfo::exists(fileName)) {
        LOG_WARNING() << "'" << fileName << "' does not exist.";
        return QString();
    }
    DataFileSnapshot file(fileName);
    if (file.isIni())
        return iniProduct(file.settings());
    QJsonObject object;
    if (file.jsonObject(&object))
        return object.value(key(productKey)).toString();
    return QString();
}

int CvnModel::CorvaneVersion(const QString &version)
{
    if (version == QLatin1String("0"))
        return 0;
    if (version == QLatin1String("1"))
        return 1;
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() != versionParts)
        return 0;
    // Wide enough that a version text from a file cannot overflow; a result past int is none.
    const qint64 number = qint64(parts.at(0).toInt()) * majorFactor + qint64(parts.at(1).toInt()) * minorFactor
                          + parts.at(2).toInt();
    return (number < INT_MIN || number > INT_MAX) ? 0 : int(number);
}

QString CvnModel::rowKey(const int &row) const
{
    return headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
}

void CvnModel::takeCurrentAsOriginal()
{
    for (int row = 0; row < m_currentValues.size(); ++row) {
        m_previousValues[row] = m_currentValues.at(row);
        m_originalValues[row] = m_currentValues.at(row);
    }
}

void CvnModel::emitAllRowsChanged()
{
    const int last = rowCount() - 1;
    if (last < 0)
        return;
    for (const int column : {int(CurrentValueColumn), int(NameColumn), int(Name2Column)})
        emit dataChanged(index(0, column), index(last, column), {});
}
