/*
 * Builds the product's settings pages, each in its constructor. A page sets its title, group and
 * icon, fills vertical layouts with captions and the controls of given model rows, then wraps each
 * layout in a titled box on the page's main layout. Some row lists are fixed numbers; those that
 * depend on the radios come from the model, and are empty when it is not of this product's type.
 * The helpers at the top do the shared work, so a page is mostly a list of rows. The pin
 * configuration page also follows model changes to keep its hint current.
 */
#include "va12001sectionpanels.h"

#include "cvnmodel.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va12001model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// How a page shades a row's control.
enum Va12001Shade { Va12001Keep, Va12001Even, Va12001Odd, Va12001ByParity };

// One entry of a box. The order of entries in a list is the order of the controls from top to
// bottom.
struct Va12001PanelRow {
    int row;
    Va12001Shade shade;
};

const QString va12001RatedPhone = QStringLiteral("0dB = Rated Phone Level");
const QString va12001Load600 = QStringLiteral("Rated Load Impedance = 600 Ohms");

// Music captions are long: wider name labels than a control's own.
const int Va12001MusicOutputNameWidth = 200;
const int Va12001MusicInputNameWidth = 240;

// The group need not be unique to a page: the transmit and VOX pages both give Transmitters.
void va12001SetUpPanel(SectionPanel *panel, const QString &title, const QString &group, const QString &icon)
{
    panel->setTitle(title);
    panel->group = group;
    panel->setIconName(icon);
}

void va12001AddCaption(QVBoxLayout *layout, const QString &text, const QString &name)
{
    // The label has no parent yet; Qt gives it one once the layout belongs to a widget. Its
    // default text format detects markup, which the notes rely on, so text from outside must be
    // escaped before it comes here.
    auto *label = new QLabel(text);
    label->setObjectName(name);
    layout->addWidget(label);
}

void va12001AddRated(QVBoxLayout *layout, const QString &text)
{
    va12001AddCaption(layout, text, QStringLiteral("ratedlevelLabel"));
}

void va12001AddNote(QVBoxLayout *layout, const QString &text)
{
    va12001AddCaption(layout, text, QStringLiteral("noteLabel"));
}

// Puts the control of each listed row at the end of the layout, shaded as its entry asks.
void va12001AddRows(const SectionPanel *panel, QVBoxLayout *layout, const QList<Va12001PanelRow> &rows)
{
    for (const Va12001PanelRow &entry : rows) {
        CvnWidget *control = panel->widget(entry.row);
        // A row without a control is passed over and leaves no gap, so the other rows of the box
        // still show.
        if (!control)
            continue;
        // Parity follows the row number, not the place in the box: 124 is shaded even and 125 odd.
        // Where the numbers have a gap, two neighbours can get the same shade.
        if (entry.shade == Va12001ByParity)
            control->setEvenrow(entry.row % 2 == 0);
        else if (entry.shade != Va12001Keep)
            control->setEvenrow(entry.shade == Va12001Even);
        // A Qt widget sits in one layout at a time, so a row belongs in just one box of a page.
        layout->addWidget(control);
    }
}

// Keeps the order of the rows and marks each to be shaded by its own number. An empty list stays
// empty, and the box then shows its captions alone.
QList<Va12001PanelRow> va12001ByParity(const QList<int> &rows)
{
    QList<Va12001PanelRow> shaded;
    for (const int row : rows)
        shaded << Va12001PanelRow{row, Va12001ByParity};
    return shaded;
}

// Boxes stand on the page in the order of these calls, whatever order their layouts were filled
// in. The stretch is the box's share of spare height; with 0 it leaves that height to items with a
// larger factor.
ScrollableGroupBox *va12001AddBox(SectionPanel *panel, const QString &title, QVBoxLayout *layout,
                                  const QString &name, int stretch)
{
    auto *box = new ScrollableGroupBox(panel, title, layout, name);
    panel->mainLayout->addWidget(box, stretch);
    return box;
}

