/*
 * Gives the VA39-043 model another object name, description and model name, and changes nothing
 * else in it.
 */
#include "va39n43model.h"

Va39N43Model::Va39N43Model(QObject *parent)
    : Va39043Model(parent)
{
    setObjectName(QStringLiteral("Va39N43Model"));
}

QString Va39N43Model::productDescription() const
{
    return QStringLiteral("Audio Controller - AMS43 Compatible - NVG");
}

QString Va39N43Model::productModel() const
{
    return QStringLiteral("VA39-N43");
}
