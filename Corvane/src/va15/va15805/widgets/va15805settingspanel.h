#pragma once

#include "graphicsectionpanel.h"
#include "va15805_export.h"

// The adapter's block diagram with its controls on it: the headset on the left, the intercom
// on the right, the two output levels and the mic bias between them.
class VA15805_EXPORT Va15805SettingsPanel : public GraphicSectionPanel
{
    Q_OBJECT

public:
    explicit Va15805SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va15805SettingsPanel() override;

    void init() override;
    void output(QTextStream &stream, const SectionPanel *other) const override;
    using SectionPanel::output;
    bool cmp(const SectionPanel *other) const override;
    QString backgroundPixmapName() const override;
    bool isPrintable() const override;
    bool isSharedPanel() const override;

public slots:
    void onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                       const QVector<int> &roles = QVector<int>()) override;
};
