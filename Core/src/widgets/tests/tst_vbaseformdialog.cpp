/*
 * Tests VBaseFormDialog, mostly through RadioForm editing one row of a RadioModel. Opening a row
 * with setModelIndex fills the editors; their changes go to the model as current values, and each
 * change re-checks validity, which drives the style sheets and the OK button. Accepting commits
 * pending editors and submits the row, while rejecting returns it to its saved values or removes a
 * new row. The tests therefore compare the current value, the saved value and the editor
 * separately. Keyboard tests need the form to be the active window before keys are sent.
 */
#ifndef Q_MOC_RUN
#include "formkeys.h"
#include "recordforms.h"
#include "testmain.h"
#include "vmodelroles.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#endif

namespace {

// Expects the dialog to contain a button box, as the result of findChild is used without a null
// check. The button still belongs to the box, so callers must not delete it.
QPushButton *button(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>()->button(which);
}

// QIcon has no equality operator, so icons are compared by their pixels at one fixed size.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Reads the value as last submitted, whereas model.value() gives the current one. After an edit
// from 2 to 6 channels this still returns 2 until the submit succeeds.
QVariant savedValue(const RadioModel &model, int row, int column)
{
    return model.data(model.index(row, column), VModelRoles::SavedValueRole);
}

// A submitted radio record, open for editing in its shown form.
struct EditedRadio
{
    EditedRadio() : row(model.addRadio(5, QStringLiteral("Tower"), 2))
    {
        form.setModelIndex(model.index(row, 0), VCore::EditRecord);
        form.show();
    }

    // The order of the members matters: row is initialised by a call on model, so model must come
    // first, and form is destroyed before the model it points to. The structured bindings in the
    // tests also follow this order.
    RadioModel model;
    int row;
    RadioForm form;
};

// Shows the form as the active window and waits for the focus to settle in it.
void activate(QDialog &form)
{
    form.show();
    form.activateWindow();
    // activateWindow() only asks the window system, so Qt's own notion of the active window is set
    // as well before waiting.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// Compared as a complete string: an invalid editor must carry exactly this sheet, and a valid one
// an empty sheet.
const char *const invalidStyle = "border: 1.5px red; background-color: #FFD2D7;";

} // namespace

class tst_VBaseFormDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction_closeOnlyAndNoCloseButton();
    void titles_data();
    void titles();
    void enableObjects_followsModelAnswers();
    void readOnly_disablesEveryEditor();
    void okButton_followsRowValidity_data();
    void okButton_followsRowValidity();
    void editors_commitAtOnce_okSubmits();
    void cancel_revertsToSavedState();
    void cancel_newRecordRemovesRow();
    void failedSubmit_staysOpenAndListensAgain();
    void noRecord_formWithoutModel();
    void hideFormRow_hidesEditorAndLabel();
    void editableCombo_typingRechecksWithoutCommit();
    void open_focusesFirstEditorOkStaysDefault();
    void keys_commitEditorAcceptOnlyValid_data();
    void keys_commitEditorAcceptOnlyValid();
    void accept_commitsEditorsRefusesInvalid();
    void destroyedOpen_writesNothing();
};

void tst_VBaseFormDialog::construction_closeOnlyAndNoCloseButton()
{
    VBaseFormDialog form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Title Not Set"));
    QCOMPARE(form.title(), QStringLiteral("Title Not Set"));
    QCOMPARE(form.objectName(), QStringLiteral("VBaseDialog_ObjNameNotSet"));
    // The window itself offers no close button, so the form is left through its own buttons or
    // keys.
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!form.model());
    QPushButton *ok = button(form, QDialogButtonBox::Ok);
    QPushButton *cancel = button(form, QDialogButtonBox::Cancel);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QCOMPARE(cancel->text(), QStringLiteral("&Close"));
    // The form has not been shown, so isVisible() would be false here. isVisibleTo() asks whether
    // the button would appear along with the form.
    QVERIFY(cancel->isVisibleTo(&form));
}

