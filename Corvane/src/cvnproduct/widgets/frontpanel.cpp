#include "frontpanel.h"

#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvnknob.h"
#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "cvnrotaryknob.h"
#include "cvntoggleswitch.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "logger.h"

#include <QAction>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTextStream>
#include <QToolBar>

namespace {

const int LegendMaximumWidth = 60;
const int LegendMaximumHeight = 70;
const int ChoicesOffset = 10;
const qreal ChoicesZ = 2;

QVariant legendValue(const CvnModel *model, int row)
{
    return model ? model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole) : QVariant();
}

// The entry of a position table; a row the table lacks is entered at index 0.
int tableIndex(QMap<int, int> &table, int row)
{
    return table[row];
}

// A caption of three words or more on two lines, broken at the blank nearest its middle.
QString frontPanelTwoLines(const QString &text)
{
    if (text.count(QLatin1Char(' ')) < 2 || text.contains(QLatin1Char('\n')))
        return text;
    const int middle = text.size() / 2;
    const int before = text.lastIndexOf(QLatin1Char(' '), middle);
    const int after = text.indexOf(QLatin1Char(' '), middle);
    const int at = (after < 0 || (before >= 0 && middle - before <= after - middle)) ? before : after;
    QString wrapped = text;
    wrapped[at] = QLatin1Char('\n');
    return wrapped;
}

QPixmap frontPanelScaledPicture(const QString &name, int width)
{
    const QPixmap picture(name);
    return picture.isNull() ? picture : picture.scaledToWidth(width, Qt::SmoothTransformation);
}

} // namespace

FrontPanel::FrontPanel(CvnProductWidgets *productWidgets, const QString &name, QWidget *parent)
    : GraphicSectionPanel(productWidgets, name, parent)
{
    setTitle(QStringLiteral("Front Panel Switches"));
    setIconName(QStringLiteral(":icons/frontpanel"));
}

void FrontPanel::init()
{
    GraphicSectionPanel::init();
    noteLabel = new QLabel(QStringLiteral("<center><h3>Click on legends to select new text.</h3></center>"), this);
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    // The hint takes two lines rather than room from the tool bar beside it.
    noteLabel->setWordWrap(true);
    topRowLayout->addWidget(noteLabel, 1);
    // The link tool bars' captions on two lines, so that a bar fits beside the hint in a window
    // as wide as the program opens.
    for (QToolBar *bar : findChildren<QToolBar *>()) {
        for (QAction *action : bar->actions()) {
            const auto wrap = [action] {
                const QString wrapped = frontPanelTwoLines(action->text());
                if (action->iconText() != wrapped)
                    action->setIconText(wrapped);
            };
            wrap();
            // The captions change with the link's state.
            connect(action, &QAction::changed, this, wrap);
        }
    }
}

void FrontPanel::addButtonLegendComboBox(const int &row)
{
    auto *legend = qobject_cast<CvnButtonLegend *>(widget(row));
    if (!legend)
        return;
    const int column = tableIndex(legendColumn, row);
    const int line = tableIndex(legendLine, row);
    if (column < 0 || column >= legendColumnX.size() || line < 0 || line >= legendLineY.size()) {
        LOG_WARNING() << "FrontPanel::addButtonLegendComboBox Legend position out of the tables, row:" << row
                      << "column:" << column << "line:" << line;
        return;
    }
    legend->setMaximumSize(LegendMaximumWidth, LegendMaximumHeight);
    // The legend control is drawn by its text item; the panel keeps the control itself.
    legend->setParent(this);
    legend->hide();

    GraphicsScene *scene = view->graphicsScene;
    legend->textItem->setFlag(QGraphicsItem::ItemIsFocusable);
    scene->addItem(legend->textItem);

    // The list stays the legend's child; as a pop-up window it can live in its own proxy.
    QListWidget *choices = legend->listWidget;
    choices->setWindowFlags(Qt::Popup);
    choices->hide();
    auto *proxy = new QGraphicsProxyWidget(nullptr, Qt::Popup);
    proxy->setObjectName(QStringLiteral("Proxy%1").arg(legend->objectName()));
    proxy->setWidget(choices);
    proxy->setZValue(ChoicesZ);
    scene->addItem(proxy);

    const int x = legendColumnX.at(column);
    const int y = legendLineY.at(line);
    legend->textItem->setPos(x, y);
    proxy->setPos(x + ChoicesOffset, y + ChoicesOffset);
    proxies[row] = proxy;
}

bool FrontPanel::valuesDiffer(const SectionPanel *other, int row) const
{
    return !CvnModel::sameValue(legendValue(model(), row), legendValue(other ? other->model() : nullptr, row));
}

bool FrontPanel::cmp(const SectionPanel *other) const
{
    if (!SectionPanel::cmp(other))
        return false;
    if (!other)
        return true;
    for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row) {
        if (valuesDiffer(other, row))
            return false;
    }
    return true;
}

void FrontPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    if (!other)
        other = this;
    stream << "<h2>" << title << "</h2>\n";
    if (other == this) {
        stream << "<h3>Removable Legends Assignments</h3>\n";
        stream << "<center>" << htmlPixmap(viewToPixmap()) << "</center>\n";
        return;
    }
    stream << (cmp(other) ? "<div class='section'>\n" : "<div class='diffsection'>\n");
    stream << "<h3>Removable Legends Assignments</h3>\n";
    const auto halfWidth = [](const QPixmap &picture) {
        return picture.isNull() ? picture : picture.scaledToWidth(picture.width() / 2, Qt::FastTransformation);
    };
    const auto *otherFront = qobject_cast<const GraphicSectionPanel *>(other);
    stream << "<table>\n<tr class='fpdiff'>\n";
    stream << "<td width='50%'>" << htmlPixmap(halfWidth(viewToPixmap())) << "</td>\n";
    stream << "<td width='50%'>" << htmlPixmap(halfWidth(otherFront ? otherFront->viewToPixmap() : QPixmap()))
           << "</td></tr>\n";
    stream << "</table>\n<table>\n";
    const CvnModel *mine = model();
    const CvnModel *theirs = other->model();
    for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row) {
        stream << (valuesDiffer(other, row) ? "<tr class='diff'>" : "<tr class='notdiff'>");
        // Legends are texts the user typed or the product holds.
        stream << "<td class='widgetnameenabled'>" << legendValue(mine, row).toString().toHtmlEscaped() << "</td>";
        stream << "<td class='widgetnameenabled'>" << legendValue(theirs, row).toString().toHtmlEscaped()
               << "</td>";
        stream << "</tr>\n";
    }
    stream << "</table>\n</div>\n";
}

void FrontPanel::placeToggleSwitch(int row, const QString &colour, const QPointF &place, int positions, int width,
                                   const QList<QPointF> &offsets)
{
    auto *lever = qobject_cast<CvnToggleSwitch *>(productWidgets->widget(row));
    if (!lever || !lever->item)
        return;
    lever->setPositionsCount(positions);
    lever->setPos(place);
    lever->addPixmap(frontPanelScaledPicture(QStringLiteral(":/images/%1up").arg(colour), width));
    lever->addPixmap(frontPanelScaledPicture(QStringLiteral(":/images/%1down").arg(colour), width));
    if (positions == 3)
        lever->addPixmap(frontPanelScaledPicture(QStringLiteral(":/images/%1center").arg(colour), width));
    for (const QPointF &offset : offsets)
        lever->addOffset(offset);
    view->graphicsScene->addItem(lever->item);
}

CvnKnob *FrontPanel::placeKnob(int row, const QString &picture, const QPointF &place, int width)
{
    auto *knob = qobject_cast<CvnKnob *>(productWidgets->widget(row));
    if (!knob || !knob->item)
        return nullptr;
    knob->addPixmap(frontPanelScaledPicture(QStringLiteral(":/images/") + picture, width));
    knob->setPos(place);
    view->graphicsScene->addItem(knob->item);
    return knob;
}

CvnRotaryKnob *FrontPanel::placeSelector(int row, const QPointF &place, int width, int ledWidth,
                                         const QList<double> &stops, const QList<QPointF> &leds,
                                         const QString &picture)
{
    auto *selector = qobject_cast<CvnRotaryKnob *>(productWidgets->widget(row));
    if (!selector || !selector->item)
        return nullptr;
    selector->setPos(place);
    selector->addPixmap(frontPanelScaledPicture(QStringLiteral(":/images/") + picture, width));
    selector->setLedPixmap(frontPanelScaledPicture(QStringLiteral(":/images/greenled"), ledWidth));
    selector->setAngles(stops);
    selector->setLedPositions(leds);
    if (selector->led())
        view->graphicsScene->addItem(selector->led());
    view->graphicsScene->addItem(selector->item);
    return selector;
}

void FrontPanel::lockLegends(int lastRow, bool locked)
{
    for (int row = firstButtonLegendRow(); row <= lastRow; ++row) {
        if (auto *legend = qobject_cast<CvnButtonLegend *>(productWidgets->widget(row))) {
            if (legend->textItem)
                legend->textItem->setEnabled(!locked);
        }
    }
    if (noteLabel)
        noteLabel->setVisible(!locked);
}

bool FrontPanel::sameRows(const SectionPanel *other, int first, int last) const
{
    for (int row = first; row <= last; ++row) {
        if (valuesDiffer(other, row))
            return false;
    }
    return true;
}

void FrontPanel::outputSwitchesAndKnobs(QTextStream &stream, const SectionPanel *other, int first, int last) const
{
    outputRowSection(stream, other, QStringLiteral("Toggle Switches and Volume Knobs"), first, last);
}

void FrontPanel::outputRowSection(QTextStream &stream, const SectionPanel *other, const QString &heading, int first,
                                  int last) const
{
    const bool printing = !other || other == this;
    if (!printing)
        stream << (cmp(other) ? "<div class='section'>\n" : "<div class='diffsection'>\n");
    stream << "<h3>" << heading << "</h3>\n";
    stream << "<table>\n";
    for (int row = first; row <= last; ++row) {
        if (printing) {
            stream << "<tr>" << toHtml(widget(row)) << "</tr>\n";
            continue;
        }
        stream << (valuesDiffer(other, row) ? "<tr class='diff'>" : "<tr class='notdiff'>") << "\n";
        // The other product's cells as its own panel renders them: its model holds the value.
        stream << toHtml(widget(row)) << other->toHtml(other->widget(row)) << "</tr>\n";
    }
    stream << "</table>\n";
    // A print opened no division here.
    if (!printing)
        stream << "</div>\n";
}
