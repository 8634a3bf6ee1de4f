/*
 * Hides the id column also when the view has no model or one that is not a CvnCsvModel, since the
 * cast then gives null.
 */
#include "csvtableviewstate.h"

#include "cvncsvmodel.h"

#include <QTableView>

void showIdColumnForEditAll(QTableView *view)
{
    const auto *model = qobject_cast<const CvnCsvModel *>(view->model());
    view->setColumnHidden(CvnCsvModel::IdColumn, !(model && model->editAll));
}
