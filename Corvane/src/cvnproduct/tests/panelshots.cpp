// Not a test: grabs a front panel with knobs and legends, and a radios panel, to pictures to
// look at.   panelshots <front.png> <rts.png> [<rts public address tab.png>]
#include "testentry.h"

#include "cvnbuttonlegend.h"
#include "cvnknob.h"
#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "cvnrtcombobox.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "legendfrontpanel.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "rtspanel.h"
#include "rtstablemodel.h"
#include "testmodel.h"
#include "vcore.h"

#include <QApplication>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QTabWidget>

using PanelTest::FirstLegend;
using PanelTest::LastLegend;
using PanelTest::LegendFrontPanel;

namespace {

const int FirstKnob = TestModel::FirstLevelRow + 8; // the Trim rows, 0 to 255

const QList<int> ColumnX = {92, 182, 272, 362};
const int LegendY = 62;

QPixmap faceplate()
{
    QPixmap picture(560, 220);
    picture.fill(QColor(28, 30, 34));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 96), 3));
    painter.drawRoundedRect(QRectF(4, 4, 552, 212), 10, 10);
    // Four selector buttons under the legends.
    for (int x : ColumnX) {
        painter.setPen(QPen(QColor(150, 150, 150), 2));
        painter.setBrush(QColor(12, 12, 14));
        painter.drawRoundedRect(QRectF(x - 6, LegendY - 8, 80, 44), 6, 6);
    }
    painter.setPen(QColor(200, 200, 200));
    painter.setFont(QFont(QStringLiteral("Sans"), 9, QFont::Bold));
    painter.drawText(QRectF(0, 14, 560, 20), Qt::AlignCenter, QStringLiteral("TEST-001 AUDIO CONTROLLER"));
    painter.drawText(QRectF(100, 196, 80, 16), Qt::AlignCenter, QStringLiteral("TRIM 1"));
    painter.drawText(QRectF(380, 196, 80, 16), Qt::AlignCenter, QStringLiteral("TRIM 2"));
    return picture;
}

QPixmap knobPicture()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(80, 80, 88));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(QRectF(2, 2, 60, 60));
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(32, 32), QPointF(32, 8));
    return pixmap;
}

// The legends side by side on one line, and two knobs.
class ShotFrontPanel : public LegendFrontPanel
{
public:
    ShotFrontPanel(CvnProductWidgets *widgets, const QString &picture)
        : LegendFrontPanel(widgets, picture)
    {
        legendColumnX = ColumnX;
        legendLineY = {LegendY};
        for (int row = FirstLegend; row <= LastLegend; ++row) {
            legendLine[row] = 0;
            legendColumn[row] = row - FirstLegend;
        }
    }
    void init() override
    {
        LegendFrontPanel::init();
        const QList<QPointF> knobAt = {QPointF(108, 128), QPointF(388, 128)};
        for (int i = 0; i < knobAt.size(); ++i) {
            auto *knob = qobject_cast<CvnKnob *>(widget(FirstKnob + i));
            knob->setPos(knobAt.at(i));
            view->graphicsScene->addItem(knob->item);
        }
    }
};

class ShotRtsPanel : public RtsPanel
{
public:
    using RtsPanel::RtsPanel;
    QList<int> transceiverRows() const override { return {12, 13}; }
    QList<int> receiverRows() const override { return {14, 15}; }
    QList<int> paRows() const override { return {16}; }
    QList<int> cvrRows() const override { return {}; }
};

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!TestModel::installLevelTables())
        return 1;
    RtsFile::instance()->openFiles();

    TestModel model;
    model.afterCreated();
    model.newFile();
    CvnProductWidgets widgets(&model);
    const QStringList legends = {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("NAV1"),
                                 QStringLiteral("NAV2"), QStringLiteral("ICS "), QStringLiteral("----")};
    for (int row = FirstLegend; row <= LastLegend; ++row) {
        auto *legend = static_cast<CvnButtonLegend *>(
            widgets.createWidget(CvnProductWidgets::ButtonLegendWidget, row, QStringLiteral("legend%1").arg(row), nullptr));
        legend->setItems(legends);
    }
    for (int i = 0; i < 2; ++i) {
        auto *knob = static_cast<CvnKnob *>(
            widgets.createWidget(CvnProductWidgets::KnobWidget, FirstKnob + i, QStringLiteral("knob%1").arg(i), nullptr));
        knob->addPixmap(knobPicture());
        knob->setMinValue(0);
        knob->setMaxValue(255);
    }
    const QStringList names = {QStringLiteral("COM 1"), QStringLiteral("COM 2"), QStringLiteral("NAV 1"),
                               QStringLiteral("NAV 2"), QStringLiteral("PA")};
    for (int i = 0; i < names.size(); ++i) {
        CvnWidget *box = widgets.createWidget(CvnProductWidgets::RtComboBoxWidget, 12 + i,
                                              QStringLiteral("rt%1").arg(12 + i), nullptr);
        box->setNameLabelText(names.at(i));
    }
    const RtsTableModel *radios = RtsTableModel::instance();
    for (int i = 0; i < names.size(); ++i)
        model.setCurrentValue(12 + i, radios->index(1 + i, 0).data(Qt::EditRole));
    model.setCurrentValue(FirstLegend + 2, QStringLiteral("ICS "));
    model.setCurrentValue(FirstKnob, 60);
    model.setCurrentValue(FirstKnob + 1, 200);
    widgets.onModelDataChanged(model.index(0, CvnModel::CurrentValueColumn),
                               model.index(TestModel::RowCount - 1, CvnModel::CurrentValueColumn));

    const QString picture = VCore::programPath(QStringLiteral("faceplate.png"));
    faceplate().save(picture, "PNG");
    ShotFrontPanel front(&widgets, picture);
    front.init();
    front.resize(620, 330);
    front.show();
    ShotRtsPanel rts(&widgets);
    rts.init();
    rts.resize(960, 330);
    rts.show();
    for (int i = 0; i < 10; ++i)
        app.processEvents();
    bool saved = front.grab().save(QString::fromLocal8Bit(argv[1])) && rts.grab().save(QString::fromLocal8Bit(argv[2]));
    // A third picture shows the public address tab with its note.
    if (argc > 3) {
        rts.radiosTabWidget->setCurrentWidget(rts.pasWidget);
        for (int i = 0; i < 10; ++i)
            app.processEvents();
        saved = saved && rts.grab().save(QString::fromLocal8Bit(argv[3]));
    }
    return saved ? 0 : 1;
}
