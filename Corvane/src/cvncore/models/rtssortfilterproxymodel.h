#pragma once

#include "cvncore_export.h"
#include "rt.h"

#ifndef Q_MOC_RUN
#include <QSortFilterProxyModel>
#endif

// Shows the radios of a set of types over the radio table and keeps "Radio Not Installed"
// and the default entries on top in either sort order.
class CVNCORE_EXPORT RtsSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Transceivers and receivers (the bits of 5 also let every type through, see below).
    static constexpr int DefaultTypesFilter = 5;

    explicit RtsSortFilterProxyModel(QObject *parent = nullptr);

    Rt::RtTypes rtTypesFilter() const;
    void setRtTypesFilter(const Rt::RtTypes &filter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    Rt::RtTypes m_filter;
};
