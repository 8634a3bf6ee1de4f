#include "cvnoptions.h"

#include "cvnoptionsdialog.h"
#include "cvnoptionsettings.h"
#include "logger.h"
#include "vcore.h"
#include "vprocess.h"

#include <QDir>
#include <QSpinBox>
#include <QStyleFactory>

CvnOptions *g_cvnOptions = nullptr;

namespace {

const char *const optionsGroup = "options";
const char *const comPortKey = "comport";
const char *const comPort2Key = "comport2";
const char *const obsoleteTxDelayKey = "txdelay";
const char *const txDelayKey = "txdelay2";
const char *const manualUrlKey = "manualurl";
const char *const serverPortKey = "serverport";
const char *const styleKey = "style";
const char *const initializeKey = "initializeWithDefaultData";
const char *const toolTimeLimitKey = "toollimit";

const int defaultComPort = 1;
const int defaultComPort2 = 0;
const int defaultTxDelay = 50;
const int defaultServerPort = 6178;
// Seconds: a report of many sheets takes its tools well under it; a hung tool is stopped.
const int defaultToolTimeLimit = 120;
const int MsPerSecond = 1000;
const char *const defaultStyle = "WindowsVista";
const char *const fallbackStyle = "Fusion";
const char *const defaultManualUrl = "https://corvane.example.com/manual/";
const char *const defaultLogFileName = "corvane.log";

// The argument after the first occurrence of a switch, when there is one.
bool argumentAfter(const QStringList &arguments, const QString &option, QString *value)
{
    const int index = arguments.indexOf(option);
    if (index < 0 || index + 1 >= arguments.size())
        return false;
    *value = arguments.at(index + 1);
    return true;
}

} // namespace

CvnOptions::CvnOptions(const QStringList &arguments, QObject *parent)
    : QObject(parent)
{
    m_logFileName = QDir(VCore::programFolder()).filePath(QLatin1String(defaultLogFileName));
    m_flags = DefaultFlags;
    readSettings();
    applyArguments(arguments);
}

QString CvnOptions::optionsFileName()
{
    return CvnOptionSettings::optionsFileName();
}

void CvnOptions::readSettings()
{
    CvnOptionSettings settings;
    settings.beginGroup(QLatin1String(optionsGroup));
    m_comPort = settings.value(QLatin1String(comPortKey), defaultComPort).toInt();
    m_comPort2 = settings.value(QLatin1String(comPort2Key), defaultComPort2).toInt();
    // One cable cannot be both ports.
    if (m_comPort2 == m_comPort)
        m_comPort2 = 0;
    m_txDelay = settings.value(QLatin1String(txDelayKey), defaultTxDelay).toInt();
    m_manualUrl = settings.value(QLatin1String(manualUrlKey), QLatin1String(defaultManualUrl)).toUrl();
    m_storedServerPort =
        quint16(settings.value(QLatin1String(serverPortKey), defaultServerPort).toInt());
    m_serverPort = m_storedServerPort;
    m_style = settings.value(QLatin1String(styleKey), QLatin1String(defaultStyle)).toString();
    m_initializeWithDefaultData = settings.value(QLatin1String(initializeKey), false).toBool();
    bool number = false;
    const int limit = settings.value(QLatin1String(toolTimeLimitKey), defaultToolTimeLimit).toInt(&number);
    // A limit that is not a number of seconds is not a limit the user chose.
    setToolTimeLimit(number && limit >= 0 && limit <= LongestToolTimeLimit ? limit
                                                                           : defaultToolTimeLimit);
    settings.endGroup();
}

void CvnOptions::saveSettings()
{
    CvnOptionSettings settings;
    settings.beginGroup(QLatin1String(optionsGroup));
    settings.remove(QLatin1String(obsoleteTxDelayKey));
    settings.setValue(QLatin1String(comPortKey), m_comPort);
    settings.setValue(QLatin1String(comPort2Key), m_comPort2);
    settings.setValue(QLatin1String(txDelayKey), m_txDelay);
    settings.setValue(QLatin1String(manualUrlKey), m_manualUrl.toString());
    settings.setValue(QLatin1String(serverPortKey), int(m_storedServerPort));
    settings.setValue(QLatin1String(styleKey), m_style);
    settings.setValue(QLatin1String(initializeKey), m_initializeWithDefaultData);
    settings.setValue(QLatin1String(toolTimeLimitKey), m_toolTimeLimit);
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        LOG_WARNING(QStringLiteral("Cannot save the options file %1").arg(settings.fileName()));
}

