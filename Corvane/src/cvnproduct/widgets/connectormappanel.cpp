#include "connectormappanel.h"

#include "connectormapwidget.h"
#include "cvnmodel.h"
#include "productdataheader.h"
#include "vsettings.h"
#include "vwidgets.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTextStream>
#include <QThread>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {

// Of the sheet side at first: the splitter gives it whatever the list leaves.
constexpr int SheetWidth = 720;
const QString SplitterKey = QStringLiteral("connectormappanel/splitter");
const QString SplitterStyle = QStringLiteral(
    "QSplitter::handle { background-color: #E2E2E2; }"
    "QSplitter::handle:horizontal { width: 2px; border: 1px dashed #969696; }"
    "QSplitter::handle:vertical { height: 2px; border: 1px dashed #969696; }");

} // namespace

ConnectorMapPanel::ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("ConnectorMapPanel"), parent)
{
    setTitle(QStringLiteral("Connector Maps"));
    group = QStringLiteral("ConnectorMaps");
    setIconName(QStringLiteral(":icons/connectormap"));

    toolBar = new QToolBar(this);
    const struct
    {
        const char *icon;
        const char *tip;
        void (ConnectorMapPanel::*slot)();
    } actions[] = {
        {":/icons/refresh", QT_TR_NOOP("Refresh"), &ConnectorMapPanel::refresh},
        {":/icons/zoomin", QT_TR_NOOP("Zoom In"), &ConnectorMapPanel::zoomIn},
        {":/icons/zoomout", QT_TR_NOOP("Zoom Out"), &ConnectorMapPanel::zoomOut},
        {":/icons/zoomfit", QT_TR_NOOP("Zoom Fit"), &ConnectorMapPanel::zoomFit},
        {":/icons/printer", QT_TR_NOOP("Print..."), &ConnectorMapPanel::print},
    };
    for (const auto &entry : actions) {
        auto *action = toolBar->addAction(VWidgets::fileIcon(QLatin1String(entry.icon)), QString());
        action->setToolTip(tr(entry.tip));
        connect(action, &QAction::triggered, this, entry.slot);
    }

    sheetList = new QListWidget(this);
    sheetStack = new QStackedWidget(this);
    splitter = new QSplitter(Qt::Horizontal, this);
    auto *left = new QWidget(splitter);
    QVBoxLayout *leftLayout = vboxFactory();
    leftLayout->addWidget(toolBar, 0);
    leftLayout->addWidget(sheetList, 1);
    left->setLayout(leftLayout);
    splitter->addWidget(left);
    // On the sheet's side, where its picture will be: the list beside it never moves.
    auto *right = new QWidget(splitter);
    right->setObjectName(QStringLiteral("sheetside"));
    drawingBox = new QFrame(right);
    drawingBox->setObjectName(QStringLiteral("drawingbox"));
    drawingBox->setFrameShape(QFrame::StyledPanel);
    drawingLabel = new QLabel(drawingBox);
    drawingLabel->setObjectName(QStringLiteral("drawinglabel"));
    drawingLabel->setWordWrap(true);
    busyIndicator = new QProgressBar(drawingBox);
    busyIndicator->setRange(0, 0);
    busyIndicator->setTextVisible(false);
    cancelButton = new QPushButton(tr("Cancel"), drawingBox);
    cancelButton->setObjectName(QStringLiteral("cancelbutton"));
    // Return or Enter on the focused button cancels too, as Space does.
    cancelButton->setAutoDefault(true);
    connect(cancelButton, &QPushButton::clicked, this, &ConnectorMapPanel::cancelDrawing);
    auto *drawingRow = new QHBoxLayout(drawingBox);
    drawingRow->addWidget(drawingLabel, 1);
    drawingRow->addWidget(busyIndicator, 0);
    drawingRow->addWidget(cancelButton, 0);
    busyIndicator->hide();
    cancelButton->hide();
    drawingBox->hide();
    QVBoxLayout *rightLayout = vboxFactory();
    rightLayout->addWidget(drawingBox, 0);
    rightLayout->addWidget(sheetStack, 1);
    right->setLayout(rightLayout);
    splitter->addWidget(right);
    splitter->setStyleSheet(SplitterStyle);
    // The sheet picture takes the room; the list keeps its width when the panel grows.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    mainLayout->addWidget(splitter, 1);

    if (CvnModel *m = model())
        connect(m, &QAbstractItemModel::dataChanged, this, &ConnectorMapPanel::onModelDataChanged);
    connect(sheetList, &QListWidget::currentRowChanged, sheetStack, &QStackedWidget::setCurrentIndex);
    connect(sheetStack, &QStackedWidget::currentChanged, this, &ConnectorMapPanel::currentViewChanged);
    connect(splitter, &QSplitter::splitterMoved, this, &ConnectorMapPanel::onSplitterMoved);

    VSettings settings;
    splitter->restoreState(settings.value(SplitterKey).toByteArray());
    dirty = true;
}

