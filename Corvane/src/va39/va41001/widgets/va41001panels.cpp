/*
 * Adapts four panels inherited from related products by changing labels, visibility and drawing
 * details after the base classes have done their work. Each change is made at the moment the base
 * class could last override it: in the constructor, on a model change, on each show or after
 * init(). Controls are looked up by model row, and a control that is not found is skipped.
 */
#include "va41001panels.h"

#include "connectormapwidget.h"
#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "cvnradiobutton.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va41001model.h"

#include <QLabel>

namespace {

const QString Va41001Folder = QStringLiteral("va41001");
const QString Va41001Revision = QStringLiteral("REV A");
const int Va41001SideTonePaRow = 56;
const int Va41001J2Pin6Row = 61;
const int Va41001J2Pin11Row = 62;
const int Va41001J2Pin12Row = 63;
// Index of the button hidden in both the pin 11 and the pin 12 rows; the other buttons of those
// rows are left alone.
const int Va41001HiddenChoice = 2;

} // namespace

Va41001SideTonesPanel::Va41001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001SideTonesPanel(productWidgets, parent)
{
    nameArtificialSidetone();
    // The widgets object names the control after the row's caption (legend 6) whenever the
    // model reports it; this panel listens later, so its label stays.
    if (CvnModel *rows = model()) {
        // Qt calls slots in the order they were connected, which is why listening later lets this
        // label win. Passing this as context ends the connection when the panel is destroyed.
        connect(rows, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    // A change may cover a block of rows, so the test is for overlap: rows 50 to
                    // 60 include 56 and renew the label, rows 57 to 60 do not.
                    if (topLeft.row() <= Va41001SideTonePaRow && bottomRight.row() >= Va41001SideTonePaRow)
                        nameArtificialSidetone();
                });
    }
}

Va41001SideTonesPanel::~Va41001SideTonesPanel() = default;

// Takes the label from the model's undo name for the row instead of its caption. It runs once at
// construction and again after each change that touches the row.
void Va41001SideTonesPanel::nameArtificialSidetone()
{
    CvnWidget *control = widget(Va41001SideTonePaRow);
    const CvnModel *rows = model();
    if (!control || !rows)
        return;
    control->setNameLabelText(
        rows->data(rows->index(Va41001SideTonePaRow, CvnModel::CurrentValueColumn), CvnModel::UndoNameDisplayRole)
            .toString());
}

Va41001PinConfigPanel::Va41001PinConfigPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002PinConfigPanel(productWidgets, parent)
{
}

Va41001PinConfigPanel::~Va41001PinConfigPanel() = default;

void Va41001PinConfigPanel::showEvent(QShowEvent *event)
{
    // The base class handler runs before the hiding, so anything it shows is still hidden
    // afterwards.
    Va39002PinConfigPanel::showEvent(event);
    // Every time: the model's rules show these again as the choices change.
    if (multiFunctionSwitchBox)
        multiFunctionSwitchBox->hide();
    if (CvnWidget *pin6 = widget(Va41001J2Pin6Row))
        pin6->hide();
    for (int row : {Va41001J2Pin11Row, Va41001J2Pin12Row}) {
        if (auto *choice = qobject_cast<CvnRadioButton *>(widget(row)))
            choice->setButtonVisible(Va41001HiddenChoice, false);
    }
}

Va41001VoxPanel::Va41001VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : VoxPanel(productWidgets, parent)
{
    if (!dropCordBox)
        return;
    // The label is found by its object name, so renaming it in the base panel would silently leave
    // the old note in place.
    if (auto *note = dropCordBox->findChild<QLabel *>(QStringLiteral("noteLabel")))
        note->setText(QStringLiteral("<b>Note:</b> The Drop Cord Mode can be made selectable when PAX1 ICS PTT "
                                     "INPUT is <b>not</b> selected on the <a href='gotoPanel?PinConfigurationPanel'>"
                                     "Connector Pin Configuration</a> page."));
}

Va41001VoxPanel::~Va41001VoxPanel() = default;

Va41001ConnectorMapPanel::Va41001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002ConnectorMapPanel(productWidgets, parent)
{
}

Va41001ConnectorMapPanel::~Va41001ConnectorMapPanel() = default;

void Va41001ConnectorMapPanel::init()
{
    Va39002ConnectorMapPanel::init();
    // The sheets are walked after the base init(), and each one gets the same drawing folder and
    // revision.
    for (ConnectorMapWidget *sheet : connectorMaps) {
        sheet->drawing = Va41001Folder;
        sheet->revision = Va41001Revision;
    }
}
