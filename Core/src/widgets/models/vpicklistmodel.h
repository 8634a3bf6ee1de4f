#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QPersistentModelIndex>
#include <QSet>
#include <QStringListModel>
#endif

// The strings of a pick list, each with a check box and an optional description. The checked
// items are held by item, so the selection survives sorting and filtering through a proxy. The
// items checked by the last selection set from outside form the initial selection, which the
// check mode may protect.
class VAWIDGETS_EXPORT VPickListModel : public QStringListModel
{
    Q_OBJECT

public:
    enum SelectionMode { SingleSelection = 0, MultipleSelection = 1 };
    Q_ENUM(SelectionMode)
    enum CheckMode { CheckAndUncheck = 0, CheckOnly = 1, UncheckOnly = 2 };
    Q_ENUM(CheckMode)

    explicit VPickListModel(QObject *parent = nullptr);
    explicit VPickListModel(const QStringList &strings, QObject *parent = nullptr);

    void setStrings(const QStringList &strings, const QStringList &descriptions = QStringList());

    SelectionMode selectionMode() const;
    void setSelectionMode(SelectionMode mode);
    CheckMode checkMode() const;
    void setCheckMode(CheckMode mode);

    void setSelectedStrings(const QStringList &strings);
    void setSelectedStringIndexes(const QList<int> &indexes);
    QStringList selectedStrings() const;
    QList<int> selectedStringIndexes() const;
    int selectedCount() const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public slots:
    void clearSelection();
    void selectAll();

private:
    bool isChecked(const QModelIndex &index) const;
    QList<QPersistentModelIndex> checkedItems() const;

    // A list, not a hash: a persistent index changes its row (and so its hash) when rows move.
    QList<QPersistentModelIndex> m_selection;
    QSet<int> m_initialRows;
    QStringList m_descriptions;
    SelectionMode m_selectionMode = SingleSelection;
    CheckMode m_checkMode = CheckAndUncheck;
};
