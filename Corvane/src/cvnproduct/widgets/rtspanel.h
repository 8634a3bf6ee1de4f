#pragma once

#include "cvnproduct_export.h"
#include "sectionpanel.h"
#include "vcore.h"

class QTabWidget;
class RtsTableEditWidget;

// The radios (RTs) of an audio controller: the radio selectors of the transceivers, receivers,
// public address and cockpit voice recorders, one tab each, beside the shared radios list. Each
// product derives its panel and answers the four row lists; tabs of empty lists are removed by
// init. Every listed row needs a radio selector in the product's widgets object.
class CVNPRODUCT_EXPORT RtsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~RtsPanel() override;

    void init() override;
    void output(QTextStream &stream, const SectionPanel *other) const override;
    using SectionPanel::output;

    virtual QList<int> transceiverRows() const;
    virtual QList<int> receiverRows() const;
    virtual QList<int> paRows() const;
    virtual QList<int> cvrRows() const;
    // One group's section of the report; empty for no rows.
    virtual QString rtsToHtml(const QList<int> &rows, const QString &caption, const SectionPanel *other) const;
    // The name and value cells of one row.
    virtual QString rtToHtml(const int &row) const;
    // The selected tab, kept under "<object name>/tabindex"; read by init, saved at destruction.
    virtual void readSettings();
    virtual void saveSettings();

    QWidget *transceiversWidget = nullptr;
    QWidget *receiversWidget = nullptr;
    QWidget *pasWidget = nullptr;
    QWidget *cvrWidget = nullptr;
    RtsTableEditWidget *radiosListWidget = nullptr;
    QTabWidget *radiosTabWidget = nullptr;
    QVBoxLayout *transceiversLayout = nullptr;
    QVBoxLayout *receiversLayout = nullptr;
    QVBoxLayout *pasLayout = nullptr;
    QVBoxLayout *cvrLayout = nullptr;

protected slots:
    void beforeEditRecord(const QModelIndex &index, const VCore::EditTypes &editType);
    void afterEditRecord(const QModelIndex &index, const VCore::EditTypes &editType, const bool &ok);

private:
    // Lays out the selectors of one group, or removes its tab when it has none.
    void layOutGroup(const QList<int> &rows, QWidget *page, QVBoxLayout *layout, bool transmitOnly);
    // The caption of the tab that shows a page; empty when the tab was removed.
    QString captionOf(QWidget *page) const;
    bool rowDiffers(const SectionPanel *other, int row) const;

    bool m_settingsRead = false;
};
