/*
 * Gives each sheet its image name and, where the sheet needs them, its text replacements. These
 * are kept as a flat list in which a key is followed by its text. Two sheets extend their base's
 * list with the trigger pins through one shared helper, and the second options sheet builds its
 * own list when it renders.
 */
#include "va17300connectormaps.h"

#include "cvnmodel.h"

namespace {

// The model's sheet of J1 pin texts, and the trigger pins it answers for.
constexpr int va17300J1PinsSheet = 0;
constexpr int va17300FirstTriggerPin = 2;
constexpr int va17300LastTriggerPin = 7;

void va17300TriggerPinFields(ConnectorMapWidget *sheet)
{
    // Pins 2 to 7 append twelve entries, a number and a text for each. Without a model the text is
    // empty but still appended, so keys and texts stay paired.
    for (int pin = va17300FirstTriggerPin; pin <= va17300LastTriggerPin; ++pin)
        sheet->replacements << QString::number(pin)
                            << (sheet->model ? sheet->model->connectorText(va17300J1PinsSheet, pin) : QString());
}

} // namespace

Va17300ConnectorSheet1Map::Va17300ConnectorSheet1Map(QWidget *parent) : Va17001P1ConnectorMap(parent)
{
    imageName = QStringLiteral("connectorsheet1");
}

void Va17300ConnectorSheet1Map::fillFields()
{
    // The base's fields go in first, and the trigger pins are appended after them.
    Va17001P1ConnectorMap::fillFields();
    va17300TriggerPinFields(this);
}

Va17300ConnectorSheet2Map::Va17300ConnectorSheet2Map(QWidget *parent) : Va17001P2ConnectorMap(parent)
{
    imageName = QStringLiteral("connectorsheet2");
}

Va17300InterConnectSheet1Map::Va17300InterConnectSheet1Map(QWidget *parent) : Va17001NotesConnectorMap(parent)
{
    imageName = QStringLiteral("interconnectsheet1");
}

Va17300InterConnectSheet2Map::Va17300InterConnectSheet2Map(QWidget *parent) : Va17001J1InterConnectMap(parent)
{
    imageName = QStringLiteral("interconnectsheet2");
}

void Va17300InterConnectSheet2Map::fillFields()
{
    Va17001J1InterConnectMap::fillFields();
    va17300TriggerPinFields(this);
}

Va17300InterConnectSheet3Map::Va17300InterConnectSheet3Map(QWidget *parent) : Va17001OptionsConnectorMap(parent)
{
    imageName = QStringLiteral("interconnectsheet3");
}

Va17300InterConnectSheet4Map::Va17300InterConnectSheet4Map(QWidget *parent) : ConnectorMapWidget(parent)
{
    // The plain widget base is shared by no other sheet here, so this one sets its title itself.
    title = QStringLiteral("Interconnect Options 2");
    imageName = QStringLiteral("interconnectsheet4");
}

bool Va17300InterConnectSheet4Map::render()
{
    // Emptied first, so that rendering again does not add a second DOCNO pair.
    replacements.clear();
    replacements << QStringLiteral("DOCNO") << interconnectDocName();
    return ConnectorMapWidget::render();
}

Va17300InterConnectSheet5Map::Va17300InterConnectSheet5Map(QWidget *parent) : Va17001J2InterConnectMap(parent)
{
    imageName = QStringLiteral("interconnectsheet5");
}
