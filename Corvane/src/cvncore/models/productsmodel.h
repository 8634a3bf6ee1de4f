#pragma once

#include "cvncore_export.h"
#include "vabstracttablemodel.h"

#ifndef Q_MOC_RUN
#include <QStringList>
#endif

// The products list: per product model, ranges of build configuration revisions and the
// hardware configuration of the products built in each range. One process-wide instance.
class CVNCORE_EXPORT ProductsModel : public VAbstractTableModel
{
    Q_OBJECT

public:
    enum Columns {
        ProductNumberColumn = 0,
        StartRevColumn = 1,
        EndRevColumn = 2,
        HardwareConfigColumn = 3,
        ColumnCount = 4
    };

    static ProductsModel *instance();
    static void destroyInstance();

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool itemIsValid(const QModelIndex &index) const override;

    // Whether start..end overlaps another record of the product number of that row.
    bool revsOverlap(int row, const QString &start, const QString &end) const;
    // The starting revision of the product's first record with that hardware configuration.
    QString buildConfiguration(const QString &productNumber, int hardwareConfiguration) const;
    // Every revision defined for the product, sorted; ["A"] when it has no record.
    QStringList buildConfigurations(const QString &productNumber) const;
    QStringList buildConfigurations(const QModelIndex &index) const;
    // The hardware configuration of the first record covering the build configuration, else the
    // highest of the product's (at least 1).
    int hardwareConfiguration(const QString &productNumber, const QString &buildConfiguration) const;

private:
    explicit ProductsModel(QObject *parent = nullptr);

    QList<int> productRows(const QString &productNumber) const;
    QVariant cell(int row, int column) const;
    QString text(int row, int column) const;
    int hardware(int row) const;
};
