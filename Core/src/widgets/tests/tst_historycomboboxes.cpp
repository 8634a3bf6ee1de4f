/*
 * Checks two editable combo boxes that remember entries, VHistoryComboBox and VPersistentComboBox,
 * the list model behind the first, and a month combo box. The tests store a comma-separated string
 * under the key objectName/section, build a box or switch its section, act on it through calls,
 * signals or key presses, and compare the rows with the stored string. Stored values can outlive a
 * test function, so the tests use different object names to keep their keys apart.
 * VHistoryComboBox puts new entries on top through its model, while VPersistentComboBox appends
 * added items and saves on a section change, and the expected values rest on that difference.
 */
#ifndef Q_MOC_RUN
#include "deletehighlighteditemwhenshiftdelpressedeventfilter.h"
#include "logcapture.h"
#include "testmain.h"
#include "vhistorycombobox.h"
#include "vhistorycomboboxmodel.h"
#include "vmonthcombobox.h"
#include "vpersistentcombobox.h"
#include "vsettings.h"

#include <QLineEdit>
#include <QSignalSpy>
#endif

namespace {

// Reads the rows one by one instead of calling items(), because VPersistentComboBox::items()
// leaves out duplicates and could hide a wrong row.
QStringList texts(const QComboBox &combo)
{
    QStringList list;
    for (int i = 0; i < combo.count(); ++i)
        list << combo.itemText(i);
    return list;
}

// Looks the key up through a new VSettings object, so the result does not depend on anything a
// combo box holds in memory.
QVariant stored(const QString &key)
{
    return VSettings().value(key);
}

// Takes the whole list as one string with commas between the entries, which is the form the boxes
// split when they read a section.
void store(const QString &key, const QString &value)
{
    VSettings().setValue(key, value);
}

} // namespace

// QtTest runs the private slots as test functions and takes the rows for a test from the slot of
// the same name ending in _data. A new test has to be declared here, or it will not run.
class tst_HistoryComboBoxes : public QObject
{
    Q_OBJECT

private slots:
    void model_pushTopItem_data();
    void model_pushTopItem();
    void model_pushTopActivated_data();
    void model_pushTopActivated();
    void model_removeTopItem();
    void model_setData_pushesInsteadOfOverwriting();

    void history_construction_readsSection();
    void history_storedText_data();
    void history_storedText();
    void history_saveAndSectionChange();
    void history_activated_movesToTopAndReports();
    void history_typedEntry_entersAtTop();
    void history_shiftDelete_data();
    void history_shiftDelete();
    void history_shiftDelete_emptyList_notConsumed();
    void history_focus_selectsAll();

    void persistent_construction();
    void persistent_readSettings_data();
    void persistent_readSettings();
    void persistent_items_uniqueInOrder();
    void persistent_setSectionName_savesOldFirst();
    void persistent_shiftDelete_removesCurrent_data();
    void persistent_shiftDelete_removesCurrent();

    void month_namesAndSetMonth();
};

void tst_HistoryComboBoxes::model_pushTopItem_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");
    const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // The model in the test holds at most 3 entries, so pushing d onto a, b, c gives d, a, b and c
    // falls off the end.
    QTest::newRow("new drops last") << abc << QStringLiteral("d")
                                    << QStringList{QStringLiteral("d"), QStringLiteral("a"),
                                                   QStringLiteral("b")};
    // An entry that is already present is moved, not added again, so the list stays at three and
    // nothing is dropped.
    QTest::newRow("existing moves up") << abc << QStringLiteral("b")
                                       << QStringList{QStringLiteral("b"), QStringLiteral("a"),
                                                      QStringLiteral("c")};
    // B does not count as the existing b, so it enters as a new entry and pushes c out.
    QTest::newRow("case-sensitive") << abc << QStringLiteral("B")
                                    << QStringList{QStringLiteral("B"), QStringLiteral("a"),
                                                   QStringLiteral("b")};
    QTest::newRow("room left") << QStringList{QStringLiteral("a")} << QStringLiteral("z")
                               << QStringList{QStringLiteral("z"), QStringLiteral("a")};
}

