#ifndef Q_MOC_RUN
#include "cvncombobox.h"
#include "cvnlabel.h"
#include "cvnradiobutton.h"
#include "cvnslider.h"
#include "modalanswerer.h"
#include "productcontrols.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va17300connectorpanel.h"
#include "va17300model.h"
#include "va17300widgets.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QWindow>
#endif

namespace {

using Va17300PanelControls = CorvaneTest::ProductControls<Va17300Model, Va17300Widgets>;

QString va17300PanelLabel(const QWidget *control, const char *name)
{
    const auto *label = control->findChild<QLabel *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QStringLiteral("<no label>");
}

// A control's row, with "odd" when it has the other shade.
QString va17300PanelCell(const QWidget *widget)
{
    const auto *control = qobject_cast<const CvnWidget *>(widget);
    if (!control)
        return QStringLiteral("?");
    return control->evenrow() ? QString::number(control->section()) : QStringLiteral("%1 odd").arg(control->section());
}

// The page below its title: each box as "title (stretch): lines", the controls of a line joined
// by "+", and a stretch as "stretch <factor>".
QStringList va17300PanelPage(const SectionPanel *panel)
{
    QStringList page;
    for (int i = 0; i < panel->mainLayout->count(); ++i) {
        QLayoutItem *item = panel->mainLayout->itemAt(i);
        if (auto *box = qobject_cast<ScrollableGroupBox *>(item->widget())) {
            QStringList lines;
            const QLayout *layout = box->findChild<QWidget *>(QStringLiteral("scrollableWidget"))->layout();
            for (int j = 0; j < layout->count(); ++j) {
                QLayoutItem *line = layout->itemAt(j);
                if (line->widget()) {
                    lines << va17300PanelCell(line->widget());
                } else if (const QLayout *inner = line->layout()) {
                    QStringList cells;
                    for (int k = 0; k < inner->count(); ++k) {
                        if (inner->itemAt(k)->widget())
                            cells << va17300PanelCell(inner->itemAt(k)->widget());
                    }
                    lines << cells.join(QLatin1Char('+'));
                }
            }
            const auto *title = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
            page << QStringLiteral("%1 (%2): %3")
                        .arg(title ? title->text() : QString())
                        .arg(panel->mainLayout->stretch(i))
                        .arg(lines.join(QStringLiteral(" | ")));
        } else if (item->spacerItem()) {
            page << QStringLiteral("stretch %1").arg(panel->mainLayout->stretch(i));
        }
    }
    return page;
}

} // namespace

class tst_Va17300Panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void controls_data();
    void controls();
    void levelSlider_followsSensorType_data();
    void levelSlider_followsSensorType();
    void levelSliders_oneChangeOfEveryRow();
    void connectorPanel_linesInOrder();
    void frequencyDialog_userSetsTachometerLevel_data();
    void frequencyDialog_userSetsTachometerLevel();
    void frequencyDialog_onlyForTachometers_data();
    void frequencyDialog_onlyForTachometers();
};

void tst_Va17300Panels::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17300/va17300.dat")));
}

void tst_Va17300Panels::controls_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hiddenLabel");
    QTest::newRow("sensor types") << 38 << 40 << "CvnComboBox" << "messageSensorTypeComboBox" << "valuelabel";
    QTest::newRow("senses") << 41 << 43 << "CvnComboBox" << "messageAnalogTriggerComboBox" << "valuelabel";
    QTest::newRow("levels") << 44 << 46 << "CvnSlider" << "messageAnalogTriggerSlider" << "namelabel";
    QTest::newRow("priorities") << 47 << 49 << "CvnLabel" << "messageDiscreteTriggerLabel" << "";
    QTest::newRow("thresholds") << 50 << 55 << "CvnSlider" << "messageDiscreteTriggerSlider" << "namelabel";
    QTest::newRow("triggers") << 15 << 20 << "CvnRadioButton" << "messageTriggerButton" << "";
}

