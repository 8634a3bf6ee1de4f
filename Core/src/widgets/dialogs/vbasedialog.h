#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QDialog>
#endif

class QDialogButtonBox;
class QVBoxLayout;

// Base of every dialog: content above an OK/Cancel row, fixed decorations, and a window
// geometry kept in the settings store under "dialogs/" + object name.
class VAWIDGETS_EXPORT VBaseDialog : public QDialog
{
    Q_OBJECT

public:
    VBaseDialog();
    ~VBaseDialog() override;

    virtual void readSettings();
    virtual void saveSettings();

public slots:
    void done(int result) override;

protected slots:
    virtual void onObjectNameChanged(const QString &objectName);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // Derived dialogs insert their content at index 0, above the button row.
    QVBoxLayout *m_mainLayout;
    QDialogButtonBox *m_buttonBox;

private:
    QString settingsKey() const;
};
