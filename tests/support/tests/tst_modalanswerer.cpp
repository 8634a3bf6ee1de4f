#include "modalanswerer.h"
#include "testmain.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

class tst_ModalAnswerer : public QObject
{
    Q_OBJECT

private slots:
    void messageBox_pressesStandardButton_data();
    void messageBox_pressesStandardButton();
    void dialog_pressesButtonByText();
    void handler_receivesModalWidget();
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

void tst_ModalAnswerer::programFolder_isPrivateAndWritable()
{
    CorvaneTest::ProgramFolder inner;
    QCOMPARE(VCore::programFolder(), inner.path());
    const QString file = inner.writeFile(QStringLiteral("data/a.txt"), "x");
    QVERIFY(QFile::exists(file));
}

CORVANE_TEST_MAIN(tst_ModalAnswerer)
#include "tst_modalanswerer.moc"
