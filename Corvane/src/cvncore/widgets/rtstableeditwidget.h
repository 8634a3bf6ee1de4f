#pragma once

#include "cvncore_export.h"
#include "tableeditwidget.h"

// The radio table with New and Edit buttons; every radio is edited in a form and
// every accepted form is saved to both radio files at once.
class CVNCORE_EXPORT RtsTableEditWidget : public TableEditWidget
{
    Q_OBJECT

public:
    explicit RtsTableEditWidget(QWidget *parent = nullptr);

    bool editRecord(const QModelIndex &index, const VCore::EditTypes editType);

signals:
    void beforeEditRecord(const QModelIndex &index, const VCore::EditTypes editType);
    void afterEditRecord(const QModelIndex &index, const VCore::EditTypes editType, const bool accepted);

protected slots:
    void newClicked() override;
    void editClicked() override;
    void submitClicked() override;

private:
    void showRow(int sourceRow);
};
