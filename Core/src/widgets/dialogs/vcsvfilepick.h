#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QObject>
#include <QString>
#endif

// Asks for a CSV file to open or save, starting in the folder used last time; the folders are
// kept in the settings store under the object name.
class VAWIDGETS_EXPORT VCsvFilePick : public QObject
{
    Q_OBJECT

public:
    explicit VCsvFilePick(QObject *parent = nullptr);

    void readSettings();
    void saveSettings();

    // Empty when the user cancels; fileName, when given, is proposed inside the folder.
    QString getOpenFileName(const QString &fileName);
    QString getSaveFileName(const QString &fileName);

private:
    QString m_openPath;
    QString m_savePath;
};
