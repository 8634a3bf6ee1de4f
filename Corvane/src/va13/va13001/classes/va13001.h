#pragma once

#include "cvnproduct.h"
#include "va13001_export.h"

// The VA13-001 intercom bus selector: a passive unit without memory. What is configured is its
// paperwork (the six legends on its face and sheets, and comments), kept in data files; there is
// no interface, so nothing is read from it or written to it.
class VA13001_EXPORT Va13001 : public CvnProduct
{
    Q_OBJECT
    Q_CLASSINFO("Programmable", "false")

public:
    // Panel ids, equal to the panels' list positions.
    enum PanelIds {
        FrontPanelId = 0,
        ConnectorMapPanelId = 1,
        // One more than the panels: the framework asks for it and gets nothing.
        PanelCount = 3
    };

    Va13001();
    ~Va13001() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    QString iconName() const override;
    bool isProgrammable() override;

public slots:
    QVariant runCommand(const QStringList &words) override;

protected slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void onWidgetValueChanged(const int &row) override;
};
