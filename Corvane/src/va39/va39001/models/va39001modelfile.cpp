#include "va39001model.h"

#include "cvnwav.h"
#include "logger.h"
#include "vcore.h"
#include "vfileutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <algorithm>
#include <cmath>

// Rows and recorded alerts in a configuration data file, and the import of files of program
// version 0, whose keys named the hardware places of the values.

namespace {

const char *const DataGroup = "Data";
const char *const FrameGroup = "Corvane";
const char *const AlertsFolder = "alerts";
const char *const WavSuffix = ".wav";
const char *const VersionZero = "0";
// Far beyond any alert the product can record (six seconds each): a larger value is no alert.
constexpr int MaxAlertBytes = 4 * 1024 * 1024;
constexpr int MaxAlertBase64 = (MaxAlertBytes + 2) / 3 * 4;
// Version-0 radio ids from this one on moved up when radios were added to the table.
constexpr int FirstMovedRadioId = 4;
constexpr int MovedRadioIdOffset = 6;

// How a version-0 value becomes a row's value.
enum V0Format { V0Text, V0RadioId, V0Level2, V0Level3, V0Vox, V0Default, V0CvrLevel, V0IcsType };

// One old key, or a run of them: "%1" in the key counts from first to last, rows from row on.
struct V0Key
{
    const char *key;
    int first;
    int last;
    int row;
    V0Format format;
};

// In the order the old reader took them.
const V0Key V0Keys[] = {
    {"Frontpanel/ButtonLegend%1", 0, 18, 1, V0Text},
    {"Rts/Rt%1", 0, 12, 20, V0RadioId},
    {"Receivers/Bus0Dev1Ivr%1", 0, 3, 33, V0Level2},
    {"Receivers/Bus0Dev2Ivr%1", 0, 1, 37, V0Level2},
    {"Receivers/Bus0Dev2Ivr2", 0, 0, 41, V0Level2},
    {"Receivers/Bus0Dev2Ivr3", 0, 0, 39, V0Level2},
    {"Receivers/Bus0Dev3Ivr%1", 0, 1, 42, V0Level2},
    {"Receivers/Bus0Dev3Ivr2", 0, 0, 40, V0Level2},
    {"Receivers/Bus0Dev3Ivr3", 0, 0, 44, V0Level2},
    {"Receivers/Bus0Dev4Ivr2", 0, 0, 46, V0Level2},
    {"Receivers/Bus0Dev4Ivr1", 0, 0, 45, V0Text},
    {"Transmitters/Bus1Dev1Ivr%1", 0, 3, 47, V0Level3},
    {"Transmitters/Bus1Dev2Ivr%1", 0, 1, 51, V0Level3},
    {"Transmitters/Bus1Dev4Io0", 0, 0, 53, V0Text},
    {"Transmitters/Bus1Dev4Io5", 0, 0, 54, V0Text},
    {"Sidetones/Bus0Dev4Ivr0", 0, 0, 55, V0Text},
    {"Sidetones/Bus1Dev2Ivr2", 0, 0, 56, V0Text},
    {"Connector/multifunctionswitch", 0, 0, 57, V0Text},
    {"Connector/Bus0Dev0Io4", 0, 0, 58, V0Text},
    {"Connector/j1pin15", 0, 0, 59, V0Text},
    {"Connector/j1pin16", 0, 0, 60, V0Text},
    {"Connector/j2Pin6", 0, 0, 61, V0Text},
    {"Connector/j2Pin11", 0, 0, 62, V0Text},
    {"Connector/j2Pin12", 0, 0, 63, V0Text},
    {"Connector/j2Pin13", 0, 0, 64, V0Text},
    {"Alerts/StoreAlerts", 0, 0, 84, V0Text},
    {"Alerts/AudioFile%1", 1, 3, 85, V0Text},
    {"Alerts/Bus1Dev3Ivr0", 0, 0, 88, V0Text},
    {"Alerts/Bus1Dev3Ivr1", 0, 0, 89, V0Text},
    {"Alerts/Bus1Dev3Ivr3", 0, 0, 90, V0Text},
    {"AudioMuting/Bus0Dev0Io0", 0, 0, 65, V0Text},
    {"AudioMuting/Bus1Dev4Io4", 0, 0, 66, V0Text},
    {"AudioMuting/Bus1Dev4Io3", 0, 0, 67, V0Text},
    {"AudioMuting/mutemusic", 0, 0, 68, V0Text},
    {"", 0, 0, 69, V0Default},
    {"CVR/Bus0Dev4Ivr3", 0, 0, 70, V0CvrLevel},
    {"Music/Bus1Dev3Ivr2", 0, 0, 73, V0Text},
    {"Music/Bus1Dev0Ivr2", 0, 0, 74, V0Text},
    {"Music/Bus0Dev0Io5", 0, 0, 75, V0Text},
    {"", 0, 0, 76, V0Default},
    {"", 0, 0, 77, V0Default},
    {"ICS/Bus1Dev5Io8", 0, 0, 78, V0IcsType},
    {"ICS/Bus1Dev0Ivr3", 0, 0, 79, V0Text},
    {"ICS/Bus1Dev0Ivr1", 0, 0, 80, V0Text},
    {"Lighting/Bus1Dev2Ivr3", 0, 0, 81, V0Text},
    {"VOX/Bus1Dev0Ivr0", 0, 0, 82, V0Vox},
    {"VOX/Bus1Dev5Io7", 0, 0, 83, V0Text},
};

const char *const V0CommentGroup = "Audio Controller";
const char *const V0CommentKey = "Audio Controller/commentsTextEdit";
const char *const V0OlderCommentKey = "Single Transmit Channel Audio Controller/commentsTextEdit";
const char *const V0AlertDataKey = "AlertData/Alert%1";

QString formatV0(V0Format format, const QString &text)
{
    switch (format) {
    case V0RadioId: {
        const int id = text.toInt();
        return QString::number(id >= FirstMovedRadioId ? id + MovedRadioIdOffset : id);
    }
    case V0Level2:
        return QString::asprintf("%04.2f", text.toDouble());
    case V0Level3:
    case V0CvrLevel:
        return QString::asprintf("%05.3f", text.toDouble());
    case V0Vox:
        return QString::asprintf("%03.2f", text.toDouble());
    case V0IcsType:
        return text == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    default:
        return text;
    }
}

// The formatting of a number reads any text: one that is no number would become 0.
bool isV0Number(V0Format format, const QString &text)
{
    bool ok = true;
    switch (format) {
    case V0RadioId:
        text.toInt(&ok, 10);
        return ok;
    case V0Level2:
    case V0Level3:
    case V0Vox:
    case V0CvrLevel:
        return std::isfinite(text.toDouble(&ok)) && ok;
    default:
        return true;
    }
}

// The plain file name of a stored alert path, written here or on Windows; empty when that is
// no WAV file name. Only this name is ever used, so a stored path cannot leave the alerts folder.
QString alertFileName(const QString &storedPath)
{
    const int cut = std::max(storedPath.lastIndexOf(QLatin1Char('/')), storedPath.lastIndexOf(QLatin1Char('\\')));
    const QString name = storedPath.mid(cut + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QChar(0)) || !name.endsWith(QLatin1String(WavSuffix), Qt::CaseInsensitive))
        return QString();
    return name;
}

