// Configuration data files of the product model (INI and JSON forms).

#include "cvnmodel.h"

#include "fieldtypes.h"
#include "legendtext.h"
#include "logger.h"
#include "lookuptable.h"
#include "vfileutils.h"
#include "vtextutils.h"
#include "vwaitcursor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>

#include <algorithm>
#include <cmath>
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
const int byteMaximum = 0xFF;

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

// The text of a data file, read once; false (with the reason logged) when it cannot be read.
bool dataFileText(const QString &fileName, QByteArray *text)
{
    // Opening a pipe or a device would wait for a writer that may never come.
    if (!QFileInfo(fileName).isFile()) {
        LOG_WARNING() << fileName << "is not a regular file: not read.";
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_WARNING() << "Cannot read" << fileName << ":" << file.errorString();
        return false;
    }
    *text = file.readAll();
    return true;
}

// Where the INI form of a data text is parsed: Qt's settings read INI only from a file. One
// private folder serves the process, and a read nested in another (a box's event loop may run
// a command that reads a file) takes a file of its own, since settings objects on one path
// share what they parsed.
QString privateIniFile(int depth)
{
    static QTemporaryDir folder;
    if (!folder.isValid()) {
        LOG_ERROR() << "No temporary folder to read data files:" << folder.errorString();
        return QString();
    }
    return folder.filePath(QStringLiteral("data-%1.cvn").arg(depth));
}

// A data file's text with its INI form parsed. Qt's settings objects keep parsed files in a
// process-wide cache and skip re-reading a file whose size and time stamp did not change: each
// text written to the private file gets a time stamp later than any before it.
class DataFileSnapshot
{
public:
    explicit DataFileSnapshot(const QByteArray &text)
        : m_bytes(text)
        , m_depth(++s_depth)
    {
        const QString copy = privateIniFile(m_depth);
        if (copy.isEmpty())
            return;
        QFile copyFile(copy);
        if (!copyFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || copyFile.write(m_bytes) != m_bytes.size()
            || !copyFile.flush() || !copyFile.setFileTime(nextStamp(), QFileDevice::FileModificationTime)) {
            LOG_ERROR() << "Cannot copy a data file to read it:"
                        << (copyFile.error() == QFileDevice::NoError ? QStringLiteral("the copy was cut short")
                                                                      : copyFile.errorString());
            return;
        }
        copyFile.close();
        m_settings = std::make_unique<QSettings>(copy, QSettings::IniFormat);
        m_settings->setIniCodec("UTF-8");
    }
    ~DataFileSnapshot()
    {
        m_settings.reset();
        --s_depth;
    }
    DataFileSnapshot(const DataFileSnapshot &) = delete;
    DataFileSnapshot &operator=(const DataFileSnapshot &) = delete;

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
    static QDateTime nextStamp()
    {
        static qint64 last = 0;
        last = std::max(QDateTime::currentMSecsSinceEpoch(), last + 1);
        return QDateTime::fromMSecsSinceEpoch(last);
    }

    static int s_depth;
    QByteArray m_bytes;
    int m_depth;
    std::unique_ptr<QSettings> m_settings;
};

int DataFileSnapshot::s_depth = 0;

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

