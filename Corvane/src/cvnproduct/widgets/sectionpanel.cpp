/*
 * Gives configuration pages their title, icon and access to the product's model, and turns their
 * controls into HTML tables. Controls are found by searching the scrollable group boxes below the
 * panel, and each control's section number is its row in the model. The constructor sets
 * placeholders, a subclass then sets its own title and icon, and init connects to the model and
 * shows the finished header. Reports take their values from the model, while the controls supply
 * the name and the enabled state.
 */
#include "sectionpanel.h"

#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "vwidgets.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

const QString untitled = QStringLiteral("Title Not Set");

QList<ScrollableGroupBox *> groupBoxes(const QWidget *panel)
{
    return panel->findChildren<ScrollableGroupBox *>();
}

// Looks at direct children only, so a label of the same name deeper in the box is not taken for
// the heading.
QString boxTitle(const ScrollableGroupBox *box)
{
    const auto *label = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

} // namespace

SectionPanel::SectionPanel(CvnProductWidgets *productWidgets, const QString &name, QWidget *parent)
    : QWidget(parent),
      productWidgets(productWidgets)
{
    titleLabel = new QLabel(this);
    setObjectName(name);
    setTitle(untitled);
    setIconName(QStringLiteral(":images/panel"));
    renderingPixMapName = QString();
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    mainLayout = vboxFactory();
    mainLayout->addWidget(titleLabel);
    setLayout(mainLayout);
}

void SectionPanel::init()
{
    // The connection names a virtual slot, so a subclass's override receives the changes. Each
    // further call of init would add another connection and run the slot once more per change.
    if (CvnModel *m = model())
        connect(m, &CvnModel::dataChanged, this, &SectionPanel::onDataChanged);
    // The label is filled here alone, so a title set after init changes the strings but not the
    // visible header.
    titleLabel->setText(headerTitle);
}

void SectionPanel::setRenderingPixMapName(const QString &name)
{
    renderingPixMapName = name;
}

void SectionPanel::output(QTextStream &stream) const
{
    output(stream, this);
}

void SectionPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    if (!other)
        other = this;
    const bool report = other == this;
    stream << "<h2>" << title << "</h2>\n";
    const QList<ScrollableGroupBox *> boxes = groupBoxes(this);
    const QList<ScrollableGroupBox *> otherBoxes = groupBoxes(other);
    for (int i = 0; i < boxes.size(); ++i) {
        const QList<CvnWidget *> controls = widgets(boxes.at(i));
        if (controls.isEmpty())
            continue;
        // A panel of another class may hold fewer boxes or controls: those rows show one side.
        const QList<CvnWidget *> otherControls =
            i < otherBoxes.size() ? other->widgets(otherBoxes.at(i)) : QList<CvnWidget *>();
        // The section is marked before its rows are written, so the rows must be scanned first;
        // one differing row is enough.
        bool differs = false;
        if (!report) {
            for (const CvnWidget *control : controls) {
                if (rowDiffers(control, other)) {
                    differs = true;
                    break;
                }
            }
        }
        stream << (differs ? "<div class='diffsection'>\n" : "<div class='section'>\n");
        stream << "<h3>" << boxTitle(boxes.at(i)) << "</h3>\n<table>\n";
        for (int j = 0; j < controls.size(); ++j) {
            const CvnWidget *control = controls.at(j);
            if (report) {
                stream << "<tr>" << toHtml(control) << "</tr>\n";
                continue;
            }
            // The mark comes from comparing the same model row in both products, while the other
            // side's cells are taken by position in the box. With three controls here and two
            // there, the third row is still compared but shows only this panel's cells.
            stream << (rowDiffers(control, other) ? "<tr class='diff'>" : "<tr class='notdiff'>");
            stream << toHtml(control);
            if (j < otherControls.size())
                stream << other->toHtml(otherControls.at(j));
            stream << "</tr>\n";
        }
        stream << "</table>\n</div>\n";
    }
}

bool SectionPanel::isPrintable() const
{
    return true;
}

bool SectionPanel::isSharedPanel() const
{
    return false;
}

bool SectionPanel::cmp(const SectionPanel *other) const
{
    // True also stands for panels that cannot be paired: no other panel, no controls here, or
    // different numbers of controls. False needs at least one differing row.
    if (!other)
        return true;
    const QList<CvnWidget *> controls = widgets();
    if (controls.isEmpty() || controls.size() != other->widgets().size())
        return true;
    for (const CvnWidget *control : controls) {
        if (rowDiffers(control, other))
            return false;
    }
    return true;
}

