#pragma once

#include "vacore_export.h"
#include "vtreemodel.h"

// A tree model for record forms that edit one row at a time: the whole-model submit does
// nothing, and each submitted row reports whether there was anything to submit.
class VACORE_EXPORT VTreeRowEditModel : public VTreeModel
{
    Q_OBJECT

public:
    explicit VTreeRowEditModel(QObject *parent = nullptr);

    void submitRow(int row, const QModelIndex &parent) override;

public slots:
    bool submit() override;
};
