#pragma once

#include "cvnproductwidgets.h"
#include "va19001_export.h"

#ifndef Q_MOC_RUN
#include <QLabel>
#include <QPointer>
#endif

// The controls of the headset panel and the comment of the main panel. The phones slider spans
// the level table of the assigned headset's impedance class.
class VA19001_EXPORT Va19001Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit Va19001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va19001Widgets() override;

    // The assigned headset's rated load impedance, placed by the panel above the phones slider,
    // which owns it then.
    QPointer<QLabel> ratedLevelLabel;

public slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
};
