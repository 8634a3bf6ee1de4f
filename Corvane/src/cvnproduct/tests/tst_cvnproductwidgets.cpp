/*
 * Drives a CvnProductWidgets object through simulated user input and model changes and checks that
 * controls, model rows and the undo stack stay in step. Each test function gets a fresh FlagModel,
 * a CvnProductWidgets on top of it and a shown form, and make() puts controls for chosen rows on
 * that form. User input travels from the control to the model and leaves a step on undoStack;
 * model data travels back through dataChanged, which showRows() emits for the whole value column.
 * Level tables and the shared device models are loaded once, before the first test, because some
 * rows and combo boxes take their entries from them.
 */
#ifndef Q_MOC_RUN
#include "bluetoothdevices.h"
#include "cvnaudiofilechooser.h"
#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvncombobox.h"
#include "cvncsvmodelcombobox.h"
#include "cvnfilechooser.h"
#include "cvnheadsetcombobox.h"
#include "cvnlabel.h"
#include "cvnlineedit.h"
#include "cvnproductwidgets.h"
#include "cvnradiobutton.h"
#include "cvnrotaryknob.h"
#include "cvnslider.h"
#include "cvntextedit.h"
#include "cvnundocommand.h"
#include "headsetsmodel.h"
#include "logcapture.h"
#include "nonaircraftradios.h"
#include "rtsfile.h"
#include "sectionpanel.h"
#include "serialdatadevices.h"
#include "testmain.h"
#include "testmodel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QUndoStack>
#include <QVBoxLayout>

#include <memory>
#include <type_traits>
#endif

// Plug-ins pass control kinds as numbers: every int must be a value, so that an unknown one is
// refused rather than undefined (the sanitizer run reports a load of a value outside the kinds).
static_assert(std::is_same<std::underlying_type_t<CvnProductWidgets::Widgets>, int>::value, "every int is a kind");

namespace {

int row(const char *key)
{
    return TestModel::rowOf(QLatin1String(key));
}

// The full set of flags the rules below deal with; a row with these is shown, enabled and has its
// inner slider visible.
const Qt::ItemFlags AllFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;

// The test model with the item flags, level texts and enabled buttons of chosen rows set by the
// test, as a product model sets them to switch rows off.
class FlagModel : public TestModel
{
public:
    // Keyed by row. A row without an entry here keeps the flags TestModel gives it, so a test
    // states just the rows it cares about.
    QHash<int, Qt::ItemFlags> rowFlags;
    // Replaces the level texts a slider looks its value up in, for instance {"0", "5", "10"},
    // where "5" is position 1.
    QHash<int, QStringList> rowTexts;
    // Holds a QList<bool> in a QVariant, one entry per radio button in button order.
    QHash<int, QVariant> rowButtons;
    // Rows that stay shown although they have no item flags; a row outside this set is hidden by
    // the kinds of control that hide without flags.
    QSet<int> rowsShownWithoutFlags;

    bool showsRowWithoutFlags(const int &row) const override { return rowsShownWithoutFlags.contains(row); }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // The contains() check matters because Qt::NoItemFlags is a meaningful entry: value() on a
        // missing row would return the same empty flags and switch off rows no test has touched.
        if (index.column() == CurrentValueColumn && rowFlags.contains(index.row()))
            return rowFlags.value(index.row());
        return TestModel::flags(index);
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        // The column is not looked at, so the texts apply to whichever column of the row is asked
        // for.
        if (role == LookupValuesRole && rowTexts.contains(index.row()))
            return rowTexts.value(index.row());
        if (role == ButtonsEnableRole && rowButtons.contains(index.row()))
            return rowButtons.value(index.row());
        return TestModel::data(index, role);
    }

    // All data replaced at once, as a model reset announces it.
    void replaceAll()
    {
        // The defaults are set between begin and end, so that whoever listens for the end of the
        // reset already reads the new data. newData_clearsUndoHistory relies on this reset to
        // empty the undo stack.
        beginResetModel();
        setDefaultData();
        endResetModel();
    }
};

// Opens the box's list and clicks the entry, as a user does.
void chooseWithMouse(QComboBox *box, int index)
{
    // The click opens the popup, whose view is a widget of its own, so the second click has to go
    // to that view's viewport and not to the box.
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *view = box->view();
    // A failed wait leaves this helper and not the calling test, which then goes on to its own
    // checks with the failure already recorded.
    QTRY_VERIFY(view->isVisible());
    const QRect entry = view->visualRect(view->model()->index(index, box->modelColumn()));
    // The height comes from the entry and the x from the middle of the viewport, so the point hits
    // the row however long its text is.
    const QPoint at(view->viewport()->width() / 2, entry.center().y());
    // Hovering makes the entry under the pointer the current one in the popup, which is the state
    // a real click finds.
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Waiting for the list to close makes sure the choice has been taken before the caller looks
    // at the model.
    QTRY_VERIFY(!view->isVisible());
}

// QSlider's own initStyleOption() is protected, so the option is filled by hand from the public
// getters. The style needs range, position and tick placement to say where groove and handle are
// drawn.
QStyleOptionSlider sliderOption(const QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return option;
}

// Where the pointer that grabbed the handle at `from` must go for the slider to show `to`.
QPoint dragOffset(const QSlider *slider, int from, int to)
{
    const QStyleOptionSlider option = sliderOption(slider);
    const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    // The handle's left edge can travel the groove width less its own width. With a groove of 100
    // and a handle of 10 the span is 90, so on a range of 0 to 5 going from 0 to 1 is 18 pixels
    // and from 0 to 5 is 90. Widths are used throughout, so this holds for horizontal sliders.
    const int span = groove.width() - handle.width();
    return QPoint(QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), to, span)
                      - QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), from, span),
                  0);
}

