// The VA39-N22's pages as the product builds them: the pin page reduced to the J1 contacts, the
// alerts page with the call alert only and no link to the pin page, the VOX page without its
// drop cord note, the record action named after the call alert; the call alert's level set by a
// user's keys while the VA39-002 would disable it.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "cvnproductwidgets.h"
#include "cvnslider.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001alertspanel.h"
#include "va39001sectionpanels.h"
#include "va39002model.h"
#include "va39002panels.h"
#include "va39n22.h"
#include "va39n22v2.h"

#include <QAction>
#include <QLabel>

#include <memory>
#endif

namespace {

const int N22PageCallLevelRow = 88;

} // namespace

class tst_Va39N22Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pages_reducedToWhatCanBeChosen_data();
    void pages_reducedToWhatCanBeChosen();
    void callAlertLevel_setByKeysWhateverThePins();
};

void tst_Va39N22Pages::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Va39N22Pages::pages_reducedToWhatCanBeChosen_data()
{
    QTest::addColumn<bool>("second");
    QTest::newRow("Va39N22") << false;
    QTest::newRow("Va39N22v2") << true;
}

void tst_Va39N22Pages::pages_reducedToWhatCanBeChosen()
{
    QFETCH(bool, second);
    std::unique_ptr<Va39N22> product(second ? new Va39N22v2 : new Va39N22);
    product->afterCreated();
    product->model->newFile();

    auto *pins = qobject_cast<Va39002PinConfigPanel *>(product->panels.value(Va39001::PinConfigurationPanelId));
    QVERIFY(pins);
    // Hidden, not removed: the groups stay in the page with their controls.
    QVERIFY(!pins->multiFunctionSwitchBox->isVisibleTo(pins));
    QVERIFY(!pins->j2ContactsBox->isVisibleTo(pins));
    QVERIFY(pins->isAncestorOf(pins->multiFunctionSwitchBox) && pins->isAncestorOf(pins->j2ContactsBox));
    QVERIFY(pins->isAncestorOf(product->widgets->widget(Va39001Model::J2Pin6Row)));
    QVERIFY(pins->j1ContactsBox->isVisibleTo(pins));
    QVERIFY(pins->noteLabel->isVisibleTo(pins));
    CvnWidget *pin20 = product->widgets->widget(Va39002Model::J1Pin20Row);
    QVERIFY(pin20 && pin20->isVisibleTo(pins) && pins->j1ContactsBox->isAncestorOf(pin20));

    auto *alerts = qobject_cast<Va39001AlertsPanel *>(product->alertsPanel());
    QVERIFY(alerts);
    QCOMPARE(alerts, product->panels.value(Va39001::AlertsPanelId));
    QVERIFY(!alerts->noteLabel->isVisibleTo(alerts));
    // One file chooser and one level: the call alert's.
    for (const int row : {85, 88})
        QVERIFY2(product->widgets->widget(row)->isVisibleTo(alerts), qPrintable(QString::number(row)));
    for (const int row : {86, 87, 89, 90})
        QVERIFY2(!alerts->isAncestorOf(product->widgets->widget(row)), qPrintable(QString::number(row)));
    QCOMPARE(alerts->recordAction()->text(), QStringLiteral("Record VA39-N22 Call Alert..."));
    QCOMPARE(alerts->recordAction()->statusTip(), QStringLiteral("Record Call Alert file into the connected VA39-N22."));
    QVERIFY(product->actions.contains(alerts->recordAction()));

    auto *vox = qobject_cast<VoxPanel *>(product->panels.value(Va39001::VoxPanelId));
    QVERIFY(vox);
    QVERIFY(!vox->dropCordNote->isVisibleTo(vox));
    QVERIFY(vox->dropCordBox->isVisibleTo(vox));

    // The base keeps them all.
    Va39002 base;
    base.afterCreated();
    auto *basePins = qobject_cast<Va39002PinConfigPanel *>(base.panels.value(Va39001::PinConfigurationPanelId));
    QVERIFY(basePins->multiFunctionSwitchBox->isVisibleTo(basePins) && basePins->j2ContactsBox->isVisibleTo(basePins));
    QVERIFY(base.alertsPanel()->noteLabel->isVisibleTo(base.alertsPanel()));
    auto *baseVox = qobject_cast<VoxPanel *>(base.panels.value(Va39001::VoxPanelId));
    QVERIFY(baseVox->dropCordNote->isVisibleTo(baseVox));
}

void tst_Va39N22Pages::callAlertLevel_setByKeysWhateverThePins()
{
    Va39N22 product;
    product.afterCreated();
    product.model->newFile();
    QAbstractItemModel *model = product.model;
    // The VA39-002 would disable the first alert's level unless J2 pin 11 holds 1.
    QVERIFY(model->setData(model->index(Va39001Model::J2Pin11Row, 0), 0, Qt::EditRole));
    AlertsPanel *alerts = product.alertsPanel();
    alerts->resize(900, 700);
    alerts->show();
    QVERIFY(QTest::qWaitForWindowExposed(alerts));
    auto *level = qobject_cast<CvnSlider *>(product.widgets->widget(N22PageCallLevelRow));
    QVERIFY(level);
    QVERIFY(level->slider->isEnabled());
    level->slider->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(level->slider->hasFocus());
    const QVariant before = model->data(model->index(N22PageCallLevelRow, 0), Qt::EditRole);
    const int position = level->position();
    QTest::keyClick(level->slider, position > 0 ? Qt::Key_Left : Qt::Key_Right);
    QTRY_VERIFY(model->data(model->index(N22PageCallLevelRow, 0), Qt::EditRole) != before);
    const QVariant chosen = model->data(model->index(N22PageCallLevelRow, 0), Qt::EditRole);
    // Return and Enter confirm nothing new.
    QTest::keyClick(level->slider, Qt::Key_Return);
    QTest::keyClick(level->slider, Qt::Key_Enter);
    QCOMPARE(model->data(model->index(N22PageCallLevelRow, 0), Qt::EditRole), chosen);
    QVERIFY(level->position() != position);
}

CORVANE_TEST_MAIN(tst_Va39N22Pages)
#include "tst_va39n22pages.moc"
