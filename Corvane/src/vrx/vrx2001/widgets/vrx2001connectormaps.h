/*
 * Declares one concrete widget class per drawing, all with the same two members and no state of
 * their own. Construction settles which drawing a widget is, and render() then fetches the model's
 * current texts and draws. Family, drawing and revision are not set by these classes:
 * Vrx2001ConnectorMapPanel assigns them after construction.
 */
#pragma once

#include "connectormapwidget.h"
#include "vrx2001_export.h"

// The VRX2-001 drawing sheets: five of the unit's connectors, twelve of the harness. Each names
// its form and fills the form's fields from the model's pin and interface-box texts, so that a
// variant model's texts show on them unchanged.

class VRX2001_EXPORT Vrx2001ConnectorSheet1 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    // Sets only the image name and title; nothing is read from the model until render().
    explicit Vrx2001ConnectorSheet1(QWidget *parent = nullptr);
    // Rebuilds all form fields on each call, so changed model texts appear at the next render. The
    // result is true on failure, not on success.
    bool render() override;
};

class VRX2001_EXPORT Vrx2001ConnectorSheet2 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001ConnectorSheet2(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2001_EXPORT Vrx2001ConnectorSheet3 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001ConnectorSheet3(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2001_EXPORT Vrx2001ConnectorSheet4 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001ConnectorSheet4(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2001_EXPORT Vrx2001ConnectorSheet5 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001ConnectorSheet5(QWidget *parent = nullptr);
    // Shows the interconnect document name, unlike the four connector sheets before it.
    bool render() override;
};

class VRX2001_EXPORT Vrx2001InterconnectSheet1 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001InterconnectSheet1(QWidget *parent = nullptr);
    // Has no pins or boxes to fill, only the product and document headings.
    bool render() override;
};

class VRX2001_EXPORT Vrx2001InterconnectSheet2 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001InterconnectSheet2(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2001_EXPORT Vrx2001InterconnectSheet3 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001InterconnectSheet3(QWidget *parent = nullptr);
    // Combines the rest of one connector with the first part of the next, so its texts come from
    // two connector numbers.
    bool render() override;
};

class VRX2001_EXPORT Vrx2001InterconnectSheet4 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001InterconnectSheet4(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2001_EXPORT Vrx2001InterconnectSheet5 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001InterconnectSheet5(QWidget *parent = nullptr);
    // Shows two connectors whose pin numbers overlap; the second one's fields carry the "J1-"
    // prefix to tell them apart.
    bool render() override;
};

class VRX2001_EXPORT Vrx2001InterconnectSheet6 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001InterconnectSheet6(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2001_EXPORT Vrx2001InterconnectSheet7 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001InterconnectSheet7(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2001_EXPORT Vrx2001InterconnectSheet8 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001InterconnectSheet8(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2001_EXPORT Vrx2001InterconnectSheet9 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001InterconnectSheet9(QWidget *parent = nullptr);
    // The last of the sheets with pin fields; the three after it fill headings only.
    bool render() override;
};

class VRX2001_EXPORT Vrx2001InterconnectSheet10 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001InterconnectSheet10(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2001_EXPORT Vrx2001InterconnectSheet11 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001InterconnectSheet11(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2001_EXPORT Vrx2001InterconnectSheet12 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2001InterconnectSheet12(QWidget *parent = nullptr);
    // Fills the model code and interconnect document name, and no pin fields.
    bool render() override;
};
