#pragma once

#include "cvnmodel.h"
#include "va17001_export.h"

#ifndef Q_MOC_RUN
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#endif

class CvnWav;
class QSettings;

// The VA17-001 aural message generator's configuration: 38 rows, one per value. The three
// messages' audio lives in wave objects, not in rows 35 to 37, which stand for it. The VA17-300
// model derives from this class and reuses the rows: the row groups are its interface.
class VA17001_EXPORT Va17001Model : public CvnModel
{
    Q_OBJECT

public:
    enum Rows {
        CommentsRow = 0,
        J1Pin10Row = 13,
        J1Pin13Row = 14,
        FirstTriggerRow = 15,
        LastTriggerRow = 20,
        TriggerPriorityRow = 24,
        StoreMessagesRow = 31,
        FirstAudioFileRow = 32,
        FirstAudioDataRow = 35,
        RowCount = 38
    };

    static constexpr const char *LevelTableFile = "va17001/va17001.dat";
    // The most audio a message holds: the flash's bytes below the message's header, which
    // starts at this address.
    static constexpr int MessageAudioCapacity = 0x7FC00;

    explicit Va17001Model(QObject *parent = nullptr);
    ~Va17001Model() override;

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
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant name2DisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
    // The rows, then each message's WAV image in base64 (written whatever row 31 holds). Audio
    // larger than a message holds is refused before it is decoded: the message keeps its audio
    // and its file name.
    void readData(QSettings &settings) override;
    void writeData(QSettings &settings) override;
    // The JSON form carries no settings of this product.
    void fromJsonObject(const QJsonObject &object) override;
    QJsonObject toJsonObject() const override;
    // The texts of the J1 pin pairs on the connector sheets and of the options they connect to.
    QString connectorText(const int &sheet, const int &pin) const override;
    QString interfaceText(const int &sheet, const int &item) const override;

    // Row groups; every loop over the messages runs to messageCount().
    virtual int messageCount() const;
    virtual QList<int> audioFileRows() const;
    virtual QList<int> audioDataRows() const;
    virtual QList<int> phones1MessageLevelRows() const;
    virtual QList<int> phones2MessageLevelRows() const;

    // One wave per message (index = message - 1), children of the model; made by afterCreated.
    QList<CvnWav *> messageWaves;

    // The flash programmer's settings from the level-table file's "Options".
    int flashLogData = 0;
    int flashReadBaudRate = 9600;
    int flashWriteBaudRate = 9600;
    int flashReadPageSize = 8;
    int flashWritePageSize = 256;
    int flashWriteTimeout = 5000;
    int flashReceiveCheckTime = 10;
    int flashReceiveTimeout = 100;

protected:
    int rowInteger(const int &row) const;
};
