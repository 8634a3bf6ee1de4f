/*
 * A plain widget that takes its object name at construction, unless empty.
 */
#include "vuiwidget.h"

VUiWidget::VUiWidget(QWidget *parent, const QString &name)
    : QWidget(parent)
{
    if (!name.isEmpty())
        setObjectName(name);
}
