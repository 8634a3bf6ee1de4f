/*
 * Drives a CvnButtonLegend through a real scene and view and checks its text, its popup list and
 * the signal that reports a change. For a test, init() builds a fresh view, scene and legend,
 * openPopup() clicks the legend's text, and choose() clicks a row of the list that appears. Where
 * a row leads to a modal dialog, an answerer made beforehand replies to it and notes what it
 * showed. The contract that recurs is that setText() stays silent, while a legend chosen by the
 * user emits valueChanged once.
 */
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "modalanswerer.h"
#include "reporttext.h"
#include "testmain.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QInputDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>
#endif

namespace {

// Answers the legend's text dialog (typing the text, or cancelling it when the text is null)
// and presses OK on any message box that follows.
std::function<void(QWidget *)> answerLegendDialogs(const QString &typed, QStringList *seen)
{
    // The lambda keeps the pointer, not the list, so the caller's list has to outlive the answerer
    // that runs it.
    return [typed, seen](QWidget *modal) {
        if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            *seen << QStringLiteral("%1|%2|%3").arg(input->windowTitle(), input->labelText(), input->textValue());
            // Null and empty differ here: QString() cancels the dialog, while a non-null string is
            // typed and accepted, even if it is blank.
            if (typed.isNull()) {
                input->reject();
            } else {
                input->setTextValue(typed);
                input->accept();
            }
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            *seen << QStringLiteral("%1|%2").arg(box->windowTitle(), box->text());
            box->button(QMessageBox::Ok)->click();
        }
    };
}

// Samples the first character's colour alone, which suffices where the whole legend has one
// colour. A transparent legend shows as alpha 0.
QColor legendColour(const QGraphicsTextItem *item)
{
    QTextCursor cursor(item->document());
    // A cursor reports the format of the character before it, so it steps past the first one
    // before it is asked.
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat().foreground().color();
}

} // namespace

// QtTest runs the private slots as tests, with init() and cleanup() around each data row. A slot
// ending in _data feeds rows to the slot of the same name without the suffix, so the two must be
// renamed together.
class tst_CvnButtonLegend : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newLegend_defaults();
    void fullLengthLegend_staysOnOneLine();
    void setText_isSilentAndAddsChoice();
    void setText_placeholderIsTransparent();
    void setText_sameLegendAgain_showsItAfterAnyChange();
    void clickOnLegend_opensPopup_data();
    void clickOnLegend_opensPopup();
    void choosingEntry_setsLegendAndReports_data();
    void choosingEntry_setsLegendAndReports();
    void newLegend_isFitted_data();
    void newLegend_isFitted();
    void newLegend_cancelled_showsInvalidEntry();
    void newLegend_blank_isTakenAsTyped();
    void editLegend_replacesCustomChoice();
    void editLegend_cancelled_reappliesCurrent();
    void offersValue_whatTheUserMakesOrAReadShows_data();
    void offersValue_whatTheUserMakesOrAReadShows();
    void offeredValuesText_saysTheLengthAndWhatTheUnitKeeps_data();
    void offeredValuesText_saysTheLengthAndWhatTheUnitKeeps();
    void popupLosingFocus_hides();
    void output_writesNameLabel();

private:
    // These helpers read or click the popup of the current m_legend, so they depend on init()
    // having run.
    QListWidgetItem *entry(const QString &text) const;
    QStringList popupTexts() const;
    void openPopup();
    void choose(const QString &text);

    QGraphicsScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
    // Set anew by init(). The list is found as a child of the legend and is not deleted
    // separately.
    CvnButtonLegend *m_legend = nullptr;
    CvnButtonListWidget *m_list = nullptr;
};

// The legend gets the view as its parent, but its text item is a graphics item and has to be put
// into the scene by hand. The 240 by 160 view leaves room for the 200 by 120 scene, so the item at
// (60, 40) can be clicked without scrolling.
void tst_CvnButtonLegend::init()
{
    m_scene = new QGraphicsScene(0, 0, 200, 120);
    m_scene->setBackgroundBrush(Qt::black);
    m_view = new QGraphicsView(m_scene);
    m_view->resize(240, 160);
    m_legend = new CvnButtonLegend(QStringLiteral("legend"), 14, m_view);
    m_list = m_legend->findChild<CvnButtonListWidget *>();
    QVERIFY(m_list);
    m_scene->addItem(m_legend->textItem);
    m_legend->textItem->setPos(60, 40);
    m_view->show();
    // The clicks and focus checks need an active window, so the tests wait for it here.
    QVERIFY(QTest::qWaitForWindowActive(m_view));
}