// Read-only turns both edit and copy into a "View" title, but a new record keeps its own title and
// icon. The id appears in brackets only for an existing record that has one.
void tst_VBaseFormDialog::titles_data()
{
    QTest::addColumn<VCore::EditTypes>("editType");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");

    QTest::newRow("new") << VCore::NewRecord << false << true << 12 << "Radio [New Record]"
                         << ":/images/newrecord";
    QTest::newRow("new, read-only") << VCore::NewRecord << true << true << 12
                                    << "Radio [New Record]" << ":/images/newrecord";
    QTest::newRow("edit") << VCore::EditRecord << false << true << 12 << "Edit Radio [12]"
                          << ":/images/editrecord";
    QTest::newRow("copy") << VCore::CopyRecord << false << true << 12 << "Copy Radio [12]"
                          << ":/images/editrecord";
    QTest::newRow("view") << VCore::EditRecord << true << true << 12 << "View Radio [12]"
                          << ":/images/readonly";
    QTest::newRow("view a copy") << VCore::CopyRecord << true << true << 12 << "View Radio [12]"
                                 << ":/images/readonly";
    // The id -1 is a marker for the test, which then empties the Id cell; the title must drop the
    // brackets altogether.
    QTest::newRow("edit, no id") << VCore::EditRecord << false << true << -1 << "Edit Radio"
                                 << ":/images/editrecord";
    // An empty icon path means that the window icon must stay untouched, not that it must be
    // cleared.
    QTest::newRow("no record") << VCore::EditRecord << false << false << 12 << "Radio" << "";
    QTest::newRow("new, no record") << VCore::NewRecord << false << false << 12
                                    << "Radio [New Record]" << ":/images/newrecord";
}

void tst_VBaseFormDialog::titles()
{
    QFETCH(VCore::EditTypes, editType);
    QFETCH(bool, readOnly);
    QFETCH(bool, withRecord);
    QFETCH(int, id);
    QFETCH(QString, title);
    QFETCH(QString, icon);

    RadioModel model;
    const int row = model.addRadio(id, QStringLiteral("Tower"), 2);
    if (id < 0)
        model.setData(model.index(row, RadioModel::Id), QString());
    RadioForm form;
    // The cache key identifies the icon's content, so an equal key afterwards shows that the form
    // did not set another icon.
    const qint64 iconBefore = form.windowIcon().cacheKey();
    form.setReadOnly(readOnly);
    form.setModelIndex(withRecord ? model.index(row, 0) : QModelIndex(), editType);
    QCOMPARE(form.windowTitle(), title);
    if (icon.isEmpty())
        QCOMPARE(form.windowIcon().cacheKey(), iconBefore);
    else
        QCOMPARE(iconImage(form.windowIcon()), iconImage(QIcon(icon)));
    // OK disappears for every read-only form, including a new record whose title does not mention
    // viewing.
    QCOMPARE(button(form, QDialogButtonBox::Ok)->isVisibleTo(&form), !readOnly);
}

// Whether an editor is enabled and how it is marked both come from the model's answers for its
// cell. The row starts with an empty name, which is invalid, and 4 channels, which are valid.
void tst_VBaseFormDialog::enableObjects_followsModelAnswers()
{
    RadioModel model;
    model.disabledColumn = RadioModel::Active;
    const int row = model.addRadio(3, QString(), 4);
    RadioForm form;
    // Disabled by hand beforehand, so that a form which wrongly enabled its labels would be
    // noticed.
    form.note->setEnabled(false);
    form.channels->setStyleSheet(QStringLiteral("color: blue;"));
    form.setModelIndex(model.index(row, 0), VCore::EditRecord);
    form.show();

    QVERIFY(!form.id->isEnabled());      // not editable
    QVERIFY(form.name->isEnabled());
    QVERIFY(form.channels->isEnabled());
    QVERIFY(!form.active->isEnabled());  // editable, but the cell is not enabled
    QVERIFY(!form.note->isEnabled());    // labels are left alone
    QCOMPARE(form.name->styleSheet(), QLatin1String(invalidStyle));
    QVERIFY(form.channels->styleSheet().isEmpty()); // valid: its own sheet goes
    QCOMPARE(form.name->text(), QString());
    QCOMPARE(form.channels->value(), 4);

    // The model's answers move with the values.
    form.channels->setValue(0);
    QCOMPARE(form.channels->styleSheet(), QLatin1String(invalidStyle));
    form.name->setText(QStringLiteral("Tower"));
    // setText() alone does not write to the model, so the commit is made explicitly. The mark goes
    // once the model holds the valid name.
    form.commitData(form.name);
    QVERIFY(form.name->styleSheet().isEmpty());
    QCOMPARE(model.value(row, RadioModel::Name).toString(), QStringLiteral("Tower"));
}

