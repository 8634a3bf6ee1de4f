/*
 * Builds the pin configuration, ICS tie line, receivers and connector map pages from the product's
 * shared controls. The constructors put the controls into titled boxes, and the ICS page then
 * opens or closes its boxes as the tie line mode changes in the model. The DIRECT1 level is one
 * control used by two pages: whichever of the ICS and receivers pages is shown last takes it into
 * its layout and sets its captions and enabled state, so each showEvent() must undo what the other
 * did.
 */
#include "va39r03panels.h"

#include "cvnmodel.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va39001connectormaps.h"
#include "va39001panelrows.h"
#include "va39r03connectormaps.h"
#include "va39r03model.h"

#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

using Va39001PanelRows::addRows;

namespace {

// Stands in for DIRECT1's own names while it is on the ICS page; the receivers page puts the
// model's names back.
const QString Va39r03IcsInCaption = QStringLiteral("ICS IN from Phones:");
const QString Va39r03Family = QStringLiteral("va39");
const QString Va39r03Folder = QStringLiteral("va39r03");
const QString Va39r03Revision = QStringLiteral("REV A");
const QString Va39r03NotesSheet = QStringLiteral("1/6");
const QString Va39r03OptionsSheet = QStringLiteral("6/6");

void va39r03SetupPanel(SectionPanel *panel, const QString &title, const QString &group, const QString &icon)
{
    panel->setTitle(title);
    panel->group = group;
    panel->setIconName(icon);
}

// Boxes appear in the order of the calls, as each is appended to the main layout. A stretch above
// 0 lets a box take up spare height.
ScrollableGroupBox *va39r03AddGroup(SectionPanel *panel, const QString &title, QVBoxLayout *layout,
                                    int stretch = 0)
{
    auto *box = new ScrollableGroupBox(panel, title, layout, QString());
    panel->mainLayout->addWidget(box, stretch);
    return box;
}

// Null when the control has no such direct child, so both callers test it.
QLabel *va39r03NameLabel(CvnWidget *control)
{
    return control->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly);
}

} // namespace

Va39r03PinConfigPanel::Va39r03PinConfigPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("PinConfigurationPanel"), parent)
{
    va39r03SetupPanel(this, QStringLiteral("Connector Pin Configuration"), QStringLiteral("Connector"),
                      QStringLiteral(":icons/connectors"));

    modeLayout = vboxFactory();
    addRows(this, modeLayout, {Va39R03Model::ModeOfOperationRow});

    j1ContactsLayout = vboxFactory();
    // The second J1 label, row 102 when the first is 101. It is named again in the last list
    // because that one holds the rows given the odd shade.
    const int j1Pin16Row = Va39R03Model::FirstPinLabelRow + 1;
    addRows(this, j1ContactsLayout, {Va39R03Model::FirstPinLabelRow, j1Pin16Row}, {j1Pin16Row});

    // The J2 labels alternate their shade from an even first row.
    j2ContactsLayout = vboxFactory();
    const int firstJ2Row = j1Pin16Row + 1;
    for (int row = firstJ2Row; row <= Va39R03Model::LastPinLabelRow; ++row) {
        if (CvnWidget *control = widget(row)) {
            // The first J2 row is 103, and 103 % 2 is 1, so it gets the even shade, 104 the odd
            // one. The test is inverted because the first row has an odd number; if the rows moved
            // by one, the shading would start the wrong way round.
            control->setEvenrow(row % 2 != 0);
            j2ContactsLayout->addWidget(control);
        }
    }

    modeBox = va39r03AddGroup(this, QStringLiteral("Mode Selection"), modeLayout);
    j1ContactsBox = va39r03AddGroup(this, QStringLiteral("J1 Contacts Selection"), j1ContactsLayout);
    j2ContactsBox = va39r03AddGroup(this, QStringLiteral("J2 Contacts Selection"), j2ContactsLayout, 1);
}

