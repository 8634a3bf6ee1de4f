/*
 * Tests RtsTableEditWidget together with the form it opens and the files it saves to. The
 * newClicked and editClicked slots are invoked by name and do not return until the modal form
 * closes, so a ModalAnswerer is created first and acts on the form in the meantime. The view shows
 * the table through a sorting proxy, so tests name a radio by its row in RtsTableModel and map
 * that to the view. Whether a radio really reached the disk is checked by destroying RtsFile and
 * loading again, which also makes every table pointer taken before that stale.
 */
#ifndef Q_MOC_RUN
#include "formkeys.h"
#include "modalanswerer.h"
#include "rtformdialog.h"
#include "rtsfile.h"
#include "rtstableeditwidget.h"
#include "rtstablemodel.h"
#include "testmain.h"
#include "vcore.h"
#include "vtableview.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QtTest>
#endif

class tst_RtsTableEditWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newOnFullTable_opensNoForm();
    void cancelOnNewRadio_leavesTable();
    void okOnNewRadio_savesFilesAndShowsBox();
    void editedRadio_staysCurrentAfterSorting();
    void keys_saveOnlyValidRadios_data();
    void keys_saveOnlyValidRadios();

private:
    static QMessageBox *savedBox();
    QPushButton *newButton(RtsTableEditWidget &widget) const
    {
        return widget.findChildren<QPushButton *>().value(0);
    }
};

void tst_RtsTableEditWidget::init()
{
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
    RtsFile::instance()->openFiles();
}

void tst_RtsTableEditWidget::cleanup()
{
    // A box can still be open when a test ends, and savedBox() in the next test would find it.
    // topLevelWidgets() returns a list of its own, so deleting widgets does not change what the
    // loop walks over.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox *>(w))
            delete w;
    RtsFile::destroyInstance();
}

// Searches all top-level windows by title, as the widget hands out no pointer to the box. A box
// that has been hidden but not yet deleted does not count, and null means that none is showing.
QMessageBox *tst_RtsTableEditWidget::savedBox()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (box && box->isVisible() && box->windowTitle() == QLatin1String("File Saved"))
            return box;
    }
    return nullptr;
}

