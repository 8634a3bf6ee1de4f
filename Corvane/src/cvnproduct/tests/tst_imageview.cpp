/*
 * Checks how the picture and PDF views zoom, fit and report failures, by calling them and then
 * reading their scale factor, fit flag, label and error text. QtTest runs init() and cleanup()
 * around every test and every data row, so each one gets an empty working directory of its own.
 * The inputs are made on the spot by picture() and writePdf(), and the PDF's dark corner lets the
 * pixel checks tell that the page was really drawn. The PDF cases build on the same members as the
 * picture cases, since the PDF view offers the same image and label.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "testmain.h"
#include "vcore.h"
#include "vimageviewwidget.h"
#include "vpdfviewwidget.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#endif

namespace {

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Integer division rounds the quarter down: a 101 by 57 picture gets a black area of 50 by 28.
    painter.fillRect(0, 0, width / 2, height / 2, Qt::black);
    return image;
}

// A one-page PDF with a black square in the top-left quarter.
bool writePdf(const QString &fileName)
{
    QPdfWriter writer(fileName);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    // At 72 dots per inch one painter unit is one point, so the Letter page is 612 by 792 units
    // and the square below is 200 points wide.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    painter.fillRect(QRect(0, 0, 200, 200), Qt::black);
    // Ending the painter finishes the document, so the result tells whether the PDF was completed.
    return painter.end();
}

} // namespace

class tst_ImageView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zoomInThreeTimes_thenOut_returnsToNaturalSize();
    void zoomOnEmptyView_changesNothing();
    void fit_matchesTheLimitingSide_data();
    void fit_matchesTheLimitingSide();
    void fitOnClearedView_keepsScaleAndMode();
    void pdf_shownAsLetterPageAndPictureFileRemoved();
    void pdf_failures_showReason_data();
    void pdf_failures_showReason();

private:
    QTemporaryDir *m_workingDir = nullptr;
    QString m_previousDir;
};

void tst_ImageView::init()
{
    // The PDF view writes its picture into the working directory.
    m_workingDir = new QTemporaryDir;
    // Must be read before the switch below, or cleanup() would have no directory to go back to.
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_workingDir->path()));
}

void tst_ImageView::cleanup()
{
    // Leave the directory before deleting it: some platforms refuse to remove a process's current
    // directory.
    QDir::setCurrent(m_previousDir);
    delete m_workingDir;
    m_workingDir = nullptr;
}

void tst_ImageView::zoomInThreeTimes_thenOut_returnsToNaturalSize()
{
    VImageViewWidget view;
    view.resize(300, 200);
    view.setImage(picture(101, 57));
    QCOMPARE(view.imageLabel->size(), QSize(101, 57));
    QVERIFY(view.fitMode);
    for (int i = 0; i < 3; ++i)
        view.zoomIn();
    // Three steps of 1.25 give 1.25 * 1.25 * 1.25 = 1.953125. The label then measures 197 by 111,
    // rounded from 197.27 and 111.33.
    QCOMPARE(view.scaleFactor, 1.953125);
    QCOMPARE(view.imageLabel->size(), QSize(qRound(101 * 1.953125), qRound(57 * 1.953125)));
    QVERIFY(!view.fitMode);
    for (int i = 0; i < 3; ++i)
        view.zoomOut();
    // Repeated scaling may leave a tiny rounding error, so the factor is compared with a
    // tolerance, while the label must be exactly its old size.
    QVERIFY(qAbs(view.scaleFactor - 1.0) < 1e-12);
    QCOMPARE(view.imageLabel->size(), QSize(101, 57));
    // A new picture starts at its natural size again.
    view.zoomIn();
    view.setImage(picture(40, 30));
    QCOMPARE(view.scaleFactor, 1.0);
    QCOMPARE(view.imageLabel->size(), QSize(40, 30));
}

void tst_ImageView::zoomOnEmptyView_changesNothing()
{
    VImageViewWidget view;
    view.zoomIn();
    view.zoomOut();
    QCOMPARE(view.scaleFactor, 1.0);
    QVERIFY(view.fitMode);
}

void tst_ImageView::fit_matchesTheLimitingSide_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<bool>("heightLimits");
    // The smaller ratio decides: 600/100 is 6 and 200/400 is 0.5, so the picture is shown at 50 by
    // 200 and fills the height. The next row mirrors this and fills the width.
    QTest::newRow("tall picture, wide widget") << QSize(600, 200) << QSize(100, 400) << true;
    QTest::newRow("wide picture, tall widget") << QSize(200, 600) << QSize(400, 100) << false;
}

void tst_ImageView::fit_matchesTheLimitingSide()
{
    QFETCH(QSize, widget);
    QFETCH(QSize, image);
    QFETCH(bool, heightLimits);
    VImageViewWidget view;
    view.resize(widget);
    view.setImage(picture(image.width(), image.height()));
    // Zooming first switches fit mode off, so that the check after fitToWindow() proves that call
    // switched it on again.
    view.zoomIn();
    QVERIFY(!view.fitMode);
    view.fitToWindow();
    QVERIFY(view.fitMode);
    if (heightLimits)
        QCOMPARE(view.imageLabel->height(), widget.height());
    else
        QCOMPARE(view.imageLabel->width(), widget.width());
}

void tst_ImageView::fitOnClearedView_keepsScaleAndMode()
{
    VImageViewWidget view;
    view.resize(300, 300);
    view.setImage(picture(100, 100));
    view.zoomIn();
    view.clear();
    QVERIFY(view.image.isNull());
    view.fitToWindow();
    // One zoom step made this 1.25. Fitting the 100 by 100 picture into 300 by 300 would have
    // given 3, so an unchanged factor shows that the fit did nothing without a picture.
    QCOMPARE(view.scaleFactor, 1.25);
    QVERIFY(!view.fitMode);
}

void tst_ImageView::pdf_shownAsLetterPageAndPictureFileRemoved()
{
    // The extra dots matter: the picture file checked below is sheet.png, named by the part before
    // the first dot.
    const QString pdf = QDir::current().filePath(QStringLiteral("sheet.rev.b.pdf"));
    QVERIFY(writePdf(pdf));
    // A picture left from an earlier run is not taken for the new one.
    QFile stale(QStringLiteral("sheet.png"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("stale picture");
    stale.close();

    VPdfViewWidget view;
    QCOMPARE(view.setFileName(pdf), 0);
    QCOMPARE(view.fileName, pdf);
    QCOMPARE(view.errorString, QString());
    // Letter is 612 by 792 points, and 2.5 pixels per point make 1530 by 1980. The 200 point
    // square therefore covers about 500 pixels each way, with (100, 100) inside it and (1200,
    // 1600) well outside.
    QCOMPARE(view.image.size(), QSize(1530, 1980));
    QVERIFY(view.image.isGrayscale());
    // The square drawn at the top left is dark, the rest of the page light.
    QVERIFY(qGray(view.image.pixel(100, 100)) < 64);
    QVERIFY(qGray(view.image.pixel(1200, 1600)) > 192);
    QVERIFY(!QFile::exists(QStringLiteral("sheet.png")));
}

void tst_ImageView::pdf_failures_showReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reasonStart");
    QTest::newRow("missing") << QStringLiteral("missing.pdf") << QByteArray() << QStringLiteral("Error file '");
    // An empty reason start means the wording is left open, and the test asks just for some error
    // text.
    QTest::newRow("not a PDF") << QStringLiteral("broken.pdf") << QByteArray("plain text, no PDF here\n") << QString();
}

void tst_ImageView::pdf_failures_showReason()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reasonStart);
    const QString path = QDir::current().filePath(name);
    // Empty contents stand for a file that is never created. Otherwise the inner scope closes the
    // file, which flushes it before the view opens it.
    if (!contents.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    VPdfViewWidget view;
    view.setImage(picture(20, 20));
    CorvaneTest::LogCapture log;
    QCOMPARE(view.setFileName(path), -1);
    QVERIFY(!view.errorString.isEmpty());
    // The start of the reason serves as a switch here: when it is given, the whole message is
    // compared, path included.
    if (!reasonStart.isEmpty())
        QCOMPARE(view.errorString, QStringLiteral("Error file '%1' not found.").arg(path));
    QCOMPARE(view.imageLabel->text(), view.errorString);
    QVERIFY(log.contains(Logger::Error, QStringLiteral("VPdfViewWidget::setFileName(): %1").arg(view.errorString)));
    // The previous picture stays; the owner clears the view before it shows a new file.
    QCOMPARE(view.image.size(), QSize(20, 20));
    // An empty name fails as well, but it wipes the earlier reason instead of setting a new one.
    QCOMPARE(view.setFileName(QString()), -1);
    QCOMPARE(view.errorString, QString());
}

CORVANE_TEST_MAIN(tst_ImageView)
#include "tst_imageview.moc"
