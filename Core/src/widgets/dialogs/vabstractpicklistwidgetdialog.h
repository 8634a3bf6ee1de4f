#pragma once

#include "vawidgets_export.h"
#include "vbasedialog.h"

class QLabel;
class QListWidget;

// A ready frame for list dialogs: a label, a list widget and OK/Cancel.
class VAWIDGETS_EXPORT VAbstractPickListWidgetDialog : public VBaseDialog
{
    Q_OBJECT

public:
    VAbstractPickListWidgetDialog();

protected:
    void showEvent(QShowEvent *event) override;

    QLabel *m_label;
    QListWidget *m_list;
};
