#include "frontpanel.h"

#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvnmodel.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "logger.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTextStream>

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
    topRowLayout->addWidget(noteLabel, 1);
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

bool FrontPanel::legendsDiffer(const SectionPanel *other, int row) const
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
        if (legendsDiffer(other, row))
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
        stream << (legendsDiffer(other, row) ? "<tr class='diff'>" : "<tr class='notdiff'>");
        // Legends are texts the user typed or the product holds.
        stream << "<td class='widgetnameenabled'>" << legendValue(mine, row).toString().toHtmlEscaped() << "</td>";
        stream << "<td class='widgetnameenabled'>" << legendValue(theirs, row).toString().toHtmlEscaped()
               << "</td>";
        stream << "</tr>\n";
    }
    stream << "</table>\n</div>\n";
}
