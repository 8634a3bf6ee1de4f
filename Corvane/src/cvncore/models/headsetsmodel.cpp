#include "headsetsmodel.h"

#include "headset.h"
#include "inientries.h"
#include "logger.h"
#include "savequestion.h"
#include "vcore.h"
#include "vfileutils.h"

#include <QBrush>
#include <QColor>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <algorithm>

HeadSetsModel *g_headSetsModel = nullptr;

namespace {

const char *const HeadsetsCountKey = "count";
const char *const HeadsetsAutoIncIdKey = "autoincid";

const char *const HeaderTexts[HeadSetsModel::ColumnCount] = {
    "Id", "Manufacturer", "Model", "Phones Input", "Phones Impedance", "Phones Input Description",
    "MIC Output", "MIC Output Description", "Select String"};

struct BuiltInHeadSet
{
    unsigned int id;
    const char *manufacturer;
    const char *model;
    const char *phonesLevel;
    const char *phonesImpedance;
    const char *phonesDescription;
    const char *micLevel;
    const char *micDescription;
};

// Product data refers to these headsets by id, so ids never change.
const BuiltInHeadSet BuiltInHeadSets[] = {
    {1, "Default Headset", "", "5.50", "600", "", "0.250", ""},
    {10, "Bose", "A20", "4.00", "160", "100mW (4.00 Vrms) into 160 Ohms - Mono", "0.600", "600 mVrms @ 114 dB/SPL into 150 Ohms"},
    {11, "David Clark", "H10-13.4", "3.87", "150", "100mW (3.87 Vrms) into 150 Ohms - Mono", "0.400", "400 mVrms @ 114 dB/SPL into 150 Ohms"},
    {12, "David Clark", "H10-20", "3.87", "150", "100mW (3.87 Vrms) into 150 Ohms - Mono", "0.400", "400 mVrms @ 114 dB/SPL into 150 Ohms"},
    {13, "David Clark", "H10-60", "3.87", "150", "100mW (3.87 Vrms) into 150 Ohms - Mono", "0.400", "400 mVrms @ 114 dB/SPL into 150 Ohms"},
    {14, "David Clark", "X11", "4.75", "225", "100mW (3.87 Vrms) into 225 Ohms - Mono", "0.400", "400 mVrms @ 114 dB/SPL into 150 Ohms"},
    {15, "Pilot", "PA-1179T", "5.47", "300", "100mW (5.47 Vrms) into 300 Ohms - Mono", "0.400", "400 mVrms @ 114 dB/SPL into 150 Ohms"},
    {16, "Telex", "Airman 750", "3.87", "150", "100mW (3.87 Vrms) into 150 Ohms - Mono", "0.280", "280 mVrms @ 114 dB/SPL into 150 Ohms"},
    {17, "Telex", "Airman 850", "3.87", "150", "100mW (3.87 Vrms) into 150 Ohms - Mono", "0.280", "280 mVrms @ 114 dB/SPL into 150 Ohms"},
    {18, "Sennheiser", "HMEC-26-BV-K", "7.75", "600", "100mW (7.75 Vrms) into 600 Ohms - Mono", "0.800", "800 mVrms @ 114 dB/SPL into 150 Ohms"},
    {19, "Sennheiser", "HMEC-46-BV-K", "7.75", "600", "100mW (7.75 Vrms) into 600 Ohms - Mono", "0.400", "400 mVrms @ 114 dB/SPL into 150 Ohms"},
    {20, "Sennheiser", "HMEC-461", "5.47", "300", "100mW (5.47 Vrms) into 300 Ohms - Mono", "0.400", "400 mVrms @ 114 dB/SPL into 150 Ohms"},
    {21, "Sennheiser", "S1", "3.60", "130", "100mW (3.60 Vrms) into 130 Ohms - Mono", "0.350", "350 mVrms @ 114 dB/SPL into 150 Ohms"},
    {22, "Generic", "150 Ohm Headset", "3.87", "150", "100mW (3.87 Vrms) into 150 Ohms - Mono", "0.250", "250 mVrms into 150 Ohms"},
};

constexpr double MinPhonesLevel = 1.0;
constexpr double MaxPhonesLevel = 10.0;
constexpr double MinMicLevel = 0.01;
constexpr double MaxMicLevel = 1.0;

// Levels are typed with a point, whatever the user's locale.
QLocale numberLocale()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

HeadSetsModel::HeadSetsModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_baseFileName(VCore::programPath(QStringLiteral("corvanedat/headsetsbase.dat")))
    , m_userFileName(VCore::programPath(QStringLiteral("corvanedat/headsetsuser.dat")))
    , groupName(QStringLiteral("HeadSets"))
    , newManufacturer(QStringLiteral("New Headset"))
    , newModel(QStringLiteral("Model"))
{
    setObjectName(QStringLiteral("HeadSetsModel"));
}

int HeadSetsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : headSets.size();
}

int HeadSetsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString HeadSetsModel::displayText(const HeadSet *headSet, int column) const
{
    switch (column) {
    case IdColumn:
        return QString::number(headSet->id);
    case ManufacturerColumn:
        return headSet->manufacturer;
    case ModelColumn:
        return headSet->model;
    case PhonesLevelColumn:
        return QStringLiteral("%1 Vrms").arg(headSet->phonesLevel);
    case PhonesImpedanceColumn:
        return QStringLiteral("%1 Ohms").arg(headSet->phonesImpedance);
    case PhonesDescriptionColumn:
        return headSet->phonesDescription;
    case MicLevelColumn:
        return QStringLiteral("%1 Vrms").arg(headSet->micLevel);
    case MicDescriptionColumn:
        return headSet->micDescription;
    case SelectStringColumn:
        // The headset's MIC output is the product's MIC input, the product's phones output
        // drives the headset's phones input.
        return QStringLiteral("%1 %2 [Impedance = %3, MIC Input = %4, Phones Output = %5]")
            .arg(headSet->manufacturer, headSet->model,
                 displayText(headSet, PhonesImpedanceColumn), displayText(headSet, MicLevelColumn),
                 displayText(headSet, PhonesLevelColumn));
    default:
        return QString();
    }
}

QVariant HeadSetsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= headSets.size() || index.column() >= ColumnCount)
        return QVariant();
    const HeadSet *headSet = headSets.at(index.row());
    const bool base = headSet->id < FirstUserId;

    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == IdColumn)
            return headSet->id;
        return displayText(headSet, index.column());
    case Qt::EditRole:
        switch (index.column()) {
        case IdColumn:
            return headSet->id;
        case ManufacturerColumn:
            return headSet->manufacturer;
        case ModelColumn:
            return headSet->model;
        case PhonesLevelColumn:
            return headSet->phonesLevel;
        case PhonesImpedanceColumn:
            return headSet->phonesImpedance;
        case PhonesDescriptionColumn:
            return headSet->phonesDescription;
        case MicLevelColumn:
            return headSet->micLevel;
        case MicDescriptionColumn:
            return headSet->micDescription;
        default:
            return QVariant();
        }
    case Qt::ToolTipRole:
        return base ? QVariant() : QVariant(tr("Double click to edit."));
    case Qt::BackgroundRole:
        return base ? QBrush(QColor(50, 102, 255, 40)) : QBrush(Qt::white);
    default:
        return QVariant();
    }
}

QVariant HeadSetsModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QVariant();
    return tr(HeaderTexts[section]);
}

Qt::ItemFlags HeadSetsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (!isBase(index) && index.column() != IdColumn)
        result |= Qt::ItemIsEditable;
    return result;
}

bool HeadSetsModel::warn(const QString &title, const QString &text) const
{
    QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
    return false;
}

// Warns and gives false for a level that is no number or out of its range.
bool HeadSetsModel::checkLevel(const QString &text, double minimum, double maximum,
                               const QString &rangeText) const
{
    bool isNumber = false;
    const double level = numberLocale().toDouble(text, &isNumber);
    if (!isNumber)
        return warn(tr("Invalid Entry"), tr("Invalid character entered; use 0-9 and . only!"));
    if (level < minimum || level > maximum)
        return warn(tr("Out of Range"), rangeText);
    return true;
}

bool HeadSetsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= headSets.size())
        return false;
    if (value == data(index, Qt::EditRole))
        return false;

    HeadSet *headSet = headSets.at(index.row());
    const QString text = value.toString();
    bool isNumber = false;

    switch (index.column()) {
    case ManufacturerColumn:
        if (locate(text, headSet->model).isValid())
            return warn(tr("Duplicate Record"),
                        tr("The name %1 %2 already exists in the file.").arg(text, headSet->model));
        headSet->manufacturer = text;
        break;
    case ModelColumn:
        if (locate(headSet->manufacturer, text).isValid())
            return warn(tr("Duplicate Record"),
                        tr("The name %1 %2 already exists in the file.").arg(headSet->manufacturer, text));
        headSet->model = text;
        break;
    case PhonesLevelColumn:
        if (!checkLevel(text, MinPhonesLevel, MaxPhonesLevel,
                        tr("The Receive Level must be between 1.00 and 10.0")))
            return false;
        headSet->phonesLevel = text;
        break;
    case PhonesImpedanceColumn:
        numberLocale().toInt(text, &isNumber);
        if (!isNumber)
            return warn(tr("Invalid Entry"), tr("Invalid character entered; use 0-9 only!"));
        headSet->phonesImpedance = text;
        break;
    case PhonesDescriptionColumn:
        headSet->phonesDescription = text;
        break;
    case MicLevelColumn:
        if (!checkLevel(text, MinMicLevel, MaxMicLevel, tr("The Mic Level must be between 0.01 and 1.00")))
            return false;
        headSet->micLevel = text;
        break;
    case MicDescriptionColumn:
        headSet->micDescription = text;
        break;
    default:
        return false;
    }

    LOG_DEBUG() << "HeadSetsModel::setData" << headSet->id << index.column() << text;
    emit dataChanged(index, index);
    m_modified = true;
    return true;
}