// The point to press for a drag. A press beside the handle would count as a click on the groove
// and not grab the handle.
QPoint handleCentre(const QSlider *slider)
{
    const QStyleOptionSlider option = sliderOption(slider);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

void dragMove(QSlider *slider, const QPoint &at)
{
    // A move changes no button, hence NoButton first, but it carries the left button as held,
    // which is how a drag differs from plain hovering.
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // Sent directly and not posted, so the slider has handled the move when this returns and its
    // position can be compared at once.
    QApplication::sendEvent(slider, &move);
}

// Turns the recorded writes into plain texts, so that their number, order and values are compared
// in a single check.
QStringList texts(const QList<TestModel::DataChange> &changes)
{
    QStringList list;
    for (const TestModel::DataChange &change : changes)
        list << change.value.toString();
    return list;
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each data row. A slot
// ending in _data fills the table for the slot of the same name, so the two must be renamed
// together.
class tst_CvnProductWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createWidget_buildsEveryKind_data();
    void createWidget_buildsEveryKind();
    void createWidget_unknownKind_givesNull();
    void createWidget_slider_takesRowLevels();
    void addWidget_outsideControl_editsItsRowAsOwn();
    void destroyWidget_firstOfRow_goneFromControls();

    void comboChoice_oneStep_undoRedoRestoreWithoutNewStep();
    void setModelData_data();
    void setModelData();
    void sliderDrag_fivePositions_fiveWritesOneStep();
    void sliderPressWithoutMove_pushesEqualStep();
    void defaultButton_atDefaultDoesNothing_elseOneStep();
    void undoEverything_marksModelUnmodified();

    void modelToControls_values();
    void modelToControls_columnsAndRanges();
    void sliderLookup_data();
    void sliderLookup();
    void flagRules_data();
    void flagRules();
    void lockedRowWithoutFlags_shownDisabledWithItsValueAndPrinted_data();
    void lockedRowWithoutFlags_shownDisabledWithItsValueAndPrinted();
    void sliderSelectable_showsInnerControlAgain();
    void radioButtons_followEnabledButtons();
    void setEnable_disablesAllAndReappliesFlags();

    void newData_clearsUndoHistory();

private:
    // Returns the control owned by m_form, or null when the kind is refused.
    CvnWidget *make(CvnProductWidgets::Widgets kind, const char *key);
    void showRows();

    // Declared before m_widgets, which works on this model and must be gone before it; cleanup()
    // also resets them in that order.
    std::unique_ptr<FlagModel> m_model;
    std::unique_ptr<CvnProductWidgets> m_widgets;
    // Owned by hand: made in init(), deleted in cleanup(). It is the Qt parent of the controls
    // made on it.
    QWidget *m_form = nullptr;
};

// Runs once, before any _data slot, so the table of kinds can already hold the shared models
// created here. They stay in place for the whole run, as the combo boxes of later tests show them.
void tst_CvnProductWidgets::initTestCase()
{
    // Comes first, since the level tables supply the texts that slider rows such as Volume_0 are
    // looked up in. A failure here keeps the tests from running.
    QVERIFY(TestModel::installLevelTables());
    RtsFile::instance()->openFiles();
    g_headSetsModel = new HeadSetsModel;
    g_headSetsModel->readData();
    g_nonAircraftRadios = new NonAircraftRadios;
    g_bluetoothDevices = new BluetoothDevices;
    g_serialDataDevices = new SerialDataDevices;
}

// Builds the model with its defaults before CvnProductWidgets is put on top of it, so each test
// starts with known values and an empty undo stack.
void tst_CvnProductWidgets::init()
{
    m_model = std::make_unique<FlagModel>();
    m_model->afterCreated();
    m_model->setDefaultData();
    m_widgets = std::make_unique<CvnProductWidgets>(m_model.get());
    m_form = new QWidget;
    new QVBoxLayout(m_form);
    m_form->show();
    // Tests that wait for hasFocus() need an active window; without it a focus request on a child
    // would not take effect.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

// Takes things down from the outside in: loose picture items, then the form with its controls,
// then the object that lists the controls, then the model.
void tst_CvnProductWidgets::cleanup()
{
    // The picture items of graphic controls and legends have no Qt parent.
    for (CvnWidget *control : m_widgets->widgetList) {
        // The checks are independent ifs and not a chain, so a control that passes more than one
        // cast has each of its items released. They run while the controls still exist, since the
        // items are reached through them.
        if (auto *rotary = qobject_cast<CvnRotaryKnob *>(control))
            delete rotary->led();
        if (auto *graphic = qobject_cast<CvnGraphicsPixMapWidget *>(control))
            delete graphic->item.data();
        if (auto *legend = qobject_cast<CvnButtonLegend *>(control))
            delete legend->textItem;
    }
    // Deletes the child controls while m_widgets is still alive, because a control being destroyed
    // has to leave widgetList.
    delete m_form;
    m_form = nullptr;
    m_widgets.reset();
    m_model.reset();
}

CvnWidget *tst_CvnProductWidgets::make(CvnProductWidgets::Widgets kind, const char *key)
{
    // The key serves twice, as the row to edit and as the object name, so widget("Count") finds
    // the control made for the row Count.
    CvnWidget *control = m_widgets->createWidget(kind, row(key), QString::fromLatin1(key), m_form);
    if (control) {
        m_form->layout()->addWidget(control);
        // The form is already visible, and a child added to a visible parent stays hidden until it
        // is shown itself.
        control->show();
    }
    return control;
}

// The model's data change over every row, as a new file or a read announces it.
void tst_CvnProductWidgets::showRows()
{
    // Covers column 0 alone, the value column. A range that spans several columns is ignored by
    // the controls, as modelToControls_columnsAndRanges shows.
    emit m_model->dataChanged(m_model->index(0, 0), m_model->index(m_model->rowCount() - 1, 0));
}

void tst_CvnProductWidgets::createWidget_buildsEveryKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QAbstractItemModel *>("table");

    // A null table means that the box's model is not compared for that kind.
    QAbstractItemModel *none = nullptr;
    // The position in this list is the kind's number, 0 to 22, so a new kind must be entered at
    // the place its enum value has. The two CvnSlider entries are separate kinds that share one
    // class and differ in layout.
    const QList<QPair<const char *, QAbstractItemModel *>> kinds = {
        {"CvnTextEdit", none},
        {"CvnButtonLegend", none},
        {"CvnCheckBox", none},
        {"CvnComboBox", none},
        {"CvnFileChooser", none},
        {"CvnRadioButton", none},
        {"CvnRtComboBox", none},
        {"CvnSlider", none},
        {"CvnSlider", none},
        {"CvnHeadSetComboBox", g_headSetsModel},
        {"CvnToggleSwitch", none},
        {"CvnMomentaryToggleSwitch", none},
        {"CvnKnob", none},
        {"CvnRotaryKnob", none},
        {"CvnLineEdit", none},
        {"CvnLabel", none},
        {"CvnCsvModelComboBox", nullptr},
        {"CvnCsvModelComboBox", nullptr},
        {"CvnCsvModelComboBox", g_nonAircraftRadios},
        {"CvnCsvModelComboBox", g_bluetoothDevices},
        {"CvnCsvModelComboBox", g_serialDataDevices},
        {"CvnCsvModelComboBox", nullptr},
        {"CvnAudioFileChooser", none},
    };
    const QMetaEnum names = QMetaEnum::fromType<CvnProductWidgets::Widgets>();
    // The enum key names the data row, so a failure reports the kind by name and not by its
    // number.
    for (int kind = 0; kind < kinds.size(); ++kind)
        QTest::newRow(names.valueToKey(kind)) << kind << QString::fromLatin1(kinds.at(kind).first)
                                              << kinds.at(kind).second;
}

void tst_CvnProductWidgets::createWidget_buildsEveryKind()
{
    QFETCH(int, kind);
    QFETCH(QString, className);
    QFETCH(QAbstractItemModel *, table);

    // A control made beforehand shows that the new one is appended after it and that lookups by
    // row and by name tell the two apart.
    CvnWidget *first = make(CvnProductWidgets::LabelWidget, "Count");
    // Calls createWidget directly because the object name "options" is meant to differ from the
    // row's key "Options".
    CvnWidget *control = m_widgets->createWidget(CvnProductWidgets::Widgets(kind), row("Options"),
                                                 QStringLiteral("options"), m_form);
    QVERIFY(control);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QCOMPARE(control->objectName(), QStringLiteral("options"));
    QCOMPARE(control->section(), row("Options"));
    QCOMPARE(control->parentWidget(), m_form);
    QCOMPARE(m_widgets->widgetList, (QList<CvnWidget *>{first, control}));
    QCOMPARE(m_widgets->widget(row("Options")), control);
    QCOMPARE(m_widgets->widget(QStringLiteral("options")), control);
    QCOMPARE(m_widgets->widget(QStringLiteral("Count")), first);
    // Lookups for a row and a name without a control must give null and not some neighbouring
    // control.
    QCOMPARE(m_widgets->widget(row("Pin_0")), nullptr);
    QCOMPARE(m_widgets->widget(QStringLiteral("none")), nullptr);
    if (table) {
        auto *box = qobject_cast<CvnComboBox *>(control);
        QCOMPARE(box->comboBox->model(), table);
    }
    if (auto *csvBox = qobject_cast<CvnCsvModelComboBox *>(control))
        QCOMPARE(csvBox->comboBox->modelColumn(), 1);
    if (auto *slider = qobject_cast<CvnSlider *>(control)) {
        // One row puts the value label beside the slider, two rows below it.
        QVERIFY(slider->layout());
        // Geometry is not settled until the layout has run, and the control has not been shown
        // here, so the layout is made to run now.
        slider->layout()->activate();
        const QRect bar = slider->slider->geometry();
        const QRect label = slider->findChild<QLabel *>(QStringLiteral("valuelabel"))->geometry();
        // The comparison yields a bool: label below the bar must be true for TwoRowSliderWidget
        // and false for the one-row slider.
        QCOMPARE(label.top() > bar.bottom(), kind == CvnProductWidgets::TwoRowSliderWidget);
    }
}

// 23 is the first number past the last kind and -1 lies below the first. Both must return null and
// leave neither a list entry nor a stray child on the form.
void tst_CvnProductWidgets::createWidget_unknownKind_givesNull()
{
    QCOMPARE(m_widgets->createWidget(CvnProductWidgets::Widgets(23), row("Options"), QStringLiteral("x"), m_form),
             nullptr);
    QCOMPARE(m_widgets->createWidget(CvnProductWidgets::Widgets(-1), row("Options"), QStringLiteral("x"), m_form),
             nullptr);
    QVERIFY(m_widgets->widgetList.isEmpty());
    QVERIFY(m_form->findChildren<CvnWidget *>().isEmpty());
}

void tst_CvnProductWidgets::createWidget_slider_takesRowLevels()
{
    auto *slider = qobject_cast<CvnSlider *>(make(CvnProductWidgets::SliderWidget, "Volume_0"));
    QVERIFY(slider);
    // Volume_0 has six level texts, 0, -3, -6, -9, -12 and -60, so the positions run from 0 to 5.
    QCOMPARE(slider->slider->maximum(), 5);
    QCOMPARE(slider->findChild<QLabel *>(QStringLiteral("minlabel"))->text(), QStringLiteral("0 dB"));
    QCOMPARE(slider->findChild<QLabel *>(QStringLiteral("maxlabel"))->text(), QStringLiteral("-60 dB"));
    // The value reaches the control only with the next data change.
    QCOMPARE(slider->position(), 0);
    showRows();
    // The row's default is "-6", the third text, hence position 2. The label shows the display
    // text with its unit.
    QCOMPARE(slider->position(), 2);
    QCOMPARE(slider->valueLabelText(), QStringLiteral("<b>[-6 dB]</b>"));
}

void tst_CvnProductWidgets::addWidget_outsideControl_editsItsRowAsOwn()
{
    auto *check = new CvnCheckBox(QStringLiteral("outside"), row("Pin_0"), m_form);
    m_form->layout()->addWidget(check);
    check->show();
    // Adding the same control twice must list it once, and adding null must change nothing; a
    // duplicate entry would show in the list comparison below.
    m_widgets->addWidget(check);
    m_widgets->addWidget(check);
    m_widgets->addWidget(nullptr);
    QCOMPARE(m_widgets->widgetList, QList<CvnWidget *>{check});
    QCOMPARE(m_widgets->widget(row("Pin_0")), check);
    // Brings the control to the row's value before the click, so that the click goes from
    // unchecked to checked.
    showRows();

    // A click writes the row as one step, as for a control the object made itself.
    QSignalSpy finished(m_widgets.get(), &CvnProductWidgets::widgetValueChangeFinished);
    QTest::mouseClick(check->checkBox, Qt::LeftButton);
    QCOMPARE(m_model->data(m_model->index(row("Pin_0"), 0), Qt::EditRole), QVariant(1));
    QCOMPARE(m_widgets->undoStack->count(), 1);
    QCOMPARE(finished.count(), 1);
    m_widgets->undoStack->undo();
    QCOMPARE(check->checkState(), Qt::Unchecked);

    // Deleting a control directly, without destroyWidget(), must also take it off the list, or the
    // list would keep a dangling pointer.
    delete check;
    QVERIFY(m_widgets->widgetList.isEmpty());
}

void tst_CvnProductWidgets::destroyWidget_firstOfRow_goneFromControls()
{
    // The guarded pointer turns null on deletion, which shows that destroyWidget() deletes at once
    // and does not leave it to the event loop.
    QPointer<CvnWidget> first = make(CvnProductWidgets::CheckBoxWidget, "Pin_0");
    CvnWidget *second = make(CvnProductWidgets::CheckBoxWidget, "Pin_0");
    CvnWidget *other = make(CvnProductWidgets::LabelWidget, "Count");

    // Removes one control per call, the first in the list for that row. The second control of the
    // row then becomes the one that lookups return.
    m_widgets->destroyWidget(row("Pin_0"));
    QVERIFY(first.isNull());
    QCOMPARE(m_widgets->widgetList, (QList<CvnWidget *>{second, other}));
    QCOMPARE(m_widgets->widget(row("Pin_0")), second);

    // A row without a control: nothing happens.
    m_widgets->destroyWidget(row("Options"));
    QCOMPARE(m_widgets->widgetList, (QList<CvnWidget *>{second, other}));
}

void tst_CvnProductWidgets::comboChoice_oneStep_undoRedoRestoreWithoutNewStep()
{
    const int options = row("Options");
    auto *box = qobject_cast<CvnComboBox *>(make(CvnProductWidgets::ComboBoxWidget, "Options"));
    box->addItems({QStringLiteral("Off"), QStringLiteral("Low"), QStringLiteral("Mid"), QStringLiteral("High")});
    showRows();
    QCOMPARE(box->currentIndex(), 0);
    QSignalSpy finished(m_widgets.get(), &CvnProductWidgets::widgetValueChangeFinished);
    // Drops the writes recorded while setting up, so the sizes checked below count the user's
    // change alone.
    m_model->dataChanges.clear();

    chooseWithMouse(box->comboBox, 2);
    QCOMPARE(m_model->data(m_model->index(options, 0), Qt::EditRole), QVariant(2));
    QCOMPARE(m_model->dataChanges.size(), 1);
    QCOMPARE(m_widgets->undoStack->count(), 1);
    // Checked once against the model's own wording and once as literal text, so a mistake shared
    // by both sides would still show. The old value is passed as the text "0", the form in which
    // the row's default is held.
    QCOMPARE(m_widgets->undoStack->text(0), m_model->undoText(options, QStringLiteral("0"), 2));
    QCOMPARE(m_widgets->undoStack->text(0), QStringLiteral("Set Options from '0' To '2'."));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), options);
    QVERIFY(m_model->isModified());

    // A second change of the same row, by keys, is a step of its own.
    box->comboBox->setFocus();
    QTRY_VERIFY(box->comboBox->hasFocus());
    // One Down key moves from entry 2 to entry 3.
    QTest::keyClick(box->comboBox, Qt::Key_Down);
    QCOMPARE(m_model->data(m_model->index(options, 0), Qt::EditRole), QVariant(3));
    QCOMPARE(m_widgets->undoStack->count(), 2);
    QCOMPARE(finished.count(), 2);
    const auto *step = static_cast<const CvnUndoCommand *>(m_widgets->undoStack->command(1));
    // QUndoStack tries to merge neighbouring commands that share an id other than -1. With the id
    // 0 a merge is possible in principle, and the count of 2 above shows that these two choices
    // stayed separate.
    QCOMPARE(step->id(), 0);
    QCOMPARE(step->oldValue, QVariant(2));
    QCOMPARE(step->newValue, QVariant(3));

    m_widgets->undoStack->undo();
    QCOMPARE(box->currentIndex(), 2);
    // An undo reports as well: two user changes and one undo make three signals.
    QCOMPARE(finished.count(), 3);
    m_widgets->undoStack->undo();
    // Compared as text because the row started with the default "0", and undo puts the earlier
    // value back.
    QCOMPARE(m_model->data(m_model->index(options, 0), Qt::EditRole).toString(), QStringLiteral("0"));
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(finished.count(), 4);
    QCOMPARE(finished.at(3).at(0).toInt(), options);
    // Undone steps stay on the stack for redo, so the count remains 2 while the index falls to 0.
    // A higher count would mean that the write made by undo had been taken for a new user change.
    QCOMPARE(m_widgets->undoStack->count(), 2);
    QCOMPARE(m_widgets->undoStack->index(), 0);
    QVERIFY(!m_model->isModified());

    m_widgets->undoStack->redo();
    QCOMPARE(m_model->data(m_model->index(options, 0), Qt::EditRole), QVariant(2));
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(finished.count(), 5);
    QCOMPARE(m_widgets->undoStack->count(), 2);
}

