/*
 * Ties the VA17-001's model, controls, bus interface and panels to the product framework, and adds
 * the menu actions and console commands for its recorded messages. create() constructs the product
 * and then runs afterCreated(), which makes the actions after the base's own work. Connecting
 * prepares the flash programmer, a successful read goes on to the message headers, and destruction
 * shuts the flash work down.
 */
#include "va17001.h"

#include "cvnmodel.h"
#include "cvnoptions.h"
#include "logger.h"
#include "setupsectionpanel.h"
#include "va17001connectormappanel.h"
#include "va17001connectorpanel.h"
#include "va17001interface.h"
#include "va17001messagespanel.h"
#include "va17001model.h"
#include "va17001rxaudiopanel.h"
#include "va17001widgets.h"

#include <QAction>

Va17001::Va17001() = default;

Va17001::~Va17001()
{
    // Has to run in this destructor's body, while the members that the flash work uses still
    // exist; the base destructors run later.
    flashShutdown();
}

CvnProduct *Va17001::create()
{
    auto *product = new Va17001;
    // Kept out of the constructor because a virtual call made there would not reach a derived
    // class's override.
    product->afterCreated();
    return product;
}

void Va17001::afterCreated()
{
    CvnProduct::afterCreated();
    createMessageActions();
}

void Va17001::createModel()
{
    model = new Va17001Model(this);
}

void Va17001::createWidgets()
{
    widgets = new Va17001Widgets(model, this);
}

void Va17001::createProductInterface()
{
    productInterface = new Va17001Interface(this);
}

void Va17001::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case Setup1PanelId:
        panel = new Setup1SectionPanel(widgets);
        break;
    case Setup2PanelId:
        panel = new Setup2SectionPanel(widgets);
        break;
    case ConnectorPanelId:
        panel = new Va17001ConnectorPanel(widgets);
        break;
    case MessagesPanelId:
        panel = new Va17001MessagesPanel(widgets);
        break;
    case RxAudioPanelId:
        panel = new Va17001RxAudioPanel(widgets);
        break;
    case ConnectorMapPanelId:
        panel = new Va17001ConnectorMapPanel(widgets);
        break;
    default:
        // An index without a panel adds nothing. PanelCount is 7 while the ids end at 5, so index
        // 6 ends here.
        return;
    }
    addPanel(panel);
}

int Va17001::panelCount()
{
    return PanelCount;
}

ConnectorMapPanel *Va17001::connectorMapPanel() const
{
    // value() answers null while the list is shorter.
    return qobject_cast<Va17001ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}

void Va17001::setConnected(const bool &on)
{
    // The base handles the change first, then the programmer is prepared. Disconnecting does not
    // undo that here; the destructor does.
    CvnProduct::setConnected(on);
    if (on)
        flashInit();
}

bool Va17001::afterRead()
{
    // A failed base read ends here, so no header read is started after it.
    if (!CvnProduct::afterRead())
        return false;
    afterConfigurationRead();
    return true;
}

void Va17001::afterConfigurationRead()
{
    // Calls the menu action's slot directly, so a read from the menu and one after a configuration
    // read take the same path.
    readMessageHeadersTriggered();
}

