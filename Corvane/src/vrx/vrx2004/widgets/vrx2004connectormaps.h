/*
 * Declares one widget class per drawing, alike but for the index each passes on in its source
 * file. A sheet names itself on construction and builds its form data when render runs, from the
 * model it has at that moment, so it can be made before it has one.
 */
#pragma once

#include "connectormapwidget.h"
#include "vrx2004_export.h"

// The VRX2-004's drawing sheets: one for each of the unit's connectors P1 to P5, with a title
// block, then seven of the harness. They fill their forms from the model's pin and box texts,
// so the VRX2-AV1's texts show on them unchanged.

class VRX2004_EXPORT Vrx2004ConnectorSheet1 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    // Sets only the image name and title; the form data waits for render.
    explicit Vrx2004ConnectorSheet1(QWidget *parent = nullptr);
    // Replaces the form data of the previous call and returns the base class's result.
    bool render() override;
};

class VRX2004_EXPORT Vrx2004ConnectorSheet2 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2004ConnectorSheet2(QWidget *parent = nullptr);
    bool render() override;
};

// Its form lists 26 pins, where those of P1 and P2 list 62.
class VRX2004_EXPORT Vrx2004ConnectorSheet3 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2004ConnectorSheet3(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2004_EXPORT Vrx2004ConnectorSheet4 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2004ConnectorSheet4(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2004_EXPORT Vrx2004ConnectorSheet5 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2004ConnectorSheet5(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2004_EXPORT Vrx2004InterconnectSheet1 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2004InterconnectSheet1(QWidget *parent = nullptr);
    bool render() override;
};

// Shows connector 8 alone; some of its pins, such as 15 to 20, appear on the next sheet too.
class VRX2004_EXPORT Vrx2004InterconnectSheet2 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2004InterconnectSheet2(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2004_EXPORT Vrx2004InterconnectSheet3 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2004InterconnectSheet3(QWidget *parent = nullptr);
    bool render() override;
};

// Completes connector 9: with the sheet before, it covers pins 1 to 62 and boxes 1 to 33, each
// once.
class VRX2004_EXPORT Vrx2004InterconnectSheet4 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2004InterconnectSheet4(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2004_EXPORT Vrx2004InterconnectSheet5 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2004InterconnectSheet5(QWidget *parent = nullptr);
    bool render() override;
};

// Has no pin or box fields, like the sheets just before and after it.
class VRX2004_EXPORT Vrx2004InterconnectSheet6 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2004InterconnectSheet6(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2004_EXPORT Vrx2004InterconnectSheet7 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2004InterconnectSheet7(QWidget *parent = nullptr);
    bool render() override;
};
