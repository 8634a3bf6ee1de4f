/*
 * Answers for the second version by asking the VRX-001's row table first and the VA39-002's second
 * version for what that table leaves null.
 */
#include "vrx001modelv2.h"

#include "va39002modelv2.h"

Vrx001Modelv2::Vrx001Modelv2(QObject *parent)
    : Vrx001Model(parent)
{
    setObjectName(QStringLiteral("Vrx001Modelv2"));
    setProductDataFile(productDataFileName(QString::fromLatin1(LevelTableFileV2)));
}

QString Vrx001Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Vrx001Modelv2::modelVersion() const
{
    return 2;
}

void Vrx001Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Vrx001Modelv2::_memoryDotAddress(const Vrx001Model *model, const int &row)
{
    // Only null falls through; the empty address of a row such as 105 is returned as it is.
    if (const char *address = secondVersionAddress(row))
        return QString::fromLatin1(address);
    return Va39002Modelv2::_memoryDotAddress(model, row);
}

void Vrx001Modelv2::_readModelData(Vrx001Model *model, const bool &initial)
{
    Va39002Modelv2::_readModelData(model, initial);
    // Comes after the base's reading and before readDirect1Levels, which reads the model's current
    // file.
    model->setProductDataFile(model->productDataFileName(QString::fromLatin1(LevelTableFileV2)));
    readDirect1Levels(model, initial);
}
