/*
 * Lays out the pin function choices in three group boxes and keeps a note above them in step with
 * two front-panel legends. The layouts are filled with the row controls first and then handed to
 * their boxes. The note starts without text; onDataChanged() writes it once a model change touches
 * one of the two legend rows.
 */
#include "va39001pinconfigurationpanel.h"

#include "cvnmodel.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va39001model.h"
#include "va39001panelrows.h"

#include <QLabel>
#include <QVBoxLayout>

using Va39001PanelRows::addRows;

namespace
{

// The two legends of the front-panel selector whose position the pin choices assume.
const int SelectorFirstLegendRow = 12;
// On the faceplate both legends stand in the first button column, row 12 above row 16.
const int SelectorSecondLegendRow = 16;

} // namespace

// The name given to the base class is the one the links on the receive and VOX pages point to, so
// it has to change together with them.
Va39001PinConfigurationPanel::Va39001PinConfigurationPanel(CvnProductWidgets *productWidgets,
                                                           QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("PinConfigurationPanel"), parent)
{
    setTitle(QStringLiteral("Connector Pin Configuration"));
    group = QStringLiteral("Connector");
    setIconName(QStringLiteral(":icons/connectors"));

    multiFunctionSwitchLayout = vboxFactory();
    addRows(this, multiFunctionSwitchLayout, {Va39001Model::MultiFunctionSwitchRow}, {});
    j1ContactsLayout = vboxFactory();
    // The second list names the rows with the other shade; it goes by position in the box, here
    // the middle one of three.
    addRows(this, j1ContactsLayout,
            {Va39001Model::J1Pin14Row, Va39001Model::J1Pin15Row, Va39001Model::J1Pin16Row},
            {Va39001Model::J1Pin15Row});
    j2ContactsLayout = vboxFactory();
    addRows(this, j2ContactsLayout,
            {Va39001Model::J2Pin6Row, Va39001Model::J2Pin11Row, Va39001Model::J2Pin12Row,
             Va39001Model::J2Pin13Row},
            {Va39001Model::J2Pin11Row, Va39001Model::J2Pin13Row});

    noteLabel = new QLabel(this);
    noteLabel->setObjectName(QStringLiteral("largeLabel"));
    noteLabel->setWordWrap(true);

    multiFunctionSwitchBox = new ScrollableGroupBox(this, QStringLiteral("Multi Function Switch"),
                                                    multiFunctionSwitchLayout, QString());
    j1ContactsBox = new ScrollableGroupBox(this, QStringLiteral("J1 Contacts Selection"),
                                           j1ContactsLayout, QString());
    j2ContactsBox = new ScrollableGroupBox(this, QStringLiteral("J2 Contacts Selection"),
                                           j2ContactsLayout, QString());

    mainLayout->addWidget(noteLabel);
    mainLayout->addWidget(multiFunctionSwitchBox);
    mainLayout->addWidget(j1ContactsBox);
    mainLayout->addWidget(j2ContactsBox);
    mainLayout->addStretch(1);
}

Va39001PinConfigurationPanel::~Va39001PinConfigurationPanel() = default;

void Va39001PinConfigurationPanel::onDataChanged(const QModelIndex &topleft,
                                                 const QModelIndex &bottomright,
                                                 const QVector<int> &roles)
{
    // Only a change that starts in the current value column counts. The row check also drops an
    // empty or reversed range.
    Q_UNUSED(roles)
    if (!topleft.isValid() || !bottomright.isValid() ||
        topleft.column() != CvnModel::CurrentValueColumn || bottomright.row() < topleft.row())
        return;
    // Legends come from product memory and data files: shown as text, never as markup.
    const QAbstractItemModel *source = topleft.model();
    for (int row = topleft.row(); row <= bottomright.row(); ++row) {
        // A range covering 12 to 16 writes the note twice with the same result, as both legends
        // are read from the model each time.
        if (row != SelectorFirstLegendRow && row != SelectorSecondLegendRow)
            continue;
        // Both legends are fetched whichever one changed, because the note names the two together.
        const QString second =
            source
                ->data(source->index(SelectorSecondLegendRow, CvnModel::CurrentValueColumn),
                       Qt::EditRole)
                .toString()
                .toHtmlEscaped();
        const QString first =
            source
                ->data(source->index(SelectorFirstLegendRow, CvnModel::CurrentValueColumn),
                       Qt::EditRole)
                .toString()
                .toHtmlEscaped();
        // Legends A and B give "place the A/B select to B position". Passing both to one arg()
        // call fills the places in a single pass, so a legend that itself contains %2 is not
        // expanded.
        noteLabel->setText(tr("<b>To ensure pin configuration is set correctly, place the %1/%2 "
                              "select to %2 position.</b>")
                               .arg(first, second));
    }
}
