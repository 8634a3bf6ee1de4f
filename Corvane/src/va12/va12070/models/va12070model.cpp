/*
 * Puts the VA12-070's object name, description and model code on Va12001Model, which supplies
 * rows, memory map and level tables.
 */
#include "va12070model.h"

Va12070Model::Va12070Model(QObject *parent) : Va12001Model(parent)
{
    setObjectName(QStringLiteral("Va12070Model"));
}

Va12070Model::~Va12070Model() = default;

QString Va12070Model::productDescription() const
{
    return QStringLiteral("Audio Controller - Ten Transceiver with RX Volume Control");
}

QString Va12070Model::productModel() const
{
    return QStringLiteral("VA12-070");
}
