#pragma once

#include "cvncore_export.h"
#include "rt.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#endif

// The two radio files beside the program: "radiosbase.dat" holds the base radios (ids below
// 200), "radiosuser.dat" the user's radios and the next user id. Loads them into the radio
// table, writes the table back, and rebuilds the base file from the built-in list.
class CVNCORE_EXPORT RtsFile : public QObject
{
    Q_OBJECT

public:
    static RtsFile *instance();
    // Also destroys the radio table.
    static void destroyInstance();

    ~RtsFile() override;

    QString baseFileName() const;
    QString userFileName() const;
    bool isModified() const;

    void openFiles();
    void newFile();
    bool saveBaseFile();
    bool saveUserFile();
    bool saveFiles();
    bool askToSave();
    void appendNew(const int &id, const QString &manufacturer, const QString &model,
                   const Rt::RtType &type, const QString &rxLevel, const QString &rxDescription,
                   const QString &txLevel, const QString &txDescription, const int &includeInRxList);

public slots:
    void setModified(const bool &modified);

signals:
    void modifiedChanged(const bool &modified);

private:
    explicit RtsFile(QObject *parent = nullptr);

    void appendBuiltInRadios();
    void loadFiles(bool baseFromFile);
    QList<QStringList> readRecords(const QString &fileName, const char *countLogText) const;
    bool writeRecords(const QString &fileName, bool userRadios);

    static RtsFile *s_instance;

    QString m_baseFileName;
    QString m_userFileName;
    bool m_modified = false;
};
