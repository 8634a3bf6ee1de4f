/*
 * Lays out the contact and direct-audio choices in four titled groups under a bold note. The
 * constructor collects the controls by model row and leaves the note empty. onDataChanged() writes
 * the note whenever a reported change covers the selector's legend row, so the text follows the
 * model without being stored here.
 */
#include "va38001pinconfigurationpanel.h"

#include "cvnmodel.h"
#include "scrollablegroupbox.h"
#include "va38001model.h"
#include "va38001panelrows.h"

#include <QLabel>
#include <QVBoxLayout>

namespace
{

// The legend of the left user's transmit selector position the pin choices assume.
const int Va38001SelectorLegendRow = 1;

} // namespace

Va38001PinConfigurationPanel::Va38001PinConfigurationPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("Va38001PinConfigurationPanel"), parent)
{
    Va38001PanelRows::setUp(this, QStringLiteral("Connector Pin Configuration"), QStringLiteral("Connector"),
                            QStringLiteral(":icons/connectors"));

    // The second list names the rows with the other shade: here the second and fourth, so that the
    // shades alternate down the group.
    j1ContactsLayout = vboxFactory();
    Va38001PanelRows::addRows(this, j1ContactsLayout,
                              {Va38001Model::J1Pin1Row, Va38001Model::J1Pin13Row, Va38001Model::J1Pin14Row,
                               Va38001Model::J1Pin15Row},
                              {Va38001Model::J1Pin13Row, Va38001Model::J1Pin15Row});
    j2ContactsLayout = vboxFactory();
    Va38001PanelRows::addRows(this, j2ContactsLayout,
                              {Va38001Model::J2Pin6Row, Va38001Model::J2Pin23Row, Va38001Model::J2Pin40Row},
                              {Va38001Model::J2Pin23Row});
    j3ContactsLayout = vboxFactory();
    Va38001PanelRows::addRows(this, j3ContactsLayout, {Va38001Model::J3Pin15Row});
    directAudioLayout = vboxFactory();
    // Shading goes by position, not by number: row 56 stands second and gets the odd shade
    // although its number is even.
    Va38001PanelRows::addRows(this, directAudioLayout, {Va38001Model::DirectAudioRoutingRow, 56, 57}, {56});

    // Added to the main layout before the groups so that it stands above them.
    largeLabel = Va38001PanelRows::label(QString(), QStringLiteral("largeLabel"), this);
    largeLabel->setWordWrap(true);
    mainLayout->addWidget(largeLabel);
    j1ContactsBox = Va38001PanelRows::addGroup(this, QStringLiteral("J1 Contacts Selection"), j1ContactsLayout);
    j2ContactsBox = Va38001PanelRows::addGroup(this, QStringLiteral("J2 Contacts Selection"), j2ContactsLayout);
    j3ContactsBox = Va38001PanelRows::addGroup(this, QStringLiteral("J3 Contacts Selection"), j3ContactsLayout);
    directAudioBox = Va38001PanelRows::addGroup(this, QStringLiteral("DIRECT AUDIO Routing"), directAudioLayout);
    mainLayout->addStretch(0);
}

Va38001PinConfigurationPanel::~Va38001PinConfigurationPanel() = default;

void Va38001PinConfigurationPanel::onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                                                 const QVector<int> &roles)
{
    // The roles are ignored because the legend is read again in full whatever changed.
    Q_UNUSED(roles)
    if (!topleft.isValid() || !bottomright.isValid() || topleft.column() != CvnModel::CurrentValueColumn)
        return;
    // Both ends of the range are inclusive: a change of rows 0 to 5 covers legend row 1, one of
    // rows 2 to 9 does not.
    if (Va38001SelectorLegendRow < topleft.row() || Va38001SelectorLegendRow > bottomright.row())
        return;
    // The legend is read from the model that the reported indexes belong to, so it comes from the
    // same source as the change.
    const QAbstractItemModel *source = topleft.model();
    // A legend comes from product memory or a data file: shown as text, never as markup.
    const QString legend =
        source->data(source->index(Va38001SelectorLegendRow, CvnModel::CurrentValueColumn), Qt::EditRole)
            .toString()
            .toHtmlEscaped();
    // The bold tags make the label show the sentence as rich text, which is why the legend is
    // escaped first.
    largeLabel->setText(
        tr("<b>To ensure pin configuration is set correctly, place Left Transmit Selector to %1.</b>").arg(legend));
}
