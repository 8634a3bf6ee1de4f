#pragma once

#include "va17600j1model.h"
#include "va17600j3_export.h"

// The second unit of the VA17-600: the first unit's rows and keys, its messages shown as 4 to 6.
class VA17600J3_EXPORT Va17600J3Model : public Va17600J1Model
{
    Q_OBJECT

public:
    // What the unit adds to the number of each of its three messages.
    static constexpr int MessageOffset = 3;

    explicit Va17600J3Model(QObject *parent = nullptr);

    QString productModel() const override;
    QString levelTableFile() const override;
    // The message captions renumbered; the data-file keys stay those of messages 1 to 3.
    QVariant nameDisplayRole(const int &row) const override;
    QString connectorText(const int &sheet, const int &pin) const override;
};
