#pragma once

#include "va17001model.h"
#include "va17300_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QModelIndex>
#include <QString>
#include <QVariant>
#endif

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
        FirstTachometerRow = 70,
        LastTachometerRow = 78,
        Message2ThermocoupleWiperRow = 79,
        Message1ThermocoupleWiperRow = 80,
        Message2MillivoltWiperRow = 81,
        Message1FiveVoltWiperRow = 82,
        Message3MillivoltWiperRow = 83,
        Message3FiveVoltWiperRow = 84,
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
    // A message's trigger rows are in use while it is discrete, its analog rows while it is not.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    LookUpTable *lookupTable(const int &row) const override;
    // The device rows take any value: what goes out is derived from the setting rows.
    bool acceptsValue(const int &row, const QString &text) const override;
    // The discrete triggers whose pins are device rows show the pins' bytes as a read gives them.
    bool readCanShow(const int &row, const QString &text) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    // The VA17-001's tables and flash settings from its file, then this product's two tables
    // and tachometer settings from its own.
    void readModelData(const bool &initial) override;
    bool rowEffectsConnectors(const int &row) const override;
    // Sheets 0 and 2 name what trigger pins 2 to 7 carry for their message's sensor; nothing else
    // of the VA17-001's texts holds here.
    QString connectorText(const int &sheet, const int &pin) const override;
    QString interfaceText(const int &sheet, const int &item) const override;
    // The sensor types and senses as EEPROM bytes (a 0-5 V input's sense inverted, so that the
    // byte equals the comparator pin), thermocouple levels as their table codes and 0-5 V levels
    // as inverted wiper bytes; the rest as the base gives them.
    QVariant fromEmbedded(const int &row, const QByteArray &bytes) const override;
    QByteArray toEmbedded(const int &row) const override;
    // The two level buttons of a trigger row follow its enabled state.
    QVariant buttonsEnableRole(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant name2DisplayRole(const int &row) const override;
    // The rules between the trigger rows; the VA17-001's rules for its J1 pins do not hold here.
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    // Trigger levels in the units of their sensors.
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    // The device rows are derived from the settings, whatever they hold.
    QVariant valueEditRole(const int &row, const QVariant &value) const override;

    // The message (0 to 2) of a trigger, sensor, analog or discrete value row; 0 for any other.
    int messageNumberFromRow(const int &row) const;
    // The sensor type of the row's message.
    int triggerType(const int &row) const;
    // Trigger rows 15 to 20 give their threshold rows 50 to 55 and back; 0 for any other row.
    int discreteValueRowFromTriggerRow(const int &row) const;
    int discreteTriggerRowFromValueRow(const int &row) const;
    // The bytes of a tachometer trigger value for the board: the low and high byte of its preset
    // and the count (1) or period (0) pin. A value outside the slider's range (from a data file)
    // is held to it, so that the divisor stays positive and the preset fits its 16 bits.
    QByteArray tachometerEncoding(const int &value) const;
    // The least tachometer trigger value: that of the lowest frequency whose period preset fits
    // the board's 16 bits (6 Hz with the default settings). A lower value goes out, and shows,
    // as this one.
    int tachometerLeastValue() const;
    // The thermocouple table's entry that a level text goes out as: the text itself when the
    // table has it, else its nearest entry; empty when the table has no entries.
    QString thermocoupleLevel(const QString &text) const;

    // From the level-table file's "Options": the frequency in Hz from which a tachometer
    // trigger is given as a pulse count rather than a period count, and the number divided by
    // the frequency to give the period count.
    int tachometerCountPeriodThreshold = 594;
    int tachometerCountPeriodDividend = 357142;

private:
    // dataChanged over rows first to last of a column, with no roles.
    void refreshRows(int first, int last, int column = CurrentValueColumn);
};