// A QGraphicsView does not own its scene, so both are deleted, the view first while the scene it
// shows still exists.
void tst_CvnButtonLegend::cleanup()
{
    delete m_view;
    delete m_scene;
    m_view = nullptr;
    m_scene = nullptr;
}

// Needs the full text of the row, padding included: a legend typed as "AB" is listed as "AB  ".
// Returns null when no row matches, and the first row when several do.
QListWidgetItem *tst_CvnButtonLegend::entry(const QString &text) const
{
    const QList<QListWidgetItem *> found = m_list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Keeps the order of the rows, which the tests compare along with the texts.
QStringList tst_CvnButtonLegend::popupTexts() const
{
    QStringList texts;
    for (int i = 0; i < m_list->count(); ++i)
        texts << m_list->item(i)->text();
    return texts;
}

// A click on the legend, as the user makes it on the front panel.
void tst_CvnButtonLegend::openPopup()
{
    // The point passes from item to scene to viewport coordinates. The click goes to the viewport
    // because that is the widget on which a graphics view receives the mouse.
    const QPointF centre = m_legend->textItem->mapToScene(m_legend->textItem->boundingRect().center());
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, m_view->mapFromScene(centre));
    QTRY_VERIFY(m_list->isVisible());
}

// Needs an open popup, since the click lands on the row's rectangle as laid out in the visible
// list. A missing row fails with the text that was looked for.
void tst_CvnButtonLegend::choose(const QString &text)
{
    QListWidgetItem *item = entry(text);
    QVERIFY2(item, qPrintable(text));
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, Qt::NoModifier, m_list->visualItemRect(item).center());
}

void tst_CvnButtonLegend::newLegend_defaults()
{
    QVERIFY(!m_list->isVisible());
    QCOMPARE(m_list->width(), 120);
    QVERIFY(m_list->windowFlags() & Qt::Popup);
    // The width allows 16 pixels a character: 4 * 16 = 64 by default, and 6 * 16 = 96 once the
    // length is set to 6 below.
    QCOMPARE(m_legend->textItem->textWidth(), 64.0);
    // 13 is Qt::TextBrowserInteraction, that is 1 + 4 + 8: text selectable by mouse, links usable
    // by mouse and by keyboard. The editable flag (16) is not in it, so the legend cannot be typed
    // over in place.
    QCOMPARE(int(m_legend->textItem->textInteractionFlags()), 13);
    QCOMPARE(m_legend->textItem->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    // The item starts without a parent item, which leaves the owner of the scene to place it, as
    // init() does.
    QCOMPARE(m_legend->textItem->parentItem(), nullptr);
    m_legend->setMaxLegendSize(6);
    QCOMPARE(m_legend->textItem->textWidth(), 96.0);
}

void tst_CvnButtonLegend::fullLengthLegend_staysOnOneLine()
{
    QTextDocument *document = m_legend->textItem->document();
    m_legend->setText(QStringLiteral("A"));
    // The height of a one-character legend is the yardstick: a legend that wrapped would make the
    // document taller than this.
    const qreal oneLine = document->size().height();
    // Wide capitals in the bold face overrun the 64 pixels of four characters.
    for (const QString &text : {QStringLiteral("NORM"), QStringLiteral("MMMM"), QStringLiteral("COM1")}) {
        m_legend->setText(text);
        QCOMPARE(document->size().height(), oneLine);
    }
}

// Setting a legend from code must not look like a user's change, so the spy stays at 0. A legend
// outside the given items becomes a choice of its own.
void tst_CvnButtonLegend::setText_isSilentAndAddsChoice()
{
    QSignalSpy spy(m_legend, &CvnWidget::valueChanged);
    m_legend->setItems({QStringLiteral("VOX"), QStringLiteral("ICS")});
    m_legend->setText(QStringLiteral("ICS"));
    QCOMPARE(m_legend->text(), QStringLiteral("ICS"));
    QCOMPARE(legendColour(m_legend->textItem), QColor(Qt::white));
    m_legend->setText(QStringLiteral("MUTE"));
    // Given twice on purpose: the popup must still list MUTE once.
    m_legend->setText(QStringLiteral("MUTE"));
    QCOMPARE(spy.count(), 0);
    openPopup();
    QCOMPARE(popupTexts().count(QStringLiteral("MUTE")), 1);
    QCOMPARE(popupTexts().count(QStringLiteral("ICS")), 1);
}

// The same legend given again is left as it is shown, unless its document changed meanwhile.
void tst_CvnButtonLegend::setText_sameLegendAgain_showsItAfterAnyChange()
{
    m_legend->setText(QStringLiteral("ICS"));
    QTextDocument *document = m_legend->textItem->document();
    // The revision grows with each edit of the document, so an equal number proves that the second
    // setText() left it alone.
    const int revision = document->revision();
    m_legend->setText(QStringLiteral("ICS"));
    QCOMPARE(document->revision(), revision);
    QCOMPARE(m_legend->text(), QStringLiteral("ICS"));
    // Changes the document behind the legend's back. A setText() that compared with a remembered
    // string would skip the next call and leave VOX on show.
    m_legend->textItem->setPlainText(QStringLiteral("VOX"));
    m_legend->setText(QStringLiteral("ICS"));
    QCOMPARE(m_legend->text(), QStringLiteral("ICS"));
    QCOMPARE(legendColour(m_legend->textItem), QColor(Qt::white));
    // The placeholder changes the colour as well as the text, so going back to a real legend has
    // to bring the white back.
    m_legend->setText(QStringLiteral("----"));
    QCOMPARE(legendColour(m_legend->textItem).alpha(), 0);
    m_legend->setText(QStringLiteral("ICS"));
    QCOMPARE(legendColour(m_legend->textItem), QColor(Qt::white));
}

// The placeholder is invisible but still the legend's text: text() returns it, and its item can
// still be clicked to open the popup.
void tst_CvnButtonLegend::setText_placeholderIsTransparent()
{
    m_legend->setText(QStringLiteral("----"));
    QCOMPARE(m_legend->text(), QStringLiteral("----"));
    QCOMPARE(legendColour(m_legend->textItem).alpha(), 0);
    openPopup();
    QCOMPARE(popupTexts().first(), QStringLiteral("----"));
}

void tst_CvnButtonLegend::clickOnLegend_opensPopup_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("popup");
    QTest::addColumn<int>("currentRow");

    // The fixed legends are listed alphabetically, not as given: VOX, ICS becomes ICS, VOX. The
    // placeholder and "New..." follow them.
    QTest::newRow("fixed legend") << QStringList{"VOX", "ICS"} << "ICS"
                                  << QStringList{"ICS", "VOX", "----", "New..."} << 0;
    // A legend outside the items goes to the top and brings the "Edit..." row with it.
    QTest::newRow("custom legend") << QStringList{"VOX", "ICS"} << "MUTE"
                                   << QStringList{"MUTE", "ICS", "VOX", "----", "New...", "Edit..."} << 0;
    // A placeholder among the items is sorted with them and not added again. The shown legend is
    // not moved to the top either: AUX stays second, so the current row is 1.
    QTest::newRow("items hold the placeholder") << QStringList{"----", "AUX"} << "AUX"
                                                << QStringList{"----", "AUX", "New..."} << 1;
}

