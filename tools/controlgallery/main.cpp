// Shows one of each product control on a small panel, with a front-panel picture below.
//   controlgallery                 opens the window
//   controlgallery --grab out.png  writes the window to a picture
#include "cvnaudiofilechooser.h"
#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvncombobox.h"
#include "cvncsvmodel.h"
#include "cvncsvmodelcombobox.h"
#include "cvnfilechooser.h"
#include "cvnheadsetcombobox.h"
#include "cvnknob.h"
#include "cvnlabel.h"
#include "cvnlineedit.h"
#include "cvnmomentarytoggleswitch.h"
#include "cvnradiobutton.h"
#include "cvnrotaryknob.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "cvntextedit.h"
#include "cvntoggleswitch.h"
#include "headsetsmodel.h"
#include "rtsfile.h"
#include "rtstablemodel.h"
#include "vcore.h"

#include <QApplication>
#include <QBuffer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A toggle lever seen from the front: a bezel with the lever up, down or in the middle.
QPixmap leverPicture(int position)
{
    QPixmap pixmap(28, 56);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(70, 70, 70));
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    painter.drawEllipse(QRectF(4, 18, 20, 20));
    const int tipY = position == 0 ? 4 : position == 1 ? 40 : 22;
    painter.setPen(QPen(QColor(210, 210, 210), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14, 28), QPointF(14, tipY + 6));
    painter.setBrush(QColor(230, 230, 230));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(8, tipY, 12, 12));
    return pixmap;
}

QPixmap knobPicture(int size, const QColor &colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(size / 2.0, size / 2.0), QPointF(size / 2.0, 8));
    return pixmap;
}

QPixmap ledPicture()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(60, 255, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(0, 0, 8, 8));
    return pixmap;
}

void addCaption(QGraphicsScene *scene, const QString &text, qreal x, qreal y)
{
    auto *caption = scene->addSimpleText(text);
    caption->setBrush(QColor(220, 220, 220));
    caption->setPos(x, y);
}