void tst_CvnProductWidgets::setModelData_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // One number for three counters: steps on the stack, finished signals and data changes must
    // agree, each 0 or 1.
    QTest::addColumn<int>("steps");

    QTest::newRow("new value") << "Owner" << QVariant(QStringLiteral("Jones")) << 1;
    QTest::newRow("same value") << "Count" << QVariant(0) << 0;
    // The text "0" counts as equal to the number 0 already in the row, so a change of type alone
    // is not a step.
    QTest::newRow("same as text") << "Count" << QVariant(QStringLiteral("0")) << 0;
    QTest::newRow("refused: row outside the model") << "" << QVariant(QStringLiteral("x")) << 0;
}

void tst_CvnProductWidgets::setModelData()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(int, steps);

    // The empty key stands for the row one past the last, which the model refuses.
    const int target = key.isEmpty() ? int(TestModel::RowCount) : TestModel::rowOf(key);
    QSignalSpy finished(m_widgets.get(), &CvnProductWidgets::widgetValueChangeFinished);
    m_model->dataChanges.clear();
    m_widgets->setModelData(target, value);
    QCOMPARE(m_widgets->undoStack->count(), steps);
    QCOMPARE(finished.count(), steps);
    QCOMPARE(m_model->dataChanges.size(), steps);
    // The marker must be down again on each path, including the refused write and the value that
    // did not change.
    QVERIFY(!m_widgets->pushingUndoCommand);
}

