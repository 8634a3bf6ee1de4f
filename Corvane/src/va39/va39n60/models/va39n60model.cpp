/*
 * Gives the VA39-060 model another object name, description and model name, and changes nothing
 * else in it.
 */
#include "va39n60model.h"

Va39N60Model::Va39N60Model(QObject *parent)
    : Va39060Model(parent)
{
    setObjectName(QStringLiteral("Va39N60Model"));
}

QString Va39N60Model::productDescription() const
{
    return QStringLiteral("Audio Controller - 5 Transceiver - Expander - NVG");
}

QString Va39N60Model::productModel() const
{
    return QStringLiteral("VA39-N60");
}
