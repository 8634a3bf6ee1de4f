/*
 * Checks that a fitter installed on a page widens its name labels so that texts are not cut and
 * stay lined up within a column. The tests build a page, install the fitter, show the page and
 * measure the labels once the window is exposed, since the widths are expected to be settled by
 * then. labelFitterBox() builds a column of rows in a group box, and labelFitterName() finds a
 * row's name label to measure.
 */
#ifndef Q_MOC_RUN
#include "cvnlineedit.h"
#include "labelfitter.h"
#include "scrollablegroupbox.h"
#include "testmain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#endif

namespace {

// The width that short names are expected to keep, and the fixed width the second test starts
// from.
const int NameWidth = 60;
const QString LongName = QStringLiteral("A/C Rx Input (Music Left) Level");

// A group box of control rows (text lines: name, then line), as a panel builds its columns.
ScrollableGroupBox *labelFitterBox(QWidget *page, const QStringList &names, QList<CvnWidget *> &rows)
{
    auto *layout = new QVBoxLayout;
    for (const QString &name : names) {
        auto *row = new CvnLineEdit(QStringLiteral("row"), rows.size());
        row->setNameLabelText(name);
        layout->addWidget(row);
        rows << row;
    }
    return new ScrollableGroupBox(page, QString(), layout);
}

QLabel *labelFitterName(CvnWidget *row)
{
    // Null if the row has no such label directly below it; the callers use the result unchecked.
    return row->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly);
}

} // namespace

class tst_LabelFitter : public QObject
{
    Q_OBJECT

private slots:
    void shownPage_linesUpEachBoxsColumnAtItsWidestText();
    void fixedLabels_widenedToTheirColumnsWidestText();
    void installedTwice_oneFitter();
};

// The box with a long name gets one width for all its names, the other box keeps its own.
void tst_LabelFitter::shownPage_linesUpEachBoxsColumnAtItsWidestText()
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    QList<CvnWidget *> longRows;
    QList<CvnWidget *> shortRows;
    layout->addWidget(labelFitterBox(&page, {QStringLiteral("COM 1"), LongName, QStringLiteral("NAV 2")}, longRows));
    layout->addWidget(labelFitterBox(&page, {QStringLiteral("PA"), QStringLiteral("Music")}, shortRows));
    LabelFitter::install(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Row 1 carries the long name, so its width sets the measure for the whole box.
    const int widest = labelFitterName(longRows.at(1))->width();
    QVERIFY(widest >= labelFitterName(longRows.at(1))->fontMetrics().horizontalAdvance(LongName));
    for (CvnWidget *row : qAsConst(longRows))
        QCOMPARE(labelFitterName(row)->width(), widest);
    // Both short names fit in 60 pixels, so this box must not follow its wider neighbour on the
    // same page.
    for (CvnWidget *row : qAsConst(shortRows))
        QCOMPARE(labelFitterName(row)->width(), NameWidth);
}

// Labels a page gave a width of its own are widened, not cut, and stay fixed.
void tst_LabelFitter::fixedLabels_widenedToTheirColumnsWidestText()
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    QList<QLabel *> column;
    for (const QString &text : {QStringLiteral("Message 1 (11s max)"), QStringLiteral("Msg 2")}) {
        auto *label = new QLabel(text, &page);
        label->setObjectName(QStringLiteral("messageName"));
        label->setFixedWidth(NameWidth);
        layout->addWidget(label);
        column << label;
    }
    LabelFitter::install(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const int need = column.first()->fontMetrics().horizontalAdvance(column.first()->text());
    // Guards the test itself: if the text already fitted in 60 pixels, the checks below would pass
    // without any widening.
    QVERIFY(need > NameWidth);
    for (QLabel *label : qAsConst(column)) {
        QVERIFY(label->width() >= need);
        // Equal minimum and maximum are what setFixedWidth() leaves, so this shows that the label
        // is still fixed at its new width.
        QCOMPARE(label->minimumWidth(), label->maximumWidth());
        QCOMPARE(label->width(), column.first()->width());
    }
}

void tst_LabelFitter::installedTwice_oneFitter()
{
    QWidget page;
    LabelFitter::install(&page);
    LabelFitter::install(&page);
    // The fitter is looked up among the page's children, where a second install would show as a
    // second object.
    QCOMPARE(page.findChildren<LabelFitter *>().size(), 1);
}

CORVANE_TEST_MAIN(tst_LabelFitter)
#include "tst_labelfitter.moc"
