#pragma once

#include "cvnproduct.h"
#include "va17001_export.h"

#ifndef Q_MOC_RUN
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#endif

class CvnWav;
class QAction;
class QThread;
class Va17001FlashProgrammer;
class Va17001Model;
class Va17MessageHeader;

// The VA17-001 aural message generator: its model, controls, bus interface and six panels, and
// the menu actions and console command that work on the three recorded messages in its flashes.
// The VA17-300 and VA17-600 product classes derive from it.
class VA17001_EXPORT Va17001 : public CvnProduct
{
    Q_OBJECT

public:
    // Panel ids, equal to the panels' list positions.
    enum PanelIds {
        Setup1PanelId = 0,
        Setup2PanelId = 1,
        ConnectorPanelId = 2,
        MessagesPanelId = 3,
        RxAudioPanelId = 4,
        ConnectorMapPanelId = 5,
        // One more than the panels: the framework asks for it and gets nothing.
        PanelCount = 7
    };

    Va17001();
    ~Va17001() override;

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

    // The messages (0 = message 1) of a comma-separated list that can be written: numbers of a
    // message whose file row holds a file name, in the order given; anything else is skipped.
    QList<int> messagesToWrite(const QString &list) const;

    // The message actions, hidden until the product is connected.
    QAction *writeMessagesAction = nullptr;
    QAction *readMessagesAction = nullptr;
    QAction *eraseMessagesAction = nullptr;
    QAction *readMessageHeadersAction = nullptr;

    // The messages (0 = message 1) a flash run works on, in order.
    QList<int> flashMessages;

public slots:
    QVariant runCommand(const QStringList &words) override;
    QStringList commandNames() const override;
    // A successful read is followed by the read of the message headers.
    bool afterRead() override;

protected:
    // After a successful configuration read; reads the message headers. A derived product that
    // has to use the link first does so here and reads the headers after it.
    virtual void afterConfigurationRead();

private:
    void createMessageActions();

    // The message operations (va17001messages.cpp).
public:
    enum FlashCommands { EraseFlash = 1, ReadData = 2, ReadHeader = 3, WriteData = 4 };

    // False (logged and shown) when a message's audio does not fit below the header, or nothing
    // is to be done; the run has then not started.
    bool executeFlashCommands();
    void flashInit();
    // Stops the worker thread and deletes the programmer.
    void flashShutdown();
    // False when the link's port did not come back (shown, the link closed).
    bool flashClose();
    // Runs erase, write and header read for the messages (0 to messageCount() - 1); with wait it
    // returns when the run has ended. False when nothing was started, or, with wait, when the run
    // failed or the link did not come back.
    bool writeMessages(const QList<int> &messages, bool wait);

    int messageCount() const;
    Va17MessageHeader *messageHeader(int message) const;
    CvnWav *messageWave(int message) const;
    QString messageFileName(int message) const;

    QList<FlashCommands> flashCommands;
    int messageIndex = 0;
    int commandIndex = 0;
    QString finishedMessage;
    Va17001FlashProgrammer *flashProgrammer = nullptr;
    QThread *flashThread = nullptr;

public slots:
    void readMessageHeadersTriggered();
    void readMessagesTriggered();
    void eraseMessagesTriggered();
    void writeMessagesTriggered();
    void flashExec(int message, int command);
    void flashLog(const QString &text);
    void flashProgress(int page, int totalPages);
    void onEraseFinished();
    void onReadHeaderFinished();
    void onReadDataFinished();
    void onWriteDataFinished();
    void onWriteHeaderFinished();
    void onVerifyDataFinished();
    void onCommandFinished();

signals:
    void commandFinished();

private:
    Va17001Model *messageModel() const;
    int flashReadPageSize() const;
    int flashWritePageSize() const;
    void showFlashStatus(const QString &text) const;
    void startFlashThread();

    bool m_flashRun = false;
    // The last run ended without failure and with the link back.
    bool m_flashRunSucceeded = false;
    // Why the run failed when the programmer did not say.
    QString m_flashFailure;
    // What the run wrote to each message's flash: the padded audio and the header image.
    QHash<int, QByteArray> m_writtenAudio;
    QHash<int, QByteArray> m_writtenHeader;
};