bool fileHolds(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

// Where an alert's audio goes: the name in the alerts folder, unless a different file already
// has it; then the first free (or identical) "<name>-<n>.wav", so no other audio is lost.
QString alertPath(const QString &folder, const QString &name, const QByteArray &audio)
{
    const QString path = folder + QLatin1Char('/') + name;
    if (!QFileInfo::exists(path) || audio.isEmpty() || fileHolds(path, audio))
        return path;
    const QString stem = name.left(name.size() - int(qstrlen(WavSuffix)));
    for (int n = 2;; ++n) {
        const QString other = QStringLiteral("%1/%2-%3%4").arg(folder, stem).arg(n).arg(QLatin1String(WavSuffix));
        if (!QFileInfo::exists(other) || fileHolds(other, audio)) {
            LOG_INFO() << path << "holds other audio: this alert goes to" << other;
            return other;
        }
    }
}

// An alert stored in a data file, placed in the alerts folder.
struct RestoredAlert
{
    QString path;
    QByteArray audio;
};

// Why a stored alert is refused: its name is no WAV file name, or its audio is too large.
enum class AlertFault { None, Name, Size };

AlertFault alertFault(const QString &storedPath, const QByteArray &base64)
{
    if (alertFileName(storedPath).isEmpty())
        return AlertFault::Name;
    if (base64.size() > MaxAlertBase64)
        return AlertFault::Size;
    return AlertFault::None;
}

QString alertFaultText(AlertFault fault, int alert, const QString &storedPath)
{
    if (fault == AlertFault::Name)
        return QStringLiteral("Alert %1: '%2' is not a WAV file name; the alert was not restored.")
            .arg(alert + 1)
            .arg(storedPath);
    return QStringLiteral("Alert %1: the stored audio is larger than %2 bytes; the alert was not restored.")
        .arg(alert + 1)
        .arg(MaxAlertBytes);
}

// Decodes an alert and writes it to the alerts folder. False, with the reason in problems, when
// the stored name or the audio is refused; a failed write is reported but keeps the path.
bool restoreAlert(int alert, const QString &storedPath, const QByteArray &base64, RestoredAlert *restored,
                  QStringList *problems)
{
    const AlertFault fault = alertFault(storedPath, base64);
    if (fault != AlertFault::None) {
        problems->append(alertFaultText(fault, alert, storedPath));
        return false;
    }
    const QString name = alertFileName(storedPath);
    const QString folder = VCore::programFolder() + QLatin1Char('/') + QLatin1String(AlertsFolder);
    restored->audio = QByteArray::fromBase64(base64);
    if (!QDir().mkpath(folder)) {
        problems->append(QStringLiteral("Alert %1: the folder '%2' cannot be created.").arg(alert + 1).arg(folder));
        restored->path = folder + QLatin1Char('/') + name;
        return true;
    }
    restored->path = alertPath(folder, name, restored->audio);
    // No audio leaves an existing file as it is.
    if (restored->audio.isEmpty() || fileHolds(restored->path, restored->audio))
        return true;
    // The save reports its own failure to the user.
    if (!VFileUtils::saveToBinaryFile(restored->path, restored->audio))
        LOG_ERROR() << "Alert" << alert + 1 << "cannot be written to" << restored->path;
    return true;
}

// One box for every alert of a file that could not be restored as stored.
void reportAlertProblems(const QString &productModel, const QStringList &problems)
{
    if (problems.isEmpty())
        return;
    for (const QString &problem : problems)
        LOG_WARNING() << problem;
    QMessageBox::warning(nullptr, QStringLiteral("Read %1 File").arg(productModel), problems.join(QLatin1Char('\n')),
                         QMessageBox::Ok);
}

} // namespace