// The control of each row; the choices carry no value label, the sliders no name label. The
// device rows have none.
void tst_Va17300Panels::controls()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, className);
    QFETCH(QString, name);
    QFETCH(QString, hiddenLabel);
    Va17300PanelControls product;
    for (int row = first; row <= last; ++row) {
        CvnWidget *control = product.widgets->widget(row);
        QVERIFY(control);
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
        QCOMPARE(control->objectName(), name);
        if (!hiddenLabel.isEmpty()) {
            QVERIFY(control->findChild<QLabel *>(hiddenLabel, Qt::FindDirectChildrenOnly)->isHidden());
            const char *other = hiddenLabel == QLatin1String("namelabel") ? "valuelabel" : "namelabel";
            QVERIFY(!control->findChild<QLabel *>(QLatin1String(other), Qt::FindDirectChildrenOnly)->isHidden());
        }
        if (auto *box = qobject_cast<CvnComboBox *>(control)) {
            QStringList items;
            for (int i = 0; i < box->comboBox->count(); ++i)
                items << box->comboBox->itemText(i);
            QCOMPARE(items, product.model.data(product.value(row), CvnModel::LookupValuesRole).toStringList());
            QVERIFY(items.size() >= 2);
        }
    }
    for (int row = Va17300Model::FirstDeviceRow; row <= Va17300Model::LastDeviceRow; ++row)
        QVERIFY(!product.widgets->widget(row));
}

void tst_Va17300Panels::levelSlider_followsSensorType_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("sensorType");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("least");
    QTest::addColumn<QString>("most");
    // Over the table's entries, not up to the last entry's number.
    QTest::newRow("1 thermocouple") << 44 << 3 << 0 << 11 << "100.0 Deg C" << "1200.0 Deg C";
    QTest::newRow("2 thermocouple") << 45 << 3 << 0 << 11 << "100.0 Deg C" << "1200.0 Deg C";
    // From 6 Hz, the lowest frequency whose period preset fits 16 bits.
    QTest::newRow("1 tachometer") << 44 << 1 << 4 << 31998 << "6 Hz" << "32000 Hz";
    QTest::newRow("1 0-5 V") << 44 << 2 << 0 << 244 << "0.02 VDC" << "4.80 VDC";
    QTest::newRow("2 0-100 mV") << 45 << 2 << 0 << 255 << " 0.0 mVDC" << "100.0 mVDC";
    // Message 3's type 3 is a 0-100 mV input: no table.
    QTest::newRow("3 0-100 mV") << 46 << 3 << 0 << 255 << " 0.0 mVDC" << "100.0 mVDC";
    QTest::newRow("3 tachometer") << 46 << 1 << 4 << 31998 << "6 Hz" << "32000 Hz";
}

// The range and end labels of a message's level slider once its sensor type is set; the level
// that the choice sets shows, and the slider's least end gives the least level.
void tst_Va17300Panels::levelSlider_followsSensorType()
{
    QFETCH(int, row);
    QFETCH(int, sensorType);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, least);
    QFETCH(QString, most);
    Va17300PanelControls product;
    auto *slider = qobject_cast<CvnSlider *>(product.widgets->widget(row));
    QVERIFY(slider);
    product.widgets->setModelData(row - 6, sensorType);
    QCOMPARE(product.editValue(row - 6).toInt(), sensorType);
    QCOMPARE(slider->slider->minimum(), minimum);
    QCOMPARE(slider->slider->maximum(), maximum);
    QCOMPARE(va17300PanelLabel(slider, "minlabel"), least);
    QCOMPARE(va17300PanelLabel(slider, "maxlabel"), most);
    // Choosing the sensor set its least level (a thermocouple's table default, its first here).
    QCOMPARE(slider->position(), minimum);
    QCOMPARE(slider->valueLabelText(), QStringLiteral("<b>[%1]</b>").arg(least));
    QTest::keyClick(slider->slider, Qt::Key_End);
    QTest::keyClick(slider->slider, Qt::Key_Home);
    QCOMPARE(product.model.data(product.value(row), Qt::DisplayRole).toString(), least);
    // Back to discrete: the input's own range.
    product.widgets->setModelData(row - 6, 0);
    QCOMPARE(slider->slider->minimum(), 0);
    QCOMPARE(slider->slider->maximum(), 255);
}

