/*
 * Hosts one table editor and ties its saved layout to the panel's life: restored on installation,
 * saved on destruction.
 */
#include "tableeditsectionpanel.h"

#include "tableeditwidget.h"

#include <QVBoxLayout>

TableEditSectionPanel::TableEditSectionPanel(const QString &name, QWidget *parent)
    : SectionPanel(nullptr, name, parent)
{
    setIconName(QStringLiteral(":images/file"));
}

TableEditSectionPanel::~TableEditSectionPanel()
{
    // The editor still exists here, since Qt deletes child widgets only later, in the base
    // destructor.
    saveSettings();
}

bool TableEditSectionPanel::isPrintable() const
{
    return false;
}

void TableEditSectionPanel::setTableEditWidget(TableEditWidget *editor)
{
    tableEditWidget = editor;
    mainLayout->addWidget(editor);
    editor->readSettings();
}

void TableEditSectionPanel::readSettings()
{
    // Does nothing until an editor is installed.
    if (tableEditWidget)
        tableEditWidget->readSettings();
}

void TableEditSectionPanel::saveSettings()
{
    if (tableEditWidget)
        tableEditWidget->saveSettings();
}

void TableEditSectionPanel::setListName(const QString &name)
{
    setTitle(name);
    // Without a model setTitle leaves the header title alone.
    headerTitle = name;
}
