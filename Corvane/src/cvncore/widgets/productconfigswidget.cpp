/*
 * Wires the products model, its table view, a tool bar and the product form into one editor and
 * handles the events of that view. Copying goes through the model, and accepted edits and
 * deletions make ProductsFile write the list. Searching and clicking depend on the proxy between
 * view and model: the search sets its filter there, and a clicked index is mapped through it to
 * the source model. The view id passed to the handlers selects the view widget.
 */
#include "productconfigswidget.h"
#include "logger.h"
#include "productformdialog.h"
#include "productsfile.h"
#include "productsmodel.h"
#include "productstableview.h"
#include "vabstractviewwidget.h"
#include "vauthaction.h"
#include "vclassfactory.h"
#include "vcrudtoolbar.h"
#include "vmodelformcontroller.h"
#include "vsortfilterproxymodel.h"
#include "vtableviewwidget.h"
#include <QAbstractProxyModel>
#include <QVBoxLayout>

ProductConfigsWidget::ProductConfigsWidget(QWidget *parent)
    : VAbstractViewWidgetsContainer(parent, QString())
{
    setObjectName(QStringLiteral("ProductConfigsWidget"));

    auto *view = new ProductsTableView(this);
    view->setModel(ProductsModel::instance());

    auto *viewWidget = new VTableViewWidget(QStringLiteral("ProductConfigsWidget"), this);
    viewWidget->setView(view);
    // Hide the "Link to Parent" action.
    viewWidget->setOptions(VAbstractViewWidget::HideLinkAction);

    VCrudToolBar *toolBar = viewWidget->toolBar();
    // The setOptions() call below adds its flags to toolBar->options() with OR, so options already
    // set there are kept.
    toolBar->setOptionsFormEdit(true, false, true);
    // Hide refresh, CSV export and the separator after it.
    toolBar->setOptions(toolBar->options() | VCrudToolBar::Options(0x1 | 0x20 | 0x1000));
    toolBar->newAction()->setToolTip(tr("New Product Configuration"));

    addViewWidget(viewWidget);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(viewWidget, 1);

    // The initialiser of the static runs once, so further widgets do not register the form class
    // again. The link from the model's object name to the form below is made in each constructor
    // call.
    static const bool registered = [] {
        VClassFactory::registerClass<ProductFormDialog>("ProductFormDialog");
        return true;
    }();
    Q_UNUSED(registered)
    VModelFormController::instance()->registerModel(ProductsModel::instance()->objectName(),
                                                    QStringLiteral("ProductFormDialog"));
}

ProductConfigsWidget::~ProductConfigsWidget()
{
    // The child widgets still exist at this point; the QWidget base destructor deletes them later.
    saveSettings();
}

// Lets the model fill the new row from the source row.
void ProductConfigsWidget::beforeCopyRecord(int viewId, const QModelIndex &source, const QModelIndex &copy)
{
    Q_UNUSED(viewId)
    ProductsModel::instance()->copy(source, copy);
}

void ProductConfigsWidget::afterEditRecord(int viewId, const QVariant &id, VCore::EditTypes editType,
                                           bool cancelled)
{
    // A cancelled edit leaves the list file untouched.
    Q_UNUSED(viewId) Q_UNUSED(id) Q_UNUSED(editType)
    if (cancelled)
        return;
    ProductsFile::instance()->saveFile(QString());
}

// There is no cancelled flag here, so each call writes the file.
void ProductConfigsWidget::afterDeleteRecords(int viewId)
{
    Q_UNUSED(viewId)
    ProductsFile::instance()->saveFile(QString());
}

void ProductConfigsWidget::searchTextEdited(int viewId, const QString &text, bool excludeMode)
{
    LOG_TRACE() << objectName() << viewId << text << (excludeMode ? "true" : "false");
    // An id without a view widget ends the search quietly; a wrong view or model type is logged as
    // a warning instead.
    VAbstractViewWidget *w = viewWidget(viewId);
    if (!w)
        return;
    auto *view = qobject_cast<VTableView *>(w->view());
    if (!view) {
        LOG_WARNING() << objectName() << (w->view() ? w->view()->objectName() : QString())
                      << " View not derived from VTableView";
        return;
    }
    auto *proxy = qobject_cast<VSortFilterProxyModel *>(view->model());
    if (!proxy) {
        LOG_WARNING() << objectName() << view->objectName() << " Not derived from VSortFilterProxyModel";
        return;
    }
    // Read anew on each change of the text, because columns may have been shown or hidden since
    // the last one.
    proxy->setSearchColumns(view->visibleColumns());
    proxy->setSearchString(text, excludeMode);
    // Moves to the first row left by the filter. If no row matches, there is no row 0 and the
    // index is invalid.
    w->setCurrentIndex(proxy->index(0, 0));
}

void ProductConfigsWidget::viewClicked(int viewId, const QModelIndex &index)
{
    VAbstractViewWidget *w = viewWidget(viewId);
    // The view's index counts rows as sorted and filtered: row 0 on screen may be row 5 of the
    // products model, which is the one buildConfigurations() needs. Without a proxy the index is
    // used as it is.
    QModelIndex source = index;
    if (w && w->view()) {
        if (auto *proxy = qobject_cast<QAbstractProxyModel *>(w->view()->model()))
            source = proxy->mapToSource(index);
    }
    LOG_DEBUG() << ProductsModel::instance()->buildConfigurations(source);
}