// Only one new headset at the end at a time: the New action adds it there.
bool HeadSetsModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count != 1 || row != headSets.size())
        return false;
    if (locate(newManufacturer, newModel).isValid())
        return warn(tr("Unable to add New Record"),
                    tr("'%1' already exists in the file.\nChange its name or model to something unique.")
                        .arg(newManufacturer));
    if (headSets.size() >= MaxRows)
        return warn(tr("Unable to add New Record"), tr("The list is full!"));

    beginInsertRows(QModelIndex(), row, row);
    auto *headSet = new HeadSet(this);
    headSet->fromStringList({QString::number(m_nextId), newManufacturer, newModel,
                             QStringLiteral("5.50"), QStringLiteral("600"), QString(),
                             QStringLiteral("0.250"), QString()});
    ++m_nextId;
    headSets.append(headSet);
    endInsertRows();
    LOG_DEBUG() << "HeadSetsModel::insertRows id" << headSet->id;
    m_modified = true;
    return true;
}

bool HeadSetsModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row + count > headSets.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i)
        delete headSets.takeAt(row);
    endRemoveRows();
    LOG_DEBUG() << "HeadSetsModel::removeRows" << row << count;
    m_modified = true;
    return true;
}

int HeadSetsModel::id(const QModelIndex &index) const
{
    if (!index.isValid())
        return 0;
    return data(this->index(index.row(), IdColumn), Qt::DisplayRole).toInt();
}

bool HeadSetsModel::isBase(const QModelIndex &index) const
{
    return id(index) < int(FirstUserId);
}

int HeadSetsModel::baseCount() const
{
    return int(std::count_if(headSets.cbegin(), headSets.cend(),
                             [](const HeadSet *headSet) { return headSet->id < FirstUserId; }));
}

int HeadSetsModel::userCount() const
{
    return headSets.size() - baseCount();
}

QString HeadSetsModel::name(const QModelIndex &index) const
{
    if (!index.isValid())
        return QString();
    return data(this->index(index.row(), ManufacturerColumn), Qt::DisplayRole).toString();
}

QString HeadSetsModel::model(const QModelIndex &index) const
{
    if (!index.isValid())
        return QString();
    return data(this->index(index.row(), ModelColumn), Qt::DisplayRole).toString();
}

double HeadSetsModel::phonesLevel(const QModelIndex &index) const
{
    if (!index.isValid())
        return 0.0;
    return QLocale::c().toDouble(data(this->index(index.row(), PhonesLevelColumn), Qt::EditRole).toString());
}

int HeadSetsModel::phonesImpedance(const QModelIndex &index) const
{
    if (!index.isValid())
        return 0;
    return QLocale::c().toInt(data(this->index(index.row(), PhonesImpedanceColumn), Qt::EditRole).toString());
}

double HeadSetsModel::micLevel(const QModelIndex &index) const
{
    if (!index.isValid())
        return 0.0;
    return QLocale::c().toDouble(data(this->index(index.row(), MicLevelColumn), Qt::EditRole).toString());
}

QModelIndex HeadSetsModel::locate(const unsigned int &id) const
{
    for (int row = 0; row < headSets.size(); ++row) {
        if (headSets.at(row)->id == id)
            return index(row, IdColumn);
    }
    return QModelIndex();
}

QModelIndex HeadSetsModel::locate(const QString &name, const QString &model) const
{
    for (int row = 0; row < headSets.size(); ++row) {
        const HeadSet *headSet = headSets.at(row);
        if (headSet->manufacturer == name && headSet->model == model)
            return index(row, ManufacturerColumn);
    }
    return QModelIndex();
}

void HeadSetsModel::appendNew(const unsigned int &id, const QString &manufacturer,
                              const QString &model, const QString &phonesLevel,
                              const QString &phonesImpedance, const QString &phonesDescription,
                              const QString &micLevel, const QString &micDescription)
{
    auto *headSet = new HeadSet(this);
    headSet->fromStringList({QString::number(id), manufacturer, model, phonesLevel, phonesImpedance,
                             phonesDescription, micLevel, micDescription});
    headSets.append(headSet);
}

