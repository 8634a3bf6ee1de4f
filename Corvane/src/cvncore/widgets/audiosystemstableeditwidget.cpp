/*
 * Puts an AudioSystemsTableView over the shared AudioSystemsModel into the table editor frame. The
 * view gets its model before setView() takes it over.
 */
#include "audiosystemstableeditwidget.h"

#include "audiosystemstableview.h"
#include "audiosystemsmodel.h"

#include <QPushButton>

AudioSystemsTableEditWidget::AudioSystemsTableEditWidget(QWidget *parent)
    : TableEditWidget(parent)
{
    setObjectName(QStringLiteral("AudioSystemsTableEditWidget"));
    auto *view = new AudioSystemsTableView(this);
    view->setModel(AudioSystemsModel::instance());
    setView(view);
    m_newButton->setToolTip(tr("New Aircraft Audio System"));
}
