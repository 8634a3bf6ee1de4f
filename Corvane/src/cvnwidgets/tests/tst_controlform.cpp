/*
 * Runs a panel of controls against a one-column model to test the full loop between program values
 * and user input. setRow() changes the model, onModelChanged() pushes the value into the bound
 * control, and a user action comes back through valueChanged to onControlChanged(), which logs the
 * row in m_writes and stores the value that the control reads back. build() makes the controls and
 * bind() registers each under its row, before init() connects the model and sends the starting
 * values. The tests then compare m_writes with the writes they expect, so an echo or a double
 * report shows up as an extra entry.
 */
#ifndef Q_MOC_RUN
#include "controls.h"
#include "cvncsvmodel.h"
#include "headsetsmodel.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "rtstablemodel.h"
#include "testmain.h"
#include "vcore.h"
#include "wavimage.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>
#endif

namespace {

// A value here is at once the model row, the key in m_bindings and the section of the control. The
// start list in init() follows the same order, so a new row needs a value at the same place there,
// as well as a control in build() and a case in act(). RowCount stays last because it gives the
// model its size.
enum Row {
    LineEditRow,
    TextEditRow,
    ComboBoxRow,
    RtComboBoxRow,
    HeadSetComboBoxRow,
    CsvComboBoxRow,
    CheckBoxRow,
    RadioButtonRow,
    SliderRow,
    ToggleSwitchRow,
    MomentarySwitchRow,
    KnobRow,
    RotaryKnobRow,
    LegendRow,
    FileChooserRow,
    AudioChooserRow,
    RowCount
};

// One row's control as the product widgets object sees it: how a row value goes in (through
// the silent setters) and how the control's value is read back.
struct Binding
{
    CvnWidget *control = nullptr;
    // Must go through a setter that does not report. Like read, it captures the control as a raw
    // pointer and is valid just as long as the form lives.
    std::function<void(const QVariant &)> push;
    std::function<QVariant()> read;
};

// A new QPixmap has undefined content, so it is filled before it serves as the picture of a lever
// or knob.
QPixmap picture(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::gray);
    return pixmap;
}

} // namespace

// A small panel over a test model, bound the way the product widgets object binds controls:
// model changes reach the controls through setters that report nothing, and each valueChanged
// writes the control's value into its row. A program value that came back as a report, or a
// user change reported twice, shows up as an extra row write.
class tst_ControlForm : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class, while init() and cleanup() run around each test and each data
    // row. The tables that are just read are made here, and the form, scene and model are rebuilt
    // there.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void programValues_reachControlsSilently();
    void userChange_writesRowOnce_data();
    void userChange_writesRowOnce();

private:
    void build();
    void bind(Row row, CvnWidget *control, std::function<void(const QVariant &)> push,
              std::function<QVariant()> read);
    void onModelChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void onControlChanged(const int &row);
    void setRow(Row row, const QVariant &value);
    void act(Row row);
    QPoint itemPoint(CvnGraphicsPixmapItem *item, const QPointF &at) const;

    std::unique_ptr<HeadSetsModel> m_headSets;
    std::unique_ptr<CvnCsvModel> m_csv;
    // The folder and the wave file in it are deleted together with the test object.
    QTemporaryDir m_dir;
    QString m_wav;

    QStandardItemModel *m_model = nullptr;
    QWidget *m_form = nullptr;
    QGraphicsScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
    // Maps a row to its control and its two functions. It is filled by bind() and emptied by
    // init() before the next form is built.
    QHash<int, Binding> m_bindings;
    // Rows in the order the controls reported them. Writes by the program through setRow() are not
    // logged, so an entry here means that a control emitted valueChanged.
    QList<int> m_writes;
};

void tst_ControlForm::initTestCase()
{
    // Done before the radio file is opened, so that data kept from an earlier run cannot alter the
    // entries and their order.
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
    RtsFile::instance()->openFiles();
    m_headSets = std::make_unique<HeadSetsModel>();
    m_headSets->readData();
    m_csv = std::make_unique<CvnCsvModel>();
    QBuffer file;
    file.setData("\"Id\",\"Name\",\"Company\",\"Model\"\n1,,Acme,Mixer\n7,,Bolt,Line\n200,,Own,Tie\n");
    m_csv->setSource(&file, true);
    m_wav = QDir(m_dir.path()).filePath(QStringLiteral("alert.wav"));
    // The file object closes the file when this function ends, so the wave image is complete on
    // disk before a test chooses it.
    QFile wav(m_wav);
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.write(CorvaneTest::wavImage("alert"));
}

