#pragma once

#include "cvnmodel.h"
#include "vch3001_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#endif

class LegendsConvertTableModel;
class Vch3001ConfigDataHeader;

// The VCH3-001 control head: its two flash data blocks (Commands and Pots) with their
// configuration headers, the seventeen button legends of its EEPROM, the live state of its
// knobs and switches as its monitor reports them, and the configuration text file the data
// blocks are exchanged in. The VCH3-070 derives from it and adds rows from 38 on: row lookups
// go by rowCount(), rows this model does not know go to the base.
class VCH3001_EXPORT Vch3001Model : public CvnModel
{
    Q_OBJECT

public:
    enum Rows {
        CommandsHeaderRow = 0,
        PotsHeaderRow = 1,
        CommandsDataRow = 2,
        PotsDataRow = 3,
        CommentsRow = 4,
        FirstLegendRow = 5,   // COM1
        LastLegendRow = 21,   // TX
        RxVolumeKnobRow = 22,
        IcsVolumeKnobRow = 23,
        VoxVolumeKnobRow = 24,
        TxRotaryKnobRow = 25,
        FirstComToggleRow = 26,
        LastComToggleRow = 31,
        Nav12ToggleRow = 32,
        Nav34ToggleRow = 33,
        EmerToggleRow = 34,
        XmitToggleRow = 35,
        LockButtonLegendsRow = 36,
        ConfigurationFileRow = 37,
        RowCount = 38
    };
    enum Vch3001Roles { LegendGroupRole = Qt::UserRole + 9 }; // 265

    static constexpr int LegendBytes = 4;
    static constexpr int CommandRecords = 36;
    static constexpr int CommandRecordBytes = 6;
    static constexpr int CommandDataBytes = CommandRecords * CommandRecordBytes; // 216
    static constexpr int CommandImageBytes = CommandRecords * 16;                 // 576
    static constexpr int PotRecords = 4;
    static constexpr int PotRecordBytes = 16;
    static constexpr int PotDataBytes = PotRecords * PotRecordBytes; // 64
    static constexpr int PotImageBytes = PotRecords * 32;            // 128

    explicit Vch3001Model(QObject *parent = nullptr);
    ~Vch3001Model() override;

    // 15 minus the reflected Gray code of the index.
    static const QList<int> &greyCodes();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString connectorText(const int &row, const int &column) const override;
    QString interfaceText(const int &row, const int &column) const override;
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
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
    void fromJsonObject(const QJsonObject &object) override;
    QJsonObject toJsonObject() const override;

    // The Pots data entry for a knob row (22 to 24) at the position a grey code gives; 0 when
    // there is none, also for a code outside the table (never another knob's entry).
    virtual uchar potDataValue(const int &row, const int &greyCode) const;
    // The knob position (16 per grey-code step) whose Pots data entry is value; 0 and 255 as
    // they are, -1 when no entry holds it.
    virtual int potPosition(const int &row, const int &value) const;
    // The index of the grey code in the table; -1 for a code outside it.
    virtual int potIndexFromGreyCode(const int &code) const;
    // Rows 2 and 3 from the configuration text file that row 37 names.
    virtual bool readConfigFile();
    // The configuration text file of rows 2 and 3, replacing path atomically; false, and the
    // old file kept, when it cannot be written. Quiet: the caller tells the user.
    virtual bool saveConfigFile(const QString &path);

    int flashLogData() const { return m_flashLogData; }
    int flashWriteTimeout() const { return m_flashWriteTimeout; }
    int flashReceiveCheckTime() const { return m_flashReceiveCheckTime; }
    int flashReceiveTimeout() const { return m_flashReceiveTimeout; }
    LegendsConvertTableModel *legendsConvertTable() const { return m_legendsConvert; }
    // The Commands (0) or Pots (1) header of the current (0) or read (1) product data header.
    Vch3001ConfigDataHeader *configDataHeader(ProductDataHeader::DataHeaders which, int block) const;

    // The flash images of the data blocks, and the data texts they decode to.
    static QByteArray commandsImage(const QByteArray &data);
    static QString commandsFromImage(const QByteArray &image);
    static QByteArray potsImage(const QByteArray &data);
    static QString potsFromImage(const QByteArray &image);

protected:
    // The current text of a row (edit role).
    QString rowText(const int &row) const;
    // Rows 2 and 3 as the data section of the configuration text file.
    QString dataSectionText(const int &row, const QString &text) const;

private:
    QString m_legendsGroupName;
    LegendsConvertTableModel *m_legendsConvert = nullptr;
    int m_flashLogData = 0;
    int m_flashWriteTimeout = 5000;
    int m_flashReceiveCheckTime = 10;
    int m_flashReceiveTimeout = 100;
};