Va39r03PinConfigPanel::~Va39r03PinConfigPanel() = default;

Va39r03IcsPanel::Va39r03IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("Va39r03IcsPanel"), parent)
{
    va39r03SetupPanel(this, QStringLiteral("ICS Tie Line"), QStringLiteral("ICS"), QStringLiteral(":icons/ics"));

    QVBoxLayout *mode = vboxFactory();
    addRows(this, mode, {Va39R03Model::IcsTieLineModeRow});

    QVBoxLayout *bidirectional = vboxFactory();
    auto *rated = new QLabel(QStringLiteral("Rated Load Impedance = 2 kOhms"));
    rated->setObjectName(QStringLiteral("ratedlevelLabel"));
    bidirectional->addWidget(rated);
    addRows(this, bidirectional,
            {Va39001Model::IcsTypeRow, Va39001Model::IcsType1LoadsRow, Va39001Model::IcsType2LoadsRow},
            {Va39001Model::IcsType1LoadsRow});
    auto *note = new QLabel(QStringLiteral("<b>Note:</b> External loads are the number of additional audio "
                                           "controllers connected to the tie line."));
    note->setObjectName(QStringLiteral("noteLabel"));
    note->setTextFormat(Qt::RichText);
    note->setWordWrap(true);
    bidirectional->addWidget(note);

    // Kept as a member, unlike the other two layouts, because showEvent() adds DIRECT1 to it
    // later.
    m_gmaLayout = vboxFactory();
    addRows(this, m_gmaLayout, {Va39R03Model::IcsOutToMicRow});

    modeBox = va39r03AddGroup(this, QStringLiteral("ICS TIE Line Mode"), mode);
    bidirectionalBox = va39r03AddGroup(this, QStringLiteral("Varnel/NAT Bidirectional ICS TIE Settings"), bidirectional);
    gmaBox = va39r03AddGroup(this, QStringLiteral("GMA Headset Expansion"), m_gmaLayout);
    mainLayout->addStretch(1);
}

Va39r03IcsPanel::~Va39r03IcsPanel() = default;

// Opens the settings that belong to the new tie line mode. The change may cover many rows, so the
// mode row is looked for in the whole range: 90 to 110 contains row 99 and is acted on, 100 to 110
// is not. Only the left column of the range is compared, so a change that starts in another column
// is ignored.
void Va39r03IcsPanel::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                    const QVector<int> &roles)
{
    Q_UNUSED(roles)
    if (!topLeft.isValid() || topLeft.column() != CvnModel::CurrentValueColumn || !bottomRight.isValid())
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (row != Va39R03Model::IcsTieLineModeRow)
            continue;
        const QAbstractItemModel *changed = topLeft.model();
        // Read from the model that sent the change, always in the current value column.
        switch (changed->data(changed->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt()) {
        case Va39R03Model::BidirectionalTieLine:
            bidirectionalBox->setEnabled(true);
            gmaBox->setEnabled(false);
            break;
        case Va39R03Model::AndreaTieLine:
            bidirectionalBox->setEnabled(false);
            gmaBox->setEnabled(false);
            break;
        case Va39R03Model::GmaHeadsetExpansion:
            bidirectionalBox->setEnabled(false);
            gmaBox->setEnabled(true);
            break;
        // An unknown mode leaves both boxes as they are.
        default:
            break;
        }
        return;
    }
}

// Takes DIRECT1 over from the receivers page each time this page is shown, not once at
// construction, since the receivers page takes it back whenever it is shown.
void Va39r03IcsPanel::showEvent(QShowEvent *event)
{
    SectionPanel::showEvent(event);
    // DIRECT1 carries the ICS from the expansion's phones here: its control moves below the slider.
    CvnWidget *direct = widget(Va39001Model::LastRxInputLevelRow);
    if (!direct)
        return;
    direct->setName2LabelText(Va39r03IcsInCaption);
    direct->setNameLabelText(QString());
    // The receivers page may have disabled the control for the GMA mode. Enabling it here leaves
    // the decision to the GMA box, which still blocks it while closed.
    direct->setEnabled(true);
    if (QLabel *name = va39r03NameLabel(direct))
        name->setVisible(false);
    // Adding the control to this layout takes it out of the one it was in and gives it a new
    // parent, so no separate removal is needed. If it is here already, it just ends up last again.
    m_gmaLayout->addWidget(direct);
}

