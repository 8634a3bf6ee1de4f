#pragma once

#include "vch3001model.h"
#include "vch3070_export.h"

// The VCH3-070 control head: the VCH3-001's rows and, from row 38 on, one receive volume knob
// per receiver. The knob rows have no memory place: they live in data files and on the links.
class VCH3070_EXPORT Vch3070Model : public Vch3001Model
{
    Q_OBJECT

public:
    enum Vch3070Rows {
        FirstRxVolumeRow = 38, // COM1
        Nav12RxVolumeRow = 44,
        Nav34RxVolumeRow = 45,
        LastRxVolumeRow = 45,
        Vch3070RowCount = 46
    };

    explicit Vch3070Model(QObject *parent = nullptr);
    ~Vch3070Model() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QString productDescription() const override;
    QString productModel() const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant fromEmbedded(const int &row, const QByteArray &bytes) const override;

    static bool isRxVolumeRow(const int &row);
};
