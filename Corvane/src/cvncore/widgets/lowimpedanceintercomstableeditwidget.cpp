/*
 * Puts the shared intercoms model into the table editor frame, using AudioSystemsTableView as the
 * view. The view gets its object name and model before setView() takes it over.
 */
#include "lowimpedanceintercomstableeditwidget.h"

#include "audiosystemstableview.h"
#include "lowimpedanceintercomsmodel.h"

#include <QPushButton>

LowImpedanceIntercomsTableEditWidget::LowImpedanceIntercomsTableEditWidget(QWidget *parent)
    : TableEditWidget(parent)
{
    setObjectName(QStringLiteral("LowImpedanceIntercomsTableEditWidget"));
    auto *view = new AudioSystemsTableView(this);
    // Its own name keeps its own saved layout.
    view->setObjectName(QStringLiteral("LowImpedanceIntercomsTableView"));
    view->setModel(LowImpedanceIntercomsModel::instance());
    setView(view);
    m_newButton->setToolTip(tr("New Intercom"));
}
