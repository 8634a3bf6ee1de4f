/*
 * Adapts inherited configuration pages by changing them after the base class has built or
 * refreshed them. Labels and notes are replaced, unwanted controls are hidden, and the connector
 * sheets get new title data. The order matters throughout: each override calls its base first,
 * since these changes apply to what the base has set up. Where the base or the model may undo a
 * change, it is made again on data changes or on each show.
 */
#include "vrx001panels.h"

#include "connectormapwidget.h"
#include "cvnmodel.h"
#include "cvnradiobutton.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "vrx001model.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

const int Vrx001SideToneCom6Row = 56;
// Counted from 0, so this is the third button.
const int Vrx001HiddenJ2Pin12Choice = 2;
// After the title, the note, the multi-function switch and the J1 contacts.
const int Vrx001J3BoxPosition = 4;

const QString Vrx001SheetFamily = QStringLiteral("vrx");
const QString Vrx001SheetFolder = QStringLiteral("vrx001");
const QString Vrx001SheetRevision = QStringLiteral("REV A");
// Sheets that the remote controller names after its connector pairs.
const int Vrx001P3Sheet = 2;
// Both sheet numbers are positions counted from 0, used for the map widgets and for the entries of
// the sheet list alike, so the two must keep the same order.
const int Vrx001J3Sheet = 6;

} // namespace

Vrx001SideTonesPanel::Vrx001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001SideTonesPanel(productWidgets, parent)
{
    nameCom6Sidetone();
    // The widgets object names the control after the row's caption whenever the model reports
    // it; this panel listens later, so its label stays.
    if (CvnModel *rows = model()) {
        // With this panel as context object, the connection ends when the panel is destroyed, so
        // the lambda cannot run on a dead panel.
        connect(rows, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    // The signal reports a span of rows, so the test asks whether row 56 lies
                    // within it: a change of rows 50 to 60 renames the label, one of rows 57 to 60
                    // does not.
                    if (topLeft.row() <= Vrx001SideToneCom6Row && bottomRight.row() >= Vrx001SideToneCom6Row)
                        nameCom6Sidetone();
                });
    }
}

Vrx001SideTonesPanel::~Vrx001SideTonesPanel() = default;

void Vrx001SideTonesPanel::nameCom6Sidetone()
{
    if (CvnWidget *control = widget(Vrx001SideToneCom6Row))
        control->setNameLabelText(QStringLiteral("COM6 Artificial Sidetone Level"));
}

Vrx001VoxPanel::Vrx001VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : VoxPanel(productWidgets, parent)
{
    if (!dropCordBox)
        return;
    // The label is found by its object name. setText replaces the whole rich text, so the link to
    // the pin configuration page has to be part of the new text as well.
    if (auto *note = dropCordBox->findChild<QLabel *>(QStringLiteral("noteLabel")))
        note->setText(QStringLiteral("<b>Note:</b> The Drop Cord Mode can be made selectable when PAX1 ICS PTT "
                                     "INPUT is <b>not</b> selected on the <a href='gotoPanel?PinConfigurationPanel'>"
                                     "Connector Pin Configuration</a> page."));
}

Vrx001VoxPanel::~Vrx001VoxPanel() = default;

Vrx001PinConfigPanel::Vrx001PinConfigPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002PinConfigPanel(productWidgets, parent)
{
    j3ContactsLayout = vboxFactory();
    // Without a control for this row the box is still created, only empty, and the public layout
    // and box pointers stay usable.
    if (CvnWidget *choice = widget(Vrx001Model::J3Pin13Row))
        j3ContactsLayout->addWidget(choice);
    j3ContactsBox = new ScrollableGroupBox(this, QStringLiteral("J3 Contacts Selection"), j3ContactsLayout, QString());
    // The position counts hidden widgets too: hiding the multi-function switch box in showEvent()
    // leaves it in the layout, so the index does not change.
    mainLayout->insertWidget(Vrx001J3BoxPosition, j3ContactsBox);
}

Vrx001PinConfigPanel::~Vrx001PinConfigPanel() = default;

void Vrx001PinConfigPanel::onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                                         const QVector<int> &roles)
{
    // The new note must follow the base call, which would otherwise leave its own text in the
    // label. It is set on every data change, whichever rows changed.
    Va39002PinConfigPanel::onDataChanged(topleft, bottomright, roles);
    // The VA39 note names a front-panel selector the remote controller does not have.
    noteLabel->setText(QStringLiteral("<b>To ensure pin configuration is set correctly, ground the Norm Mode "
                                      "Select pin 4 on Connector J3.</b>"));
}

void Vrx001PinConfigPanel::showEvent(QShowEvent *event)
{
    // Hiding comes after the base has handled the event, so that nothing it shows there stays
    // visible.
    Va39002PinConfigPanel::showEvent(event);
    // Every time: the model's rules show these again as the choices change.
    if (multiFunctionSwitchBox)
        multiFunctionSwitchBox->hide();
    if (auto *j2Pin12 = qobject_cast<CvnRadioButton *>(widget(Va39001Model::J2Pin12Row)))
        j2Pin12->setButtonVisible(Vrx001HiddenJ2Pin12Choice, false);
    for (int row : {Va39001Model::J1Pin15Row, Va39001Model::J1Pin16Row}) {
        if (CvnWidget *control = widget(row))
            control->hide();
    }
}

Vrx001ConnectorMapPanel::Vrx001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002ConnectorMapPanel(productWidgets, parent)
{
}

Vrx001ConnectorMapPanel::~Vrx001ConnectorMapPanel() = default;

void Vrx001ConnectorMapPanel::init()
{
    // The sheets and their list entries have to exist before they can be renamed. at() below does
    // not check for a missing sheet, so the base must have made at least seven.
    Va39002ConnectorMapPanel::init();
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = Vrx001SheetFamily;
        sheet->drawing = Vrx001SheetFolder;
        sheet->revision = Vrx001SheetRevision;
    }
    const QList<QPair<int, QString>> names = {{Vrx001P3Sheet, QStringLiteral("P3/P4 Connector")},
                                              {Vrx001J3Sheet, QStringLiteral("J3/J4 Interconnect")}};
    for (const auto &name : names) {
        connectorMaps.at(name.first)->title = name.second;
        // The base listed the sheets under their old names.
        if (QListWidgetItem *item = sheetList->item(name.first))
            item->setText(name.second);
    }
}