void Va39001Model::writeData(QSettings &settings)
{
    LOG_DEBUG() << "Va39001Model::writeData()";
    settings.beginGroup(QLatin1String(DataGroup));
    for (int row = 0; row < firstAlertAudioDataRow(); ++row)
        settings.setValue(headerData(row, Qt::Vertical).toString(), currentValue(row).toString());
    const bool storeAlerts = currentValue(AlertsStoreInFileRow).toBool();
    for (int alert = 0; alert < alertCount(); ++alert) {
        const int row = firstAlertAudioDataRow() + alert;
        const QString key = headerData(row, Qt::Vertical).toString();
        if (storeAlerts)
            settings.setValue(key, editValue(row, CurrentValueColumn).toByteArray().toBase64());
        else
            settings.setValue(key, QString());
    }
    settings.endGroup();
}

void Va39001Model::readData(QSettings &settings)
{
    LOG_DEBUG() << "Va39001Model::readData() ver=" << fileVersion();
    if (fileVersion() == QLatin1String(VersionZero)) {
        readV0Data(settings);
        setReadAsNewData();
        return;
    }

    settings.beginGroup(QLatin1String(DataGroup));
    for (int row = 0; row < firstAlertAudioDataRow(); ++row)
        setCurrentValue(row, readCheckedValue(settings, headerData(row, Qt::Vertical).toString(), row));
    // Rows past the alerts' audio (a variant's unused alerts) are never written, so never read
    // either: they take their defaults, as a read from the unit leaves them, whatever a file
    // holds under their keys.
    for (int row = lastAlertAudioDataRow() + 1; row < rowCount(); ++row)
        setCurrentValue(row, editValue(row, DefaultValueColumn).toString());

    QList<StoredAlert> alerts;
    if (currentValue(AlertsStoreInFileRow).toBool()) {
        const QList<int> fileRows = alertAudioFileRows();
        for (int alert = 0; alert < alertCount() && alert < fileRows.size(); ++alert) {
            const QString stored = currentValue(FirstAlertAudioFileRow + alert).toString();
            if (stored.isEmpty())
                continue;
            const QString key = headerData(firstAlertAudioDataRow() + alert, Qt::Vertical).toString();
            alerts.append({alert, fileRows.at(alert), headerData(fileRows.at(alert), Qt::Vertical).toString(), key,
                           stored, settings.value(key).toByteArray()});
        }
    }
    settings.endGroup();
    restoreStoredAlerts(alerts, true);
}

