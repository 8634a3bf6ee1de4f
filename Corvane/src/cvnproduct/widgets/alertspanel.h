#pragma once

#include "cvnproduct_export.h"
#include "messagespanel.h"

#include <QMediaPlayer>

class AlertsRecordWidget;
class QAction;
class QTimer;

// The messages panel of a product that stores aural alerts, which can also record them into
// the connected product: alert after alert, the panel plays the file while it asks the product
// (enableAlertRecord) to switch its record mode for that alert on, and off when it is done.
class CVNPRODUCT_EXPORT AlertsPanel : public MessagesPanel
{
    Q_OBJECT

public:
    AlertsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~AlertsPanel() override;

    void init() override;
    void readSettings() override;
    void saveSettings() override;

    QAction *recordAction() const;
    void setAlertRecordDuration(const int &ms);
    // The product could not switch its record mode: the run ends.
    void recordingError();
    bool alertIsValid(const int &position) const;
    int totalRecordingTime() const;
    void setRecordingActive(const bool &active);
    bool isRecordingActive() const { return m_recordingActive; }

    AlertsRecordWidget *recordWidget = nullptr;
    ScrollableGroupBox *recordGroup = nullptr;
    QTimer *alertDurationTimer = nullptr;
    QTimer *delayTimer = nullptr;
    QTimer *progressTimer = nullptr;

signals:
    void enableAlertRecord(const int &position, const bool &enable);

public slots:
    void onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                       const QVector<int> &roles = QVector<int>()) override;
    void playerMediaStatusChanged(const QMediaPlayer::MediaStatus &status) override;
    void playerStateChanged(const QMediaPlayer::State &state) override;
    void filenameChanged(const int &row) override;
    virtual void recordDelayValueChanged();
    void recordAlerts();
    void recordingFinished();
    void recordIntervalTimeout();
    void delayRecordTimerTimeout();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool delayPlayback() const;
    void recordNextAlert();
    void startRecording();
    void stopRecording();
    void requestRecord();
    void saveDelaySettings();

    bool m_recordingActive = false;
};
