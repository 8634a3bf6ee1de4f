/*
 * Checks the controls built for the rows of Va17001Model: their kind, names, creation order,
 * grouping in boxes, captions and default buttons. Each test makes its own Va17001Controls, which
 * holds a model and its widgets, so edits in one test do not reach the next. Controls are looked
 * up by model row with widget(row), and the row numbers used throughout are those laid out in the
 * data table of the first test. initTestCase() has to install the product file before any of this
 * runs.
 */
#ifndef Q_MOC_RUN
#include "cvnaudiofilechooser.h"
#include "cvncheckbox.h"
#include "cvnradiobutton.h"
#include "cvnslider.h"
#include "cvntextedit.h"
#include "inputlevelgroupbox.h"
#include "productcontrols.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va17001model.h"
#include "va17001widgets.h"

#include <QLabel>
#include <QPushButton>
#endif

namespace {

using Va17001Controls = CorvaneTest::ProductControls<Va17001Model, Va17001Widgets>;

// Va17None stands for a row that has no control. The kinds travel through the data table as int,
// which needs no metatype registration.
enum Va17001Kind { Va17TextEdit, Va17Slider, Va17Radio, Va17CheckBox, Va17Chooser, Va17None };

// Finds the kind by trying one cast after the other; null is sorted out first because it is an
// expected result for some rows.
Va17001Kind va17001KindOf(const CvnWidget *control)
{
    if (!control)
        return Va17None;
    if (qobject_cast<const CvnTextEdit *>(control))
        return Va17TextEdit;
    if (qobject_cast<const CvnSlider *>(control))
        return Va17Slider;
    if (qobject_cast<const CvnAudioFileChooser *>(control))
        return Va17Chooser;
    if (qobject_cast<const CvnCheckBox *>(control))
        return Va17CheckBox;
    if (qobject_cast<const CvnRadioButton *>(control))
        return Va17Radio;
    // A control of any other class gets a value that equals no expected kind, so the comparison
    // fails instead of passing by chance.
    return static_cast<Va17001Kind>(-1);
}

// Searches direct children only, so a label of the same name deeper inside the box is not taken
// for the title. A box without the label gives an empty string.
QString va17001BoxTitle(const QWidget *box)
{
    const auto *label = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

// Gives null if the control has no such direct child; callers here dereference the result at once.
const QLabel *va17001Name2(const CvnWidget *control)
{
    return control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly);
}

} // namespace

class tst_Va17001Widgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void controls_kindNameAndLabels_data();
    void controls_kindNameAndLabels();
    void controls_madeInOrder();
    void rxBoxes_titlesRowsAndNames();
    void triggers_showTheirPriority();
    void rxLevels_defaultButtonOnInputAndGain();
    void phonesLevels_defaultButtonShows();
    void captions_wholeWhereRowsDifferOnlyAtTheEnd();
};

void tst_Va17001Widgets::initTestCase()
{
    // When a check fails in initTestCase(), Qt Test runs none of the test functions.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
}

void tst_Va17001Widgets::controls_kindNameAndLabels_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("name2Shown");

    QTest::newRow("comments") << 0 << int(Va17TextEdit) << "commentsTextEdit" << false;
    // Gains 1-4, input levels 5-8, output levels 9-12: RX 1 and 2 into phones 1 and 2.
    const char *const paths[] = {"rx1InputToPhones1", "rx1InputToPhones2", "rx2InputToPhones1", "rx2InputToPhones2"};
    const char *const levels[] = {"GainSlider", "InputLevelSlider", "OutputLevelSlider"};
    for (int level = 0; level < 3; ++level) {
        for (int path = 0; path < 4; ++path) {
            // Paths vary fastest: level 2 (output) and path 3 give 1 + 8 + 3 = row 12,
            // "rx2InputToPhones2OutputLevelSlider".
            const int row = 1 + 4 * level + path;
            const QString name = QLatin1String(paths[path]) + QLatin1String(levels[level]);
            QTest::addRow("%d %s", row, qPrintable(name)) << row << int(Va17Slider) << name << false;
        }
    }
    QTest::newRow("pin 10") << 13 << int(Va17Radio) << "j1Pin10Button" << false;
    QTest::newRow("pin 13") << 14 << int(Va17Radio) << "j1Pin13Button" << false;
    // All six triggers share one object name, so only the row tells them apart. They are also the
    // only rows that show the second label.
    for (int row = 15; row <= 20; ++row)
        QTest::addRow("trigger %d", row) << row << int(Va17Radio) << "messageTriggerButton" << true;
    for (int row = 21; row <= 23; ++row)
        QTest::addRow("playback %d", row) << row << int(Va17Radio) << "messagePlayBackButton" << false;
    QTest::newRow("priority") << 24 << int(Va17CheckBox) << "messageTriggerPriorityCheckBox" << false;
    for (int row = 25; row <= 30; ++row)
        QTest::addRow("phones level %d", row) << row << int(Va17Slider) << "phonesLevelSlider" << false;
    QTest::newRow("store") << 31 << int(Va17CheckBox) << "messagesStoreInFileCheckBox" << false;
    // Messages 1 to 3 are rows 32 to 34, just after the store check box in row 31.
    for (int message = 1; message <= 3; ++message)
        QTest::addRow("file %d", message) << 31 + message << int(Va17Chooser)
                                          << QStringLiteral("message%1FileChooser").arg(message) << false;
    // For these rows widget() must return null; the empty name is never compared.
    for (int row = 35; row <= 37; ++row)
        QTest::addRow("audio %d", row) << row << int(Va17None) << QString() << false;
}

