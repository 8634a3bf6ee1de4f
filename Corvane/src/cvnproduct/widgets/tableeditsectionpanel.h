#pragma once

#include "cvnproduct_export.h"
#include "sectionpanel.h"

class TableEditWidget;

// A page that holds nothing but the editor of one of the program's reference tables. The
// panel has no product widgets object and is not part of the reports.
class CVNPRODUCT_EXPORT TableEditSectionPanel : public SectionPanel
{
    Q_OBJECT

public:
    TableEditSectionPanel(const QString &name, QWidget *parent = nullptr);
    // Saves the editor's table layout first.
    ~TableEditSectionPanel() override;

    bool isPrintable() const override;

    // Installs the editor (once, from the subclass constructor) and restores its layout.
    void setTableEditWidget(TableEditWidget *editor);
    void readSettings();
    void saveSettings();

    TableEditWidget *tableEditWidget = nullptr;

protected:
    // Title, group and header title all hold the list name.
    void setListName(const QString &name);
};
