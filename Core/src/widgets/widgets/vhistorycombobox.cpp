#include "vhistorycombobox.h"

#include "historysettings_p.h"
#include "vhistorycomboboxmodel.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

VHistoryComboBox::VHistoryComboBox(const QString &name, const QString &section, int maxItems,
                                   QWidget *parent)
    : QComboBox(parent), m_sectionName(section)
{
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(QComboBox::InsertAtTop);
    setDuplicatesEnabled(true);
    m_model = new VHistoryComboBoxModel(maxItems, this);
    setModel(m_model);
    readSettings();
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VHistoryComboBox::onActivated);
}

VHistoryComboBoxModel *VHistoryComboBox::historyModel() const
{
    return m_model;
}

QStringList VHistoryComboBox::items() const
{
    return m_model->stringList();
}

void VHistoryComboBox::addItem(const QString &text)
{
    m_model->pushTopItem(text);
}

QString VHistoryComboBox::sectionName() const
{
    return m_sectionName;
}

void VHistoryComboBox::setSectionName(const QString &name)
{
    m_sectionName = name;
    readSettings();
}

void VHistoryComboBox::readSettings()
{
    clear();
    const QStringList entries = HistorySettings::read(this, m_sectionName);
    if (!entries.isEmpty())
        m_model->setStringList(entries);
}

void VHistoryComboBox::saveSettings()
{
    HistorySettings::write(this, m_sectionName, items());
}

bool VHistoryComboBox::event(QEvent *event)
{
    if (HistorySettings::isShiftDelete(event)) {
        if (m_model->removeTopItem()) {
            saveSettings();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        // Deferred, after Qt has placed the cursor.
        QTimer::singleShot(0, lineEdit(), &QLineEdit::selectAll);
    } else if (event->type() == QEvent::FocusOut) {
        QTimer::singleShot(0, lineEdit(), &QLineEdit::deselect);
    }
    return QComboBox::event(event);
}

void VHistoryComboBox::onActivated(int index)
{
    m_model->pushTopActivated(index);
    setCurrentIndex(0);
    emit itemSelected(currentText());
}
