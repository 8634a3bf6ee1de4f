#pragma once

#include "cvnmodel.h"
#include "va39001_export.h"

#ifndef Q_MOC_RUN
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#endif

class CvnWav;
class LegendsConvertTableModel;
class QSettings;

// The VA39-001 audio controller's configuration: 101 rows, one per value, numbered as the whole
// plug-in (and every VA39 variant) names them. The variant models redefine single rows by number
// and override the row-group operations rather than repeating the rules.
class VA39001_EXPORT Va39001Model : public CvnModel
{
    Q_OBJECT

public:
    // Rows that other classes of the plug-in and the variants name.
    enum Rows {
        CommentsRow = 0,
        FirstButtonRow = 1,
        LastButtonRow = 19,
        FirstRtRow = 20,
        DirectRtRow = 31,
        PaRtRow = 32,
        FirstRxInputLevelRow = 33,
        LastRxInputLevelRow = 44,
        RxAudioDetectorLevelRow = 45,
        RxCompositeOutputLevelRow = 46,
        FirstTxLevelRow = 47,
        PaTxLevelRow = 52,
        TxTimeoutRow = 53,
        TxDuplexRow = 54,
        SideToneRxLevelRow = 55,
        SideTonePaLevelRow = 56,
        MultiFunctionSwitchRow = 57,
        J1Pin14Row = 58,
        J1Pin15Row = 59,
        J1Pin16Row = 60,
        J2Pin6Row = 61,
        J2Pin11Row = 62,
        J2Pin12Row = 63,
        J2Pin13Row = 64,
        MuteAudioRxRow = 65,
        MuteAudioIcsRow = 66,
        MuteAudioAlertRow = 67,
        MuteAudioMusicRow = 68,
        CvrRtRow = 69,
        CvrOutputLevelRow = 70,
        CvrOutputLevelDoubleRow = 71,
        CvrOutputLevelHalfRow = 72,
        MusicOutputLevelRow = 73,
        MusicAttenuationLevelRow = 74,
        MusicRearSelectorRow = 75,
        MusicLeftInputLevelRow = 76,
        MusicRightInputLevelRow = 77,
        IcsTypeRow = 78,
        IcsType1LoadsRow = 79,
        IcsType2LoadsRow = 80,
        LightingInputLevelRow = 81,
        VoxOffDelayTimeRow = 82,
        VoxPaxDropCordRow = 83,
        AlertsStoreInFileRow = 84,
        FirstAlertAudioFileRow = 85,
        FirstAlertLevelRow = 88,
        ThirdCrewTxRow = 91,
        FourthCrewRow = 92,
        ThirdCrewIcsRow = 93,
        Alert2EnableRow = 94,
        Mfsw2EnableRow = 95,
        CallEnableRow = 96,
        PaPttEnableRow = 97,
        FirstAlertAudioDataRow = 98,
        LastAlertAudioDataRow = 100,
        RowCount = 101
    };

    // The legend list of a button row: a key of the legends group of the level-table file.
    enum Va39Roles { LegendGroupRole = Qt::UserRole + 9 };

    static constexpr const char *LevelTableFile = "va39001/va39001.dat";
    static constexpr const char *DefaultLegendsGroup = "Legends";

