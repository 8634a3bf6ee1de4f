#pragma once

// The two wireless adapters by model code, for tests that run one table over both. Header only.

#include "va19001interface.h"
#include "va19001model.h"
#include "va20001interface.h"
#include "va20001model.h"

#ifndef Q_MOC_RUN
#include <QString>
#endif

#include <memory>

namespace WirelessAdapters {

inline const QString Va19 = QStringLiteral("VA19-001");
inline const QString Va20 = QStringLiteral("VA20-001");

// The product's model, made as the product makes it.
inline std::unique_ptr<WirelessAdapterModel> makeModel(const QString &code)
{
    std::unique_ptr<WirelessAdapterModel> model;
    if (code == Va19)
        model = std::make_unique<Va19001Model>();
    else
        model = std::make_unique<Va20001Model>();
    model->afterCreated();
    return model;
}

inline std::unique_ptr<ProductInterface> makeInterface(const QString &code)
{
    if (code == Va19)
        return std::make_unique<Va19001Interface>();
    return std::make_unique<Va20001Interface>();
}

} // namespace WirelessAdapters
