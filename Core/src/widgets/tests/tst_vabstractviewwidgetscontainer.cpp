/*
 * These tests check how a VAbstractViewWidgetsContainer numbers its view widgets, passes refreshes
 * from a parent view to its linked child, deletes records, opens record forms and restores
 * visibility. Container records the hooks that the base class calls, while RadioScreen shows one
 * model through a sorted proxy, so that a mix-up of view rows and model rows becomes visible.
 * Views are added and linked first, then show() starts the first refresh; tests that look at a
 * later step clear the recorded ids in between. FormUser plays the person at the modal form,
 * because triggering an action blocks until that form is closed.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "modalanswerer.h"
#include "recordforms.h"
#include "testmain.h"
#include "vabstractviewwidget.h"
#include "vabstractviewwidgetscontainer.h"
#include "vauthaction.h"
#include "vclassfactory.h"
#include "vcrudtoolbar.h"
#include "vfilterwidget.h"
#include "vmodelformcontroller.h"
#include "vsettings.h"
#include "vsortfilterproxymodel.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#endif

namespace {

// Counts calls to submit() and reports success each time, so a test can see whether a deletion was
// written back without having any real storage.
class RecordingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    int submits = 0;
    bool submit() override
    {
        ++submits;
        return true;
    }
};

// One column of cells "row0", "row1" and so on. The text stays with its record when rows above are
// removed, so the tests can name survivors by text where row numbers would shift.
RecordingModel *rowsModel(int rows, QObject *parent)
{
    auto *model = new RecordingModel(0, 1, parent);
    for (int r = 0; r < rows; ++r)
        model->appendRow(new QStandardItem(QString("row%1").arg(r)));
    return model;
}

// A container that writes down what the base class asks of it and can refuse one record. The using
// lines let a test call a handler such as deleteTriggered directly, without a tool bar or a
// confirmation box.
class Container : public VAbstractViewWidgetsContainer
{
public:
    using VAbstractViewWidgetsContainer::VAbstractViewWidgetsContainer;
    // View ids in the order in which their refresh began. Tests clear it to look at a single step.
    QList<int> refreshed;
    // Holds the cell text rather than the index, since an index no longer points to its record
    // once rows have been removed.
    QList<QString> askedToDelete;
    QString refuse;
    int afterDeletes = 0;
    using VAbstractViewWidgetsContainer::deleteTriggered;
    using VAbstractViewWidgetsContainer::refresh;
    using VAbstractViewWidgetsContainer::selectionChanged;

protected:
    // The id is noted before the base class runs. Refreshing a parent can refresh its child from
    // within that call, so noting it afterwards would turn {0, 1} into {1, 0}.
    void refresh(int viewId, bool selectFirst) override
    {
        refreshed.append(viewId);
        VAbstractViewWidgetsContainer::refresh(viewId, selectFirst);
    }
    // A refused record is listed too: it is appended before the answer is given.
    bool beforeDeleteRecord(int, const QModelIndex &index) override
    {
        askedToDelete.append(index.data().toString());
        return index.data().toString() != refuse;
    }
    void afterDeleteRecords(int) override { ++afterDeletes; }
};

// Makes a widget with its own table and model and adds it to the container. The order of the calls
// decides the view id: the first view gets 0, the second 1. The model belongs to the view and the
// widget to the container.
VAbstractViewWidget *addView(Container &c, const QString &name, int rows,
                             VAbstractViewWidget::Options options = {})
{
    auto *w = new VAbstractViewWidget(options, name, &c);
    auto *view = new QTableView;
    view->setModel(rowsModel(rows, view));
    w->setView(view);
    c.addViewWidget(w);
    return w;
}

// One table of radios shown through a proxy sorted by name, so that view rows and model rows
// differ. A copy is filled through the model's copy and given a fresh id, as a reference table does.
class RadioScreen : public VAbstractViewWidgetsContainer
{
public:
    // Differs from the ids 1 to 3 of the records, so a copied record can be told from its source.
    static constexpr int copyId = 99;

    // The names are added out of order on purpose. Sorted by name the view shows Alpha, Mast,
    // Tower, which are model rows 1, 2 and 0, so no record has the same row in both.
    RadioScreen() : VAbstractViewWidgetsContainer(nullptr, QStringLiteral("RadioScreen"))
    {
        auto *view = new QTableView;
        model = new RadioModel;
        model->setParent(view);
        model->addRadio(1, QStringLiteral("Tower"), 2);
        model->addRadio(2, QStringLiteral("Alpha"), 6);
        model->addRadio(3, QStringLiteral("Mast"), 8);
        proxy = new VSortFilterProxyModel(view);
        proxy->setSourceModel(model);
        proxy->sort(RadioModel::Name);
        view->setModel(proxy);
        widget = new VAbstractViewWidget({}, QStringLiteral("Radios"), this);
        widget->setView(view);
        addViewWidget(widget);
    }

    // The model's records in model order, as "id:name:channels".
    QStringList records() const
    {
        // Reads the source model directly, past the proxy, so the result does not depend on
        // sorting. A record without an id gives an empty first part, as in ":Bravo:4".
        QStringList result;
        for (int r = 0; r < model->rowCount(); ++r)
            result << QStringLiteral("%1:%2:%3")
                          .arg(model->value(r, RadioModel::Id).toString(),
                               model->value(r, RadioModel::Name).toString(),
                               model->value(r, RadioModel::Channels).toString());
        return result;
    }

    // Finds the record by its name in the view and makes column 0 of that row current. A failed
    // check returns from this helper only, so the caller compares currentName() afterwards.
    void select(const QString &name)
    {
        const QModelIndex found = widget->matchValue(name, RadioModel::Name, Qt::DisplayRole);
        QVERIFY(found.isValid());
        widget->setCurrentIndex(found.sibling(found.row(), 0));
    }

    // Also checks that the current index belongs to the proxy. An index of the source model would
    // give a believable name from the wrong row numbering, so it is reported as a text that
    // matches no record.
    QString currentName() const
    {
        const QModelIndex current = widget->currentIndex();
        if (current.model() != proxy)
            return QStringLiteral("<not a view row>");
        return current.sibling(current.row(), RadioModel::Name).data().toString();
    }

    RadioModel *model;
    VSortFilterProxyModel *proxy;
    VAbstractViewWidget *widget;
    // Filled by the copy hooks below: the name of the source record, and the source id followed by
    // the id of the copy.
    QString copiedFrom;
    QVariantList copyIds;

protected:
    // Both indexes are expected in terms of the source model, although the user selected a proxy
    // row. A proxy index would leave the marker text in copiedFrom and make the test's comparison
    // fail.
    void beforeCopyRecord(int, const QModelIndex &source, const QModelIndex &copy) override
    {
        copiedFrom = source.model() == model ? source.sibling(source.row(), RadioModel::Name).data().toString()
                                             : QStringLiteral("<not a model row>");
        model->copy(source, copy);
        // Set after the copy, so the record ends up with 99 whatever the copying itself put into
        // the id column.
        model->setData(copy.sibling(copy.row(), RadioModel::Id), copyId);
    }
    // The parameter copyId hides the constant of the same name, so the id recorded is the one the
    // container passes in.
    void afterCopyRecord(int, const QVariant &sourceId, const QVariant &copyId) override
    {
        copyIds << sourceId << copyId;
    }
};

// The user at the record form: notes what it shows, types a name (and channels) unless the name
// is empty, and presses OK or Cancel. A form the button did not close is rejected, never left open.
struct FormUser
{
    // Any text other than "OK" for the button means Cancel.
    FormUser(const QString &name, const QString &pressed) : typed(name), press(pressed) {}

    QString typed;
    QString press;
    QString title;
    QString shownName;
    bool stayedOpen = false;

    void operator()(QWidget *modal)
    {
        // Another kind of dialog is rejected at once, so the test cannot hang on it. The title
        // then stays empty and the comparison in the test fails.
        auto *form = qobject_cast<RadioForm *>(modal);
        if (!form) {
            static_cast<QDialog *>(modal)->reject();
            return;
        }
        title = form->windowTitle();
        shownName = form->name->text();
        if (!typed.isEmpty()) {
            form->name->setText(typed);
            // Setting the text from code is not the same as typing and leaving the field, so the
            // form is told explicitly to take the new name over.
            form->commitData(form->name);
            // This is where the 4 in the expected records comes from: editing "2:Alpha:6" to Zulu
            // gives "2:Zulu:4".
            form->channels->setValue(4);
        }
        auto *buttons = form->findChild<QDialogButtonBox *>();
        buttons->button(press == QLatin1String("OK") ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        // A form still visible here did not accept its button. It is noted and then closed, so
        // that the blocked trigger() can return and the test can report it.
        if (form->isVisible()) {
            stayedOpen = true;
            form->reject();
        }
    }
};

} // namespace

// Each test builds its own container. Those that call show() go through the first-show work, so
// whatever must be in place for it, such as links and filters, is set up before.
class tst_VAbstractViewWidgetsContainer : public QObject
{
    Q_OBJECT

private slots:
    void addViewWidgetNumbersAndRefusesTwice();
    void parentAndChildRefresh();
    void noAutoRefreshView();
    void equalSelectionsFilteredAfterRefresh();
    void linkSwitchTogglesFilter();
    void deleteFromHighestRow_data();
    void deleteFromHighestRow();
    void deleteMovesCurrentToLastRow();
    void recordFormsThroughSortedProxy_data();
    void recordFormsThroughSortedProxy();
    void readSettingsHidesViewSavedHidden();
};

void tst_VAbstractViewWidgetsContainer::addViewWidgetNumbersAndRefusesTwice()
{
    Container c(nullptr, "C");
    VAbstractViewWidget *a = addView(c, "A", 1);
    VAbstractViewWidget *b = addView(c, "B", 1);
    QCOMPARE(a->viewId(), 0);
    QCOMPARE(b->viewId(), 1);
    CorvaneTest::LogCapture log;
    // Adding the same widget again must only log an error: the count stays at 2 and the ids given
    // earlier still hold.
    c.addViewWidget(a);
    QVERIFY(log.contains(Logger::Error, "Widget already added."));
    QCOMPARE(c.viewWidgetCount(), 2);
    QCOMPARE(c.viewWidget(1), b);
    // Ids just outside the range, 2 and -1, give null rather than a failure.
    QVERIFY(!c.viewWidget(2));
    QVERIFY(!c.viewWidget(-1));
}

void tst_VAbstractViewWidgetsContainer::parentAndChildRefresh()
{
    Container c(nullptr, "PC");
    VAbstractViewWidget *parent = addView(c, "Parent", 3);
    VAbstractViewWidget *child = addView(c, "Child", 2);
    child->setLinkedWidget(parent);
    // Asked with the parent's id, linkedWidgets lists the views that follow it; the child has no
    // followers of its own.
    QCOMPARE(c.linkedWidgets(0), QList<VAbstractViewWidget *>{child});
    QVERIFY(c.linkedWidgets(1).isEmpty());
    c.show();
    // Only the parent is refreshed by itself; its first row then refreshes the child.
    QCOMPARE(c.refreshed, (QList<int>{0, 1}));
    QCOMPARE(parent->currentIndex().row(), 0);
    QCOMPARE(child->currentIndex().row(), 0);

    c.refreshed.clear();
    // A move within the parent refreshes only the child, which then starts again at its first row.
    parent->setCurrentIndex(parent->view()->model()->index(2, 0));
    QCOMPARE(c.refreshed, QList<int>{1});
    QCOMPARE(child->currentIndex().row(), 0);

    // A second show neither reads settings nor connects again.
    c.hide();
    c.refreshed.clear();
    c.show();
    QVERIFY(c.refreshed.isEmpty());
    // One refresh, not two, shows that the second show did not double the connections.
    parent->setCurrentIndex(parent->view()->model()->index(1, 0));
    QCOMPARE(c.refreshed, QList<int>{1});
}

void tst_VAbstractViewWidgetsContainer::noAutoRefreshView()
{
    Container c(nullptr, "N");
    VAbstractViewWidget *w = addView(c, "Quiet", 3, VAbstractViewWidget::NoAutoRefresh);
    c.show();
    // NoAutoRefresh leaves the view untouched on show: no refresh is asked for, and therefore no
    // first row is made current.
    QVERIFY(c.refreshed.isEmpty());
    QVERIFY(!w->currentIndex().isValid());
}

void tst_VAbstractViewWidgetsContainer::equalSelectionsFilteredAfterRefresh()
{
    Container c(nullptr, "Eq");
    VAbstractViewWidget *parent = addView(c, "EqP", 3);
    VAbstractViewWidget *child = addView(c, "EqC", 3);
    child->setLinkedWidget(parent);
    c.show();
    c.refreshed.clear();
    // Both selections are empty, so nothing has changed for the child, and it must not be
    // refreshed.
    emit parent->selectionChanged(0, QItemSelection(), QItemSelection());
    QVERIFY(c.refreshed.isEmpty());
    // A range of just row 1, compared with an empty one, is a real change and refreshes the child
    // once.
    QItemSelection one(parent->view()->model()->index(1, 0), parent->view()->model()->index(1, 0));
    emit parent->selectionChanged(0, one, QItemSelection());
    QCOMPARE(c.refreshed, QList<int>{1});
}

// Link and filter of a child exclude each other. Switching the link off enables the filter and
// refreshes the child, since it now shows other records; switching it on again disables the
// filter.
void tst_VAbstractViewWidgetsContainer::linkSwitchTogglesFilter()
{
    Container c(nullptr, "L");
    VAbstractViewWidget *parent = addView(c, "LP", 3);
    VAbstractViewWidget *child = addView(c, "LC", 3);
    child->setFilterWidget(new VFilterWidget);
    child->setLinkedWidget(parent);
    c.show();
    c.refreshed.clear();
    child->enableLinked(false);
    QVERIFY(child->filterEnabled());
    QCOMPARE(c.refreshed, QList<int>{1});
    child->enableLinked(true);
    QVERIFY(!child->filterEnabled());
}

// Each row starts from row0 to row6 and deletes rows 2 and 5. A refusal ends the run, but records
// deleted before it stay deleted: refusing row5 keeps all seven and row2 is not even asked about,
// while refusing row2 still loses row5.
void tst_VAbstractViewWidgetsContainer::deleteFromHighestRow_data()
{
    QTest::addColumn<QString>("refuse");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("left");
    // Serves two checks: above zero means that the model was submitted, and the number itself is
    // how often afterDeleteRecords must have been called.
    QTest::addColumn<int>("submits");
    QTest::newRow("both") << QString() << QStringList{"row5", "row2"}
                          << QStringList{"row0", "row1", "row3", "row4", "row6"} << 1;
    QTest::newRow("highest refused") << "row5" << QStringList{"row5"}
                                     << QStringList{"row0", "row1", "row2", "row3", "row4", "row5", "row6"} << 0;
    QTest::newRow("lower refused") << "row2" << QStringList{"row5", "row2"}
                                   << QStringList{"row0", "row1", "row2", "row3", "row4", "row6"} << 1;
}

void tst_VAbstractViewWidgetsContainer::deleteFromHighestRow()
{
    QFETCH(QString, refuse);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, left);
    QFETCH(int, submits);
    Container c(nullptr, "D");
    VAbstractViewWidget *w = addView(c, "Del", 7);
    auto *model = static_cast<RecordingModel *>(w->view()->model());
    c.refuse = refuse;
    // The lower row is passed first, yet row5 is expected to be asked about first. Working
    // downwards keeps the remaining indexes right; removing row 2 first would move row5 to row 4.
    c.deleteTriggered(0, {model->index(2, 0), model->index(5, 0)});
    QCOMPARE(c.askedToDelete, asked);
    QStringList actual;
    for (int r = 0; r < model->rowCount(); ++r)
        actual << model->index(r, 0).data().toString();
    QCOMPARE(actual, left);
    // The view itself may submit when its current row moves afterwards.
    QCOMPARE(model->submits > 0, submits > 0);
    // The closing hook runs once for the whole batch, not once per record, and not at all when
    // nothing was deleted.
    QCOMPARE(c.afterDeletes, submits);
}

// Of four rows, 3 and 2 go first, so the current index has to fall back to row 1, the last one
// left. Deleting the other two empties the model, and then there must be no current index. The two
// lists are ordered differently, so the order passed in must not matter.
void tst_VAbstractViewWidgetsContainer::deleteMovesCurrentToLastRow()
{
    Container c(nullptr, "DL");
    VAbstractViewWidget *w = addView(c, "Last", 4);
    QAbstractItemModel *model = w->view()->model();
    c.deleteTriggered(0, {model->index(3, 0), model->index(2, 0)});
    QCOMPARE(w->currentIndex(), model->index(1, 0));
    c.deleteTriggered(0, {model->index(0, 0), model->index(1, 0)});
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(!w->currentIndex().isValid());
}

// Each row is one visit to the form: which action opens it, what the user does there, what the
// form showed at first, and which records and current row remain. After Cancel the records and the
// current row must be as before.
void tst_VAbstractViewWidgetsContainer::recordFormsThroughSortedProxy_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QVariantList>("copyIds");

    const QStringList before = {"1:Tower:2", "2:Alpha:6", "3:Mast:8"};
    // The view shows Alpha, Mast, Tower: a record's view row is not its model row.
    QTest::newRow("new accepted") << "new" << false << "Tower" << "Bravo" << "OK" << "Radio [New Record]"
                                  << "" << (before + QStringList{":Bravo:4"}) << "Bravo" << QVariantList();
    QTest::newRow("new cancelled") << "new" << false << "Tower" << "Bravo" << "Cancel" << "Radio [New Record]"
                                   << "" << before << "Tower" << QVariantList();
    // Renaming Alpha to Zulu moves the record from the first view row to the last. The current row
    // has to follow the record and not stay at its old position.
    QTest::newRow("edit accepted") << "edit" << false << "Alpha" << "Zulu" << "OK" << "Edit Radio [2]"
                                   << "Alpha" << QStringList{"1:Tower:2", "2:Zulu:4", "3:Mast:8"} << "Zulu"
                                   << QVariantList();
    QTest::newRow("edit cancelled") << "edit" << false << "Alpha" << "Zulu" << "Cancel" << "Edit Radio [2]"
                                    << "Alpha" << before << "Alpha" << QVariantList();
    // Read-only uses the same edit action, but the form opens with a "View" title. Nothing is
    // typed, so the user only looks and closes.
    QTest::newRow("view read-only") << "edit" << true << "Mast" << "" << "Cancel" << "View Radio [3]" << "Mast"
                                    << before << "Mast" << QVariantList();
    // The title already carries 99, so beforeCopyRecord must have filled the copy before the form
    // opened.
    QTest::newRow("copy accepted") << "copy" << false << "Mast" << "Beacon" << "OK" << "Copy Radio [99]"
                                   << "Mast" << (before + QStringList{"99:Beacon:4"}) << "Beacon"
                                   << QVariantList{3, RadioScreen::copyId};
    // The copy existed while the form was open and has to be removed again. No ids are recorded,
    // because afterCopyRecord belongs to an accepted copy only.
    QTest::newRow("copy cancelled") << "copy" << false << "Mast" << "Beacon" << "Cancel" << "Copy Radio [99]"
                                    << "Mast" << before << "Mast" << QVariantList();
}

void tst_VAbstractViewWidgetsContainer::recordFormsThroughSortedProxy()
{
    QFETCH(QString, action);
    QFETCH(bool, readOnly);
    QFETCH(QString, selected);
    QFETCH(QString, typed);
    QFETCH(QString, press);
    QFETCH(QString, title);
    QFETCH(QString, shownName);
    QFETCH(QStringList, records);
    QFETCH(QString, current);
    QFETCH(QVariantList, copyIds);

    // The form is found by class name from the model's class name, so both registrations have to
    // be made before an action is triggered.
    VClassFactory::registerClass<RadioForm>();
    VModelFormController::instance()->registerModel(QStringLiteral("RadioModel"), QStringLiteral("RadioForm"));
    RadioScreen screen;
    screen.show();
    // Set before the selection, so that the actions are worked out for the state the test wants.
    screen.widget->setReadOnly(readOnly);
    screen.select(selected);
    QCOMPARE(screen.currentName(), selected);

    VCrudToolBar *bar = screen.widget->toolBar();
    // The casts give the branches of the conditional one common pointer type.
    QAction *trigger = action == QLatin1String("new")    ? static_cast<QAction *>(bar->newAction())
                       : action == QLatin1String("edit") ? static_cast<QAction *>(bar->editAction())
                                                         : static_cast<QAction *>(bar->copyAction());
    QVERIFY(trigger->isEnabled());
    FormUser user(typed, press);
    // Passed by reference, so what the user notes ends up in this object and not in a copy held by
    // the answerer.
    CorvaneTest::ModalAnswerer answer(std::ref(user));
    // Blocks until the form is closed, so all results can be read right afterwards.
    trigger->trigger();
    QCOMPARE(answer.answeredCount(), 1);
    QVERIFY(!user.stayedOpen);
    QCOMPARE(user.title, title);
    QCOMPARE(user.shownName, shownName);
    if (action == QLatin1String("copy"))
        QCOMPARE(screen.copiedFrom, selected);
    QCOMPARE(screen.records(), records);
    // Holds after OK as well as Cancel: neither a half-made record nor an unsaved change may stay
    // behind in the model.
    QVERIFY(!screen.model->isDirty());
    QCOMPARE(screen.currentName(), current);
    QCOMPARE(screen.copyIds, copyIds);
    // The instance is shared by the whole process; removing it lets the next data row register
    // from the start.
    VModelFormController::destroyInstance();
}

void tst_VAbstractViewWidgetsContainer::readSettingsHidesViewSavedHidden()
{
    {
        Container c(nullptr, "Saved");
        addView(c, "SavedShown", 1);
        VAbstractViewWidget *hidden = addView(c, "SavedHidden", 1);
        // The first container lives only in this block. It stores its state and is gone before a
        // second one with the same names is built, so only the settings can carry the state
        // across.
        hidden->visibilityAction()->setChecked(false);
        c.saveSettings();
    }
    QCOMPARE(VSettings().value("SavedHidden/visible"), QVariant(false));

    Container c(nullptr, "Saved");
    VAbstractViewWidget *shown = addView(c, "SavedShown", 1);
    VAbstractViewWidget *hidden = addView(c, "SavedHidden", 1);
    // The first show reads the settings, so the stored state is applied here and not when the
    // views are added.
    c.show();
    QVERIFY(shown->isVisible());
    QVERIFY(hidden->isHidden());
    QVERIFY(!hidden->visibilityAction()->isChecked());

    // Switched on again by its owner's menu entry, the view shows.
    hidden->visibilityAction()->setEnabled(true);
    // trigger() does nothing on a disabled action, which is why the action is enabled first.
    hidden->visibilityAction()->trigger();
    QVERIFY(hidden->isVisible());
}

CORVANE_TEST_MAIN(tst_VAbstractViewWidgetsContainer)
#include "tst_vabstractviewwidgetscontainer.moc"
