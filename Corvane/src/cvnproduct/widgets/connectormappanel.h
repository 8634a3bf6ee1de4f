#pragma once

#include "cvnproduct_export.h"
#include "sectionpanel.h"

#include <QSet>

class ConnectorMapWidget;
class QListWidget;
class QSplitter;
class QStackedWidget;
class QToolBar;

// The "Connector Maps" page: the product's wiring sheets in a list beside their pictures.
// The sheets are filled and converted (slow: outside programs) only when shown, used or
// printed, and only when the configuration changed since the last rendering. Showing the
// page or choosing a sheet renders that one sheet; printing the report renders them all.
class CVNPRODUCT_EXPORT ConnectorMapPanel : public SectionPanel
{
    Q_OBJECT

public:
    ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~ConnectorMapPanel() override;

    void init() override;
    using SectionPanel::output;
    void output(QTextStream &stream, const SectionPanel *other) const override;

    void addConnectorMap(ConnectorMapWidget *connectorMap);
    int currentConnectorMapIndex() const;
    void fitAllViewsToWindow();

    QToolBar *toolBar = nullptr;
    QListWidget *sheetList = nullptr;
    QStackedWidget *sheetStack = nullptr;
    QSplitter *splitter = nullptr;
    QList<ConnectorMapWidget *> connectorMaps;
    bool dirty = true;

public slots:
    void reset();
    void print();
    void renderAll();
    void setDirty(const bool &on);
    void zoomFit();
    void zoomIn();
    void zoomOut();
    void currentViewChanged(const int &index);
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void onSplitterMoved(const int &pos, const int &index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Renders the current sheet first when out of date; the current sheet, or null when it
    // failed to render or there is none.
    ConnectorMapWidget *currentSheetForAction();
    // Renders the sheet at index when its picture is out of date; false when that failed.
    bool renderSheet(int index);
    // Prepares a sheet for rendering from the current product data header.
    void prepareSheet(ConnectorMapWidget *sheet) const;
    void showFirstSheetIfNone();
    void fitSheet(int index);

    // Sheets whose pictures match the configuration; dirty stays set until all do.
    QSet<const ConnectorMapWidget *> m_current;
};
