#pragma once

#include "va39001model.h"
#include "va39r04_export.h"

// The VA39-R04's configuration: the VA39-001 rows with one transceiver, one alert and a fixed
// pin configuration, followed by the mode of operation (ICS expansion or one of two headset
// expansions), the ICS tie line's mode and Andrea levels, the headset-expansion views of the
// COM1 and DIRECT levels, the VOX control and the labels of the contacts the mode reassigns.
class VA39R04_EXPORT Va39R04Model : public Va39001Model
{
    Q_OBJECT

public:
    enum Va39R04Rows {
        ModeOfOperationRow = 98,
        IcsModeRow = 99,
        AndreaOutputLevelRow = 100,
        AndreaInputLevelRow = 101,
        HeadsetOutputLevelRow = 102,
        HeadsetMicOutputRow = 103,
        HeadsetPhonesInputRow = 104,
        HeadsetDirectInputRow = 105,
        VoxControlRow = 106,
        FirstPinLabelRow = 107,
        LastPinLabelRow = 123,
        AlertDataRow = 124,
        Va39R04RowCount = 127
    };

    // Values of the mode of operation (row 98) and of the ICS mode (row 99).
    enum ModesOfOperation { IcsExpansion = 0, HeadsetExpansionA = 1, HeadsetExpansionB = 2 };
    enum IcsModes { IcsType1 = 0, IcsType2 = 1, IcsAndrea = 2 };

    static constexpr const char *LevelTableFile = "va39r04/va39r04.dat";
    static constexpr const char *OutputLevelsGroup = "IcsOutputLevels";
    static constexpr const char *InputLevelsGroup = "IcsInputLevels";

    explicit Va39R04Model(QObject *parent = nullptr);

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
    QVariant fromEmbedded(const int &row, const QByteArray &bytes) const override;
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
    QString connectorText(const int &connector, const int &pin) const override;
    QString interfaceText(const int &connector, const int &box) const override;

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
    // The ICS levels of the level-table file, then the headset-expansion views bound to the
    // VA39-001 tables of the rows they mirror.
    static void readIcsLevels(Va39001Model *model, const char *file, const bool &initial);

private:
    // A row's edit value as text.
    QString rowText(const int &row) const;
    // A cell of the contact and box tables: its text, after a row's legend or as the VOX input.
    QString cellText(const int &source, const char *text) const;
    // dataChanged for rows first to last, column 0.
    void notifyRows(const int &first, const int &last);
};
