#pragma once

#include "cvnproduct.h"
#include "va17001_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAction;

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
    void createProductInterface() override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;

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

private:
    void createMessageActions();
};
