#pragma once

#include "cvnproduct_export.h"
#include "vbaseformdialog.h"

class CSpinBox;
class ModStatusWidget;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The values of a product's data header before it is initialized or its identity changes.
// OK stays disabled until the password is typed.
class CVNPRODUCT_EXPORT ProductPropertiesDialog : public VBaseFormDialog
{
    Q_OBJECT

public:
    static constexpr int ModelLength = 16;
    static constexpr int MaxSerialNumber = 99999999;

    // With modelEditable false the model code is shown read-only.
    explicit ProductPropertiesDialog(const bool &modelEditable);

    void setProductModel(const QString &model);
    QString productModel() const;
    void setSerialNumber(const QString &serialNumber);
    QString serialNumber() const;
    void setModStatus(const uint &modStatus);
    uint modStatus() const;
    void setBuildConfiguration(const QString &buildConfiguration);
    QString buildConfiguration() const;
    void setUseDefaultData(const bool &on);
    bool useDefaultData() const;
    void setPassword(const QString &password);
    QString password() const;

    bool isValid() const override;

protected slots:
    void productChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_productModel;
    CSpinBox *m_serialNumber;
    ModStatusWidget *m_modStatus;
    QComboBox *m_buildConfiguration;
    QCheckBox *m_useDefaultData;
    QLineEdit *m_password;
};