void tst_HistoryComboBoxes::model_pushTopItem()
{
    QFETCH(QStringList, before);
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    VHistoryComboBoxModel model(3);
    model.setStringList(before);
    // The spy is created after setStringList(), which resets the model itself and would otherwise
    // be counted too.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.pushTopItem(text);
    QCOMPARE(model.stringList(), after);
    // Taking out the old copy, inserting at the top and trimming must reach the views as a single
    // reset.
    QCOMPARE(reset.count(), 1);
}

void tst_HistoryComboBoxes::model_pushTopActivated_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("after");
    const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QTest::newRow("last") << 2 << QStringList{QStringLiteral("c"), QStringLiteral("a"),
                                              QStringLiteral("b")};
    QTest::newRow("middle") << 1 << QStringList{QStringLiteral("b"), QStringLiteral("a"),
                                                QStringLiteral("c")};
    // Index 0 is already on top, and -1 and 3 lie outside the rows 0 to 2, so these three rows
    // leave the list as it was.
    QTest::newRow("top") << 0 << abc;
    QTest::newRow("negative") << -1 << abc;
    QTest::newRow("beyond") << 3 << abc;
}

void tst_HistoryComboBoxes::model_pushTopActivated()
{
    QFETCH(int, index);
    QFETCH(QStringList, after);
    VHistoryComboBoxModel model(3);
    model.setStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    CorvaneTest::LogCapture log;
    model.pushTopActivated(index);
    QCOMPARE(model.stringList(), after);
    // layoutChanged is expected just for indexes 1 and 2, where the order really changes. The top
    // entry and the two invalid indexes must not trigger a view update.
    QCOMPARE(layout.count(), index > 0 && index < 3 ? 1 : 0);
    // The index is logged once in every case, including the calls that move nothing.
    QCOMPARE(log.count(Logger::Debug, QString::number(index)), 1);
}

void tst_HistoryComboBoxes::model_removeTopItem()
{
    VHistoryComboBoxModel model(3);
    model.setStringList({QStringLiteral("a"), QStringLiteral("b")});
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    QVERIFY(model.removeTopItem());
    QCOMPARE(model.stringList(), QStringList{QStringLiteral("b")});
    QCOMPARE(layout.count(), 1);
    QVERIFY(model.removeTopItem());
    // The list is empty after two removals, so the third call returns false. The signal count
    // below stays at 2, which shows that a failed removal emits nothing.
    QVERIFY(!model.removeTopItem());
    QCOMPARE(layout.count(), 2);
}

