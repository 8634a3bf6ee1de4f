#pragma once

#include "va17001model.h"
#include "va17300_export.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>

class LookUpTable;

// The VA17-300's configuration: the VA17-001's 38 rows, then per message its sensor type and
// analog trigger, the discrete trigger thresholds, and one row per pin, port or wiper of the
// chips that carry them. The device rows are never edited: their values follow the settings.
class VA17300_EXPORT Va17300Model : public Va17001Model
{
    Q_OBJECT

public:
    enum Rows {
        FirstSensorTypeRow = 38,
        LastSensorTypeRow = 40,
        FirstAnalogTriggerRow = 41,
        LastAnalogTriggerRow = 43,
        FirstAnalogTriggerValueRow = 44,
        LastAnalogTriggerValueRow = 46,
        FirstTriggerPriorityRow = 47,
        LastTriggerPriorityRow = 49,
        FirstDiscreteValueRow = 50,
        LastDiscreteValueRow = 55,
        FirstDeviceRow = 56,
        LastDeviceRow = 84,
        RowCount = 85
    };

    // Sensor types of rows 38 to 40; what the others mean depends on the message.
    enum SensorTypes { DiscreteSensor = 0, TachometerSensor = 1, SecondSensor = 2, ThirdSensor = 3 };

    static constexpr const char *LevelTableFile = "va17300/va17300.dat";
    // The thermocouple table is bound to this key, above every row: rows 44 and 45 use it only
    // while their message's sensor is a thermocouple.
    static constexpr int ThermocoupleLevelsKey = 1000;

    explicit Va17300Model(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    LookUpTable *lookupTable(const int &row) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    // The VA17-001's tables and flash settings from its file, then this product's two tables
    // and tachometer settings from its own.
    void readModelData(const bool &initial) override;
    bool rowEffectsConnectors(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant name2DisplayRole(const int &row) const override;
    bool rowHasWidget(const int &row) const override;

    // The message (0 to 2) of a trigger, sensor, analog or discrete value row; 0 for any other.
    int messageNumberFromRow(const int &row) const;
    // The sensor type of the row's message.
    int triggerType(const int &row) const;
    // Trigger rows 15 to 20 give their threshold rows 50 to 55 and back; 0 for any other row.
    int discreteValueRowFromTriggerRow(const int &row) const;
    int discreteTriggerRowFromValueRow(const int &row) const;

    // From the level-table file's "Options": the frequency in Hz from which a tachometer
    // trigger is given as a pulse count rather than a period count, and the number divided by
    // the frequency to give the period count.
    int tachometerCountPeriodThreshold = 594;
    int tachometerCountPeriodDividend = 357142;
};
