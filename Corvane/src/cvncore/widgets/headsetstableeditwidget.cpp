/*
 * Puts a HeadSetsTableView over the global g_headSetsModel into the table editor frame, then
 * labels the New button and hides the Delete button.
 */
#include "headsetstableeditwidget.h"

#include "headsetsmodel.h"
#include "headsetstableview.h"

#include <QPushButton>

HeadSetsTableEditWidget::HeadSetsTableEditWidget(QWidget *parent)
    : TableEditWidget(parent)
{
    setObjectName(QStringLiteral("HeadSetsTableEditWidget"));
    auto *view = new HeadSetsTableView(this);
    view->setModel(g_headSetsModel);
    setView(view);
    m_newButton->setToolTip(tr("New Headset"));
    m_deleteButton->hide();
}