void HeadSetsModel::clear()
{
    qDeleteAll(headSets);
    headSets.clear();
    m_nextId = FirstUserId;
}

void HeadSetsModel::readData()
{
    if (!VFileUtils::fileExists(m_baseFileName) || !VFileUtils::fileExists(m_userFileName)) {
        createNew();
        return;
    }
    loadFiles(true);
}

// Only the missing files are written, so the user's headsets survive a lost base file. The
// files are tried once: when they cannot be written the built-in list stays in memory.
void HeadSetsModel::createNew()
{
    beginResetModel();
    clear();
    appendBuiltInHeadSets();
    endResetModel();

    bool written = writeBaseFile();
    if (!VFileUtils::fileExists(m_userFileName))
        written = submit() && written;
    if (written) {
        loadFiles(true);
        return;
    }
    LOG_ERROR() << "Unable to write the headsets files" << m_baseFileName << m_userFileName
                << "; the built-in headsets are used.";
    loadFiles(false);
}

void HeadSetsModel::appendBuiltInHeadSets()
{
    for (const BuiltInHeadSet &headSet : BuiltInHeadSets) {
        appendNew(headSet.id, QString::fromUtf8(headSet.manufacturer),
                  QString::fromUtf8(headSet.model), QString::fromUtf8(headSet.phonesLevel),
                  QString::fromUtf8(headSet.phonesImpedance),
                  QString::fromUtf8(headSet.phonesDescription), QString::fromUtf8(headSet.micLevel),
                  QString::fromUtf8(headSet.micDescription));
    }
}

void HeadSetsModel::appendRecords(const QString &fileName)
{
    QSettings settings(fileName, QSettings::IniFormat);
    settings.beginGroup(groupName);
    // No file holds more headsets than the table takes.
    const int count = IniEntries::readableCount(settings, MaxRows);
    for (int i = 0; i < count; ++i) {
        auto *headSet = new HeadSet(this);
        headSet->fromStringList(settings.value(QString::number(i)).toStringList());
        headSets.append(headSet);
    }
    settings.endGroup();
}

void HeadSetsModel::loadFiles(bool baseFromFile)
{
    beginResetModel();
    clear();
    if (baseFromFile)
        appendRecords(m_baseFileName);
    else
        appendBuiltInHeadSets();

    unsigned int highestUserId = 0;
    const int baseRows = headSets.size();
    if (VFileUtils::fileExists(m_userFileName)) {
        appendRecords(m_userFileName);
        for (int row = baseRows; row < headSets.size(); ++row)
            highestUserId = qMax(highestUserId, headSets.at(row)->id);
        QSettings user(m_userFileName, QSettings::IniFormat);
        user.beginGroup(groupName);
        m_nextId = user.value(QLatin1String(HeadsetsAutoIncIdKey), 0).toUInt();
        user.endGroup();
    }
    // A missing or too small counter must not hand out base ids or ids already taken.
    if (m_nextId < FirstUserId)
        m_nextId = qMax(FirstUserId, highestUserId + 1);

    m_modified = false;
    endResetModel();
}

bool HeadSetsModel::writeFile(const QString &fileName, bool userRows)
{
    QSettings settings(fileName, QSettings::IniFormat);
    settings.remove(groupName);
    settings.beginGroup(groupName);
    settings.setValue(QLatin1String(HeadsetsCountKey), userRows ? userCount() : baseCount());
    if (userRows)
        settings.setValue(QLatin1String(HeadsetsAutoIncIdKey), m_nextId);
    int key = 0;
    for (const HeadSet *headSet : qAsConst(headSets)) {
        if ((headSet->id >= FirstUserId) == userRows)
            settings.setValue(QString::number(key++), headSet->toStringList());
    }
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        LOG_ERROR() << "Unable to write the headsets file" << fileName;
        return false;
    }
    return true;
}

bool HeadSetsModel::writeBaseFile()
{
    return writeFile(m_baseFileName, false);
}

bool HeadSetsModel::submit()
{
    if (!writeFile(m_userFileName, true))
        return false;
    m_modified = false;
    return true;
}

bool HeadSetsModel::submitAll()
{
    const bool baseWritten = writeBaseFile();
    return submit() && baseWritten;
}

void HeadSetsModel::revert()
{
    readData();
    m_modified = false;
}

bool HeadSetsModel::askToSave(const bool &cancelable)
{
    if (!m_modified)
        return true;
    return SaveQuestion::ask(tr("The %1 file has been modified.").arg(groupName), cancelable,
                             [this] { return submit(); });
}
