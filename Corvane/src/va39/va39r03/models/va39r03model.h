#pragma once

#include "va39001model.h"
#include "va39r03_export.h"

// The VA39-R03 remote-mount audio controller's configuration: the VA39-001 rows with one
// transceiver, one alert and a fixed pin configuration, followed by the ICS tie line (mode of
// operation, tie line mode, ICS-to-microphone level), the fifteen pin label rows that follow the
// mode of operation, and the one alert's audio. Every row it does not name is the VA39-001's.
class VA39R03_EXPORT Va39R03Model : public Va39001Model
{
    Q_OBJECT

public:
    enum Va39R03Rows {
        ModeOfOperationRow = 98, // 0 ICS expansion, 1 headset expansion
        IcsTieLineModeRow = 99,  // 0 bidirectional, 1 Andrea, 2 GMA headset expansion
        IcsOutToMicRow = 100,    // reaches the product through row 80 in tie mode 2
        FirstPinLabelRow = 101,
        J2Pin11LabelRow = 109,
        LastPinLabelRow = 115,
        AlertDataRow = 116,
        Va39R03RowCount = 119
    };

    enum IcsTieLineModes { BidirectionalTieLine = 0, AndreaTieLine = 1, GmaHeadsetExpansion = 2 };

    static constexpr const char *LevelTableFile = "va39r03/va39r03.dat";
    static constexpr const char *IcsOutToMicLevelsGroup = "IcsOutToMicLevels";

    explicit Va39R03Model(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    void readModelData(const bool &initial) override;
    bool rowEffectsConnectors(const int &row) const override;
    QByteArray toEmbedded(const int &row) const override;
    QVariant buttonsEnableRole(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
    bool acceptsValue(const int &row, const QString &text) const override;
    // The pin labels follow the mode: a read shows in them what it shows in the mode.
    bool readCanShow(const int &row, const QString &text) const override;

protected:
    // An earlier version saved in the pin labels the mode's byte as it read it.
    QString earlierReadValue(const int &row, const QString &text, int *byte) const override;

public:
    // The J1 and J2 pins and interconnect boxes of the current modes (sheets 0 and 3 J1, 1 and
    // 4 J2); the VA39-001's elsewhere.
    QString connectorText(const int &sheet, const int &pin) const override;
    QString interfaceText(const int &sheet, const int &box) const override;

    QList<int> transceiverRows() const override;
    QList<int> receiverRows() const override;
    QList<int> paRows() const override;
    QList<int> cvrRows() const override;
    QList<int> alertAudioFileRows() const override;
    QList<int> alertAudioLevelRows() const override;
    int firstAlertAudioDataRow() const override;
    int lastAlertAudioDataRow() const override;
    int alertCount() const override;

    // The second-revision place of a row this model adds; null for the others.
    static const char *secondRevisionAddress(const int &row);

protected:
    // The model's level-table file becomes the given one; the first read makes the
    // ICS-to-microphone levels of row 100 from it.
    static void readIcsOutToMicLevels(Va39001Model *model, const char *file, const bool &initial);

private:
    // The value labels of a choice row of this model; empty for the others.
    QStringList choiceLabels(const int &row) const;

    // While received bytes are taken in: what the product holds is kept as it is.
    bool m_takingReceivedBytes = false;
};
