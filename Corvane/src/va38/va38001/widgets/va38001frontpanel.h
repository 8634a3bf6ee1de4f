#pragma once

#include "frontpanel.h"
#include "va38001_export.h"

// The VA38-001 face with its 23 removable button legends (model rows 1 to 23): the left
// user's selectors on the left half, the right user's on the right, the shared COM5 and COM6
// in the middle. The variants' front panels only change the picture.
class VA38001_EXPORT Va38001FrontPanel : public FrontPanel
{
    Q_OBJECT

public:
    explicit Va38001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va38001FrontPanel() override;

    // The face, then the legends of the rows from first to last (asked anew, so that a derived
    // panel that moves a bound changes the range).
    void init() override;
    int firstButtonLegendRow() const override;
    int lastButtonLegendRow() const override;
};
