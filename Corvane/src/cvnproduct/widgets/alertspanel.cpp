/*
 * Adds timed recording of audio alerts to the messages panel. recordAlerts starts a run,
 * recordNextAlert picks a file and has it played, and playerMediaStatusChanged starts the delay
 * timer once the media is loaded. Playback and the record request then follow in the order the
 * delay type sets. alertDurationTimer ends each alert through recordingFinished, which moves on to
 * the next until stopRecording closes the run. While m_recordingActive is set, the player's
 * signals drive this sequence instead of the base panel. init must come before a recording, as it
 * makes the record controls.
 */
#include "alertspanel.h"

#include "alertsrecordwidget.h"
#include "audioplayer.h"
#include "cvnoptions.h"
#include "cvnwav.h"
#include "logger.h"
#include "scrollablegroupbox.h"
#include "vsettings.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString DelayKey = QStringLiteral("recorddelay");
const QString DelayTypeKey = QStringLiteral("recorddelaytype");
// Both the timer's period and the step the progress bar takes at each tick.
constexpr int ProgressIntervalMs = 100;
constexpr int MsPerSecond = 1000;
// After the title label and the audio files group.
constexpr int RecordGroupPosition = 2;

bool showMessagesAlerts()
{
    return g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::ShowMessages);
}

} // namespace

AlertsPanel::AlertsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : MessagesPanel(productWidgets, parent)
{
    alertDurationTimer = new QTimer(this);
    delayTimer = new QTimer(this);
    progressTimer = new QTimer(this);
    m_recordingActive = false;
    // Also the settings group of the delay keys, so another name would lose the stored values.
    setObjectName(QStringLiteral("alertspanel"));
    setTitle(QStringLiteral("Alerts"));
    setIconName(QStringLiteral(":icons/alerts"));
    progressTimer->setInterval(ProgressIntervalMs);
    connect(progressTimer, &QTimer::timeout, this, &AlertsPanel::recordIntervalTimeout);
    connect(alertDurationTimer, &QTimer::timeout, this, &AlertsPanel::recordingFinished);
    connect(delayTimer, &QTimer::timeout, this, &AlertsPanel::delayRecordTimerTimeout);
}

AlertsPanel::~AlertsPanel()
{
    // The record controls are children of this panel and outlive this body, so they can still be
    // read; without init there are none to save.
    if (recordWidget)
        saveDelaySettings();
}

void AlertsPanel::init()
{
    // Made before the base init, so that an override called from it would find the record
    // controls.
    recordWidget = new AlertsRecordWidget(this);
    MessagesPanel::init();
    if (auto *title = phones1Group->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly))
        title->setText(QStringLiteral("Audio Levels"));
    phones2Group->hide();

    QVBoxLayout *layout = vboxFactory();
    layout->addWidget(recordWidget);
    recordGroup = new ScrollableGroupBox(this, QStringLiteral("Record Audio Alerts"), layout, QString());
    recordGroup->hide();
    mainLayout->insertWidget(RecordGroupPosition, recordGroup);

    connect(recordWidget, &AlertsRecordWidget::recordTriggered, this, &AlertsPanel::recordAlerts);
    connect(recordWidget->delaySpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &AlertsPanel::recordDelayValueChanged);
    connect(recordWidget->delayTypeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AlertsPanel::recordDelayValueChanged);
}

QAction *AlertsPanel::recordAction() const
{
    return recordWidget ? recordWidget->recordAction : nullptr;
}

void AlertsPanel::setAlertRecordDuration(const int &ms)
{
    alertDurationTimer->setInterval(ms);
}

bool AlertsPanel::alertIsValid(const int &position) const
{
    const QList<CvnWav *> waves = waveObjects();
    return !messageFile(position).isEmpty() && position >= 0 && position < waves.size() && waves.at(position)
           && waves.at(position)->dataSize() != 0;
}

int AlertsPanel::totalRecordingTime() const
{
    int total = 0;
    for (int position = 0; position < audioFileRows().size(); ++position) {
        // Each valid alert takes the same time: three at 8500 ms give 25500, which the labels show
        // as 25 after whole-number division.
        if (alertIsValid(position))
            total += alertDurationTimer->interval();
    }
    return total;
}