ConnectorMapPanel::~ConnectorMapPanel()
{
    if (m_render) {
        // A closing window does not wait for a tool that hangs.
        m_cancel->store(true);
        m_render->wait();
        delete m_render;
    }
    VSettings settings;
    settings.setValue(SplitterKey, splitter->saveState());
}

void ConnectorMapPanel::init()
{
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps))
        addConnectorMap(sheet);
    // Every product shares the stored state, not its sheet names: the list starts at what the
    // names of this product's sheets need.
    if (!connectorMaps.isEmpty())
        splitter->setSizes({splitter->widget(0)->maximumWidth(), SheetWidth});
    SectionPanel::init();
}

void ConnectorMapPanel::setSheetTexts(const QString &drawing, const QString &revision)
{
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->drawing = drawing;
        sheet->revision = revision;
    }
}

void ConnectorMapPanel::addConnectorMap(ConnectorMapWidget *connectorMap)
{
    connectorMap->model = model();
    sheetStack->addWidget(connectorMap);
    sheetList->addItem(connectorMap->title);
    // As wide as its longest name, room for a scroll bar kept: sheets differ at their ends. The
    // list side grows no wider than that and its tool bar need; the splitter narrows it.
    const int scrollBar = sheetList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sheetList);
    const int names = sheetList->sizeHintForColumn(0) + 2 * sheetList->frameWidth() + scrollBar;
    sheetList->setMinimumWidth(names);
    splitter->widget(0)->setMaximumWidth(qMax(names, toolBar->sizeHint().width()));
}

int ConnectorMapPanel::currentConnectorMapIndex() const
{
    return sheetList->currentRow();
}

void ConnectorMapPanel::reset()
{
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps))
        sheet->clear();
    m_current.clear();
    ++m_generation;
    dirty = true;
}

void ConnectorMapPanel::setDirty(const bool &on)
{
    dirty = on;
    m_current.clear();
    ++m_generation;
    if (!on) {
        for (const ConnectorMapWidget *sheet : qAsConst(connectorMaps))
            m_current.insert(sheet);
    }
}

void ConnectorMapPanel::prepareSheet(ConnectorMapWidget *sheet) const
{
    const ProductDataHeader *header = model() ? model()->productDataHeader(ProductDataHeader::CurrentHeader) : nullptr;
    sheet->serialNumber = header ? header->serialNumber() : QString();
    sheet->replacements.clear();
}

void ConnectorMapPanel::renderAll()
{
    dropBackgroundRender();
    const bool reportWaits = m_renderingAll;
    m_renderingAll = false;
    reset();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool complete = true;
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        prepareSheet(sheet);
        if (sheet->render()) {
            complete = false;
            break;
        }
        m_current.insert(sheet);
    }
    if (complete) {
        fitAllViewsToWindow();
        sheetList->setCurrentRow(0);
        dirty = false;
    }
    QApplication::restoreOverrideCursor();
    if (reportWaits)
        emit allSheetsRendered(complete);
}

void ConnectorMapPanel::renderAllInBackground()
{
    if (m_current.size() == connectorMaps.size()) {
        dirty = false;
        emit allSheetsRendered(true);
        return;
    }
    m_renderingAll = true;
    emit allSheetsProgress(m_current.size(), connectorMaps.size());
    if (!m_render)
        renderNext();
}

void ConnectorMapPanel::cancelRenderAllInBackground()
{
    m_renderingAll = false;
}

void ConnectorMapPanel::requestSheet(int index)
{
    if (index < 0 || index >= connectorMaps.size())
        return;
    const int previous = m_wanted;
    m_wanted = index;
    if (!m_render) {
        startRender(index);
        return;
    }
    // Under way, or next once the drawing being stopped has ended.
    if (index == m_drawing || (m_drawing < 0 && index == previous))
        return;
    const QString chosen = connectorMaps.at(index)->title;
    // Another sheet chosen while one is drawn is drawn next. A report waits for the one under
    // way; nothing else does, and its tools end now rather than at their end.
    const QString drawn =
        connectorMaps.value(m_drawing) ? connectorMaps.at(m_drawing)->title : QString();
    if (m_renderingAll && !drawn.isEmpty()) {
        drawingLabel->setText(
            tr("Drawing the sheet \"%1\" for the report; the sheet \"%2\" is drawn next...")
                .arg(drawn, chosen));
        return;
    }
    m_cancel->store(true);
    m_cancel = VProcess::newCancelFlag();
    ++m_generation;
    m_drawing = -1;
    // What was chosen for another sheet does not act on this one.
    if (index != previous)
        m_queued.clear();
    drawingLabel->setText(
        drawn.isEmpty() ? tr("Drawing the sheet \"%1\" next...").arg(chosen)
                        : tr("Drawing the sheet \"%1\" next: the drawing of \"%2\" is stopped...")
                              .arg(chosen, drawn));
}