void tst_CvnButtonLegend::clickOnLegend_opensPopup()
{
    QFETCH(QStringList, items);
    QFETCH(QString, shown);
    QFETCH(QStringList, popup);
    QFETCH(int, currentRow);
    m_legend->setItems(items);
    m_legend->setText(shown);
    openPopup();
    QCOMPARE(popupTexts(), popup);
    QCOMPARE(m_list->currentRow(), currentRow);
}

void tst_CvnButtonLegend::choosingEntry_setsLegendAndReports_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("legend");
    QTest::newRow("other legend") << "VOX" << "VOX";
    // Picking the legend that is already shown still counts as a choice and is reported.
    QTest::newRow("legend already shown") << "ICS" << "ICS";
    QTest::newRow("placeholder") << "----" << "----";
}

void tst_CvnButtonLegend::choosingEntry_setsLegendAndReports()
{
    QFETCH(QString, chosen);
    QFETCH(QString, legend);
    m_legend->setItems({QStringLiteral("VOX"), QStringLiteral("ICS")});
    m_legend->setText(QStringLiteral("ICS"));
    // Made after the setup calls, so the count covers the user's choice alone.
    QSignalSpy spy(m_legend, &CvnWidget::valueChanged);
    openPopup();
    choose(chosen);
    QTRY_VERIFY(!m_list->isVisible());
    QCOMPARE(m_legend->text(), legend);
    QCOMPARE(spy.count(), 1);
    // The signal carries the number that init() passed to the constructor.
    QCOMPARE(spy.at(0).at(0).toInt(), 14);
}

// With the default length of 4, a typed legend is filled with blanks on the right or cut after the
// fourth character. Blanks in front count as characters: " A" gets two more behind it.
void tst_CvnButtonLegend::newLegend_isFitted_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("legend");
    QTest::newRow("short, padded") << "AB" << "AB  ";
    QTest::newRow("long, cut") << "ABCDEF" << "ABCD";
    QTest::newRow("exact") << "TEL1" << "TEL1";
    QTest::newRow("leading blank kept") << " A" << " A  ";
}

