/*
 * Gives the VA39-091 its own object name, description, code and picture name; the rest of its
 * behaviour comes from Va39090Model.
 */
#include "va39091model.h"

Va39091Model::Va39091Model(QObject *parent)
    : Va39090Model(parent)
{
    setObjectName(QStringLiteral("Va39091Model"));
}

QString Va39091Model::productDescription() const
{
    return QStringLiteral("Audio Controller - Dual ICS Input");
}

QString Va39091Model::productModel() const
{
    return QStringLiteral("VA39-091");
}

QString Va39091Model::renderingPixMapName() const
{
    return QStringLiteral("VA39-090");
}