void tst_VBaseFormDialog::readOnly_disablesEveryEditor()
{
    RadioModel model;
    const int row = model.addRadio(3, QString(), 4);
    RadioForm form;
    form.setModelIndex(model.index(row, 0), VCore::EditRecord);
    // Set after the record is opened, so the switch must also reach editors that are already
    // filled. The label is included this time, although the model's answers leave it alone.
    form.setReadOnly(true);
    form.show();
    for (QWidget *editor : std::initializer_list<QWidget *>{form.id, form.name, form.channels,
                                                            form.active, form.band, form.note})
        QVERIFY2(!editor->isEnabled(), editor->metaObject()->className());
    QVERIFY(form.name->styleSheet().isEmpty()); // nothing is marked in a view

    // Even an explicit commit must not get through a read-only form, so the model keeps its empty
    // name.
    form.name->setText(QStringLiteral("changed"));
    form.commitData(form.name);
    QCOMPARE(model.value(row, RadioModel::Name).toString(), QString());
}

// New and copied records can be accepted unchanged if they are valid. An edited record waits for a
// change unless EnableOkOnShow is set, and that option does not override validity, as the last row
// shows.
void tst_VBaseFormDialog::okButton_followsRowValidity_data()
{
    QTest::addColumn<VCore::EditTypes>("editType");
    QTest::addColumn<bool>("okOnShow");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("okEnabled");

    QTest::newRow("new, valid") << VCore::NewRecord << false << 2 << true;
    QTest::newRow("new, invalid") << VCore::NewRecord << false << 0 << false;
    QTest::newRow("copy, valid") << VCore::CopyRecord << false << 2 << true;
    QTest::newRow("edit, valid") << VCore::EditRecord << false << 2 << false;
    QTest::newRow("edit, valid, ok on show") << VCore::EditRecord << true << 2 << true;
    QTest::newRow("edit, invalid, ok on show") << VCore::EditRecord << true << 0 << false;
}

void tst_VBaseFormDialog::okButton_followsRowValidity()
{
    QFETCH(VCore::EditTypes, editType);
    QFETCH(bool, okOnShow);
    QFETCH(int, channels);
    QFETCH(bool, okEnabled);

    RadioModel model;
    const int row = model.addRadio(5, QStringLiteral("Tower"), channels);
    RadioForm form;
    // The option is set before the record is opened and the form shown, because it decides the
    // state of OK at that moment.
    if (okOnShow)
        form.setFormOptions(VBaseFormDialog::EnableOkOnShow);
    form.setModelIndex(model.index(row, 0), editType);
    form.show();
    QPushButton *ok = button(form, QDialogButtonBox::Ok);
    QPushButton *cancel = button(form, QDialogButtonBox::Cancel);
    QCOMPARE(ok->isEnabled(), okEnabled);
    QCOMPARE(cancel->text(), okEnabled ? QStringLiteral("&Cancel") : QStringLiteral("&Close"));

    // Any change re-checks: a valid row enables OK, and Cancel is "&Cancel" from then on.
    form.channels->setValue(7);
    QVERIFY(ok->isEnabled());
    QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));
    form.channels->setValue(0);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));
}

void tst_VBaseFormDialog::editors_commitAtOnce_okSubmits()
{
    EditedRadio edited;
    // Binds references to the members of the fixture, so the checks below see the same model and
    // form that the fixture opened.
    auto &[model, row, form] = edited;

    form.channels->setValue(6);
    form.active->click();
    QCOMPARE(model.value(row, RadioModel::Channels), QVariant(6));
    QCOMPARE(model.value(row, RadioModel::Active), QVariant(true));
    // Committing is not submitting: the current value is already 6 while the saved one is still 2,
    // which is what makes a later cancel possible.
    QCOMPARE(savedValue(model, row, RadioModel::Channels), QVariant(2));
    QVERIFY(model.isDirty());

    // Typed text is written by the submit on OK, without a focus change.
    form.name->setText(QStringLiteral("Tower 2"));
    QSignalSpy submitted(&model, &VAbstractTableModel::dataSubmitted);
    button(form, QDialogButtonBox::Ok)->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(!form.isVisible());
    // One click must lead to exactly one submit and one afterSubmit call, even though accepting
    // also commits the pending name.
    QCOMPARE(submitted.count(), 1);
    QCOMPARE(form.afterSubmitCalls, 1);
    QCOMPARE(savedValue(model, row, RadioModel::Channels), QVariant(6));
    QCOMPARE(savedValue(model, row, RadioModel::Name), QVariant(QStringLiteral("Tower 2")));
    QVERIFY(!model.isDirty());
}