void tst_ControlForm::cleanupTestCase()
{
    m_csv.reset();
    m_headSets.reset();
    RtsFile::destroyInstance();
}

void tst_ControlForm::init()
{
    // Cleared before the starting values go in and not after. A control that reports one of them
    // leaves an entry here, and the tests then fail on it.
    m_writes.clear();
    m_bindings.clear();
    m_model = new QStandardItemModel(RowCount, 1);
    m_form = new QWidget;
    build();
    // Has to be connected before the starting values are set, as this is their one way to the
    // controls. It comes after build(), so the bindings are there when the first value arrives.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &tst_ControlForm::onModelChanged);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    // Starting values, as a read of the product would bring them.
    const QList<QVariant> start{QStringLiteral("COM1"), QStringLiteral("notes"), 1, 11, 10, 7, 0, 0, 5,
                                0, 2, 127, 2, QStringLiteral("VOX"), QString(), m_wav};
    // Each value is matched to its control by position: row 2, the combo box, starts at 1, and row
    // 11, the knob, starts at 127.
    for (int row = 0; row < RowCount; ++row)
        setRow(Row(row), start.at(row));
}

void tst_ControlForm::cleanup()
{
    // Deleting the form also deletes the controls and the view, which are its children. The scene
    // and the model have no parent and are deleted by hand, the scene after the view that shows
    // it.
    delete m_form;
    delete m_scene;
    delete m_model;
    m_form = nullptr;
    m_scene = nullptr;
    m_model = nullptr;
}

void tst_ControlForm::bind(Row row, CvnWidget *control, std::function<void(const QVariant &)> push,
                           std::function<QVariant()> read)
{
    // The section is the number that valueChanged sends. If it differed from the row, the report
    // would be written into another control's row. A mismatch fails the test and leaves the
    // control unbound.
    QCOMPARE(control->section(), int(row));
    m_bindings.insert(row, Binding{control, std::move(push), std::move(read)});
    connect(control, &CvnWidget::valueChanged, this, &tst_ControlForm::onControlChanged);
}

