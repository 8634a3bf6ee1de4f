#pragma once

#include "cvnproduct.h"
#include "va39001_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QPair>
#endif

class AlertsPanel;
class FrontPanel;

// The VA39-001 audio controller, first board revision, and the base of the VA39 family: its
// model, controls, bus interface and fifteen panels, the recording of its aural alerts, the
// product commands of the TCP server and the pin-configuration choices derived from a read.
class VA39001_EXPORT Va39001 : public CvnProduct
{
    Q_OBJECT

public:
    // Panel ids (and list positions) that the accessors and the variants rely on.
    enum PanelIds {
        SetupPanelId = 0,
        FrontPanelId = 1,
        RtsPanelId = 2,
        RxvrsPanelId = 3,
        TxvrsPanelId = 4,
        SideTonesPanelId = 5,
        PinConfigurationPanelId = 6,
        AlertsPanelId = 7,
        AudioMutePanelId = 8,
        CvrPanelId = 9,
        MusicPanelId = 10,
        IcsPanelId = 11,
        LightingPanelId = 12,
        VoxPanelId = 13,
        ConnectorMapPanelId = 14,
        PanelCount = 15
    };

    // GPIO codes of the bridge that put the unit into record mode for an alert, or end it.
    static constexpr quint8 RecordAlertCodes[] = {6, 5, 3};
    static constexpr quint8 RecordOffCode = 7;

    Va39001();
    ~Va39001() override;

    CvnProduct *create() override;
    void afterCreated() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    QString iconName() const override;
    void setConnected(const bool &on) override;
    void mapFromEmbeddedData() override;

    virtual AlertsPanel *alertsPanel() const;
    virtual FrontPanel *frontPanel() const;

    // The GPIO code for recording an alert (enable) or for ending the recording.
    static quint8 recordCode(const int &alert, const bool &enable);

public slots:
    QVariant runCommand(const QStringList &words) override;
    QStringList commandNames() const override;

protected slots:
    virtual void onEnableAlertRecord(const int &alert, const bool &enable);
    virtual void onWriteRecordAlertActiveFinished(const bool &ok);
    virtual void onWriteRecordAlertInActiveFinished(const bool &ok);

private slots:
    void writePendingRecordSwitches();

protected:
    // What mapFromEmbeddedData works the pin rows back from; variants map their own rows too.
    // A row's received bytes as hex text, read as a decimal number (0 when it is none).
    int receivedNumber(const int &row) const;
    int heldValue(const int &row) const;
    void setRowValue(const int &row, const int &value);

private:
    void writeRecordCode(const quint8 &code, const bool &enable);
    void finishRecordSwitch(const bool &ok);

    // Record switches in the order asked, each with its enable flag. A switch-off runs from a
    // queued call, never inside the finished signal of the list before it, and no switch starts
    // while another list of this product runs; a switch-on sends the ones before it first.
    QList<QPair<quint8, bool>> m_pendingSwitches;
};
