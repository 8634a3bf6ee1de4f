/*
 * Lays out the connector page as three stacked boxes: the mode of operation, the J1 contacts and
 * the J2 contacts. All the work is done in the constructor, which fetches existing controls by
 * model row. The contact rows form one continuous range, split between the two connectors after
 * row 110.
 */
#include "va39r04pinconfigpanel.h"

#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va39001panelrows.h"
#include "va39r04model.h"

#include <QVBoxLayout>

namespace {

// This row and the next constant must stay adjacent: a gap would leave a contact off the page, an
// overlap would move its control from the J1 box to the J2 box.
const int PinConfigLastJ1LabelRow = 110;
const int PinConfigFirstJ2LabelRow = 111;
// The J1 contacts 13/32 and 16/35 in the other shade.
const int PinConfigJ1Pin13Row = 108;
const int PinConfigJ1Pin16Row = 110;

} // namespace

Va39r04PinConfigPanel::Va39r04PinConfigPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("PinConfigurationPanel"), parent)
{
    setTitle(QStringLiteral("Connector Pin Configuration"));
    // The title names the group too: the group is set after it.
    group = QStringLiteral("Connector");
    setIconName(QStringLiteral(":icons/connectors"));

    modeLayout = vboxFactory();
    Va39001PanelRows::addRows(this, modeLayout, {Va39R04Model::ModeOfOperationRow});

    j1Layout = vboxFactory();
    Va39001PanelRows::addRows(this, j1Layout,
                              CvnModel::rowRange(Va39R04Model::FirstPinLabelRow, PinConfigLastJ1LabelRow),
                              {PinConfigJ1Pin13Row, PinConfigJ1Pin16Row});

    // Odd rows in the first shade, even rows in the other.
    j2Layout = vboxFactory();
    // Both ends are included and rows without a control are skipped. Row 111 is odd and gets true,
    // row 112 gets false.
    for (int row = PinConfigFirstJ2LabelRow; row <= Va39R04Model::LastPinLabelRow; ++row) {
        if (CvnWidget *control = widget(row)) {
            control->setEvenrow(row % 2 != 0);
            j2Layout->addWidget(control);
        }
    }

    modeBox = new ScrollableGroupBox(this, QStringLiteral("Mode Selection"), modeLayout, QString());
    j1ContactsBox = new ScrollableGroupBox(this, QStringLiteral("J1 Contacts Selection"), j1Layout, QString());
    j2ContactsBox = new ScrollableGroupBox(this, QStringLiteral("J2 Contacts Selection"), j2Layout, QString());
    mainLayout->addWidget(modeBox, 0);
    mainLayout->addWidget(j1ContactsBox, 0);
    // The only box with a stretch, so it takes the spare height of the page.
    mainLayout->addWidget(j2ContactsBox, 1);
}

Va39r04PinConfigPanel::~Va39r04PinConfigPanel() = default;
