#include "va41001frontpanel.h"

#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvnknob.h"
#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "cvnrotaryknob.h"
#include "cvntoggleswitch.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "scrollablegroupbox.h"
#include "va41001model.h"
#include "vled.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextStream>
#include <QToolBar>

namespace {

const QString Va41001VirtualPanelPicture = QStringLiteral(":/images/VA41-001 Virtual Panel");

// Legend 9 goes to the end of the first legend line, one column past the last.
const int Va41001FrontLegend9Row = 9;
const int Va41001LastColumn = 7;
const int Va41001ColumnPitch = 85;
const int Va41001ChoicesOffset = 10;
const int Va41001LastLockedLegendRow = 18;

// Toggle switches: colour, place, positions and picture width.
struct Va41001SwitchPlace
{
    int row;
    const char *colour;
    int x;
    int y;
    int positions;
    int width;
};

const Va41001SwitchPlace Va41001Switches[] = {
    {106, "white", 126, 61, 2, 48}, {107, "white", 211, 61, 2, 48}, {108, "white", 296, 61, 2, 48},
    {109, "white", 381, 61, 2, 48}, {110, "white", 466, 61, 2, 48}, {111, "white", 551, 61, 2, 48},
    {112, "blue", 636, 61, 3, 48},  {113, "blue", 721, 61, 3, 48},  {114, "blue", 806, 61, 2, 48},
    {115, "red", 126, 209, 2, 50},  {116, "green", 211, 209, 3, 50},
};
const int Va41001FrontEmerRow = 115;

struct Va41001KnobPlace
{
    int row;
    const char *picture;
    int x;
    int y;
};

const Va41001KnobPlace Va41001Knobs[] = {
    {102, ":/images/rxknob", 890, 34},
    {103, ":/images/voxknob", 616, 182},
    {104, ":/images/icsknob", 890, 182},
};
const int Va41001KnobWidth = 86;

const QPoint Va41001SelectorPlace(436, 152);
const int Va41001SelectorWidth = 108;
const int Va41001LedWidth = 38;
const QList<double> Va41001SelectorAngles = {-145, -115, -85, -55, -30, 0};
const int Va41001FirstLedX = 130;
const int Va41001LedY = 105;

const int Va41001StatusFromBottom = 100;
const int Va41001StatusPointSize = 10;
const QSize Va41001LinkLedSize(36, 20);

QPixmap va41001Picture(const QString &name, const int &width)
{
    const QPixmap picture(name);
    return picture.isNull() ? picture : picture.scaledToWidth(width, Qt::SmoothTransformation);
}

QVariant va41001RowValue(const CvnModel *model, const int &row)
{
    return model ? model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole) : QVariant();
}

} // namespace

Va41001FrontPanel::Va41001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002FrontPanel(productWidgets, parent)
{
    setTitle(QStringLiteral("Virtual Front Panel"));
    backgroundPixmap = Va41001VirtualPanelPicture;

    enableRemoteControlAction = new QAction(QStringLiteral("Enable Remote Control"), this);
    programPowerUpSettingsAction = new QAction(QStringLiteral("Program Power Up Settings"), this);
    programCurrentSettingsAction = new QAction(QStringLiteral("Program Current Settings"), this);
    readPowerUpSettingsAction = new QAction(QStringLiteral("Read Power Up Settings"), this);
    readCurrentSettingsAction = new QAction(QStringLiteral("Read Current Settings"), this);
    for (QAction *action : settingsActions())
        action->setEnabled(false);

    linkLed = new VLed(QColor(0, 255, 0), VLed::Circular, this);
    linkLed->setObjectName(QStringLiteral("remoteControlLed"));
    linkLed->setChecked(false);
    linkLed->setMaximumSize(Va41001LinkLedSize);
    linkLed->resize(Va41001LinkLedSize);

    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("remoteControlToolBar"));
    toolBar->addAction(enableRemoteControlAction);
    toolBar->addAction(programPowerUpSettingsAction);
    toolBar->addAction(readPowerUpSettingsAction);
    toolBar->addAction(programCurrentSettingsAction);
    toolBar->addAction(readCurrentSettingsAction);
}

Va41001FrontPanel::~Va41001FrontPanel() = default;

QList<QAction *> Va41001FrontPanel::settingsActions() const
{
    return {programPowerUpSettingsAction, readPowerUpSettingsAction, programCurrentSettingsAction,
            readCurrentSettingsAction};
}

