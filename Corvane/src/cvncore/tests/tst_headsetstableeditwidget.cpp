/*
 * Drives the headset table widget's new, submit and revert slots by name and checks what they do
 * to the global model. Each test starts with a fresh model over an emptied data folder, and the
 * widget's edits show up in that same global model.
 */
#ifndef Q_MOC_RUN
#include "headsetsmodel.h"
#include "headsetstableeditwidget.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

#include <memory>
#endif

class tst_HeadSetsTableEditWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newThenSave_keepsHeadsetInFiles();
    void newThenCancel_dropsHeadset();
};

void tst_HeadSetsTableEditWidget::init()
{
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
    g_headSetsModel = new HeadSetsModel;
    g_headSetsModel->readData();
}

void tst_HeadSetsTableEditWidget::cleanup()
{
    delete g_headSetsModel;
    g_headSetsModel = nullptr;
}

void tst_HeadSetsTableEditWidget::newThenSave_keepsHeadsetInFiles()
{
    const int rows = g_headSetsModel->rowCount();
    {
        // The inner scope destroys the widget before the files are reread, so the saved row has to
        // outlive it.
        HeadSetsTableEditWidget widget;
        QVERIFY(QMetaObject::invokeMethod(&widget, "newClicked"));
        QCOMPARE(g_headSetsModel->rowCount(), rows + 1);
        QVERIFY(QMetaObject::invokeMethod(&widget, "submitClicked"));
    }
    // A separate model shows what reached the files, not what the global one still holds in
    // memory.
    HeadSetsModel reread;
    reread.readData();
    QCOMPARE(reread.rowCount(), rows + 1);
}

void tst_HeadSetsTableEditWidget::newThenCancel_dropsHeadset()
{
    const int rows = g_headSetsModel->rowCount();
    HeadSetsTableEditWidget widget;
    QVERIFY(QMetaObject::invokeMethod(&widget, "newClicked"));
    QCOMPARE(g_headSetsModel->rowCount(), rows + 1);
    QVERIFY(QMetaObject::invokeMethod(&widget, "revertClicked"));
    QCOMPARE(g_headSetsModel->rowCount(), rows);
}

CORVANE_TEST_MAIN(tst_HeadSetsTableEditWidget)
#include "tst_headsetstableeditwidget.moc"
