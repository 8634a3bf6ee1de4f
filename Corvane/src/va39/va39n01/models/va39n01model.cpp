/*
 * Changes only the object name, description and model number, leaving the inherited Va39001Model
 * behaviour as it is.
 */
#include "va39n01model.h"

Va39N01Model::Va39N01Model(QObject *parent)
    : Va39001Model(parent)
{
    setObjectName(QStringLiteral("Va39N01Model"));
}

QString Va39N01Model::productDescription() const
{
    return QStringLiteral("Audio Controller - NVG");
}

QString Va39N01Model::productModel() const
{
    return QStringLiteral("VA39-N01");
}
