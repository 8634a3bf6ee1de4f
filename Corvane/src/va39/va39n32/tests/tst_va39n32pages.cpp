// The VA39-N32's pages as the product builds them: fourteen, without alerts; the pin, music and
// VOX pages reduced to what can be chosen; the name boxes in front of the selectors of RT 7, 8 and
// 10, typed into by a user; and a rename that puts the drawn sheets out of date.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "connectormappanel.h"
#include "cvnlineedit.h"
#include "cvnproductwidgets.h"
#include "cvnrtcombobox.h"
#include "modalanswerer.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001sectionpanels.h"
#include "va39002panels.h"
#include "va39n32.h"
#include "va39n32panels.h"
#include "va39n32v2.h"
#include "vcore.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>

#include <memory>
#endif

namespace {

const int N32PageRt8NameRow = 102;

// Name row, RT row, receive level row.
struct N32PageNamed
{
    int nameRow;
    int rtRow;
    int levelRow;
    // The look expected from evenrow(). It does not follow from the row number: 101 and 103 are
    // both odd, yet only 103 is drawn as even.
    bool even;
};
// The order RT 7, RT 8, RT 10 matters: the typing test picks its entry by index, 0 to 2.
const N32PageNamed N32PageNames[] = {{101, 27, 40, false}, {102, 28, 41, true}, {103, 30, 43, true}};

// The list is flat: name, text, name, text. Stepping by two keeps a text from being taken for a
// name, the bound i + 1 leaves out an unpaired last entry, and the first match wins. An unknown
// name gives a null string, which fails against the expected pin texts.
QString n32PageField(const QStringList &replacements, const QString &name)
{
    for (int i = 0; i + 1 < replacements.size(); i += 2) {
        if (replacements.at(i) == name)
            return replacements.at(i + 1);
    }
    return QString();
}

} // namespace

// Each test builds a whole product, so that model, controls and pages are tested as they are
// connected to one another, and no test sees another's changes to a model.
class tst_Va39N32Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pages_fourteenWithoutAlerts_data();
    void pages_fourteenWithoutAlerts();
    void names_typedInFrontOfTheirRtSelectors_data();
    void names_typedInFrontOfTheirRtSelectors();
    void sheets_renameMarksThemForRendering();
};

void tst_Va39N32Pages::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Va39N32Pages::pages_fourteenWithoutAlerts_data()
{
    QTest::addColumn<bool>("second");
    QTest::newRow("Va39N32") << false;
    QTest::newRow("Va39N32v2") << true;
}

