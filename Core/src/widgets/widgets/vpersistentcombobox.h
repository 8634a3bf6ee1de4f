#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QComboBox>
#endif

// An editable combo box whose entries (typically filter expressions) are kept in the settings
// store under "<object name>/<section name>". Shift+Del removes the current entry.
class VAWIDGETS_EXPORT VPersistentComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit VPersistentComboBox(QWidget *parent = nullptr);

    QString sectionName() const;
    // Saves under the old section first, then reads the new one.
    void setSectionName(const QString &name);

    QStringList items() const;
    void readSettings();
    void saveSettings();

private:
    QString m_sectionName;
};
