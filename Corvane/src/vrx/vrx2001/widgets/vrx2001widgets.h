#pragma once

#include "cvnproductwidgets.h"
#include "vrx2001_export.h"

#include <functional>

class CvnModel;

// The VRX2-001's row-bound controls: the settings rows and the first user's face (legends,
// switches, knobs and transmit selector); the second user's face has none. The music input
// levels are fractions in the model: their sliders show them as percent.
class VRX2001_EXPORT Vrx2001Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit Vrx2001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Vrx2001Widgets() override;

    // Asked before a control's change of a row goes into the model: false leaves the row as it
    // is, and its control shows it so again. Without a gate every change goes in.
    using ChangeGate = std::function<bool(int row)>;
    void setChangeGate(ChangeGate gate);

public slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void onWidgetValueChanged(const int &row) override;

private:
    ChangeGate m_changeGate;
};