void Va17001::createMessageActions()
{
    // The product code comes from the model, so a derived product's actions carry whatever code
    // its own model reports. Without a model the code is empty.
    const QString code = model ? model->productModel() : QString();
    const auto separator = [this] {
        auto *action = new QAction(this);
        action->setSeparator(true);
        action->setVisible(false);
        return action;
    };
    const auto messageAction = [this](const QString &text, const QString &tip) {
        auto *action = new QAction(text, this);
        action->setStatusTip(tip);
        action->setVisible(false);
        return action;
    };
    writeMessagesAction = messageAction(tr("Write %1 Messages...").arg(code),
                                        tr("Write assigned messages to the connected %1.").arg(code));
    writeMessagesAction->setToolTip(writeMessagesAction->statusTip());
    readMessagesAction = messageAction(tr("Read %1 Messages...").arg(code),
                                       tr("Read previously programmed messages from the connected %1.").arg(code));
    eraseMessagesAction = messageAction(tr("Erase %1 Messages...").arg(code),
                                        tr("Erase the messages in the connected %1.").arg(code));
    readMessageHeadersAction = messageAction(
        tr("Read %1 Message Headers...").arg(code),
        tr("Reads previously programmed message header data from the connected %1.").arg(code));

    connect(writeMessagesAction, &QAction::triggered, this, &Va17001::writeMessagesTriggered);
    connect(readMessagesAction, &QAction::triggered, this, &Va17001::readMessagesTriggered);
    connect(eraseMessagesAction, &QAction::triggered, this, &Va17001::eraseMessagesTriggered);
    connect(readMessageHeadersAction, &QAction::triggered, this, &Va17001::readMessageHeadersTriggered);

    // The separators enclose the group, and the optional header action goes in before the closing
    // one. All of them start out hidden.
    actions << separator() << writeMessagesAction << readMessagesAction << eraseMessagesAction;
    // Reading the headers alone is a service tool.
    if (g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::SuperUser))
        actions << readMessageHeadersAction;
    actions << separator();
}

// With three messages that all have a file, "0,x,2,9" gives 0 and 2: x is no number and 9 is out
// of range. Repeats are kept, so "1,1" gives message 1 twice.
QList<int> Va17001::messagesToWrite(const QString &list) const
{
    QList<int> messages;
    const auto *messageModel = qobject_cast<const Va17001Model *>(model);
    if (!messageModel)
        return messages;
    const QList<int> fileRows = messageModel->audioFileRows();
    // The smaller of the two counts is the limit, so that fileRows.at() below stays within the
    // list even if the model reports more messages than file rows.
    const int count = qMin(messageModel->messageCount(), int(fileRows.size()));
    for (const QString &part : list.split(QLatin1Char(','))) {
        // The flag is needed because toInt() returns 0 for text that is no number, and 0 is a
        // valid message.
        bool isNumber = false;
        const int message = part.toInt(&isNumber, 10);
        if (!isNumber || message < 0 || message >= count)
            continue;
        const QModelIndex file = model->index(fileRows.at(message), CvnModel::CurrentValueColumn);
        if (!model->data(file, Qt::EditRole).toString().isEmpty())
            messages << message;
    }
    return messages;
}

QStringList Va17001::commandNames() const
{
    // In lower case, as runCommand() compares them after lowering the typed word. A new command
    // needs an entry here and a branch there.
    return {QStringLiteral("writemessages"), QStringLiteral("comclose"), QStringLiteral("comopen")};
}

QVariant Va17001::runCommand(const QStringList &words)
{
    LOG_DEBUG() << "Va17001::runCommand" << words;
    // value(0) gives an empty string for an empty list, which matches no command, so that case
    // needs no check of its own.
    const QString command = words.value(0).toLower();
    // Only the second word is read as the list, so the numbers have to be joined by commas without
    // spaces: in "writemessages 0, 2" split at spaces, the 2 would be a third word and be ignored.
    if (command == QLatin1String("writemessages") && words.size() > 1) {
        // A run under way keeps its own list.
        if (m_flashRun) {
            LOG_WARNING() << "A message run is under way: no messages written";
        } else {
            flashMessages = messagesToWrite(words.at(1));
            LOG_DEBUG() << "Va17001::runCommand writeMessages:" << flashMessages;
            // Nothing to write: the client's log says why.
            if (flashMessages.isEmpty())
                LOG_WARNING(QStringLiteral("writemessages not run: '%1' names no message with an audio file.")
                                .arg(words.at(1)));
            // Passing true for wait keeps the command from returning before the run has ended, so
            // a following comclose does not start in the middle of it.
            writeMessages(flashMessages, true);
        }
    } else if (command == QLatin1String("writemessages")) {
        LOG_WARNING() << "writemessages not run: no list of messages";
    } else if (command == QLatin1String("comclose")) {
        comClose();
    } else if (command == QLatin1String("comopen")) {
        comOpen();
    }
    // Every path answers an invalid QVariant, an unknown command included; refusals of
    // writemessages show only in the log.
    return QVariant();
}
