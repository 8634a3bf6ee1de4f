/*
 * Drives a line edit that carries its own tool button and checks button, style sheets and signals
 * as text comes and goes. The box is either empty or filled, and each state has its own sheet for
 * the box and for the button. The tests move between the states by typing, setText(), a click or
 * clearSearch(), and then read sheets and fonts back. Tests that click the button or measure its
 * place show the widget first.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vsearchlineedit.h"

#include <QSignalSpy>
#include <QStyle>
#include <QToolButton>
#endif

namespace {

// Looks at direct children only and returns null when there is no button. The construction test
// verifies the pointer; the other tests use it straight away.
QToolButton *searchButton(VSearchLineEdit &edit)
{
    return edit.findChild<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class tst_VSearchLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void construction_placeholderButtonAndSize();
    void emptyBox_italicWithSearchImage();
    void typing_switchesToClearImageAndUprightFont();
    void buttonOnEmptyBox_emitsNothing();
    void buttonWithText_clearsSearch();
    void clearSearch_onlyWhenText();
    void resize_keepsButtonAtRightEnd_data();
    void resize_keepsButtonAtRightEnd();
};

void tst_VSearchLineEdit::construction_placeholderButtonAndSize()
{
    VSearchLineEdit edit;
    QCOMPARE(edit.placeholderText(), QStringLiteral("Search"));
    QToolButton *button = searchButton(edit);
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(18, 18));
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(edit.sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    const int f = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // The minimum leaves room for the button, the frame on both sides and two more pixels. With a
    // hint 18 wide and a frame of 2 that is 18 + 4 + 2 = 24.
    QVERIFY(edit.minimumWidth() >= button->sizeHint().width() + 2 * f + 2);
    QVERIFY(edit.minimumHeight() >= button->sizeHint().height() + 2 * f + 2);
    // Both sheets are already in place after construction, before any text change or show event.
    QCOMPARE(edit.styleSheet(), edit.styleSheetForCurrentState());
    QCOMPARE(button->styleSheet(), edit.buttonStyleSheetForCurrentState());
}

void tst_VSearchLineEdit::emptyBox_italicWithSearchImage()
{
    VSearchLineEdit edit;
    // A font set by a style sheet reaches font() when the widget is polished, which normally
    // happens on showing. The box is not shown here, so polishing is forced.
    edit.ensurePolished();
    QVERIFY(edit.font().italic());
    const QString sheet = edit.styleSheet();
    QVERIFY(sheet.startsWith(QLatin1String(
        "QLineEdit {font-family: 'MS Sans Serif';font-style: italic;padding-left: 3px;")));
    QVERIFY(sheet.contains(QLatin1String("border-image: url(:/images/esf-border) 3 3 3 3 stretch;")));
    const QString buttonSheet = searchButton(edit)->styleSheet();
    QCOMPARE(buttonSheet, QStringLiteral("QToolButton {border: none; margin: 0; padding: 0;"
                                         "background-image: url(:images/esf-search);}"));
}

void tst_VSearchLineEdit::typing_switchesToClearImageAndUprightFont()
{
    VSearchLineEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("a"));
    edit.ensurePolished();
    QVERIFY(!edit.font().italic());
    // The italic rule is left out of the sheet altogether, not overridden by a later one.
    QVERIFY(!edit.styleSheet().contains(QLatin1String("italic")));
    QVERIFY(edit.styleSheet().startsWith(QLatin1String("QLineEdit {padding-left: 3px;")));
    const QString buttonSheet = searchButton(edit)->styleSheet();
    QVERIFY(buttonSheet.contains(QLatin1String("background-image: url(:images/esf-clear);}")));
    // The pressed rule must follow the hover rule: a pressed button is usually hovered too, and of
    // two matching rules the later one wins.
    QVERIFY(buttonSheet.endsWith(QLatin1String(
        "QToolButton:hover { background-image: url(:/images/esf-clear-hover); }"
        "QToolButton:pressed { background-image: url(:/images/esf-clear-active); }")));
}

void tst_VSearchLineEdit::buttonOnEmptyBox_emitsNothing()
{
    VSearchLineEdit edit;
    edit.show();
    QSignalSpy cleared(&edit, &VSearchLineEdit::textCleared);
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    QTest::mouseClick(searchButton(edit), Qt::LeftButton);
    QCOMPARE(cleared.count(), 0);
    // The click must not even set the empty text again.
    QCOMPARE(changed.count(), 0);
}

void tst_VSearchLineEdit::buttonWithText_clearsSearch()
{
    VSearchLineEdit edit;
    edit.show();
    edit.setText(QStringLiteral("needle"));
    QSignalSpy cleared(&edit, &VSearchLineEdit::textCleared);
    QTest::mouseClick(searchButton(edit), Qt::LeftButton);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(edit.text(), QString());
    // The click itself brings the search image back, with no further event needed.
    QVERIFY(searchButton(edit)->styleSheet().contains(QLatin1String("esf-search")));
}

void tst_VSearchLineEdit::clearSearch_onlyWhenText()
{
    VSearchLineEdit edit;
    QSignalSpy cleared(&edit, &VSearchLineEdit::textCleared);
    edit.clearSearch();
    QCOMPARE(cleared.count(), 0);

    edit.setText(QStringLiteral("x"));
    // Kept for comparison, to prove that clearing rebuilds the sheet of the box and not just that
    // of the button.
    const QString typedSheet = edit.styleSheet();
    edit.clearSearch();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(edit.text(), QString());
    QVERIFY(edit.styleSheet() != typedSheet);
    QVERIFY(edit.styleSheet().contains(QLatin1String("font-style: italic;")));
    QVERIFY(!searchButton(edit)->styleSheet().contains(QLatin1String(":hover")));
}

void tst_VSearchLineEdit::resize_keepsButtonAtRightEnd_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("200x30") << QSize(200, 30);
    QTest::newRow("151x41") << QSize(151, 41);
    QTest::newRow("400x32") << QSize(400, 32);
}

void tst_VSearchLineEdit::resize_keepsButtonAtRightEnd()
{
    QFETCH(QSize, size);
    VSearchLineEdit edit;
    edit.resize(size);
    edit.show();
    // If the minimum size were larger than the requested one, the resize would be limited and the
    // position below would be worked out from the wrong size.
    QCOMPARE(edit.size(), size);
    // Right end: frame and three pixels inside; vertically centred, rounding down.
    const int f = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize hint = searchButton(edit)->sizeHint();
    // The place follows the size hint of the button. With a hint 18 high, a box of 41 gives (41 +
    // 1 - 18) / 2 = 12, and a box of 30 gives 13 / 2 = 6.
    QCOMPARE(searchButton(edit)->pos(),
             QPoint(size.width() - f - hint.width() - 3, (size.height() + 1 - hint.height()) / 2));
    // The text never runs under the button.
    QVERIFY(edit.styleSheet().contains(
        QStringLiteral("padding-right: %1px;").arg(f + hint.width() + 1)));
}

CORVANE_TEST_MAIN(tst_VSearchLineEdit)
#include "tst_vsearchlineedit.moc"