void tst_Va17001Widgets::controls_kindNameAndLabels()
{
    QFETCH(int, row);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(bool, name2Shown);
    Va17001Controls product;
    const CvnWidget *control = product.widgets->widget(row);
    // The kind comes first: a missing control where one is expected fails here, before anything is
    // dereferenced.
    QCOMPARE(int(va17001KindOf(control)), kind);
    if (!control)
        return;
    QCOMPARE(control->objectName(), name);
    QCOMPARE(control->section(), row);
    // isHidden() tells whether the label itself was hidden, which does not depend on its window
    // being on screen.
    QCOMPARE(!va17001Name2(control)->isHidden(), name2Shown);
    // Exactly one control per row.
    int controls = 0;
    // Goes through the whole list because a lookup by row returns one control and would not reveal
    // a second one for the same row.
    for (const CvnWidget *other : qAsConst(product.widgets->widgetList))
        controls += other->section() == row ? 1 : 0;
    QCOMPARE(controls, 1);
}

// The comments, the RX boxes path by path, the pins, the priority before its triggers, the
// playback, the files before their store flag, the phones levels last.
void tst_Va17001Widgets::controls_madeInOrder()
{
    Va17001Controls product;
    QList<int> rows;
    for (const CvnWidget *control : qAsConst(product.widgets->widgetList))
        rows << control->section();
    // Each of the rows 0 to 34 appears once. In the RX boxes, path n from 1 to 4 gives input 4 +
    // n, gain n, output 8 + n, so path 2 is 6, 2, 10.
    const QList<int> expected{0,  5,  1,  9,  6,  2,  10, 7,  3,  11, 8,  4,  12, 13, 14, 24, 15, 16,
                              17, 18, 19, 20, 21, 22, 23, 32, 33, 34, 31, 25, 26, 27, 28, 29, 30};
    QCOMPARE(rows, expected);
}

void tst_Va17001Widgets::rxBoxes_titlesRowsAndNames()
{
    Va17001Controls product;
    const QList<InputLevelGroupBox *> &boxes = product.widgets->rxGroupBoxes;
    QCOMPARE(boxes.size(), 4);
    const QStringList titles{"RX 1 Input To Phones 1", "RX 1 Input To Phones 2", "RX 2 Input To Phones 1",
                             "RX 2 Input To Phones 2"};
    // The order inside a box is input level, gain, output level, unlike the model, where the gains
    // come first.
    const QList<QList<int>> rows{{5, 1, 9}, {6, 2, 10}, {7, 3, 11}, {8, 4, 12}};
    for (int i = 0; i < boxes.size(); ++i) {
        const InputLevelGroupBox *box = boxes.at(i);
        auto *container = qobject_cast<ScrollableGroupBox *>(box->container);
        QVERIFY(container);
        QCOMPARE(va17001BoxTitle(container), titles.at(i));
        QCOMPARE(box->rows, rows.at(i));
        // The sliders sit in their box, top to bottom in row order.
        int previousY = -1;
        for (const int row : rows.at(i)) {
            CvnWidget *slider = product.widgets->widget(row);
            QVERIFY(container->isAncestorOf(slider));
            // Mapped to the box's coordinates, since a slider's own position is relative to its
            // direct parent.
            const int y = slider->mapTo(container, QPoint(0, 0)).y();
            // previousY starts at -1 for each box, so a first slider at the very top, y = 0,
            // passes too.
            QVERIFY(y >= previousY);
            previousY = y;
        }
    }
}

