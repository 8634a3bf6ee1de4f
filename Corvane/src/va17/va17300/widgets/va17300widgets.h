#pragma once

#include "va17001widgets.h"
#include "va17300_export.h"

class CvnModel;

// The VA17-001's controls and those of each message's sensor, analog trigger and discrete
// thresholds. A message's level slider runs over the range of its sensor.
class VA17300_EXPORT Va17300Widgets : public Va17001Widgets
{
    Q_OBJECT

public:
    explicit Va17300Widgets(CvnModel *model, QObject *parent = nullptr);

public slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
};
