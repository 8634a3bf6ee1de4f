#pragma once

#include "cvnproduct_export.h"
#include "connectormapwidget.h"
#include "sectionpanel.h"
#include "vprocess.h"

#ifndef Q_MOC_RUN
#include <QSet>
#endif

class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSplitter;
class QThread;
class QStackedWidget;
class QToolBar;

// The "Connector Maps" page: the product's wiring sheets in a list beside their pictures.
// The sheets are filled and converted (slow: outside programs) only when shown, used or
// printed, and only when the configuration changed since the last rendering. Showing the
// page, choosing a sheet or acting on it renders that one sheet off the window's thread (one at a
// time, the sheet chosen last wins); the report has every out-of-date sheet drawn there as well,
// one after another, the sheet looked at staying where it is.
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
    // Every sheet read from and written under products/<drawing>, with one revision text: what a
    // variant drawn on its base's sheets changes after the base's init.
    void setSheetTexts(const QString &drawing, const QString &revision);
    int currentConnectorMapIndex() const;
    void fitAllViewsToWindow();
    // A sheet is being drawn in the background.
    bool isDrawing() const { return m_render != nullptr; }

    QToolBar *toolBar = nullptr;
    QListWidget *sheetList = nullptr;
    QStackedWidget *sheetStack = nullptr;
    QSplitter *splitter = nullptr;
    // Above the sheet while one is drawn in the background: which sheet, a busy bar and Cancel;
    // after a Cancel, that the sheet was not drawn.
    QFrame *drawingBox = nullptr;
    QLabel *drawingLabel = nullptr;
    // Shown while a sheet renders in the background.
    QProgressBar *busyIndicator = nullptr;
    QPushButton *cancelButton = nullptr;
    QList<ConnectorMapWidget *> connectorMaps;
    bool dirty = true;

public slots:
    void reset();
    void print();
    // Every sheet drawn anew on the caller's thread, which waits for the outside tools: for tests
    // and tools only, never on a road a user starts.
    void renderAll();
    // Every out-of-date sheet drawn off the window's thread, one at a time, the sheet looked at
    // first; allSheetsRendered tells the end. The current row stays.
    void renderAllInBackground();
    // The sheets not yet drawn are left; a drawing under way ends and its picture is dropped
    // unless it is of the sheet looked at.
    void cancelRenderAllInBackground();
    // The Cancel of the drawing under way: its tools are ended, its picture dropped, and what
    // waited for it (actions, a report) is told or dropped; the sheet stays undrawn until shown
    // again or refreshed.
    void cancelDrawing();
    // The Refresh action: every sheet out of date and the one looked at drawn anew in the
    // background; a drawing under way is dropped, without waiting for it.
    void refresh();
    void setDirty(const bool &on);
    void zoomFit();
    void zoomIn();
    void zoomOut();
    void currentViewChanged(const int &index);
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void onSplitterMoved(const int &pos, const int &index);

signals:
    // A background render ended and its result, if still wanted, is shown; failed when the
    // sheet could not be generated.
    void sheetRendered(int index, bool failed);
    // While renderAllInBackground works: how many sheets are up to date.
    void allSheetsProgress(int drawn, int total);
    // renderAllInBackground ended: complete when every sheet is up to date, not when one failed.
    // Not sent when cancelled.
    void allSheetsRendered(bool complete);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    using SheetAction = void (ConnectorMapWidget::*)();

    // The action on the current sheet, once it is drawn: queued while it is drawn in the background.
    void actOnCurrentSheet(SheetAction action);
    // Renders the sheet at index in the background when its picture is out of date; the sheet
    // is shown when its render ends.
    void requestSheet(int index);
    void startRender(int index);
    // Starts the sheet wanted next, if any: the one looked at, then those the report waits for.
    void renderNext();
    void renderEnded(int index, quint64 generation, const ConnectorMapWidget::Job &job,
                     const ConnectorMapWidget::Result &result);
    // Lets the background render end and drops its result: the caller renders on the spot.
    void dropBackgroundRender();
    // Prepares a sheet for rendering from the current product data header.
    void prepareSheet(ConnectorMapWidget *sheet) const;
    void showFirstSheetIfNone();
    void fitSheet(int index);
    // Nothing drawn now: the drawing box goes, unless it tells of a cancelled drawing.
    void showIdle();

    // Sheets whose pictures match the configuration; dirty stays set until all do.
    QSet<const ConnectorMapWidget *> m_current;
    QThread *m_render = nullptr;
    // Ends the outside tools of the drawing under way when it is no longer wanted.
    VProcess::CancelFlag m_cancel = VProcess::newCancelFlag();
    int m_wanted = -1;
    // Actions chosen while the current sheet was being drawn, in order.
    QList<SheetAction> m_queued;
    // Counts changes that make a render under way out of date.
    quint64 m_generation = 0;
    // renderAllInBackground under way.
    bool m_renderingAll = false;
    // The drawing box tells that a drawing was cancelled.
    bool m_toldCancelled = false;
    // The sheet of the drawing under way.
    int m_drawing = -1;
};
