/*
 * Builds the edit widgets of six tables and checks the table, view, delegate, hidden columns and
 * button texts of each, then tries settings, new records and typed quotes on single tables. The
 * widgets get no table argument, so the tests compare the view's model with singletons and with
 * three global tables that initTestCase() creates and cleanupTestCase() deletes. These tables live
 * through the whole run, so a test that adds a record removes it again, and the one that sets
 * editAll ends by clearing it.
 */
#ifndef Q_MOC_RUN
#include "audiosystemsmodel.h"
#include "audiosystemstableeditwidget.h"
#include "audiosystemstableview.h"
#include "bluetoothdevices.h"
#include "bluetoothdevicestableeditwidget.h"
#include "bluetoothdevicestableview.h"
#include "lowimpedanceintercomsmodel.h"
#include "lowimpedanceintercomstableeditwidget.h"
#include "musicsystemsmodel.h"
#include "musicsystemstableeditwidget.h"
#include "nonaircraftradios.h"
#include "nonaircraftradiostableeditwidget.h"
#include "nonaircraftradiostableview.h"
#include "serialdatadevices.h"
#include "serialdatadevicestableeditwidget.h"
#include "serialdatadevicestableview.h"
#include "modalanswerer.h"
#include "testmain.h"
#include "vcore.h"

#include <QAbstractProxyModel>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <functional>
#endif

using WidgetFactory = std::function<TableEditWidget *()>;
using ModelGetter = std::function<QAbstractItemModel *()>;
// QtTest keeps the values of a data row by their meta type, so a std::function type has to be
// declared before it can serve as a column.
Q_DECLARE_METATYPE(WidgetFactory)
Q_DECLARE_METATYPE(ModelGetter)

namespace {

// Finds a button by its exact tool tip, looking through nested children too. The result is null
// when nothing matches, so callers verify it before they click.
QPushButton *buttonWithToolTip(const QWidget &widget, const QString &toolTip)
{
    for (QPushButton *button : widget.findChildren<QPushButton *>()) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

} // namespace

class tst_CsvTableEditWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void editWidget_showsItsTable_data();
    void editWidget_showsItsTable();
    void view_showsIdColumnOnlyWithEditAll_data();
    void view_showsIdColumnOnlyWithEditAll();
    void newButton_addsUserRecord();
    void typedBareQuote_refusedWithMessage_data();
    void typedBareQuote_refusedWithMessage();
};

// Removing the folder has to come before the tables are built, because a table reads its file when
// it is created.
void tst_CsvTableEditWidgets::initTestCase()
{
    // No data files: every table starts empty and still has its fixed columns.
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
    // The widgets find their tables through these globals, so they must be set before the first
    // widget is made.
    g_bluetoothDevices = new BluetoothDevices;
    g_nonAircraftRadios = new NonAircraftRadios;
    g_serialDataDevices = new SerialDataDevices;
}

void tst_CsvTableEditWidgets::cleanupTestCase()
{
    AudioSystemsModel::destroyInstance();
    MusicSystemsModel::destroyInstance();
    LowImpedanceIntercomsModel::destroyInstance();
    delete g_bluetoothDevices;
    delete g_nonAircraftRadios;
    delete g_serialDataDevices;
    g_bluetoothDevices = nullptr;
    g_nonAircraftRadios = nullptr;
    g_serialDataDevices = nullptr;
}

// Factory and getter are functions, so filling the data rows creates no widget and no singleton.
// The view's class and its object name are separate columns because the music and intercom widgets
// are expected to reuse AudioSystemsTableView under a name of their own.
void tst_CsvTableEditWidgets::editWidget_showsItsTable_data()
{
    QTest::addColumn<WidgetFactory>("factory");
    QTest::addColumn<ModelGetter>("table");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<QString>("viewName");
    QTest::addColumn<QString>("delegateClass");
    // Lists the columns expected to be hidden. Column 0 is left out because its visibility depends
    // on editAll and has its own test.
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QString>("newToolTip");

    const QString audioView = QStringLiteral("AudioSystemsTableView");
    const QString audioDelegate = QStringLiteral("AudioSystemsTableViewDelegate");
    const QString plainDelegate = QStringLiteral("QStyledItemDelegate");
    QTest::newRow("audio systems")
        << WidgetFactory([] { return new AudioSystemsTableEditWidget; })
        << ModelGetter([] { return AudioSystemsModel::instance(); })
        << "AudioSystemsTableEditWidget" << audioView << audioView << audioDelegate << QList<int> { 1, 13 }
        << "New Aircraft Audio System";
    QTest::newRow("music systems")
        << WidgetFactory([] { return new MusicSystemsTableEditWidget; })
        << ModelGetter([] { return MusicSystemsModel::instance(); })
        << "MusicSystemsTableEditWidget" << audioView << "MusicSystemsTableView" << audioDelegate
        << QList<int> { 1, 13 } << "New Aircraft Music System";
    QTest::newRow("intercoms")
        << WidgetFactory([] { return new LowImpedanceIntercomsTableEditWidget; })
        << ModelGetter([] { return LowImpedanceIntercomsModel::instance(); })
        << "LowImpedanceIntercomsTableEditWidget" << audioView << "LowImpedanceIntercomsTableView" << audioDelegate
        << QList<int> { 1, 13 } << "New Intercom";
    // The plain delegate is Qt's own class, so this row also checks that the Bluetooth view has no
    // delegate subclass with a class name of its own.
    QTest::newRow("bluetooth devices")
        << WidgetFactory([] { return new BluetoothDevicesTableEditWidget; })
        << ModelGetter([] { return g_bluetoothDevices; })
        << "BluetoothDevicesTableEditWidget" << "BluetoothDevicesTableView" << "BluetoothDevicesTableView"
        << plainDelegate << QList<int> { 1 } << "New Bluetooth Device";
    QTest::newRow("non-aircraft radios")
        << WidgetFactory([] { return new NonAircraftRadiosTableEditWidget; })
        << ModelGetter([] { return g_nonAircraftRadios; })
        << "NonAircraftRadiosTableEditWidget" << "NonAircraftRadiosTableView" << "NonAircraftRadiosTableView"
        << "NonAircraftRadiosTableViewDelegate" << QList<int> { 1, 11 } << "New Radio";
    QTest::newRow("serial data devices")
        << WidgetFactory([] { return new SerialDataDevicesTableEditWidget; })
        << ModelGetter([] { return g_serialDataDevices; })
        << "SerialDataDevicesTableEditWidget" << "SerialDataDevicesTableView" << "SerialDataDevicesTableView"
        << plainDelegate << QList<int> { 1 } << "New Serial Data Device";
}

