#include "va15bt1settingspanel.h"

#include "cvnlineedit.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnradiobutton.h"
#include "cvnslider.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "va15bt1model.h"

#include <QButtonGroup>
#include <QGraphicsProxyWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

namespace {

const QString Va15BT1BlockDiagramPicture = QStringLiteral(":/images/VA15-BT1 Block Diagram");
// The module's controls stand 20 px below the module box's title, so that their captions clear it,
// and inside its left edge, which keeps clear of the sidetone's line.
const QPoint Va15BT1VolumePlace(500, 352);
const QPoint Va15BT1RadioProfilePlace(1012, 396);
const QPoint Va15BT1ClearPairingPlace(760, 416);
const QPoint Va15BT1EditNamePlace(760, 392);
const QPoint Va15BT1DeviceNamePlace(760, 352);
const QPoint Va15BT1ProfileIndicatorPlace(500, 416);
// The module's box on the picture: its right edge. The sidetone's line runs up left of the box at
// x 470, its name along the line's left from x 451.
const int Va15BT1ModuleRight = 920;
const int Va15BT1SidetoneName = 451;
// Room between a control and the next one, and between a control and the box's edge.
const int Va15BT1Gap = 4;
const int Va15BT1Margin = 8;
// The name line and the buttons, one under the other, keep to the right of the module's box; the
// volume and the profiles to its left.
const int Va15BT1ColumnWidth = Va15BT1ModuleRight - Va15BT1Margin - Va15BT1DeviceNamePlace.x();
const int Va15BT1LeftWidth = Va15BT1DeviceNamePlace.x() - Va15BT1Margin - Va15BT1VolumePlace.x();

QPushButton *va15bt1Button(const QString &text, const QString &name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setEnabled(false);
    return button;
}

QGraphicsProxyWidget *va15bt1AddToScene(GraphicsScene *scene, QWidget *widget, const QPoint &place)
{
    QGraphicsProxyWidget *proxy = scene->addWidget(widget);
    proxy->setPos(place);
    return proxy;
}

// A control made here rather than by the widgets object: bound to the comments row only so
// that it is a control at all, disabled and without its name.
void va15bt1DisplayOnly(CvnWidget *control)
{
    control->setEnabled(false);
    if (auto *name = control->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly))
        name->hide();
}

bool va15bt1SuperUser()
{
    return g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::SuperUser);
}

} // namespace

Va15BT1SettingsPanel::Va15BT1SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va15001SettingsPanel(productWidgets, parent)
{
    setObjectName(QStringLiteral("va15bt1settingspanel"));
}

Va15BT1SettingsPanel::~Va15BT1SettingsPanel() = default;

QString Va15BT1SettingsPanel::backgroundPixmapName() const
{
    return Va15BT1BlockDiagramPicture;
}