void tst_ControlForm::build()
{
    auto *layout = new QVBoxLayout(m_form);

    auto *line = new CvnLineEdit(QStringLiteral("line"), LineEditRow, m_form);
    bind(LineEditRow, line, [line](const QVariant &v) { line->setText(v.toString()); },
         [line] { return line->text(); });
    auto *text = new CvnTextEdit(QStringLiteral("text"), TextEditRow, m_form);
    text->setFixedHeight(60);
    bind(TextEditRow, text, [text](const QVariant &v) { text->setText(v.toString()); },
         [text] { return text->text(); });
    auto *combo = new CvnComboBox(QStringLiteral("combo"), ComboBoxRow, m_form);
    combo->addItems({QStringLiteral("Off"), QStringLiteral("Low"), QStringLiteral("High")});
    bind(ComboBoxRow, combo, [combo](const QVariant &v) { combo->setCurrentIndex(v.toInt()); },
         [combo] { return combo->currentIndex(); });
    auto *rt = new CvnRtComboBox(QStringLiteral("rt"), RtComboBoxRow, m_form);
    // The table has to be in place before the first push, because setRtId() looks the id up in it.
    // The same holds for the headset and table boxes below.
    rt->setModel(RtsTableModel::instance());
    bind(RtComboBoxRow, rt, [rt](const QVariant &v) { rt->setRtId(v.toUInt()); },
         [rt] { return rt->rtId(); });
    auto *headSet = new CvnHeadSetComboBox(QStringLiteral("headset"), HeadSetComboBoxRow, m_form);
    headSet->setModel(m_headSets.get());
    bind(HeadSetComboBoxRow, headSet, [headSet](const QVariant &v) { headSet->setId(v.toUInt()); },
         [headSet] { return headSet->id(); });
    auto *csv = new CvnCsvModelComboBox(QStringLiteral("csv"), CsvComboBoxRow, m_form);
    csv->setModel(m_csv.get(), CvnCsvModel::NameColumn);
    bind(CsvComboBoxRow, csv, [csv](const QVariant &v) { csv->setId(v.toUInt()); },
         [csv] { return csv->id(); });
    auto *check = new CvnCheckBox(QStringLiteral("check"), CheckBoxRow, m_form);
    // The model holds 1 or 0 while the control holds a check state, so both directions convert. A
    // partly checked box would read back as 0.
    bind(CheckBoxRow, check,
         [check](const QVariant &v) { check->setCheckState(v.toInt() == 1 ? Qt::Checked : Qt::Unchecked); },
         [check] { return check->checkState() == Qt::Checked ? 1 : 0; });
    auto *radio = new CvnRadioButton(QStringLiteral("radio"), RadioButtonRow, m_form);
    radio->setItems({QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Auto")});
    bind(RadioButtonRow, radio, [radio](const QVariant &v) { radio->setCheckedId(v.toInt()); },
         [radio] { return radio->checkedId(); });
    auto *slider = new CvnSlider(QStringLiteral("slider"), SliderRow, false, m_form);
    // Set before any value arrives, as the tests push 5 and 9 and expect to read them back.
    slider->setMaximum(10);
    bind(SliderRow, slider, [slider](const QVariant &v) { slider->setPosition(v.toInt()); },
         [slider] { return slider->position(); });
    auto *legend = new CvnButtonLegend(QStringLiteral("legend"), LegendRow, m_form);
    // These texts fill the popup list as well: the legend test picks ICS from it.
    legend->setItems({QStringLiteral("VOX"), QStringLiteral("ICS")});
    bind(LegendRow, legend, [legend](const QVariant &v) { legend->setText(v.toString()); },
         [legend] { return legend->text(); });
    auto *file = new CvnFileChooser(QStringLiteral("file"), FileChooserRow, m_form);
    // Lets the file dialog open in the folder that holds the wave file.
    file->startFolder = m_dir.path();
    bind(FileChooserRow, file, [file](const QVariant &v) { file->setFileName(v.toString()); },
         [file] { return file->fileName(); });
    auto *audio = new CvnAudioFileChooser(QStringLiteral("audio"), AudioChooserRow, m_form);
    bind(AudioChooserRow, audio, [audio](const QVariant &v) { audio->setFileName(v.toString()); },
         [audio] { return audio->fileName(); });
    // A braced list needs one element type, so the pointers are cast to the base class. The
    // graphic controls and the legend are left out because the user sees them as scene items and
    // not as widgets.
    for (CvnWidget *control : {static_cast<CvnWidget *>(line), static_cast<CvnWidget *>(text),
                               static_cast<CvnWidget *>(combo), static_cast<CvnWidget *>(rt),
                               static_cast<CvnWidget *>(headSet), static_cast<CvnWidget *>(csv),
                               static_cast<CvnWidget *>(check), static_cast<CvnWidget *>(radio),
                               static_cast<CvnWidget *>(slider), static_cast<CvnWidget *>(file),
                               static_cast<CvnWidget *>(audio)})
        layout->addWidget(control);

    // The front-panel controls: their items live in the panel's scene.
    m_scene = new QGraphicsScene(0, 0, 400, 120);
    m_view = new QGraphicsView(m_scene, m_form);
    m_view->setFixedSize(420, 140);
    layout->addWidget(m_view);
    // Hides the widget, since its item is what the user sees and clicks. addItem() makes the scene
    // the owner of the item, so the item is deleted with the scene, separately from its control.
    auto graphic = [this](Row row, CvnGraphicsPixMapWidget *control) {
        control->hide();
        m_scene->addItem(control->item);
        bind(row, control, [control](const QVariant &v) { control->setValue(v.toInt()); },
             [control] { return control->value(); });
    };
    auto *toggle = new CvnToggleSwitch(QStringLiteral("toggle"), ToggleSwitchRow, m_form);
    auto *momentary = new CvnMomentaryToggleSwitch(QStringLiteral("momentary"), MomentarySwitchRow, m_form);
    momentary->setPositionsCount(3);
    // Both levers get three pictures and three offsets, one pair for each of the positions 0 to 2.
    for (CvnToggleSwitch *lever : QList<CvnToggleSwitch *>{toggle, momentary}) {
        for (int i = 0; i < 3; ++i) {
            lever->addPixmap(picture(30, 60));
            lever->addOffset(QPointF(0, 0));
        }
    }
    toggle->setPos(QPointF(10, 20));
    momentary->setPos(QPointF(60, 20));
    graphic(ToggleSwitchRow, toggle);
    graphic(MomentarySwitchRow, momentary);
    auto *knob = new CvnKnob(QStringLiteral("knob"), KnobRow, m_form);
    knob->addPixmap(picture(60, 60));
    knob->setPos(QPointF(120, 20));
    graphic(KnobRow, knob);
    auto *rotary = new CvnRotaryKnob(QStringLiteral("rotary"), RotaryKnobRow, m_form);
    // Five angles, one for each of the positions 0 to 4: the starting value 2 is the upright one,
    // at 0 degrees, and the value 4 pushed by the program is the last, at 60.
    rotary->setAngles({-60, -30, 0, 30, 60});
    rotary->addPixmap(picture(60, 60));
    rotary->setPos(QPointF(200, 20));
    // The knob's lamp is an item of its own and has to be handed to the scene as well, or the
    // scene would neither draw nor delete it.
    m_scene->addItem(rotary->led());
    graphic(RotaryKnobRow, rotary);
    m_scene->addItem(legend->textItem);
    legend->textItem->setPos(280, 40);
    legend->hide();
}

// A user change passes through here too: writing it into the model brings the value back to the
// control that sent it. The push must stay silent, or the control would report again and add a
// second write.
void tst_ControlForm::onModelChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (m_bindings.contains(row))
            m_bindings.value(row).push(m_model->index(row, 0).data(Qt::EditRole));
    }
}

