/*
 * Clicks the buttons of a TableEditWidget, or emits its view's clicked signal, and checks which
 * rows the model then holds and which buttons are enabled. init builds an editor, a three-row
 * model and a view for a test, and cleanup deletes the editor, which takes the other two with it
 * as its children. The model can refuse inserts and submits, so the refusal paths run without a
 * database. Save and revert are checked as a pair, through two helpers of the Editor subclass.
 */
#ifndef Q_MOC_RUN
#include "tableeditwidget.h"
#include "testmain.h"
#include "vtableview.h"

#include <QAbstractTableModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QtTest>
#endif

namespace {
// One column of texts; row 0 is read-only, the model can be told to refuse inserts and saves.
class ListTable : public QAbstractTableModel
{
public:
    QStringList rows { QStringLiteral("locked"), QStringLiteral("b"), QStringLiteral("c") };
    bool acceptInsert = true;
    bool acceptSubmit = true;
    // Starts at -2 rather than -1, because -1 is the row of an invalid index: a removal wrongly
    // passed on without a current row would be recorded as -1 and still be noticed.
    int removedRow = -2;

    // A valid parent has no rows, as a flat table must report; otherwise each cell would seem to
    // hold the whole table again.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows.size(); }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(rows.value(index.row())) : QVariant();
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        // Needs a valid index, since the row is used without a range check.
        rows[index.row()] = value.toString();
        // This signal is all the editor gets to learn of an edit; the tests that call setData
        // directly rely on it to enable save and revert.
        emit dataChanged(index, index);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        // Only the editable flag differs between rows, so row 0 can still be selected and clicked.
        return index.row() == 0 ? f : f | Qt::ItemIsEditable;
    }
    bool insertRows(int row, int count, const QModelIndex &parent) override
    {
        // Refuses before beginInsertRows, so views and proxies see no trace of the attempt.
        if (!acceptInsert)
            return false;
        // The last row is inclusive: one row inserted at 3 is announced as 3 to 3.
        beginInsertRows(parent, row, row + count - 1);
        for (int i = 0; i < count; ++i)
            rows.insert(row, QString());
        endInsertRows();
        return true;
    }
    bool removeRows(int row, int count, const QModelIndex &parent) override
    {
        // Stored as received, before anything is changed, so a test can tell which source row the
        // editor asked for.
        removedRow = row;
        beginRemoveRows(parent, row, row + count - 1);
        // The same position is removed each time because later rows move up: row 1 with count 2
        // takes "b" and then "c".
        for (int i = 0; i < count; ++i)
            rows.removeAt(row);
        endRemoveRows();
        return true;
    }
    bool submit() override { return acceptSubmit; }
};

// The using declarations make the inherited buttons and edit type public, so that tests can click
// and inspect them directly.
class Editor : public TableEditWidget
{
public:
    using TableEditWidget::m_copyButton;
    using TableEditWidget::m_deleteButton;
    using TableEditWidget::m_editButton;
    using TableEditWidget::m_editType;
    using TableEditWidget::m_newButton;
    using TableEditWidget::m_revertButton;
    using TableEditWidget::m_submitButton;

    // Not the opposite of saveDisabled: with just one of the two buttons enabled both helpers
    // return false, so a half-updated pair fails either check.
    bool saveEnabled() const { return m_submitButton->isEnabled() && m_revertButton->isEnabled(); }
    bool saveDisabled() const { return !m_submitButton->isEnabled() && !m_revertButton->isEnabled(); }
};
} // namespace

class tst_TableEditWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void construction_onlyNewIsUsable();
    void click_followsEditability_data();
    void click_followsEditability();
    void newAndCopy_appendRowAndEnableSave_data();
    void newAndCopy_appendRowAndEnableSave();
    void newAndCopy_refusedLeaveButtons_data();
    void newAndCopy_refusedLeaveButtons();
    void submit_keepsSaveEnabledOnFailure_data();
    void submit_keepsSaveEnabledOnFailure();
    void dataChangeEnablesSaveAndRevertDisables();
    void remove_removesCurrentRowAndDisablesDelete();
    void remove_withoutCurrentRowDoesNothing();

