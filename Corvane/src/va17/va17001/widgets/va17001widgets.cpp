#include "va17001widgets.h"

#include "cvnslider.h"
#include "cvnwidget.h"
#include "inputlevelgroupbox.h"
#include "va17001model.h"

#include <QLabel>

namespace {

// The RX paths: two inputs into two phones outputs.
constexpr int va17001RxPathCount = 4;
constexpr int va17001FirstGainRow = 1;
constexpr int va17001FirstInputLevelRow = 5;
constexpr int va17001FirstOutputLevelRow = 9;

constexpr int va17001FirstPlaybackRow = 21;
constexpr int va17001FirstPhonesLevelRow = 25;
constexpr int va17001CaptionMargin = 8;

// Rows of one kind per message: the trigger and level rows come two per message.
QList<int> va17001MessageRows(int first, int perMessage, int messages)
{
    return CvnModel::rowRange(first, first + perMessage * messages - 1);
}

// Widens the controls' name labels, where needed, to the widest of their rows' whole captions:
// one width, so that the controls of a box line up.
void va17001FitCaptions(const QList<CvnWidget *> &controls, const CvnModel *model)
{
    QList<QLabel *> names;
    int width = 0;
    for (CvnWidget *control : controls) {
        auto *name = control->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly);
        if (!name || !model)
            continue;
        const QString caption = model->data(model->index(control->section(), CvnModel::NameColumn)).toString();
        width = qMax(width, qMax(name->width(), name->fontMetrics().horizontalAdvance(caption) + va17001CaptionMargin));
        names << name;
    }
    for (QLabel *name : qAsConst(names))
        CvnWidget::setLeastWidth(name, width);
}

} // namespace

Va17001Widgets::Va17001Widgets(CvnModel *model, QObject *parent) : CvnProductWidgets(model, parent)
{
    const auto *va17Model = qobject_cast<const Va17001Model *>(model);
    const int messages = va17Model ? va17Model->messageCount() : 0;

    createWidget(TextEditWidget, Va17001Model::CommentsRow, QStringLiteral("commentsTextEdit"), nullptr);

    QList<CvnWidget *> rxSliders;
    for (int i = 0; i < va17001RxPathCount; ++i) {
        const int input = i / 2 + 1;
        const int phones = i % 2 + 1;
        const QList<int> rows{va17001FirstInputLevelRow + i, va17001FirstGainRow + i, va17001FirstOutputLevelRow + i};
        const QStringList names{QStringLiteral("rx%1InputToPhones%2InputLevelSlider").arg(input).arg(phones),
                                QStringLiteral("rx%1InputToPhones%2GainSlider").arg(input).arg(phones),
                                QStringLiteral("rx%1InputToPhones%2OutputLevelSlider").arg(input).arg(phones)};
        auto *box = new InputLevelGroupBox(this, rows, names,
                                           QStringLiteral("RX %1 Input To Phones %2").arg(input).arg(phones));
        box->setParent(this);
        for (const int row : rows) {
            auto *slider = qobject_cast<CvnSlider *>(widget(row));
            if (!slider)
                continue;
            rxSliders << slider;
            // The box offers the default on its input level and gain: from the start.
            if (slider->showDefaultButton)
                slider->setControlVisibility(true);
        }
        rxGroupBoxes << box;
        m_rxContainers << box->container;
    }
    va17001FitCaptions(rxSliders, model);

    createWidget(RadioButtonWidget, Va17001Model::J1Pin10Row, QStringLiteral("j1Pin10Button"), nullptr);
    createWidget(RadioButtonWidget, Va17001Model::J1Pin13Row, QStringLiteral("j1Pin13Button"), nullptr);
    createWidget(CheckBoxWidget, Va17001Model::TriggerPriorityRow, QStringLiteral("messageTriggerPriorityCheckBox"),
                 nullptr);
    QList<CvnWidget *> triggers;
    for (const int row : va17001MessageRows(Va17001Model::FirstTriggerRow, 2, messages)) {
        CvnWidget *trigger = createWidget(RadioButtonWidget, row, QStringLiteral("messageTriggerButton"), nullptr);
        if (!trigger)
            continue;
        // Beside each trigger: its priority, or that all triggers are equal.
        if (auto *name2 = trigger->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly))
            name2->setVisible(true);
        triggers << trigger;
    }
    // The whole captions: pin, message and trigger letter tell the rows apart.
    va17001FitCaptions(triggers, model);
    for (const int row : va17001MessageRows(va17001FirstPlaybackRow, 1, messages))
        createWidget(RadioButtonWidget, row, QStringLiteral("messagePlayBackButton"), nullptr);
    const QList<int> fileRows = va17Model ? va17Model->audioFileRows() : QList<int>();
    for (int message = 0; message < fileRows.size(); ++message)
        createWidget(AudioFileChooserWidget, fileRows.at(message),
                     QStringLiteral("message%1FileChooser").arg(message + 1), nullptr);
    createWidget(CheckBoxWidget, Va17001Model::StoreMessagesRow, QStringLiteral("messagesStoreInFileCheckBox"),
                 nullptr);
    QList<CvnWidget *> phonesLevels;
    for (const int row : va17001MessageRows(va17001FirstPhonesLevelRow, 2, messages)) {
        auto *slider = qobject_cast<CvnSlider *>(
            createWidget(SliderWidget, row, QStringLiteral("phonesLevelSlider"), nullptr));
        if (!slider)
            continue;
        // Shown with the slider, from now on.
        slider->showDefaultButton = true;
        slider->setControlVisibility(true);
        phonesLevels << slider;
    }
    // The message number is the only difference between the sliders of a group.
    va17001FitCaptions(phonesLevels, model);
}

Va17001Widgets::~Va17001Widgets()
{
    for (const QPointer<QWidget> &container : qAsConst(m_rxContainers)) {
        if (container && !container->parent())
            delete container.data();
    }
}
