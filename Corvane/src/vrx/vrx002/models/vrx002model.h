#pragma once

#include "vrx001model.h"
#include "vrx002_export.h"

// The VRX-002: a VRX-001 of the first hardware version with discrete COM select and TX PTT lines
// on J2 pins 6, 11 and 12, and no recorded alerts: the alert rows stay, out of use.
class VRX002_EXPORT Vrx002Model : public Vrx001Model
{
    Q_OBJECT

public:
    explicit Vrx002Model(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString connectorText(const int &connector, const int &pin) const override;
    QString interfaceText(const int &connector, const int &box) const override;
    QString productDescription() const override;
    QString productModel() const override;
    QString renderingPixMapName() const override;
    QVariant buttonsEnableRole(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;

    QList<int> alertAudioFileRows() const override;
    QList<int> alertAudioLevelRows() const override;
    int alertCount() const override;
};
