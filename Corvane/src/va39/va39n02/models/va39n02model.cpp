/*
 * Changes only the object name, description and model number, leaving the inherited Va39002Model
 * behaviour as it is.
 */
#include "va39n02model.h"

Va39N02Model::Va39N02Model(QObject *parent)
    : Va39002Model(parent)
{
    setObjectName(QStringLiteral("Va39N02Model"));
}

QString Va39N02Model::productDescription() const
{
    return QStringLiteral("Audio Controller - Six Transceiver - NVG");
}

QString Va39N02Model::productModel() const
{
    return QStringLiteral("VA39-N02");
}