// Qt's INI writer takes a write cut short (a full disk, a file-size limit) for a whole one: the
// text must read back as it was written.
bool readsBackAs(const QByteArray &bytes, const QVariantMap &written, const QString &checkFile)
{
    QFile file(checkFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.close();
    const QSettings settings(checkFile, QSettings::IniFormat);
    const QStringList names = settings.allKeys();
    if (names.size() != written.size())
        return false;
    for (const QString &name : names) {
        if (settings.value(name) != written.value(name)) {
            LOG_ERROR() << "The data file's text was cut short at" << name;
            return false;
        }
    }
    return true;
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

    QByteArray text;
    if (!dataFileText(fileName, &text)) {
        readWarning(productModel(), QStringLiteral("Error reading file '%1'.").arg(fileName));
        return false;
    }
    return readFileText(text, fileName);
}

bool CvnModel::readFileText(const QByteArray &text, const QString &fileName)
{
    DataFileSnapshot file(text);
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
        const QString previousVersion = m_fileVersion;
        settings.beginGroup(key(frameGroup));
        m_fileVersion = valueText(settings, key(versionKey), key(noVersion));
        settings.endGroup();
        LOG_TRACE() << "File was saved with Corvane Ver:" << m_fileVersion;
        if (!holdsData(settings)) {
            m_fileVersion = previousVersion;
            readWarning(productModel(), QStringLiteral("The file '%1' is not a %2 configuration file: it holds no "
                                                       "configuration data.")
                                            .arg(fileName, productModel()));
            return false;
        }
        VWaitCursor cursor;
        m_valuesBeforeRead = m_currentValues;
        // What an all-or-nothing read puts back when it refuses the file.
        const QList<QVariant> previous = m_previousValues;
        const QList<QVariant> original = m_originalValues;
        const QList<QByteArray> received = m_rxEmbeddedValues;
        m_refusedKeys.clear();
        clearData();
        m_readingFileName = fileName;
        m_readAsNewData = false;
        readData(settings);
        m_readingFileName.clear();
        if (m_wholeOnly && !m_refusedKeys.isEmpty()) {
            m_currentValues = m_valuesBeforeRead;
            ++m_valuesGeneration;
            m_previousValues = previous;
            m_originalValues = original;
            m_rxEmbeddedValues = received;
            m_fileVersion = previousVersion;
            m_readAsNewData = false;
            m_valuesBeforeRead.clear();
            LOG_WARNING() << "File not read, values refused in" << fileName << ":"
                          << m_refusedKeys.join(QLatin1String(", "));
            return false;
        }
        m_valuesBeforeRead.clear();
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
    if (!m_refusedKeys.isEmpty()) {
        const QString keys = m_refusedKeys.join(QLatin1String(", "));
        m_refusedKeys.clear();
        LOG_WARNING() << "Values refused in" << fileName << ":" << keys;
        readWarning(productModel(), QStringLiteral("Some values in the file '%1' are out of range or not values of "
                                                   "their kind, and were not read. These keep the values they "
                                                   "had: %2.")
                                        .arg(fileName, keys));
    }
    return true;
}

bool CvnModel::readWholeFile(const QString &fileName, QStringList *refusedKeys)
{
    m_wholeOnly = true;
    m_refusedKeys.clear();
    const bool read = readFile(fileName);
    m_wholeOnly = false;
    if (refusedKeys)
        *refusedKeys = m_refusedKeys;
    m_refusedKeys.clear();
    return read;
}

bool CvnModel::writeFile(const QString &fileName, const bool &json)
{
    LOG_TRACE() << objectName() << fileName;
    if (fileName.isEmpty())
        return false;

    QByteArray bytes;
    bool composed = true;
    {
        VWaitCursor cursor;
        if (json) {
            QJsonObject object = toJsonObject();
            object.insert(key(productKey), productModel());
            object.insert(key(jsonVersionKey), programVersion());
            bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
        } else {
            composed = iniFileBytes(&bytes);
        }
    }
    // A full disk or a file-size limit can stop the text being composed: said as the failed
    // save it is.
    if (!composed) {
        QMessageBox::warning(nullptr, QStringLiteral("Error Saving File"),
                             QStringLiteral("Unable to save '%1': its text could not be composed.").arg(fileName),
                             QMessageBox::Ok);
        return false;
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

bool CvnModel::fileHoldsCurrentData(const QString &fileName)
{
    QByteArray text;
    QByteArray own;
    if (fileName.isEmpty() || !dataFileText(fileName, &text) || !iniFileBytes(&own))
        return false;
    DataFileSnapshot file(text);
    if (!file.isIni())
        return false;
    QVariantMap held;
    for (const QString &name : file.settings().allKeys())
        held.insert(name, file.settings().value(name));
    DataFileSnapshot saved(own);
    if (!saved.isIni())
        return false;
    QVariantMap written;
    for (const QString &name : saved.settings().allKeys())
        written.insert(name, saved.settings().value(name));
    const QString version = key(frameGroup) + QLatin1Char('/') + key(versionKey);
    held.remove(version);
    written.remove(version);
    return held == written;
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
    QVariantMap written;
    {
        QSettings settings(composed, QSettings::IniFormat);
        if (!settings.isWritable())
            return false;
        settings.beginGroup(key(frameGroup));
        settings.setValue(key(productKey), productModel());
        settings.setValue(key(versionKey), programVersion());
        settings.endGroup();
        writeData(settings);
        for (const QString &name : settings.allKeys())
            written.insert(name, settings.value(name));
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QFile file(composed);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return readsBackAs(*bytes, written, folder.filePath(QStringLiteral("check.cvn")));
}

void CvnModel::readData(QSettings &settings)
{
    settings.beginGroup(key(dataGroup));
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        setCurrentValue(row, readCheckedValue(settings, rowKey(row), row));
    settings.endGroup();
}

bool CvnModel::holdsData(const QSettings &settings) const
{
    // The writer leaves out an empty group: a model without rows writes none.
    return rowCount() == 0 || settings.childGroups().contains(key(dataGroup));
}

bool CvnModel::acceptsValue(const int &row, const QString &text) const
{
    // A text the row cannot hold would be cut or changed on its way to the product.
    const QStringList choices = valueChoices(row);
    if (!choices.isEmpty()) {
        if (choices.contains(text))
            return true;
        const int length = legendLength(row);
        return length > 0 && LegendText::isUserLegend(text, length);
    }
    if (const LookUpTable *table = lookupTable(row)) {
        // A table without entries has nothing to hold the value to.
        if (table->displayValues().isEmpty())
            return true;
        // A level between two entries would go out as another entry than the one asked for.
        return table->holdsEntry(text);
    }
    // A value no read shows would reach the unit as a byte the screen shows as something else.
    if (isByteRow(row))
        return readShown(row).lookup.contains(text) || text == editValue(row, DefaultValueColumn).toString();
    return true;
}

QStringList CvnModel::valueChoices(const int &) const
{
    return QStringList();
}

int CvnModel::legendLength(const int &) const
{
    return 0;
}

QString CvnModel::valueOfFileText(const int &, const QString &text) const
{
    return text;
}

bool CvnModel::takesValue(const int &row, const QString &text) const
{
    // What a read shows is saved, and must open again.
    if (readCanShow(row, text))
        return true;
    if (!acceptsValue(row, text))
        return false;
    return !m_valueGuard || m_valueGuard(row, text) || text == editValue(row, DefaultValueColumn).toString();
}

bool CvnModel::readCanShow(const int &row, const QString &text) const
{
    // A level table's row shows one of its entries, a legend row its text: checked as such.
    if (lookupTable(row) || !valueChoices(row).isEmpty() || !isByteRow(row))
        return false;
    return readShown(row).lookup.contains(text);
}

bool CvnModel::isByteRow(const int &row) const
{
    switch (rowFieldType(row)) {
    case Corvane::FieldEeprom:
        return rowMemorySize(row) == 1;
    case Corvane::FieldDcpLevel:
    case Corvane::FieldIoPort:
    case Corvane::FieldIoPin:
        return true;
    default:
        return false;
    }
}

QVariant CvnModel::readShownValue(const int &row, const QByteArray &bytes) const
{
    QStringList shownPositions;
    return shownOfRead(row, fromEmbedded(row, bytes), fixedPositions(row), &shownPositions);
}

QStringList CvnModel::readShownValues(const int &row) const
{
    return readShown(row).values;
}

const CvnModel::ReadShownValues &CvnModel::readShown(const int &row) const
{
    // Worked out again once any value changed (another row may choose the row's table or the
    // text it shows) or the row's place did.
    const QString address = memoryDotAddress(row);
    const auto cached = m_readShown.constFind(row);
    if (cached != m_readShown.constEnd() && cached->generation == m_valuesGeneration && cached->address == address)
        return *cached;
    ReadShownValues shown{m_valuesGeneration, address, {}, {}};
    if (isByteRow(row)) {
        const int last = rowFieldType(row) == Corvane::FieldIoPin ? 1 : byteMaximum;
        const QStringList positions = fixedPositions(row);
        QStringList shownPositions;
        for (int byte = 0; byte <= last; ++byte) {
            const QString value =
                shownOfRead(row, fromEmbedded(row, QByteArray(1, char(byte))), positions, &shownPositions).toString();
            if (!shown.lookup.contains(value)) {
                shown.lookup.insert(value);
                shown.values << value;
            }
        }
    }
    return *m_readShown.insert(row, shown);
}

QStringList CvnModel::fixedPositions(const int &row) const
{
    if (!m_choiceSource || !isByteRow(row) || lookupTable(row) || !valueChoices(row).isEmpty())
        return QStringList();
    return m_choiceSource(row);
}

QVariant CvnModel::shownOfRead(const int &row, const QVariant &value, const QStringList &positions,
                               QStringList *shownPositions) const
{
    const QString text = value.toString();
    if (positions.isEmpty() || positions.contains(text))
        return value;
    if (shownPositions->isEmpty()) {
        for (const QString &position : positions)
            *shownPositions << valueDisplayRole(row, position).toString();
    }
    const QString shown = valueDisplayRole(row, text).toString();
    const int alike = shownPositions->indexOf(shown);
    if (alike >= 0)
        return positions.at(alike);
    // A row that shows the number itself shows the byte as it is.
    if (shown == text)
        return value;
    return positions.first();
}

bool CvnModel::isPlainNumber(const QString &text, int most)
{
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    return ok && number >= 0 && number <= most && text == QString::number(number);
}

QString CvnModel::takenValuesText(const int &row) const
{
    const QStringList choices = valueChoices(row);
    if (!choices.isEmpty()) {
        const int length = legendLength(row);
        if (length <= 0)
            return QStringLiteral("one of its legends");
        const QString legends = QStringLiteral("one of its legends or a legend of up to %1 characters").arg(length);
        const int size = rowMemorySize(row);
        if (rowFieldType(row) != Corvane::FieldEeprom || size <= 0 || size >= length)
            return legends;
        return QStringLiteral("%1, of which the unit keeps the first %2").arg(legends).arg(size);
    }
    if (const LookUpTable *table = lookupTable(row)) {
        const QStringList levels = table->displayValues();
        if (levels.isEmpty())
            return QStringLiteral("any text");
        return levelsText(levels);
    }
    if (!isByteRow(row)) {
        // A text goes to the unit cut to the row's bytes.
        const int size = rowMemorySize(row);
        const int kept = rowFieldType(row) == Corvane::FieldEeprom && size > 1 ? size : 0;
        // What the row's control holds it to (a legend's length, its entries), else any text.
        const QString offered = m_valueDescription ? m_valueDescription(row, kept) : QString();
        if (!offered.isEmpty())
            return offered;
        return kept > 0 ? QStringLiteral("any text, of which the unit keeps the first %1 characters").arg(kept)
                        : QStringLiteral("any text");
    }
    QStringList values = readShownValues(row);
    // Numbers are said in their order, not in that of the bytes that show them.
    bool numbers = true;
    for (const QString &value : qAsConst(values))
        numbers = numbers && isPlainNumber(value, INT_MAX);
    if (numbers)
        std::sort(values.begin(), values.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    // A run of whole numbers is said by its ends.
    bool run = values.size() > 2;
    for (int i = 0; run && i < values.size(); ++i)
        run = values.at(i) == QString::number(values.first().toInt() + i);
    if (run)
        return QStringLiteral("a whole number from %1 to %2").arg(values.first(), values.last());
    constexpr int listedAtMost = 8;
    if (values.size() > listedAtMost)
        return QStringLiteral("one of %1 values from %2 to %3").arg(values.size()).arg(values.first(), values.last());
    const QString last = values.takeLast();
    return values.isEmpty() ? last : QStringLiteral("%1 or %2").arg(values.join(QLatin1String(", ")), last);
}

QString CvnModel::levelsText(const QStringList &levels)
{
    if (levels.size() == 1)
        return QStringLiteral("the level %1 of its table").arg(levels.first());
    // Levels an even step apart are said by their ends and the step.
    QList<double> numbers;
    int decimals = 0;
    for (const QString &level : levels) {
        bool ok = false;
        const double number = level.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            break;
        numbers << number;
        const int point = level.indexOf(QLatin1Char('.'));
        if (point >= 0)
            decimals = qMax(decimals, level.size() - point - 1);
    }
    if (numbers.size() == levels.size() && levels.size() > 2) {
        const double step = (numbers.last() - numbers.first()) / (numbers.size() - 1);
        const double tolerance = std::pow(10.0, -decimals) / 2;
        bool even = step != 0.0;
        for (int i = 1; even && i < numbers.size(); ++i)
            even = std::abs(numbers.at(i) - (numbers.first() + i * step)) < tolerance;
        if (even)
            return QStringLiteral("a level of its table from %1 to %2 in steps of %3")
                .arg(levels.first(), levels.last(), QString::number(std::abs(step), 'f', decimals));
    }
    // Others by each of them.
    QStringList each = levels;
    const QString last = each.takeLast();
    return QStringLiteral("one of its table's levels %1 or %2").arg(each.join(QLatin1String(", ")), last);
}

bool CvnModel::followsOtherRows(const int &row) const
{
    // Other rows decide a row whose edit value is one whatever it holds: what it holds and its
    // default among the probes.
    if (!validRow(row))
        return false;
    const QVariant first = valueEditRole(row, QStringLiteral("0"));
    const QVariantList probes{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("200"), QStringLiteral("x"),
                              currentValue(row), defaultValue(row)};
    for (const QVariant &probe : probes) {
        if (!sameValue(valueEditRole(row, probe), first))
            return false;
    }
    return true;
}

bool CvnModel::takesEdit(const int &row, const QString &text) const
{
    if (!followsOtherRows(row))
        return takesValue(row, text);
    // Anything but what other rows give it would be kept and never written.
    const QString shown = editValue(row, CurrentValueColumn).toString();
    return text == shown || keptText(row, text) == shown;
}

QString CvnModel::takenEditsText(const int &row) const
{
    if (!followsOtherRows(row))
        return takenValuesText(row);
    return QStringLiteral("only '%1', which other rows decide").arg(editValue(row, CurrentValueColumn).toString());
}

QString CvnModel::keptText(const int &row, const QString &text) const
{
    const LookUpTable *table = lookupTable(row);
    if (!table || table->displayValues().contains(text))
        return text;
    const int entry = table->entryIndex(text);
    if (entry < 0 || !valueChoices(row).isEmpty())
        return text;
    return table->displayValues().at(entry);
}

void CvnModel::setValueGuard(const ValueGuard &guard)
{
    m_valueGuard = guard;
}

void CvnModel::setChoiceSource(const ChoiceSource &source)
{
    m_choiceSource = source;
    ++m_valuesGeneration;
}

void CvnModel::setValueDescription(const ValueDescription &description)
{
    m_valueDescription = description;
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

QString CvnModel::readCheckedValue(const QSettings &settings, const QString &key, const int &row)
{
    const QString written = readValue(settings, key, row);
    const QString text = valueOfFileText(row, written);
    // A missing key gives the row's default, which needs no check.
    if (key.isEmpty() || !settings.contains(key))
        return text;
    QString taken;
    int byte = -1;
    if (takesValue(row, text)) {
        taken = keptText(row, text);
    } else {
        const QString earlier = earlierReadValue(row, text, &byte);
        if (byte < 0 || !takesValue(row, earlier)) {
            refuseValue(row, key);
            return currentValue(row).toString();
        }
        taken = keptText(row, earlier);
    }
    // A value an earlier version saved from a read: the row now holds what a read shows.
    if (byte >= 0 || text != written)
        LOG_INFO() << qPrintable(QStringLiteral("%1: '%2=%3' was saved from a read by an earlier version; taken as "
                                                "today's read shows it%4: '%5'.")
                                     .arg(m_readingFileName, key, VTextUtils::escapeControls(written),
                                          byte >= 0 ? QStringLiteral(" (byte %1h)")
                                                          .arg(QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0')))
                                                    : QString(),
                                          VTextUtils::escapeControls(taken)));
    return taken;
}

QString CvnModel::earlierReadValue(const int &row, const QString &text, int *byte) const
{
    // An earlier version kept what the bytes decode to, shown or not: the first byte that
    // decodes to the text is taken as a read of it shows it now.
    if (!isByteRow(row) || memoryDotAddress(row).isEmpty())
        return QString();
    const int last = rowFieldType(row) == Corvane::FieldIoPin ? 1 : byteMaximum;
    for (int value = 0; value <= last; ++value) {
        const QByteArray bytes(1, char(value));
        if (fromEmbedded(row, bytes).toString() != text)
            continue;
        *byte = value;
        return readShownValue(row, bytes).toString();
    }
    return QString();
}

void CvnModel::refuseValue(const int &row, const QString &key)
{
    m_refusedKeys.append(key);
    const QVariant kept = m_valuesBeforeRead.value(row);
    setCurrentValue(row, kept.isValid() ? kept.toString() : editValue(row, DefaultValueColumn).toString());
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
    QByteArray text;
    if (!dataFileText(fileName, &text))
        return QString();
    return productNameOfText(text);
}

QString CvnModel::productNameOfText(const QByteArray &text)
{
    DataFileSnapshot file(text);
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

void CvnModel::holdWarnings()
{
    m_holdingWarnings = true;
    m_heldWarnings.clear();
}

void CvnModel::releaseWarnings(bool show)
{
    m_holdingWarnings = false;
    const QList<QPair<QString, QString>> held = m_heldWarnings;
    m_heldWarnings.clear();
    if (!show)
        return;
    for (const auto &warning : held)
        warnUser(warning.first, warning.second);
}

void CvnModel::warnUser(const QString &title, const QString &text)
{
    if (m_holdingWarnings) {
        m_heldWarnings.append({title, text});
        return;
    }
    // The texts quote product memory or data files: never read as rich text.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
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
