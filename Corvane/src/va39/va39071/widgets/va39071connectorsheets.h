/*
 * Declares a VA39-071 subclass for each VA39-090 sheet that the connector map page creates. Five
 * of the eight override fields() to change the order or content of the list; the other three only
 * pass their parent on and inherit the whole sheet.
 */
#pragma once

#include "va39071_export.h"
#include "va39090connectorsheets.h"

// The VA39-071's wiring sheets: the VA39-090's, their title block before the pins; the J1 and J2
// interconnect sheets name the product.

class VA39071_EXPORT VA39071ConnectorSheet1 : public Va39090ConnectorSheet1
{
    Q_OBJECT

public:
    explicit VA39071ConnectorSheet1(QWidget *parent = nullptr);
    QStringList fields() const override;
};

class VA39071_EXPORT VA39071ConnectorSheet2 : public Va39090ConnectorSheet2
{
    Q_OBJECT

public:
    explicit VA39071ConnectorSheet2(QWidget *parent = nullptr);
    // Comes out two entries longer than title block plus pins: four entries are written in front
    // and two are taken off the block.
    QStringList fields() const override;
};

class VA39071_EXPORT VA39071ConnectorSheet3 : public Va39090ConnectorSheet3
{
    Q_OBJECT

public:
    explicit VA39071ConnectorSheet3(QWidget *parent = nullptr);
    QStringList fields() const override;
};

class VA39071_EXPORT VA39071InterconnectSheet1 : public VA39090InterconnectSheet1
{
    Q_OBJECT

public:
    // With no fields() override, the inherited list is used as it stands.
    explicit VA39071InterconnectSheet1(QWidget *parent = nullptr);
};

class VA39071_EXPORT VA39071InterconnectSheet2 : public VA39090InterconnectSheet2
{
    Q_OBJECT

public:
    explicit VA39071InterconnectSheet2(QWidget *parent = nullptr);
    // Puts the PRODUCT pair ahead of the inherited fields, which keep their order.
    QStringList fields() const override;
};

class VA39071_EXPORT VA39071InterconnectSheet3 : public VA39090InterconnectSheet3
{
    Q_OBJECT

public:
    explicit VA39071InterconnectSheet3(QWidget *parent = nullptr);
    // Adds the same pair as sheet 2, here ahead of sheet 3's own inherited list.
    QStringList fields() const override;
};

class VA39071_EXPORT VA39071InterconnectSheet4 : public VA39090InterconnectSheet4
{
    Q_OBJECT

public:
    explicit VA39071InterconnectSheet4(QWidget *parent = nullptr);
};

class VA39071_EXPORT VA39071InterconnectSheet5 : public VA39090InterconnectSheet5
{
    Q_OBJECT

public:
    explicit VA39071InterconnectSheet5(QWidget *parent = nullptr);
};