void AlertsPanel::setRecordingActive(const bool &active)
{
    m_recordingActive = active;
    if (recordWidget)
        recordWidget->recordAction->setEnabled(!active);
}

void AlertsPanel::filenameChanged(const int &row)
{
    MessagesPanel::filenameChanged(row);
    if (recordWidget)
        recordWidget->setRecordLengthLabelText(
            QStringLiteral("Total Recording Time = %1s").arg(totalRecordingTime() / MsPerSecond));
}

void AlertsPanel::onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright, const QVector<int> &)
{
    if (!topleft.isValid() || !bottomright.isValid() || topleft.column() != 0)
        return;
    for (const int row : audioFileRows()) {
        // Both ends count: a change of rows 4 to 6 refreshes the audio file rows among 4, 5 and 6.
        if (row >= topleft.row() && row <= bottomright.row())
            filenameChanged(row);
    }
}

void AlertsPanel::recordAlerts()
{
    const int total = totalRecordingTime();
    // Zero means no valid alert, or a duration timer still at its default interval of 0.
    if (total == 0) {
        if (showMessagesAlerts())
            QMessageBox::information(this, QStringLiteral("Finished"),
                                     QStringLiteral("Nothing to do - alerts are either empty or have not been specified."));
        return;
    }
    LOG_INFO(QStringLiteral("Recording Alerts Started."));
    recordWidget->setRecordLengthLabelText(QStringLiteral("Total Recording Time = %1secs").arg(total / MsPerSecond));
    setRecordingActive(true);
    currentMessage = 0;
    QProgressBar *progress = recordWidget->progressBar;
    progress->setRange(0, total);
    progress->setValue(0);
    progress->setTextVisible(true);
    recordNextAlert();
}

void AlertsPanel::recordNextAlert()
{
    const int count = audioFileRows().size();
    int position = currentMessage;
    // Positions without a file name are passed over; running off the end is the normal finish of a
    // run.
    while (position < count && messageFile(position).isEmpty())
        ++position;
    if (position >= count) {
        LOG_INFO(QStringLiteral("Recording Alerts finished."));
        if (showMessagesAlerts())
            QMessageBox::information(this, QStringLiteral("Finished"), QStringLiteral("Finished recording Alerts."));
        stopRecording();
        return;
    }
    // On true the run waits for the player's LoadedMedia status; false ends it at once, without
    // the message box.
    if (!playMessage(position)) {
        LOG_INFO(QStringLiteral("Recording Alerts finished."));
        stopRecording();
    }
}

bool AlertsPanel::delayPlayback() const
{
    return recordWidget->delayTypeBox->currentIndex() == AlertsRecordWidget::DelayPlayback;
}

void AlertsPanel::requestRecord()
{
    // The label counts alerts from 1, the signal from 0. The file name is escaped because the
    // label text is markup, where an ampersand or angle bracket in a name would be misread.
    recordWidget->setLabelText(
        QStringLiteral("Recording Alert %1 <i>%2</i>").arg(currentMessage + 1).arg(messageFile(currentMessage).toHtmlEscaped()));
    emit enableAlertRecord(currentMessage, true);
}

void AlertsPanel::playerMediaStatusChanged(const QMediaPlayer::MediaStatus &status)
{
    if (!m_recordingActive) {
        MessagesPanel::playerMediaStatusChanged(status);
        return;
    }
    if (status != QMediaPlayer::LoadedMedia) {
        LOG_TRACE(QStringLiteral("QMediaPlayer::%1").arg(mediaStatusKey(status)));
        return;
    }
    const int delay = recordWidget->delaySpinBox->value();
    LOG_TRACE() << "Start Record Delay Timer Type:" << recordWidget->delayTypeBox->currentIndex() << delay << "ms";
    // The delay type decides which side waits. With a 500 ms delay and a 10000 ms duration,
    // delayed playback requests the recording at 0, plays at 500 and ends at 10500; otherwise
    // playback starts at 0, the request follows at 500 and the end comes at 10000. A delay of 0
    // still goes through the timer, on a later pass of the event loop.
    delayTimer->setInterval(delay);
    delayTimer->start();
    if (delayPlayback())
        requestRecord();
    else
        startRecording();
}

