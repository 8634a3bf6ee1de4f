#pragma once

#include "vawidgets_export.h"
#include "vbasedialog.h"

class QLabel;
class QListView;

// A ready frame for list dialogs: a label, a list view and OK/Cancel.
class VAWIDGETS_EXPORT VAbstractPickListViewDialog : public VBaseDialog
{
    Q_OBJECT

public:
    VAbstractPickListViewDialog();

protected:
    void showEvent(QShowEvent *event) override;

    QLabel *m_label;
    QListView *m_list;
};
