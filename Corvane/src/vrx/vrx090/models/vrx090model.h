#pragma once

#include "vrx001modelv2.h"
#include "vrx090_export.h"

// The VRX-090: a VRX-001 of the second hardware version whose fourth and fifth navigation
// receivers (buttons 10 and 11) give way to two ICS inputs and an ICS output. Their four levels
// take the wipers of rows 42, 43, 79 and 80, which fall out of use; the alerts' audio follows
// after them.
class VRX090_EXPORT Vrx090Model : public Vrx001Modelv2
{
    Q_OBJECT

public:
    enum Vrx090Rows {
        IcsOutputLevelRow = 135,
        IcsInput1LevelRow = 136,
        IcsInput2LevelRow = 137,
        IcsType1LoadsLevelRow = 138, // an engineering setting, shown with "-rd" only
        FirstAlertDataRow = 139,
        LastAlertDataRow = 141,
        Vrx090RowCount = 142
    };

    static constexpr const char *IcsLevelTableFile = "vrx090/vrx090.dat";

    explicit Vrx090Model(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString connectorText(const int &connector, const int &pin) const override;
    QString interfaceText(const int &connector, const int &box) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    QString renderingPixMapName() const override;
    void readModelData(const bool &initial) override;
    QVariant defaultValue(const int &row) const override;
    QVariant nameDisplayRole(const int &row) const override;
    bool rowHasWidget(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;

    QList<int> receiverRows() const override;
    int firstAlertAudioDataRow() const override;
    int lastAlertAudioDataRow() const override;
};