// Shows that setData() uses the given row to validate the call, not as the place to write: the
// text goes to the top as with pushTopItem(). QComboBox stores typed text through setData(), so
// this is how typed entries join the history.
void tst_HistoryComboBoxes::model_setData_pushesInsteadOfOverwriting()
{
    VHistoryComboBoxModel model(3);
    model.setStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Row 2 holds c, yet x does not replace it in place. x goes on top and c drops out because the
    // limit is 3.
    QVERIFY(model.setData(model.index(2), QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(model.stringList(),
             (QStringList{QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(changed.count(), 1);
    // Row 1 holds a at this point and a survives: b is found in row 2 and moved up, which turns x,
    // a, b into b, x, a. DisplayRole is accepted just like EditRole.
    QVERIFY(model.setData(model.index(1), QStringLiteral("b"), Qt::DisplayRole));
    QCOMPARE(model.stringList(),
             (QStringList{QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("a")}));

    // The blank row a combo box inserts for a typed text does not stay in the history.
    QVERIFY(model.insertRows(0, 1));
    // After insertRows() the list is blank, b, x, a, one more than the limit. Setting the text
    // removes the blank row and trims the end, so a is lost and new, b, x remain.
    QVERIFY(model.setData(model.index(0), QStringLiteral("new"), Qt::EditRole));
    QCOMPARE(model.stringList(),
             (QStringList{QStringLiteral("new"), QStringLiteral("b"), QStringLiteral("x")}));
    // The same steps on an empty model, where the blank row is the sole entry and must be gone
    // once the text is set.
    VHistoryComboBoxModel empty(3);
    QVERIFY(empty.insertRows(0, 1));
    QVERIFY(empty.setData(empty.index(0), QStringLiteral("first"), Qt::EditRole));
    QCOMPARE(empty.stringList(), QStringList{QStringLiteral("first")});

    // Other roles and invalid indexes are refused with false, and the list must be untouched
    // afterwards.
    QVERIFY(!model.setData(model.index(0), QStringLiteral("y"), Qt::ToolTipRole));
    QVERIFY(!model.setData(QModelIndex(), QStringLiteral("y"), Qt::EditRole));
    QCOMPARE(model.stringList(),
             (QStringList{QStringLiteral("new"), QStringLiteral("b"), QStringLiteral("x")}));
}

void tst_HistoryComboBoxes::history_construction_readsSection()
{
    // The value has to be stored before the box is built, because the constructor reads the
    // section.
    store(QStringLiteral("Finder/queries"), QStringLiteral("one,two"));
    QWidget parent;
    VHistoryComboBox combo(QStringLiteral("Finder"), QStringLiteral("queries"), 5, &parent);
    QCOMPARE(combo.objectName(), QStringLiteral("Finder"));
    QCOMPARE(combo.parentWidget(), &parent);
    QVERIFY(combo.isEditable());
    QCOMPARE(combo.insertPolicy(), QComboBox::InsertAtTop);
    // With duplicates disabled, QComboBox would just select an existing entry when its text is
    // typed again and would not insert it, so the model would not get the chance to move it up
    // through setData().
    QVERIFY(combo.duplicatesEnabled());
    QCOMPARE(combo.model(), combo.historyModel());
    QCOMPARE(combo.historyModel()->parent(), &combo);
    QCOMPARE(combo.historyModel()->maxItems(), 5);
    QCOMPARE(combo.items(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));

    // Unlike QComboBox::addItem(), which appends, this call puts the text at the top.
    combo.addItem(QStringLiteral("three"));
    QCOMPARE(combo.items(), (QStringList{QStringLiteral("three"), QStringLiteral("one"),
                                         QStringLiteral("two")}));
}

void tst_HistoryComboBoxes::history_storedText_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("items");
    // A section without a stored value still yields one blank entry, as splitting an empty string
    // at commas gives one empty part. With no section at all, as in the last row, nothing is read
    // and the list is empty.
    QTest::newRow("nothing stored") << QStringLiteral("unset") << QString() << QStringList{QString()};
    QTest::newRow("empty part kept") << QStringLiteral("gaps") << QStringLiteral("a,,b")
                                     << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    QTest::newRow("no section") << QString() << QString() << QStringList();
}

void tst_HistoryComboBoxes::history_storedText()
{
    QFETCH(QString, section);
    QFETCH(QString, value);
    QFETCH(QStringList, items);
    // Skipped for rows without a value, so that the key really is absent from the settings when
    // the box reads it.
    if (!value.isEmpty())
        store(QStringLiteral("Stored/") + section, value);
    VHistoryComboBox combo(QStringLiteral("Stored"), section, 5);
    QCOMPARE(combo.items(), items);
}

// Follows one box through adding, saving and switching sections. Saving happens just on request
// here, in contrast to VPersistentComboBox, which saves the old section when it is switched.
void tst_HistoryComboBoxes::history_saveAndSectionChange()
{
    VHistoryComboBox combo(QStringLiteral("Saver"), QStringLiteral("first"), 4);
    combo.addItem(QStringLiteral("x, y"));
    combo.addItem(QStringLiteral("z"));
    QVERIFY(!VSettings().contains(QStringLiteral("Saver/first"))); // no automatic save
    combo.saveSettings();
    // The trailing comma comes from the blank entry that the box read from the unset section at
    // construction. The list is z, then "x, y", then the blank, joined with commas.
    QCOMPARE(stored(QStringLiteral("Saver/first")).toString(), QStringLiteral("z,x, y,"));

    store(QStringLiteral("Saver/second"), QStringLiteral("q"));
    combo.addItem(QStringLiteral("unsaved"));
    // Replaces the list with the stored entries of the second section, so the entry added just
    // before is lost.
    combo.setSectionName(QStringLiteral("second"));
    QCOMPARE(combo.sectionName(), QStringLiteral("second"));
    QCOMPARE(combo.items(), QStringList{QStringLiteral("q")});
    // Not saved before the change.
    QCOMPARE(stored(QStringLiteral("Saver/first")).toString(), QStringLiteral("z,x, y,"));

    // A comma inside an entry splits it when read back.
    combo.setSectionName(QStringLiteral("first"));
    // The two added entries and the blank come back as four, because the comma in "x, y" separates
    // entries like any other. Four is also the limit given to this box, so nothing is cut off.
    QCOMPARE(combo.items(), (QStringList{QStringLiteral("z"), QStringLiteral("x"),
                                         QStringLiteral(" y"), QString()}));
}

void tst_HistoryComboBoxes::history_activated_movesToTopAndReports()
{
    store(QStringLiteral("Chooser/list"), QStringLiteral("a,b,c"));
    VHistoryComboBox combo(QStringLiteral("Chooser"), QStringLiteral("list"), 3);
    QSignalSpy selected(&combo, &VHistoryComboBox::itemSelected);
    // Emitting the signal directly stands for a choice in the popup, without having to open it.
    emit combo.activated(2);
    QCOMPARE(combo.items(), (QStringList{QStringLiteral("c"), QStringLiteral("a"),
                                         QStringLiteral("b")}));
    // The chosen entry has moved from row 2 to row 0, and the selection must follow it. If the
    // index stayed at 2, the box would show b instead of c.
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(selected.count(), 1);
    // The signal carries the text of the chosen entry, c, and not the a that was on top before the
    // move.
    QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("c"));
}

void tst_HistoryComboBoxes::history_typedEntry_entersAtTop()
{
    store(QStringLiteral("Typed/list"), QStringLiteral("a,b,c"));
    VHistoryComboBox combo(QStringLiteral("Typed"), QStringLiteral("list"), 3);
    combo.show();
    // Return makes QComboBox insert a blank row at the top and set the typed text on it, so this
    // runs the model's insertRows() and setData() from end to end.
    combo.lineEdit()->setText(QStringLiteral("d"));
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    QCOMPARE(combo.items(), (QStringList{QStringLiteral("d"), QStringLiteral("a"),
                                         QStringLiteral("b")}));
    QCOMPARE(combo.currentText(), QStringLiteral("d"));

    // b is the last of d, a, b at this point. Typing it again must move it up and not leave a
    // second copy.
    combo.lineEdit()->setText(QStringLiteral("b"));
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    QCOMPARE(combo.items(), (QStringList{QStringLiteral("b"), QStringLiteral("d"),
                                         QStringLiteral("a")}));
}

void tst_HistoryComboBoxes::history_shiftDelete_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("removes top and saves") << QStringLiteral("a,b") << int(Qt::ShiftModifier) << true
                                           << QStringLiteral("b");
    // The modifiers must be exactly Shift. With Ctrl held as well, the entry and the stored value
    // stay as they were.
    QTest::newRow("shift ctrl is not it") << QStringLiteral("a,b")
                                          << int(Qt::ShiftModifier | Qt::ControlModifier) << false
                                          << QStringLiteral("a,b");
    QTest::newRow("delete alone is not it") << QStringLiteral("a,b") << int(Qt::NoModifier) << false
                                            << QStringLiteral("a,b");
}

void tst_HistoryComboBoxes::history_shiftDelete()
{
    QFETCH(QString, value);
    QFETCH(int, modifiers);
    QFETCH(bool, consumed);
    QFETCH(QString, saved);
    const QString key = QStringLiteral("Deleter/list");
    store(key, value);
    VHistoryComboBox combo(QStringLiteral("Deleter"), QStringLiteral("list"), 3);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::KeyboardModifiers(modifiers));
    // Key events start out accepted. Clearing the flag leaves it to the handlers to mark the event
    // as theirs.
    press.setAccepted(false);
    const bool handled = QApplication::sendEvent(&combo, &press);
    // The result is checked just for the consumed row, as the base class may handle the other key
    // combinations in its own way. For those rows the unchanged list and settings are what counts.
    if (consumed)
        QVERIFY(handled);
    // The test does not call saveSettings(), so a changed value here shows that the deletion
    // itself saved the list.
    QCOMPARE(stored(key).toString(), saved);
    QCOMPARE(combo.items().join(QLatin1Char(',')), saved);
}

void tst_HistoryComboBoxes::history_focus_selectsAll()
{
    store(QStringLiteral("Focus/list"), QStringLiteral("hello"));
    QWidget window;
    auto *other = new QLineEdit(&window);
    auto *combo = new VHistoryComboBox(QStringLiteral("Focus"), QStringLiteral("list"), 3, &window);
    window.show();
    // Focus changes take effect just in an active window, so the test must wait before it calls
    // setFocus().
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(combo->currentText(), QStringLiteral("hello"));
    combo->setFocus(Qt::TabFocusReason);
    // Polled and not compared at once, since the selection may be made after the focus event has
    // been handled.
    QTRY_COMPARE(combo->lineEdit()->selectedText(), QStringLiteral("hello"));
    other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!combo->lineEdit()->hasSelectedText());
}