void Va15BT1SettingsPanel::init()
{
    Va15001SettingsPanel::init();
    clearPairingButton = va15bt1Button(QStringLiteral("Clear Pairing"), QStringLiteral("va15bt1clearParingInfoButton"));
    setDefaultsButton = va15bt1Button(QStringLiteral("Set Defaults"), QStringLiteral("va15bt1setDefaultsButton"));
    editNameButton = va15bt1Button(QStringLiteral("Edit Name"), QStringLiteral("va15bt1setDeviceNameButton"));

    deviceNameLineEdit =
        new CvnLineEdit(QStringLiteral("va15bt1bluetoothDeviceNameLineEdit"), Va15BT1Model::CommentsRow);
    deviceNameLineEdit->setObjectName(QStringLiteral("va15bt1bluetoothDeviceNameLineEdit"));
    va15bt1DisplayOnly(deviceNameLineEdit);
    profileIndicator = new CvnRadioButton(QStringLiteral("va15BT1bluetoothProfileButton"), Va15BT1Model::CommentsRow);
    profileIndicator->setObjectName(QStringLiteral("va15BT1bluetoothProfileButton"));
    profileIndicator->setItems({QStringLiteral("HFP (Cell Phone)"), QStringLiteral("A2DP (Music Sink)")});
    // The module may have both profiles on at once.
    if (auto *group = profileIndicator->findChild<QButtonGroup *>())
        group->setExclusive(false);
    va15bt1DisplayOnly(profileIndicator);

    // The places are the picture's. The volume's slider gives way to its labels, so that the
    // volume ends before the name line; the name line and the buttons stand one under the other,
    // each at its own height, in the module's box.
    if (auto *volume = qobject_cast<CvnSlider *>(widget(Va15BT1Model::BtVolumeRow))) {
        const int others = volume->minimumSizeHint().width() - volume->slider->minimumWidth();
        volume->slider->setFixedWidth(Va15BT1LeftWidth - others);
        volume->setFixedWidth(Va15BT1LeftWidth);
    }
    deviceNameLineEdit->lineEdit->setMinimumWidth(0);
    deviceNameLineEdit->lineEdit->setMaximumWidth(QWIDGETSIZE_MAX);
    deviceNameLineEdit->setFixedWidth(Va15BT1ColumnWidth);
    for (QPushButton *button : {clearPairingButton, setDefaultsButton, editNameButton})
        button->setFixedWidth(Va15BT1ColumnWidth);
    // The radio's mic bias choice ends before the sidetone's name, which the picture writes along
    // the left of the sidetone's line.
    if (CvnWidget *bias = widget(Va15BT1Model::MicBiasRow)) {
        if (QGraphicsProxyWidget *proxy = bias->graphicsProxyWidget()) {
            bias->setMaximumWidth(Va15BT1SidetoneName - Va15BT1Gap - int(proxy->pos().x()));
            proxy->resize(bias->sizeHint().boundedTo(bias->maximumSize()));
        }
    }
    // The two captions side by side are wider than the room before the name line.
    profileIndicator->setButtonsDirection(QBoxLayout::TopToBottom);
    profileIndicator->setFixedWidth(Va15BT1LeftWidth);
    addWidget(Va15BT1Model::BtVolumeRow, Va15BT1VolumePlace.x(), Va15BT1VolumePlace.y());
    addWidget(Va15BT1Model::RadioBluetoothProfileRow, Va15BT1RadioProfilePlace.x(), Va15BT1RadioProfilePlace.y());
    GraphicsScene *scene = view->graphicsScene;
    addCaption(va15bt1AddToScene(scene, deviceNameLineEdit, Va15BT1DeviceNamePlace),
               QStringLiteral("BLUETOOTH DEVICE NAME:"));
    addCaption(va15bt1AddToScene(scene, profileIndicator, Va15BT1ProfileIndicatorPlace),
               QStringLiteral("BLUETOOTH PROFILE:"));
    int below = Va15BT1DeviceNamePlace.y() + deviceNameLineEdit->sizeHint().height() + Va15BT1Gap;
    const QList<QPair<QPushButton *, int>> column{{editNameButton, Va15BT1EditNamePlace.y()},
                                                  {clearPairingButton, Va15BT1ClearPairingPlace.y()},
                                                  {setDefaultsButton, Va15BT1ClearPairingPlace.y()}};
    for (const auto &entry : column) {
        const int y = qMax(entry.second, below);
        va15bt1AddToScene(scene, entry.first, QPoint(Va15BT1DeviceNamePlace.x(), y));
        below = y + entry.first->sizeHint().height() + Va15BT1Gap;
    }
    if (CvnWidget *console = widget(Va15BT1Model::BtShowConsoleRow)) {
        console->hide();
        topRowLayout->insertWidget(0, console);
    }
}

void Va15BT1SettingsPanel::setConnected(const bool &connected)
{
    if (va15bt1SuperUser()) {
        if (CvnWidget *console = widget(Va15BT1Model::BtShowConsoleRow))
            console->setVisible(connected);
    }
    for (QPushButton *button : {clearPairingButton, setDefaultsButton, editNameButton}) {
        if (button)
            button->setEnabled(connected);
    }
}

bool Va15BT1SettingsPanel::cmp(const SectionPanel *other) const
{
    if (!Va15001SettingsPanel::cmp(other))
        return false;
    const CvnModel *mine = model();
    const CvnModel *theirs = other ? other->model() : nullptr;
    if (!mine || !theirs)
        return true;
    for (int row = Va15BT1Model::BtInputGainRow; row <= Va15BT1Model::BtVolumeRow; ++row) {
        const QVariant a = mine->data(mine->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        const QVariant b = theirs->data(theirs->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
        if (!CvnModel::sameValue(a, b))
            return false;
    }
    return true;
}

void Va15BT1SettingsPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    Va15001SettingsPanel::output(stream, other);
    if (!other)
        other = this;
    const bool compare = other != this;
    stream << "<div class='panel'>\n";
    stream << "<h2>Bluetooth Settings</h2>\n";
    if (compare)
        stream << (cmp(other) ? "<div class='section'>" : "<div class='diffsection'>") << "\n";
    stream << "<table>\n"
           << rowsToHtml({Va15BT1Model::RadioBluetoothProfileRow, Va15BT1Model::BtVolumeRow}, other) << "\n"
           << "</table>\n";
    // A plain report opened only the panel's division.
    if (compare)
        stream << "</div>\n";
    stream << "</div>\n";
}