// Looks the control up by row again, so it doesn't matter whether the row has been added to a
// layout yet. A missing control is ignored.
void va12001SetNameWidth(const SectionPanel *panel, int row, int width)
{
    if (CvnWidget *control = panel->widget(row))
        control->setNameLabelWidth(width);
}

// Gives null when the panel has no model or one of another type, so callers must test the result.
// A model derived from Va12001Model passes the cast.
const Va12001Model *va12001ModelOf(const SectionPanel *panel)
{
    return qobject_cast<const Va12001Model *>(panel->model());
}

} // namespace

Va12001RtsPanel::Va12001RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : RtsPanel(productWidgets, parent)
{
}

// Asks the model at each call and keeps no copy, as the two methods below do, so the answer fits
// the model's present radios. Without a fitting model there are no rows.
QList<int> Va12001RtsPanel::transceiverRows() const
{
    const Va12001Model *model = va12001ModelOf(this);
    return model ? model->radioRows(Va12001Model::Transceivers) : QList<int>();
}

QList<int> Va12001RtsPanel::receiverRows() const
{
    const Va12001Model *model = va12001ModelOf(this);
    return model ? model->radioRows(Va12001Model::Receivers) : QList<int>();
}

QList<int> Va12001RtsPanel::cvrRows() const
{
    const Va12001Model *model = va12001ModelOf(this);
    return model ? model->radioRows(Va12001Model::Cvrs) : QList<int>();
}

Va12001RxvrsPanel::Va12001RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("RxvrsPanel"), parent)
{
    va12001SetUpPanel(this, QStringLiteral("Receive Levels"), QStringLiteral("Receivers"),
                      QStringLiteral(":icons/receivers"));

    // Each layout is filled first and boxed at the end of the constructor, which leaves the order
    // of the boxes to be read in one place.
    QVBoxLayout *inputs = vboxFactory();
    const Va12001Model *model = va12001ModelOf(this);
    // One set of flags for all the radio types on this page, so the model answers with a single
    // list of level rows.
    const Va12001Model::RadioTypes all(Va12001Model::Transceivers | Va12001Model::Receivers | Va12001Model::Cvrs
                                       | Va12001Model::NavReceivers | Va12001Model::DirectInputs);
    // The list is read while the page is being built, so the model must know its radios by then.
    va12001AddRows(this, inputs, va12001ByParity(model ? model->radioRxLevelRows(all) : QList<int>()));
    // Takes up the spare room below the last control, so that a short list stays at the top of its
    // box.
    inputs->addStretch(1);

    QVBoxLayout *detector = vboxFactory();
    va12001AddRated(detector, QStringLiteral("0dB = Rated Input Level"));
    va12001AddRows(this, detector, {{119, Va12001Even}});

    QVBoxLayout *composite = vboxFactory();
    va12001AddRated(composite, va12001Load600);
    va12001AddRows(this, composite, {{120, Va12001Even}, {121, Va12001Odd}});

    QVBoxLayout *direct = vboxFactory();
    va12001AddRated(direct, va12001Load600);
    va12001AddRows(this, direct, {{122, Va12001Even}, {123, Va12001Odd}});

    // The one box here with a stretch factor: it grows with the window while the three below keep
    // to their own height.
    va12001AddBox(this, QStringLiteral("Input Levels"), inputs, QStringLiteral("gbreceiveinputs"), 1);
    va12001AddBox(this, QStringLiteral("Receive Audio Detector"), detector, QStringLiteral("gbreceiveactivity"), 0);
    va12001AddBox(this, QStringLiteral("USER1 & USER2 Receive Composite Output"), composite,
                  QStringLiteral("gbreceivecomposite"), 0);
    va12001AddBox(this, QStringLiteral("USER1 & USER2 DIR RX Volume"), direct, QStringLiteral("gbdirrxvolume"), 0);
}