void tst_HistoryComboBoxes::history_shiftDelete_emptyList_notConsumed()
{
    // With an empty section nothing is read, so the list has no entries at all. An unset but named
    // section would have given one blank entry.
    VHistoryComboBox combo(QStringLiteral("Empty"), QString(), 3);
    QVERIFY(combo.items().isEmpty());
    QSignalSpy layout(combo.historyModel(), &QAbstractItemModel::layoutChanged);
    combo.show();
    QTest::keyClick(&combo, Qt::Key_Delete, Qt::ShiftModifier);
    // Any attempt to remove an entry that succeeded would have emitted layoutChanged, so zero
    // shows the key press changed nothing. The check below makes sure that no value was written
    // under the key that the object name and the empty section would form.
    QCOMPARE(layout.count(), 0);
    QVERIFY(!VSettings().contains(QStringLiteral("Empty/")));
}

void tst_HistoryComboBoxes::persistent_construction()
{
    VPersistentComboBox combo;
    QVERIFY(combo.isEditable());
    // The policy applies to text typed by the user. Items added in code are still appended, which
    // the section change test relies on.
    QCOMPARE(combo.insertPolicy(), QComboBox::InsertAlphabetically);
    QCOMPARE(combo.statusTip(),
             QStringLiteral("Enter regex filter, press Enter to save in the list. Press Shift-Del "
                            "to remove current item from the list."));
    QVERIFY(combo.sectionName().isEmpty());
    QCOMPARE(combo.count(), 0);
    // The filter must be found among the children of the box, so it is owned by it and goes away
    // with it.
    QVERIFY(combo.findChild<DeleteHighlightedItemWhenShiftDelPressedEventFilter *>());
}