bool Va39001Model::holdsData(const QSettings &settings) const
{
    // Version-0 files keep their values in groups of their own, one per panel.
    if (fileVersion() == QLatin1String(VersionZero)) {
        QStringList groups = settings.childGroups();
        groups.removeAll(QLatin1String(FrameGroup));
        return !groups.isEmpty();
    }
    return CvnModel::holdsData(settings);
}

bool Va39001Model::acceptsValue(const int &row, const QString &text) const
{
    // Rows the pin rows decide take nothing from a file: any text is kept as it is.
    if (row >= ThirdCrewTxRow && row <= PaPttEnableRow)
        return true;
    // Choices without a place of their own in the product: one of their labels, or off and on.
    int choices = 0;
    if ((row >= MultiFunctionSwitchRow && row <= J2Pin13Row) || row == IcsTypeRow)
        choices = data(index(row, CurrentValueColumn), LookupValuesRole).toStringList().size();
    else if (row == MuteAudioMusicRow || row == AlertsStoreInFileRow)
        choices = 2;
    if (choices > 0) {
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        return ok && text == QString::number(value) && value >= 0 && value < choices;
    }
    return CvnModel::acceptsValue(row, text);
}

bool Va39001Model::readCanShow(const int &row, const QString &text) const
{
    // A read gives the switch and J2 pin 6 off or on, and J2 pins 11 to 13 one of three: each
    // pin's own choices, or 2 where the rules between them set it.
    constexpr int OnOrOff = 1;
    constexpr int ThirdChoice = 2;
    if (row == MultiFunctionSwitchRow || row == J2Pin6Row)
        return isPlainNumber(text, OnOrOff);
    if (rowInRange(row, J2Pin11Row, J2Pin13Row))
        return isPlainNumber(text, ThirdChoice);
    return CvnModel::readCanShow(row, text);
}

