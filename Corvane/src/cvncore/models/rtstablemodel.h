#pragma once

#include "cvncore_export.h"
#include "oldvabstracttablemodel.h"

#ifndef Q_MOC_RUN
#include <QHash>
#include <QMutex>
#endif

// The program's one radio table: one Rt per row, base radios (ids below 200) first, then the
// user's radios. Column 9 is the computed select string offered by the radio selectors.
class CVNCORE_EXPORT RtsTableModel : public OldVAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { SelectStringColumn = 9, ColumnCount = 10 };
    // Role of the list of type texts that type editors offer.
    static constexpr int LookupListRole = Qt::UserRole + 2;
    static constexpr int FirstUserRtId = 200;
    static constexpr int MaxRows = 255;

    static RtsTableModel *instance();
    static void destroyInstance();

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    VAbstractDataObject *newDataObject() override;
    VAbstractDataObject *newDataObject(const VAbstractDataObject *other) override;

    void clear();
    int nextUserRtId() const;
    void setNextUserRtId(const int &id);

    int rtId(const QModelIndex &index) const;
    bool isBaseRt(const QModelIndex &index) const;
    int baseRtsCount() const;
    int userRtsCount() const;
    int rtType(const QModelIndex &index) const;
    bool includeInRxList(const QModelIndex &index) const;
    QString rtName(const QModelIndex &index) const;
    QString rtModel(const QModelIndex &index) const;
    double rxLevel(const QModelIndex &index) const;
    double txLevel(const QModelIndex &index) const;

    QModelIndex locateRtId(const unsigned int &id) const;
    QModelIndex locateRt(const QString &manufacturer, const QString &model) const;

public slots:
    bool submit() override;
    void revert() override;

private:
    explicit RtsTableModel(QObject *parent = nullptr);

    QVariant cell(const QModelIndex &index, int column, int role) const;
    QString selectString(const QModelIndex &index) const;
    void forgetIdRows();

    static RtsTableModel *s_instance;

    int m_nextUserRtId = 0;
    int m_committedNextUserRtId = 0;

    // The first row of each id as its cell's text, as a search of the table finds it; built when
    // an id is looked up, forgotten when the table changes.
    mutable QMutex m_idRowsMutex;
    mutable QHash<QString, int> m_idRows;
    mutable bool m_idRowsKnown = false;
};