Va12001TxvrsPanel::Va12001TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("TxvrsPanel"), parent)
{
    va12001SetUpPanel(this, QStringLiteral("Transmit Levels"), QStringLiteral("Transmitters"),
                      QStringLiteral(":icons/transmitters"));

    QVBoxLayout *levels = vboxFactory();
    va12001AddRated(levels, QStringLiteral("Rated Load Impedance = 150 Ohms"));
    const Va12001Model *model = va12001ModelOf(this);
    // Asks for transceivers alone, unlike the receive page, which also takes receivers, CVRs,
    // navigation receivers and direct inputs.
    va12001AddRows(this, levels,
                   va12001ByParity(model ? model->radioTxLevelRows(Va12001Model::Transceivers) : QList<int>()));

    QVBoxLayout *settings = vboxFactory();
    // The four rows 124 to 127 come out even, odd, even, odd.
    va12001AddRows(this, settings, va12001ByParity(CvnModel::rowRange(124, 127)));
    settings->addStretch(0);

    va12001AddBox(this, QStringLiteral("Transmit Levels"), levels, QStringLiteral("gbtransmitlevels"), 1);
    va12001AddBox(this, QStringLiteral("Transmit Settings"), settings, QStringLiteral("gbtransmitsettings"), 0);
    mainLayout->addStretch(0);
}

Va12001SideTonesPanel::Va12001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("SideTonesPanel"), parent)
{
    va12001SetUpPanel(this, QStringLiteral("Sidetone Levels"), QStringLiteral("Sidetones"),
                      QStringLiteral(":icons/sidetones"));

    QVBoxLayout *receive = vboxFactory();
    // Row 128 keeps its control's own shade and 129 is set to odd; the artificial level rows 130
    // and 131 below follow the same pattern.
    va12001AddRows(this, receive, {{128, Va12001Keep}, {129, Va12001Odd}});

    QVBoxLayout *artificial = vboxFactory();
    va12001AddRated(artificial, va12001RatedPhone);
    va12001AddRows(this, artificial, {{130, Va12001Keep}, {131, Va12001Odd}});

    QVBoxLayout *enable = vboxFactory();
    va12001AddRows(this, enable, va12001ByParity(CvnModel::rowRange(132, 135)));
    va12001AddRated(enable, QStringLiteral("Note: When Artificial Sidetone is enabled for a radio, that radio is "
                                           "deselected from the Receive Sidetone levels."));

    va12001AddBox(this, QStringLiteral("Receive Sidetone Level"), receive, QString(), 0);
    va12001AddBox(this, QStringLiteral("Artificial Sidetone Level"), artificial, QString(), 0);
    va12001AddBox(this, QStringLiteral("Artificial Sidetone Enable"), enable, QString(), 0);
    // The three boxes have a factor of 0, so this blank takes the spare height and holds them at
    // the top.
    mainLayout->addStretch(1);
}

Va12001UserSettingsPanel::Va12001UserSettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("UserSettingsPanel"), parent)
{
    va12001SetUpPanel(this, QStringLiteral("User Settings"), QStringLiteral("UserSettings"),
                      QStringLiteral(":icons/audiomute"));
    QVBoxLayout *settings = vboxFactory();
    va12001AddRows(this, settings, {{136, Va12001Keep}, {137, Va12001Odd}, {138, Va12001Keep}});
    // The box and the blank after it both have a factor of 1 and so share the spare height.
    va12001AddBox(this, QStringLiteral("Passenger Settings"), settings, QString(), 1);
    mainLayout->addStretch(1);
}

