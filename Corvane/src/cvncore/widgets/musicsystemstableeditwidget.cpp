/*
 * Puts the shared music systems model into the table editor frame, using AudioSystemsTableView as
 * the view. The view gets its model before setView() takes it over.
 */
#include "musicsystemstableeditwidget.h"

#include "audiosystemstableview.h"
#include "musicsystemsmodel.h"

#include <QPushButton>

MusicSystemsTableEditWidget::MusicSystemsTableEditWidget(QWidget *parent)
    : TableEditWidget(parent)
{
    setObjectName(QStringLiteral("MusicSystemsTableEditWidget"));
    auto *view = new AudioSystemsTableView(this);
    // Its own name keeps its own saved layout.
    view->setObjectName(QStringLiteral("MusicSystemsTableView"));
    view->setModel(MusicSystemsModel::instance());
    setView(view);
    m_newButton->setToolTip(tr("New Aircraft Music System"));
}
