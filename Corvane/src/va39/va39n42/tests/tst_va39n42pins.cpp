// The VA39-N42's J2 pins 11 and 12: exactly two choices, both enabled whatever the other pins
// hold, in the model and on the pin page, which leaves out the multi-function switch and J2 pin
// 6; a user clicks the choice the VA39-002 would disable.
#ifndef Q_MOC_RUN
#include "cvnproductwidgets.h"
#include "cvnradiobutton.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39002.h"
#include "va39002model.h"
#include "va39002panels.h"
#include "va39n42.h"
#include "va39n42model.h"

#include <QRadioButton>

#include <memory>
#endif

namespace {

// Returns a model that is ready for data: afterCreated completes it, then newFile starts a new
// configuration. As a template it prepares the VA39-N42 and the VA39-002 model in the same way, so
// that the two can be compared.
template<typename Model>
std::unique_ptr<Model> n42Fresh()
{
    auto model = std::make_unique<Model>();
    model->afterCreated();
    model->newFile();
    return model;
}

// Asks through data() with the role instead of calling buttonsEnableRole, so the way from role to
// override is tested too. A variant that holds no such list gives an empty list, which fails a
// comparison with two flags.
QList<bool> n42Enabled(const CvnModel &model, int row)
{
    return model.data(model.index(row, CvnModel::CurrentValueColumn), CvnModel::ButtonsEnableRole).value<QList<bool>>();
}

} // namespace

// Qt Test runs the private slots: initTestCase first, and the slot ending in _data before the test
// of the same name, once for its whole table.
class tst_Va39N42Pins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoWayPins_twoChoicesBothEnabled_data();
    void twoWayPins_twoChoicesBothEnabled();
    void pinPage_switchAndPin6Hidden_secondChoiceClicked();
};

void tst_Va39N42Pins::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs without the level
    // tables.
    QVERIFY(StagedFiles::installLevelTables());
    RtsFile::instance()->openFiles();
}

// Two pins times two switch values make four runs. QTest wants each value in the type its column
// was declared with, hence the casts to int.
void tst_Va39N42Pins::twoWayPins_twoChoicesBothEnabled_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("switchOutputs");
    QTest::newRow("pin 11, switch 0") << int(Va39001Model::J2Pin11Row) << 0;
    QTest::newRow("pin 11, switch 1") << int(Va39001Model::J2Pin11Row) << 1;
    QTest::newRow("pin 12, switch 0") << int(Va39001Model::J2Pin12Row) << 0;
    QTest::newRow("pin 12, switch 1") << int(Va39001Model::J2Pin12Row) << 1;
}

void tst_Va39N42Pins::twoWayPins_twoChoicesBothEnabled()
{
    QFETCH(int, row);
    QFETCH(int, switchOutputs);
    const auto model = n42Fresh<Va39N42Model>();
    const auto base = n42Fresh<Va39002Model>();
    // Both models get the same switch value, so a difference found below comes from the class and
    // not from the data.
    for (CvnModel *each : {static_cast<CvnModel *>(model.get()), static_cast<CvnModel *>(base.get())})
        each->setData(each->index(Va39001Model::MultiFunctionSwitchRow, 0), switchOutputs, Qt::EditRole);
    const QModelIndex at = model->index(row, CvnModel::CurrentValueColumn);
    const QStringList choices = model->data(at, CvnModel::LookupValuesRole).toStringList();
    QCOMPARE(choices, (QStringList{base->labelDisplayRole(row, 0).toString(), base->labelDisplayRole(row, 1).toString()}));
    // The base has to offer another list for this row, otherwise the comparison above would pass
    // without the override.
    QVERIFY(base->data(base->index(row, 0), CvnModel::LookupValuesRole).toStringList() != choices);
    QCOMPARE(n42Enabled(*model, row), (QList<bool>{true, true}));
    // Other rows keep the VA39-002's lists.
    QCOMPARE(n42Enabled(*model, Va39001Model::J2Pin6Row), n42Enabled(*base, Va39001Model::J2Pin6Row));
    QCOMPARE(model->data(model->index(Va39001Model::J2Pin13Row, 0), CvnModel::LookupValuesRole),
             base->data(base->index(Va39001Model::J2Pin13Row, 0), CvnModel::LookupValuesRole));
    // An invalid index must give an empty QVariant even for the role that the override handles.
    QCOMPARE(model->data(QModelIndex(), CvnModel::LookupValuesRole), QVariant());
}

void tst_Va39N42Pins::pinPage_switchAndPin6Hidden_secondChoiceClicked()
{
    Va39N42 product;
    product.afterCreated();
    product.model->newFile();
    QAbstractItemModel *model = product.model;
    // With the switch on its outputs the VA39-002 leaves only pin 11's third function.
    QVERIFY(model->setData(model->index(Va39001Model::MultiFunctionSwitchRow, 0), 1, Qt::EditRole));
    // Pin 11 starts on its first function, so the click on the second one further down is a real
    // change.
    model->setData(model->index(Va39001Model::J2Pin11Row, 0), 0, Qt::EditRole);
    auto *pins = qobject_cast<Va39002PinConfigPanel *>(product.panels.value(Va39001::PinConfigurationPanelId));
    QVERIFY(pins);
    CvnWidget *pin6 = product.widgets->widget(Va39001Model::J2Pin6Row);
    // isVisibleTo tells whether a widget would show once the page does, so these checks work
    // before the page is on the screen.
    QVERIFY(!pins->multiFunctionSwitchBox->isVisibleTo(pins));
    QVERIFY(pins->j2ContactsBox->isVisibleTo(pins));
    // Hidden for good: new data and changes of its row show the widgets object's controls again.
    QVERIFY(pins->isAncestorOf(pin6));
    QVERIFY(!pin6->isVisibleTo(pins));
    // Writing 0 and then 1 changes the row at least once, whatever value it held before.
    model->setData(model->index(Va39001Model::J2Pin6Row, 0), 0, Qt::EditRole);
    model->setData(model->index(Va39001Model::J2Pin6Row, 0), 1, Qt::EditRole);
    QVERIFY(!pin6->isVisibleTo(pins));
    QVERIFY(pins->j1ContactsBox->isVisibleTo(pins));

    pins->resize(1000, 820);
    pins->show();
    // The click below needs a window that is really shown, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(pins));
    auto *pin11 = qobject_cast<CvnRadioButton *>(product.widgets->widget(Va39001Model::J2Pin11Row));
    QVERIFY(pin11 && pin11->isVisible());
    const QList<QRadioButton *> buttons = pin11->findChildren<QRadioButton *>();
    // QCOMPARE leaves the test on a wrong count, which keeps at(0) and at(1) below within range.
    QCOMPARE(buttons.size(), 2);
    QVERIFY(buttons.at(0)->isEnabled() && buttons.at(1)->isEnabled());
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    // Polls for a while, so the value may also reach the model only after events have been
    // processed.
    QTRY_COMPARE(model->data(model->index(Va39001Model::J2Pin11Row, 0), Qt::EditRole).toInt(), 1);
    QVERIFY(buttons.at(1)->isChecked());
}

CORVANE_TEST_MAIN(tst_Va39N42Pins)
#include "tst_va39n42pins.moc"
