/*
 * Offers a dialog whose strings, ticks and modes belong to a VPickListModel, while a filter proxy
 * decides which strings are visible. Callers set the modes, strings and ticks, show the dialog and
 * then read back the ticked strings or their indexes. The protected slots keep the status line in
 * step with the model and the filter.
 */
#pragma once

#include "vawidgets_export.h"
#include "vbasedialog.h"
#include "vpicklistmodel.h"

class QAbstractItemModel;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QSortFilterProxyModel;
class VSearchLineEdit;

// Ticks one or several strings of a list, with a filter box, "All" and "None", and a status
// line that counts the ticked and the shown strings.
class VAWIDGETS_EXPORT VPickListDialog : public VBaseDialog
{
    Q_OBJECT

public:
    // The values equal those of VPickListModel because setSelectionMode() and setCheckMode() cast
    // from one enum to the other.
    enum SelectionMode {
        SingleSelection = VPickListModel::SingleSelection,
        MultipleSelection = VPickListModel::MultipleSelection
    };
    Q_ENUM(SelectionMode)
    enum CheckMode {
        CheckAndUncheck = VPickListModel::CheckAndUncheck,
        CheckOnly = VPickListModel::CheckOnly,
        UncheckOnly = VPickListModel::UncheckOnly
    };
    Q_ENUM(CheckMode)

    VPickListDialog();

    void setTitleLabelText(const QString &text);

    void setSelectionMode(const SelectionMode &mode);
    SelectionMode selectionMode() const;
    void setCheckMode(CheckMode mode);
    CheckMode checkMode() const;

    void setStrings(const QStringList &strings, const QStringList &descriptions = QStringList());
    void setSelectedStrings(const QStringList &strings);
    // Indexes go to and from m_model unmapped, so they are not row numbers of model() while a
    // filter is active.
    void setSelectedStringIndexes(const QList<int> &indexes);
    QStringList selectedStrings() const;
    QList<int> selectedStringIndexes() const;

    // The model the list shows: the filter proxy.
    QAbstractItemModel *model() const;
    // The source model behind the proxy, with the filtered-out strings included.
    VPickListModel *pickListModel() const;

    void readSettings() override;
    void saveSettings() override;

protected slots:
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                       const QVector<int> &roles);
    void updateStatusLabel();
    void onFilterStartsWithStateChanged(int state);
    void onFilterTextChanged(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *m_allButton;
    QPushButton *m_noneButton;
    QLabel *m_titleLabel;
    QCheckBox *m_startsWithCheckBox;
    VSearchLineEdit *m_filterEdit;
    QListView *m_listView;
    QLabel *m_statusLabel;
    QHBoxLayout *m_statusLayout;
    VPickListModel *m_model;
    QSortFilterProxyModel *m_proxy;
};
