#pragma once

#include "cvnproduct_export.h"
#include "vbaseformdialog.h"

class QListWidget;

// Asks which product is connected when its header is blank, damaged or names an unknown model.
class CVNPRODUCT_EXPORT SelectProductDialog : public VBaseFormDialog
{
    Q_OBJECT

public:
    SelectProductDialog();

    void setProductNames(const QStringList &names);
    // The current row's text; ask only after the dialog was accepted.
    QString selectedProductName() const;
    bool isValid() const override;

    QListWidget *listWidget() const { return m_list; }

private:
    QListWidget *m_list;
};
