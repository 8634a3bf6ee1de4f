/*
 * Mirrors the entries of an editable combo box in a settings list chosen by the widget and its
 * section name. Entries are loaded by readSettings(), grow as the user presses Enter, and go back
 * through saveSettings(), which the owner has to call because nothing here saves on destruction.
 */
#include "vpersistentcombobox.h"

#include "deletehighlighteditemwhenshiftdelpressedeventfilter.h"
#include "historysettings_p.h"

VPersistentComboBox::VPersistentComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::InsertAlphabetically);
    setStatusTip(tr("Enter regex filter, press Enter to save in the list. Press Shift-Del to "
                    "remove current item from the list."));
    installEventFilter(new DeleteHighlightedItemWhenShiftDelPressedEventFilter(this));
}

QString VPersistentComboBox::sectionName() const
{
    return m_sectionName;
}

void VPersistentComboBox::setSectionName(const QString &name)
{
    // Must run while the old name is still set; after the assignment the old entries would be
    // written under the new section.
    saveSettings();
    m_sectionName = name;
    readSettings();
}

QStringList VPersistentComboBox::items() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i) {
        const QString text = itemText(i);
        // The first of several equal texts is kept, so repeated entries never reach the settings.
        if (!texts.contains(text))
            texts << text;
    }
    return texts;
}

void VPersistentComboBox::readSettings()
{
    clear();
    QStringList entries = HistorySettings::read(this, m_sectionName);
    // Without stored entries the box gets one blank item, so that it starts with no filter text.
    if (entries.isEmpty())
        entries << QString();
    addItems(entries);
}

void VPersistentComboBox::saveSettings()
{
    HistorySettings::write(this, m_sectionName, items());
}