void Va39001Model::readV0Data(QSettings &settings)
{
    LOG_DEBUG() << "Va39001Model::readV0Data" << settings.fileName();
    // The settings read a private copy; the note names the user's file.
    const QString fileName = readingFileName().isEmpty() ? settings.fileName() : readingFileName();

    const bool newer = settings.childGroups().contains(QLatin1String(V0CommentGroup));
    const QString comment = readValue(settings, QLatin1String(newer ? V0CommentKey : V0OlderCommentKey), CommentsRow);
    setCurrentValue(CommentsRow,
                    comment + QStringLiteral("<br>Note: the data in this file was imported from the Corvane v0.6.x file '%1'")
                                  .arg(fileName.toHtmlEscaped()));

    for (const V0Key &entry : V0Keys) {
        const QString pattern = QString::fromLatin1(entry.key);
        for (int n = entry.first; n <= entry.last; ++n) {
            const int row = entry.row + n - entry.first;
            if (entry.format == V0Default) {
                setCurrentValue(row, editValue(row, DefaultValueColumn));
                continue;
            }
            const QString key = pattern.contains(QLatin1String("%1")) ? pattern.arg(n) : pattern;
            const QString text = readValue(settings, key, row);
            // A level keeps its table's own spelling, as a file of today's form gives it.
            const QString value = keptText(row, formatV0(entry.format, text));
            // Checked as the row's value, once in today's form; a missing key gives the default.
            if (settings.contains(key) && (!isV0Number(entry.format, text) || !takesValue(row, value))) {
                refuseValue(row, key);
                continue;
            }
            if (entry.format == V0CvrLevel)
                setData(index(row, CurrentValueColumn), value, Qt::EditRole);
            else
                setCurrentValue(row, value);
        }
    }

    QList<StoredAlert> alerts;
    if (currentValue(AlertsStoreInFileRow).toString() == QLatin1String("1")) {
        for (int alert = 0; alert < alertCount(); ++alert) {
            const int row = FirstAlertAudioFileRow + alert;
            const QString stored = currentValue(row).toString();
            if (stored.isEmpty())
                continue;
            const QString key = QString::fromLatin1(V0AlertDataKey).arg(alert + 1);
            alerts.append({alert, row, QStringLiteral("Alerts/AudioFile%1").arg(alert + 1), key, stored,
                           settings.value(key).toByteArray()});
        }
    }
    restoreStoredAlerts(alerts, false);

    // Rows the old files did not have take their defaults rather than staying without value.
    for (int row = 0; row < rowCount(); ++row) {
        if (!currentValue(row).isValid())
            setCurrentValue(row, editValue(row, DefaultValueColumn));
    }
}

void Va39001Model::restoreStoredAlerts(const QList<StoredAlert> &alerts, bool throughModel)
{
    // All or nothing: every alert is checked before any is written, and a file with a refused
    // value (here or in its rows) puts nothing in the alerts folder.
    if (readsWholeOnly()) {
        for (const StoredAlert &stored : alerts) {
            const AlertFault fault = alertFault(stored.storedPath, stored.base64);
            if (fault == AlertFault::None)
                continue;
            LOG_WARNING() << alertFaultText(fault, stored.alert, stored.storedPath);
            refuseValue(stored.fileRow, fault == AlertFault::Name ? stored.fileKey : stored.dataKey);
        }
        if (hasRefusedValues())
            return;
    }
    QStringList problems;
    for (const StoredAlert &stored : alerts) {
        RestoredAlert restored;
        if (!restoreAlert(stored.alert, stored.storedPath, stored.base64, &restored, &problems))
            continue;
        if (throughModel)
            setData(index(stored.fileRow, CurrentValueColumn), restored.path, Qt::EditRole);
        else
            setCurrentValue(stored.fileRow, restored.path);
        if (stored.alert < alertAudio().size())
            alertAudio().at(stored.alert)->setRawData(restored.audio);
    }
    // No one answers a box in an all-or-nothing read: the log tells.
    if (readsWholeOnly()) {
        for (const QString &problem : qAsConst(problems))
            LOG_WARNING() << problem;
        return;
    }
    reportAlertProblems(productModel(), problems);
}

