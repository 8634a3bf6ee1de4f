/*
 * Builds the field lists of the VA39-071 sheets by joining pieces the VA39-090 classes supply.
 * Names and their values follow each other in one flat list, so entries have to be added or
 * dropped in pairs.
 */
#include "va39071connectorsheets.h"

namespace {

const QString Va39071Name = QStringLiteral("NAME");
const QString Va39071PttOut = QStringLiteral("PTTOUT");
// NAME and its value open the title block.
const int Va39071NameFields = 2;

} // namespace

VA39071ConnectorSheet1::VA39071ConnectorSheet1(QWidget *parent)
    : Va39090ConnectorSheet1(parent)
{
}

QStringList VA39071ConnectorSheet1::fields() const
{
    return titleBlock() + pins();
}

VA39071ConnectorSheet2::VA39071ConnectorSheet2(QWidget *parent)
    : Va39090ConnectorSheet2(parent)
{
}

// Writes the name pair itself so that the PTT pair can follow it; mid(2) then drops the title
// block's own name pair, which would otherwise appear twice. A block of NAME, x, A, b becomes
// NAME, the connector name, PTTOUT, PTT OUT, A, b, and then the pins.
QStringList VA39071ConnectorSheet2::fields() const
{
    // The transmit sheet names its PTT output column too.
    return QStringList{Va39071Name, connectorName(), Va39071PttOut, QStringLiteral("PTT OUT")}
           + titleBlock().mid(Va39071NameFields) + pins();
}

VA39071ConnectorSheet3::VA39071ConnectorSheet3(QWidget *parent)
    : Va39090ConnectorSheet3(parent)
{
}

QStringList VA39071ConnectorSheet3::fields() const
{
    return titleBlock() + pins();
}

VA39071InterconnectSheet1::VA39071InterconnectSheet1(QWidget *parent)
    : VA39090InterconnectSheet1(parent)
{
}

VA39071InterconnectSheet2::VA39071InterconnectSheet2(QWidget *parent)
    : VA39090InterconnectSheet2(parent)
{
}

QStringList VA39071InterconnectSheet2::fields() const
{
    // The qualified call reaches the VA39-090 list; a plain fields() would call this override
    // again without end.
    return QStringList{QStringLiteral("PRODUCT"), productModel()} + VA39090InterconnectSheet2::fields();
}

VA39071InterconnectSheet3::VA39071InterconnectSheet3(QWidget *parent)
    : VA39090InterconnectSheet3(parent)
{
}

QStringList VA39071InterconnectSheet3::fields() const
{
    return QStringList{QStringLiteral("PRODUCT"), productModel()} + VA39090InterconnectSheet3::fields();
}

VA39071InterconnectSheet4::VA39071InterconnectSheet4(QWidget *parent)
    : VA39090InterconnectSheet4(parent)
{
}

VA39071InterconnectSheet5::VA39071InterconnectSheet5(QWidget *parent)
    : VA39090InterconnectSheet5(parent)
{
}