    explicit Va39001Model(QObject *parent = nullptr);
    ~Va39001Model() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void afterCreated() override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    int modelVersion() const override;
    QString productType() const override;
    QString productFamily() const override;
    QString productModel() const override;
    QString renderingPixMapName() const override;
    void readModelData(const bool &initial) override;
    bool rowEffectsConnectors(const int &row) const override;
    // Pin and interconnect-box texts of the connector sheets (va39001modelconnectors.cpp).
    QString connectorText(const int &connector, const int &pin) const override;
    QString interfaceText(const int &connector, const int &box) const override;
    QVariant fromEmbedded(const int &row, const QByteArray &bytes) const override;
    QByteArray toEmbedded(const int &row) const override;
    QVariant buttonsEnableRole(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant name2DisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
    // Rows and recorded alerts in a configuration data file (va39001modelfile.cpp).
    void readData(QSettings &settings) override;
    void writeData(QSettings &settings) override;
    bool holdsData(const QSettings &settings) const override;
    bool acceptsValue(const int &row, const QString &text) const override;
    // The pin choices a read works back from the unit's pins, whatever choices a variant offers.
    bool readCanShow(const int &row, const QString &text) const override;
    // A legend row takes one of its legends, or one the user makes at the legend length.
    QStringList valueChoices(const int &row) const override;
    int legendLength(const int &row) const override;
    void fromJsonObject(const QJsonObject &object) override;
    QJsonObject toJsonObject() const override;

    // Row groups and counts; a variant with other rows overrides these.
    virtual QList<int> transceiverRows() const;
    virtual QList<int> receiverRows() const;
    virtual QList<int> paRows() const;
    virtual QList<int> cvrRows() const;
    virtual QList<int> alertAudioDataRows() const;
    virtual QList<int> alertAudioFileRows() const;
    virtual QList<int> alertAudioLevelRows() const;
    virtual int firstAlertAudioDataRow() const;
    virtual int lastAlertAudioDataRow() const;
    virtual int alertCount() const;
    virtual int buttonLegendCount() const;
    virtual int receiveLevelCount() const;
    virtual int rtCount() const;
    virtual int transmitLevelCount() const;
    // The button row whose legend names an RT row (rows 20 and above).
    virtual int rtButtonModelRow(const int &row) const;

    // The level-table group that lists the buttons' legend choices.
    QString legendsGroupName() const;
    void setLegendsGroupName(const QString &name);
    // Null until the level tables were first read.
    LegendsConvertTableModel *legendsConvertTable() const;
    // One audio object per recordable alert, made by afterCreated.
    QList<CvnWav *> alertAudio() const;
    // Interface box number of the J1 and J2 interconnect drawings to the RT row filling it.
    QMap<int, int> &j1InterfaceMap();
    QMap<int, int> &j2InterfaceMap();
    const QMap<int, int> &j1InterfaceMap() const;
    const QMap<int, int> &j2InterfaceMap() const;

protected:
    // Reader of files written by program version 0 (va39001modelfile.cpp).
    void readV0Data(QSettings &settings);

    // An alert a data file stores: the row of its file name, its keys, the stored path and audio.
    struct StoredAlert
    {
        int alert;
        int fileRow;
        QString fileKey;
        QString dataKey;
        QString storedPath;
        QByteArray base64;
    };
    // Puts stored alerts in the alerts folder and their rows; a refused one is told (a box, or in
    // an all-or-nothing read the log and a refused key, with nothing restored). throughModel sets
    // the file rows through setData, as the current layout does.
    void restoreStoredAlerts(const QList<StoredAlert> &alerts, bool throughModel);

    // The legend of a button row: its current value as text.
    QString legend(const int &row) const;
    // A row's current value read as an integer.
    int rowInteger(const int &row) const;
    // A pin-configuration row's edit value as an integer: a variant may fix a pin's value there.
    int pinSetting(const int &row) const;
    // The model's own setData of column 0 in the edit role.
    bool setRowValue(const int &row, const QVariant &value);
    // dataChanged for one cell of a row.
    void notifyRow(const int &row, const int &column = CurrentValueColumn);
    // The level-table text nearest to the receive (or transmit) level of the radio in an RT row.
    QString radioLevelEntry(const int &row, const int &rtRow, const bool &transmit) const;

private:
    QString rtText(const int &radioId) const;
    QStringList labels(const int &row, const int &count) const;
    QStringList legendChoices(const int &row) const;
    // The bytes of the last entry of a level table (0 when it has no code for it).
    QByteArray lastEntryCode(const int &row) const;

    LegendsConvertTableModel *m_legendsConvert = nullptr;
    QString m_legendsGroupName;
    QList<CvnWav *> m_alertAudio;
    QMap<int, int> m_j1InterfaceMap;
    QMap<int, int> m_j2InterfaceMap;
};
