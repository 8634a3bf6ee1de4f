#pragma once

#include "cvnproduct_export.h"
#include "sectionpanel.h"

class HeadSetsTableEditWidget;

// The headsets list page. Unlike the application-wide table pages, each product that shows it
// makes its own, and deletes it with its other panels; all of them edit the one headset table.
class CVNPRODUCT_EXPORT HeadSetsSectionPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit HeadSetsSectionPanel(QWidget *parent = nullptr);
    // Saves the editor's table layout first.
    ~HeadSetsSectionPanel() override;

    bool isPrintable() const override;
    void readSettings();
    void saveSettings();

    HeadSetsTableEditWidget *tableEditWidget = nullptr;
};