void tst_HistoryComboBoxes::persistent_readSettings_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("items");
    // Differs from VHistoryComboBox: reading without a section gives one blank entry here, not an
    // empty list.
    QTest::newRow("no section") << QString() << QString() << QStringList{QString()};
    QTest::newRow("nothing stored") << QStringLiteral("none") << QString() << QStringList{QString()};
    QTest::newRow("stored") << QStringLiteral("filters") << QStringLiteral("b.*,,^a")
                            << QStringList{QStringLiteral("b.*"), QString(), QStringLiteral("^a")};
}

void tst_HistoryComboBoxes::persistent_readSettings()
{
    QFETCH(QString, section);
    QFETCH(QString, value);
    QFETCH(QStringList, items);
    VPersistentComboBox combo;
    // The name forms the first part of the settings key, so it must be set before a section is
    // read or saved.
    combo.setObjectName(QStringLiteral("Persist"));
    if (!value.isEmpty())
        store(QStringLiteral("Persist/") + section, value);
    // This entry must be gone after reading, which shows that the stored list replaces the rows
    // and is not added to them.
    combo.addItem(QStringLiteral("old"));
    // Through the section change (which reads), or directly when there is no section.
    if (section.isEmpty())
        combo.readSettings();
    else
        combo.setSectionName(section);
    QCOMPARE(texts(combo), items);
    if (section.isEmpty()) {
        // Without a section there is no proper key, so saving must write nothing.
        combo.saveSettings();
        QVERIFY(!VSettings().contains(QStringLiteral("Persist/")));
    }
}

