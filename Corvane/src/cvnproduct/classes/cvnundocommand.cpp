#include "cvnundocommand.h"

#include "cvnmodel.h"
#include "cvnproductwidgets.h"

CvnUndoCommand::CvnUndoCommand(CvnProductWidgets *widgets, const int &row, const QVariant &newValue,
                               const QVariant &oldValue, QUndoCommand *parent)
    : QUndoCommand(parent),
      widgets(widgets),
      row(row),
      oldValue(oldValue),
      newValue(newValue)
{
    if (widgets && widgets->model)
        setText(widgets->model->undoText(row, oldValue, newValue));
}

void CvnUndoCommand::undo()
{
    if (widgets)
        widgets->undo(row, oldValue);
}

void CvnUndoCommand::redo()
{
    if (widgets)
        widgets->undo(row, newValue);
}

int CvnUndoCommand::id() const
{
    return 0;
}

bool CvnUndoCommand::mergeWith(const QUndoCommand *)
{
    return false;
}
