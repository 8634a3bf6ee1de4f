#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "testmain.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#endif

class tst_ModalAnswerer : public QObject
{
    Q_OBJECT

private slots:
    void messageBox_pressesStandardButton_data();
    void messageBox_pressesStandardButton();
    void dialog_pressesButtonByText();
    void handler_receivesModalWidget();
    void fileDialog_choosesTypedName_data();
    void fileDialog_choosesTypedName();
    void programFolder_isPrivateAndWritable();
};

void tst_ModalAnswerer::messageBox_pressesStandardButton_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("yes") << int(QMessageBox::Yes);
    QTest::newRow("no") << int(QMessageBox::No);
}

void tst_ModalAnswerer::messageBox_pressesStandardButton()
{
    QFETCH(int, button);
    CorvaneTest::ModalAnswerer answer{QMessageBox::StandardButton(button)};
    const int result = QMessageBox::question(nullptr, QStringLiteral("Title"), QStringLiteral("Go on?"),
                                             QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(result, button);
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Title"));
    QCOMPARE(answer.text(), QStringLiteral("Go on?"));
    QCOMPARE(answer.icon(), QMessageBox::Question);
}

void tst_ModalAnswerer::dialog_pressesButtonByText()
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    CorvaneTest::ModalAnswerer answer(QStringLiteral("Cancel"));
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(answer.answeredCount(), 1);
}

void tst_ModalAnswerer::handler_receivesModalWidget()
{
    QString seen;
    CorvaneTest::ModalAnswerer answer([&seen](QWidget *w) {
        seen = w->windowTitle();
        qobject_cast<QDialog *>(w)->accept();
    });
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Properties"));
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(seen, QStringLiteral("Properties"));
}

void tst_ModalAnswerer::fileDialog_choosesTypedName_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("nameFocused");
    // The dialog's name field takes the focus when its window becomes active, before or after
    // the answer: both orders, chosen here.
    QTest::newRow("open, name field focused") << false << true;
    QTest::newRow("open, file list focused") << false << false;
    QTest::newRow("save, name field focused") << true << true;
    QTest::newRow("save, file list focused") << true << false;
}

void tst_ModalAnswerer::fileDialog_choosesTypedName()
{
    QFETCH(bool, save);
    QFETCH(bool, nameFocused);
    QTemporaryDir dir;
    const QString proposed = dir.filePath(QStringLiteral("proposed.txt"));
    const QString path = dir.filePath(QStringLiteral("chosen.txt"));
    for (const QString &name : {proposed, path}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QWidget *focus = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!nameFocused) {
            const auto views = dialog->findChildren<QAbstractItemView *>();
            const auto shown = std::find_if(views.begin(), views.end(), [](QWidget *w) { return w->isVisible(); });
            focus = shown == views.end() ? nullptr : *shown;
        }
        QVERIFY(focus);
        focus->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(focus->hasFocus());
        CorvaneTest::chooseInFileDialog(dialog, path);
        QVERIFY(!dialog->isVisible());
    });
    const QString chosen = save ? QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save"), proposed, QString(), nullptr,
                                                               QFileDialog::DontConfirmOverwrite)
                                : QFileDialog::getOpenFileName(nullptr, QStringLiteral("Open"), proposed);
    QVERIFY(answer.answered());
    QCOMPARE(chosen, path);
}

void tst_ModalAnswerer::programFolder_isPrivateAndWritable()
{
    CorvaneTest::ProgramFolder inner;
    QCOMPARE(VCore::programFolder(), inner.path());
    const QString file = inner.writeFile(QStringLiteral("data/a.txt"), "x");
    QVERIFY(QFile::exists(file));
}

CORVANE_TEST_MAIN(tst_ModalAnswerer)
#include "tst_modalanswerer.moc"
