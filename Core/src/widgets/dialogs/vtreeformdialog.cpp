#include "vtreeformdialog.h"

#include "vtreeroweditmodel.h"

#include <QDataWidgetMapper>

VTreeFormDialog::VTreeFormDialog() : VBaseFormDialog()
{
    setObjectName(QStringLiteral("VTreeFormDialog"));
}

VTreeRowEditModel *VTreeFormDialog::treeModel() const
{
    return qobject_cast<VTreeRowEditModel *>(model());
}

void VTreeFormDialog::accept()
{
    if (!recordAcceptable())
        return;
    if (!model()) {
        QDialog::accept();
        return;
    }
    if (!submitRecord())
        return;
    if (VTreeRowEditModel *tree = treeModel())
        tree->submitRow(m_modelIndex.row(), m_modelIndex.parent());
    QDialog::accept();
}

void VTreeFormDialog::reject()
{
    if (QAbstractItemModel *itemModel = model()) {
        const int row = m_modelIndex.row();
        const QModelIndex parent = m_modelIndex.parent();
        if (m_editType == VCore::NewRecord || m_editType == VCore::CopyRecord) {
            itemModel->removeRows(row, 1, parent);
        } else {
            m_mapper->revert();
            if (VTreeRowEditModel *tree = treeModel())
                tree->revertRow(row, parent);
        }
    }
    QDialog::reject();
}