void AlertsPanel::playerStateChanged(const QMediaPlayer::State &state)
{
    if (!m_recordingActive) {
        MessagesPanel::playerStateChanged(state);
        return;
    }
    LOG_TRACE(QStringLiteral("QMediaPlayer::%1").arg(stateKey(state)));
    if (state == QMediaPlayer::StoppedState)
        player->clearFileName();
}

void AlertsPanel::startRecording()
{
    LOG_TRACE() << "AlertsPanel::startRecording()" << player->fileName() << "...";
    player->play();
    // The duration counts from the start of playback, not from the record request.
    progressTimer->start();
    alertDurationTimer->start();
}

void AlertsPanel::delayRecordTimerTimeout()
{
    LOG_TRACE() << player->fileName() << ".";
    // A QTimer repeats by default, so without the stop the delayed half would start again at every
    // interval.
    delayTimer->stop();
    if (delayPlayback())
        startRecording();
    else
        requestRecord();
}

void AlertsPanel::recordIntervalTimeout()
{
    QProgressBar *progress = recordWidget->progressBar;
    // progressTimer keeps running between alerts, so the sum could pass the total without the cap.
    progress->setValue(qMin(progress->maximum(), progress->value() + progressTimer->interval()));
}

void AlertsPanel::recordingFinished()
{
    LOG_TRACE() << player->fileName() << ".";
    alertDurationTimer->stop();
    player->stop();
    recordWidget->setLabelText(QString());
    // Names the alert that just ended, so it must come before the increment.
    emit enableAlertRecord(currentMessage, false);
    ++currentMessage;
    recordNextAlert();
}

void AlertsPanel::stopRecording()
{
    // Stopped while the flag is still set, so a state change signalled during the call takes the
    // recording branch of playerStateChanged.
    player->stop();
    setRecordingActive(false);
    recordWidget->progressBar->setValue(0);
    recordWidget->progressBar->setTextVisible(false);
    alertDurationTimer->stop();
    progressTimer->stop();
    // A pending delay would otherwise start a playback or a record request after the run.
    delayTimer->stop();
}

void AlertsPanel::recordingError()
{
    LOG_ERROR(QStringLiteral("AlertsPanel::recordingError()"));
    stopRecording();
    recordWidget->setLabelText(QStringLiteral("Error recording Alerts."));
    // Past the last position, so a later recordNextAlert would find nothing left to play.
    currentMessage = audioFileRows().size();
}

void AlertsPanel::readSettings()
{
    MessagesPanel::readSettings();
    if (!recordWidget)
        return;
    VSettings settings;
    settings.beginGroup(objectName());
    const int delay = settings.value(DelayKey, 0).toInt();
    const int type = settings.value(DelayTypeKey, 0).toInt();
    settings.endGroup();
    // Restoring the controls must not write the half-restored pair back.
    const QSignalBlocker blockDelay(recordWidget->delaySpinBox);
    const QSignalBlocker blockType(recordWidget->delayTypeBox);
    recordWidget->delaySpinBox->setValue(delay);
    recordWidget->delayTypeBox->setCurrentIndex(type);
}

void AlertsPanel::saveSettings()
{
    MessagesPanel::saveSettings();
    if (recordWidget)
        saveDelaySettings();
}

void AlertsPanel::saveDelaySettings()
{
    VSettings settings;
    settings.beginGroup(objectName());
    settings.setValue(DelayKey, recordWidget->delaySpinBox->value());
    settings.setValue(DelayTypeKey, recordWidget->delayTypeBox->currentIndex());
    settings.endGroup();
}

void AlertsPanel::recordDelayValueChanged()
{
    // Saved at each change, since showEvent reads the settings again and would otherwise bring
    // back the old values.
    saveSettings();
}

void AlertsPanel::showEvent(QShowEvent *event)
{
    readSettings();
    MessagesPanel::showEvent(event);
}
