#pragma once

#include "vrx2001model.h"
#include "vrx2001modelv2.h"

#include <memory>

// A model of hardware version 1 or 2 as the product makes it, holding a new file's defaults.
inline std::unique_ptr<Vrx2001Model> vrx2001NewModel(int version)
{
    std::unique_ptr<Vrx2001Model> model;
    if (version == 2)
        model = std::make_unique<Vrx2001Modelv2>();
    else
        model = std::make_unique<Vrx2001Model>();
    model->afterCreated();
    model->newFile();
    return model;
}
