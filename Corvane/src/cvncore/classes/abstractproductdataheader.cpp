#include "abstractproductdataheader.h"

AbstractProductDataHeader::AbstractProductDataHeader(QObject *parent) : QObject(parent)
{
    emit cleared();
}

bool AbstractProductDataHeader::operator==(const AbstractProductDataHeader &other) const
{
    return isEqual(other);
}

bool AbstractProductDataHeader::operator!=(const AbstractProductDataHeader &other) const
{
    return !isEqual(other);
}

void AbstractProductDataHeader::operator=(const AbstractProductDataHeader &other)
{
    copy(other);
}

void AbstractProductDataHeader::clear()
{
    m_rawData.clear();
    m_valid = false;
    emit cleared();
}

bool AbstractProductDataHeader::isValid() const
{
    return m_valid;
}
