/*
 * Differs from the VCH3-070's model only in its object name, description and model code; rows and
 * values are inherited.
 */
#include "vch3n70model.h"

Vch3N70Model::Vch3N70Model(QObject *parent) : Vch3070Model(parent)
{
    setObjectName(QStringLiteral("Vch3N70Model"));
}

Vch3N70Model::~Vch3N70Model() = default;

QString Vch3N70Model::productDescription() const
{
    return QStringLiteral("Control Panel with RX Volume Controls - NVG");
}

QString Vch3N70Model::productModel() const
{
    return QStringLiteral("VCH3-N70");
}