void tst_CvnButtonLegend::newLegend_isFitted()
{
    QFETCH(QString, typed);
    QFETCH(QString, legend);
    m_legend->setItems({QStringLiteral("VOX")});
    m_legend->setText(QStringLiteral("VOX"));
    QSignalSpy spy(m_legend, &CvnWidget::valueChanged);
    QStringList seen;
    // Must exist before the row is chosen, because the dialog blocks the click until something
    // answers it. The list it writes to is declared first and so outlives it.
    CorvaneTest::ModalAnswerer answer(answerLegendDialogs(typed, &seen));
    openPopup();
    choose(QStringLiteral("New..."));
    QVERIFY(answer.answered());
    // Nothing follows the last bar: the dialog for a new legend starts with an empty field.
    QCOMPARE(seen, QStringList({QStringLiteral("New Label|Button Label:|")}));
    QCOMPARE(m_legend->text(), legend);
    QCOMPARE(spy.count(), 1);
    // The new legend is a custom one now: offered first, and editable.
    openPopup();
    QCOMPARE(popupTexts().first(), legend);
    QCOMPARE(popupTexts().last(), QStringLiteral("Edit..."));
}

void tst_CvnButtonLegend::newLegend_cancelled_showsInvalidEntry()
{
    m_legend->setItems({QStringLiteral("VOX")});
    m_legend->setText(QStringLiteral("VOX"));
    QSignalSpy spy(m_legend, &CvnWidget::valueChanged);
    QStringList seen;
    // The null text cancels the input dialog, and the 2 allows for the message box that follows
    // it.
    CorvaneTest::ModalAnswerer answer(answerLegendDialogs(QString(), &seen), 2);
    openPopup();
    choose(QStringLiteral("New..."));
    QCOMPARE(answer.answeredCount(), 2);
    QCOMPARE(seen, QStringList({QStringLiteral("New Label|Button Label:|"),
                                QStringLiteral("Invalid Entry|The label cannot be empty.")}));
    QCOMPARE(answer.icon(), QMessageBox::Information);
    // The old legend stays and nothing is reported, unlike a cancelled edit, which reports once.
    QCOMPARE(m_legend->text(), QStringLiteral("VOX"));
    QCOMPARE(spy.count(), 0);
}

void tst_CvnButtonLegend::newLegend_blank_isTakenAsTyped()
{
    m_legend->setText(QStringLiteral("VOX"));
    QSignalSpy spy(m_legend, &CvnWidget::valueChanged);
    QStringList seen;
    CorvaneTest::ModalAnswerer answer(answerLegendDialogs(QStringLiteral(" "), &seen));
    openPopup();
    choose(QStringLiteral("New..."));
    QVERIFY(answer.answered());
    // One dialog seen means no "Invalid Entry" box: a single blank is not treated as an empty
    // label.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(spy.count(), 1);
}

void tst_CvnButtonLegend::editLegend_replacesCustomChoice()
{
    m_legend->setItems({QStringLiteral("VOX")});
    m_legend->setText(QStringLiteral("MUTE"));
    QSignalSpy spy(m_legend, &CvnWidget::valueChanged);
    QStringList seen;
    CorvaneTest::ModalAnswerer answer(answerLegendDialogs(QStringLiteral("XY"), &seen));
    openPopup();
    choose(QStringLiteral("Edit..."));
    QVERIFY(answer.answered());
    // Unlike "New...", editing starts from the shown legend, MUTE.
    QCOMPARE(seen, QStringList({QStringLiteral("Edit Label|Button Label:|MUTE")}));
    QCOMPARE(m_legend->text(), QStringLiteral("XY  "));
    QCOMPARE(spy.count(), 1);
    openPopup();
    // XY takes the place of MUTE instead of joining it, so one custom legend is listed at a time
    // here.
    QCOMPARE(popupTexts(), QStringList({QStringLiteral("XY  "), QStringLiteral("VOX"), QStringLiteral("----"),
                                        QStringLiteral("New..."), QStringLiteral("Edit...")}));
}

