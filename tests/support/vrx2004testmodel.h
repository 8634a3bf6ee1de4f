#pragma once

#include "vrx2004model.h"
#include "vrx2004modelv2.h"
#include "vrx2av1model.h"

#ifndef Q_MOC_RUN
#include <QString>
#endif

#include <memory>

// The plug-in's model of the named class as its product makes it, holding a new file's defaults.
inline std::unique_ptr<Vrx2001Model> vrx2004NewModel(const QString &className)
{
    std::unique_ptr<Vrx2001Model> model;
    if (className == QLatin1String("Vrx2004Modelv2"))
        model = std::make_unique<Vrx2004Modelv2>();
    else if (className == QLatin1String("Vrx2AV1Model"))
        model = std::make_unique<Vrx2AV1Model>();
    else
        model = std::make_unique<Vrx2004Model>();
    model->afterCreated();
    model->newFile();
    return model;
}