Va39r03RxvrsPanel::Va39r03RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : RxvrsPanel(productWidgets, parent)
{
    setObjectName(QStringLiteral("va39r03rxvrspanel"));
    // The base class has filled the main layout by now, so the stretch comes last and keeps the
    // boxes at the top.
    mainLayout->addStretch(1);
}

Va39r03RxvrsPanel::~Va39r03RxvrsPanel() = default;

// Reverses the ICS page's showEvent(): both captions come from the model again, the name label is
// made visible and the control goes back to the end of the input levels. The enabled state is set
// last, from the current mode. Without a model the control stays where it is.
void Va39r03RxvrsPanel::showEvent(QShowEvent *event)
{
    RxvrsPanel::showEvent(event);
    const int row = Va39001Model::LastRxInputLevelRow;
    CvnWidget *direct = widget(row);
    CvnModel *productModel = model();
    if (!direct || !productModel)
        return;
    direct->setNameLabelText(productModel->data(productModel->index(row, CvnModel::NameColumn)).toString());
    direct->setName2LabelText(productModel->data(productModel->index(row, CvnModel::Name2Column)).toString());
    if (QLabel *name = va39r03NameLabel(direct))
        name->setVisible(true);
    inputLevelsLayout->addWidget(direct);
    setDirectEnableState();
}

// Locks DIRECT1 on this page in the GMA headset expansion, where it is set on the ICS page. It is
// called here when the page is shown, so the mode read is the one at that moment. A mode outside
// the three known ones leaves the state alone.
void Va39r03RxvrsPanel::setDirectEnableState()
{
    CvnWidget *direct = widget(Va39001Model::LastRxInputLevelRow);
    CvnModel *productModel = model();
    if (!direct || !productModel)
        return;
    const int mode = productModel->data(productModel->index(Va39R03Model::IcsTieLineModeRow, CvnModel::CurrentValueColumn),
                                        Qt::EditRole)
                         .toInt();
    if (mode == Va39R03Model::BidirectionalTieLine || mode == Va39R03Model::AndreaTieLine)
        direct->setEnabled(true);
    else if (mode == Va39R03Model::GmaHeadsetExpansion)
        direct->setEnabled(false);
}

Va39r03ConnectorMapPanel::Va39r03ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001ConnectorMapPanel(productWidgets, parent)
{
}

Va39r03ConnectorMapPanel::~Va39r03ConnectorMapPanel() = default;

// The order of this list is the order of the sheets. The notes and options sheets are kept in
// variables because their sheet numbers are set below, while the J1 and J2 sheets choose their own
// each time they are rendered.
void Va39r03ConnectorMapPanel::init()
{
    auto *notes = new Va39001NotesConnectorMap(this);
    auto *options = new Va39001OptionsConnectorMap(this);
    connectorMaps << new Va39001P1ConnectorMap(this) << new Va39001P2ConnectorMap(this)
                  << new Va39001P3ConnectorMap(this) << notes << new Va39r03J1InterConnectMap(this)
                  << new Va39r03J2InterConnectMap(this) << options;
    // Runs after all seven sheets are in the list, so that each gets the same family, folder and
    // revision before the base class's init().
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = Va39r03Family;
        sheet->drawing = Va39r03Folder;
        sheet->revision = Va39r03Revision;
    }
    notes->sheetText = Va39r03NotesSheet;
    options->sheetText = Va39r03OptionsSheet;
    // Not the VA39-001's init: its sheet set is not this product's.
    ConnectorMapPanel::init();
}
