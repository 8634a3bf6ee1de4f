/*
 * Lays out a settings page as one column of level controls inside a scrollable box. The
 * constructor does all the work, fetching the controls by model row and placing the load impedance
 * note between the output and the inputs.
 */
#include "va39090icspanel.h"

#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va39090model.h"
#include "va39090widgets.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The ICS captions are longer than a control's own name label.
const int Va39090IcsNameWidth = 240;

} // namespace

Va39090IcsPanel::Va39090IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("IcsPanel"), parent)
{
    setTitle(QStringLiteral("ICS"));
    group = QStringLiteral("ICS");
    setIconName(QStringLiteral(":icons/ics"));

    QVBoxLayout *levels = vboxFactory();
    // The inputs' first row takes the other shade.
    auto addRow = [this, levels](int row, bool odd = false) {
        // A row without a control is left out, and the rows after it move up.
        if (CvnWidget *control = widget(row)) {
            control->setNameLabelWidth(Va39090IcsNameWidth);
            if (odd)
                control->setEvenrow(false);
            levels->addWidget(control);
        }
    };
    addRow(Va39090Model::IcsOutputLevelRow);
    auto *rated = new QLabel(QStringLiteral("Rated Load Impedance = 1 kOhms"));
    rated->setObjectName(QStringLiteral("ratedlevelLabel"));
    levels->addWidget(rated);
    addRow(Va39090Model::IcsInput1LevelRow, true);
    addRow(Va39090Model::IcsInput2LevelRow);
    // The same test decides in Va39090Widgets whether this row's slider is made, so the two must
    // agree.
    if (Va39090Widgets::researchMode())
        addRow(Va39090Model::IcsType1LoadsLevelRow);

    mainLayout->addWidget(new ScrollableGroupBox(this, QStringLiteral("ICS Settings"), levels, QString()));
    // Takes up the spare height, keeping the box at the top.
    mainLayout->addStretch(1);
}

Va39090IcsPanel::~Va39090IcsPanel() = default;
