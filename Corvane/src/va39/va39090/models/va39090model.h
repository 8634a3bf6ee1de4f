#pragma once

#include "va39001modelv2.h"
#include "va39090_export.h"

// The VA39-090's configuration: the second-revision VA39-001 rows with the receivers on RT 7
// and RT 10, their input levels and the ICS tie-line settings retired, and four ICS level rows
// (98 to 101) on the potentiometer wipers those rows had. The alert audio moves to rows 102 to
// 104. Every row it does not name is the VA39-001's.
class VA39090_EXPORT Va39090Model : public Va39001Modelv2
{
    Q_OBJECT

public:
    enum Va39090Rows {
        IcsOutputLevelRow = 98,
        IcsInput1LevelRow = 99,
        IcsInput2LevelRow = 100,
        IcsType1LoadsLevelRow = 101, // an engineering setting, shown with "-rd" only
        FirstAlertDataRow = 102,
        LastAlertDataRow = 104,
        Va39090RowCount = 105
    };

    // Connector numbers of the sheets' pin texts.
    enum Va39090Connectors { P1Connector = 0, P2Connector = 1, P3Connector = 2, J1Connector = 3, J2Connector = 4 };

    static constexpr const char *IcsLevelTableFile = "va39090/va39090.dat";

    explicit Va39090Model(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Pin and interconnect-box texts of the sheets (va39090modelconnectors.cpp).
    QString connectorText(const int &connector, const int &pin) const override;
    QString interfaceText(const int &connector, const int &box) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    void readModelData(const bool &initial) override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    bool rowHasWidget(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;

    QList<int> receiverRows() const override;
    int firstAlertAudioDataRow() const override;
    int lastAlertAudioDataRow() const override;

protected:
    // The level-table file of the four ICS tables, under the products folder.
    virtual QString icsLevelTableFile() const;
    // The fixed state of the MUS switch's rear music selector function.
    virtual int rearMusicSelector() const;
};
