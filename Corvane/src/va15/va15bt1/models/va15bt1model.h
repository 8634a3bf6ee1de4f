#pragma once

#include "va15001model.h"
#include "va15bt1_export.h"

#ifndef Q_MOC_RUN
#include <QStringList>
#endif

class QSettings;

// The VA15-BT1's configuration: the VA15-001's 20 rows and four of the Bluetooth module. The
// module rows have no memory place in the adapter: the product sends them to the module.
class VA15BT1_EXPORT Va15BT1Model : public Va15001Model
{
    Q_OBJECT

public:
    enum Rows { BtInputGainRow = 20, BtEnabledRow = 21, BtVolumeRow = 22, BtShowConsoleRow = 23, RowCount = 24 };
    // Module volume steps: 0 to BtVolumeMax.
    static constexpr int BtVolumeMax = 11;

    explicit Va15BT1Model(QObject *parent = nullptr);
    ~Va15BT1Model() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString productDescription() const override;
    QString productModel() const override;
    QString renderingPixMapName() const override;
    void readModelData(const bool &initial) override;
    QVariant fromEmbedded(const int &row, const QByteArray &bytes) const override;
    QByteArray toEmbedded(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    bool rowHasWidget(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;

    // The module's start-up command lines, in the level-table file's key order.
    QStringList wt32Init() const;

private:
    QSettings *m_levelSettings = nullptr;
    QStringList m_wt32Init;
};
