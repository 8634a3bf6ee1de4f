/*
 * Puts a NonAircraftRadiosTableView over the global g_nonAircraftRadios into the table editor
 * frame. The view gets its model before setView() takes it over.
 */
#include "nonaircraftradiostableeditwidget.h"

#include "nonaircraftradiostableview.h"
#include "nonaircraftradios.h"

#include <QPushButton>

NonAircraftRadiosTableEditWidget::NonAircraftRadiosTableEditWidget(QWidget *parent)
    : TableEditWidget(parent)
{
    setObjectName(QStringLiteral("NonAircraftRadiosTableEditWidget"));
    auto *view = new NonAircraftRadiosTableView(this);
    view->setModel(g_nonAircraftRadios);
    setView(view);
    m_newButton->setToolTip(tr("New Radio"));
}