void tst_Va39N32Pages::pages_fourteenWithoutAlerts()
{
    QFETCH(bool, second);
    std::unique_ptr<Va39N32> product(second ? new Va39N32v2 : new Va39N32);
    // afterCreated() must come before the model, the pages and the controls are used.
    product->afterCreated();
    product->model->newFile();

    QCOMPARE(product->panelCount(), 14);
    QCOMPARE(product->panels.size(), 14);
    // Page ids run from 0 to 13, so 14 is one past the last; asking for it must add no page.
    product->createPanel(14);
    QCOMPARE(product->panels.size(), 14);
    QVERIFY(!product->alertsPanel());
    for (SectionPanel *panel : qAsConst(product->panels))
        QVERIFY2(!qobject_cast<AlertsPanel *>(panel), panel->metaObject()->className());
    for (const QAction *action : qAsConst(product->actions))
        QVERIFY2(!action->text().contains(QLatin1String("Alert")), qPrintable(action->text()));
    QCOMPARE(product->connectorMapPanel(), product->panels.at(13));
    // qobject_cast gives null for a page of the base class, so this also fails if the VA39-002's
    // own page was built in this place.
    QVERIFY(qobject_cast<Va39N32ConnectorMapPanel *>(product->panels.at(13)));
    QVERIFY(qobject_cast<Va39N32FrontPanel *>(product->panels.at(1)));
    QCOMPARE(product->frontPanel(), product->panels.at(1));

    // The audio mute page, its alert mute hidden and the music mute in the even-row look.
    auto *mute = qobject_cast<AudioMutePanel *>(product->panels.at(7));
    QVERIFY(mute);
    CvnWidget *alertMute = product->widgets->widget(Va39001Model::MuteAudioAlertRow);
    // The page is not shown in this test, so isVisible() would be false for all its controls.
    // isVisibleTo(mute) tells whether the control would appear along with the page. The alert mute
    // is still a child of the page, only hidden.
    QVERIFY(alertMute && mute->isAncestorOf(alertMute) && !alertMute->isVisibleTo(mute));
    QVERIFY(product->widgets->widget(Va39001Model::MuteAudioMusicRow)->evenrow());
    QVERIFY(product->widgets->widget(Va39001Model::MuteAudioRxRow)->isVisibleTo(mute));

    // Connecting touches no alert control: no page holds one, and none is shown.
    product->setConnected(true);
    for (const int row : {85, 86, 87, 88, 89, 90}) {
        CvnWidget *control = product->widgets->widget(row);
        // The controls of the alert rows still exist in the product's widgets; they just have no
        // page around them.
        QVERIFY(control);
        for (SectionPanel *panel : qAsConst(product->panels))
            QVERIFY2(!panel->isAncestorOf(control), qPrintable(QString::number(row)));
    }
    product->setConnected(false);

    auto *pins = qobject_cast<Va39002PinConfigPanel *>(product->panels.at(6));
    QVERIFY(pins);
    // The switch and the J2 pins have fixed functions here, so there is nothing to choose in these
    // two boxes. The J1 box must stay, which also rules out a page hidden as a whole.
    QVERIFY(!pins->multiFunctionSwitchBox->isVisibleTo(pins));
    QVERIFY(!pins->j2ContactsBox->isVisibleTo(pins));
    QVERIFY(pins->j1ContactsBox->isVisibleTo(pins));

    auto *music = qobject_cast<MusicPanel *>(product->panels.at(9));
    QVERIFY(music);
    // As on the pin page, a hidden part is checked together with one that remains; the VOX page
    // below is treated the same way.
    QVERIFY(!music->settingsBox->isVisibleTo(music));
    QVERIFY(music->outputLevelBox->isVisibleTo(music));

    auto *vox = qobject_cast<VoxPanel *>(product->panels.at(12));
    QVERIFY(vox);
    QVERIFY(!vox->dropCordNote->isVisibleTo(vox));
    QVERIFY(vox->dropCordBox->isVisibleTo(vox));

    // The other pages are the VA39-002's, in the same order without the alerts page.
    Va39002 base;
    base.afterCreated();
    // The index is this product's page id, the value the VA39-002's. Id 7, the alerts page, is
    // left out, so page 7 here is compared with page 8 there, and page 13 with page 14.
    const int baseIds[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};
    for (int id = 0; id < 14; ++id)
        QCOMPARE(product->panels.at(id)->title, base.panels.at(baseIds[id])->title);
}

void tst_Va39N32Pages::names_typedInFrontOfTheirRtSelectors_data()
{
    QTest::addColumn<int>("named");
    QTest::addColumn<int>("key");
    // Qt reports Return and the keypad's Enter as different keys, so both are tried.
    QTest::newRow("RT 7 Return") << 0 << int(Qt::Key_Return);
    QTest::newRow("RT 8 Enter") << 1 << int(Qt::Key_Enter);
    QTest::newRow("RT 10 Return") << 2 << int(Qt::Key_Return);
}

