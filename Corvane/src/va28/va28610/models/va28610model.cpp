/*
 * Keeps the VA27-610's rows and changes just the object name, the description and the model code
 * reported for them.
 */
#include "va28610model.h"

Va28610Model::Va28610Model(QObject *parent)
    : Va27610Model(parent)
{
    setObjectName(QStringLiteral("Va28610Model"));
}

Va28610Model::~Va28610Model() = default;

QString Va28610Model::productDescription() const
{
    return QStringLiteral("Dual USB-C Charger and Bluetooth");
}

QString Va28610Model::productModel() const
{
    return QStringLiteral("VA28-610");
}