Va12001PinConfigurationPanel::Va12001PinConfigurationPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("PinConfigurationPanel"), parent)
{
    va12001SetUpPanel(this, QStringLiteral("Control Head and Connector Pin Configuration"),
                      QStringLiteral("Connector"), QStringLiteral(":icons/connectors"));

    // Starts empty: its text is first set by onDataChanged, when a change that covers the first
    // legend row is reported.
    hintLabel = new QLabel(this);
    hintLabel->setObjectName(QStringLiteral("largeLabel"));

    QVBoxLayout *head = vboxFactory();
    va12001AddRows(this, head, {{Va12001Model::User2ControlHeadRow, Va12001Keep}});
    QVBoxLayout *contacts = vboxFactory();
    va12001AddRows(this, contacts, {{Va12001Model::J3Pin18Row, Va12001Keep}, {Va12001Model::J3Pin23Row, Va12001Odd}});

    mainLayout->addWidget(hintLabel, 0);
    va12001AddBox(this, QStringLiteral("Control Head Selection"), head, QString(), 1);
    va12001AddBox(this, QStringLiteral("J3 Contacts Selection"), contacts, QString(), 1);
    // With factors of 1, 1 and 4, the blank takes four of six parts of the spare height.
    mainLayout->addStretch(4);
}

// Rewrites the hint when the first button legend may have changed, so that it names the selector
// position as the faceplate does.
void Va12001PinConfigurationPanel::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                                 const QVector<int> &roles)
{
    // Roles are not looked at: a change of any role in that cell sets the text again.
    Q_UNUSED(roles)
    const CvnModel *source = model();
    // A change counts only if its range begins in the current value column.
    if (!source || !topLeft.isValid() || !bottomRight.isValid() || topLeft.column() != CvnModel::CurrentValueColumn)
        return;
    const int row = Va12001Model::FirstButtonLegendRow;
    // The row may lie anywhere in the reported range. With the first legend at row 1, a change of
    // rows 0 to 200 passes and one of rows 5 to 9 is ignored.
    if (row < topLeft.row() || row > bottomRight.row())
        return;
    // The legend comes from product memory and data files: shown as text, never as markup.
    const QString legend =
        source->data(source->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toString().toHtmlEscaped();
    // The legend is put in after translation, so a translated sentence must keep its %1.
    hintLabel->setText(
        tr("<b>To ensure pin configuration is set correctly, place Transmit Selector to %1.</b>").arg(legend));
}

Va12001AudioMutePanel::Va12001AudioMutePanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("AudioMutePanel"), parent)
{
    va12001SetUpPanel(this, QStringLiteral("Audio Muting"), QStringLiteral("AudioMuting"),
                      QStringLiteral(":icons/audiomute"));
    QVBoxLayout *mute = vboxFactory();
    // Only the middle row has its shade set; 139 and 141 keep their own.
    va12001AddRows(this, mute, {{139, Va12001Keep}, {140, Va12001Odd}, {141, Va12001Keep}});
    va12001AddBox(this, QStringLiteral("Audio Muting During Transmit"), mute, QString(), 0);
    mainLayout->addStretch(1);
}

Va12001CvrPanel::Va12001CvrPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("CvrPanel"), parent)
{
    va12001SetUpPanel(this, QStringLiteral("CVR Level"), QStringLiteral("CVR"), QStringLiteral(":icons/cvr"));
    for (const int user : {1, 2}) {
        // Each user's three CVR levels are taken as consecutive rows from this one, so the model
        // must keep them together and in order.
        const int first = user == 1 ? Va12001Model::User1CvrOutputLevelRow : Va12001Model::User2CvrOutputLevelRow;
        QVBoxLayout *levels = vboxFactory();
        va12001AddRated(levels, QStringLiteral("Rated Load Impedance = 5 kOhms"));
        va12001AddRows(this, levels, {{first, Va12001Keep}, {first + 1, Va12001Odd}, {first + 2, Va12001Keep}});
        va12001AddNote(levels, QStringLiteral("<b>Note:</b><ol><li>All Inputs at rated level.</li><li>Where "
                                              "applicable, rated level on phones output.</li></ol>"));
        levels->addStretch(0);
        // Both boxes carry the same object name; the user number in the title tells them apart.
        va12001AddBox(this, QStringLiteral("USER%1 CVR Audio Output Levels").arg(user), levels,
                      QStringLiteral("cvraudio"), 0);
    }
    // Removes the page layout's own margins, so the boxes reach the edges of the page.
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addStretch(1);
}

