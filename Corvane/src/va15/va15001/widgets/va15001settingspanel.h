#pragma once

#include "graphicsectionpanel.h"
#include "va15001_export.h"

class QGraphicsPixmapItem;

// The adapter's block diagram with the controls of its rows on it and the two switch pictures
// the product shows or hides as mic bias and mic impedance change.
class VA15001_EXPORT Va15001SettingsPanel : public GraphicSectionPanel
{
    Q_OBJECT

public:
    explicit Va15001SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va15001SettingsPanel() override;

    void init() override;
    using SectionPanel::output;
    void output(QTextStream &stream, const SectionPanel *other) const override;
    // Rows 1 to 16 hold the same values.
    bool cmp(const SectionPanel *other) const override;
    QString backgroundPixmapName() const override;

    QGraphicsPixmapItem *micBiasSwitchItem = nullptr;
    QGraphicsPixmapItem *micImpedanceSwitchItem = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
