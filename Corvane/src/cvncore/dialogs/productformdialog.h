/*
 * Declares the form for one product row, whose overrides supply the record id, title, field
 * mappings and signal set-up that the base class asks for.
 */
#pragma once

#include "cvncore_export.h"
#include "vbaseformdialog.h"

class QFormLayout;
class VClearLineEdit;

// The form that edits one record of the products list.
class CVNCORE_EXPORT ProductFormDialog : public VBaseFormDialog
{
    Q_OBJECT

public:
    // Q_INVOKABLE lets the form be created through its meta-object.
    Q_INVOKABLE ProductFormDialog();

    QString recordId() const override;
    QString title() const override;
    void addMappings() override;
    void connectSignals() override;

protected slots:
    void afterModelSubmitted() override;

private:
    VClearLineEdit *m_productNumberEdit;
    VClearLineEdit *m_startRevEdit;
    VClearLineEdit *m_endRevEdit;
    VClearLineEdit *m_hardwareConfigEdit;
    QFormLayout *m_formLayout;
};
