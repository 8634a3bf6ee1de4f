/*
 * Builds two pages of the VRX-090: the ICS page and the connector map page. The ICS page is filled
 * in its constructor with controls it looks up by model row, so those controls must exist before
 * the page is made. The connector page is filled in init(), where the inherited sheets come first
 * and the J3 sheet is appended to the same list, so that one loop can give them all the same
 * drawing folder.
 */
#include "vrx090panels.h"

#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "vrx090model.h"
#include "vrx090widgets.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The ICS captions are longer than a control's own name label.
const int Vrx090IcsNameWidth = 240;
const QString Vrx090SheetFolder = QStringLiteral("Vrx090");
const QString Vrx090J3Revision = QStringLiteral("REV A");

} // namespace

Vrx090IcsPanel::Vrx090IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("IcsPanel"), parent)
{
    setTitle(QStringLiteral("ICS"));
    group = QStringLiteral("ICS");
    setIconName(QStringLiteral(":icons/ics"));

    QVBoxLayout *levels = vboxFactory();
    // The inputs' first row takes the other shade.
    auto addRow = [this, levels](int row, bool odd = false) {
        // A row without a control leaves no gap and no error: the page is built from the rows that
        // have one.
        if (CvnWidget *control = widget(row)) {
            control->setNameLabelWidth(Vrx090IcsNameWidth);
            if (odd)
                control->setEvenrow(false);
            levels->addWidget(control);
        }
    };
    addRow(Vrx090Model::IcsOutputLevelRow);
    auto *rated = new QLabel(QStringLiteral("Rated Load Impedance = 1 kOhms"));
    rated->setObjectName(QStringLiteral("ratedlevelLabel"));
    levels->addWidget(rated);
    addRow(Vrx090Model::IcsInput1LevelRow, true);
    addRow(Vrx090Model::IcsInput2LevelRow);
    // The same test guards the slider's creation in the Vrx090Widgets constructor, so the two
    // conditions must change together.
    if (Vrx090Widgets::researchMode())
        addRow(Vrx090Model::IcsType1LoadsLevelRow);

    mainLayout->addWidget(new ScrollableGroupBox(this, QStringLiteral("ICS Settings"), levels, QString()));
    mainLayout->addStretch(1);
}

Vrx090IcsPanel::~Vrx090IcsPanel() = default;

Vrx090_J3Options::Vrx090_J3Options(QWidget *parent)
    : Va39001OptionsConnectorMap(parent)
{
    title = QStringLiteral("J3 Interconnect Options");
    imageName = QStringLiteral("j3optionsinterconnect");
}

Vrx090ConnectorMapPanel::Vrx090ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Vrx001ConnectorMapPanel(productWidgets, parent)
{
}

Vrx090ConnectorMapPanel::~Vrx090ConnectorMapPanel() = default;

void Vrx090ConnectorMapPanel::init()
{
    // Must run first, since the code below reads and extends the list of sheets that the base
    // class leaves.
    Vrx001ConnectorMapPanel::init();
    auto *j3 = new Vrx090_J3Options(this);
    j3->revision = Vrx090J3Revision;
    // Read before J3 joins the list: afterwards first() on an otherwise empty list would be J3
    // itself. Without inherited sheets the family stays as constructed.
    if (!connectorMaps.isEmpty())
        j3->family = connectorMaps.first()->family;
    connectorMaps << j3;
    addConnectorMap(j3);
    // Runs after the append so that J3 gets the folder too; qAsConst keeps the loop from detaching
    // the list.
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps))
        sheet->drawing = Vrx090SheetFolder;
}