void tst_HistoryComboBoxes::persistent_items_uniqueInOrder()
{
    VPersistentComboBox combo;
    combo.addItems({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"),
                    QStringLiteral("B")});
    // The second b is left out and the first keeps its place. B stays because the comparison is
    // case-sensitive.
    QCOMPARE(combo.items(),
             (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("B")}));
}

void tst_HistoryComboBoxes::persistent_setSectionName_savesOldFirst()
{
    VPersistentComboBox combo;
    combo.setObjectName(QStringLiteral("Switcher"));
    store(QStringLiteral("Switcher/one"), QStringLiteral("x"));
    store(QStringLiteral("Switcher/two"), QStringLiteral("y,z"));
    combo.setSectionName(QStringLiteral("one"));
    combo.addItem(QStringLiteral("w"));
    // Switching saves the rows under the old section before it reads the new one. Done in the
    // other order, y and z would overwrite the entries of the first section and w would be lost.
    combo.setSectionName(QStringLiteral("two"));
    QCOMPARE(stored(QStringLiteral("Switcher/one")).toString(), QStringLiteral("x,w"));
    QCOMPARE(texts(combo), (QStringList{QStringLiteral("y"), QStringLiteral("z")}));
}

void tst_HistoryComboBoxes::persistent_shiftDelete_removesCurrent_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("shift") << int(Qt::ShiftModifier)
                           << QStringList{QStringLiteral("a"), QStringLiteral("c")};
    QTest::newRow("shift ctrl") << int(Qt::ShiftModifier | Qt::ControlModifier)
                                << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                               QStringLiteral("c")};
}

void tst_HistoryComboBoxes::persistent_shiftDelete_removesCurrent()
{
    QFETCH(int, modifiers);
    QFETCH(QStringList, after);
    VPersistentComboBox combo;
    combo.setObjectName(QStringLiteral("Remover"));
    store(QStringLiteral("Remover/s"), QStringLiteral("a,b,c"));
    combo.setSectionName(QStringLiteral("s"));
    // Makes b the current entry, which is the one the key press removes. VHistoryComboBox removes
    // its top entry instead.
    combo.setCurrentIndex(1);
    combo.show();
    QTest::keyClick(&combo, Qt::Key_Delete, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(texts(combo), after);
    // The removal is not saved.
    QCOMPARE(stored(QStringLiteral("Remover/s")).toString(), QStringLiteral("a,b,c"));
}

void tst_HistoryComboBoxes::month_namesAndSetMonth()
{
    VMonthComboBox combo;
    QCOMPARE(combo.count(), 12);
    QCOMPARE(combo.itemText(0), QStringLiteral("Jan"));
    QCOMPARE(combo.itemText(11), QStringLiteral("Dec"));
    // The entries carry no data of their own, so the month follows from the row alone: row 0 is
    // month 1.
    QVERIFY(!combo.itemData(0).isValid());
    QVERIFY(!combo.isEditable());
    QCOMPARE(combo.month(), 1);

    QSignalSpy changed(&combo, &VMonthComboBox::monthChanged);
    // 13 and 0 are out of range and 1 is already set, so none of the three calls may emit
    // monthChanged.
    combo.setMonth(13);
    combo.setMonth(0);
    combo.setMonth(1);
    QCOMPARE(changed.count(), 0);
    combo.setMonth(12);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 12);
    QCOMPARE(combo.currentIndex(), 11);
    // setProperty() returns true just for a declared property. Writing it must also emit the
    // signal, which is the second one counted below.
    QVERIFY(combo.setProperty("month", 3));
    QCOMPARE(combo.month(), 3);
    // A choice in the list is not reported.
    combo.setCurrentIndex(4);
    // Still 2, from setting months 12 and 3. Row 4 changes the month to 5 but is not reported.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(combo.month(), 5);
    combo.setCurrentIndex(-1);
    // Clearing the selection gives index -1, and one added to that is 0, which stands for no
    // month.
    QCOMPARE(combo.month(), 0);
}

CORVANE_TEST_MAIN(tst_HistoryComboBoxes)
#include "tst_historycomboboxes.moc"