private:
    ListTable *m_model = nullptr;
    Editor *m_editor = nullptr;
    VTableView *m_view = nullptr;
};

void tst_TableEditWidget::init()
{
    m_editor = new Editor;
    m_model = new ListTable;
    // The parent makes the model go with the editor in cleanup; the view gets the same parent
    // through its constructor.
    m_model->setParent(m_editor);
    m_view = new VTableView(m_editor);
    m_view->setModel(m_model);
    // The view already has its model when the editor receives it. The proxy cases keep this order
    // and call setView again after changing the model.
    m_editor->setView(m_view);
}

void tst_TableEditWidget::cleanup()
{
    delete m_editor;
    m_editor = nullptr;
}

void tst_TableEditWidget::construction_onlyNewIsUsable()
{
    TableEditWidget widget;
    // isVisible() is true only for widgets really on screen, so without show() the list of usable
    // buttons would be empty.
    widget.show();
    const auto buttons = widget.findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 6);
    QStringList usable;
    for (QPushButton *button : buttons) {
        // The buttons carry no text, which is why the tooltip identifies them below.
        QVERIFY(button->text().isEmpty());
        if (button->isVisible() && button->isEnabled())
            usable << button->toolTip();
    }
    QCOMPARE(usable, QStringList { QStringLiteral("New record") });
    // The editor from init is never shown, so isVisible() would be false for all its buttons;
    // isHidden() tells the ones hidden on purpose.
    QVERIFY(m_editor->m_copyButton->isHidden());
    QVERIFY(m_editor->m_editButton->isHidden());
}

void tst_TableEditWidget::click_followsEditability_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("read-only") << 0 << false;
    QTest::newRow("editable") << 1 << true;
}

void tst_TableEditWidget::click_followsEditability()
{
    QFETCH(int, row);
    QFETCH(bool, enabled);
    // Start from the opposite state so that both directions are seen.
    emit m_view->clicked(m_model->index(enabled ? 0 : 1, 0));
    emit m_view->clicked(m_model->index(row, 0));
    QCOMPARE(m_editor->m_editButton->isEnabled(), enabled);
    QCOMPARE(m_editor->m_copyButton->isEnabled(), enabled);
    QCOMPARE(m_editor->m_deleteButton->isEnabled(), enabled);
}

void tst_TableEditWidget::newAndCopy_appendRowAndEnableSave_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("proxy");
    QTest::newRow("new") << false << false;
    QTest::newRow("copy") << true << false;
    QTest::newRow("new through proxy") << false << true;
    QTest::newRow("copy through proxy") << true << true;
}

void tst_TableEditWidget::newAndCopy_appendRowAndEnableSave()
{
    QFETCH(bool, copy);
    QFETCH(bool, proxy);
    if (proxy) {
        auto *sorter = new QSortFilterProxyModel(m_editor);
        sorter->setSourceModel(m_model);
        // Descending order turns locked, b, c into locked, c, b, so view rows and source rows no
        // longer agree.
        sorter->sort(0, Qt::DescendingOrder);
        m_view->setModel(sorter);
        m_editor->setView(m_view);
    }
    // click() works on a hidden button but does nothing on a disabled one, so the copy case also
    // needs that button to be enabled.
    copy ? m_editor->m_copyButton->click() : m_editor->m_newButton->click();

    QCOMPARE(m_model->rows.size(), 4);
    QCOMPARE(m_editor->m_editType, copy ? VCore::CopyRecord : VCore::NewRecord);
    const QModelIndex current = m_view->currentIndex();
    QVERIFY(current.isValid());
    // Behind a proxy the current index must belong to the proxy; an index of the source model
    // would be foreign to the view.
    QCOMPARE(current.model(), m_view->model());
    QCOMPARE(current.column(), 0);
    const auto *sorter = qobject_cast<QSortFilterProxyModel *>(m_view->model());
    // The new row is appended in the source, after rows 0 to 2, wherever the sorting shows it.
    QCOMPARE(sorter ? sorter->mapToSource(current).row() : current.row(), 3);
    QVERIFY(m_editor->saveEnabled());
}

