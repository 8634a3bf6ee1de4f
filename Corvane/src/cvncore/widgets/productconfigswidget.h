#pragma once

#include "cvncore_export.h"
#include "vabstractviewwidgetscontainer.h"

// Editor of the products list: one table view widget over the products model, with a tool bar
// for new, copy, edit and delete through the product form and a search field. The list file is
// rewritten after every accepted edit and after every deletion.
class CVNCORE_EXPORT ProductConfigsWidget : public VAbstractViewWidgetsContainer
{
    Q_OBJECT
public:
    explicit ProductConfigsWidget(QWidget *parent = nullptr);
    ~ProductConfigsWidget() override;

protected slots:
    void afterEditRecord(int viewId, const QVariant &id, VCore::EditTypes editType,
                         bool cancelled = false) override;
    void afterDeleteRecords(int viewId) override;
    void searchTextEdited(int viewId, const QString &text, bool excludeMode) override;
    void viewClicked(int viewId, const QModelIndex &index) override;

protected:
    void beforeCopyRecord(int viewId, const QModelIndex &source, const QModelIndex &copy) override;
};