QGraphicsView *frontPanel(QWidget *parent)
{
    auto *scene = new QGraphicsScene(0, 0, 560, 150, parent);
    scene->setBackgroundBrush(QColor(40, 42, 48));

    auto *toggle = new CvnToggleSwitch(QStringLiteral("toggle"), 20, parent);
    auto *momentary = new CvnMomentaryToggleSwitch(QStringLiteral("momentary"), 21, parent);
    toggle->setPositionsCount(3);
    momentary->setPositionsCount(3);
    for (CvnToggleSwitch *lever : QList<CvnToggleSwitch *>{toggle, momentary}) {
        for (int position = 0; position < 3; ++position) {
            lever->addPixmap(leverPicture(position));
            lever->addOffset(QPointF(0, 0));
        }
        lever->hide();
        scene->addItem(lever->item);
    }
    toggle->setPos(QPointF(30, 40));
    toggle->setValue(0);
    momentary->setPos(QPointF(100, 40));
    momentary->setValue(2);
    addCaption(scene, QStringLiteral("Toggle"), 22, 110);
    addCaption(scene, QStringLiteral("Momentary"), 80, 110);

    auto *knob = new CvnKnob(QStringLiteral("knob"), 22, parent);
    knob->addPixmap(knobPicture(64, QColor(90, 90, 100)));
    knob->setPos(QPointF(170, 30));
    knob->setValue(200);
    knob->hide();
    scene->addItem(knob->item);
    addCaption(scene, QStringLiteral("Knob (200)"), 170, 110);

    auto *rotary = new CvnRotaryKnob(QStringLiteral("rotary"), 23, parent);
    rotary->addPixmap(knobPicture(64, QColor(120, 60, 60)));
    rotary->setAngles({-60, -30, 0, 30, 60});
    QList<QPointF> leds;
    for (int i = 0; i < 5; ++i)
        leds << QPointF(272 + i * 14, 18);
    rotary->setLedPositions(leds);
    rotary->setLedPixmap(ledPicture());
    rotary->setPos(QPointF(280, 30));
    rotary->hide();
    scene->addItem(rotary->item);
    scene->addItem(rotary->led());
    for (const QPointF &at : leds)
        scene->addEllipse(QRectF(at, QSizeF(8, 8)), QPen(QColor(90, 90, 90)));
    rotary->setValue(3);
    addCaption(scene, QStringLiteral("Rotary (3)"), 282, 110);

    // A push button with its legend, and one showing the empty placeholder.
    for (int i = 0; i < 2; ++i) {
        const qreal x = 390 + i * 84;
        scene->addRect(QRectF(x, 40, 72, 44), QPen(QColor(160, 160, 160), 2), QColor(20, 20, 24));
        auto *legend = new CvnButtonLegend(QStringLiteral("legend%1").arg(i), 24 + i, parent);
        legend->setItems({QStringLiteral("VOX"), QStringLiteral("ICS")});
        legend->setText(i == 0 ? QStringLiteral("ICS") : QStringLiteral("----"));
        legend->hide();
        scene->addItem(legend->textItem);
        legend->textItem->setPos(x + 4, 48);
    }
    addCaption(scene, QStringLiteral("Legend / \"----\""), 400, 110);

    auto *view = new QGraphicsView(scene, parent);
    view->setFixedSize(570, 160);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

QWidget *controls(QWidget *parent, CvnCsvModel *csv)
{
    auto *box = new QGroupBox(QStringLiteral("Row-bound controls"), parent);
    auto *layout = new QVBoxLayout(box);

    auto *line = new CvnLineEdit(QStringLiteral("line"), 0, box);
    line->setNameLabelText(QStringLiteral("Line"));
    line->setText(QStringLiteral("VA39-001"));
    layout->addWidget(line);

    auto *label = new CvnLabel(QStringLiteral("label"), 1, box);
    label->setValueLabelText(QStringLiteral("Label: read-only value"));
    layout->addWidget(label);

    auto *combo = new CvnComboBox(QStringLiteral("combo"), 2, box);
    combo->setNameLabelText(QStringLiteral("Combo"));
    combo->addItems({QStringLiteral("Off"), QStringLiteral("Low"), QStringLiteral("High")});
    combo->setCurrentIndex(1);
    combo->setValueLabelText(QStringLiteral("value label"));
    layout->addWidget(combo);

    auto *rt = new CvnRtComboBox(QStringLiteral("rt"), 3, box);
    rt->setNameLabelText(QStringLiteral("COM 1"));
    auto *enable = new CvnCheckBox(QStringLiteral("rtenable"), 4);
    enable->setNameLabelText(QStringLiteral("Installed"));
    enable->setCheckState(Qt::Checked);
    rt->setEnableWidget(enable);
    rt->setModel(RtsTableModel::instance());
    rt->setRtId(11);
    layout->addWidget(rt);

    auto *headSet = new CvnHeadSetComboBox(QStringLiteral("headset"), 5, box);
    headSet->setNameLabelText(QStringLiteral("Headset"));
    headSet->setModel(g_headSetsModel);
    headSet->setId(10);
    layout->addWidget(headSet);

    auto *table = new CvnCsvModelComboBox(QStringLiteral("csv"), 6, box);
    table->setNameLabelText(QStringLiteral("Intercom"));
    table->setModel(csv, CvnCsvModel::NameColumn);
    table->setId(7);
    layout->addWidget(table);

    auto *check = new CvnCheckBox(QStringLiteral("check"), 7, box);
    check->setNameLabelText(QStringLiteral("Check box: Enabled"));
    check->setCheckState(Qt::Checked);
    layout->addWidget(check);

    auto *radio = new CvnRadioButton(QStringLiteral("radio"), 8, box);
    radio->setNameLabelText(QStringLiteral("Radio buttons"));
    radio->setItems({QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Auto")});
    radio->setCheckedId(2);
    layout->addWidget(radio);

    auto *slider = new CvnSlider(QStringLiteral("slider"), 9, false, box);
    slider->setNameLabelText(QStringLiteral("Level"));
    slider->setMaximum(15);
    slider->setPosition(9);
    slider->setMinimumValueLabelText(QStringLiteral("-30 dB"));
    slider->setMaximumValueLabelText(QStringLiteral("0 dB"));
    slider->setValueLabelText(QStringLiteral("<b>[-12 dB]</b>"));
    slider->showDefaultButton = true;
    slider->setControlVisibility(true);
    layout->addWidget(slider);

    auto *twoRows = new CvnSlider(QStringLiteral("slider2"), 10, true, box);
    twoRows->setNameLabelText(QStringLiteral("Two rows"));
    twoRows->setMaximum(15);
    twoRows->setPosition(4);
    twoRows->setMinimumValueLabelText(QStringLiteral("-30 dB"));
    twoRows->setMaximumValueLabelText(QStringLiteral("0 dB"));
    twoRows->setValueLabelText(QStringLiteral("<b>[-22 dB]</b>"));
    layout->addWidget(twoRows);

    auto *file = new CvnFileChooser(QStringLiteral("file"), 11, box);
    file->setNameLabelText(QStringLiteral("File"));
    file->showExtraButton = true;
    file->extraButton->setText(QStringLiteral("Extra"));
    file->setFileName(QStringLiteral("/data/config.cvn"));
    layout->addWidget(file);

    auto *audio = new CvnAudioFileChooser(QStringLiteral("audio"), 12, box);
    audio->setNameLabelText(QStringLiteral("Alert 1"));
    audio->uploadButton->show();
    audio->downloadButton->show();
    audio->setFileName(QStringLiteral("/data/alerts/stall.wav"));
    layout->addWidget(audio);

    auto *emptyAudio = new CvnAudioFileChooser(QStringLiteral("audio2"), 13, box);
    emptyAudio->setNameLabelText(QStringLiteral("Alert 2"));
    emptyAudio->setFileName(QString());
    layout->addWidget(emptyAudio);

    auto *text = new CvnTextEdit(QStringLiteral("text"), 14, box);
    text->setText(QStringLiteral("Text edit: notes of the installation."));
    text->setFixedHeight(54);
    layout->addWidget(text);
    return box;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir programDir;
    VCore::setProgramFolder(programDir.path());
    VCore::setSettingsIniFileName(programDir.filePath(QStringLiteral("settings.ini")));
    RtsFile::instance()->openFiles();
    HeadSetsModel headSets;
    headSets.readData();
    g_headSetsModel = &headSets;
    CvnCsvModel intercoms;
    QBuffer file;
    file.setData("\"Id\",\"Name\",\"Company\",\"Model\"\n1,,Acme,Mixer\n7,,Bolt,ICS-2\n");
    intercoms.setSource(&file, true);

    QWidget window;
    window.setWindowTitle(QStringLiteral("cvnwidgets gallery"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(controls(&window, &intercoms));
    layout->addWidget(frontPanel(&window));
    window.show();

    const QStringList args = app.arguments();
    const int grabAt = args.indexOf(QStringLiteral("--grab"));
    int result = 0;
    if (grabAt < 0 || grabAt + 1 >= args.size()) {
        result = app.exec();
    } else {
        const QString out = args.at(grabAt + 1);
        QTimer::singleShot(200, [&] { app.exit(window.grab().save(out) ? 0 : 1); });
        result = app.exec();
    }
    g_headSetsModel = nullptr;
    RtsFile::destroyInstance();
    return result;
}
