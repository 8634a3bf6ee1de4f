#pragma once

#include "cvnproductwidgets.h"
#include "va16100_export.h"

// The controls that the settings panel places on the amplifier's block diagram; several share
// an object name and are told apart by their row.
class VA16100_EXPORT Va16100Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit Va16100Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va16100Widgets() override;
};
