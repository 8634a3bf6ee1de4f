#pragma once

#include "cvncore_export.h"
#include "vbaseformdialog.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

// Edits one radio of the radio table field by field and checks the levels and the
// manufacturer/model pair while the user types.
class CVNCORE_EXPORT RtFormDialog : public VBaseFormDialog
{
    Q_OBJECT

public:
    Q_INVOKABLE RtFormDialog();

    QString recordId() const override;
    bool isValid() const override;
    void addMappings() override;
    // The editors reach the table when they lose the focus and together on OK.
    void connectSignals() override;

private:
    QComboBox *typeComboBox;
    QLineEdit *manufacturerEdit;
    QLineEdit *modelEdit;
    QCheckBox *includeCheckBox;
    QLineEdit *rxLevelEdit;
    QLineEdit *rxDescriptionEdit;
    QLineEdit *txLevelEdit;
    QLineEdit *txDescriptionEdit;
    QLabel *duplicateLabel;
    QLabel *rxMessageLabel;
    QLabel *txMessageLabel;
    QFormLayout *formLayout;
};