Va12001MusicPanel::Va12001MusicPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("MusicPanel"), parent)
{
    va12001SetUpPanel(this, QStringLiteral("Music Levels"), QStringLiteral("Music"), QStringLiteral(":icons/music"));
    // First output row of each user; the second is the next row. User 1 has rows 148 and 149, user
    // 2 has 150 and 151.
    const int outputRows[] = {148, 150};
    for (const int user : {1, 2}) {
        // Users count from 1 and the array from 0, so user 2 reads entry 1, which is 150.
        const int output = outputRows[user - 1];
        QVBoxLayout *layout = vboxFactory();
        va12001AddRated(layout, va12001RatedPhone);
        va12001AddRows(this, layout, {{output, Va12001Keep}, {output + 1, Va12001Odd}});
        va12001SetNameWidth(this, output, Va12001MusicOutputNameWidth);
        va12001SetNameWidth(this, output + 1, Va12001MusicOutputNameWidth);
        va12001AddBox(this, QStringLiteral("USER%1 Music Output Level").arg(user), layout,
                      QStringLiteral("musicoutputlevel"), 0);
    }
    QVBoxLayout *input = vboxFactory();
    va12001AddRows(this, input,
                   {{Va12001Model::MusicLeftInputLevelRow, Va12001Keep},
                    {Va12001Model::MusicRightInputLevelRow, Va12001Odd}});
    // Both input rows get the same width, so their controls line up under each other.
    va12001SetNameWidth(this, Va12001Model::MusicLeftInputLevelRow, Va12001MusicInputNameWidth);
    va12001SetNameWidth(this, Va12001Model::MusicRightInputLevelRow, Va12001MusicInputNameWidth);
    va12001AddBox(this, QStringLiteral("Music Input Level"), input, QStringLiteral("musicinputlevel"), 0);
    mainLayout->addStretch(1);
}

Va12001IcsPanel::Va12001IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("IcsPanel"), parent)
{
    va12001SetUpPanel(this, QStringLiteral("ICS Tie Line"), QStringLiteral("ICS"), QStringLiteral(":icons/ics"));
    QVBoxLayout *tieLine = vboxFactory();
    va12001AddRated(tieLine, QStringLiteral("Rated Load Impedance = 2 kOhms"));
    // The type comes first, then the load rows of both types. Both are added whatever type is
    // chosen.
    va12001AddRows(this, tieLine,
                   {{Va12001Model::IcsTypeRow, Va12001Keep},
                    {Va12001Model::IcsType1LoadsRow, Va12001Odd},
                    {Va12001Model::IcsType2LoadsRow, Va12001Keep}});
    va12001AddNote(tieLine, QStringLiteral("<b>Note:</b> External loads are the number of additional audio "
                                           "controllers connected to the tie line."));
    va12001AddBox(this, QStringLiteral("ICS TIE HI/LO Settings"), tieLine, QString(), 0);
    mainLayout->addStretch(1);
}

Va12001VoxPanel::Va12001VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("VoxPanel"), parent)
{
    // Shares the Transmitters group with the transmit levels page but has its own title and icon.
    va12001SetUpPanel(this, QStringLiteral("VOX"), QStringLiteral("Transmitters"), QStringLiteral(":icons/vox"));
    QVBoxLayout *delay = vboxFactory();
    va12001AddRows(this, delay, {{Va12001Model::VoxDelayRow, Va12001Keep}});
    va12001AddBox(this, QStringLiteral("VOX Delay"), delay, QString(), 0);
    mainLayout->addStretch(1);
}
