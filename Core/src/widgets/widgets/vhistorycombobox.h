#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QComboBox>
#endif

class VHistoryComboBoxModel;

// An editable combo box with a most-recently-used list kept in the settings store under
// "<object name>/<section name>". Shift+Del removes the top entry and saves the list.
class VAWIDGETS_EXPORT VHistoryComboBox : public QComboBox
{
    Q_OBJECT

public:
    VHistoryComboBox(const QString &name, const QString &section, int maxItems,
                     QWidget *parent = nullptr);

    VHistoryComboBoxModel *historyModel() const;
    QStringList items() const;
    // Shadows QComboBox::addItem: the text goes to the top of the history.
    void addItem(const QString &text);

    QString sectionName() const;
    // Reads the new section; the old one is not saved first.
    void setSectionName(const QString &name);
    void readSettings();
    void saveSettings();

signals:
    void itemSelected(const QString &text);

protected:
    bool event(QEvent *event) override;

private:
    void onActivated(int index);

    QString m_sectionName;
    VHistoryComboBoxModel *m_model;
};
