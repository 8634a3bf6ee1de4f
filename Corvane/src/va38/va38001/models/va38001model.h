#pragma once

#include "cvnmodel.h"
#include "va38001_export.h"

#ifndef Q_MOC_RUN
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#endif

class LegendsConvertTableModel;
class QSettings;

// The VA38-001 dual audio controller's configuration: 123 rows, one per value, numbered as the
// whole plug-in and the VA38 variants name them. The variants call the statics for the rows
// they keep and override the relations and row groups rather than repeating the rules.
class VA38001_EXPORT Va38001Model : public CvnModel
{
    Q_OBJECT

public:
    // Rows that other classes of the plug-in and the variants name.
    enum Rows {
        CommentsRow = 0,
        FirstLegendRow = 1,
        LastStoredLegendRow = 13,
        LastLegendRow = 23,
        FirstRtRow = 24,
        LeftCvrRtRow = 37,
        RightCvrRtRow = 38,
        FirstRxInputLevelRow = 39,
        LastRxInputLevelRow = 51,
        FirstTxLevelRow = 58,
        LastTxLevelRow = 63,
        TxTimeoutRow = 64,
        Com5DuplexRow = 65,
        Com6SideToneRow = 68,
        LeftCvrOutputLevelRow = 69,
        RightCvrOutputLevelRow = 72,
        IcsTypeRow = 75,
        IcsType1LoadsRow = 76,
        IcsType2LoadsRow = 77,
        LightingVoltageRow = 78,
        MusicLeftInputLevelRow = 83,
        MusicRightInputLevelRow = 84,
        VoxDelayRow = 85,
        LeftSimulcastEnableRow = 94,
        RightSimulcastEnableRow = 100,
        SimulcastLabelRow = 101,
        PaxAssignmentRow = 102,
        J1Pin1Row = 105,
        J1Pin13Row = 106,
        J1Pin14Row = 107,
        J1Pin15Row = 108,
        J2Pin6Row = 109,
        J2Pin23Row = 110,
        J2Pin40Row = 111,
        J3Pin15Row = 112,
        DirectAudioRoutingRow = 113,
        FirstExpanderRow = 114,
        LastExpanderRow = 122,
        RowCount = 123
    };

    // The legend list of a legend row: a key of the legends group of the level-table file.
    enum Va38Roles { LegendListRole = Qt::UserRole + 9 };

    static constexpr const char *LevelTableFile = "va38001/va38001.dat";
    static constexpr const char *DefaultLegendsGroup = "Legends";
    // The transmit level rows of early products use the table bound to this key.
    static constexpr int EarlyTxLevelsKey = 1000;
    static constexpr int LastEarlySerialNumber = 3018;

    explicit Va38001Model(QObject *parent = nullptr);
    ~Va38001Model() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    LookUpTable *lookupTable(const int &row) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    int modelVersion() const override;
    QString productType() const override;
    QString productFamily() const override;
    QString productModel() const override;
    QString renderingPixMapName() const override;
    void readModelData(const bool &initial) override;
    bool rowEffectsConnectors(const int &row) const override;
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
    bool acceptsValue(const int &row, const QString &text) const override;
    // A legend row takes one of its legends, or one the user makes at the legend length.
    QStringList valueChoices(const int &row) const override;
    int legendLength(const int &row) const override;
    // A legend a file holds as it was stored, cut to its four bytes, reads as its choice.
    QString valueOfFileText(const int &row, const QString &text) const override;
    void fromJsonObject(const QJsonObject &object) override;
    QJsonObject toJsonObject() const override;
    QString connectorText(const int &connector, const int &pin) const override;
    QString interfaceText(const int &connector, const int &box) const override;

    // Relations between rows; a variant with other rows overrides these.
    virtual int assignedRt(const int &row) const;
    virtual int buddyRow(const int &row) const;
    virtual QList<int> transceiverRows() const;
    virtual QList<int> transmitLevelRows() const;
    virtual QList<int> receiverRows() const;
    virtual QList<int> receiveLevelRows() const;
    virtual QList<int> cvrRows() const;
    virtual int rtButtonLabelRow(const int &row) const;
    virtual QString rtButtonLegend(const int &row) const;