void tst_CvnProductWidgets::sliderDrag_fivePositions_fiveWritesOneStep()
{
    const int volume = row("Volume_0");
    auto *control = qobject_cast<CvnSlider *>(make(CvnProductWidgets::SliderWidget, "Volume_0"));
    // The default is position 2, so the row is first set to "0" to leave five positions to drag
    // through. The write is cleared from dataChanges below.
    QVERIFY(m_model->setData(m_model->index(volume, 0), QStringLiteral("0")));
    QCOMPARE(control->position(), 0);
    QSignalSpy finished(m_widgets.get(), &CvnProductWidgets::widgetValueChangeFinished);
    m_model->dataChanges.clear();

    QSlider *slider = control->slider;
    // Taken once at position 0. Each offset is measured from here and not from the moving handle,
    // so rounding in one move does not carry over to the next.
    const QPoint grab = handleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, grab);
    for (int position = 1; position <= 5; ++position) {
        dragMove(slider, grab + dragOffset(slider, 0, position));
        QCOMPARE(control->position(), position);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, grab + dragOffset(slider, 0, 5));

    // Each position writes its level text as the handle passes, 1 giving "-3" up to 5 giving
    // "-60", while the undo step and the signal wait for the release.
    QCOMPARE(texts(m_model->dataChanges),
             (QStringList{QStringLiteral("-3"), QStringLiteral("-6"), QStringLiteral("-9"), QStringLiteral("-12"),
                          QStringLiteral("-60")}));
    QCOMPARE(m_widgets->undoStack->count(), 1);
    // The single step spans the whole drag, from the value before the press to the one at release,
    // so one undo goes from position 5 straight back to 0.
    QCOMPARE(m_widgets->undoStack->text(0), QStringLiteral("Set Volume 1 from '0 dB' To '-60 dB'."));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(control->valueLabelText(), QStringLiteral("<b>[-60 dB]</b>"));

    m_widgets->undoStack->undo();
    QCOMPARE(m_model->data(m_model->index(volume, 0), Qt::EditRole).toString(), QStringLiteral("0"));
    QCOMPARE(control->position(), 0);
    QCOMPARE(control->valueLabelText(), QStringLiteral("<b>[0 dB]</b>"));
    QCOMPARE(finished.count(), 2);
}