void tst_ControlForm::onControlChanged(const int &row)
{
    // Logged before the model is written, so a report counts even when the value in the row stays
    // the same.
    m_writes << row;
    m_model->setData(m_model->index(row, 0), m_bindings.value(row).read(), Qt::EditRole);
}

void tst_ControlForm::setRow(Row row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

// Converts a point of the item to the scene and from there to the viewport, the widget to which
// the mouse events are sent.
QPoint tst_ControlForm::itemPoint(CvnGraphicsPixmapItem *item, const QPointF &at) const
{
    return m_view->mapFromScene(item->mapToScene(at));
}

// The new values all differ from the starting ones, so each control has to move, and a control
// that echoes the change would be noticed.
void tst_ControlForm::programValues_reachControlsSilently()
{
    setRow(LineEditRow, QStringLiteral("COM2"));
    setRow(TextEditRow, QStringLiteral("other notes"));
    setRow(ComboBoxRow, 2);
    setRow(RtComboBoxRow, 12);
    setRow(HeadSetComboBoxRow, 11);
    setRow(CsvComboBoxRow, 200);
    setRow(CheckBoxRow, 1);
    setRow(RadioButtonRow, 2);
    setRow(SliderRow, 9);
    setRow(ToggleSwitchRow, 1);
    setRow(MomentarySwitchRow, 0);
    setRow(KnobRow, 200);
    setRow(RotaryKnobRow, 4);
    setRow(LegendRow, QStringLiteral("ICS"));
    setRow(FileChooserRow, m_wav);
    setRow(AudioChooserRow, QString());
    // Covers the starting values from init() as well as the pushes above, because the log was not
    // cleared in between.
    QCOMPARE(m_writes, QList<int>());
    // Silence alone is not enough, since a control that ignored the push would be silent too. Each
    // one must also read back what its row holds.
    for (int row = 0; row < RowCount; ++row)
        QCOMPARE(m_bindings.value(row).read(), m_model->index(row, 0).data(Qt::EditRole));
}

void tst_ControlForm::userChange_writesRowOnce_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("writes");

    QTest::newRow("line edit, Return") << int(LineEditRow) << QVariant(QStringLiteral("COM1X")) << 1;
    QTest::newRow("text edit, keystroke") << int(TextEditRow) << QVariant(QStringLiteral("notesZ")) << 1;
    QTest::newRow("combo box, Down") << int(ComboBoxRow) << QVariant(2) << 1;
    // An invalid value means that any change will do. The next radio depends on the sort order of
    // the list, so no fixed id is expected.
    QTest::newRow("radio combo box, mouse") << int(RtComboBoxRow) << QVariant() << 1;
    QTest::newRow("headset combo box, Down") << int(HeadSetComboBoxRow) << QVariant(11) << 1;
    QTest::newRow("table combo box, Down") << int(CsvComboBoxRow) << QVariant(200) << 1;
    QTest::newRow("check box, click") << int(CheckBoxRow) << QVariant(1) << 1;
    QTest::newRow("radio buttons, click") << int(RadioButtonRow) << QVariant(2) << 1;
    QTest::newRow("slider, Right") << int(SliderRow) << QVariant(6) << 1;
    QTest::newRow("toggle switch, click") << int(ToggleSwitchRow) << QVariant(1) << 1;
    // Press and release each report, giving two writes. The lever returns to 2, where it started,
    // so the count is what shows that it moved at all.
    QTest::newRow("momentary switch, press and release") << int(MomentarySwitchRow) << QVariant(2) << 2;
    QTest::newRow("knob, Up") << int(KnobRow) << QVariant(128) << 1;
    QTest::newRow("rotary knob, Down") << int(RotaryKnobRow) << QVariant(1) << 1;
    QTest::newRow("legend, popup") << int(LegendRow) << QVariant(QStringLiteral("ICS")) << 1;
    QTest::newRow("file chooser, dialog") << int(FileChooserRow) << QVariant() << 1;
    // An empty string inside a QVariant is still a valid value, so this row is compared exactly,
    // unlike the rows that hold a bare QVariant().
    QTest::newRow("audio chooser, clear") << int(AudioChooserRow) << QVariant(QString()) << 1;
}

