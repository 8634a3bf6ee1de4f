#include "modalanswerer.h"
#include "rtformdialog.h"
#include "rtsfile.h"
#include "rtstableeditwidget.h"
#include "rtstablemodel.h"
#include "testmain.h"
#include "vcore.h"
#include "vtableview.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QtTest>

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
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox *>(w))
            delete w;
    RtsFile::destroyInstance();
}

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
    while (table->rowCount() < 255)
        QVERIFY(table->insertRows(table->rowCount(), 1));
    RtsTableEditWidget widget;
    QStringList classes;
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
        line->setText(QStringLiteral("AAAA First"));
        form->commitData(line);
        form->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QMetaObject::invokeMethod(&widget, "editClicked");
    QVERIFY(answerer.answered());
    QCOMPARE(table->index(row, 1).data(Qt::EditRole).toString(), QStringLiteral("AAAA First"));

    const QModelIndex after = proxy->mapFromSource(table->index(row, 1));
    QVERIFY(after.row() != before.row());
    QCOMPARE(view->currentIndex(), after);
}

CORVANE_TEST_MAIN(tst_RtsTableEditWidget)
#include "tst_rtstableeditwidget.moc"
