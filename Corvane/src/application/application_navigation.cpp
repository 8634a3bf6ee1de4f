// Moving between products and panels in the products tree.
#include "application.h"

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "logger.h"
#include "mainwindow.h"
#include "productstreemodel.h"
#include "productstreeproxymodel.h"
#include "productstreeview.h"
#include "productswidget.h"
#include "sectionpanel.h"

#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QUndoGroup>
#include <QUndoStack>

// Moves the window between product and section pages and keeps the history behind Back and
// Forward. Clicks, gotoPanel, navBack and navForward all go through productsTreeClicked, which
// picks the page, raises it in panelStack and records the row in m_currentIndex. The tree's own
// selection is separate state: currentProduct and updateActions read it, so the navigating methods
// set it after the visit and then call updateActions again. onProductCreated connects a new
// product's signals to the handlers here that refresh its tree text and the active undo stack.
CvnProduct *Application::currentProduct() const
{
    if (!productsModel)
        return nullptr;
    return productsModel->product(mainWindow->productsTreeView->currentIndex());
}

void Application::productsTreeClicked(const QModelIndex &index)
{
    LOG_DEBUG() << index << index.data();
    // A second visit to the row on show stops here, so it adds no duplicate to the back list.
    if (index == QModelIndex(m_currentIndex))
        return;
    if (!index.isValid() || productsModel->flags(index) == Qt::NoItemFlags)
        return;

    // Stays null when the row is of another type or yields no widget; the page on show,
    // m_currentIndex and the history are then left as they were.
    QWidget *page = nullptr;
    CvnProduct *shownProduct = nullptr;
    const int rowType = productsModel->rowType(index);
    if (rowType == ProductsTreeModel::CategoryRow) {
        // The box has no title setter; its title is the label named "titleLabel".
        if (auto *title = mainWindow->productsWidget->findChild<QLabel *>(QStringLiteral("titleLabel"))) {
            title->setText(index.sibling(index.row(), 0).data().toString());
            title->setVisible(true);
        }
        mainWindow->productsWidget->setProducts(
            productsModel->productList(ProductsTreeModel::ProductTypes(productsModel->itemId(index))));
        page = mainWindow->productsWidget;
    } else if (rowType == ProductsTreeModel::ProductRow || rowType == ProductsTreeModel::SectionRow) {
        shownProduct = productsModel->product(index);
        // The section's name is taken from ObjNameColumn of the same row, whichever column was
        // clicked.
        if (shownProduct)
            page = shownProduct->sectionWidget(index.sibling(index.row(), ProductsTreeModel::ObjNameColumn).data().toString());
    }
    if (page) {
        // A page joins the stack on its first visit only; later visits find it there and just
        // raise it.
        if (mainWindow->panelStack->indexOf(page) < 0) {
            mainWindow->panelStack->addWidget(page);
            page->show();
        }
        mainWindow->panelStack->setCurrentWidget(page);
        // "Goto:" names the product on show (the connected one once it connects), none for a
        // category.
        const QString code = shownProduct && shownProduct->model ? shownProduct->model->productModel() : QString();
        // findText gives -1 for a text the box does not hold, and index -1 leaves no entry
        // selected.
        mainWindow->gotoComboBox->setCurrentIndex(mainWindow->gotoComboBox->findText(code));
        // The row being left goes into the back list, but only while m_currentIndex is valid;
        // navBack relies on this.
        if (m_currentIndex.isValid()) {
            m_backList.append(m_currentIndex);
            mainWindow->backAct->setEnabled(true);
        }
        m_currentIndex = index;
    }
    updateActions();
}

void Application::gotoPanel(const QString &productName, const QString &panelName)
{
    LOG_TRACE().noquote() << QStringLiteral("Application::gotoPanel %1 %2").arg(productName, panelName);
    QModelIndex target;
    const QModelIndex productRow = productsModel->productIndex(productName);
    if (productRow.isValid()) {
        // A product is made when first needed, and its pages' rows with it: one named on the
        // command line with a page has none yet.
        productsModel->product(productRow);
        // Equal names mean the product's own row, which is how gotoProduct asks for it.
        if (productName == panelName) {
            target = productRow;
        } else {
            for (int row = 0; row < productsModel->rowCount(productRow); ++row) {
                const QModelIndex section = productsModel->index(row, ProductsTreeModel::ObjNameColumn, productRow);
                if (section.data().toString() == panelName) {
                    // The match is made in ObjNameColumn, but the row is selected through its
                    // column 0.
                    target = section.sibling(row, 0);
                    break;
                }
            }
        }
    }
    productsTreeClicked(target);
    mainWindow->productsTreeView->scrollTo(target, QAbstractItemView::PositionAtCenter);
    mainWindow->productsTreeView->setCurrentIndex(target);
    // The selected product changed only now: the Edit menu follows it.
    updateActions();
}

