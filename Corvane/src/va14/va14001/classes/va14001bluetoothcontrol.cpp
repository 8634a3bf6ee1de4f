/*
 * Turns the setting rows of the model into command lines for the WT32 module and passes them to
 * the base class to be written. The methods that build a list and those that send one are kept
 * apart, so writeAll() can join the same lists into a single run. Rows are read at the moment of
 * the call, so a write sends what the model holds then. In the other direction, a reported line
 * goes to the base class first, and only a serial port binding it did not store is decoded here,
 * into the cache.
 */
#include "va14001bluetoothcontrol.h"

#include "logger.h"
#include "va14001model.h"

namespace {

// One of two lists by a row's value 0 or 1; nothing for any other value.
QStringList va14001ListByValue(int value, const QStringList &off, const QStringList &on)
{
    if (value == 0)
        return off;
    if (value == 1)
        return on;
    return {};
}

} // namespace

Va14001BlueToothControl::Va14001BlueToothControl(Va14001Model *model, QObject *parent)
    : WT32BlueToothControl(model, parent)
{
}

const Va14001Model *Va14001BlueToothControl::va14Model() const
{
    // The constructor accepts only a Va14001Model, and the downcast relies on the base keeping
    // that same object in model.
    return static_cast<const Va14001Model *>(model);
}

int Va14001BlueToothControl::rowValue(int row) const
{
    return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

QVariant Va14001BlueToothControl::getValue(const CacheDataValues &key) const
{
    // Volume is the only key answered from a row; any other key gives an invalid QVariant.
    if (key == Volume)
        return rowValue(Va14001Model::VolumeRow);
    return QVariant();
}

QStringList Va14001BlueToothControl::clearPairingInfoCommands() const
{
    return {QStringLiteral("set bt pair *")};
}

QStringList Va14001BlueToothControl::setProfileCommands() const
{
    // Value 0 takes the A2DP source list and 1 the hands-free list; with any other value the list
    // is empty, so writeAll() adds nothing for the profile.
    return va14001ListByValue(rowValue(Va14001Model::ProfileRow), va14Model()->wt32ProfileA2dpSourceCommands,
                              va14Model()->wt32ProfileHfpHandsFreeCommands);
}

QStringList Va14001BlueToothControl::setMicBiasCommands() const
{
    return va14001ListByValue(rowValue(Va14001Model::MicBiasRow), va14Model()->wt32MicBiasOffCommands,
                              va14Model()->wt32MicBiasOnCommands);
}

QStringList Va14001BlueToothControl::setSideToneEnabledCommands() const
{
    return va14001ListByValue(rowValue(Va14001Model::SideToneRow), va14Model()->wt32SideToneOffCommands,
                              va14Model()->wt32SideToneOnCommands);
}

QStringList Va14001BlueToothControl::setSecurityCommands() const
{
    return va14001ListByValue(rowValue(Va14001Model::SecurityRow), va14Model()->wt32SecurityNormalCommands,
                              va14Model()->wt32SecuritySecureCommands);
}

QStringList Va14001BlueToothControl::setBaudCommands() const
{
    const int setting = rowValue(Va14001Model::SerialPortRow);
    const QStringList &entries = va14Model()->wt32SetBaudCommands;
    // The row value is a position in the list, and only that one entry is sent, unlike the other
    // settings, which send a whole list. With three entries, 2 picks the last and 3 gives an empty
    // list.
    if (setting < 0 || setting >= entries.size())
        return {};
    return {entries.at(setting)};
}

void Va14001BlueToothControl::clearPairingInfo()
{
    writeCommands(clearPairingInfoCommands());
}

void Va14001BlueToothControl::setDefaults()
{
    writeCommands(va14Model()->wt32InitCommands);
}

void Va14001BlueToothControl::writeMicBias()
{
    writeCommands(setMicBiasCommands());
}

void Va14001BlueToothControl::writeProfile()
{
    writeCommands(setProfileCommands());
}

void Va14001BlueToothControl::writeSideToneEnabled()
{
    writeCommands(setSideToneEnabledCommands());
}

void Va14001BlueToothControl::writeSecurity()
{
    writeCommands(setSecurityCommands());
}

void Va14001BlueToothControl::writeBaud()
{
    writeCommands(setBaudCommands());
}

void Va14001BlueToothControl::writeAll()
{
    // The operators below append, so lines left from an earlier run would be sent again without
    // this.
    commands.clear();
    commands << setVolumeCommands() << setProfileCommands() << setMicBiasCommands()
             << setSideToneEnabledCommands() << setBaudCommands() << setSecurityCommands();
    writeCommands();
}

bool Va14001BlueToothControl::setCacheValueFromReceivedCommand(const QStringList &words)
{
    // A line the base class has stored is finished here and is not examined a second time.
    const bool stored = WT32BlueToothControl::setCacheValueFromReceivedCommand(words);
    if (stored || words.isEmpty())
        return stored;
    LOG_DEBUG() << "Va14001BlueToothControl::setCacheValueFromReceivedCommand()" << words;

    // The size test in binding comes first and stops the chain, so a shorter line never reaches an
    // index it does not have.
    const auto upper = [&words](int index) { return words.at(index).toUpper(); };
    // The module lists its port binding and baud rate on one line of ten words.
    const bool binding = words.size() == 10 && upper(0) == QLatin1String("SET")
                         && upper(1) == QLatin1String("CONTROL") && upper(2) == QLatin1String("BIND")
                         && words.at(3) == QLatin1String("7")
                         && (words.at(4) == QLatin1String("2") || words.at(4) == QLatin1String("02"))
                         && upper(5) == QLatin1String("R") && upper(6) == QLatin1String("SET")
                         && upper(7) == QLatin1String("CONTROL") && upper(8) == QLatin1String("BAUD");
    int key = -1;
    QVariant value;
    if (binding) {
        key = SerialPortSetting;
        // The position in this list is the cached setting, in the same order as the model's
        // serialPortSettings(). A line ending in "BAUD 115200,8n1" is raised to upper case,
        // matches the third entry and gives 2.
        const int index = QStringList{QStringLiteral("9600,8N1"), QStringLiteral("19200,8N1"),
                                      QStringLiteral("115200,8N1")}
                              .indexOf(upper(9));
        // A rate the adapter does not offer is kept as an empty value.
        if (index >= 0)
            value = index;
    }
    LOG_DEBUG() << "Va14001BlueToothControl::setCacheValueFromReceivedCommand()" << key << value.toInt();
    if (key != SerialPortSetting)
        return stored;
    // An unknown rate still counts as handled: the entry is stored with an invalid value and the
    // result is true.
    cache.insert(SerialPortSetting, value);
    return true;
}
