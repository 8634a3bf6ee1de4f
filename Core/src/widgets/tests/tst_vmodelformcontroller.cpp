/*
 * Checks the registry that links a model class name to a form class, and the modal editing of one
 * record through the registered form. A test registers the names, adds rows to a RadioModel and
 * arms a ModalAnswerer, then calls editRecord(), which returns once the form is answered. The
 * outcome is read from two sides: what ControllerFormUser noted in the open form, and what is left
 * in the model. VModelFormObject runs the same kind of edit with signals around it, whose order
 * and arguments are checked. The controller is a single shared instance, so it is destroyed after
 * each test and its registrations with it.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "modalanswerer.h"
#include "recordforms.h"
#include "testmain.h"
#include "vclassfactory.h"
#include "vmodelformcontroller.h"
#include "vmodelformobject.h"
#include "vmodelroles.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#endif

namespace {

// A second form for the same records, to replace the first in the registry.
class RadioViewForm : public RadioForm
{
    Q_OBJECT
};

// What the user saw of the form, and the button pressed ("OK" or "Cancel", or "Close").
struct ControllerFormUser
{
    // With the default of -1 channels the form's value is left alone, as the read-only case needs.
    explicit ControllerFormUser(const QString &pressed, int channels = -1)
        : press(pressed), setChannels(channels)
    {
    }

    // Only "OK" selects the OK button. "Close" presses the Cancel button, which carries that
    // caption in a read-only form.
    QString press;
    int setChannels;
    QString title;
    QString okText;
    QString cancelText;
    bool okVisible = false;
    bool okEnabled = false;
    QString formClass;

    // Runs while the form is open. The value is set first, because a change can alter the state
    // and caption of the buttons, and everything is noted before the click, which ends the dialog.
    // The notes stay in this object, so it has to be handed over by std::ref.
    void operator()(QWidget *modal)
    {
        auto *form = qobject_cast<RadioForm *>(modal);
        QVERIFY(form);
        // The cast above also accepts a RadioViewForm, so the runtime class name is what tells the
        // two forms apart.
        formClass = QString::fromLatin1(form->metaObject()->className());
        if (setChannels >= 0)
            form->channels->setValue(setChannels);
        auto *buttons = form->findChild<QDialogButtonBox *>();
        QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
        QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
        title = form->windowTitle();
        okText = ok->text();
        cancelText = cancel->text();
        okVisible = ok->isVisible();
        okEnabled = ok->isEnabled();
        (press == QLatin1String("OK") ? ok : cancel)->click();
    }
};

} // namespace

class tst_VModelFormController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void instance_isOneUntilDestroyed();
    void registerModel_replacingLogsBothForms();
    void registerModel_unknownClassRemovesOldForm();
    void createForm_unregisteredModel_nullAndError();
    void createForm_destroyForm();
    void editRecord_opensFormByEditType_data();
    void editRecord_opensFormByEditType();
    void editRecord_cancelRevertsToSavedState();
    void editRecord_withoutForm_false();
    void formObject_withView_signalsAroundTheEdit_data();
    void formObject_withView_signalsAroundTheEdit();
    void formObject_refusedNewRecord_revertsAndShowsNothing();
    void formObject_withoutView_onlyIndexSet();

private:
    // Ids given by the class factory. They are never 0 here, since 0 is what formId() gives for a
    // model without a form.
    int m_radioFormId = 0;
    int m_radioViewFormId = 0;
};

// Runs once before all tests. The controller finds form classes by name, so both must be known to
// the factory before registerModel() is called; these registrations outlive the controller
// instances.
void tst_VModelFormController::initTestCase()
{
    m_radioFormId = VClassFactory::registerClass<RadioForm>();
    m_radioViewFormId = VClassFactory::registerClass<RadioViewForm>();
    QVERIFY(m_radioFormId && m_radioViewFormId);
}

// Runs after each test and each data row. Without it a second registration of RadioModel would
// count as a replacement and log a warning into the next test.
void tst_VModelFormController::cleanup()
{
    VModelFormController::destroyInstance();
}

void tst_VModelFormController::instance_isOneUntilDestroyed()
{
    VModelFormController *first = VModelFormController::instance();
    QCOMPARE(VModelFormController::instance(), first);
    first->registerModel(QStringLiteral("RadioModel"), QStringLiteral("RadioForm"));
    VModelFormController::destroyInstance();
    // Destroying twice in a row must do no harm; cleanup() also relies on that when a test has
    // destroyed the instance itself.
    VModelFormController::destroyInstance();
    // The lost registration proves that this is a new instance. Its address would not, as the
    // memory may be reused.
    QCOMPARE(VModelFormController::instance()->formId(QStringLiteral("RadioModel")), 0);
}

void tst_VModelFormController::registerModel_replacingLogsBothForms()
{
    VModelFormController *controller = VModelFormController::instance();
    controller->registerModel(QStringLiteral("RadioModel"), QStringLiteral("RadioForm"));
    QCOMPARE(controller->formId(QStringLiteral("RadioModel")), m_radioFormId);

    // Capturing starts after the first registration, so the log holds the records of the
    // replacement alone.
    CorvaneTest::LogCapture log;
    controller->registerModel(QStringLiteral("RadioModel"), QStringLiteral("RadioViewForm"));
    QCOMPARE(controller->formId(QStringLiteral("RadioModel")), m_radioViewFormId);
    const QStringList warnings = log.messages(Logger::Warning);
    QCOMPARE(warnings.size(), 1);
    // trimmed() removes the space the log stream leaves at the end of a record.
    QCOMPARE(warnings.constFirst().trimmed(),
             QStringLiteral("Form already registered for model: \"RadioModel\" \"RadioForm\" %1 "
                            "Will be replaced with: \"RadioViewForm\" %2")
                 .arg(m_radioFormId)
                 .arg(m_radioViewFormId));
    QCOMPARE(log.count(Logger::Error), 0);
}

// An unknown form name still replaces the old entry, with id 0, so the model ends up with no form
// instead of keeping the previous one. Both records are expected: the warning about the
// replacement and the error about the unknown class.
void tst_VModelFormController::registerModel_unknownClassRemovesOldForm()
{
    VModelFormController *controller = VModelFormController::instance();
    controller->registerModel(QStringLiteral("RadioModel"), QStringLiteral("RadioForm"));
    CorvaneTest::LogCapture log;
    controller->registerModel(QStringLiteral("RadioModel"), QStringLiteral("NoSuchForm"));
    QCOMPARE(controller->formId(QStringLiteral("RadioModel")), 0);
    QCOMPARE(log.count(Logger::Warning), 1);
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("Will be replaced with: \"NoSuchForm\" 0")));
    const QStringList errors = log.messages(Logger::Error);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.constFirst().trimmed(),
             QStringLiteral("Form QMetaType not registered: \"RadioModel\" \"NoSuchForm\""));
}

void tst_VModelFormController::createForm_unregisteredModel_nullAndError()
{
    CorvaneTest::LogCapture log;
    QCOMPARE(VModelFormController::instance()->formId(QStringLiteral("NeverRegistered")), 0);
    QVERIFY(!VModelFormController::instance()->createForm(QStringLiteral("NeverRegistered")));
    const QStringList errors = log.messages(Logger::Error);
    // One error for both calls above: asking for the id and asking for the form do not each log
    // one.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.constFirst().trimmed(),
             QStringLiteral("Form QMetaType not registered for model: \"NeverRegistered\""));
}

void tst_VModelFormController::createForm_destroyForm()
{
    VModelFormController *controller = VModelFormController::instance();
    controller->registerModel(QStringLiteral("RadioModel"), QStringLiteral("RadioForm"));
    // The QPointer becomes null when the form is deleted, which makes the destruction visible
    // below.
    QPointer<VBaseFormDialog> form = controller->createForm(QStringLiteral("RadioModel"));
    QVERIFY(qobject_cast<RadioForm *>(form));
    // Without a parent nothing else deletes the form, so whoever creates it has to pass it to
    // destroyForm().
    QVERIFY(!form->parent());
    QCOMPARE(form->title(), QStringLiteral("Radio"));
    controller->destroyForm(QStringLiteral("RadioModel"), form);
    // Null without any event loop run in between, so the form is deleted at once and not by
    // deleteLater().
    QVERIFY(form.isNull());
}

// The title depends on both the edit type and the read-only flag: EditRecord gives "Edit Radio
// [7]" when writable and "View Radio [7]" when read-only. A new record shows no id. The read-only
// form hides OK and can only be closed, so its edit counts as not accepted.
void tst_VModelFormController::editRecord_opensFormByEditType_data()
{
    QTest::addColumn<VCore::EditTypes>("editType");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("submitted");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("okVisible");
    QTest::addColumn<QString>("cancelText");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("new") << VCore::NewRecord << false << false << "Radio [New Record]" << "OK"
                         << true << "&Cancel" << true;
    QTest::newRow("edit") << VCore::EditRecord << false << true << "Edit Radio [7]" << "OK" << true
                          << "&Cancel" << true;
    QTest::newRow("copy") << VCore::CopyRecord << false << false << "Copy Radio [7]" << "OK"
                          << true << "&Cancel" << true;
    QTest::newRow("view") << VCore::EditRecord << true << true << "View Radio [7]" << "Close"
                          << false << "&Close" << false;
}

void tst_VModelFormController::editRecord_opensFormByEditType()
{
    QFETCH(VCore::EditTypes, editType);
    QFETCH(bool, readOnly);
    QFETCH(bool, submitted);
    QFETCH(QString, title);
    QFETCH(QString, press);
    QFETCH(bool, okVisible);
    QFETCH(QString, cancelText);
    QFETCH(bool, accepted);

    VModelFormController::instance()->registerModel(QStringLiteral("RadioModel"),
                                                    QStringLiteral("RadioForm"));
    RadioModel model;
    // A second record, so that the [7] in the titles shows that the form opened on the requested
    // row.
    model.addRadio(1, QStringLiteral("Tower"), 2);
    // A new record or a copy is added by the caller before the form opens.
    const int row = model.addRadio(7, QStringLiteral("Ground"), 3, submitted);

    // The writable cases change the channels from 3 to 5; the read-only one passes -1 and changes
    // nothing.
    ControllerFormUser user(press, readOnly ? -1 : 5);
    // Armed before editRecord(), which does not return until the form is answered. std::ref makes
    // the notes land in user and not in a copy.
    CorvaneTest::ModalAnswerer answer(std::ref(user));
    QCOMPARE(VModelFormController::editRecord(model.index(row, 0), editType, readOnly), accepted);
    QVERIFY(answer.answered());
    QCOMPARE(user.formClass, QStringLiteral("RadioForm"));
    QCOMPARE(user.title, title);
    QCOMPARE(user.okVisible, okVisible);
    QCOMPARE(user.okText, QStringLiteral("&OK"));
    QCOMPARE(user.cancelText, cancelText);

    // Accepted: the edit reached the model and was submitted.
    QCOMPARE(model.rowCount(), 2);
    // An accepted edit leaves 5; the closed view leaves the 3 the row was added with.
    const int channels = accepted ? 5 : 3;
    QCOMPARE(model.value(row, RadioModel::Channels), QVariant(channels));
    // The saved value is compared as well as the current one, because an edit that was never
    // submitted would show up only in the latter.
    QCOMPARE(model.data(model.index(row, RadioModel::Channels), VModelRoles::SavedValueRole),
             QVariant(channels));
    QVERIFY(!model.isDirty());
}

void tst_VModelFormController::editRecord_cancelRevertsToSavedState()
{
    VModelFormController::instance()->registerModel(QStringLiteral("RadioModel"),
                                                    QStringLiteral("RadioForm"));
    RadioModel model;
    const int row = model.addRadio(7, QStringLiteral("Ground"), 3);
    // Not submitted, so the model has an unsaved row besides the one being edited.
    const int added = model.addRadio(8, QStringLiteral("New"), 1, false);

    // Sets 9 in the form before cancelling, so there is a change to revert.
    ControllerFormUser user(QStringLiteral("Cancel"), 9);
    CorvaneTest::ModalAnswerer answer(std::ref(user));
    QVERIFY(!VModelFormController::editRecord(model.index(row, 0), VCore::EditRecord, false));
    QVERIFY(answer.answered());
    QCOMPARE(user.cancelText, QStringLiteral("&Cancel")); // the change made the row valid
    QCOMPARE(model.value(row, RadioModel::Channels), QVariant(3));
    // Cancelling discards every unsaved change of the model, the unsubmitted row too.
    QCOMPARE(model.rowCount(), 1);
    Q_UNUSED(added)
}

// Neither call can open a form: the first has a valid index but no form registered, the second an
// invalid index. Only one error is expected for the two, so the invalid index is turned down
// silently.
void tst_VModelFormController::editRecord_withoutForm_false()
{
    RadioModel model;
    const int row = model.addRadio(7, QStringLiteral("Ground"), 3);
    CorvaneTest::LogCapture log;
    // Nothing should open; the answerer is there to notice a dialog, and answered() must stay
    // false.
    CorvaneTest::ModalAnswerer answer(QStringLiteral("reject"));
    QVERIFY(!VModelFormController::editRecord(model.index(row, 0), VCore::EditRecord, false));
    QVERIFY(!VModelFormController::editRecord(QModelIndex(), VCore::EditRecord, false));
    QCOMPARE(log.count(Logger::Error), 1);
    QVERIFY(log.contains(Logger::Error, QStringLiteral("Form QMetaType not registered for model:")));
    QVERIFY(!answer.answered());
}

void tst_VModelFormController::formObject_withView_signalsAroundTheEdit_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<VCore::EditTypes>("editType");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("recordId");

    // The id is read after the edit ends. An existing row survives both OK and Cancel and gives 7,
    // while a cancelled new row is gone and gives an invalid QVariant.
    QTest::newRow("edit accepted") << "OK" << VCore::EditRecord << true << QVariant(7);
    QTest::newRow("edit cancelled") << "Cancel" << VCore::EditRecord << false << QVariant(7);
    // Read after the cancel, which removed the new row: nothing is left to read.
    QTest::newRow("new cancelled") << "Cancel" << VCore::NewRecord << false << QVariant();
}

void tst_VModelFormController::formObject_withView_signalsAroundTheEdit()
{
    QFETCH(QString, press);
    QFETCH(VCore::EditTypes, editType);
    QFETCH(bool, accepted);
    QFETCH(QVariant, recordId);

    VModelFormController::instance()->registerModel(QStringLiteral("RadioModel"),
                                                    QStringLiteral("RadioForm"));
    RadioModel model;
    // Submitted only for EditRecord. For NewRecord the row stays unsaved, so cancelling removes
    // it.
    const int row = model.addRadio(7, QStringLiteral("Ground"), 3,
                                   editType == VCore::EditRecord);
    const QModelIndex index = model.index(row, 0);

    VModelFormObject formObject;
    QStringList order;
    QPointer<VBaseFormDialog> seenForm;
    // Setting *ok is what lets the edit go on. A check that fails returns from the lambda before
    // that line, and the edit is then refused.
    connect(&formObject, &VModelFormObject::formBeforeEditRecord, this,
            [&](int viewId, QModelIndex mi, VCore::EditTypes type, VBaseFormDialog *form, bool *ok) {
                order << QStringLiteral("before %1").arg(viewId);
                QCOMPARE(mi, index);
                QCOMPARE(type, editType);
                // Before the record is set: the form has no model yet.
                QVERIFY(!form->model());
                // Kept in a QPointer to compare the form in the later signal and to see it
                // destroyed at the end.
                seenForm = form;
                *ok = true;
            });
    connect(&formObject, &VModelFormObject::formModelIndexSet, this,
            [&](int viewId, QModelIndex, VCore::EditTypes, VBaseFormDialog *form) {
                order << QStringLiteral("index set %1").arg(viewId);
                QCOMPARE(form, seenForm.data());
                QCOMPARE(form->model(), &model);
                // The index is set before the form is shown, so a receiver can still adjust the
                // form to the record unseen.
                QVERIFY(!form->isVisible());
            });
    // A placeholder that differs from every expected id, including the invalid QVariant of the
    // cancelled new row, so a missing signal is noticed.
    QVariant afterId = QStringLiteral("not emitted");
    bool afterCancelled = !accepted;
    connect(&formObject, &VModelFormObject::formAfterEditRecord, this,
            [&](int viewId, QVariant id, VCore::EditTypes type, bool cancelled) {
                order << QStringLiteral("after %1").arg(viewId);
                QCOMPARE(type, editType);
                afterId = id;
                afterCancelled = cancelled;
            });

    ControllerFormUser user(press, 4);
    CorvaneTest::ModalAnswerer answer(std::ref(user));
    // The last argument is the view id, 2, which each of the three signals must carry.
    QCOMPARE(formObject.editRecord(index, editType, false, 2), accepted);
    QVERIFY(answer.answered());
    // The slots run directly inside editRecord(), so the list holds the order in which the signals
    // were sent.
    QCOMPARE(order, (QStringList{"before 2", "index set 2", "after 2"}));
    QCOMPARE(afterCancelled, !accepted);
    QCOMPARE(afterId, recordId);
    QVERIFY(seenForm.isNull()); // destroyed after the edit
}

// A receiver that leaves *ok untouched refuses the edit. The refusal acts like a cancel on the
// model, removing the unsaved row, but no form is shown and neither of the later signals is sent.
void tst_VModelFormController::formObject_refusedNewRecord_revertsAndShowsNothing()
{
    VModelFormController::instance()->registerModel(QStringLiteral("RadioModel"),
                                                    QStringLiteral("RadioForm"));
    RadioModel model;
    model.addRadio(1, QStringLiteral("Tower"), 2);
    const int row = model.addRadio(7, QStringLiteral("Ground"), 3, false);

    VModelFormObject formObject;
    QPointer<VBaseFormDialog> seenForm;
    connect(&formObject, &VModelFormObject::formBeforeEditRecord, this,
            [&](int, QModelIndex, VCore::EditTypes, VBaseFormDialog *form, bool *) {
                // Only notes the form; *ok keeps its initial value, which means no.
                seenForm = form;
            });
    QSignalSpy indexSet(&formObject, &VModelFormObject::formModelIndexSet);
    QSignalSpy after(&formObject, &VModelFormObject::formAfterEditRecord);
    CorvaneTest::ModalAnswerer answer(QStringLiteral("reject"));
    QVERIFY(!formObject.editRecord(model.index(row, 0), VCore::NewRecord, false, 0));
    QVERIFY(!answer.answered());
    // Only the submitted "Tower" row is left.
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(seenForm.isNull());
    QCOMPARE(indexSet.count(), 0);
    QCOMPARE(after.count(), 0);
}

// A view id of -1 stands for no view. Nobody is then asked for permission, so the edit goes ahead
// without a receiver setting *ok, and no signal follows it. Only formModelIndexSet is sent, with
// -1 as its view id.
void tst_VModelFormController::formObject_withoutView_onlyIndexSet()
{
    VModelFormController::instance()->registerModel(QStringLiteral("RadioModel"),
                                                    QStringLiteral("RadioForm"));
    RadioModel model;
    const int row = model.addRadio(7, QStringLiteral("Ground"), 3);
    VModelFormObject formObject;
    QSignalSpy before(&formObject, &VModelFormObject::formBeforeEditRecord);
    QSignalSpy indexSet(&formObject, &VModelFormObject::formModelIndexSet);
    QSignalSpy after(&formObject, &VModelFormObject::formAfterEditRecord);
    ControllerFormUser user(QStringLiteral("OK"), 4);
    CorvaneTest::ModalAnswerer answer(std::ref(user));
    // Accepted although nothing is connected that could set *ok; compare the refused edit above.
    QVERIFY(formObject.editRecord(model.index(row, 0), VCore::EditRecord, false, -1));
    QCOMPARE(before.count(), 0);
    QCOMPARE(indexSet.count(), 1);
    // First argument of the first emission, the view id.
    QCOMPARE(indexSet.constFirst().constFirst().toInt(), -1);
    QCOMPARE(after.count(), 0);
}

CORVANE_TEST_MAIN(tst_VModelFormController)
#include "tst_vmodelformcontroller.moc"
