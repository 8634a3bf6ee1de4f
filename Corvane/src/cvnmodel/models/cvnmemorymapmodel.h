#pragma once

#include "cvnmodel_export.h"

#ifndef Q_MOC_RUN
#include <QSortFilterProxyModel>
#endif

// A proxy over a product model that, with its memory-map order on, shows only the rows with a
// memory place, ordered as the product's memory is laid out: by bus, by device, then by place,
// with a device's potentiometer levels and expander pins and ports before its EEPROM fields.
// With the order off it passes the source through. It reads the source only through the item
// model interface (edit role of the memory columns), so it works over any product model.
class CVNMODEL_EXPORT CvnMemoryMapModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CvnMemoryMapModel(QObject *parent = nullptr);

    bool sortEnabled() const;
    // On: sorts by the memory field column; off: back to source order. Re-filters either way.
    void setSortEnabled(bool enabled);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool m_sortEnabled = false;
};