void tst_CsvTableEditWidgets::editWidget_showsItsTable()
{
    QFETCH(WidgetFactory, factory);
    QFETCH(ModelGetter, table);
    QFETCH(QString, objectName);
    QFETCH(QString, viewClass);
    QFETCH(QString, viewName);
    QFETCH(QString, delegateClass);
    QFETCH(QList<int>, hidden);
    QFETCH(QString, newToolTip);

    QScopedPointer<TableEditWidget> widget(factory());
    QCOMPARE(widget->objectName(), objectName);
    // Exactly one view must exist, or the checks below could be looking at the wrong one.
    const auto views = widget->findChildren<VTableView *>();
    QCOMPARE(views.size(), 1);
    VTableView *view = views.first();
    QCOMPARE(QString::fromLatin1(view->metaObject()->className()), viewClass);
    QCOMPARE(view->objectName(), viewName);
    QCOMPARE(view->model(), table());
    QCOMPARE(view->editTriggers(), QAbstractItemView::DoubleClicked);
    QCOMPARE(QString::fromLatin1(view->itemDelegate()->metaObject()->className()), delegateClass);
    // Hidden and visible columns are both checked. The radios have 12 columns and the list 1, 11,
    // so columns 2 to 10 must be visible. The column number is the failure message.
    for (int column = 1; column < table()->columnCount(); ++column)
        QVERIFY2(view->isColumnHidden(column) == hidden.contains(column), qPrintable(QString::number(column)));

    QStringList toolTips;
    for (QPushButton *button : widget->findChildren<QPushButton *>())
        toolTips << button->toolTip();
    // Finding the specific text is not enough: a button still carrying the general text must not
    // be there either.
    QVERIFY(toolTips.contains(newToolTip));
    QVERIFY(!toolTips.contains(QStringLiteral("New record")));
}

// In the first two rows the saved state and the present flag disagree, which shows that the flag
// wins over what was saved.
void tst_CsvTableEditWidgets::view_showsIdColumnOnlyWithEditAll_data()
{
    QTest::addColumn<bool>("savedWithEditAll");
    QTest::addColumn<bool>("editAll");
    QTest::newRow("saved shown, now off") << true << false;
    QTest::newRow("saved hidden, now on") << false << true;
    QTest::newRow("saved shown, still on") << true << true;
}

void tst_CsvTableEditWidgets::view_showsIdColumnOnlyWithEditAll()
{
    QFETCH(bool, savedWithEditAll);
    QFETCH(bool, editAll);

    // The flag belongs to the shared table, not to the widget, so it is set before the widget that
    // should react to it is built.
    g_bluetoothDevices->editAll = savedWithEditAll;
    {
        // The inner scope destroys this widget before the next one is made, so its column state
        // can reach the second widget only through the saved settings.
        BluetoothDevicesTableEditWidget widget;
        widget.readSettings();
        widget.saveSettings();
    }
    g_bluetoothDevices->editAll = editAll;
    BluetoothDevicesTableEditWidget widget;
    widget.readSettings();
    auto *view = widget.findChild<VTableView *>();
    // The expected result depends on the present flag alone. With true saved and false now, the
    // column must be hidden although it was saved as visible.
    QCOMPARE(view->isColumnHidden(CvnCsvModel::IdColumn), !editAll);
    QVERIFY(view->isColumnHidden(CvnCsvModel::NameColumn));
    g_bluetoothDevices->editAll = false;
}

