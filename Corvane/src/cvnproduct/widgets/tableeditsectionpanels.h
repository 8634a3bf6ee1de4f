#pragma once

#include "cvnproduct_export.h"
#include "tableeditsectionpanel.h"

// The six application-wide reference-table pages. Each exists once for the whole program and
// stands in the panel list of every product that shows it; products never delete them. The
// first three are singletons; the application creates the other three at start-up and keeps
// them in the g_ pointers below. The application destroys all six at shutdown.

// The page of the aircraft audio systems list.
class CVNPRODUCT_EXPORT AudioSystemsSectionPanel : public TableEditSectionPanel
{
    Q_OBJECT

public:
    explicit AudioSystemsSectionPanel(QWidget *parent = nullptr);

    bool isSharedPanel() const override;

    // Created without a parent on the first call.
    static AudioSystemsSectionPanel *instance();
    // Deletes the panel; the next instance() creates a new one.
    static void destroyInstance();
};

// The page of the aircraft music systems list.
class CVNPRODUCT_EXPORT MusicSystemsSectionPanel : public TableEditSectionPanel
{
    Q_OBJECT

public:
    explicit MusicSystemsSectionPanel(QWidget *parent = nullptr);

    bool isSharedPanel() const override;

    // Created without a parent on the first call.
    static MusicSystemsSectionPanel *instance();
    // Deletes the panel; the next instance() creates a new one.
    static void destroyInstance();
};

// The page of the low-impedance intercoms list.
class CVNPRODUCT_EXPORT LowImpedanceIntercomsSectionPanel : public TableEditSectionPanel
{
    Q_OBJECT

public:
    explicit LowImpedanceIntercomsSectionPanel(QWidget *parent = nullptr);

    bool isSharedPanel() const override;

    // Created without a parent on the first call.
    static LowImpedanceIntercomsSectionPanel *instance();
    // Deletes the panel; the next instance() creates a new one.
    static void destroyInstance();
};

// The page of the serial data devices list.
class CVNPRODUCT_EXPORT SerialDataDevicesSectionPanel : public TableEditSectionPanel
{
    Q_OBJECT

public:
    explicit SerialDataDevicesSectionPanel(QWidget *parent = nullptr);

    bool isSharedPanel() const override;
};

// The page of the Bluetooth devices list.
class CVNPRODUCT_EXPORT BluetoothDevicesSectionPanel : public TableEditSectionPanel
{
    Q_OBJECT

public:
    explicit BluetoothDevicesSectionPanel(QWidget *parent = nullptr);

    bool isSharedPanel() const override;
};

// The page of the non-aircraft radios list.
class CVNPRODUCT_EXPORT NonAircraftRadiosSectionPanel : public TableEditSectionPanel
{
    Q_OBJECT

public:
    explicit NonAircraftRadiosSectionPanel(QWidget *parent = nullptr);

    bool isSharedPanel() const override;
};

// Set by the application; null until then and after shutdown.
extern CVNPRODUCT_EXPORT SerialDataDevicesSectionPanel *g_serialDataDevicesSectionPanel;
extern CVNPRODUCT_EXPORT BluetoothDevicesSectionPanel *g_bluetoothDevicesSectionPanel;
extern CVNPRODUCT_EXPORT NonAircraftRadiosSectionPanel *g_nonAircraftRadiosSectionPanel;
