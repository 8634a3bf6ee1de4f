#pragma once

#include "vawidgets_export.h"
#include "vbaseformdialog.h"

class VTreeRowEditModel;

// The record form for one row of a VTreeRowEditModel: OK submits that row only; Cancel reverts
// it or, for a new record or a copy, removes it.
class VAWIDGETS_EXPORT VTreeFormDialog : public VBaseFormDialog
{
    Q_OBJECT

public:
    VTreeFormDialog();

protected slots:
    void accept() override;
    void reject() override;

private:
    VTreeRowEditModel *treeModel() const;
};