void Application::gotoProduct(const QString &productName)
{
    LOG_TRACE() << productName;
    const QModelIndex row = productsModel->productIndex(productName);
    if (!row.isValid())
        return;
    // Fetched before the expand below, because making the product also makes the page rows that
    // expand opens.
    CvnProduct *product = productsModel->product(row);
    mainWindow->productsTreeView->scrollTo(row, QAbstractItemView::PositionAtCenter);
    mainWindow->productsTreeView->expand(row);
    const QString code = product && product->model ? product->model->productModel() : productName;
    gotoPanel(code, code);
}

void Application::setHardwareConfigFilter(const int &version)
{
    productsModel->setHardwareConfigFilter(version);
    // Version 3 shows "H/W 3" in bold; 0, meaning no filter, empties the label.
    mainWindow->hardwareFilterLabel->setText(version ? QStringLiteral("<b>H/W %1</b>").arg(version) : QString());
}

void Application::onProductCreated(CvnProduct *product)
{
    product->progressBar = mainWindow->progressBar;
    product->statusBar = mainWindow->statusBar();
    connect(product, &CvnProduct::gotoPanel, this, &Application::gotoPanel);
    connect(product, &CvnProduct::modelDataChanged, this, &Application::onModelDataChanged);
    connect(product, &CvnProduct::modelStatusChanged, this, &Application::onModelStatusChanged);
    if (QUndoStack *stack = product->undoStack()) {
        // The group holds the stacks of all created products that have one; updateActions chooses
        // which of them is active.
        undoGroup->addStack(stack);
        connect(stack, &QUndoStack::indexChanged, this, &Application::updateActions);
        connect(stack, &QUndoStack::cleanChanged, this, &Application::updateActions);
    }
}

namespace {

constexpr int HardwareFilterMax = 26;

} // namespace

void Application::navBack()
{
    if (m_backList.isEmpty())
        return;
    if (m_currentIndex.isValid()) {
        // Going back from B to A puts B here, takes A off the back list and shows it; navForward
        // later takes B from this list.
        m_forwardList.append(m_currentIndex);
        mainWindow->forwardAct->setEnabled(true);
    }
    const QPersistentModelIndex target = m_backList.takeLast();
    if (m_backList.isEmpty())
        mainWindow->backAct->setEnabled(false);
    // Cleared, so that the visit below does not go into the back list again.
    m_currentIndex = QPersistentModelIndex();
    if (!target.isValid())
        return;
    productsTreeClicked(target);
    mainWindow->productsTreeView->setCurrentIndex(m_currentIndex);
    updateActions();
}

void Application::navForward()
{
    if (m_forwardList.isEmpty())
        return;
    const QPersistentModelIndex target = m_forwardList.takeLast();
    if (m_forwardList.isEmpty())
        mainWindow->forwardAct->setEnabled(false);
    // A persistent index becomes invalid once its row leaves the model; such an entry is dropped
    // without a visit.
    if (!target.isValid())
        return;
    // Unlike navBack, m_currentIndex is kept, so the page being left goes into the back list and
    // Back is enabled.
    productsTreeClicked(target);
    // Uses m_currentIndex rather than target: if the target gave no page, the selection stays with
    // the page still on show.
    mainWindow->productsTreeView->setCurrentIndex(m_currentIndex);
    updateActions();
}

void Application::onModelStatusChanged(const CvnProduct *product)
{
    if (!product || !product->model)
        return;
    QString text = product->model->productModel();
    const bool readOnly = product->isReadOnly();
    // For a model "X" the row reads "X *" when modified, "X <R>" when read-only, "X *<R>" when
    // both, and plain "X" otherwise.
    if (product->isModified()) {
        text += QStringLiteral(" *");
        if (readOnly)
            text += QStringLiteral("<R>");
    } else if (readOnly) {
        text += QStringLiteral(" <R>");
    }
    const QModelIndex row = productsModel->productIndex(product);
    if (row.isValid())
        productsModel->setData(row.sibling(row.row(), 0), text, Qt::EditRole);
}

void Application::onModelDataChanged(const CvnProduct *product)
{
    LOG_DEBUG().noquote() << "Application::onModelDataChanged Plugin=" + (product ? product->objectName() : QString());
    updateActions();
}

void Application::updateActions()
{
    CvnProduct *product = currentProduct();
    if (!product)
        return;
    // With no product selected, or one without a stack, the group keeps the stack that was active
    // before.
    if (QUndoStack *stack = product->undoStack())
        undoGroup->setActiveStack(stack);
}

void Application::setHardwareConfigFilter()
{
    bool accepted = false;
    // The dialog starts from the filter in force and returns a number even on Cancel, so only the
    // accepted flag tells whether to apply it.
    const int version = QInputDialog::getInt(
        nullptr, tr("Enter Hardware Configuration Filter"),
        tr("Only show Products supporting H/W Version (1,2...,0 = clear filter):"),
        productsModel->hardwareConfigFilter(), 0, HardwareFilterMax, 1, &accepted);
    if (accepted)
        setHardwareConfigFilter(version);
}