void tst_Va39N32Pages::names_typedInFrontOfTheirRtSelectors()
{
    QFETCH(int, named);
    QFETCH(int, key);
    const N32PageNamed &each = N32PageNames[named];
    Va39N32 product;
    product.afterCreated();
    product.model->newFile();
    QVERIFY(!product.model->isModified());

    auto *rt = qobject_cast<CvnRtComboBox *>(product.widgets->widget(each.rtRow));
    auto *box = qobject_cast<CvnLineEdit *>(product.widgets->widget(each.nameRow));
    QVERIFY(rt && box);
    QCOMPARE(box->objectName(), QStringLiteral("rtNameLineEdit"));
    // As a child of the selector, the box is moved, hidden and deleted along with it.
    QCOMPARE(box->parentWidget(), rt);
    QCOMPARE(box->evenrow(), each.even);
    QCOMPARE(box->text(), product.model->defaultValue(each.nameRow).toString());

    SectionPanel *rts = product.panels.at(Va39001::RtsPanelId);
    QVERIFY(rts->isAncestorOf(box));
    rts->resize(1000, 700);
    rts->show();
    // Clicks and keyboard focus need a window that is really on screen, so the test waits for it
    // before using either.
    QVERIFY(QTest::qWaitForWindowExposed(rts));
    // The receivers have a tab of their own: clicked as a user does.
    auto *tabs = rts->findChild<QTabWidget *>(QStringLiteral("radiosTabWidget"));
    QVERIFY(tabs);
    int tab = 0;
    // Looks for the tab by its content, not by a fixed index. If no tab holds the box, the loop
    // ends with tab equal to count(), which the next check catches.
    while (tab < tabs->count() && !tabs->widget(tab)->isAncestorOf(box))
        ++tab;
    QVERIFY(tab < tabs->count());
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(tab).center());
    // Only the box shows, not its labels.
    QTRY_VERIFY(box->lineEdit->isVisible());
    for (const QLabel *label : box->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(!label->isVisible(), qPrintable(label->objectName()));

    box->lineEdit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->lineEdit->hasFocus());
    // Ctrl+A selects the default name, so the first letter replaces it. Otherwise the letters
    // would join the three already there and the limit of eight would be reached after five.
    QTest::keyClick(box->lineEdit, Qt::Key_A, Qt::ControlModifier);
    // Eight characters fit; the ninth is refused.
    QTest::keyClicks(box->lineEdit, QStringLiteral("TACANXYZW"));
    // Nine letters were typed; the W is the one missing.
    QCOMPARE(box->text(), QStringLiteral("TACANXYZ"));
    QTest::keyClick(box->lineEdit, Qt::Key(key));
    // Polls instead of comparing once, so the value may also reach the model through the event
    // loop.
    QTRY_COMPARE(product.model->currentValue(each.nameRow).toString(), QStringLiteral("TACANXYZ"));
    QVERIFY(product.model->isModified());
    // The receive level's caption follows at once.
    QCOMPARE(product.widgets->widget(each.levelRow)->nameLabelText(), QStringLiteral("TACANXYZ"));
    rts->hide();
}

void tst_Va39N32Pages::sheets_renameMarksThemForRendering()
{
    // Created before the files are staged and the product is built; declared first, it is
    // destroyed last, after the product.
    CorvaneTest::ProgramFolder folder;
    QVERIFY(StagedFiles::installLevelTables());
    for (const char *form : {"p1connector", "p2connector", "p3connector", "notesinterconnect", "j1interconnect",
                                "j2interconnect", "j3interconnect", "optionsinterconnect"})
        QVERIFY(StagedFiles::install(QStringLiteral("products/va39n32/%1.cvnt").arg(QLatin1String(form))));
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp")));
    Va39N32 product;
    product.afterCreated();
    product.model->newFile();
    ConnectorMapPanel *maps = product.connectorMapPanel();
    QVERIFY(maps);
    {
        // Answers a message box with Ok, so that a failed rendering cannot leave the test waiting
        // for a user; answered() then reports it below. The helpers end with this block, before
        // the rename.
        CorvaneTest::ModalAnswerer failure(QMessageBox::Ok);
        const CorvaneTest::StandInSheetTools tools(folder, QSize(612, 792));
        QVERIFY(tools.ready());
        maps->renderAll();
        // Shows that the sheets were really filled, so the cleared dirty flag below does not come
        // from a run that did nothing.
        QVERIFY(tools.filler().ran());
        QVERIFY2(!failure.answered(), qPrintable(failure.text()));
    }
    // The flag must be false here for the last check to show that the rename set it.
    QVERIFY(!maps->dirty);
    const QStringList &p1 = maps->connectorMaps.at(0)->replacements;
    QCOMPARE(n32PageField(p1, QStringLiteral("10")), QStringLiteral("ADF RX HI"));
    QCOMPARE(n32PageField(p1, QStringLiteral("12")), QStringLiteral("MKR RX HI"));
    QCOMPARE(n32PageField(p1, QStringLiteral("31")), QStringLiteral("MKR RX LO"));
    // Map numbers are not the sheet numbers of connectorText(): the receive pins it gives for
    // sheet 3 are in map 4, as the notes sheet stands between P3 and J1.
    QCOMPARE(n32PageField(maps->connectorMaps.at(4)->replacements, QStringLiteral("12")), QStringLiteral("MKR RX HI"));
    QCOMPARE(n32PageField(maps->connectorMaps.at(1)->replacements, QStringLiteral("6")), QStringLiteral("CALL ACTIVE"));

    // Checking the result of setData() tells a refused rename apart from an accepted one that
    // failed to mark the sheets.
    QVERIFY(product.model->setData(product.model->index(N32PageRt8NameRow, 0), QStringLiteral("TCN"), Qt::EditRole));
    QVERIFY(maps->dirty);
}

CORVANE_TEST_MAIN(tst_Va39N32Pages)
#include "tst_va39n32pages.moc"
