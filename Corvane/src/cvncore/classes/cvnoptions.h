#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#endif

// The user's options: COM ports, transmit delay, server port, style, manual address, log file,
// the outside tools' time limit and the flag word. Built from the options file and the command line; written back on request.
class CVNCORE_EXPORT CvnOptions : public QObject
{
    Q_OBJECT

public:
    // Bits of the flag word, tested directly by the rest of the program.
    enum OptionFlags {
        SuperUser = 0x01,
        ShowMessages = 0x02,
        SoxLibraryEnabled = 0x04,
        ReadAfterConnect = 0x08,
        LogEnabled = 0x10,
        HideGui = 0x20,
        ServerEnabled = 0x40,
        Connect = 0x80
    };
    static constexpr int DefaultFlags = ShowMessages | SoxLibraryEnabled | ReadAfterConnect | Connect;
    // Seconds; above it the milliseconds would not fit the tools' clock.
    static constexpr int LongestToolTimeLimit = 24 * 3600;

    explicit CvnOptions(const QStringList &arguments, QObject *parent = nullptr);

    static QString optionsFileName();

    void readSettings();
    void saveSettings();
    // Lets the user change the two COM ports and the outside tools' time limit; stores and saves
    // them when accepted.
    bool editOptions();

    int flags() const;
    int comPortNumber() const;
    int comPort2Number() const;
    int txDelay() const;
    QString logFileName() const;
    QString style() const;
    // The stored style when this system has it, else "Fusion"; the stored text is kept.
    QString styleToApply() const;
    QUrl manualUrl() const;
    bool initializeWithDefaultData() const;
    // The command server's port for this run: "-port" when given, else the options file's. Only
    // the file's is saved: a port given for one run is not the next run's.
    quint16 serverPort() const;
    QString password() const;
    // How long an outside tool (form filler, page drawer, report writer, sound converter) may run
    // before it is stopped, in seconds; 0: no limit. Holds for the tools' runs at once.
    int toolTimeLimit() const;
    void setToolTimeLimit(int seconds);

    void setComPortNumber(const int &number);
    void setComPort2Number(const int &number);

    void setSuperUser(const bool &on);
    void setShowMessages(const bool &on);
    void setSoxLibraryEnabled(const bool &on);
    void setReadAfterConnect(const bool &on);
    void setLogEnabled(const bool &on);
    void setHideGui(const bool &on);
    void setServerEnabled(const bool &on);
    void setConnect(const bool &on);

    void setLogFileName(const QString &fileName);
    void setInitializeWithDefaultData(const bool &on);
    // Kept for this run only; never written to the options file.
    void setPassword(const QString &password);

signals:
    void comPortNumberChanged(const int &number);
    void comPort2NumberChanged(const int &number);

private:
    void setFlag(int flag, bool on);
    void applyArguments(const QStringList &arguments);

    int m_flags = 0;
    int m_comPort = 1;
    int m_comPort2 = 0;
    int m_txDelay = 50;
    QString m_logFileName;
    QString m_style;
    QUrl m_manualUrl;
    bool m_initializeWithDefaultData = false;
    quint16 m_serverPort = 6178;
    quint16 m_storedServerPort = 6178;
    int m_toolTimeLimit = 120;
    QString m_password;
};

// The program's one options object, created by the application at start-up.
extern CVNCORE_EXPORT CvnOptions *g_cvnOptions;
