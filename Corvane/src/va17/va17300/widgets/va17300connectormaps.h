/*
 * Declares the seven sheet widgets, which differ from their bases mainly in the image their
 * constructors name. Two of them also override fillFields() to add to the base's replacements, and
 * one overrides render() to supply its own before the base draws.
 */
#pragma once

#include "va17001connectormaps.h"
#include "va17300_export.h"

// The VA17-300 sheets. The P1 and J1 sheets add what the trigger pins carry for each message's
// sensor; the second options sheet names only its drawing.

class VA17300_EXPORT Va17300ConnectorSheet1Map : public Va17001P1ConnectorMap
{
    Q_OBJECT

public:
    explicit Va17300ConnectorSheet1Map(QWidget *parent = nullptr);

protected:
    // Reads the pin texts from the model on each call, so they follow the sensor settings of that
    // moment.
    void fillFields() override;
};

class VA17300_EXPORT Va17300ConnectorSheet2Map : public Va17001P2ConnectorMap
{
    Q_OBJECT

public:
    explicit Va17300ConnectorSheet2Map(QWidget *parent = nullptr);
};

class VA17300_EXPORT Va17300InterConnectSheet1Map : public Va17001NotesConnectorMap
{
    Q_OBJECT

public:
    explicit Va17300InterConnectSheet1Map(QWidget *parent = nullptr);
};

class VA17300_EXPORT Va17300InterConnectSheet2Map : public Va17001J1InterConnectMap
{
    Q_OBJECT

public:
    explicit Va17300InterConnectSheet2Map(QWidget *parent = nullptr);

protected:
    void fillFields() override;
};

class VA17300_EXPORT Va17300InterConnectSheet3Map : public Va17001OptionsConnectorMap
{
    Q_OBJECT

public:
    explicit Va17300InterConnectSheet3Map(QWidget *parent = nullptr);
};

class VA17300_EXPORT Va17300InterConnectSheet4Map : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va17300InterConnectSheet4Map(QWidget *parent = nullptr);
    // Rebuilds the replacements on every call, so entries put there beforehand are dropped; the
    // result is the base's.
    bool render() override;
};

// Keeps its base's fields and changes only the image name.
class VA17300_EXPORT Va17300InterConnectSheet5Map : public Va17001J2InterConnectMap
{
    Q_OBJECT

public:
    explicit Va17300InterConnectSheet5Map(QWidget *parent = nullptr);
};
