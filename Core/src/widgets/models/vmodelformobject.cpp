#include "vmodelformobject.h"

#include "vbaseformdialog.h"
#include "vmodelformcontroller.h"
#include "vmodelroles.h"

#include <QPointer>

namespace {

const int noView = -1;

} // namespace

VModelFormObject::VModelFormObject(QObject *parent) : QObject(parent) {}

bool VModelFormObject::editRecord(const QModelIndex &index, VCore::EditTypes editType,
                                  bool readOnly, int viewId)
{
    bool ok = false;
    if (!index.isValid())
        return false;
    const QString modelName = index.data(VModelRoles::ModelNameRole).toString();
    VModelFormController *controller = VModelFormController::instance();
    VBaseFormDialog *form = controller->createForm(modelName);
    if (!form)
        return false;
    form->setReadOnly(readOnly);

    if (viewId != noView) {
        emit formBeforeEditRecord(viewId, index, editType, form, &ok);
        if (!ok) {
            // The caller already added the row of a new record or a copy.
            if (editType == VCore::NewRecord || editType == VCore::CopyRecord)
                const_cast<QAbstractItemModel *>(index.model())->revert();
            controller->destroyForm(modelName, form);
            return false;
        }
    }

    ok = false;
    form->setModelIndex(index, editType);
    emit formModelIndexSet(viewId, index, editType, form);
    if (form->exec() == QDialog::Accepted)
        ok = true;

    if (viewId != noView) {
        const QAbstractItemModel *model = index.model();
        const QVariant id = model->index(index.row(), 0, QModelIndex()).data(Qt::DisplayRole);
        emit formAfterEditRecord(viewId, id, editType, !ok);
    }
    controller->destroyForm(modelName, form);
    return ok;
}
