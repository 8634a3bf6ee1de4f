#include "vabstractpicklistwidgetdialog.h"

#include "picklistframe_p.h"

#include <QLabel>
#include <QListWidget>

VAbstractPickListWidgetDialog::VAbstractPickListWidgetDialog()
    : m_label(new QLabel(this)), m_list(new QListWidget(this))
{
    buildPickListFrame(m_mainLayout, m_buttonBox, m_label, m_list);
}

void VAbstractPickListWidgetDialog::showEvent(QShowEvent *event)
{
    VBaseDialog::showEvent(event);
    m_list->setFocus();
}