void tst_TableEditWidget::newAndCopy_refusedLeaveButtons_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("new") << false;
    QTest::newRow("copy") << true;
}

void tst_TableEditWidget::newAndCopy_refusedLeaveButtons()
{
    QFETCH(bool, copy);
    m_model->acceptInsert = false;
    const QModelIndex before = m_view->currentIndex();
    copy ? m_editor->m_copyButton->click() : m_editor->m_newButton->click();

    QCOMPARE(m_model->rows.size(), 3);
    QCOMPARE(m_view->currentIndex(), before);
    // The edit type is set even when the model refuses the row.
    QCOMPARE(m_editor->m_editType, copy ? VCore::CopyRecord : VCore::NewRecord);
    QVERIFY(m_editor->saveDisabled());
}

void tst_TableEditWidget::submit_keepsSaveEnabledOnFailure_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("saved") << true;
    QTest::newRow("failed") << false;
}

void tst_TableEditWidget::submit_keepsSaveEnabledOnFailure()
{
    QFETCH(bool, accept);
    m_model->acceptSubmit = accept;
    // The edit enables the submit button first; clicking it while disabled would never reach the
    // model.
    m_model->setData(m_model->index(1, 0), QStringLiteral("changed"), Qt::EditRole);
    QVERIFY(m_editor->saveEnabled());
    m_editor->m_submitButton->click();
    // Both helpers are compared, so a failed submit must leave both buttons enabled and not just
    // one.
    QCOMPARE(m_editor->saveDisabled(), accept);
    QCOMPARE(m_editor->saveEnabled(), !accept);
}

void tst_TableEditWidget::dataChangeEnablesSaveAndRevertDisables()
{
    m_model->setData(m_model->index(2, 0), QStringLiteral("x"), Qt::EditRole);
    QVERIFY(m_editor->saveEnabled());
    // ListTable has no revert of its own and the inherited one does nothing, so only the button
    // states are checked, not the text.
    m_editor->m_revertButton->click();
    QVERIFY(m_editor->saveDisabled());
}

void tst_TableEditWidget::remove_removesCurrentRowAndDisablesDelete()
{
    m_view->setCurrentIndex(m_model->index(1, 0));
    // Setting the current index does not emit clicked, and it is the click that updates the delete
    // button; the removal itself goes by the current row.
    emit m_view->clicked(m_model->index(1, 0));
    QVERIFY(m_editor->m_deleteButton->isEnabled());
    m_editor->m_deleteButton->click();

    QCOMPARE(m_model->removedRow, 1);
    QCOMPARE(m_model->rows, (QStringList { QStringLiteral("locked"), QStringLiteral("c") }));
    // A removal counts as a change still to be saved, just like an edit.
    QVERIFY(m_editor->saveEnabled());
    QVERIFY(!m_editor->m_deleteButton->isEnabled());
}

void tst_TableEditWidget::remove_withoutCurrentRowDoesNothing()
{
    m_view->setCurrentIndex(QModelIndex());
    // Calls the slot by name, past the delete button, so the slot's own check for a current row is
    // what is tested.
    QMetaObject::invokeMethod(m_editor, "removeClicked");
    QCOMPARE(m_model->removedRow, -2);
    QCOMPARE(m_model->rows.size(), 3);
    QVERIFY(m_editor->saveDisabled());
}

CORVANE_TEST_MAIN(tst_TableEditWidget)
#include "tst_tableeditwidget.moc"