void tst_CvnProductWidgets::sliderPressWithoutMove_pushesEqualStep()
{
    const int volume = row("Volume_1");
    auto *control = qobject_cast<CvnSlider *>(make(CvnProductWidgets::TwoRowSliderWidget, "Volume_1"));
    showRows();
    QSignalSpy finished(m_widgets.get(), &CvnProductWidgets::widgetValueChangeFinished);
    m_model->dataChanges.clear();

    const QPoint grab = handleCentre(control->slider);
    QTest::mousePress(control->slider, Qt::LeftButton, Qt::NoModifier, grab);
    QTest::mouseRelease(control->slider, Qt::LeftButton, Qt::NoModifier, grab);
    QCOMPARE(m_model->dataChanges.size(), 0);
    // Press and release alone push a step, even with nothing written, and its old and new values
    // are equal. Code that counts steps cannot take each one for a change of data.
    QCOMPARE(m_widgets->undoStack->count(), 1);
    const auto *step = static_cast<const CvnUndoCommand *>(m_widgets->undoStack->command(0));
    QCOMPARE(step->oldValue, step->newValue);
    QCOMPARE(finished.count(), 1);

    // Undoing it writes nothing, and the product is told all the same.
    m_widgets->undoStack->undo();
    QCOMPARE(m_model->dataChanges.size(), 0);
    QCOMPARE(m_model->data(m_model->index(volume, 0), Qt::EditRole).toString(), QStringLiteral("-6"));
    QCOMPARE(finished.count(), 2);
}

void tst_CvnProductWidgets::defaultButton_atDefaultDoesNothing_elseOneStep()
{
    const int gain = row("Gain_0");
    auto *control = qobject_cast<CvnSlider *>(make(CvnProductWidgets::SliderWidget, "Gain_0"));
    // The default button is off unless asked for; the flag is set first and setControlVisibility()
    // then brings the button up so that it can be clicked.
    control->showDefaultButton = true;
    control->setControlVisibility(true);
    showRows();
    QSignalSpy finished(m_widgets.get(), &CvnProductWidgets::widgetValueChangeFinished);
    m_model->dataChanges.clear();

    // The row already holds its default, so the click must leave no write, no step and no signal.
    QTest::mouseClick(control->defaultButton, Qt::LeftButton);
    QCOMPARE(m_model->dataChanges.size(), 0);
    QCOMPARE(m_widgets->undoStack->count(), 0);
    QCOMPARE(finished.count(), 0);

    // Written straight to the model, so it moves the slider to position 3 but adds no undo step;
    // the one step counted below belongs to the button.
    QVERIFY(m_model->setData(m_model->index(gain, 0), QStringLiteral("9")));
    QCOMPARE(control->position(), 3);
    QTest::mouseClick(control->defaultButton, Qt::LeftButton);
    QCOMPARE(m_model->data(m_model->index(gain, 0), Qt::EditRole).toString(), QStringLiteral("0"));
    QCOMPARE(control->position(), 0);
    QCOMPARE(m_widgets->undoStack->count(), 1);
    QCOMPARE(m_widgets->undoStack->text(0), QStringLiteral("Set Gain 1 from '9 dB' To '0 dB'."));
    QCOMPARE(finished.count(), 1);
}

void tst_CvnProductWidgets::undoEverything_marksModelUnmodified()
{
    auto *check = qobject_cast<CvnCheckBox *>(make(CvnProductWidgets::CheckBoxWidget, "Pin_0"));
    auto *line = qobject_cast<CvnLineEdit *>(make(CvnProductWidgets::LineEditWidget, "Owner"));
    showRows();
    QVERIFY(!m_model->isModified());

    QTest::mouseClick(check->checkBox, Qt::LeftButton);
    QCOMPARE(m_model->data(m_model->index(row("Pin_0"), 0), Qt::EditRole), QVariant(1));
    line->lineEdit->setFocus();
    QTRY_VERIFY(line->lineEdit->hasFocus());
    QTest::keyClicks(line->lineEdit, QStringLiteral("Jones"));
    // Return commits the line. Typing five letters and pressing Return gives one step, which with
    // the check box makes the two counted below.
    QTest::keyClick(line->lineEdit, Qt::Key_Return);
    QCOMPARE(m_model->data(m_model->index(row("Owner"), 0), Qt::EditRole), QVariant(QStringLiteral("Jones")));
    QCOMPARE(m_widgets->undoStack->count(), 2);
    QVERIFY(m_model->isModified());

    m_widgets->undoStack->undo();
    QCOMPARE(line->text(), QString());
    // One step is still applied, so the model must stay modified until the check box is undone
    // too.
    QVERIFY(m_model->isModified());
    m_widgets->undoStack->undo();
    QCOMPARE(check->checkState(), Qt::Unchecked);
    QVERIFY(!m_model->isModified());

    // Redoing makes it modified again; emptying the stack counts as nothing left to undo.
    m_widgets->undoStack->redo();
    QVERIFY(m_model->isModified());
    m_widgets->undoStack->clear();
    QVERIFY(!m_model->isModified());
}

void tst_CvnProductWidgets::modelToControls_values()
{
    auto *text = qobject_cast<CvnTextEdit *>(make(CvnProductWidgets::TextEditWidget, "Comments"));
    auto *check = qobject_cast<CvnCheckBox *>(make(CvnProductWidgets::CheckBoxWidget, "Pin_1"));
    auto *file = qobject_cast<CvnFileChooser *>(make(CvnProductWidgets::AudioFileChooserWidget, "AlertFile_0"));
    auto *legend = qobject_cast<CvnButtonLegend *>(make(CvnProductWidgets::ButtonLegendWidget, "Legend_0"));
    auto *label = qobject_cast<CvnLabel *>(make(CvnProductWidgets::LabelWidget, "Delay_0"));
    auto *knob = qobject_cast<CvnGraphicsPixMapWidget *>(make(CvnProductWidgets::KnobWidget, "Trim_0"));
    auto *radio = qobject_cast<CvnRadioButton *>(make(CvnProductWidgets::RadioButtonWidget, "Delay_1"));
    // A second control of a row is neither updated nor read.
    auto *second = qobject_cast<CvnCheckBox *>(make(CvnProductWidgets::CheckBoxWidget, "Pin_1"));
    // Direct writes to the model must not be reported; the single signal expected at the end comes
    // from the click.
    QSignalSpy reported(m_widgets.get(), &CvnProductWidgets::widgetValueChangeFinished);

    m_model->setData(m_model->index(row("Comments"), 0), QStringLiteral("Checked"));
    m_model->setData(m_model->index(row("Pin_1"), 0), 1);
    m_model->setData(m_model->index(row("Delay_0"), 0), QStringLiteral("0.5"));
    m_model->setData(m_model->index(row("Trim_0"), 0), 90);
    m_model->setData(m_model->index(row("Delay_1"), 0), 3);
    showRows();
    QCOMPARE(text->text(), QStringLiteral("Checked"));
    QCOMPARE(check->checkState(), Qt::Checked);
    QCOMPARE(second->checkState(), Qt::Unchecked);
    QCOMPARE(file->fileName(), QStringLiteral("Not Assigned"));
    QCOMPARE(legend->text(), QStringLiteral("COM1"));
    // The label shows the display text with its unit, although the value written was the bare
    // "0.5".
    QCOMPARE(label->valueLabelText(), QStringLiteral("0.5 s"));
    QCOMPARE(knob->value(), 90);
    QCOMPARE(radio->findChildren<QRadioButton *>().size(), 5);
    // The value in the row is the button's id, so 3 checks the button with id 3 out of the five.
    QCOMPARE(radio->checkedId(), 3);

    // A row holding 2 shows an empty box; the user's click on the second box reads the first.
    m_model->setData(m_model->index(row("Pin_1"), 0), 2);
    QCOMPARE(check->checkState(), Qt::Unchecked);
    QTest::mouseClick(second->checkBox, Qt::LeftButton);
    // The clicked second box is now checked and would give 1. The 0 comes from the first box,
    // which is unchecked, and as the row held 2 this is a change and makes one step.
    QCOMPARE(m_model->data(m_model->index(row("Pin_1"), 0), Qt::EditRole), QVariant(0));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(m_widgets->undoStack->count(), 1);
}

