/*
 * Adds and edits radios through a modal RtFormDialog. newClicked() appends a row to the source
 * model and editClicked() maps the current view row to it; both hand a source index to
 * editRecord(), which runs the form, saves when it is accepted and emits a signal before and
 * after. showRow() maps the source row back to the view, where sorting may have put it elsewhere.
 */
#include "rtstableeditwidget.h"

#include "rtformdialog.h"
#include "rtsfile.h"
#include "rtstablemodel.h"
#include "rtstableview.h"
#include "vwidgets.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <memory>

RtsTableEditWidget::RtsTableEditWidget(QWidget *parent)
    : TableEditWidget(parent)
{
    setObjectName(QStringLiteral("RtsTableEditWidget"));
    auto *view = new RtsTableView(this);
    view->setObjectName(QStringLiteral("radiosTableView3"));
    view->setModel(RtsTableModel::instance());
    m_newButton->setIcon(VWidgets::fileIcon(QStringLiteral(":/icons/record-add")));
    m_newButton->setToolTip(tr("New Radio"));
    m_editButton->show();
    // With each form saving on its own, the table needs neither Save nor Cancel.
    m_submitButton->hide();
    m_submitButton->setIcon(VWidgets::fileIcon(QStringLiteral(":/icons/filesave")));
    m_deleteButton->hide();
    m_revertButton->hide();
    // Comes before the disconnect below, which can only remove a connection that already exists.
    setView(view);
    // Table changes must not enable Save and Cancel: every form saves on its own.
    disconnect(view->model(), &QAbstractItemModel::dataChanged, this, &RtsTableEditWidget::enableSubmit);
}

// Strips one sort and filter proxy; another kind of model is returned unchanged.
static QAbstractItemModel *sourceOf(QAbstractItemModel *model)
{
    if (auto *proxy = qobject_cast<QSortFilterProxyModel *>(model))
        return proxy->sourceModel();
    return model;
}

// Takes a row of the source model, not of the view. A row hidden by the filter maps to an invalid
// index.
void RtsTableEditWidget::showRow(int sourceRow)
{
    QAbstractItemModel *model = m_view->model();
    QModelIndex index = sourceOf(model)->index(sourceRow, 1);
    if (auto *proxy = qobject_cast<QSortFilterProxyModel *>(model))
        index = proxy->mapFromSource(index);
    m_view->scrollTo(index);
    m_view->setCurrentIndex(index);
}

void RtsTableEditWidget::newClicked()
{
    if (!m_view || !m_view->model())
        return;
    QAbstractItemModel *table = sourceOf(m_view->model());
    // The count before the insertion is the number of the new last row: with 12 rows, 0 to 11, the
    // new one is row 12.
    const int row = table->rowCount();
    if (!table->insertRows(row, 1))
        return;
    if (!editRecord(table->index(row, 1), VCore::NewRecord))
        return;
    showRow(row);
}

void RtsTableEditWidget::editClicked()
{
    if (!m_view || !m_view->model())
        return;
    QModelIndex index = m_view->currentIndex();
    if (!index.isValid())
        return;
    if (auto *proxy = qobject_cast<QSortFilterProxyModel *>(m_view->model()))
        index = proxy->mapToSource(index);
    // Noted before the form runs, because a plain QModelIndex is not kept up to date when the
    // model changes.
    const int row = index.row();
    editRecord(index, VCore::EditRecord);
    showRow(row);
}

bool RtsTableEditWidget::editRecord(const QModelIndex &index, const VCore::EditTypes editType)
{
    emit beforeEditRecord(index, editType);
    auto form = std::make_unique<RtFormDialog>();
    form->setModelIndex(index, editType);
    bool accepted = false;
    if (form->exec() == QDialog::Accepted) {
        submitClicked();
        accepted = true;
    }
    // The form is destroyed before the signal, so receivers run when it is already gone.
    form.reset();
    emit afterEditRecord(index, editType, accepted);
    return accepted;
}

void RtsTableEditWidget::submitClicked()
{
    // After a failed save no notice appears and the Save button keeps its state.
    if (!RtsFile::instance()->saveFiles())
        return;
    // The box is not modal and outlives this method, so it lives on the heap and deletes itself
    // when closed.
    auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("File Saved"), QStringLiteral("Radios Data Saved"));
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    // Closes the notice after 1.5 seconds. With the box as context object, the timer does nothing
    // if the user has closed it earlier.
    QTimer::singleShot(1500, box, &QWidget::close);
    m_submitButton->setEnabled(false);
}
