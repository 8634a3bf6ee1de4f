/*
 * Wraps the headset table editor in a page and hands settings calls on to it. The editor reads its
 * settings as the last step of construction.
 */
#include "headsetssectionpanel.h"

#include "headsetstableeditwidget.h"

#include <QVBoxLayout>

HeadSetsSectionPanel::HeadSetsSectionPanel(QWidget *parent)
    : SectionPanel(nullptr, QStringLiteral("HeadSetsSectionPanel"), parent)
{
    setTitle(QStringLiteral("Headsets List"));
    headerTitle = title;
    setIconName(QStringLiteral(":images/file"));
    tableEditWidget = new HeadSetsTableEditWidget(this);
    mainLayout->addWidget(tableEditWidget);
    tableEditWidget->readSettings();
}

HeadSetsSectionPanel::~HeadSetsSectionPanel()
{
    // The editor is a child widget, so it still exists here; the base destructor deletes it later.
    saveSettings();
}

bool HeadSetsSectionPanel::isPrintable() const
{
    return false;
}

void HeadSetsSectionPanel::readSettings()
{
    tableEditWidget->readSettings();
}

void HeadSetsSectionPanel::saveSettings()
{
    tableEditWidget->saveSettings();
}