void Va41001FrontPanel::init()
{
    Va39002FrontPanel::init();
    GraphicsScene *scene = view->graphicsScene;

    // Button 9 is in use again, at the end of the first legend line.
    if (auto *legend = qobject_cast<CvnButtonLegend *>(productWidgets->widget(Va41001FrontLegend9Row))) {
        const int x = legendColumnX.value(Va41001LastColumn) + Va41001ColumnPitch;
        const int y = legendLineY.value(0);
        if (legend->textItem) {
            legend->textItem->setVisible(true);
            legend->textItem->setPos(x, y);
        }
        if (QGraphicsProxyWidget *proxy = proxies.value(Va41001FrontLegend9Row))
            proxy->setPos(x + Va41001ChoicesOffset, y + Va41001ChoicesOffset);
    }

    if (pictureBox)
        pictureBox->setTitle(QStringLiteral("Legend Assignments"));

    for (const Va41001SwitchPlace &place : Va41001Switches) {
        auto *lever = qobject_cast<CvnToggleSwitch *>(productWidgets->widget(place.row));
        if (!lever || !lever->item)
            continue;
        const QString colour = QString::fromLatin1(place.colour);
        lever->setPositionsCount(place.positions);
        lever->setPos(QPointF(place.x, place.y));
        lever->addPixmap(va41001Picture(QStringLiteral(":/images/%1up").arg(colour), place.width));
        lever->addPixmap(va41001Picture(QStringLiteral(":/images/%1down").arg(colour), place.width));
        if (place.positions == 3)
            lever->addPixmap(va41001Picture(QStringLiteral(":/images/%1center").arg(colour), place.width));
        lever->addOffset(QPointF(0, place.row == Va41001FrontEmerRow ? -14 : -10));
        lever->addOffset(QPointF(0, 0));
        lever->addOffset(QPointF(0, -5));
        scene->addItem(lever->item);
    }

    for (const Va41001KnobPlace &place : Va41001Knobs) {
        auto *knob = qobject_cast<CvnKnob *>(productWidgets->widget(place.row));
        if (!knob || !knob->item)
            continue;
        knob->addPixmap(va41001Picture(QString::fromLatin1(place.picture), Va41001KnobWidth));
        knob->setPos(QPointF(place.x, place.y));
        scene->addItem(knob->item);
        connect(knob, &CvnWidget::valueChanged, this, &Va41001FrontPanel::onKnobPositionChanged);
    }

    if (auto *selector = qobject_cast<CvnRotaryKnob *>(productWidgets->widget(Va41001Model::TxRotaryKnobRow))) {
        if (selector->item) {
            selector->setPos(Va41001SelectorPlace);
            selector->addPixmap(va41001Picture(QStringLiteral(":/images/txknob"), Va41001SelectorWidth));
            selector->setLedPixmap(va41001Picture(QStringLiteral(":/images/greenled"), Va41001LedWidth));
            selector->setAngles(Va41001SelectorAngles);
            QList<QPointF> leds;
            for (int position = 0; position < Va41001SelectorAngles.size(); ++position)
                leds << QPointF(Va41001FirstLedX + Va41001ColumnPitch * position, Va41001LedY);
            selector->setLedPositions(leds);
            if (selector->led())
                scene->addItem(selector->led());
            scene->addItem(selector->item);
            connect(selector, &CvnWidget::valueChanged, this, &Va41001FrontPanel::onKnobPositionChanged);
        }
    }

    // Left empty: the knobs' summary is composed but shown nowhere.
    statusText = new QGraphicsTextItem;
    statusText->setFont(QFont(QStringLiteral("Courier"), Va41001StatusPointSize));
    const int pictureHeight = backgroundItem ? backgroundItem->pixmap().height() : 0;
    statusText->setPos(0, pictureHeight - Va41001StatusFromBottom);
    scene->addItem(statusText);

    topRowLayout->insertWidget(0, linkLed);
    topRowLayout->insertWidget(1, toolBar);
    if (auto *lock = qobject_cast<CvnCheckBox *>(productWidgets->widget(Va41001Model::LockButtonLegendsRow))) {
        topRowLayout->insertWidget(2, lock);
        connect(lock->checkBox, &QCheckBox::toggled, this, &Va41001FrontPanel::onLockLabelsToggled);
    }
}

void Va41001FrontPanel::onKnobPositionChanged(int)
{
    m_knobSummary = knobSummary();
}

QString Va41001FrontPanel::knobSummary() const
{
    QString summary;
    for (int row = Va41001Model::RxVolumeKnobRow; row <= Va41001Model::IcsVolumeKnobRow; ++row) {
        const CvnWidget *knob = productWidgets->widget(row);
        const CvnModel *rows = model();
        summary += QStringLiteral("%1 = %2  ")
                       .arg(knob ? knob->nameLabelText() : QString(),
                            rows ? rows->index(row, CvnModel::CurrentValueColumn).data().toString() : QString());
    }
    return summary;
}

void Va41001FrontPanel::onLockLabelsToggled(bool locked)
{
    for (int row = firstButtonLegendRow(); row <= Va41001LastLockedLegendRow; ++row) {
        if (auto *legend = qobject_cast<CvnButtonLegend *>(productWidgets->widget(row))) {
            if (legend->textItem)
                legend->textItem->setEnabled(!locked);
        }
    }
    if (noteLabel)
        noteLabel->setVisible(!locked);
}

bool Va41001FrontPanel::cmp(const SectionPanel *other) const
{
    if (!FrontPanel::cmp(other))
        return false;
    if (!other)
        return true;
    for (int row = Va41001Model::RxVolumeKnobRow; row <= Va41001Model::LastToggleSwitchRow; ++row) {
        if (!CvnModel::sameValue(va41001RowValue(model(), row), va41001RowValue(other->model(), row)))
            return false;
    }
    return true;
}

void Va41001FrontPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    Va39002FrontPanel::output(stream, other);
    const bool printing = !other || other == this;
    if (!printing)
        stream << (cmp(other) ? "<div class='section'>\n" : "<div class='diffsection'>\n");
    stream << "<h3>Toggle Switches and Volume Knobs</h3>\n";
    stream << "<table>\n";
    for (int row = Va41001Model::RxVolumeKnobRow; row <= Va41001Model::LastToggleSwitchRow; ++row) {
        if (printing) {
            stream << "<tr>" << toHtml(widget(row)) << "</tr>\n";
            continue;
        }
        const bool same = CvnModel::sameValue(va41001RowValue(model(), row), va41001RowValue(other->model(), row));
        stream << (same ? "<tr class='notdiff'>" : "<tr class='diff'>") << "\n";
        stream << toHtml(widget(row)) << toHtml(other->widget(row)) << "</tr>\n";
    }
    stream << "</table>\n";
    // Printing opened no section here.
    if (!printing)
        stream << "</div>\n";
}
