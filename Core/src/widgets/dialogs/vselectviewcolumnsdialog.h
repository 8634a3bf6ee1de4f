#pragma once

#include "vawidgets_export.h"
#include "vbasedialog.h"

class QAbstractItemView;
class QCheckBox;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// Lets the user choose the visible columns of a table or tree view. Columns whose title does
// not begin with an upper-case letter are internal and listed only with "Display All".
class VAWIDGETS_EXPORT VSelectViewColumnsDialog : public VBaseDialog
{
    Q_OBJECT

public:
    explicit VSelectViewColumnsDialog(QAbstractItemView *view);
    ~VSelectViewColumnsDialog() override;

    void showColumns();
    // The model column whose title, shown on one line, reads like the list item; -1 if none.
    int modelColumn(int listRow) const;

    void readSettings() override;
    void saveSettings() override;

public slots:
    void accept() override;

protected slots:
    void onShowAllStateChanged(int state);
    void onSelectAllClicked();
    void onSelectNoneClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString showAllKey() const;
    void setAllChecked(Qt::CheckState state);

    QCheckBox *m_showAllCheckBox;
    QPushButton *m_selectAllButton;
    QPushButton *m_selectNoneButton;
    QListWidget *m_columnList;
    QAbstractItemView *m_view;
    QVBoxLayout *m_contentLayout;
};
