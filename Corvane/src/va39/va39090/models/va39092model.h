#pragma once

#include "va39091model.h"
#include "va39090_export.h"

// The VA39-092: a call switch on button 8 (legend "CALL", J1 pin 15 its output, so the pin's
// selector is retired) and no legend on button 11.
class VA39090_EXPORT Va39092Model : public Va39091Model
{
    Q_OBJECT

public:
    explicit Va39092Model(QObject *parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString connectorText(const int &connector, const int &pin) const override;
    QString productDescription() const override;
    QString productModel() const override;
    QString renderingPixMapName() const override;
    QVariant defaultValue(const int &row) const override;
    QVariant fromEmbedded(const int &row, const QByteArray &bytes) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
};