void tst_CvnProductWidgets::modelToControls_columnsAndRanges()
{
    CvnWidget *control = make(CvnProductWidgets::LineEditWidget, "Owner");
    const int owner = row("Owner");
    m_model->setData(m_model->index(owner, 0), QStringLiteral("Smith"), Qt::EditRole);
    auto *line = qobject_cast<CvnLineEdit *>(control);
    QCOMPARE(line->text(), QStringLiteral("Smith"));

    // setCurrentValue() changes the row without a signal, so the line shows "Smith" until a data
    // change it accepts arrives. That makes an ignored signal visible.
    m_model->setCurrentValue(owner, QStringLiteral("Jones"));
    // Four changes that must not refresh the line: a range over several columns, a range whose
    // first row lies after its last, a column other than the value, and an invalid first index.
    emit m_model->dataChanged(m_model->index(owner, 0), m_model->index(owner, 14));
    emit m_model->dataChanged(m_model->index(owner + 1, 0), m_model->index(owner - 1, 0));
    emit m_model->dataChanged(m_model->index(owner, 1), m_model->index(owner, 1));
    m_widgets->onModelDataChanged(QModelIndex(), m_model->index(owner, 0));
    QCOMPARE(line->text(), QStringLiteral("Smith"));

    // A single column over all rows is accepted. Column 4 feeds the name label and column 5 the
    // second one, and neither touches the value.
    emit m_model->dataChanged(m_model->index(0, 4), m_model->index(m_model->rowCount() - 1, 4));
    QCOMPARE(control->nameLabelText(), QStringLiteral("Owner"));
    emit m_model->dataChanged(m_model->index(owner, 5), m_model->index(owner, 5));
    QCOMPARE(control->name2LabelText(), m_model->data(m_model->index(owner, 5)).toString());
    // The same row in column 0 alone is finally taken, which shows that the earlier signals were
    // ignored for their range and not for their row.
    emit m_model->dataChanged(m_model->index(owner, 0), m_model->index(owner, 0));
    QCOMPARE(line->text(), QStringLiteral("Jones"));
}

void tst_CvnProductWidgets::sliderLookup_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("levels"); // empty: the row's own table
    QTest::addColumn<QVariant>("value");
    // -1 means that no place was found: the slider must stay where it was and the warnings must be
    // logged.
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("warnings");

    const QStringList none;
    QTest::newRow("text") << "Trim_0" << QStringList{"0", "5", "10"} << QVariant(QStringLiteral("5")) << 1 << none;
    // A number is matched by value and not by spelling, so 5 finds "5.00" at position 1.
    QTest::newRow("number") << "Trim_0" << QStringList{"0.0", "5.00"} << QVariant(5) << 1 << none;
    QTest::newRow("table text") << "Volume_0" << none << QVariant(QStringLiteral("-12")) << 4 << none;
    // Without level texts the value itself is the position, so "3" gives 3.
    QTest::newRow("no texts: value") << "Trim_1" << none << QVariant(QStringLiteral("3")) << 3 << none;
    QTest::newRow("not found, no table")
        << "Trim_0" << QStringList{"0", "5", "10"} << QVariant(QStringLiteral("7")) << -1
        << QStringList{QStringLiteral("*** Lookup Failed: 44 \"Trim_0\" \"7\" (\"0\", \"5\", \"10\")"),
                       QStringLiteral("*** Table Not Found for Row.")};
    QTest::newRow("not found, table") << "Volume_0" << none << QVariant(QStringLiteral("-7")) << -1
                                      << QStringList{QStringLiteral("*** Lookup Failed: 36 \"Volume_0\" \"-7\" "
                                                                    "(\"0\", \"-3\", \"-6\", \"-9\", \"-12\", \"-60\")"),
                                                     QStringLiteral("*** Table Data: \"Levels\" (36, 37, 38, 39)")};
    // Without texts -1 would be used as the position itself, but it counts as not found and warns
    // like a failed lookup.
    QTest::newRow("-1 without texts") << "Trim_1" << none << QVariant(-1) << -1
                                      << QStringList{QStringLiteral("*** Lookup Failed: 45 \"Trim_1\" \"-1\" ()"),
                                                     QStringLiteral("*** Table Not Found for Row.")};
}

void tst_CvnProductWidgets::sliderLookup()
{
    QFETCH(QString, key);
    QFETCH(QStringList, levels);
    QFETCH(QVariant, value);
    QFETCH(int, position);
    QFETCH(QStringList, warnings);

    const int target = TestModel::rowOf(key);
    // Inserted before the control is made, because a slider takes its levels when it is created.
    if (!levels.isEmpty())
        m_model->rowTexts.insert(target, levels);
    auto *slider = qobject_cast<CvnSlider *>(make(CvnProductWidgets::SliderWidget, key.toLatin1().constData()));
    // A row without texts gives the slider no range of its own, so one is set here that has room
    // for the values used as positions.
    if (m_model->data(m_model->index(target, 0), CvnModel::LookupValuesRole).toStringList().isEmpty())
        slider->setMaximum(255);
    // Starts from position 0 with a known label, so that a failed lookup can be seen to have
    // changed neither.
    m_model->setCurrentValue(target, QStringLiteral("0"));
    showRows();
    const QString label = slider->valueLabelText();
    QCOMPARE(slider->position(), 0);
    // Added after the first refresh, so that the disabled state checked at the end can come only
    // from the change under test. The row is no longer editable, which disables the slider.
    m_model->rowFlags.insert(target, Qt::ItemIsEnabled);

    // Capturing starts here, after the setup, so that messages from creating the control are not
    // counted.
    CorvaneTest::LogCapture log;
    m_model->setCurrentValue(target, value);
    emit m_model->dataChanged(m_model->index(target, 0), m_model->index(target, 0));
    const QStringList logged = log.messages(Logger::Warning);
    QCOMPARE(logged.size(), warnings.size());
    for (int i = 0; i < warnings.size(); ++i)
        QCOMPARE(logged.at(i).trimmed(), warnings.at(i));
    if (position == -1) {
        QCOMPARE(slider->position(), 0);
        QCOMPARE(slider->valueLabelText(), label);
    } else {
        QCOMPARE(slider->position(), position);
        // The expected label is built from the model's display text, so it holds for rows with and
        // without a unit.
        QCOMPARE(slider->valueLabelText(),
                 QStringLiteral("<b>[%1]</b>").arg(m_model->data(m_model->index(target, 0)).toString()));
    }
    // Flags apply whether the lookup found a place or not.
    QVERIFY(!slider->isEnabled());
}