// A read or a new file reports every row at once: each slider takes its sensor's range and then
// its level, which the old range would have cut.
void tst_Va17300Panels::levelSliders_oneChangeOfEveryRow()
{
    Va17300PanelControls product;
    for (const auto &setting : QList<QPair<int, QVariant>>{{38, 1}, {39, 3}, {40, 2}, {44, 998}, {45, "500"}, {46, 100}})
        product.model.setCurrentValue(setting.first, setting.second);
    emit product.model.dataChanged(product.value(0), product.value(Va17300Model::RowCount - 1));
    const QList<QStringList> expected{{"31998", "998", "6 Hz", "32000 Hz", "<b>[1000 Hz]</b>"},
                                      {"11", "4", "100.0 Deg C", "1200.0 Deg C", "<b>[500.0 Deg C]</b>"},
                                      {"244", "100", "0.02 VDC", "4.80 VDC", "<b>[1.98 VDC]</b>"}};
    for (int message = 0; message < 3; ++message) {
        auto *slider = qobject_cast<CvnSlider *>(product.widgets->widget(44 + message));
        QVERIFY(slider);
        const QStringList found{QString::number(slider->slider->maximum()), QString::number(slider->position()),
                                va17300PanelLabel(slider, "minlabel"), va17300PanelLabel(slider, "maxlabel"),
                                slider->valueLabelText()};
        QCOMPARE(found, expected.at(message));
    }
}

void tst_Va17300Panels::connectorPanel_linesInOrder()
{
    Va17300PanelControls product;
    Va17300ConnectorPanel panel(product.widgets.get());
    QCOMPARE(panel.objectName(), QStringLiteral("va17connectorpanel"));
    QCOMPARE(va17300PanelPage(&panel), QStringList());
    panel.init();
    QCOMPARE(va17300PanelPage(&panel),
             QStringList({"J1 Contacts Selection (1): 13 | 14 odd",
                          "Message Trigger Activation Type (3): 38+47 | 41+44 | 15+50 | 16+51 | "
                          "39 odd+48 odd | 42 odd+45 odd | 17 odd+52 odd | 18 odd+53 odd | "
                          "40+49 | 43+46 | 19+54 | 20+55 | 24 odd",
                          "Message Playback Type (1): 21 | 22 odd | 23", "stretch 2"}));
    for (int row = 44; row <= 46; ++row)
        QCOMPARE(product.widgets->widget(row)->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(product.widgets->widget(50)->contextMenuPolicy(), Qt::DefaultContextMenu);
}

void tst_Va17300Panels::frequencyDialog_userSetsTachometerLevel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("level");
    QTest::newRow("6 Hz, Return") << "6" << int(Qt::Key_Return) << 998 << 4;
    QTest::newRow("32000 Hz, Enter") << "32000" << int(Qt::Key_Enter) << 998 << 31998;
    QTest::newRow("cancelled") << "500" << int(Qt::Key_Escape) << 998 << 998;
    // A data file's level beyond the slider's end: the dialog offers the end, a cancel keeps the level.
    QTest::newRow("cancelled, level beyond the range") << "500" << int(Qt::Key_Escape) << 40000 << 40000;
    // An older file's 2 Hz, which goes out as 6 Hz: the dialog offers 6 Hz.
    QTest::newRow("cancelled, level below the range") << "500" << int(Qt::Key_Escape) << 0 << 0;
}