bool CvnOptions::editOptions()
{
    CvnOptionsDialog dialog;
    dialog.comPortSpinBox()->setValue(m_comPort);
    dialog.comPort2SpinBox()->setValue(m_comPort2);
    dialog.toolTimeLimitSpinBox()->setValue(m_toolTimeLimit);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    setComPortNumber(dialog.comPortSpinBox()->value());
    setComPort2Number(dialog.comPort2SpinBox()->value());
    setToolTimeLimit(dialog.toolTimeLimitSpinBox()->value());
    saveSettings();
    return true;
}

void CvnOptions::applyArguments(const QStringList &arguments)
{
    QString value;
    if (arguments.contains(QStringLiteral("-log")))
        setLogEnabled(true);
    if (arguments.contains(QStringLiteral("-logfile"))) {
        setLogEnabled(true);
        if (argumentAfter(arguments, QStringLiteral("-logfile"), &value))
            m_logFileName = value;
    }
    if (arguments.contains(QStringLiteral("-noconnect")))
        setConnect(false);
    if (arguments.contains(QStringLiteral("-nogui")))
        setHideGui(true);
    if (arguments.contains(QStringLiteral("-nomessages")))
        setShowMessages(false);
    if (arguments.contains(QStringLiteral("-noread")))
        setReadAfterConnect(false);
    if (arguments.contains(QStringLiteral("-nosox")))
        setSoxLibraryEnabled(false);
    if (arguments.contains(QStringLiteral("-rd")))
        setSuperUser(true);
    if (arguments.contains(QStringLiteral("-s")))
        setServerEnabled(true);
    if (argumentAfter(arguments, QStringLiteral("-port"), &value))
        m_serverPort = quint16(value.toInt(nullptr, 10));
}

int CvnOptions::flags() const
{
    return m_flags;
}

int CvnOptions::comPortNumber() const
{
    return m_comPort;
}

int CvnOptions::comPort2Number() const
{
    return m_comPort2;
}

int CvnOptions::txDelay() const
{
    return m_txDelay;
}

QString CvnOptions::logFileName() const
{
    return m_logFileName;
}

QString CvnOptions::style() const
{
    return m_style;
}

QString CvnOptions::styleToApply() const
{
    if (QStyleFactory::keys().contains(m_style, Qt::CaseInsensitive))
        return m_style;
    return QLatin1String(fallbackStyle);
}

QUrl CvnOptions::manualUrl() const
{
    return m_manualUrl;
}

bool CvnOptions::initializeWithDefaultData() const
{
    return m_initializeWithDefaultData;
}

quint16 CvnOptions::serverPort() const
{
    return m_serverPort;
}

QString CvnOptions::password() const
{
    return m_password;
}

int CvnOptions::toolTimeLimit() const
{
    return m_toolTimeLimit;
}

void CvnOptions::setToolTimeLimit(int seconds)
{
    m_toolTimeLimit = qBound(0, seconds, LongestToolTimeLimit);
    VProcess::setTimeLimit(m_toolTimeLimit * MsPerSecond);
}

void CvnOptions::setComPortNumber(const int &number)
{
    if (number == m_comPort)
        return;
    m_comPort = number;
    emit comPortNumberChanged(number);
}

void CvnOptions::setComPort2Number(const int &number)
{
    if (number == m_comPort2)
        return;
    m_comPort2 = number;
    emit comPort2NumberChanged(number);
}

void CvnOptions::setFlag(int flag, bool on)
{
    if (on)
        m_flags |= flag;
    else
        m_flags &= ~flag;
}

void CvnOptions::setSuperUser(const bool &on)
{
    setFlag(SuperUser, on);
}

void CvnOptions::setShowMessages(const bool &on)
{
    setFlag(ShowMessages, on);
}

void CvnOptions::setSoxLibraryEnabled(const bool &on)
{
    setFlag(SoxLibraryEnabled, on);
}

void CvnOptions::setReadAfterConnect(const bool &on)
{
    setFlag(ReadAfterConnect, on);
}

void CvnOptions::setLogEnabled(const bool &on)
{
    setFlag(LogEnabled, on);
}

void CvnOptions::setHideGui(const bool &on)
{
    setFlag(HideGui, on);
}

void CvnOptions::setServerEnabled(const bool &on)
{
    setFlag(ServerEnabled, on);
}

void CvnOptions::setConnect(const bool &on)
{
    setFlag(Connect, on);
}

void CvnOptions::setLogFileName(const QString &fileName)
{
    m_logFileName = fileName;
}

void CvnOptions::setInitializeWithDefaultData(const bool &on)
{
    m_initializeWithDefaultData = on;
}

void CvnOptions::setPassword(const QString &password)
{
    m_password = password;
}