// Performs the one user action that belongs to the row. A failed check in here returns just from
// this method, and the caller's comparison of the writes still follows.
void tst_ControlForm::act(Row row)
{
    CvnWidget *control = m_bindings.value(row).control;
    switch (row) {
    case LineEditRow: {
        // The casts in this switch rely on build() having bound a control of that class to the
        // row.
        auto *field = static_cast<CvnLineEdit *>(control)->lineEdit;
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_VERIFY(field->hasFocus());
        // Moves the cursor behind COM1, so the typed letter gives COM1X wherever the click put it.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, QStringLiteral("X"));
        // The line edit reports when Return is pressed and not for the typed letter, which is why
        // one write is expected. The text edit below reports on the keystroke itself.
        QTest::keyClick(field, Qt::Key_Return);
        break;
    }
    case TextEditRow: {
        auto *field = control->findChild<QTextEdit *>();
        QTest::mouseClick(field->viewport(), Qt::LeftButton);
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, QStringLiteral("Z"));
        break;
    }
    case ComboBoxRow:
    case HeadSetComboBoxRow:
    case CsvComboBoxRow: {
        // The headset and table boxes derive from the same combo box class, so one path serves all
        // three. Down moves each to the next row, such as id 7 to id 200 in the small table.
        QComboBox *box = static_cast<CvnComboBox *>(control)->comboBox;
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Down);
        break;
    }
    case RtComboBoxRow: {
        QComboBox *box = static_cast<CvnComboBox *>(control)->comboBox;
        QTest::mouseClick(box, Qt::LeftButton);
        QAbstractItemView *view = box->view();
        QTRY_VERIFY(view->isVisible());
        const QModelIndex next = view->model()->index(box->currentIndex() + 1, box->modelColumn());
        const QPoint at(view->viewport()->width() / 2, view->visualRect(next).center().y());
        // The pointer comes from elsewhere in the list: a release where the box was pressed, just
        // after it opened, is taken for the press's own.
        QTest::mouseMove(view->viewport(), QPoint(at.x(), view->viewport()->height() - 1));
        // Waits for nothing: the two moves differ in position, so the list sees the pointer travel
        // before the press.
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(!view->isVisible());
        break;
    }
    case CheckBoxRow:
        QTest::mouseClick(static_cast<CvnCheckBox *>(control)->checkBox, Qt::LeftButton);
        break;
    case RadioButtonRow:
        QTest::mouseClick(control->findChildren<QRadioButton *>().at(2), Qt::LeftButton);
        break;
    case SliderRow: {
        QSlider *slider = static_cast<CvnSlider *>(control)->slider;
        slider->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(slider->hasFocus());
        // One step to the right takes the slider from 5 to 6.
        QTest::keyClick(slider, Qt::Key_Right);
        break;
    }
    case ToggleSwitchRow:
    case MomentarySwitchRow: {
        auto *lever = static_cast<CvnGraphicsPixMapWidget *>(control);
        // The point lies in the lower half of the 30 by 60 picture, midway across. There a click
        // takes the toggle switch from 0 to 1.
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          itemPoint(lever->item, QPointF(15, 45)));
        break;
    }
    case KnobRow:
    case RotaryKnobRow: {
        auto *knob = static_cast<CvnGraphicsPixMapWidget *>(control);
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          itemPoint(knob->item, QPointF(30, 30)));
        // The key goes to the view, which passes it to the item that has the focus in the scene.
        // Without this wait it could arrive before the knob has the focus.
        QTRY_VERIFY(knob->item->hasFocus());
        QTest::keyClick(m_view, row == KnobRow ? Qt::Key_Up : Qt::Key_Down);
        break;
    }
    case LegendRow: {
        auto *legend = static_cast<CvnButtonLegend *>(control);
        const QPointF centre = legend->textItem->mapToScene(legend->textItem->boundingRect().center());
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, m_view->mapFromScene(centre));
        auto *list = legend->findChild<QListWidget *>();
        QTRY_VERIFY(list->isVisible());
        // value(0) gives a null pointer when no entry matches, and the check below turns that into
        // a failed test instead of a crash.
        QListWidgetItem *entry = list->findItems(QStringLiteral("ICS"), Qt::MatchExactly).value(0);
        QVERIFY(entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(entry).center());
        break;
    }
    case FileChooserRow: {
        // Has to exist before the click. The dialog is modal, so mouseClick() does not return
        // until something has answered it.
        CorvaneTest::ModalAnswerer answer([this](QWidget *modal) {
            CorvaneTest::chooseInFileDialog(qobject_cast<QFileDialog *>(modal), m_wav);
        });
        const auto buttons = control->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            // The chooser's buttons are told apart by their tool tips, so a changed tip text
            // leaves this loop without a click and the check on the answer fails.
            if (button->toolTip() == QLatin1String("Click to select a message."))
                QTest::mouseClick(button, Qt::LeftButton);
        }
        QVERIFY(answer.answered());
        break;
    }
    case AudioChooserRow: {
        const auto buttons = control->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->toolTip() == QLatin1String("Click to clear this message."))
                QTest::mouseClick(button, Qt::LeftButton);
        }
        break;
    }
    // Listed so that the switch names each value of Row. With no default branch, a compiler can
    // warn when a new row has no action.
    case RowCount:
        break;
    }
}

void tst_ControlForm::userChange_writesRowOnce()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(int, writes);
    const QVariant before = m_model->index(row, 0).data(Qt::EditRole);
    act(Row(row));
    QList<int> expected;
    for (int i = 0; i < writes; ++i)
        expected << row;
    // Compares the whole log and not just its length, so a report from any other control fails the
    // test as well.
    QCOMPARE(m_writes, expected);
    const QVariant after = m_model->index(row, 0).data(Qt::EditRole);
    // The stored value must equal what the control shows after the action, even for rows whose
    // exact result is left open.
    QCOMPARE(after, m_bindings.value(row).read());
    if (value.isValid())
        QCOMPARE(after, value);
    else
        QVERIFY(after != before);
}

CORVANE_TEST_MAIN(tst_ControlForm)
#include "tst_controlform.moc"
