/*
 * Builds the V516C-001's settings pages from two tables: one gives each page its name, title,
 * group and icon, the other its boxes, rows, labels and stretches in order from top to bottom. The
 * shared base constructor looks up the name, then v516LayOut walks the tables and hands back the
 * boxes and the first rated label it made. Most page classes just pass on their page value. The
 * sidetone and ICS pages also keep a caption in step with the model, rewriting it when a change
 * covers the row it depends on.
 */
#include "v516c001sectionpanels.h"

#include "cvnlabel.h"
#include "cvnmodel.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "v516c001model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace
{

using V516Page = V516C001SectionPanel::Page;
const V516Page V516Rxvrs = V516C001SectionPanel::RxvrsPage;
const V516Page V516Txvrs = V516C001SectionPanel::TxvrsPage;
const V516Page V516SideTones = V516C001SectionPanel::SideTonesPage;
const V516Page V516PinConfiguration = V516C001SectionPanel::PinConfigurationPage;
const V516Page V516AudioMute = V516C001SectionPanel::AudioMutePage;
const V516Page V516Cvr = V516C001SectionPanel::CvrPage;
const V516Page V516Music = V516C001SectionPanel::MusicPage;
const V516Page V516Ics = V516C001SectionPanel::IcsPage;
const V516Page V516Vox = V516C001SectionPanel::VoxPage;

// The name is needed first, by the SectionPanel constructor, and is fetched through v516PageName;
// v516LayOut applies the other texts once the panel exists.
struct V516PageLine {
    V516Page page;
    const char *name;
    const char *title;
    const char *group;
    const char *icon;
};

const V516PageLine v516PageLines[] = {
    {V516Rxvrs, "RxvrsPanel", "Receive Levels", "Receivers", ":icons/receivers"},
    {V516Txvrs, "TxvrsPanel", "Transmit Levels", "Transmitters", ":icons/transmitters"},
    {V516SideTones, "SideTonesPanel", "Sidetone Levels", "Sidetones", ":icons/sidetones"},
    {V516PinConfiguration, "PinConfigurationPanel", "Connector Pin Configuration", "Connector", ":icons/connectors"},
    {V516AudioMute, "AudioMutePanel", "Audio Muting", "AudioMuting", ":icons/audiomute"},
    {V516Cvr, "CvrPanel", "CVR Level", "CVR", ":icons/cvr"},
    {V516Music, "MusicPanel", "Music Levels", "Music", ":icons/music"},
    {V516Ics, "IcsPanel", "ICS Tie Line", "ICS", ":icons/ics"},
    {V516Vox, "VoxPanel", "VOX", "Transmitters", ":icons/vox"},
};

// One step of laying out a page: a group box (with its stretch in the page), then what goes
// into it, top to bottom; stretches after a box go into the page.
enum V516Item {
    // The item decides how value, text, name and width of a table line are read; fields it does
    // not use are 0 or nullptr.
    V516GroupBox,    // value: stretch in the page; text: title; name: object name
    V516Row,         // value: model row; width: fixed name label width (0: its own)
    // These two force the shading of the row's widget, while V516Row leaves it as the widget came.
    V516EvenRow,
    V516OddRow,
    V516PageRxLevelRows, // the model's receive input rows of value's radio types, shaded by row number
    V516PageTxLevelRows, // the model's transmit rows of value's radio types, shaded by row number
    V516RatedLabel,  // text
    V516NoteLabel,   // text
    V516CompatibilityLabel,
    // Goes into the latest box, below what the box holds so far, unlike the page stretch, which
    // goes below the boxes.
    V516BoxStretch,  // value: factor
    V516PageStretch, // value: factor
    V516NoMargins,   // the page's main layout keeps no margin
};

struct V516ItemLine {
    V516Page page;
    V516Item item;
    int value;
    const char *text;
    const char *name;
    int width;
};

const char *const v516RatedPhone = "0dB = Rated Phone Level";

// Order matters within a page. Rows, labels and box stretches go into the latest group box, so a
// page needs its V516GroupBox line before any of them; only V516NoMargins and V516PageStretch work
// without a box, as on the CVR page, which opens with V516NoMargins. For the two level-row items
// the value is a set of radio type flags, not a row: 0x1F sets five flags, 0x01 one.
const V516ItemLine v516ItemLines[] = {
    {V516Rxvrs, V516GroupBox, 1, "Input Levels", "gbreceiveinputs", 0},
    {V516Rxvrs, V516PageRxLevelRows, 0x1F, nullptr, nullptr, 0},
    {V516Rxvrs, V516BoxStretch, 1, nullptr, nullptr, 0},
    {V516Rxvrs, V516GroupBox, 0, "Receive Audio Detector", "gbreceiveactivity", 0},
    {V516Rxvrs, V516RatedLabel, 0, "0dB = Rated Input Level", nullptr, 0},
    {V516Rxvrs, V516EvenRow, 66, nullptr, nullptr, 0},
    {V516Rxvrs, V516GroupBox, 0, "Receive Composite Output", "gbreceivecomposite", 0},
    {V516Rxvrs, V516RatedLabel, 0, "Rated Load Impedance = 600 Ohms", nullptr, 0},
    {V516Rxvrs, V516Row, 67, nullptr, nullptr, 0},

    {V516Txvrs, V516GroupBox, 1, "Transmit Levels", "gbtransmitlevels", 0},
    {V516Txvrs, V516RatedLabel, 0, "Rated Load Impedance = 150 Ohms", nullptr, 0},
    {V516Txvrs, V516PageTxLevelRows, 0x01, nullptr, nullptr, 0},
    {V516Txvrs, V516GroupBox, 0, "Transmit Settings", "gbtransmitsettings", 0},
    {V516Txvrs, V516Row, 69, nullptr, nullptr, 0},
    {V516Txvrs, V516Row, 70, nullptr, nullptr, 0},
    {V516Txvrs, V516BoxStretch, 0, nullptr, nullptr, 0},
    {V516Txvrs, V516PageStretch, 0, nullptr, nullptr, 0},

    {V516SideTones, V516GroupBox, 0, "Receive Sidetone Level", "", 0},
    {V516SideTones, V516Row, 71, nullptr, nullptr, 0},
    {V516SideTones, V516GroupBox, 0, "COM8 Artificial Sidetone Level", "", 0},
    {V516SideTones, V516RatedLabel, 0, v516RatedPhone, nullptr, 0},
    {V516SideTones, V516Row, 72, nullptr, nullptr, 0},
    {V516SideTones, V516OddRow, 73, nullptr, nullptr, 0},
    {V516SideTones, V516PageStretch, 1, nullptr, nullptr, 0},

    {V516PinConfiguration, V516GroupBox, 1, "J1 Contacts Selection", "", 0},
    {V516PinConfiguration, V516Row, 88, nullptr, nullptr, 0},
    {V516PinConfiguration, V516OddRow, 89, nullptr, nullptr, 0},
    {V516PinConfiguration, V516CompatibilityLabel, 0, nullptr, nullptr, 0},
    {V516PinConfiguration, V516PageStretch, 4, nullptr, nullptr, 0},

    {V516AudioMute, V516GroupBox, 0, "Audio Muting During Transmit", "", 0},
    {V516AudioMute, V516Row, 74, nullptr, nullptr, 0},
    {V516AudioMute, V516OddRow, 75, nullptr, nullptr, 0},
    {V516AudioMute, V516Row, 76, nullptr, nullptr, 0},
    {V516AudioMute, V516PageStretch, 1, nullptr, nullptr, 0},

    {V516Cvr, V516NoMargins, 0, nullptr, nullptr, 0},
    {V516Cvr, V516GroupBox, 0, "USER CVR Audio Output Levels", "cvraudio", 0},
    {V516Cvr, V516RatedLabel, 0, "Rated Load Impedance = 5 kOhms", nullptr, 0},
    {V516Cvr, V516Row, 77, nullptr, nullptr, 0},
    {V516Cvr, V516OddRow, 78, nullptr, nullptr, 0},
    {V516Cvr, V516Row, 79, nullptr, nullptr, 0},
    {V516Cvr, V516NoteLabel, 0, "<b>Note:</b><ol><li>All Inputs at rated level.</li><li>Where applicable, rated level on phones output.</li></ol>", nullptr, 0},
    {V516Cvr, V516BoxStretch, 0, nullptr, nullptr, 0},
    {V516Cvr, V516PageStretch, 1, nullptr, nullptr, 0},

    {V516Music, V516GroupBox, 0, "USER Music Output Level", "musicoutputlevel", 0},
    {V516Music, V516RatedLabel, 0, v516RatedPhone, nullptr, 0},
    {V516Music, V516Row, 80, nullptr, nullptr, 200},
    {V516Music, V516OddRow, 81, nullptr, nullptr, 200},
    {V516Music, V516GroupBox, 0, "Music Input Levels", "musicinputlevel", 0},
    {V516Music, V516Row, 82, nullptr, nullptr, 240},
    {V516Music, V516OddRow, 83, nullptr, nullptr, 240},
    {V516Music, V516PageStretch, 1, nullptr, nullptr, 0},

    {V516Ics, V516GroupBox, 0, "VAC ICS TIE HI/LO Settings", "", 0},
    {V516Ics, V516RatedLabel, 0, "Rated Load Impedance = 2 kOhms", nullptr, 0},
    {V516Ics, V516Row, 84, nullptr, nullptr, 0},
    {V516Ics, V516OddRow, 85, nullptr, nullptr, 0},
    {V516Ics, V516Row, 86, nullptr, nullptr, 0},
    {V516Ics, V516NoteLabel, 0, "<b>Note:</b> External loads are the number of additional audio controllers connected to the tie line.", nullptr, 0},
    {V516Ics, V516NoteLabel, 0, "<b>Note:</b> When the Andrea ICS Tie LineExternal loads are the number of additional audio controllers connected to the tie line.", nullptr, 0},
    {V516Ics, V516PageStretch, 1, nullptr, nullptr, 0},

    {V516Vox, V516GroupBox, 0, "VOX Delay", "", 0},
    {V516Vox, V516Row, 87, nullptr, nullptr, 0},
    {V516Vox, V516PageStretch, 1, nullptr, nullptr, 0},
};

// The pin choices of the two CVR outputs, read across both columns of the group (32 blanks).
const QString v516CompatibilityText = QStringLiteral("(R516C-103 Compatible CVR)")
                                      + QString(32, QLatin1Char(' '))
                                      + QStringLiteral("(R516C-105 Compatible CVR)");

// The rows whose captions the pages rewrite.
const int v516Com8LegendRow = 8;
const int v516IcsTypeRow = V516C001Model::IcsTypeRow;
// The value of the ICS type row at which the rated load reads 600 Ohms; any other value reads 2
// kOhms.
const int v516AndreaIcsType = 2;

QLabel *v516Label(const char *text, const char *name)
{
    // Made without a parent; the layout it is added to gives it one. The notes' markup is rendered
    // because QLabel detects rich text by default.
    auto *label = new QLabel(QString::fromUtf8(text));
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Puts the panel's widget for a model row at the end of a box. The shading argument is a V516Item
// value, so callers can pass a table line's item straight through.
void v516AddRow(SectionPanel *panel, QVBoxLayout *layout, int row, int shading, int nameWidth)
{
    CvnWidget *control = panel->widget(row);
    // A row without a widget is skipped, and the rows after it close up.
    if (!control)
        return;
    // The test on the right gives true for even and false for odd; with V516Row the setter is not
    // called at all.
    if (shading == V516EvenRow || shading == V516OddRow)
        control->setEvenrow(shading == V516EvenRow);
    // A shared width lines up the values within a box: 200 for both music output rows, 240 for
    // both music input rows. 0 keeps the widget's own width.
    if (nameWidth > 0)
        control->setNameLabelWidth(nameWidth);
    layout->addWidget(control);
}

QList<int> v516GroupRows(const SectionPanel *panel, V516Item item, int types)
{
    // With no model, or a model of another class, the cast gives null and the box simply stays
    // without these rows.
    const auto *model = qobject_cast<const V516C001Model *>(panel->model());
    if (!model)
        return {};
    const V516C001Model::RadioType radioTypes(types);
    return item == V516PageRxLevelRows ? model->radioRxLevelRows(radioTypes) : model->radioTxLevelRows(radioTypes);
}

// Names, titles and boxes of a page from the two tables.
V516C001PanelBoxes v516LayOut(SectionPanel *panel, V516Page page)
{
    // Title, group and icon come first; the walk over the item table below does not depend on
    // them.
    for (const V516PageLine &line : v516PageLines) {
        if (line.page != page)
            continue;
        panel->setTitle(QString::fromLatin1(line.title));
        panel->group = QString::fromLatin1(line.group);
        panel->setIconName(QString::fromLatin1(line.icon));
    }

    V516C001PanelBoxes made;
    // The layout of the latest box, null until the page's first V516GroupBox line has been
    // handled.
    QVBoxLayout *layout = nullptr;
    for (const V516ItemLine &line : v516ItemLines) {
        if (line.page != page)
            continue;
        switch (line.item) {
        case V516GroupBox:
            layout = SectionPanel::vboxFactory();
            made.layouts << layout;
            // Boxes are kept in table order, and the caption code finds them by that index: on the
            // sidetone page box 0 is "Receive Sidetone Level" and box 1 the COM8 box. Putting a
            // box in front of it in the table means changing the index there too.
            made.boxes << new ScrollableGroupBox(panel, QString::fromLatin1(line.text), layout,
                                                 QString::fromLatin1(line.name));
            // The stretch shares out spare height: on the receive page the input levels box has 1
            // and the other two 0, so it takes the extra space.
            panel->mainLayout->addWidget(made.boxes.last(), line.value);
            break;
        case V516Row:
        case V516EvenRow:
        case V516OddRow:
            v516AddRow(panel, layout, line.value, line.item, line.width);
            break;
        case V516PageRxLevelRows:
        case V516PageTxLevelRows:
            // Shading follows the model row number, not the position in the box: rows 21, 22 and
            // 24 would come out odd, even, even.
            for (const int row : v516GroupRows(panel, line.item, line.value))
                v516AddRow(panel, layout, row, row % 2 == 0 ? V516EvenRow : V516OddRow, 0);
            break;
        case V516RatedLabel: {
            QLabel *label = v516Label(line.text, "ratedlevelLabel");
            // Only the page's first rated label is handed back, for the ICS page to rewrite. A
            // rated label placed above that one in the table would be rewritten in its stead.
            if (!made.ratedLabel)
                made.ratedLabel = label;
            layout->addWidget(label);
            break;
        }
        case V516NoteLabel: {
            QLabel *label = v516Label(line.text, "noteLabel");
            label->setWordWrap(true);
            layout->addWidget(label);
            break;
        }
        case V516CompatibilityLabel: {
            // This label stands for no single model row; its text is fixed and names the two
            // columns of pin choices.
            auto *label = new CvnLabel(QStringLiteral("V516CPinConfigLabel"), -1, panel);
            label->setEvenrow(false);
            label->setValueLabelText(v516CompatibilityText);
            layout->addWidget(label);
            break;
        }
        case V516BoxStretch:
            layout->addStretch(line.value);
            break;
        case V516PageStretch:
            panel->mainLayout->addStretch(line.value);
            break;
        case V516NoMargins:
            panel->mainLayout->setContentsMargins(0, 0, 0, 0);
            break;
        }
    }
    return made;
}

QString v516PageName(V516Page page)
{
    // Runs before the panel itself is constructed, as an argument to its base class, so it has to
    // work from the page value alone. A page missing from the table gets an empty name.
    for (const V516PageLine &line : v516PageLines) {
        if (line.page == page)
            return QString::fromLatin1(line.name);
    }
    return QString();
}

// A change that the caption slots look at: both corners valid, starting in the value column,
// and covering the row.
bool v516ChangeCovers(const QModelIndex &topleft, const QModelIndex &bottomright, int row)
{
    // For row 8, a change of rows 1 to 20 counts and one of rows 9 to 20 does not. An invalid
    // index has row and column -1, hence the validity tests.
    return topleft.isValid() && bottomright.isValid() && topleft.column() == CvnModel::CurrentValueColumn
           && topleft.row() <= row && row <= bottomright.row();
}

} // namespace

// The SectionPanel base is complete before groups is initialised, so v516LayOut can use its main
// layout and widgets. The page's own class is not yet constructed at that point, so a virtual call
// made during the layout does not reach an override in it.
V516C001SectionPanel::V516C001SectionPanel(CvnProductWidgets *productWidgets, Page page, QWidget *parent)
    : SectionPanel(productWidgets, v516PageName(page), parent), groups(v516LayOut(this, page))
{
}

V516C001RxvrsPanel::V516C001RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : V516C001SectionPanel(productWidgets, RxvrsPage, parent)
{
}

V516C001TxvrsPanel::V516C001TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : V516C001SectionPanel(productWidgets, TxvrsPage, parent)
{
}

V516C001SideTonesPanel::V516C001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : V516C001SectionPanel(productWidgets, SideTonesPage, parent)
{
    // The title will carry a legend from product memory: shown as typed, never as markup.
    if (auto *title = groups.boxes.value(1)->findChild<QLabel *>(QStringLiteral("titleLabel"),
                                                                  Qt::FindDirectChildrenOnly))
        title->setTextFormat(Qt::PlainText);
}

// Renames the artificial sidetone box after the legend in row 8. The roles are ignored, so a
// change of any role refreshes the title.
void V516C001SideTonesPanel::onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                                           const QVector<int> &roles)
{
    Q_UNUSED(roles)
    if (!v516ChangeCovers(topleft, bottomright, v516Com8LegendRow))
        return;
    // The model is taken from the index, so the new index below belongs to the model that reported
    // the change. The legend is read afresh because the change may start at another row.
    const QAbstractItemModel *source = topleft.model();
    const QString legend =
        source->data(source->index(v516Com8LegendRow, CvnModel::CurrentValueColumn), Qt::EditRole).toString();
    // A legend of "COM8" gives "COM8 Artificial Sidetone Level", the table's own title. The legend
    // goes in through a single arg() call, so a "%1" typed in it stays as it is.
    groups.boxes.value(1)->setTitle(QStringLiteral("%1 Artificial Sidetone Level").arg(legend));
}

