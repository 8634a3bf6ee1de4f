#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QStringListModel>
#endif

// A most-recently-used list: entries enter at the top, chosen entries move to the top, and new
// entries never make the list longer than its maximum.
class VAWIDGETS_EXPORT VHistoryComboBoxModel : public QStringListModel
{
    Q_OBJECT

public:
    explicit VHistoryComboBoxModel(int maxItems, QObject *parent = nullptr);

    int maxItems() const;
    void pushTopItem(const QString &text);

    // Puts the text at the top (the entry at index itself is not overwritten).
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

public slots:
    void pushTopActivated(int index);
    bool removeTopItem();

private:
    int m_maxItems;
};