void tst_CvnProductWidgets::flagRules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");

    // The flag sets are stored as int, which QFETCH can read back as a plain column and
    // flagRules() turns into Qt::ItemFlags again.
    const int none = int(Qt::NoItemFlags);
    const int all = int(AllFlags);
    const int greyed = int(Qt::ItemIsSelectable | Qt::ItemIsEditable);
    const int readOnly = int(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // Lacks ItemIsSelectable alone. The combo boxes below hide on this, while a slider hides just
    // its inner control.
    const int unlisted = int(Qt::ItemIsEditable | Qt::ItemIsEnabled);
    using W = CvnProductWidgets;

    // A hidden slider is not disabled as well: without flags it is hidden and its enabled state is
    // left alone.
    QTest::newRow("slider none") << int(W::SliderWidget) << "Volume_0" << none << false << true;
    QTest::newRow("slider greyed") << int(W::SliderWidget) << "Volume_0" << greyed << true << false;
    QTest::newRow("slider read-only") << int(W::SliderWidget) << "Volume_0" << readOnly << true << false;
    QTest::newRow("slider all") << int(W::SliderWidget) << "Volume_0" << all << true << true;
    QTest::newRow("radio none") << int(W::RadioButtonWidget) << "Delay_0" << none << false << true;
    QTest::newRow("radio greyed") << int(W::RadioButtonWidget) << "Delay_0" << greyed << true << false;
    QTest::newRow("label none") << int(W::LabelWidget) << "Count" << none << false << true;
    // A label stays enabled on a greyed row, where a slider, radio or combo control is disabled.
    QTest::newRow("label greyed") << int(W::LabelWidget) << "Count" << greyed << true << true;
    QTest::newRow("combo none") << int(W::ComboBoxWidget) << "Count" << none << false << true;
    QTest::newRow("combo greyed") << int(W::ComboBoxWidget) << "Count" << greyed << true << false;
    QTest::newRow("combo unlisted") << int(W::ComboBoxWidget) << "Count" << unlisted << false << true;
    // The CSV boxes differ from the plain combo box here: without flags they are hidden and
    // disabled too.
    QTest::newRow("csv none") << int(W::BluetoothDevicesComboBoxWidget) << "Count" << none << false << false;
    QTest::newRow("csv unlisted") << int(W::SerialDataDevicesComboBoxWidget) << "Count" << unlisted << false << true;
    QTest::newRow("csv all") << int(W::NonAircraftRadiosComboBoxWidget) << "Count" << all << true << true;
    // From here on the kinds stay shown without flags. Check box and file chooser are disabled
    // instead, while text and legend ignore the flags.
    QTest::newRow("check none") << int(W::CheckBoxWidget) << "Pin_0" << none << true << false;
    QTest::newRow("check read-only") << int(W::CheckBoxWidget) << "Pin_0" << readOnly << true << false;
    QTest::newRow("file none") << int(W::FileChooserWidget) << "AlertFile_0" << none << true << false;
    QTest::newRow("text none") << int(W::TextEditWidget) << "Comments" << none << true << true;
    QTest::newRow("legend none") << int(W::ButtonLegendWidget) << "Legend_0" << none << true << true;
}

void tst_CvnProductWidgets::flagRules()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(int, flags);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);

    // Set before the control exists; the flags take effect with the showRows() below.
    m_model->rowFlags.insert(TestModel::rowOf(key), Qt::ItemFlags(flags));
    CvnWidget *control = make(CvnProductWidgets::Widgets(kind), key.toLatin1().constData());
    showRows();
    // isHidden() tells whether the control itself was hidden, whatever the state of its parents.
    QCOMPARE(!control->isHidden(), shown);
    QCOMPARE(control->isEnabled(), enabled);
    if (auto *slider = qobject_cast<CvnSlider *>(control); slider && shown)
        QCOMPARE(slider->slider->isHidden(), !(flags & Qt::ItemIsSelectable));
}

void tst_CvnProductWidgets::lockedRowWithoutFlags_shownDisabledWithItsValueAndPrinted_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("enabled");
    using W = CvnProductWidgets;
    QTest::newRow("slider") << int(W::SliderWidget) << "Volume_0" << false;
    QTest::newRow("radio") << int(W::RadioButtonWidget) << "Delay_0" << false;
    QTest::newRow("combo") << int(W::ComboBoxWidget) << "Count" << false;
    // A label is never disabled.
    QTest::newRow("label") << int(W::LabelWidget) << "Count" << true;
}

// A row without flags that its model keeps shown (locked rather than absent): its control shows
// disabled with its value, a slider's inner control too, and the report prints it. Without the
// model's word the same row is hidden and left out of the report.
void tst_CvnProductWidgets::lockedRowWithoutFlags_shownDisabledWithItsValueAndPrinted()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(bool, enabled);
    const int locked = TestModel::rowOf(key);
    // First without the model's word, which gives the baseline: hidden, and an empty string for
    // the report.
    m_model->rowFlags.insert(locked, Qt::NoItemFlags);
    CvnWidget *control = make(CvnProductWidgets::Widgets(kind), key.toLatin1().constData());
    const SectionPanel panel(m_widgets.get(), QStringLiteral("lockedpanel"));
    showRows();
    QVERIFY(control->isHidden());
    QCOMPARE(panel.toHtml(control), QString());

    // The flags stay empty; being listed here is the one thing that changes between the two halves
    // of the test.
    m_model->rowsShownWithoutFlags.insert(locked);
    showRows();
    QVERIFY(!control->isHidden());
    QCOMPARE(control->isEnabled(), enabled);
    if (auto *slider = qobject_cast<CvnSlider *>(control))
        QVERIFY(!slider->slider->isHidden());
    const QString display = m_model->data(m_model->index(locked, 0), Qt::DisplayRole).toString();
    // An empty text would let the search below succeed on an empty cell and prove nothing.
    QVERIFY(!display.isEmpty());
    // The class comes out as widgetvalueenabled or widgetvaluedisabled. Both arguments go in with
    // one arg() call, so a percent sign in the display text is not taken for a placeholder, and
    // the text is escaped as HTML.
    QVERIFY2(panel.toHtml(control).contains(QStringLiteral("<td class='widgetvalue%1'>%2</td>")
                                                .arg(QLatin1String(enabled ? "enabled" : "disabled"),
                                                     display.toHtmlEscaped())),
             qPrintable(panel.toHtml(control)));
}