void tst_CvnButtonLegend::editLegend_cancelled_reappliesCurrent()
{
    m_legend->setText(QStringLiteral("MUTE"));
    QSignalSpy spy(m_legend, &CvnWidget::valueChanged);
    QStringList seen;
    CorvaneTest::ModalAnswerer answer(answerLegendDialogs(QString(), &seen));
    openPopup();
    choose(QStringLiteral("Edit..."));
    QVERIFY(answer.answered());
    QCOMPARE(seen.size(), 1);
    QCOMPARE(m_legend->text(), QStringLiteral("MUTE"));
    // Cancelling an edit puts the current legend in place again and reports that as a change,
    // without a message box.
    QCOMPARE(spy.count(), 1);
}

// A value passes if it is listed, if it is a legend filled to the length, or if it is such a
// legend with its padding trimmed off.
void tst_CvnButtonLegend::offersValue_whatTheUserMakesOrAReadShows_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("offered");
    QTest::newRow("fixed") << 4 << "VOX" << true;
    QTest::newRow("no legend") << 4 << "----" << true;
    QTest::newRow("new, padded") << 4 << "AB  " << true;
    QTest::newRow("new, blank") << 4 << " " << true;
    QTest::newRow("read back trimmed") << 4 << "AB" << true;
    QTest::newRow("blank read back") << 4 << "" << true;
    QTest::newRow("past the length") << 4 << "ABCDE" << false;
    // Neither form fits: padded to 4 it would have two blanks behind, and trimmed it would have
    // none.
    QTest::newRow("short with a blank after") << 4 << "AB " << false;
    // Made on the button this would be " AB " with four characters, and trimmed it would be "AB".
    QTest::newRow("short with a blank before") << 4 << " AB" << false;
    QTest::newRow("five, full") << 5 << "ABCDE" << true;
    // One short of the length of 5 is taken as a legend whose padding was trimmed.
    QTest::newRow("five, four read back") << 5 << "ABCD" << true;
    QTest::newRow("five, past the length") << 5 << "ABCDEF" << false;
}

// A file or a client gives a legend row what the user could have made on the button, or what a
// read of such a legend shows.
void tst_CvnButtonLegend::offersValue_whatTheUserMakesOrAReadShows()
{
    QFETCH(int, size);
    QFETCH(QString, text);
    QFETCH(bool, offered);
    m_legend->setMaxLegendSize(size);
    m_legend->setItems({QStringLiteral("VOX"), QStringLiteral("ICS")});
    QCOMPARE(m_legend->legendSize(), size);
    QCOMPARE(m_legend->offersValue(text), offered);
}

void tst_CvnButtonLegend::offeredValuesText_saysTheLengthAndWhatTheUnitKeeps_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("said");
    QTest::newRow("kept whole") << 4 << 4 << "one of its legends or a legend of up to 4 characters";
    // A count of 0 adds no remark about cutting, just like a count that covers the full length.
    QTest::newRow("no bytes") << 4 << 0 << "one of its legends or a legend of up to 4 characters";
    // The second half appears because 4 kept characters are fewer than the 5 that can be typed.
    QTest::newRow("kept cut") << 5 << 4
                              << "one of its legends or a legend of up to 5 characters, of which the unit keeps the first 4";
}

// What a refusal says the legend takes: the length the user makes legends to, and where the
// unit keeps fewer characters, how many.
void tst_CvnButtonLegend::offeredValuesText_saysTheLengthAndWhatTheUnitKeeps()
{
    QFETCH(int, size);
    QFETCH(int, kept);
    QFETCH(QString, said);
    m_legend->setMaxLegendSize(size);
    QCOMPARE(m_legend->offeredValuesText(kept), said);
}

void tst_CvnButtonLegend::popupLosingFocus_hides()
{
    m_legend->setText(QStringLiteral("VOX"));
    openPopup();
    QTRY_VERIFY(m_list->hasFocus());
    QSignalSpy lost(m_list, &CvnButtonListWidget::lostfocus);
    // The focus goes elsewhere (the window system closing the popup, another window raised).
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // sendEvent() delivers the event before it returns, so the checks below need no waiting.
    QApplication::sendEvent(m_list, &focusOut);
    QVERIFY(!lost.isEmpty());
    QVERIFY(!m_list->isVisible());
    QCOMPARE(m_legend->text(), QStringLiteral("VOX"));
}

void tst_CvnButtonLegend::output_writesNameLabel()
{
    m_legend->setText(QStringLiteral("VOX"));
    m_legend->setNameLabelText(QStringLiteral("Button 3"));
    // The report shows the name label, not the legend VOX that is set on the button.
    QCOMPARE(reportText(*m_legend), QStringLiteral("Button 3"));
}

// The test class is declared in a source file, so the moc output has to be included after it,
// under this file's own base name.
CORVANE_TEST_MAIN(tst_CvnButtonLegend)
#include "tst_cvnbuttonlegend.moc"