// The user makes message 1 a tachometer with the keyboard, right-clicks its level slider and
// types a frequency into the dialog.
void tst_Va17300Panels::frequencyDialog_userSetsTachometerLevel()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, before);
    QFETCH(int, level);
    Va17300PanelControls product;
    Va17300ConnectorPanel panel(product.widgets.get());
    panel.init();
    // Room for every line, so that the slider is inside the window.
    panel.resize(1000, 1200);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    auto *sensor = qobject_cast<CvnComboBox *>(product.widgets->widget(38));
    auto *slider = qobject_cast<CvnSlider *>(product.widgets->widget(44));
    QVERIFY(sensor && slider);
    QVERIFY(slider->isHidden());
    sensor->comboBox->setFocus();
    QTRY_VERIFY(sensor->comboBox->hasFocus());
    QTest::keyClick(sensor->comboBox, Qt::Key_Down);
    QCOMPARE(product.editValue(38).toInt(), 1);
    QVERIFY(slider->isVisible());
    QVERIFY(slider->isEnabled());
    QVERIFY(product.widgets->widget(15)->isHidden());
    product.widgets->setModelData(44, before);

    int least = 0;
    int most = 0;
    int shown = 0;
    QString label;
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        QVERIFY(dialog);
        least = dialog->intMinimum();
        most = dialog->intMaximum();
        shown = dialog->intValue();
        label = dialog->labelText();
        auto *spin = dialog->findChild<QSpinBox *>();
        QVERIFY(spin);
        QTRY_VERIFY(spin->hasFocus());
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, typed);
        QTest::keyClick(spin, Qt::Key(key));
    });
    // A right click where the window system reports it: on the slider, in the panel's window.
    const QPoint at = slider->slider->mapTo(&panel, slider->slider->rect().center());
    QVERIFY(panel.rect().contains(at));
    QTest::mouseClick(panel.windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    QTRY_VERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Enter Frequency"));
    QCOMPARE(label, QStringLiteral("Hz:"));
    QCOMPARE(least, 6);
    QCOMPARE(most, 32000);
    QCOMPARE(shown, qBound(4, before, 31998) + 2);
    QCOMPARE(product.editValue(44).toInt(), level);
    QCOMPARE(slider->position(), qBound(4, level, 31998));
}

void tst_Va17300Panels::frequencyDialog_onlyForTachometers_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("sensorType");
    QTest::addColumn<bool>("opens");
    QTest::newRow("2 discrete") << 45 << 0 << false;
    QTest::newRow("2 0-100 mV") << 45 << 2 << false;
    QTest::newRow("2 thermocouple") << 45 << 3 << false;
    QTest::newRow("2 tachometer") << 45 << 1 << true;
    QTest::newRow("3 0-5 V") << 46 << 2 << false;
    QTest::newRow("3 tachometer") << 46 << 1 << true;
}

// The context menu request of a level slider opens the dialog for a tachometer only; the
// dialog's cancel leaves the level alone.
void tst_Va17300Panels::frequencyDialog_onlyForTachometers()
{
    QFETCH(int, row);
    QFETCH(int, sensorType);
    QFETCH(bool, opens);
    Va17300PanelControls product;
    Va17300ConnectorPanel panel(product.widgets.get());
    panel.init();
    product.widgets->setModelData(row - 6, sensorType);
    product.widgets->setModelData(row, 10);
    const QVariant before = product.editValue(row);
    CorvaneTest::ModalAnswerer answer(QStringLiteral("reject"));
    CvnWidget *slider = product.widgets->widget(row);
    QContextMenuEvent event(QContextMenuEvent::Mouse, slider->rect().center());
    QApplication::sendEvent(slider, &event);
    // The dialog is modal: it was answered before the event returned, or it never opened.
    QCOMPARE(answer.answered(), opens);
    QCOMPARE(product.editValue(row), before);
}

CORVANE_TEST_MAIN(tst_Va17300Panels)
#include "tst_va17300panels.moc"