// The label must follow the model in both directions: priority switched on, then off again on the
// same widgets.
void tst_Va17001Widgets::triggers_showTheirPriority()
{
    Va17001Controls product;
    for (int row = 15; row <= 20; ++row)
        QCOMPARE(product.widgets->widget(row)->name2LabelText(), QStringLiteral("EQUAL PRIORITY"));
    QVERIFY(product.model.setData(product.value(Va17001Model::TriggerPriorityRow), 1, Qt::EditRole));
    // Two neighbouring triggers share a priority by integer division: rows 15 and 16 give 1, rows
    // 17 and 18 give 2, rows 19 and 20 give 3.
    for (int row = 15; row <= 20; ++row)
        QCOMPARE(product.widgets->widget(row)->name2LabelText(), QStringLiteral("PRIORITY %1").arg((row - 15) / 2 + 1));
    QVERIFY(product.model.setData(product.value(Va17001Model::TriggerPriorityRow), 0, Qt::EditRole));
    QCOMPARE(product.widgets->widget(20)->name2LabelText(), QStringLiteral("EQUAL PRIORITY"));
}

void tst_Va17001Widgets::rxLevels_defaultButtonOnInputAndGain()
{
    Va17001Controls product;
    for (int row = 1; row <= 12; ++row) {
        auto *slider = qobject_cast<CvnSlider *>(product.widgets->widget(row));
        QVERIFY(slider);
        // The output level follows from the other two.
        QCOMPARE(!slider->defaultButton->isHidden(), row <= 8);
    }
}

void tst_Va17001Widgets::phonesLevels_defaultButtonShows()
{
    Va17001Controls product;
    for (int row = 25; row <= 30; ++row) {
        auto *slider = qobject_cast<CvnSlider *>(product.widgets->widget(row));
        QVERIFY(slider);
        QVERIFY(slider->showDefaultButton);
        // Offered from the start, not only after the slider was hidden and shown again.
        QVERIFY(!slider->defaultButton->isHidden());
        QCOMPARE(slider->defaultButton->text(), QStringLiteral("Default Level"));
        // Hiding the control has to take the button along, and showing it has to bring the button
        // back; both are driven through the same call.
        slider->setControlVisibility(false);
        QVERIFY(slider->defaultButton->isHidden());
        slider->setControlVisibility(true);
        QVERIFY(!slider->defaultButton->isHidden());
    }
}

// "Input Level:", "Pin 2: MESSAGE 1 TRIGGER A" and "Message 1:" fit their labels: cut short,
// the rows of a box read alike.
void tst_Va17001Widgets::captions_wholeWhereRowsDifferOnlyAtTheEnd()
{
    Va17001Controls product;
    // Rows that line up in one box share one width.
    for (const QList<int> &rows : {CvnModel::rowRange(1, 12), CvnModel::rowRange(15, 20), CvnModel::rowRange(25, 30)}) {
        // Set anew for each group: widths must agree within a group but may differ between groups.
        int width = -1;
        for (const int row : rows) {
            const CvnWidget *control = product.widgets->widget(row);
            const auto *name = control->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly);
            // Compared with the model's full name, so a caption shortened in the text itself fails
            // here, before its width is measured.
            QCOMPARE(name->text(), product.model.data(product.model.index(row, CvnModel::NameColumn)).toString());
            // Measured with the label's own font, so the limit follows the platform's font. On
            // failure the message gives row, text and width.
            QVERIFY2(name->width() >= name->fontMetrics().horizontalAdvance(name->text()),
                     qPrintable(QStringLiteral("%1: %2 in %3 px").arg(row).arg(name->text()).arg(name->width())));
            // The first row of the group sets the width that the others are compared with.
            if (width == -1)
                width = name->width();
            QCOMPARE(name->width(), width);
        }
    }
}

CORVANE_TEST_MAIN(tst_Va17001Widgets)
#include "tst_va17001widgets.moc"
