#pragma once

#include "graphicsectionpanel.h"
#include "va16100_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#endif

class QGraphicsPixmapItem;
class QGraphicsProxyWidget;

// The amplifier's block diagram with the row controls on it and the six switch pictures that
// the product shows or hides as the group settings change.
class VA16100_EXPORT Va16100SettingsPanel : public GraphicSectionPanel
{
    Q_OBJECT

public:
    explicit Va16100SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va16100SettingsPanel() override;

    void init() override;
    using SectionPanel::output;
    void output(QTextStream &stream, const SectionPanel *other) const override;
    // Rows 1 to 26 hold the same values.
    bool cmp(const SectionPanel *other) const override;
    QString backgroundPixmapName() const override;

    // The group-mode switch, then the two switches of group 1, the middle one, the two of group 2.
    QList<QGraphicsPixmapItem *> switchPictures;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void arrangeControls();
};
