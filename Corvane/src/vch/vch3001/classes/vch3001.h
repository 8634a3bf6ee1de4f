#pragma once

#include "cvnproduct.h"
#include "vch3001_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#endif

class ConnectorMapPanel;
class QAction;
class QThread;
class Vch3001FlashProgrammer;
class Vch3001FrontPanel;
class Vch3001Model;
class Vch3001RemoteControl;
class Vch3001RemoteMonitor;

// The VCH3-001 control head: its model, controls, bus interface and six panels, the flash runs
// that read and write its Commands and Pots data and their configuration data headers, and the
// two links on the control port (driving a VRX unit live, or monitoring a head), of which at
// most one is open. The VCH3-070 and VCH3-N70 derive from it.
class VCH3001_EXPORT Vch3001 : public CvnProduct
{
    Q_OBJECT

public:
    enum Vch3001PanelIds {
        Setup1PanelId = 0,
        Setup2PanelId = 1,
        Setup3PanelId = 2,
        Setup4PanelId = 3,
        FrontPanelId = 4,
        ConnectorMapPanelId = 5,
        Vch3001PanelCount = 6
    };

    // The legends that show the unit's call and transmit lines.
    static constexpr int CallLegendRow = 20;
    static constexpr int TxLegendRow = 21;

    enum FlashCommands {
        ReadCommandsData = 1,
        ReadPotsData = 2,
        ReadCommandsHeader = 3,
        ReadPotsHeader = 4,
        WriteCommandsData = 5,
        WritePotsData = 6,
        WriteCommandsHeader = 7,
        WritePotsHeader = 8
    };

    Vch3001();
    ~Vch3001() override;

    CvnProduct *create() override;
    void afterCreated() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    // Connected, the flash programmer is made ready (once).
    void setConnected(const bool &on) override;
    // The configuration headers are the flash runs' to write: a product write sends none of
    // them, so its read-back is to find there what the product holds.
    void mapToEmbeddedData() override;

    virtual Vch3001FrontPanel *frontPanel() const;
    // Makes the remote control and the monitor on the product's model into the members below;
    // a derived head makes its own.
    virtual void createRemoteControlObject();

    // The caller fills the queue and the finished message first; false when no run started.
    bool executeFlashCommands();
    void flashInit();
    // False when the link's port did not come back (shown, the link closed).
    bool flashClose();
    // Stops the worker thread and deletes the programmer.
    void flashShutdown();
    bool isFlashRunning() const { return m_flashRun; }

    QAction *readAction = nullptr;
    QAction *writeAction = nullptr;
    QAction *saveAction = nullptr;

    QList<FlashCommands> flashCommands;
    int commandIndex = 0;
    QString finishedMessage;
    Vch3001FlashProgrammer *flashProgrammer = nullptr;
    QThread *flashThread = nullptr;

    Vch3001RemoteControl *remoteControl = nullptr;
    Vch3001RemoteMonitor *remoteMonitor = nullptr;

public slots:
    bool afterRead() override;
    void enableRemoteControlTriggered();
    void enableRemoteMonitorTriggered();
    void onCallActive(bool active);
    void onTxActive(bool active);
    void onWatchDogActive(bool active);
    void readEepromTriggered();
    void writeEepromTriggered();
    void saveEepromDataTriggered();
    void flashExec(int command);
    void flashLog(const QString &text);
    void flashProgress(int page, int totalPages);
    void flashExecFinished();
    void onCommandFinished();
    void readPotsAndHeaders();

signals:
    void commandFinished();

protected slots:
    // The knobs and switches go to the unit at once; the rest wait for a write.
    void onWidgetValueChanged(const int &row) override;

protected:
    AbstractRemoteControl *afterWriteControlLink() const override;

private:
    void setUpRemoteControl();
    void openRemoteControl();
    void closeRemoteControl();
    void openRemoteMonitor();
    void closeRemoteMonitor();
    // The call or transmit legend in the line's colour ("----" uncoloured).
    void showActiveState(int row, bool active);
    Vch3001Model *headModel() const;
    void createConfigurationActions();
    // Whether the data rows give every record of the configuration file.
    bool hasWholeConfiguration() const;

    bool m_flashRun = false;
    // The reads that check a write run, run after its queue.
    QList<FlashCommands> m_verifyCommands;
    bool m_verifying = false;
    // What the run wrote, by model row; a read of that row compares against it.
    QHash<int, QByteArray> m_written;
    QString m_flashFailure;
    // The data rows this run read as erased memory (all FFh).
    QList<int> m_erasedRows;
};
