#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QWidget>
#endif

class ActionButton;
class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QSpinBox;

// The record controls of the alerts panel: delay type and delay, the record button, progress,
// the total recording time and a status line.
class CVNPRODUCT_EXPORT AlertsRecordWidget : public QWidget
{
    Q_OBJECT

public:
    enum DelayType { DelayRecording = 0, DelayPlayback = 1 };

    explicit AlertsRecordWidget(QWidget *parent = nullptr);

    void setLabelText(const QString &text);
    void setRecordLengthLabelText(const QString &text);

    QAction *recordAction = nullptr;
    ActionButton *recordButton = nullptr;
    QProgressBar *progressBar = nullptr;
    QSpinBox *delaySpinBox = nullptr;
    QComboBox *delayTypeBox = nullptr;
    QLabel *statusLabel = nullptr;
    QLabel *recordLengthLabel = nullptr;

signals:
    void recordTriggered();
};
