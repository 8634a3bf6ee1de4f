/*
 * Builds the pages that edit the program's reference lists. Each constructor names the list and
 * then installs a new editor, whose saved layout is restored at once. The audio systems, music
 * systems and intercom pages are created on demand and kept in private pointers; the serial
 * device, Bluetooth and radio pages are reached through global pointers that start as null.
 */
#include "tableeditsectionpanels.h"

#include "audiosystemstableeditwidget.h"
#include "musicsystemstableeditwidget.h"
#include "lowimpedanceintercomstableeditwidget.h"
#include "serialdatadevicestableeditwidget.h"
#include "bluetoothdevicestableeditwidget.h"
#include "nonaircraftradiostableeditwidget.h"

SerialDataDevicesSectionPanel *g_serialDataDevicesSectionPanel = nullptr;
BluetoothDevicesSectionPanel *g_bluetoothDevicesSectionPanel = nullptr;
NonAircraftRadiosSectionPanel *g_nonAircraftRadiosSectionPanel = nullptr;

namespace {

// Reached only through instance and destroyInstance of the matching class, which keeps creation
// and deletion paired.
AudioSystemsSectionPanel *audioSystemsPanel = nullptr;
MusicSystemsSectionPanel *musicSystemsPanel = nullptr;
LowImpedanceIntercomsSectionPanel *lowImpedanceIntercomsPanel = nullptr;

// The singletons' instance and destroyInstance.
template <typename Panel>
Panel *instanceIn(Panel *&slot)
{
    // The pointer is passed by reference, so the new panel is remembered for later calls. It has
    // no parent, so no parent widget deletes it.
    if (!slot)
        slot = new Panel;
    return slot;
}

template <typename Panel>
void destroyIn(Panel *&slot)
{
    // Deleting null does nothing, so this may run before the first instance call or twice in a
    // row. Without the reset, instanceIn would hand out the deleted panel.
    delete slot;
    slot = nullptr;
}

} // namespace

AudioSystemsSectionPanel::AudioSystemsSectionPanel(QWidget *parent)
    : TableEditSectionPanel(QStringLiteral("AudioSystemsSectionPanel"), parent)
{
    setListName(QStringLiteral("Aircraft Audio Systems List"));
    setTableEditWidget(new AudioSystemsTableEditWidget(this));
}

bool AudioSystemsSectionPanel::isSharedPanel() const
{
    // Overrides the base's false, so code that walks a product's panels can tell this page from
    // those the product owns.
    return true;
}

AudioSystemsSectionPanel *AudioSystemsSectionPanel::instance()
{
    return instanceIn(audioSystemsPanel);
}

void AudioSystemsSectionPanel::destroyInstance()
{
    // Deleting the panel also saves the editor's layout, through the base destructor. Pointers
    // obtained earlier from instance are invalid afterwards.
    destroyIn(audioSystemsPanel);
}

MusicSystemsSectionPanel::MusicSystemsSectionPanel(QWidget *parent)
    : TableEditSectionPanel(QStringLiteral("MusicSystemsSectionPanel"), parent)
{
    setListName(QStringLiteral("Aircraft Music Systems List"));
    setTableEditWidget(new MusicSystemsTableEditWidget(this));
}

bool MusicSystemsSectionPanel::isSharedPanel() const
{
    return true;
}

MusicSystemsSectionPanel *MusicSystemsSectionPanel::instance()
{
    return instanceIn(musicSystemsPanel);
}

void MusicSystemsSectionPanel::destroyInstance()
{
    destroyIn(musicSystemsPanel);
}

LowImpedanceIntercomsSectionPanel::LowImpedanceIntercomsSectionPanel(QWidget *parent)
    : TableEditSectionPanel(QStringLiteral("LowImpedanceIntercomsSectionPanel"), parent)
{
    setListName(QStringLiteral("Low Impedance Intercoms List"));
    // The editor is created as a child of the panel and is deleted with it.
    setTableEditWidget(new LowImpedanceIntercomsTableEditWidget(this));
}

bool LowImpedanceIntercomsSectionPanel::isSharedPanel() const
{
    return true;
}

LowImpedanceIntercomsSectionPanel *LowImpedanceIntercomsSectionPanel::instance()
{
    return instanceIn(lowImpedanceIntercomsPanel);
}

void LowImpedanceIntercomsSectionPanel::destroyInstance()
{
    destroyIn(lowImpedanceIntercomsPanel);
}

SerialDataDevicesSectionPanel::SerialDataDevicesSectionPanel(QWidget *parent)
    : TableEditSectionPanel(QStringLiteral("SerialDataDevicesSectionPanel"), parent)
{
    setListName(QStringLiteral("Serial Data Devices List"));
    // Installing the editor also reads its settings, so its layout is restored before the
    // constructor returns.
    setTableEditWidget(new SerialDataDevicesTableEditWidget(this));
}

bool SerialDataDevicesSectionPanel::isSharedPanel() const
{
    return true;
}

BluetoothDevicesSectionPanel::BluetoothDevicesSectionPanel(QWidget *parent)
    : TableEditSectionPanel(QStringLiteral("BluetoothDevicesSectionPanel"), parent)
{
    setListName(QStringLiteral("Bluetooth Devices List"));
    setTableEditWidget(new BluetoothDevicesTableEditWidget(this));
}

bool BluetoothDevicesSectionPanel::isSharedPanel() const
{
    return true;
}

NonAircraftRadiosSectionPanel::NonAircraftRadiosSectionPanel(QWidget *parent)
    : TableEditSectionPanel(QStringLiteral("NonAircraftRadiosSectionPanel"), parent)
{
    setListName(QStringLiteral("Non-Aircraft Radios List"));
    // The base keeps this pointer and uses it to save the layout at destruction.
    setTableEditWidget(new NonAircraftRadiosTableEditWidget(this));
}

bool NonAircraftRadiosSectionPanel::isSharedPanel() const
{
    return true;
}