    // The rules' halves that a derived model reuses for the rows it keeps.
    static QVariant _headerData(const Va38001Model *model, int section, Qt::Orientation orientation, int role);
    static Qt::ItemFlags _flags(const Va38001Model *model, const QModelIndex &index);
    // The pin and equipment-box texts of the wiring sheets (connector 0 P1, 1 P2, 2 P3, 3 J1,
    // 4 J2, 5 J3; a J sheet shows its P connector's pins); "Undefined" outside the tables.
    // They read the model through its virtual operations, so a variant's legends, radios and
    // interface maps show on its sheets.
    static QString _connectorText(const Va38001Model *model, const int &connector, const int &pin);
    static QString _interfaceText(const Va38001Model *model, const int &connector, const int &box);

    // Rules the VA38 products share whatever their rows; they read the model they are given.
    // The ICS tie line's rows: the type pin and the two loads potentiometers.
    struct IcsRows
    {
        int type;
        int type1Loads;
        int type2Loads;
    };
    // The entry of the row's level table nearest to the receive or transmit level of the radio
    // chosen in rtRow; the base default when the row has no table.
    static QString _radioLevelEntry(const CvnModel *model, const int &row, const int &rtRow, const bool &transmit);
    // The ICS rows' bytes: the type pin is stored inverted, and the loads potentiometer of the
    // type not chosen gets its table's last code. Any other row keeps the bytes given.
    static QByteArray _icsToEmbedded(const CvnModel *model, const IcsRows &rows, const int &row, const QByteArray &bytes);
    // Their values: a loads code that is the table's last, or none of its codes, reads as the
    // first entry. Any other row keeps the value given.
    static QVariant _icsFromEmbedded(const CvnModel *model, const IcsRows &rows, const int &row, const QByteArray &bytes,
                                     const QVariant &value);
    // Their defaults: the loads of the type not chosen start at the first entry, as a read and a
    // change of type leave them. Any other row keeps the default given.
    static QVariant _icsDefault(const CvnModel *model, const IcsRows &rows, const int &row, const QVariant &value);
    // An interconnect box holding the radio chosen in a row: its manufacturer and, on a second
    // line, its model; empty when the manufacturer is (a radio the table does not hold).
    static QString _radioBoxText(const CvnModel *model, const int &row);

    QString legendsGroupName() const;
    // Null until the level tables were first read.
    LegendsConvertTableModel *legendsConvertTable() const;
    // Interface box number of the J1 and J2 interconnect drawings to the RT row filling it.
    // A variant fills its own through the non-const ones.
    QMap<int, int> &j1InterfaceRows();
    QMap<int, int> &j2InterfaceRows();
    const QMap<int, int> &j1InterfaceRows() const;
    const QMap<int, int> &j2InterfaceRows() const;

protected:
    // A row's current value as text, and read as an integer (0 for none).
    QString rowText(const int &row) const;
    int rowInteger(const int &row) const;
    // The model's own setData of column 0 in the edit role.
    bool setRowValue(const int &row, const QVariant &value);
    // dataChanged for one cell of a row, or for a range of rows in one column.
    void notifyRow(const int &row, const int &column = CurrentValueColumn);
    void notifyRows(const int &first, const int &last, const int &column = CurrentValueColumn);

private:
    QString radioText(const int &radioId) const;
    QStringList labels(const int &row, const int &count) const;
    QStringList legendChoices(const int &row) const;
    // The choice whose first four characters a stored legend is; else the legend itself.
    QString choiceOfStoredLegend(const int &row, const QString &legend) const;
    void copyCvrPosition(const int &row, const QVariant &value);

    LegendsConvertTableModel *m_legendsConvert = nullptr;
    QString m_legendsGroupName;
    QMap<int, int> m_j1InterfaceRows;
    QMap<int, int> m_j2InterfaceRows;
};
