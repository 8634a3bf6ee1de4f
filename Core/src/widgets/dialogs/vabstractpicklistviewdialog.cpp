#include "vabstractpicklistviewdialog.h"

#include "picklistframe_p.h"

#include <QLabel>
#include <QListView>

VAbstractPickListViewDialog::VAbstractPickListViewDialog()
    : m_label(new QLabel(this)), m_list(new QListView(this))
{
    buildPickListFrame(m_mainLayout, m_buttonBox, m_label, m_list);
}

void VAbstractPickListViewDialog::showEvent(QShowEvent *event)
{
    VBaseDialog::showEvent(event);
    m_list->setFocus();
}
