/*
 * Lays out the recording controls in a row above a status line and forwards the record action as
 * one signal; it does no recording or timing itself.
 */
#include "alertsrecordwidget.h"

#include "actionbutton.h"
#include "vwidgets.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int MaximumDelayMs = 2000;
constexpr int DelayStepMs = 10;

} // namespace

AlertsRecordWidget::AlertsRecordWidget(QWidget *parent)
    : QWidget(parent)
{
    recordAction = new QAction(VWidgets::fileIcon(QStringLiteral(":images/record")),
                               QStringLiteral("Record Alerts..."), this);
    recordButton = new ActionButton(this);
    recordButton->setAction(recordAction);
    progressBar = new QProgressBar(this);
    delaySpinBox = new QSpinBox(this);
    delaySpinBox->setRange(0, MaximumDelayMs);
    // The step binds only the arrows and wheel: a typed 15 is accepted, while 2001 is out of
    // range.
    delaySpinBox->setSingleStep(DelayStepMs);
    delaySpinBox->setSuffix(QStringLiteral(" ms"));
    delayTypeBox = new QComboBox(this);
    // Item order must match DelayType, index 0 being DelayRecording and 1 DelayPlayback.
    delayTypeBox->addItems({QStringLiteral("Delay Recording"), QStringLiteral("Delay Playback")});
    statusLabel = new QLabel(this);
    recordLengthLabel = new QLabel(this);

    auto *row = new QHBoxLayout;
    row->addWidget(delayTypeBox);
    row->addWidget(delaySpinBox);
    row->addWidget(recordButton);
    row->addWidget(progressBar);
    row->addWidget(recordLengthLabel);
    auto *layout = new QVBoxLayout(this);
    // The row was created without a parent; adding it here hands its ownership to the outer
    // layout.
    layout->addLayout(row);
    layout->addWidget(statusLabel);

    // Signal to signal: the action's checked flag is dropped.
    connect(recordAction, &QAction::triggered, this, &AlertsRecordWidget::recordTriggered);
}

void AlertsRecordWidget::setLabelText(const QString &text)
{
    statusLabel->setText(text);
}

void AlertsRecordWidget::setRecordLengthLabelText(const QString &text)
{
    recordLengthLabel->setText(text);
}
