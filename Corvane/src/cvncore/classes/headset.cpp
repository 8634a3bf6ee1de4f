#include "headset.h"

HeadSet::HeadSet(QObject *parent)
    : QObject(parent)
{
}

QStringList HeadSet::toStringList() const
{
    return {QString::number(id), manufacturer,      model,    phonesLevel,
            phonesImpedance,     phonesDescription, micLevel, micDescription};
}

void HeadSet::fromStringList(const QStringList &strings)
{
    id = strings.value(IdItem).toUInt();
    manufacturer = strings.value(ManufacturerItem);
    model = strings.value(ModelItem);
    phonesLevel = strings.value(PhonesLevelItem);
    phonesImpedance = strings.value(PhonesImpedanceItem);
    phonesDescription = strings.value(PhonesDescriptionItem);
    micLevel = strings.value(MicLevelItem);
    micDescription = strings.value(MicDescriptionItem);
}
