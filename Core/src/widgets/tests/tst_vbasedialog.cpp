/*
 * Tests the frame VBaseDialog builds, its window flags, and how it keeps its geometry in VSettings
 * under "dialogs/" plus the object name. Showing a dialog reads that key and closing it writes it,
 * so the geometry tests close one dialog and then check the stored bytes or the size of the next
 * one opened. NamedDialog supplies the name, counts reads and saves, and opens up the protected
 * layout and button box. The store outlives each dialog, so tests that depend on an empty key
 * remove it first.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vbasedialog.h"
#include "vsettings.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#endif

namespace {

// Opens a new VSettings for each read instead of holding one across a dialog's own write. An
// invalid QVariant is how the tests recognise that nothing was stored.
QVariant storedValue(const QString &key)
{
    return VSettings().value(key);
}

// A value left under a shared key would change the opening size, or satisfy a check that the
// current test or data row has to earn itself.
void removeStored(const QString &key)
{
    VSettings().remove(key);
}

// Records the name changes that reach the hook; names itself like a real derived dialog.
class NamedDialog : public VBaseDialog
{
public:
    explicit NamedDialog(const QString &name)
    {
        // Runs after the base constructor, when calls to onObjectNameChanged already reach the
        // override here, so this first name is recorded too.
        setObjectName(name);
    }
    QStringList names;
    int reads = 0;
    int saves = 0;
    // Counts the call and still lets the base class do the real restore, so counting does not
    // change the behaviour under test.
    void readSettings() override
    {
        ++reads;
        VBaseDialog::readSettings();
    }
    void saveSettings() override
    {
        ++saves;
        VBaseDialog::saveSettings();
    }
    QVBoxLayout *mainLayout() const { return m_mainLayout; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }

protected:
    void onObjectNameChanged(const QString &objectName) override { names << objectName; }
};

} // namespace

class tst_VBaseDialog : public QObject
{
    Q_OBJECT

private slots:
    void frame_oneCloseButtonAtTheBottom();
    void windowFlags_titleSystemMenuAndCloseOnly();
    void geometry_storedUnderObjectNameAndRestored();
    void unnamedDialogs_shareOneKey();
    void firstShow_keepsLayoutGeometry();
    void everyWayOfClosing_storesGeometry_data();
    void everyWayOfClosing_storesGeometry();
    void nameChanges_reachHookButNotDefaultName();
    void renamedDialog_savesUnderNewName();
};

// The single visible button is the Ok button relabelled "&Close", so pressing it ends the dialog
// as Accepted. Cancel exists but stays hidden.
void tst_VBaseDialog::frame_oneCloseButtonAtTheBottom()
{
    NamedDialog dialog(QStringLiteral("FrameDialog"));
    QDialogButtonBox *box = dialog.buttonBox();
    QCOMPARE(box->parent(), &dialog);
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&Close"));
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Cancel"));
    // The dialog is not shown yet, so isVisible() would be false for both buttons. isHidden()
    // tells an explicit hide apart from a parent that is not on screen.
    QVERIFY(box->button(QDialogButtonBox::Cancel)->isHidden());
    QVERIFY(!box->button(QDialogButtonBox::Ok)->isHidden());

    QCOMPARE(dialog.layout(), dialog.mainLayout());
    QCOMPARE(dialog.mainLayout()->contentsMargins(), QMargins(2, 2, 2, 2));
    QCOMPARE(dialog.mainLayout()->spacing(), 1);

    // Content inserted at index 0 stays above the button row.
    auto *content = new QPushButton(QStringLiteral("content"));
    dialog.mainLayout()->insertWidget(0, content);
    // layout() returns null for an item that holds a widget, so the check below also proves that
    // the button row is a nested layout.
    QLayout *last = dialog.mainLayout()->itemAt(dialog.mainLayout()->count() - 1)->layout();
    QVERIFY(last);
    QCOMPARE(last->objectName(), QStringLiteral("buttonBoxLayout"));
    QCOMPARE(last->itemAt(0)->widget(), box);

    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    box->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
}

void tst_VBaseDialog::windowFlags_titleSystemMenuAndCloseOnly()
{
    VBaseDialog dialog;
    // Compares the whole flag set, so an extra hint such as minimise or maximise would fail the
    // test as surely as a missing one.
    QCOMPARE(dialog.windowFlags(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                       | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QVERIFY(!dialog.parentWidget());
}

void tst_VBaseDialog::geometry_storedUnderObjectNameAndRestored()
{
    const QRect wanted(40, 50, 321, 234);
    {
        // The inner scope destroys this dialog before the next one is created, so the geometry can
        // only travel through the settings.
        NamedDialog dialog(QStringLiteral("GeometryDialog"));
        dialog.show();
        dialog.setGeometry(wanted);
        dialog.accept();
        QCOMPARE(storedValue(QStringLiteral("dialogs/GeometryDialog")).toByteArray(),
                 dialog.saveGeometry());
    }
    NamedDialog again(QStringLiteral("GeometryDialog"));
    again.show();
    QCOMPARE(again.geometry().size(), wanted.size());
    QCOMPARE(again.geometry().topLeft(), wanted.topLeft());

    // Every show restores, not only the first.
    again.hide();
    // Changes the hidden dialog without storing anything: the next show has to replace 250 x 200
    // with the stored 321 x 234.
    again.setGeometry(QRect(5, 5, 250, 200));
    again.show();
    QCOMPARE(again.geometry().size(), wanted.size());
    again.reject();
}

// The size is handed from dialog to dialog: the first leaves 333 x 222 for the second, which
// leaves 280 x 260 for the third. Dialogs without a name of their own therefore overwrite each
// other's geometry.
void tst_VBaseDialog::unnamedDialogs_shareOneKey()
{
    const QString key = QStringLiteral("dialogs/VBaseDialog_ObjNameNotSet");
    removeStored(key);
    VBaseDialog first;
    QCOMPARE(first.objectName(), QStringLiteral("VBaseDialog_ObjNameNotSet"));
    first.show();
    first.resize(333, 222);
    first.accept();
    QVERIFY(storedValue(key).isValid());

    VBaseDialog second;
    second.show();
    QCOMPARE(second.size(), QSize(333, 222));
    second.resize(280, 260);
    second.close();

    VBaseDialog third;
    third.show();
    QCOMPARE(third.size(), QSize(280, 260));
    third.reject();
}

void tst_VBaseDialog::firstShow_keepsLayoutGeometry()
{
    removeStored(QStringLiteral("dialogs/FreshDialog"));
    // A plain QDialog with the same margins and one visible button serves as the reference, so no
    // pixel size that depends on style or font is written into the test.
    QDialog plain;
    plain.setLayout(new QVBoxLayout);
    plain.layout()->setContentsMargins(2, 2, 2, 2);
    plain.layout()->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok));
    plain.show();

    NamedDialog dialog(QStringLiteral("FreshDialog"));
    dialog.show();
    // The settings are read even though the key is empty; such a read must leave the size from the
    // layout as it is.
    QCOMPARE(dialog.reads, 1);
    QCOMPARE(dialog.size(), plain.size());
    // Has to come before reject(), since closing stores the geometry. It proves that showing alone
    // writes nothing.
    QVERIFY(!storedValue(QStringLiteral("dialogs/FreshDialog")).isValid());
    dialog.reject();
}

void tst_VBaseDialog::everyWayOfClosing_storesGeometry_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("close button") << QStringLiteral("close");
    QTest::newRow("escape") << QStringLiteral("escape");
    QTest::newRow("cancel") << QStringLiteral("cancel");
    QTest::newRow("ok") << QStringLiteral("ok");
}

void tst_VBaseDialog::everyWayOfClosing_storesGeometry()
{
    QFETCH(QString, way);
    const QString name = QStringLiteral("ClosingDialog");
    const QString key = QStringLiteral("dialogs/") + name;
    // All four rows use the same key, so without this a row that saved nothing could still find
    // the previous row's value.
    removeStored(key);

    NamedDialog dialog(name);
    // Cancel starts hidden. It is shown in every row, so that the rows differ only in the way of
    // closing.
    dialog.buttonBox()->button(QDialogButtonBox::Cancel)->show();
    dialog.show();
    dialog.resize(301, 202);
    if (way == QLatin1String("close"))
        dialog.close();
    else if (way == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (way == QLatin1String("cancel"))
        dialog.buttonBox()->button(QDialogButtonBox::Cancel)->click();
    else
        dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();

    QVERIFY(!dialog.isVisible());
    // A lower bound, because a way of closing may pass through more than one save. What counts is
    // the final stored value, compared next.
    QVERIFY(dialog.saves >= 1);
    QCOMPARE(storedValue(key).toByteArray(), dialog.saveGeometry());
}

void tst_VBaseDialog::nameChanges_reachHookButNotDefaultName()
{
    NamedDialog dialog(QStringLiteral("First"));
    QCOMPARE(dialog.names, QStringList{QStringLiteral("First")});
    dialog.setObjectName(QStringLiteral("Second"));
    // Setting the same name again is no change for QObject, so the hook must not be called a
    // second time.
    dialog.setObjectName(QStringLiteral("Second"));
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // more macro arguments.
    QCOMPARE(dialog.names, (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
}

void tst_VBaseDialog::renamedDialog_savesUnderNewName()
{
    removeStored(QStringLiteral("dialogs/BeforeRename"));
    removeStored(QStringLiteral("dialogs/AfterRename"));
    NamedDialog dialog(QStringLiteral("BeforeRename"));
    dialog.show();
    // Renamed while open: the key has to be built from the name at the time of saving, not from
    // the one used when the dialog was shown.
    dialog.setObjectName(QStringLiteral("AfterRename"));
    dialog.accept();
    QVERIFY(!storedValue(QStringLiteral("dialogs/BeforeRename")).isValid());
    QVERIFY(storedValue(QStringLiteral("dialogs/AfterRename")).isValid());
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
CORVANE_TEST_MAIN(tst_VBaseDialog)
#include "tst_vbasedialog.moc"