// The fields are gathered here, from the model; only the outside tools run in the thread.
void ConnectorMapPanel::startRender(int index)
{
    ConnectorMapWidget *sheet = connectorMaps.at(index);
    if (m_current.contains(sheet)) {
        showIdle();
        return;
    }
    prepareSheet(sheet);
    const ConnectorMapWidget::Job job = sheet->prepareJob();
    const quint64 generation = m_generation;
    auto result = std::make_shared<ConnectorMapWidget::Result>();
    const VProcess::CancelFlag cancel = m_cancel;
    m_render = QThread::create([job, result, cancel] {
        const VProcess::CancelScope scope(cancel);
        *result = ConnectorMapWidget::fillAndDraw(job);
    });
    connect(m_render, &QThread::finished, this,
            [this, index, generation, job, result] { renderEnded(index, generation, job, *result); });
    m_toldCancelled = false;
    m_drawing = index;
    drawingLabel->setText(tr("Drawing the sheet \"%1\": filling its form and drawing its page...").arg(sheet->title));
    busyIndicator->show();
    cancelButton->show();
    drawingBox->show();
    m_render->start();
}

void ConnectorMapPanel::renderNext()
{
    int next = -1;
    const bool lookedAtWaits = m_wanted >= 0 && !m_current.contains(connectorMaps.at(m_wanted));
    if (lookedAtWaits && (isVisible() || !m_queued.isEmpty() || m_renderingAll)) {
        next = m_wanted;
    } else if (m_renderingAll) {
        for (int i = 0; i < connectorMaps.size() && next < 0; ++i) {
            if (!m_current.contains(connectorMaps.at(i)))
                next = i;
        }
    }
    if (next >= 0) {
        startRender(next);
        return;
    }
    showIdle();
    m_queued.clear();
}

void ConnectorMapPanel::showIdle()
{
    busyIndicator->hide();
    cancelButton->hide();
    if (!m_toldCancelled)
        drawingBox->hide();
}

void ConnectorMapPanel::cancelDrawing()
{
    if (!m_render)
        return;
    // The drawing under way, or the one chosen to follow a drawing already stopped.
    const int index = m_drawing >= 0 ? m_drawing : m_wanted;
    ConnectorMapWidget *cancelled = connectorMaps.value(index);
    const QString sheet = cancelled ? cancelled->title : QString();
    // The drawing's thread holds its own flag: the next drawing gets a fresh one at once, and the
    // window waits for nothing.
    m_cancel->store(true);
    m_cancel = VProcess::newCancelFlag();
    ++m_generation;
    m_wanted = -1;
    m_queued.clear();
    m_toldCancelled = true;
    drawingLabel->setText(tr("The sheet \"%1\" was not drawn: cancelled. Refresh (the first button "
                             "above the list of sheets) draws it.")
                              .arg(sheet));
    if (cancelled)
        cancelled->showNotDrawn(tr("cancelled."));
    busyIndicator->hide();
    cancelButton->hide();
    if (m_renderingAll) {
        m_renderingAll = false;
        emit allSheetsRendered(false);
    }
}

void ConnectorMapPanel::renderEnded(int index, quint64 generation, const ConnectorMapWidget::Job &job,
                                    const ConnectorMapWidget::Result &result)
{
    // Finished is sent before the thread has quite ended.
    m_render->wait();
    delete m_render;
    m_render = nullptr;
    const bool lookedAt = index == m_wanted;
    // The configuration changed meanwhile, or another sheet was chosen and no report waits for
    // this one: what is wanted now is rendered instead.
    if (generation != m_generation || !(lookedAt || m_renderingAll)) {
        renderNext();
        return;
    }
    if (lookedAt)
        m_wanted = -1;
    ConnectorMapWidget *sheet = connectorMaps.at(index);
    const bool failed = sheet->showResult(job, result);
    if (!failed) {
        m_current.insert(sheet);
        fitSheet(index);
        if (m_current.size() == connectorMaps.size())
            dirty = false;
    }
    emit sheetRendered(index, failed);
    if (lookedAt) {
        // What the user chose while the sheet was drawn acts on it now; on nothing when it failed.
        const QList<SheetAction> queued = m_queued;
        m_queued.clear();
        if (!failed && index == currentConnectorMapIndex()) {
            for (const SheetAction action : queued)
                (sheet->*action)();
        }
    }
    if (m_renderingAll) {
        // A sheet that cannot be generated ends the report's wait, as it ends renderAll().
        if (failed || !dirty) {
            m_renderingAll = false;
            if (!failed)
                showFirstSheetIfNone();
            emit allSheetsRendered(!failed);
        } else {
            emit allSheetsProgress(m_current.size(), connectorMaps.size());
        }
    }
    if (!m_render)
        renderNext();
}