void tst_CsvTableEditWidgets::newButton_addsUserRecord()
{
    NonAircraftRadiosTableEditWidget widget;
    auto *view = widget.findChild<VTableView *>();
    QPushButton *newButton = buttonWithToolTip(widget, QStringLiteral("New Radio"));
    QPushButton *saveButton = buttonWithToolTip(widget, QStringLiteral("Save changes"));
    QVERIFY(newButton && saveButton);
    // The count before the click is also the row where the new record must appear, since it is
    // appended.
    const int rows = g_nonAircraftRadios->rowCount();
    newButton->click();

    QCOMPARE(g_nonAircraftRadios->rowCount(), rows + 1);
    const QModelIndex current = view->currentIndex();
    QCOMPARE(current.row(), rows);
    // The current cell is the new record's id. The table has no user records yet, so numbering
    // starts at 200.
    QCOMPARE(current.data(Qt::EditRole).toInt(), 200);
    QCOMPARE(g_nonAircraftRadios->index(rows, 4).data().toString(), QStringLiteral("Transceiver"));
    QVERIFY(saveButton->isEnabled());
    // Leaves the shared table as it was, so that later tests do not meet this record.
    g_nonAircraftRadios->removeRows(rows, 1, QModelIndex());
}

// The main Return key and the keypad Enter are different key codes, and both must end the edit in
// the same way.
void tst_CsvTableEditWidgets::typedBareQuote_refusedWithMessage_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// A user types a company with double quotes into the table: the table says it cannot keep
// them, and the cell keeps its text; the backslash form is taken.
void tst_CsvTableEditWidgets::typedBareQuote_refusedWithMessage()
{
    QFETCH(int, key);
    NonAircraftRadiosTableEditWidget widget;
    auto *view = widget.findChild<VTableView *>();
    QPushButton *newButton = buttonWithToolTip(widget, QStringLiteral("New Radio"));
    QVERIFY(view && newButton);
    // The test sends real mouse and key events and looks for the focus widget, so the window has
    // to be on screen first.
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const int row = g_nonAircraftRadios->rowCount();
    QTest::mouseClick(newButton, Qt::LeftButton);
    QCOMPARE(g_nonAircraftRadios->rowCount(), row + 1);
    // A failing check returns at once, so a guard removes the row on every way out. It is declared
    // after the widget and therefore runs while the widget still exists.
    const auto removeRow = qScopeGuard([row] { g_nonAircraftRadios->removeRows(row, 1, QModelIndex()); });
    // A persistent index stays with its cell if rows move while the test runs.
    const QPersistentModelIndex company = g_nonAircraftRadios->index(row, 2);
    // Double-clicks the company cell, types the text over it and ends with the row's key.
    const auto typeInto = [&](const QString &text) -> bool {
        widget.activateWindow();
        // QVERIFY returns without a value and so does not fit a lambda that returns bool. Failure
        // is passed back as false, and the caller verifies it.
        if (!QTest::qWaitForWindowActive(&widget))
            return false;
        // The view accepts only indexes of its own model, so the cell is mapped when a proxy sits
        // between view and table and used directly otherwise.
        const auto *proxy = qobject_cast<QAbstractProxyModel *>(view->model());
        const QModelIndex cell = proxy ? proxy->mapFromSource(company) : QModelIndex(company);
        // Scrolling comes before the position is taken, because a cell out of sight has no point
        // that can be clicked.
        view->scrollTo(cell);
        // A double click: press and release, then the second press as a double click.
        const QPoint centre = view->visualRect(cell).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QLineEdit *editor = nullptr;
        // The editor opens through events, so this polls until a line edit has the focus. A null
        // cast result counts as not yet, and running out of time as failure.
        if (!QTest::qWaitFor([&] { return (editor = qobject_cast<QLineEdit *>(QApplication::focusWidget())); }))
            return false;
        // Selecting everything first makes the typed text replace the old text instead of adding
        // to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key(key));
        return true;
    };

    {
        // The answerer must be in place before typing, as a modal message needs its answer before
        // the test can go on. Its scope ends before the second text, for which no message is
        // expected.
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        QVERIFY(typeInto(QStringLiteral("He said \"hi\"")));
        QTRY_VERIFY(answer.answered());
        QCOMPARE(answer.title(), QStringLiteral("Invalid Entry"));
        QCOMPARE(answer.text(),
                 QStringLiteral("Double quotes (\") cannot be stored in this table.\nUse single quotes (') instead."));
    }
    // "Company" is the text a new record starts with, so the refused entry left nothing behind.
    QCOMPARE(company.data(Qt::EditRole).toString(), QStringLiteral("Company"));

    QVERIFY(typeInto(QStringLiteral("He said \\\"hi\\\"")));
    // The backslashes are part of the stored text. Qt may commit an edit ended by Return or Enter
    // only once events run, so the comparison is retried.
    QTRY_COMPARE(company.data(Qt::EditRole).toString(), QStringLiteral("He said \\\"hi\\\""));
}

CORVANE_TEST_MAIN(tst_CsvTableEditWidgets)
#include "tst_csvtableeditwidgets.moc"
