#pragma once

#include "va39002widgets.h"
#include "va39n32_export.h"

// The VA39-002 controls, a name box in front of the RT selector of each named receiver, and no
// alert mute control.
class VA39N32_EXPORT Va39N32Widgets : public Va39002Widgets
{
    Q_OBJECT

public:
    static constexpr const char *RtNameBoxName = "rtNameLineEdit";

    explicit Va39N32Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va39N32Widgets() override;
};