void ConnectorMapPanel::dropBackgroundRender()
{
    if (!m_render)
        return;
    // Its picture is dropped: its tools need not run on.
    m_cancel->store(true);
    m_render->wait();
    m_cancel = VProcess::newCancelFlag();
    ++m_generation;
}

// Without rendering it: the caller renders the current sheet once, also when that fails.
void ConnectorMapPanel::showFirstSheetIfNone()
{
    if (currentConnectorMapIndex() >= 0)
        return;
    const QSignalBlocker quiet(sheetStack);
    sheetList->setCurrentRow(0);
}

void ConnectorMapPanel::fitSheet(int index)
{
    auto *view = qobject_cast<VImageViewWidget *>(sheetStack->widget(index));
    if (view && view->fitMode)
        view->fitToWindow();
}

void ConnectorMapPanel::fitAllViewsToWindow()
{
    for (int i = 0; i < sheetStack->count(); ++i) {
        auto *view = qobject_cast<VImageViewWidget *>(sheetStack->widget(i));
        if (view && view->fitMode)
            view->fitToWindow();
    }
}

// The sheet is drawn in the background first when out of date: the action waits for the drawing.
void ConnectorMapPanel::actOnCurrentSheet(SheetAction action)
{
    if (connectorMaps.isEmpty())
        return;
    showFirstSheetIfNone();
    const int row = currentConnectorMapIndex();
    if (row < 0 || row >= connectorMaps.size())
        return;
    ConnectorMapWidget *sheet = connectorMaps.at(row);
    if (m_current.contains(sheet)) {
        (sheet->*action)();
        return;
    }
    m_queued << action;
    requestSheet(row);
}

void ConnectorMapPanel::zoomIn()
{
    actOnCurrentSheet(&ConnectorMapWidget::zoomIn);
}

void ConnectorMapPanel::zoomOut()
{
    actOnCurrentSheet(&ConnectorMapWidget::zoomOut);
}

void ConnectorMapPanel::zoomFit()
{
    actOnCurrentSheet(&ConnectorMapWidget::fitToWindow);
}

void ConnectorMapPanel::print()
{
    actOnCurrentSheet(&ConnectorMapWidget::print);
}

// Off the window's thread as every drawing: a drawing under way may be of the old configuration,
// so its picture is dropped. The sheet looked at is drawn anew, the others when they are looked at.
void ConnectorMapPanel::refresh()
{
    reset();
    if (connectorMaps.isEmpty())
        return;
    showFirstSheetIfNone();
    requestSheet(currentConnectorMapIndex());
}

void ConnectorMapPanel::currentViewChanged(const int &index)
{
    if (isVisible() && dirty)
        requestSheet(index);
    fitSheet(index);
}

void ConnectorMapPanel::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Out of date already: nothing rendered to invalidate (sheets not yet looked at are).
    if (m_current.isEmpty() || topLeft.column() != 0 || bottomRight.column() != 0)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (model()->rowEffectsConnectors(row)) {
            setDirty(true);
            return;
        }
    }
}

void ConnectorMapPanel::onSplitterMoved(const int &, const int &)
{
    fitAllViewsToWindow();
}

void ConnectorMapPanel::resizeEvent(QResizeEvent *event)
{
    SectionPanel::resizeEvent(event);
    fitAllViewsToWindow();
}

void ConnectorMapPanel::showEvent(QShowEvent *event)
{
    SectionPanel::showEvent(event);
    if (event->type() != QEvent::Show || !dirty || connectorMaps.isEmpty())
        return;
    showFirstSheetIfNone();
    requestSheet(currentConnectorMapIndex());
}

void ConnectorMapPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    if (other != this || dirty)
        return;
    stream << "<h2 class='connectormaps'>" << title << "</h2>" << Qt::endl;
    for (const ConnectorMapWidget *sheet : connectorMaps) {
        stream << "<div class='connectormap'>" << "<h3>" << sheet->title.toHtmlEscaped() << "</h3>" << Qt::endl;
        const QByteArray picture = sheet->reportImage();
        if (picture.isEmpty())
            stream << htmlPixmap(QPixmap::fromImage(sheet->image));
        else
            stream << "<img src='data:image/png;base64," << QLatin1String(picture) << "'/>";
        stream << "</div>";
    }
}
