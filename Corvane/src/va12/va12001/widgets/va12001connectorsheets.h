#pragma once

#include "connectormapwidget.h"
#include "va12001_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#endif

// The VA12-001 wiring sheets. Each names its form and builds the form's field list from the
// model's pin and interface-box texts, anew at every render, so the sheets follow the labels,
// radios and pin choices of the moment (and a variant model's texts).

class VA12001_EXPORT Va12001FormSheet : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va12001FormSheet(QWidget *parent = nullptr);

    // Field name, value, name, value ... as the sheet fills its form now.
    virtual QStringList fields() const = 0;
    bool render() override;

protected:
    // Field "n" with the text of pin n of a connector, for each pin given.
    QStringList pinFields(int connector, const QList<int> &pins) const;
};

// A sheet of one of the unit's connectors P1 to P5: the title block, then its contacts.
class VA12001_EXPORT Va12001ConnectorSheet : public Va12001FormSheet
{
    Q_OBJECT

public:
    // A connector of pins 1 to lastPin, asked of the model as the given connector number; a
    // sheet without pin texts gives lastPin 0.
    Va12001ConnectorSheet(int number, const QString &sheetTitle, int connector, int lastPin,
                          QWidget *parent = nullptr);

    QStringList fields() const override;

private:
    int m_number;
    int m_connector;
    int m_lastPin;
};

// An interconnect drawing: its document name, then the pins and boxes it shows, if any.
class VA12001_EXPORT Va12001InterconnectSheet : public Va12001FormSheet
{
    Q_OBJECT

public:
    Va12001InterconnectSheet(int number, const QString &sheetTitle, QWidget *parent = nullptr);

    QStringList fields() const override;

protected:
    int connector = -1;
    QList<int> pins;
    QList<int> boxes;

private:
    int m_number;
};

class VA12001_EXPORT Va12001ConnectorSheet1 : public Va12001ConnectorSheet
{
    Q_OBJECT

public:
    explicit Va12001ConnectorSheet1(QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001ConnectorSheet2 : public Va12001ConnectorSheet
{
    Q_OBJECT

public:
    explicit Va12001ConnectorSheet2(QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001ConnectorSheet3 : public Va12001ConnectorSheet
{
    Q_OBJECT

public:
    explicit Va12001ConnectorSheet3(QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001ConnectorSheet4 : public Va12001ConnectorSheet
{
    Q_OBJECT

public:
    explicit Va12001ConnectorSheet4(QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001ConnectorSheet5 : public Va12001ConnectorSheet
{
    Q_OBJECT

public:
    explicit Va12001ConnectorSheet5(QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001InterconnectSheet1 : public Va12001InterconnectSheet
{
    Q_OBJECT

public:
    explicit Va12001InterconnectSheet1(QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001InterconnectSheet2 : public Va12001InterconnectSheet
{
    Q_OBJECT

public:
    explicit Va12001InterconnectSheet2(QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001InterconnectSheet3 : public Va12001InterconnectSheet
{
    Q_OBJECT

public:
    explicit Va12001InterconnectSheet3(QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001InterconnectSheet4 : public Va12001InterconnectSheet
{
    Q_OBJECT

public:
    explicit Va12001InterconnectSheet4(QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001InterconnectSheet5 : public Va12001InterconnectSheet
{
    Q_OBJECT

public:
    explicit Va12001InterconnectSheet5(QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001InterconnectSheet6 : public Va12001InterconnectSheet
{
    Q_OBJECT

public:
    explicit Va12001InterconnectSheet6(QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001InterconnectSheet7 : public Va12001InterconnectSheet
{
    Q_OBJECT

public:
    explicit Va12001InterconnectSheet7(QWidget *parent = nullptr);
};
