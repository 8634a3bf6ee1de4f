/*
 * Tests the tree form dialog on a small two-level model: opening a record, submitting it, refusing
 * an invalid one, and cancelling an edited or an added row. The tests drive the dialog through its
 * buttons or its accept slot and then compare the model's edit values with its saved values, which
 * differ while a row holds unsubmitted changes. The editing tests share a fixture with a pending
 * change on a neighbouring row, so a submit or revert that reaches past the form's own row is
 * noticed. The last test runs the form with no model at all.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vmodelroles.h"
#include "vtreeformdialog.h"
#include "vtreeitem.h"
#include "vtreeroweditmodel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#endif

namespace {

enum Column { Name, Channels };

// Radios below their base station: one top-level base with two radios.
class StationModel : public VTreeRowEditModel
{
    Q_OBJECT

public:
    StationModel()
    {
        setObjectName(QStringLiteral("StationModel"));
        // Virtual calls made from this constructor reach this class's setupModelData(); from a
        // base class constructor they could not.
        refresh();
    }

    // Only the Channels column is restricted, and it must be above zero: Tower with 2 passes, the
    // same row with 0 fails. The base station itself holds 0 and would fail too, so the tests open
    // forms on radios only.
    bool itemIsValid(const QModelIndex &index) const override
    {
        return index.column() != Channels || data(index, Qt::EditRole).toInt() > 0;
    }

    QModelIndex base() const { return index(0, 0); }
    // Rows count below the base: radio(0) is Tower, radio(1) is Ground, and radio(2) needs a row
    // inserted first.
    QModelIndex radio(int row) const { return index(row, 0, base()); }
    QVariant value(int row, int column) const
    {
        return data(index(row, column, base()), Qt::EditRole);
    }
    // Reads the last submitted value, where value() reads the current edit. After EditedStation is
    // built, row 1 has 8 in value() but still 3 here.
    QVariant saved(int row, int column) const
    {
        return data(index(row, column, base()), VModelRoles::SavedValueRole);
    }

protected:
    void setupModelData() override
    {
        auto *root = new VTreeItem(row({QStringLiteral("Name"), QStringLiteral("Channels")}));
        auto *station = new VTreeItem(row({QStringLiteral("Base"), 0}));
        station->setParent(root, 0);
        // The position fixes the row order, Tower at 0 and Ground at 1, which the tests address by
        // number.
        int position = 0;
        for (const QVariantList &radio : {QVariantList{QStringLiteral("Tower"), 2},
                                         QVariantList{QStringLiteral("Ground"), 3}})
            (new VTreeItem(row(radio)))->setParent(station, position++);
        setRootItem(root);
    }

private:
    // Each value fills both halves of its pair, so a fresh row starts without a difference between
    // them: Tower's channels become (2, 2).
    static VTreeItem::ItemData row(const QVariantList &values)
    {
        VTreeItem::ItemData data;
        for (const QVariant &value : values)
            data << qMakePair(value, value);
        return data;
    }
};

class RadioTreeForm : public VTreeFormDialog
{
    Q_OBJECT

public:
    // Inserting the form layout at position 0 puts the fields above what the main layout already
    // holds. It also makes the dialog the parent of both editors, so they are not deleted here.
    RadioTreeForm()
    {
        m_title = QStringLiteral("Radio");
        auto *layout = new QFormLayout;
        layout->addRow(QStringLiteral("Name"), name = new QLineEdit);
        layout->addRow(QStringLiteral("Channels"), channels = new QSpinBox);
        m_mainLayout->insertLayout(0, layout);
    }

    // The enum values are used as model columns, so their order must match the order in which
    // setupModelData() lists the values of a row.
    void addMappings() override
    {
        addMapping(name, Name);
        addMapping(channels, Channels);
    }

    // Only counts its calls. Submitting a single record with OK is expected to leave the count at
    // 0.
    void afterModelSubmitted() override { ++afterSubmitCalls; }

    QLineEdit *name;
    QSpinBox *channels;
    int afterSubmitCalls = 0;
};

// The first radio open for editing in its shown form, with an unsaved change on the second
// radio that the form must leave alone.
struct EditedStation
{
    // The second radio goes from 3 to 8 before the form opens, so that change is already pending
    // when the form starts working on the first radio.
    EditedStation()
    {
        model.setData(model.index(1, Channels, model.base()), 8);
        form.setModelIndex(model.radio(0), VCore::EditRecord);
        form.show();
    }

    // The form is declared after the model and so is destroyed before it. The tests also unpack
    // both members by position, which ties them to this order.
    StationModel model;
    RadioTreeForm form;
};

QPushButton *buttonTreeForm(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>()->button(which);
}

} // namespace

class tst_VTreeFormDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction_named();
    void ok_submitsTheRecordRowOnly();
    void accept_refusesInvalidRecord();
    void cancel_editedRowBackToSavedValues();
    void cancel_newOrCopiedRowRemoved_data();
    void cancel_newOrCopiedRowRemoved();
    void withoutModel_onlyFinishes();
};

void tst_VTreeFormDialog::construction_named()
{
    VTreeFormDialog form;
    QCOMPARE(form.objectName(), QStringLiteral("VTreeFormDialog"));
    // The button keeps its standard Cancel id although its label reads Close, so the tests look it
    // up by id and not by text.
    QCOMPARE(buttonTreeForm(form, QDialogButtonBox::Cancel)->text(), QStringLiteral("&Close"));
}

void tst_VTreeFormDialog::ok_submitsTheRecordRowOnly()
{
    EditedStation edited;
    auto &[model, form] = edited;
    QCOMPARE(form.windowTitle(), QStringLiteral("Edit Radio"));
    QCOMPARE(form.name->text(), QStringLiteral("Tower"));
    // Setting the spin box changes the edit value at once, without a focus change; the saved value
    // follows only after OK.
    form.channels->setValue(6);
    QCOMPARE(model.value(0, Channels), QVariant(6));

    QSignalSpy submitted(&model, &VTreeModel::dataSubmitted);
    buttonTreeForm(form, QDialogButtonBox::Ok)->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(model.saved(0, Channels), QVariant(6));
    // Row 1 keeps both its saved 3 and its pending 8: a submit of the whole model would have saved
    // the 8.
    QCOMPARE(model.saved(1, Channels), QVariant(3));
    QCOMPARE(model.value(1, Channels), QVariant(8));
    QVERIFY(!submitted.isEmpty());
    QCOMPARE(form.afterSubmitCalls, 0);
}

void tst_VTreeFormDialog::accept_refusesInvalidRecord()
{
    EditedStation edited;
    auto &[model, form] = edited;
    form.channels->setValue(0);
    QVERIFY(!buttonTreeForm(form, QDialogButtonBox::Ok)->isEnabled());

    QSignalSpy submitted(&model, &VTreeModel::dataSubmitted);
    // A disabled button ignores click(), so the slot is invoked by name to show that accept itself
    // refuses the record.
    QMetaObject::invokeMethod(&form, "accept");
    QVERIFY(form.isVisible());
    QVERIFY(submitted.isEmpty());
    QCOMPARE(model.saved(0, Channels), QVariant(2));
    // Refusing does not undo the edit: the 0 stays in the model for the user to correct, while the
    // saved value is still 2.
    QCOMPARE(model.value(0, Channels), QVariant(0));
}

void tst_VTreeFormDialog::cancel_editedRowBackToSavedValues()
{
    EditedStation edited;
    auto &[model, form] = edited;
    form.channels->setValue(6);
    form.name->setText(QStringLiteral("typed"));
    // Pushes the typed name into the model, so that cancelling has two changed columns to revert.
    form.commitData(form.name);

    buttonTreeForm(form, QDialogButtonBox::Cancel)->click();
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(model.value(0, Channels), QVariant(2));
    QCOMPARE(model.value(0, Name), QVariant(QStringLiteral("Tower")));
    QCOMPARE(form.channels->value(), 2);
    // Only the record's row is reverted.
    QCOMPARE(model.value(1, Channels), QVariant(8));
    QCOMPARE(model.rowCount(model.base()), 2);
}

void tst_VTreeFormDialog::cancel_newOrCopiedRowRemoved_data()
{
    QTest::addColumn<VCore::EditTypes>("editType");
    QTest::addColumn<bool>("submittedFirst");

    QTest::newRow("new") << VCore::NewRecord << false;
    QTest::newRow("copy") << VCore::CopyRecord << false;
    // Even a row that was already submitted goes: the form was opened to add it.
    QTest::newRow("new, submitted") << VCore::NewRecord << true;
}

void tst_VTreeFormDialog::cancel_newOrCopiedRowRemoved()
{
    QFETCH(VCore::EditTypes, editType);
    QFETCH(bool, submittedFirst);

    StationModel model;
    // The new row goes in at position 2, behind Tower and Ground.
    QVERIFY(model.insertRows(2, 1, model.base()));
    if (editType == VCore::CopyRecord)
        QVERIFY(model.copy(model.radio(0), model.radio(2)));
    if (submittedFirst)
        model.submitRow(2, model.base());

    RadioTreeForm form;
    form.setModelIndex(model.radio(2), editType);
    form.show();
    buttonTreeForm(form, QDialogButtonBox::Cancel)->click();
    QCOMPARE(model.rowCount(model.base()), 2);
    // The row count alone would not show which row went. Had row 0 been removed instead, Ground
    // would now be first.
    QCOMPARE(model.value(0, Name), QVariant(QStringLiteral("Tower")));
    QCOMPARE(model.value(1, Name), QVariant(QStringLiteral("Ground")));
}

// No setModelIndex() call is made, so there is no record to submit or revert: both ways out must
// still set the result and hide the dialog.
void tst_VTreeFormDialog::withoutModel_onlyFinishes()
{
    RadioTreeForm accepted;
    accepted.show();
    QMetaObject::invokeMethod(&accepted, "accept");
    QCOMPARE(accepted.result(), int(QDialog::Accepted));
    QVERIFY(!accepted.isVisible());

    RadioTreeForm rejected;
    rejected.show();
    buttonTreeForm(rejected, QDialogButtonBox::Cancel)->click();
    QCOMPARE(rejected.result(), int(QDialog::Rejected));
    QVERIFY(!rejected.isVisible());
}

CORVANE_TEST_MAIN(tst_VTreeFormDialog)
#include "tst_vtreeformdialog.moc"