void tst_VBaseFormDialog::cancel_revertsToSavedState()
{
    EditedRadio edited;
    auto &[model, row, form] = edited;
    form.channels->setValue(9);
    form.name->setText(QStringLiteral("typed"));
    // Commits the name too, so that cancelling has to undo two changed cells and not merely drop
    // pending text.
    form.commitData(form.name);
    QCOMPARE(model.value(row, RadioModel::Channels), QVariant(9));

    button(form, QDialogButtonBox::Cancel)->click();
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(model.value(row, RadioModel::Channels), QVariant(2));
    QCOMPARE(model.value(row, RadioModel::Name), QVariant(QStringLiteral("Tower")));
    // The editors have to follow the model back, otherwise the closed form would still hold the
    // discarded 9 and "typed".
    QCOMPARE(form.channels->value(), 2);
    QCOMPARE(form.name->text(), QStringLiteral("Tower"));
    QVERIFY(!model.isDirty());
}

void tst_VBaseFormDialog::cancel_newRecordRemovesRow()
{
    RadioModel model;
    model.addRadio(1, QStringLiteral("Tower"), 2);
    // The false leaves this row unsubmitted, so it has no saved state to return to and rejecting
    // must remove it, leaving the first row alone.
    const int row = model.addRadio(2, QStringLiteral("Ground"), 3, false);
    RadioForm form;
    form.setModelIndex(model.index(row, 0), VCore::NewRecord);
    form.show();
    form.channels->setValue(4);
    form.reject();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.value(0, RadioModel::Name), QVariant(QStringLiteral("Tower")));
}

// Follows the form's listeners by counting enableObjects calls per change: two openings give 2
// calls, and after a refused accept the count is 1. Zero would mean a form that no longer reacts,
// and 2 would mean that the old listeners were kept.
void tst_VBaseFormDialog::failedSubmit_staysOpenAndListensAgain()
{
    RadioModel model;
    const int row = model.addRadio(5, QStringLiteral("Tower"), 2);
    model.refuseSubmit = true;
    RadioForm form;
    form.setModelIndex(model.index(row, 0), VCore::EditRecord);
    // A second opening adds a second listener, until the next accept.
    form.setModelIndex(model.index(row, 0), VCore::EditRecord);
    form.show();
    int before = form.enableObjectsCalls;
    form.channels->setValue(3);
    QCOMPARE(form.enableObjectsCalls - before, 2);

    form.accept();
    // The submit was refused, so the form must stay open with the user's input, and afterSubmit
    // must not have run.
    QVERIFY(form.isVisible());
    QCOMPARE(form.afterSubmitCalls, 0);
    before = form.enableObjectsCalls;
    form.channels->setValue(4);
    QCOMPARE(form.enableObjectsCalls - before, 1);
    QVERIFY(button(form, QDialogButtonBox::Ok)->isEnabled());

    model.refuseSubmit = false;
    // The same form can be accepted again once the model agrees, and it saves the latest value, 4,
    // not the 3 of the refused attempt.
    button(form, QDialogButtonBox::Ok)->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(savedValue(model, row, RadioModel::Channels), QVariant(4));
}

