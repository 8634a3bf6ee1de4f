#pragma once

#include "connectormapwidget.h"
#include "va39090_export.h"

#ifndef Q_MOC_RUN
#include <QStringList>
#endif

// The VA39-090 family's wiring sheets. Each builds its form's field list (name, value, name,
// value ...) from the model's pin and interconnect-box texts; render fills the form with it.

// A sheet whose form is filled from a field list built anew on every render.
class VA39090_EXPORT Va39090FormSheet : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39090FormSheet(QWidget *parent = nullptr);

    virtual QStringList fields() const = 0;
    bool render() override;

protected:
    // Field "1" .. "count": the pin texts of one connector; "IF1" .. "IF<count>": the boxes.
    QStringList pinFields(int connector, int count) const;
    QStringList boxFields(int connector, int count) const;
    QString productModel() const;
};

// A connector sheet: its pins, then the title block.
class VA39090_EXPORT Va39090ConnectorSheet : public Va39090FormSheet
{
    Q_OBJECT

public:
    explicit Va39090ConnectorSheet(QWidget *parent = nullptr);

    virtual QString connectorName() const = 0;
    virtual QString connectorNumber() const = 0;
    virtual QString connectorTitle1() const = 0;
    virtual QString connectorTitle2() const = 0;
    virtual QString connectorSheet() const = 0;

    QStringList fields() const override;
    // The pin fields; none on a sheet without pins.
    virtual QStringList pins() const;
    // NAME, PNO, PREPARED, TITLE1, TITLE2, PARTNO, SHEET and DOCNO.
    QStringList titleBlock() const;
};

class VA39090_EXPORT Va39090ConnectorSheet1 : public Va39090ConnectorSheet
{
    Q_OBJECT

public:
    explicit Va39090ConnectorSheet1(QWidget *parent = nullptr);

    QString connectorName() const override;
    QString connectorNumber() const override;
    QString connectorTitle1() const override;
    QString connectorTitle2() const override;
    QString connectorSheet() const override;
    QStringList pins() const override;
};

class VA39090_EXPORT Va39090ConnectorSheet2 : public Va39090ConnectorSheet
{
    Q_OBJECT

public:
    explicit Va39090ConnectorSheet2(QWidget *parent = nullptr);

    QString connectorName() const override;
    QString connectorNumber() const override;
    QString connectorTitle1() const override;
    QString connectorTitle2() const override;
    QString connectorSheet() const override;
    QStringList pins() const override;
};

class VA39090_EXPORT Va39090ConnectorSheet3 : public Va39090ConnectorSheet
{
    Q_OBJECT

public:
    explicit Va39090ConnectorSheet3(QWidget *parent = nullptr);

    QString connectorName() const override;
    QString connectorNumber() const override;
    QString connectorTitle1() const override;
    QString connectorTitle2() const override;
    QString connectorSheet() const override;
    QStringList pins() const override;
};

class VA39090_EXPORT Va39090ConnectorSheet4 : public Va39090ConnectorSheet
{
    Q_OBJECT

public:
    explicit Va39090ConnectorSheet4(QWidget *parent = nullptr);

    QString connectorName() const override;
    QString connectorNumber() const override;
    QString connectorTitle1() const override;
    QString connectorTitle2() const override;
    QString connectorSheet() const override;
    QStringList pins() const override;
};

// The VA39-092's connector sheets: the VA39-090's under the VA39-092's description.
class VA39090_EXPORT Va39092ConnectorSheet1 : public Va39090ConnectorSheet1
{
    Q_OBJECT

public:
    explicit Va39092ConnectorSheet1(QWidget *parent = nullptr);
    QString connectorTitle1() const override;
};

class VA39090_EXPORT Va39092ConnectorSheet2 : public Va39090ConnectorSheet2
{
    Q_OBJECT

public:
    explicit Va39092ConnectorSheet2(QWidget *parent = nullptr);
    QString connectorTitle1() const override;
};

class VA39090_EXPORT Va39092ConnectorSheet3 : public Va39090ConnectorSheet3
{
    Q_OBJECT

public:
    explicit Va39092ConnectorSheet3(QWidget *parent = nullptr);
    QString connectorTitle1() const override;
};

class VA39090_EXPORT Va39092ConnectorSheet4 : public Va39090ConnectorSheet4
{
    Q_OBJECT

public:
    explicit Va39092ConnectorSheet4(QWidget *parent = nullptr);
    QString connectorTitle1() const override;
};

// Interconnect notes: the connector document name.
class VA39090_EXPORT VA39090InterconnectSheet1 : public Va39090FormSheet
{
    Q_OBJECT

public:
    explicit VA39090InterconnectSheet1(QWidget *parent = nullptr);
    QStringList fields() const override;
};

// J1: the interconnect document name, the pins and the boxes.
class VA39090_EXPORT VA39090InterconnectSheet2 : public Va39090FormSheet
{
    Q_OBJECT

public:
    explicit VA39090InterconnectSheet2(QWidget *parent = nullptr);
    QStringList fields() const override;
};

// J2: the interconnect document name, the pins and the boxes.
class VA39090_EXPORT VA39090InterconnectSheet3 : public Va39090FormSheet
{
    Q_OBJECT

public:
    explicit VA39090InterconnectSheet3(QWidget *parent = nullptr);
    QStringList fields() const override;
};

// Interconnect options: the interconnect document name.
class VA39090_EXPORT VA39090InterconnectSheet4 : public Va39090FormSheet
{
    Q_OBJECT

public:
    explicit VA39090InterconnectSheet4(QWidget *parent = nullptr);
    QStringList fields() const override;
};

class VA39090_EXPORT VA39090InterconnectSheet5 : public Va39090FormSheet
{
    Q_OBJECT

public:
    explicit VA39090InterconnectSheet5(QWidget *parent = nullptr);
    QStringList fields() const override;
};