// Keeps group equal to the title. The header needs the model code: code "X1" and title "Radios"
// give "X1 Radios".
void SectionPanel::setTitle(const QString &newTitle)
{
    title = newTitle;
    group = newTitle;
    if (const CvnModel *m = model())
        headerTitle = m->productModel() + QLatin1Char(' ') + title;
}

void SectionPanel::setIconName(const QString &name)
{
    iconName = name;
    icon = VWidgets::fileIcon(iconName);
}

CvnModel *SectionPanel::model() const
{
    // Panels built without a widgets object get null here, so callers must test the result.
    return productWidgets ? productWidgets->model : nullptr;
}

CvnWidget *SectionPanel::widget(const int &row) const
{
    return productWidgets ? productWidgets->widget(row) : nullptr;
}

CvnWidget *SectionPanel::widget(const QString &name) const
{
    return productWidgets ? productWidgets->widget(name) : nullptr;
}

QList<CvnWidget *> SectionPanel::widgets(const ScrollableGroupBox *box) const
{
    return box ? box->findChildren<CvnWidget *>() : QList<CvnWidget *>();
}

QList<CvnWidget *> SectionPanel::widgets() const
{
    QList<CvnWidget *> controls;
    for (const ScrollableGroupBox *box : groupBoxes(this))
        controls += widgets(box);
    return controls;
}

QVBoxLayout *SectionPanel::vboxFactory()
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QHBoxLayout *SectionPanel::hboxFactory()
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QString SectionPanel::toHtml(const CvnWidget *control) const
{
    const CvnModel *m = model();
    const QWidget *w = control;
    if (!m || !w)
        return QString();
    // The section number is the model row. A row without item flags gives no cells unless the
    // model asks for it to be shown; the callers still write the surrounding table row.
    const QModelIndex index = m->index(control->section(), CvnModel::CurrentValueColumn);
    if (m->flags(index) == Qt::NoItemFlags && !m->showsRowWithoutFlags(index.row()))
        return QString();
    // Qt also reports a control as disabled when one of its parents is disabled, so a disabled box
    // greys its rows in the report.
    const bool disabled = !w->isEnabled();
    QString name = control->nameLabelText();
    // "Volume" becomes "Volume:", "Volume:" stays as it is, and an empty name gets no colon.
    if (!name.isEmpty() && !name.endsWith(QLatin1Char(':')))
        name += QLatin1Char(':');
    QString html = disabled ? QStringLiteral("<td class='widgetnamedisabled'>")
                            : QStringLiteral("<td class='widgetnameenabled' width='15%'>");
    html += name.toHtmlEscaped() + QStringLiteral("</td>\n");
    html += disabled ? QStringLiteral("<td class='widgetvaluedisabled'>")
                     : QStringLiteral("<td class='widgetvalueenabled'>");
    html += m->data(index, Qt::DisplayRole).toString().toHtmlEscaped() + QStringLiteral("</td>\n");
    return html;
}

QString SectionPanel::rowsToHtml(const QList<int> &rows, const SectionPanel *other) const
{
    if (!other)
        other = this;
    QString html;
    for (const int row : rows) {
        // Both panels are asked for the same model row, so pairing does not depend on box order. A
        // null control yields no cells and counts as not different.
        const CvnWidget *control = widget(row);
        if (other == this) {
            html += QStringLiteral("<tr>") + toHtml(control) + QStringLiteral("</tr>");
            continue;
        }
        html += rowDiffers(control, other) ? QStringLiteral("<tr class='diff'>")
                                           : QStringLiteral("<tr class='notdiff'>");
        html += toHtml(control) + other->toHtml(other->widget(row)) + QStringLiteral("</tr>");
    }
    return html;
}

// Embeds the picture as base64 PNG data, so the HTML needs no separate image file. A null pixmap
// leaves the data part empty.
QString SectionPanel::htmlPixmap(const QPixmap &pixmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return QStringLiteral("<img src='data:image/png;base64,") + QString::fromLatin1(bytes.toBase64())
        + QStringLiteral("'/>");
}

// Does nothing by default; subclasses override it to follow the model.
void SectionPanel::onDataChanged(const QModelIndex &, const QModelIndex &, const QVector<int> &)
{
}

// Compares edit values rather than the displayed text. A missing model or control counts as no
// difference, so callers need no checks of their own.
bool SectionPanel::rowDiffers(const CvnWidget *control, const SectionPanel *other) const
{
    const CvnModel *mine = model();
    const CvnModel *theirs = other ? other->model() : nullptr;
    if (!mine || !theirs || !control)
        return false;
    const int row = control->section();
    const QVariant a = mine->data(mine->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
    const QVariant b = theirs->data(theirs->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
    return !CvnModel::sameValue(a, b);
}