// A form without a model counts as valid, and its signals are still connected once when it is
// shown. OK nevertheless stays disabled until enableOk() is called or the form is opened as a new
// record.
void tst_VBaseFormDialog::noRecord_formWithoutModel()
{
    RadioForm form;
    QVERIFY(form.isValid());
    QVERIFY(!form.model());
    form.show();
    QCOMPARE(form.connectSignalsCalls, 1);
    // The window shows the title text alone once the title is shown.
    form.showTitle();
    QCOMPARE(form.windowTitle(), QStringLiteral("Radio"));
    QVERIFY(!button(form, QDialogButtonBox::Ok)->isEnabled());
    // A derived form that wants OK calls it; with no model the form is valid.
    form.enableOk();
    QVERIFY(button(form, QDialogButtonBox::Ok)->isEnabled());
    form.accept();
    QCOMPARE(form.result(), int(QDialog::Accepted));

    RadioForm newForm;
    // The index is invalid on purpose: the edit type alone is enough to enable OK on show.
    newForm.setModelIndex(QModelIndex(), VCore::NewRecord);
    newForm.show();
    QVERIFY(button(newForm, QDialogButtonBox::Ok)->isEnabled());
}

void tst_VBaseFormDialog::hideFormRow_hidesEditorAndLabel()
{
    EditedRadio edited;
    RadioForm &form = edited.form;
    // Fetched before hiding, so the same label can be checked in both states. The form finds the
    // editor by model column, and the label has to follow it.
    QWidget *label = form.layout->labelForField(form.channels);
    form.setHideFormRowForColumn(form.layout, RadioModel::Channels, true);
    QVERIFY(form.channels->isHidden());
    QVERIFY(label->isHidden());
    form.setHideFormRowForColumn(form.layout, RadioModel::Channels, false);
    QVERIFY(!form.channels->isHidden());
    QVERIFY(!label->isHidden());
    // A column without an editor changes nothing.
    form.setHideFormRowForColumn(form.layout, 42, true);
}

void tst_VBaseFormDialog::editableCombo_typingRechecksWithoutCommit()
{
    EditedRadio edited;
    auto &[model, row, form] = edited;
    const int before = form.enableObjectsCalls;
    form.band->setEditText(QStringLiteral("HF"));
    // Only an increase is required, since one text change may cause more than one re-check.
    QVERIFY(form.enableObjectsCalls > before);
    // The typed "HF" is checked but not written, so the model keeps "VHF" until an item is chosen
    // or the editor commits.
    QCOMPARE(model.value(row, RadioModel::Band), QVariant(QStringLiteral("VHF")));

    // Choosing an item commits at once.
    form.band->setCurrentIndex(1);
    QCOMPARE(model.value(row, RadioModel::Band), QVariant(QStringLiteral("UHF")));
}

// A dialog in Qt makes a focused auto-default button the default one for as long as it has the
// focus. The test checks that OK is the default again after the focus has passed through Close.
void tst_VBaseFormDialog::open_focusesFirstEditorOkStaysDefault()
{
    EditedRadio edited;
    RadioForm &form = edited.form;
    activate(form);
    QPushButton *ok = button(form, QDialogButtonBox::Ok);
    QPushButton *close = button(form, QDialogButtonBox::Cancel);
    // The Id editor is not editable: the first enabled one is the name.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form.name));
    QVERIFY(ok->isDefault());
    QVERIFY(!close->isDefault());

    // Close takes Return only while it holds the focus.
    CorvaneTest::pressKeys(&form, {QStringLiteral("{Backtab}")});
    // Focus may settle only after events are processed, so the check polls. The cast gives both
    // sides the same pointer type, which QCOMPARE needs.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(close));
    CorvaneTest::pressKeys(&form, {QStringLiteral("{Tab}")});
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form.name));
    QVERIFY(ok->isDefault());
    QVERIFY(!close->isDefault());
    CorvaneTest::pressKeys(&form, {QStringLiteral("{Return}")});
    QVERIFY(form.isVisible()); // nothing changed yet: OK is still disabled
}

void tst_VBaseFormDialog::keys_commitEditorAcceptOnlyValid_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("accepted");

    // The form opens on the name; OK waits for the first change.
    for (const QString &key : {QStringLiteral("{Return}"), QStringLiteral("{Enter}")}) {
        // The key itself has to commit the typed name, enable OK and accept, as nothing moves the
        // focus out of the editor first.
        QTest::addRow("typed, %s", qPrintable(key))
            << QStringList{"{SelectAll}", "Tower 3", key} << true;
        // Tab commits "Tower 2" and so enables OK. Backtab returns to the name with its text
        // selected, as a line edit does on keyboard focus, so one Delete empties it. The final key
        // then meets an enabled OK but an invalid record.
        QTest::addRow("valid change, then name emptied, %s", qPrintable(key))
            << QStringList{"{SelectAll}", "Tower 2", "{Tab}", "{Backtab}", "{Delete}", key}
            << false;
    }
}

