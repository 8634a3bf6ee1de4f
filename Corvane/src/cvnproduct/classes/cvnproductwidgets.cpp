#include "cvnproductwidgets.h"

#include "cvnmodel.h"
#include "cvnwidgetaccess_p.h"

#include <QUndoStack>
#include <QWidget>

CvnProductWidgets::CvnProductWidgets(CvnModel *model, QObject *parent)
    : QObject(parent),
      model(model),
      undoStack(new QUndoStack(this))
{
    if (model)
        connect(model, &CvnModel::dataChanged, this, &CvnProductWidgets::onModelDataChanged);
    connect(undoStack, &QUndoStack::canUndoChanged, this, &CvnProductWidgets::onCanUndoChanged);
}

CvnProductWidgets::~CvnProductWidgets() = default;

CvnWidget *CvnProductWidgets::widget(const int &row) const
{
    for (CvnWidget *control : widgetList) {
        if (CvnWidgetAccess::row(control) == row)
            return control;
    }
    return nullptr;
}

CvnWidget *CvnProductWidgets::widget(const QString &name) const
{
    for (CvnWidget *control : widgetList) {
        const QWidget *w = CvnWidgetAccess::asWidget(control);
        if (w && w->objectName() == name)
            return control;
    }
    return nullptr;
}

// The control factory, the two directions between rows and controls, and the undo steps are
// built separately, with the controls' library and CvnUndoCommand.
CvnWidget *CvnProductWidgets::createWidget(const Widgets &, const int &, const QString &, QWidget *)
{
    return nullptr;
}

void CvnProductWidgets::setModelData(const int &, const QVariant &)
{
}

void CvnProductWidgets::createUndoCommand(const int &, const QVariant &)
{
}

void CvnProductWidgets::undo(const int &, const QVariant &)
{
}

void CvnProductWidgets::setEnable(const bool &)
{
}

void CvnProductWidgets::onModelDataChanged(const QModelIndex &, const QModelIndex &)
{
}

void CvnProductWidgets::onWidgetValueChanged(const int &)
{
}

void CvnProductWidgets::onWidgetValueChangeStarted(const int &)
{
}

void CvnProductWidgets::onWidgetValueChangeFinished(const int &)
{
}

void CvnProductWidgets::onCanUndoChanged(bool)
{
}

void CvnProductWidgets::setDefaultValue(const int &)
{
}
