#include "cvndatatableviewdelegate.h"

#include "cvnmodel.h"
#include "logger.h"
#include "vtextutils.h"

#include <QAbstractProxyModel>
#include <QMessageBox>
#include <QMetaProperty>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// The product model under the view's proxies, with the index there; null when there is none.
const CvnModel *sourceModel(const QAbstractItemModel *model, QModelIndex *index)
{
    while (auto *proxy = qobject_cast<const QAbstractProxyModel *>(model)) {
        *index = proxy->mapToSource(*index);
        model = proxy->sourceModel();
    }
    return qobject_cast<const CvnModel *>(model);
}

} // namespace

CvnDataTableViewDelegate::CvnDataTableViewDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void CvnDataTableViewDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                    const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

QString CvnDataTableViewDelegate::refusalText(const CvnModel *model, int row, const QString &value)
{
    // The row as the table's header shows it.
    return QStringLiteral("Refused: '%1' of the %2 takes no value '%3'; it takes %4.")
        .arg(VTextUtils::escapeControls(model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString()),
             model->productModel(), VTextUtils::escapeControls(value), model->takenEditsText(row));
}

void CvnDataTableViewDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    QModelIndex source = index;
    const CvnModel *product = sourceModel(model, &source);
    if (!product || source.column() != CvnModel::CurrentValueColumn) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QByteArray property = editor->metaObject()->userProperty().name();
    const QVariant value = editor->property(property.isEmpty() ? "text" : property.constData());
    const int row = source.row();
    // The value as a data file gives it back after a save: one the file check refuses would
    // leave a file that does not open.
    const QString text = value.toString();
    if (CvnModel::sameValue(value, product->data(source, Qt::EditRole))
        || product->takesEdit(row, product->followsOtherRows(row) ? text : product->valueOfFileText(row, text))) {
        if (m_valueWriter)
            m_valueWriter(row, value);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QString refused = refusalText(product, row, text);
    LOG_WARNING(refused);
    tellRefused(refused);
}

void CvnDataTableViewDelegate::tellRefused(const QString &text) const
{
    // Told once the editor has closed: a box over a live editor takes its focus, which commits
    // the editor a second time.
    QPointer<QWidget> view = qobject_cast<QWidget *>(parent());
    QTimer::singleShot(0, this, [view, text] {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Data Table"), text, QMessageBox::Ok, view);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    });
}
