#include "productconfigswidget.h"
#include "modalanswerer.h"
#include "productsfile.h"
#include "productsmodel.h"
#include "testmain.h"
#include "vabstractviewwidget.h"
#include "vauthaction.h"
#include "vcrudtoolbar.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

// Presses a button of the form's button box.
std::function<void(QWidget *)> pressButton(QDialogButtonBox::StandardButton which)
{
    return [which](QWidget *form) {
        auto *box = form->findChild<QDialogButtonBox *>();
        QVERIFY(box);
        if (which == QDialogButtonBox::Ok) {
            // Change the hardware configuration and leave the field.
            const QList<QLineEdit *> edits = form->findChildren<QLineEdit *>();
            QVERIFY(edits.size() >= 4);
            QLineEdit *hardware = edits.at(3);
            hardware->setText(QStringLiteral("3"));
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(hardware, &out);
        }
        QPushButton *button = box->button(which);
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        button->click();
    };
}

} // namespace

class tst_ProductConfigsWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void delete_rewritesFileWithoutDeletedRecord();
    void edit_cancelSavesNothingOkRewritesFile();

private:
    QByteArray savedFile() const;

    QTemporaryDir *m_dir = nullptr;
    QString m_previousDir;
};

void tst_ProductConfigsWidget::init()
{
    m_previousDir = QDir::currentPath();
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("corvanedat")));
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void tst_ProductConfigsWidget::cleanup()
{
    ProductsFile::destroyInstance();
    ProductsModel::destroyInstance();
    QDir::setCurrent(m_previousDir);
    delete m_dir;
    m_dir = nullptr;
}

QByteArray tst_ProductConfigsWidget::savedFile() const
{
    QFile file(m_dir->filePath(QStringLiteral("corvanedat/products.dat")));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void tst_ProductConfigsWidget::delete_rewritesFileWithoutDeletedRecord()
{
    // No list on disk yet: the list starts empty.
    ProductsFile::instance();
    ProductsModel *model = ProductsModel::instance();
    QCOMPARE(model->rowCount(), 0);
    const QStringList products = {QStringLiteral("VA39-001"), QStringLiteral("VA40-777")};
    for (const QString &product : products) {
        const int row = model->rowCount();
        QVERIFY(model->insertRows(row, 1));
        model->setData(model->index(row, 0), product);
        model->setData(model->index(row, 1), QStringLiteral("A"));
        model->setData(model->index(row, 2), QStringLiteral("C"));
        model->setData(model->index(row, 3), QStringLiteral("2"));
    }
    QVERIFY(model->submit());

    ProductConfigsWidget widget;
    widget.show();
    VAbstractViewWidget *viewWidget = widget.findChild<VAbstractViewWidget *>();
    QVERIFY(viewWidget);
    QAbstractItemView *view = viewWidget->view();
    QCOMPARE(view->model()->rowCount(), 2);
    QVERIFY(savedFile().isEmpty());

    // Select the first product's row and delete it.
    int row = -1;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        if (view->model()->index(r, 0).data().toString() == products.at(0))
            row = r;
    }
    QVERIFY(row >= 0);
    view->selectionModel()->select(view->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->setCurrentIndex(view->model()->index(row, 0));
    {
        CorvaneTest::ModalAnswerer answer(QMessageBox::Yes, 2);
        viewWidget->toolBar()->deleteAction()->trigger();
    }

    QCOMPARE(model->rowCount(), 1);
    const QByteArray saved = savedFile();
    QVERIFY2(saved.contains("VA40-777"), saved.constData());
    QVERIFY2(!saved.contains("VA39-001"), saved.constData());
}

void tst_ProductConfigsWidget::edit_cancelSavesNothingOkRewritesFile()
{
    ProductsFile::instance();
    ProductsModel *model = ProductsModel::instance();
    QVERIFY(model->insertRows(0, 1));
    model->setData(model->index(0, 0), QStringLiteral("VA39-001"));
    model->setData(model->index(0, 1), QStringLiteral("A"));
    model->setData(model->index(0, 2), QStringLiteral("C"));
    model->setData(model->index(0, 3), QStringLiteral("2"));
    QVERIFY(model->submit());

    ProductConfigsWidget widget;
    widget.show();
    VAbstractViewWidget *viewWidget = widget.findChild<VAbstractViewWidget *>();
    QVERIFY(viewWidget);
    QAbstractItemView *view = viewWidget->view();
    view->selectionModel()->select(view->model()->index(0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->setCurrentIndex(view->model()->index(0, 0));

    {
        CorvaneTest::ModalAnswerer answer(pressButton(QDialogButtonBox::Cancel));
        viewWidget->toolBar()->editAction()->trigger();
        QVERIFY(answer.answered());
    }
    QVERIFY(savedFile().isEmpty());

    {
        CorvaneTest::ModalAnswerer answer(pressButton(QDialogButtonBox::Ok));
        viewWidget->toolBar()->editAction()->trigger();
        QVERIFY(answer.answered());
    }
    const QByteArray saved = savedFile();
    QVERIFY2(saved.contains("VA39-001"), saved.constData());
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("3"));
}

CORVANE_TEST_MAIN(tst_ProductConfigsWidget)
#include "tst_productconfigswidget.moc"