void tst_RtsTableEditWidget::newOnFullTable_opensNoForm()
{
    RtsTableModel *table = RtsTableModel::instance();
    // Rows are added one at a time up to 255, and a refused insertion ends the test instead of
    // looping forever.
    while (table->rowCount() < 255)
        QVERIFY(table->insertRows(table->rowCount(), 1));
    RtsTableEditWidget widget;
    QStringList classes;
    // Closes whatever modal window appears, so an unexpected form cannot block the test, and
    // records its class. The check at the end then shows whether a form was opened.
    CorvaneTest::ModalAnswerer answerer([&classes](QWidget *modal) {
        classes << QString::fromLatin1(modal->metaObject()->className());
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(QMessageBox::Ok)->click();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    QMetaObject::invokeMethod(&widget, "newClicked");
    QCOMPARE(table->rowCount(), 255);
    QVERIFY(!classes.contains(QStringLiteral("RtFormDialog")));
}

void tst_RtsTableEditWidget::cancelOnNewRadio_leavesTable()
{
    RtsTableModel *table = RtsTableModel::instance();
    const int rows = table->rowCount();
    RtsTableEditWidget widget;
    QSignalSpy after(&widget, &RtsTableEditWidget::afterEditRecord);
    CorvaneTest::ModalAnswerer answerer(QStringLiteral("Cancel"));
    QMetaObject::invokeMethod(&widget, "newClicked");
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.widgetClass(), QStringLiteral("RtFormDialog"));
    QCOMPARE(table->rowCount(), rows);
    // The signal comes once even after Cancel, and its third argument is then false.
    QCOMPARE(after.count(), 1);
    QCOMPARE(after.at(0).at(2).toBool(), false);
    QVERIFY(!savedBox());
}

void tst_RtsTableEditWidget::okOnNewRadio_savesFilesAndShowsBox()
{
    RtsTableModel *table = RtsTableModel::instance();
    const int rows = table->rowCount();
    RtsTableEditWidget widget;
    CorvaneTest::ModalAnswerer answerer(QStringLiteral("OK"));
    QMetaObject::invokeMethod(&widget, "newClicked");
    QVERIFY(answerer.answered());
    QCOMPARE(table->rowCount(), rows + 1);

    QMessageBox *box = savedBox();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Radios Data Saved"));
    // Keeps the event loop running for up to five seconds. Nobody clicks the box, so it has to
    // close by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!savedBox(), 5000);

    // The new radio is in the user file on disk: a fresh read finds it again.
    RtsFile::destroyInstance();
    RtsFile::instance()->openFiles();
    QCOMPARE(RtsTableModel::instance()->rowCount(), rows + 1);
}

void tst_RtsTableEditWidget::editedRadio_staysCurrentAfterSorting()
{
    RtsTableModel *table = RtsTableModel::instance();
    const int row = table->rowCount();
    QVERIFY(table->insertRows(row, 1));
    QVERIFY(RtsFile::instance()->saveFiles());

    RtsTableEditWidget widget;
    auto *view = widget.findChild<VTableView *>();
    QVERIFY(view);
    // Column 1 is the manufacturer, so changing that name can move the row within the view.
    view->sortByColumn(1, Qt::AscendingOrder);
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(view->model());
    QVERIFY(proxy);
    const QModelIndex before = proxy->mapFromSource(table->index(row, 1));
    QVERIFY(before.isValid());
    view->setCurrentIndex(before);

    CorvaneTest::ModalAnswerer answerer([](QWidget *modal) {
        auto *form = qobject_cast<RtFormDialog *>(modal);
        QVERIFY(form);
        auto *line = form->findChild<QLineEdit *>(QStringLiteral("manufacturerEdit"));
        QVERIFY(line);
        // Chosen to sort ahead of New Rt, the name the inserted radio starts with.
        line->setText(QStringLiteral("AAAA First"));
        form->commitData(line);
        form->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QMetaObject::invokeMethod(&widget, "editClicked");
    QVERIFY(answerer.answered());
    // The row in the source model stays the same; only the position in the proxy changes.
    QCOMPARE(table->index(row, 1).data(Qt::EditRole).toString(), QStringLiteral("AAAA First"));

    const QModelIndex after = proxy->mapFromSource(table->index(row, 1));
    // Proves that the edit moved the row. Without this, the check of the current index could pass
    // although nothing was sorted.
    QVERIFY(after.row() != before.row());
    QCOMPARE(view->currentIndex(), after);
}

namespace {

// The user's radios as the files on disk hold them, "manufacturer|model|receive level".
QStringList savedUserRadios()
{
    // Dropping the singleton discards all unsaved changes, so the list built below comes from disk
    // alone.
    RtsFile::destroyInstance();
    RtsFile::instance()->openFiles();
    RtsTableModel *table = RtsTableModel::instance();
    QStringList radios;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QModelIndex index = table->index(row, 0);
        // Built-in radios are skipped. The receive level appears without trailing zeros, so the
        // 1.00 of a new radio reads as 1 in the expected lists.
        if (!table->isBaseRt(index))
            radios << QStringLiteral("%1|%2|%3").arg(table->rtName(index), table->rtModel(index))
                          .arg(table->rxLevel(index));
    }
    return radios;
}

} // namespace

void tst_RtsTableEditWidget::keys_saveOnlyValidRadios_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("stayedOpen");
    QTest::addColumn<QStringList>("saved");

    // One user radio is saved, "New Rt" "Model": a new radio starts as its duplicate. Refused
    // rows first make a valid change that enables OK, as the user would.
    const QStringList unchanged{"New Rt|Model|1"};
    // Return and the keypad's Enter are separate keys in Qt, so each case runs once with either of
    // them.
    for (const QString &key : {QStringLiteral("{Return}"), QStringLiteral("{Enter}")}) {
        const auto add = [&key](const char *name, bool edit, QStringList steps, bool stayedOpen,
                                const QStringList &saved) {
            // The steps were passed by value, so putting in the key changes only this row's copy.
            steps.replaceInStrings(QStringLiteral("{Key}"), key);
            QTest::addRow("%s, %s", name, qPrintable(key)) << edit << steps << stayedOpen << saved;
        };
        // The first press meets a duplicate and must not close the form. Once the manufacturer is
        // Acme, the second press saves, leaving two user radios.
        add("new", false,
            {"{Key}", "{Click manufacturerEdit}", "{SelectAll}", "Acme", "{Key}"}, false,
            {"New Rt|Model|1", "Acme|Model|1"});
        // Acme removes the duplicate first, so the level of 99, above the limit of 10, is the only
        // thing left to refuse.
        add("new, receive level 99", false,
            {"{Click manufacturerEdit}", "{SelectAll}", "Acme", "{Click rxLevelEdit}",
             "{SelectAll}", "99", "{Key}"},
            true, unchanged);
        add("edit", true, {"{Click rxLevelEdit}", "{SelectAll}", "5", "{Key}"}, false,
            {"New Rt|Model|5"});
        // The level of 5 is a valid change, but the empty manufacturer blocks the whole record, so
        // the file keeps level 1.
        add("edit, manufacturer emptied", true,
            {"{Click rxLevelEdit}", "{SelectAll}", "5", "{Click manufacturerEdit}",
             "{SelectAll}", "{Delete}", "{Key}"},
            true, unchanged);
    }
}

// As a user at the keyboard: one press saves a valid radio; an invalid one is never saved and
// its form stays open (the test then cancels it).
void tst_RtsTableEditWidget::keys_saveOnlyValidRadios()
{
    QFETCH(bool, edit);
    QFETCH(QStringList, steps);
    QFETCH(bool, stayedOpen);
    QFETCH(QStringList, saved);

    RtsTableModel *table = RtsTableModel::instance();
    const int row = table->rowCount();
    QVERIFY(table->insertRows(row, 1));
    // Saved beforehand so that the radio is on disk and appears in the expected list even when the
    // form refuses the input.
    QVERIFY(RtsFile::instance()->saveFiles());

    RtsTableEditWidget widget;
    widget.show();
    auto *view = widget.findChild<VTableView *>();
    QVERIFY(view);
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(view->model());
    QVERIFY(proxy);
    // Edit works on the view's current row, and the view uses proxy indexes, so the source index
    // has to be mapped.
    view->setCurrentIndex(proxy->mapFromSource(table->index(row, 1)));

    bool open = false;
    {
        // The inner block limits the answerer to this one form, so it is gone before the files are
        // loaded again.
        CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
            auto *form = qobject_cast<RtFormDialog *>(modal);
            QVERIFY(form);
            CorvaneTest::answerByKeys(form, form->findChild<QComboBox *>(), steps, &open);
        });
        QMetaObject::invokeMethod(&widget, edit ? "editClicked" : "newClicked");
        QVERIFY(answer.answered());
    }
    QCOMPARE(open, stayedOpen);
    // Comes last because it destroys and rebuilds the table, after which neither the table pointer
    // nor the proxy may be used.
    QCOMPARE(savedUserRadios(), saved);
}

CORVANE_TEST_MAIN(tst_RtsTableEditWidget)
#include "tst_rtstableeditwidget.moc"