void tst_CvnProductWidgets::sliderSelectable_showsInnerControlAgain()
{
    const int volume = row("Volume_0");
    auto *slider = qobject_cast<CvnSlider *>(make(CvnProductWidgets::SliderWidget, "Volume_0"));
    auto *line = qobject_cast<CvnLineEdit *>(make(CvnProductWidgets::LineEditWidget, "Owner"));
    // Without ItemIsSelectable the inner slider and its end labels go, while the control around
    // them stays shown.
    m_model->rowFlags.insert(volume, Qt::ItemIsEnabled | Qt::ItemIsEditable);
    m_model->rowFlags.insert(row("Owner"), Qt::ItemIsSelectable);
    showRows();
    QVERIFY(slider->slider->isHidden());
    QVERIFY(!slider->isHidden());
    QVERIFY(!slider->findChild<QLabel *>(QStringLiteral("minlabel"))->isVisible());
    // The line field alone is disabled; its labels stay enabled.
    QVERIFY(!line->lineEdit->isEnabled());
    QVERIFY(line->isEnabled());

    m_model->rowFlags.insert(volume, AllFlags);
    showRows();
    QVERIFY(!slider->slider->isHidden());
    QVERIFY(slider->findChild<QLabel *>(QStringLiteral("minlabel"))->isVisible());
    // Showing the inner parts again must not bring up the default button, which this control never
    // asked for.
    QVERIFY(slider->defaultButton->isHidden());
}

void tst_CvnProductWidgets::radioButtons_followEnabledButtons()
{
    const int delay = row("Delay_0");
    auto *radio = qobject_cast<CvnRadioButton *>(make(CvnProductWidgets::RadioButtonWidget, "Delay_0"));
    m_model->rowButtons.insert(delay, QVariant::fromValue(QList<bool>{true, false, true, false, true}));
    showRows();
    QList<bool> enabled;
    // Children come in the order they were created, so the list position matches the button's id
    // and the entry in rowButtons.
    const QList<QRadioButton *> buttons = radio->findChildren<QRadioButton *>();
    for (const QRadioButton *button : buttons)
        enabled << button->isEnabled();
    QCOMPARE(enabled, (QList<bool>{true, false, true, false, true}));
    // The row's default text "1" taken as an id.
    QCOMPARE(radio->checkedId(), 1);

    // The user's click writes the button's id as one step.
    QTRY_VERIFY(buttons.at(4)->isVisible());
    // Button 4 is one of those left enabled; a disabled button would not react to the click.
    QTest::mouseClick(buttons.at(4), Qt::LeftButton);
    QCOMPARE(m_model->data(m_model->index(delay, 0), Qt::EditRole), QVariant(4));
    QCOMPARE(m_widgets->undoStack->count(), 1);
}

void tst_CvnProductWidgets::setEnable_disablesAllAndReappliesFlags()
{
    CvnWidget *open = make(CvnProductWidgets::CheckBoxWidget, "Pin_0");
    // A row whose own flags keep its control disabled. It tells apart enabling everything from
    // applying the flags again.
    CvnWidget *fixed = make(CvnProductWidgets::CheckBoxWidget, "BadAddress");
    auto *line = qobject_cast<CvnLineEdit *>(make(CvnProductWidgets::LineEditWidget, "Owner"));
    m_widgets->setEnable(false);
    QVERIFY(!open->isEnabled());
    QVERIFY(!fixed->isEnabled());
    QVERIFY(!line->isEnabled());
    // Switching off refreshes nothing.
    QVERIFY(m_model->setData(m_model->index(row("Owner"), 0), QStringLiteral("Smith")));
    m_model->setCurrentValue(row("Owner"), QStringLiteral("Jones"));
    QCOMPARE(line->text(), QStringLiteral("Smith"));

    // Switching on refreshes each control from its row, so the flags keep the second box disabled
    // and the line shows the value that was set silently.
    m_widgets->setEnable(true);
    QVERIFY(open->isEnabled());
    QVERIFY(!fixed->isEnabled());
    QVERIFY(line->isEnabled());
    QCOMPARE(line->text(), QStringLiteral("Jones"));
}

void tst_CvnProductWidgets::newData_clearsUndoHistory()
{
    const int options = row("Options");
    auto *box = qobject_cast<CvnComboBox *>(make(CvnProductWidgets::ComboBoxWidget, "Options"));
    box->addItems({QStringLiteral("Off"), QStringLiteral("Low"), QStringLiteral("Mid")});
    showRows();
    QSignalSpy finished(m_widgets.get(), &CvnProductWidgets::widgetValueChangeFinished);

    // New data from outside (a file or a read from the product), then the product's call.
    chooseWithMouse(box->comboBox, 1);
    QCOMPARE(m_widgets->undoStack->count(), 1);
    // An outside write neither adds a step nor clears the old one, which would now undo to a value
    // that no longer fits. The owner therefore has to call clearUndoStack() after loading.
    QVERIFY(m_model->setData(m_model->index(options, 0), 2));
    m_widgets->clearUndoStack();
    QCOMPARE(m_widgets->undoStack->count(), 0);
    QVERIFY(!m_widgets->undoStack->canUndo());
    // Undo on an empty stack does nothing: the row keeps 2 and does not fall back to the 0 from
    // before the choice.
    m_widgets->undoStack->undo();
    QCOMPARE(m_model->data(m_model->index(options, 0), Qt::EditRole), QVariant(2));
    QCOMPARE(finished.count(), 1);

    // A model reset replaces all data: the history goes with it.
    chooseWithMouse(box->comboBox, 0);
    QCOMPARE(m_widgets->undoStack->count(), 1);
    // No call to clearUndoStack() here; the reset signal alone must empty the stack.
    m_model->replaceAll();
    QCOMPARE(m_widgets->undoStack->count(), 0);
    m_widgets->undoStack->undo();
    QCOMPARE(m_model->data(m_model->index(options, 0), Qt::EditRole).toString(), QStringLiteral("0"));
    // One signal for each of the two choices; the undo calls on the empty stack add none.
    QCOMPARE(finished.count(), 2);
    QVERIFY(!m_model->isModified());
}

// The generated moc code is included below because the Q_OBJECT class is declared in this source
// file and not in a header; without it the class would not link.
CORVANE_TEST_MAIN(tst_CvnProductWidgets)
#include "tst_cvnproductwidgets.moc"