void tst_VBaseFormDialog::keys_commitEditorAcceptOnlyValid()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, accepted);

    EditedRadio edited;
    auto &[model, row, form] = edited;
    activate(form);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form.name));
    QSignalSpy submitted(&model, &VAbstractTableModel::dataSubmitted);
    // The keys go to the form as a user would press them, so the focus must be in the name before
    // this call.
    CorvaneTest::pressKeys(&form, steps);

    QCOMPARE(form.isVisible(), !accepted);
    QCOMPARE(submitted.count(), accepted ? 1 : 0);
    QCOMPARE(form.afterSubmitCalls, accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(savedValue(model, row, RadioModel::Name), QVariant(QStringLiteral("Tower 3")));
        // The remaining checks apply only to the refused rows.
        return;
    }
    // Refused as a click on a disabled OK is: the typed value is in, and marked.
    QCOMPARE(savedValue(model, row, RadioModel::Name), QVariant(QStringLiteral("Tower")));
    // The empty name has been committed but not submitted, so the current value is empty while the
    // saved one is still "Tower".
    QCOMPARE(model.value(row, RadioModel::Name), QVariant(QString()));
    QCOMPARE(form.name->styleSheet(), QLatin1String(invalidStyle));
    QVERIFY(!button(form, QDialogButtonBox::Ok)->isEnabled());
}

void tst_VBaseFormDialog::accept_commitsEditorsRefusesInvalid()
{
    EditedRadio edited;
    auto &[model, row, form] = edited;
    // A valid, committed change is needed first, because OK starts disabled for an edited record
    // and a click would then do nothing.
    form.channels->setValue(6);
    QPushButton *ok = button(form, QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());

    // Typed, never committed: OK still looks usable, but the record it would save is not valid.
    form.name->clear();
    QSignalSpy submitted(&model, &VAbstractTableModel::dataSubmitted);
    // Accepting has to commit the editors before it checks validity. In the other order the model
    // would still hold "Tower", the check would pass and an empty name could be saved.
    ok->click();
    QVERIFY(form.isVisible());
    QCOMPARE(submitted.count(), 0);
    QCOMPARE(form.afterSubmitCalls, 0);
    QCOMPARE(model.value(row, RadioModel::Name), QVariant(QString()));
    QCOMPARE(form.name->styleSheet(), QLatin1String(invalidStyle));
    QVERIFY(!ok->isEnabled());

    // Mended without a commit of its own, the record is accepted as typed.
    form.name->setText(QStringLiteral("Tower 2"));
    // Called directly because OK is disabled after the refusal and would ignore a click. accept()
    // must judge the record after the commit, not by the state of the button.
    form.accept();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(savedValue(model, row, RadioModel::Name), QVariant(QStringLiteral("Tower 2")));
    // The 6 entered before the refused attempt must survive it and be saved along with the mended
    // name.
    QCOMPARE(savedValue(model, row, RadioModel::Channels), QVariant(6));
}

void tst_VBaseFormDialog::destroyedOpen_writesNothing()
{
    RadioModel model;
    const int row = model.addRadio(5, QStringLiteral("Tower"), 2);
    // Created on the heap so that it can be destroyed while still open and focused; the model
    // outlives it.
    auto *form = new RadioForm;
    form->setModelIndex(model.index(row, 0), VCore::EditRecord);
    activate(*form);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form->name));
    // Leaves typed text pending in the focused editor, so there is something that destruction
    // could wrongly commit.
    QTest::keyClicks(form->name, QStringLiteral(" typed"));

    // Neither accepted nor rejected: the loss of focus during destruction must not count as the
    // end of an edit and write to the model.
    delete form;
    QCOMPARE(model.value(row, RadioModel::Name), QVariant(QStringLiteral("Tower")));
    QVERIFY(!model.isDirty());
}

// As the test class is defined in this source file, its moc output is included right after this
// line.
CORVANE_TEST_MAIN(tst_VBaseFormDialog)
#include "tst_vbaseformdialog.moc"
