/*
 * Declares sheet widgets that differ from their VCH3-001 bases only in what their constructors
 * set. None of them overrides a method, so their behaviour is inherited. Vch3070ConnectorMapPanel
 * creates one of each, the two connector sheets first and then the three interconnect sheets, and
 * keeps them in that order.
 */
#pragma once

#include "vch3001connectormaps.h"
#include "vch3070_export.h"

// The VCH3-070's sheets: the VCH3-001's, each filling its document name as there, under their
// own titles and forms.

class VCH3070_EXPORT Vch3070ConnectorSheet1Map : public Vch3001P1ConnectorMap
{
    Q_OBJECT

public:
    explicit Vch3070ConnectorSheet1Map(QWidget *parent = nullptr);
};

class VCH3070_EXPORT Vch3070ConnectorSheet2Map : public Vch3001P2ConnectorMap
{
    Q_OBJECT

public:
    explicit Vch3070ConnectorSheet2Map(QWidget *parent = nullptr);
};

class VCH3070_EXPORT Vch3070InterconnectSheet1Map : public Vch3001NotesConnectorMap
{
    Q_OBJECT

public:
    explicit Vch3070InterconnectSheet1Map(QWidget *parent = nullptr);
};

class VCH3070_EXPORT Vch3070InterconnectSheet2Map : public Vch3001J1ConnectorMap
{
    Q_OBJECT

public:
    explicit Vch3070InterconnectSheet2Map(QWidget *parent = nullptr);
};

class VCH3070_EXPORT Vch3070InterconnectSheet3Map : public Vch3001OptionsConnectorMap
{
    Q_OBJECT

public:
    explicit Vch3070InterconnectSheet3Map(QWidget *parent = nullptr);
};
