/*
 * Ties the general alerts page to the VA39-001 model by telling it which rows hold the files and
 * levels and which objects hold the sound.
 */
#include "va39001alertspanel.h"

#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va39001model.h"

#include <QLayout>
#include <QScrollArea>

Va39001AlertsPanel::Va39001AlertsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : AlertsPanel(productWidgets, parent)
{
}

// The base step comes first; the check box is moved only if it, the files group and the group's
// scroll area with a layout all exist.
void Va39001AlertsPanel::init()
{
    AlertsPanel::init();
    setAlertRecordDuration(AlertRecordDurationMs);
    CvnWidget *storeInFile = widget(Va39001Model::AlertsStoreInFileRow);
    if (!storeInFile || !audioFilesGroup)
        return;
    // The group's contents sit in its scroll area.
    auto *area = audioFilesGroup->findChild<QScrollArea *>();
    if (area && area->widget() && area->widget()->layout())
        area->widget()->layout()->addWidget(storeInFile);
}

// The file rows, level rows and wave objects are parallel lists in alert order: entry 1 of each
// belongs to the same alert. Another kind of model gives empty lists.
QList<int> Va39001AlertsPanel::audioFileRows() const
{
    auto *va39Model = qobject_cast<Va39001Model *>(model());
    return va39Model ? va39Model->alertAudioFileRows() : QList<int>();
}

QList<int> Va39001AlertsPanel::phones1MessageLevelRows() const
{
    auto *va39Model = qobject_cast<Va39001Model *>(model());
    return va39Model ? va39Model->alertAudioLevelRows() : QList<int>();
}

QList<CvnWav *> Va39001AlertsPanel::waveObjects() const
{
    auto *va39Model = qobject_cast<Va39001Model *>(model());
    return va39Model ? va39Model->alertAudio() : QList<CvnWav *>();
}

QString Va39001AlertsPanel::pinConfigPanelDescription() const
{
    return QStringLiteral("Connector Pin Configuration");
}

QString Va39001AlertsPanel::pinConfigPanelName() const
{
    return QStringLiteral("PinConfigurationPanel");
}
