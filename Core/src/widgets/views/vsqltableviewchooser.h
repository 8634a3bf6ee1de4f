#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QModelIndex>
#include <QWidget>
#endif

class LhsProxyModel;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QUrl;
class QVBoxLayout;
class VTableView;

// Two lists for assigning records of one table to another: the available records on the left,
// the assigned ones on the right, and buttons that move the selected records across.
class VAWIDGETS_EXPORT VSqlTableViewChooser : public QWidget
{
    Q_OBJECT

public:
    explicit VSqlTableViewChooser(const QString &name, QWidget *parent = nullptr);

    virtual void setModels(QAbstractItemModel *lhsModel, QAbstractItemModel *rhsModel, int lhsKeyColumn,
                           int rhsKeyColumn);
    virtual void saveSettings();
    virtual void readSettings();

    void setParentIndex(const QModelIndex &index);
    QModelIndex parentIndex() const { return m_parentIndex; }

    VTableView *lhsView() const { return m_lhsView; }
    VTableView *rhsView() const { return m_rhsView; }
    LhsProxyModel *lhsProxyModel() const { return m_lhsProxy; }
    QPushButton *addButton() const { return m_addButton; }
    QPushButton *removeButton() const { return m_removeButton; }

signals:
    void linkClicked(const QUrl &url);
    void modelDataChanged(int applicable, int applied);

public slots:
    // A derived class reloads its models here.
    virtual void refresh();

protected slots:
    virtual void addButtonClicked();
    virtual void removeButtonClicked();
    // A derived class fills the new right-hand row from the left record here.
    virtual void rhsModelRowInserted(int row, const QModelIndex &lhsIndex);

private:
    void modelsChanged();

    VTableView *m_lhsView;
    VTableView *m_rhsView;
    QGroupBox *m_lhsGroupBox;
    QGroupBox *m_rhsGroupBox;
    QPushButton *m_addButton;
    QPushButton *m_removeButton;
    QVBoxLayout *m_lhsLayout;
    QVBoxLayout *m_rhsLayout;
    QVBoxLayout *m_buttonLayout;
    QHBoxLayout *m_mainLayout;
    QModelIndex m_parentIndex;
    LhsProxyModel *m_lhsProxy;
};
