/*
 * Tests a collection of widget helpers: translating indexes between a view's proxy and its source
 * model, committing mapped editors as soon as they change, marking input as invalid, naming
 * colours, filtering a selection by editable rows, loading icons, drawing numbers and showing
 * messages that hide themselves. The constructors of the action class are checked as well. The
 * tests share no state, so each builds its own models and widgets. Those for mapped editors mostly
 * use MappedEditor, a one-cell model with a mapper and one editor, and read the cell to see
 * whether a change has arrived.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vauthaction.h"
#include "vclearlineedit.h"
#include "vcombobox.h"
#include "vcurrencylineedit.h"
#include "vdateedit.h"
#include "vdoublelineedit.h"
#include "vfilechooser.h"
#include "vimagefilelabel.h"
#include "vlabellineedit.h"
#include "vmodelroles.h"
#include "vwidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QDoubleSpinBox>
#include <QImage>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#endif

namespace {

// Compared character by character with the widget's style sheet, so a change of the helper's style
// has to be repeated here.
const char *const invalidStyleWidgets = "border: 1.5px red; background-color: #FFD2D7;";

// One row, one column, mapped to one editor that the tests change like a user would.
struct MappedEditor
{
    // Members are destroyed in reverse order: first the editor, which this struct owns, then the
    // mapper, then the model.
    QStandardItemModel model{1, 1};
    QDataWidgetMapper mapper;
    QScopedPointer<QWidget> editor;

    // The order matters: setting a model on the mapper drops its mappings, so the widget is mapped
    // afterwards, and toFirst() then loads the start value into the editor. AutoSubmit on its own
    // commits when the editor loses focus or Return is pressed, which is why the tests can tell an
    // immediate commit from it.
    explicit MappedEditor(QWidget *widget, const QVariant &start) : editor(widget)
    {
        model.setData(model.index(0, 0), start);
        mapper.setModel(&model);
        mapper.setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
        mapper.addMapping(widget, 0);
        mapper.toFirst();
    }

    QVariant value() const { return model.data(model.index(0, 0), Qt::EditRole); }
};

// Returns the smallest rectangle around all pixels that are not fully transparent, or an empty one
// if there are none. Uniting a null rectangle with a pixel gives that pixel, so the first hit
// needs no special case. Pixels at (4, 3) and (9, 12) give left 4, top 3, right 9 and bottom 12,
// since QRect counts its last column and row as inside.
QRect paintedArea(const QImage &image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

class tst_VWidgets : public QObject
{
    Q_OBJECT

private slots:
    void indexMapping_throughSortProxy();
    void indexMapping_withoutProxyUnchanged();
    void connectMappedWidget_commitsAtOnce_data();
    void connectMappedWidget_commitsAtOnce();
    void connectMappedWidget_unknownOrUnmapped_false_data();
    void connectMappedWidget_unknownOrUnmapped_false();
    void connectMappedWidget_fileChooserCommitsChangeAndClear();
    void connectMappedWidget_endsWithTheMapper();
    void showWidgetInvalid_setsAndRemovesStyleSheet();
    void findStandardColorName_data();
    void findStandardColorName();
    void viewSelectionEnabledForEdit_keepsEditableRows();
    void numberToPixMap_drawsCentred();
    void fileIcon_resourceReadOnceFileReadAfresh();
    void popUpMessage_hidesItself();
    void authAction_constructors();
};

void tst_VWidgets::indexMapping_throughSortProxy()
{
    QStandardItemModel model;
    for (const char *text : {"b", "c", "a"})
        model.appendRow(new QStandardItem(QString::fromLatin1(text)));
    // Sorting turns the source order b, c, a into a, b, c. No row keeps its number, so a helper
    // that returned its argument unchanged would fail.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.sort(0);
    QTableView view;
    view.setModel(&proxy);

    const QModelIndex source = model.index(2, 0); // "a", first when sorted
    QCOMPARE(VWidgets::modelIndexToProxyIndex(&view, source), proxy.index(0, 0));
    QCOMPARE(VWidgets::proxyIndexToModelIndex(&view, proxy.index(0, 0)), source);

    // An invalid index stands for the current one; without a current index nothing maps.
    QVERIFY(!VWidgets::proxyIndexToModelIndex(&view, QModelIndex()).isValid());
    view.setCurrentIndex(proxy.index(2, 0)); // "c"
    QCOMPARE(VWidgets::proxyIndexToModelIndex(&view, QModelIndex()), model.index(1, 0));
}

// Without a proxy both directions must hand the index back as it is, while an invalid index still
// stands for the current one.
void tst_VWidgets::indexMapping_withoutProxyUnchanged()
{
    QStandardItemModel model(3, 1);
    QTableView view;
    view.setModel(&model);
    QCOMPARE(VWidgets::modelIndexToProxyIndex(&view, model.index(1, 0)), model.index(1, 0));
    QCOMPARE(VWidgets::proxyIndexToModelIndex(&view, model.index(2, 0)), model.index(2, 0));
    view.setCurrentIndex(model.index(1, 0));
    QCOMPARE(VWidgets::proxyIndexToModelIndex(&view, QModelIndex()), model.index(1, 0));
}

void tst_VWidgets::connectMappedWidget_commitsAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    // A QVariant column lets one test compare booleans, numbers, dates and texts. Each expected
    // value differs from the start value set for its kind, or a missing commit would go unnoticed.
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("check box") << "QCheckBox" << QVariant(true);
    QTest::newRow("combo box") << "QComboBox" << QVariant(QStringLiteral("two"));
    QTest::newRow("library combo box") << "VComboBox" << QVariant(QStringLiteral("two"));
    QTest::newRow("double spin box") << "QDoubleSpinBox" << QVariant(2.5);
    QTest::newRow("spin box") << "QSpinBox" << QVariant(5);
    QTest::newRow("file chooser") << "VFileChooser" << QVariant(QStringLiteral("/a/b.txt"));
    QTest::newRow("clear line edit") << "VClearLineEdit" << QVariant(QString());
    QTest::newRow("date edit") << "VDateEdit" << QVariant(QDate(2024, 2, 29));
    QTest::newRow("label line edit") << "VLabelLineEdit" << QVariant(QStringLiteral("typed"));
    QTest::newRow("double line edit") << "VDoubleLineEdit" << QVariant(3.25);
    QTest::newRow("currency line edit") << "VCurrencyLineEdit" << QVariant(4.5);
    QTest::newRow("image file label") << "VImageFileLabel" << QVariant(QStringLiteral("/p/a.png"));
}

// Creates the editor for the kind, maps and connects it, then changes it the way its type allows
// and waits for the new value in the model. The clear button is reached through the object name
// that Qt gives its internal action, so that step depends on Qt keeping the name.
void tst_VWidgets::connectMappedWidget_commitsAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, expected);

    QWidget *widget = nullptr;
    QVariant start;
    if (kind == QLatin1String("QCheckBox")) {
        widget = new QCheckBox;
        start = false;
    } else if (kind.endsWith(QLatin1String("ComboBox"))) {
        // One branch serves both combo boxes, since the library's class is used here through its
        // QComboBox base. The items are added before the mapping is made, because a combo box that
        // is not editable can only take a start value found in its list.
        auto *combo = kind.startsWith(QLatin1Char('V')) ? new VComboBox : new QComboBox;
        combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
        widget = combo;
        start = QStringLiteral("one");
    } else if (kind == QLatin1String("QDoubleSpinBox")) {
        widget = new QDoubleSpinBox;
        start = 1.0;
    } else if (kind == QLatin1String("QSpinBox")) {
        widget = new QSpinBox;
        start = 1;
    } else if (kind == QLatin1String("VFileChooser")) {
        widget = new VFileChooser;
        start = QString();
    } else if (kind == QLatin1String("VClearLineEdit")) {
        widget = new VClearLineEdit;
        start = QStringLiteral("filled");
    } else if (kind == QLatin1String("VDateEdit")) {
        widget = new VDateEdit;
        start = QDate(2024, 1, 1);
    } else if (kind == QLatin1String("VLabelLineEdit")) {
        widget = new VLabelLineEdit;
        start = QString();
    } else if (kind == QLatin1String("VDoubleLineEdit")) {
        widget = new VDoubleLineEdit;
        start = 1.0;
    } else if (kind == QLatin1String("VCurrencyLineEdit")) {
        widget = new VCurrencyLineEdit;
        start = 1.0;
    } else if (kind == QLatin1String("VImageFileLabel")) {
        widget = new VImageFileLabel;
        start = QString();
    }
    // A kind without a branch above would leave the pointer null, and the test stops here instead
    // of mapping nothing.
    QVERIFY(widget);
    MappedEditor mapped(widget, start);
    QVERIFY(VWidgets::connectMappedWidget(widget, &mapped.mapper));
    // Connecting alone must not write to the model.
    QCOMPARE(mapped.value(), start);

    // The change a user makes; no focus change follows, so only the connection commits it.
    if (auto *w = qobject_cast<QCheckBox *>(widget))
        w->click();
    else if (auto *w = qobject_cast<QComboBox *>(widget))
        w->setCurrentIndex(1);
    else if (auto *w = qobject_cast<QDoubleSpinBox *>(widget))
        w->setValue(expected.toDouble());
    else if (auto *w = qobject_cast<QSpinBox *>(widget))
        w->setValue(expected.toInt());
    else if (auto *w = qobject_cast<VFileChooser *>(widget))
        w->setFileName(expected.toString());
    else if (auto *w = qobject_cast<VClearLineEdit *>(widget))
        w->findChild<QAction *>(QStringLiteral("_q_qlineeditclearaction"))->trigger();
    else if (auto *w = qobject_cast<VDateEdit *>(widget))
        w->setDate(expected.toDate());
    else if (auto *w = qobject_cast<VLabelLineEdit *>(widget))
        w->setText(expected.toString());
    else if (auto *w = qobject_cast<VDoubleLineEdit *>(widget)) {
        // The text goes into the inner line edit, as if typed. The currency editor has no branch
        // of its own and has to pass through this one, or its expected 4.5 would never arrive.
        auto *edit = w->findChild<QLineEdit *>();
        edit->setText(expected.toString());
        // Setting the text does not finish the edit; Return does, and the widget keeps the focus.
        QTest::keyClick(edit, Qt::Key_Return);
    }
    else if (auto *w = qobject_cast<VImageFileLabel *>(widget))
        w->setFileName(expected.toString());

    // The clear button reports its clearing after the click has been handled.
    QTRY_COMPARE(mapped.value(), expected);
}

// Two separate reasons for a refusal: a mapped widget of a kind that the helper does not handle,
// and a kind it does handle that the mapper does not know.
void tst_VWidgets::connectMappedWidget_unknownOrUnmapped_false_data()
{
    QTest::addColumn<bool>("mapped");
    QTest::addColumn<bool>("knownKind");

    QTest::newRow("plain line edit, mapped") << true << false;
    QTest::newRow("spin box, not mapped") << false << true;
}

void tst_VWidgets::connectMappedWidget_unknownOrUnmapped_false()
{
    QFETCH(bool, mapped);
    QFETCH(bool, knownKind);

    // The cast gives both branches of the conditional the common type QWidget pointer, without
    // which it would not compile.
    QWidget *widget = knownKind ? static_cast<QWidget *>(new QSpinBox) : new QLineEdit;
    // The fixture owns its own line edit, which holds the only mapping in the unmapped case. The
    // widget under test has a separate owner, declared later, so it is deleted before the mapper.
    MappedEditor mappedEditor(new QLineEdit, 1);
    QScopedPointer<QWidget> owner(widget);
    if (mapped)
        mappedEditor.mapper.addMapping(widget, 0);
    QVERIFY(!VWidgets::connectMappedWidget(widget, &mappedEditor.mapper));
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        spin->setValue(9);
    else
        static_cast<QLineEdit *>(widget)->setText(QStringLiteral("9"));
    // After a refusal no connection may be left behind: the 9 set in the widget must not reach the
    // model.
    QCOMPARE(mappedEditor.value(), QVariant(1));
}

void tst_VWidgets::connectMappedWidget_fileChooserCommitsChangeAndClear()
{
    auto *chooser = new VFileChooser;
    MappedEditor mapped(chooser, QString());
    QVERIFY(VWidgets::connectMappedWidget(chooser, &mapped.mapper));
    // The spy starts after the mapping has loaded the start value, so it counts only what the two
    // changes below cause.
    QSignalSpy changed(&mapped.model, &QAbstractItemModel::dataChanged);
    chooser->setFileName(QStringLiteral("/a/b.txt"));
    QCOMPARE(mapped.value().toString(), QStringLiteral("/a/b.txt"));
    chooser->clearFile();
    QCOMPARE(mapped.value().toString(), QString());
    // One signal for the new name and one for the clearing: a change that was committed twice
    // would raise the count.
    QCOMPARE(changed.count(), 2);
}

void tst_VWidgets::connectMappedWidget_endsWithTheMapper()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 1);
    QSpinBox spin;
    // Allocated on the heap so that it can be deleted while the spin box lives on.
    auto *mapper = new QDataWidgetMapper;
    mapper->setModel(&model);
    mapper->addMapping(&spin, 0);
    mapper->toFirst();
    QVERIFY(VWidgets::connectMappedWidget(&spin, mapper));
    delete mapper;
    // The change must neither reach the deleted mapper nor the model, so the cell still holds 1.
    spin.setValue(4);
    QCOMPARE(model.data(model.index(0, 0)), QVariant(1));
}

// Marking replaces the whole style sheet and unmarking empties it. A style the widget had before,
// such as the green text here, is not brought back, and it is lost even if the widget was never
// marked invalid.
void tst_VWidgets::showWidgetInvalid_setsAndRemovesStyleSheet()
{
    QLineEdit edit;
    edit.setStyleSheet(QStringLiteral("color: green;"));
    VWidgets::showWidgetInvalid(&edit, true);
    QCOMPARE(edit.styleSheet(), QLatin1String(invalidStyleWidgets));
    VWidgets::showWidgetInvalid(&edit, false);
    QVERIFY(edit.styleSheet().isEmpty());

    edit.setStyleSheet(QStringLiteral("color: green;"));
    VWidgets::showWidgetInvalid(&edit, false);
    QVERIFY(edit.styleSheet().isEmpty());
}

void tst_VWidgets::findStandardColorName_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("name");

    QTest::newRow("red") << QColor(255, 0, 0) << "red";
    // Two standard names share this colour, and the helper has to settle on one: aqua here, and
    // fuchsia in the next row.
    QTest::newRow("aqua before cyan") << QColor(0, 255, 255) << "aqua";
    QTest::newRow("fuchsia before magenta") << QColor(255, 0, 255) << "fuchsia";
    // The red part matches a name, but the alpha of 128 does not, so no name may be returned.
    QTest::newRow("half-transparent red") << QColor(255, 0, 0, 128) << QString();
    QTest::newRow("no such name") << QColor(1, 2, 3) << QString();
}

void tst_VWidgets::findStandardColorName()
{
    QFETCH(QColor, colour);
    QFETCH(QString, name);
    const QString found = VWidgets::VFindStandardColorName(colour);
    QCOMPARE(found, name);
    // QString treats null and empty as equal, so the comparison above would accept an empty text.
    // This line requires a null string when there is no name.
    QCOMPARE(found.isNull(), name.isNull());
}

void tst_VWidgets::viewSelectionEnabledForEdit_keepsEditableRows()
{
    QStandardItemModel model(4, 3);
    // Only column 2 carries the role: row 1 is set to 0, while rows 0, 2 and 3 are set to 1.
    for (int row = 0; row < 4; ++row)
        model.setData(model.index(row, 2), row == 1 ? 0 : 1, VModelRoles::EditableRole);
    QTableView view;
    view.setModel(&model);
    // With nothing selected the answer is no, although editable rows exist.
    QVERIFY(!VWidgets::viewSelectionEnabledForEdit(&view, 2));

    // In this mode each selectRow() call adds to the selection, so rows 0, 1 and 3 end up
    // selected. Row 1 then drops out because its role is 0, and row 2 is missing because it was
    // not selected. The result lists the rows by their column 0 index, while the argument 2 names
    // the column from which the role is read.
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::MultiSelection);
    view.selectRow(0);
    view.selectRow(1);
    view.selectRow(3);
    QCOMPARE(VWidgets::viewSelectionEnabledForEditList(&view, 2),
             (QModelIndexList{model.index(0, 0), model.index(3, 0)}));
    QVERIFY(VWidgets::viewSelectionEnabledForEdit(&view, 2));
    // Column 1 has no editable answer at all.
    QVERIFY(!VWidgets::viewSelectionEnabledForEdit(&view, 1));
}

// A resource's icon is decoded once and shared; a file on disk may change, and is read again.
void tst_VWidgets::fileIcon_resourceReadOnceFileReadAfresh()
{
    const QString resource = QStringLiteral(":/images/open");
    const QIcon first = VWidgets::fileIcon(resource);
    QVERIFY(!first.isNull());
    // Equal cache keys mean that both icons share the same data, so the second call did not load
    // the resource anew.
    QCOMPARE(VWidgets::fileIcon(resource).cacheKey(), first.cacheKey());
    QCOMPARE(first.pixmap(16).toImage(), QIcon(resource).pixmap(16).toImage());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("icon.png"));
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(file, "PNG"));
    QCOMPARE(VWidgets::fileIcon(file).pixmap(16).toImage().pixel(8, 8), QColor(Qt::red).rgb());
    // The same path now holds a blue picture. An icon remembered by path would still be red at the
    // next check.
    picture.fill(Qt::blue);
    QVERIFY(picture.save(file, "PNG"));
    QCOMPARE(VWidgets::fileIcon(file).pixmap(16).toImage().pixel(8, 8), QColor(Qt::blue).rgb());
}

void tst_VWidgets::numberToPixMap_drawsCentred()
{
    const QPixmap square = VWidgets::numberToPixMap(7, 16, 16);
    QCOMPARE(square.size(), QSize(16, 16));
    const QImage image = square.toImage();
    // A transparent corner shows that the background is not filled, which paintedArea() relies on
    // to find the digit.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    const QRect digit = paintedArea(image);
    QVERIFY(!digit.isEmpty());
    // Compares the margins on both sides: a digit from column 4 to column 11 leaves 4 on the left
    // and 15 - 11 = 4 on the right. One pixel of difference is allowed here and two vertically,
    // since glyphs seldom fill their box evenly.
    QVERIFY(qAbs(digit.left() - (15 - digit.right())) <= 1);
    QVERIFY(qAbs(digit.top() - (15 - digit.bottom())) <= 2);

    // A taller box centres the digit lower: it runs off the bottom of the square pixmap.
    const QPixmap tall = VWidgets::numberToPixMap(7, 16, 32);
    QCOMPARE(tall.size(), QSize(16, 16));
    // With a height of 32 the middle of the box is at y 16, just below the last pixel row 15. Only
    // the upper part of the digit is visible, so it touches the bottom edge and starts lower than
    // in the square box.
    const QRect low = paintedArea(tall.toImage());
    QVERIFY(!low.isEmpty());
    QCOMPARE(low.bottom(), 15);
    QVERIFY(low.top() > digit.top());
}

void tst_VWidgets::popUpMessage_hidesItself()
{
    QWidget parent;
    // The call returns while the message is showing, and the box is found as a child of the given
    // parent.
    VWidgets::popUpMessage(QStringLiteral("Saved"), QStringLiteral("The file was saved."), 0,
                           &parent);
    auto *box = parent.findChild<QMessageBox *>();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Saved"));
    QCOMPARE(box->text(), QStringLiteral("The file was saved."));
    // Has to be checked before events are processed again: with a time of 0 the box may hide as
    // soon as the waiting check below runs the event loop.
    QVERIFY(box->isVisible());
    QTRY_VERIFY(!box->isVisible());
    // Hidden, not deleted: it stays with its parent.
    QCOMPARE(parent.findChild<QMessageBox *>(), box);
}

void tst_VWidgets::authAction_constructors()
{
    // Declared before the actions, so it outlives them. Each action leaves its parent when
    // destroyed; a parent destroyed first would try to delete objects that live on the stack.
    QObject owner;
    const QIcon icon(QStringLiteral(":/images/new"));
    VAuthAction plain(QStringLiteral("_New"), &owner);
    VAuthAction withText(QStringLiteral("_Copy"), &owner, QStringLiteral("Copy..."));
    VAuthAction withIcon(icon, QStringLiteral("_Edit"), &owner, QStringLiteral("Edit..."));

    QCOMPARE(plain.objectName(), QStringLiteral("_New"));
    QVERIFY(plain.text().isEmpty());
    QCOMPARE(withText.objectName(), QStringLiteral("_Copy"));
    QCOMPARE(withText.text(), QStringLiteral("Copy..."));
    QCOMPARE(withIcon.objectName(), QStringLiteral("_Edit"));
    QCOMPARE(withIcon.text(), QStringLiteral("Edit..."));
    QVERIFY(!withIcon.icon().isNull());
    for (VAuthAction *action : {&plain, &withText, &withIcon}) {
        // An action counts as authorised from the start, whichever constructor made it.
        QVERIFY(action->authorized());
        QCOMPARE(action->parent(), &owner);
    }
}

CORVANE_TEST_MAIN(tst_VWidgets)
#include "tst_vwidgets.moc"