V516C001PinConfigurationPanel::V516C001PinConfigurationPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : V516C001SectionPanel(productWidgets, PinConfigurationPage, parent)
{
}

V516C001AudioMutePanel::V516C001AudioMutePanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : V516C001SectionPanel(productWidgets, AudioMutePage, parent)
{
}

V516C001CvrPanel::V516C001CvrPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : V516C001SectionPanel(productWidgets, CvrPage, parent)
{
}

V516C001MusicPanel::V516C001MusicPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : V516C001SectionPanel(productWidgets, MusicPage, parent)
{
}

// The base constructor has already run the layout, so groups holds the page's rated label by the
// time it is copied here.
V516C001IcsPanel::V516C001IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : V516C001SectionPanel(productWidgets, IcsPage, parent), impedanceLabel(groups.ratedLabel)
{
}

// Keeps the rated load text in step with the ICS type. Until the first change that covers the type
// row, the label shows the table's text, 2 kOhms.
void V516C001IcsPanel::onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                                     const QVector<int> &roles)
{
    Q_UNUSED(roles)
    if (!v516ChangeCovers(topleft, bottomright, v516IcsTypeRow))
        return;
    const QAbstractItemModel *source = topleft.model();
    // Text that is not a number converts to 0, which falls to the 2 kOhms case.
    const int type = source->data(source->index(v516IcsTypeRow, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
    impedanceLabel->setText(type == v516AndreaIcsType ? QStringLiteral("Rated Load Impedance = 600 Ohms")
                                                      : QStringLiteral("Rated Load Impedance = 2 kOhms"));
}

V516C001VoxPanel::V516C001VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : V516C001SectionPanel(productWidgets, VoxPage, parent)
{
}
