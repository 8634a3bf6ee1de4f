/*
 * Tests the VPdf functions, which run Ghostscript, pdftk and wkhtmltopdf as separate programs. One
 * group runs the real tools on temporary files and reads the results back, for example with
 * pdftotext or QImage. The other puts a RecordingTool in a ProgramFolder under the tool's name and
 * compares the exact arguments, or has its script print and fail on purpose. errorString() keeps
 * the last failure of the calling thread, so several tests cause a known failure first and check
 * whether it is left alone or replaced.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "modalanswerer.h"
#include "programfolder.h"
#include "recordingtool.h"
#include "testmain.h"
#include "unwritablefolder.h"
#include "vpdf.h"

#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#endif

using PdfRun = std::function<bool(const QString &folder)>;
// Lets a function be stored in a QVariant, which QFETCH needs to hand the run column to
// toolArguments().
Q_DECLARE_METATYPE(PdfRun)

namespace {

// A name that only arrives whole when it is passed as one argument.
const QString OddName = QStringLiteral("my \"odd\" file");

// Gives an empty array for a file that cannot be opened, so a missing file and an empty one look
// alike; callers have to check for expected content.
QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY here marks the test as failed but returns only from this helper; the caller
// goes on.
void writeText(const QString &fileName, const QByteArray &text)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The text of a PDF as poppler reads it.
QString pdfText(const QString &pdfFile)
{
    QProcess process;
    // The argument "-" sends the text to standard output. The wait has no time limit, and a tool
    // that does not start or ends with an error gives an empty string, so a caller's contains()
    // check fails.
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdfFile, QStringLiteral("-")});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// m_form is the path of a one-page form with the fields Name and Serial; initTestCase() sets it
// before the other slots run. The tests pass it as input or copy it, and write their results
// elsewhere.
class tst_VPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void formFilledStampedMergedAndRendered();
    void fdfValues_reachFormUnchanged_data();
    void fdfValues_reachFormUnchanged();
    void createFdfFile_writesExactText_data();
    void createFdfFile_writesExactText();
    void createFdfFile_unwritable_setsError();
    void createFdfFile_oldFileNotReplaceable_keepsIt();
    void fillPdfForm_emptyValues_writesNothing();

    void toolArguments_data();
    void toolArguments();
    void failedRun_keepsErrorUntilNextFailure();
    void missingTool_errorNamesCommand();
    void pageCount_data();
    void pageCount();
    void setDefaultMagnification_writesOpeningView();
    void convertToPng_repairedFile_toldOnceAtInfo();
    void convertToPng_failure_gsWordsAreAnError();

    void htmlToPdf_realConversion();
    void htmlToPdf_optionArguments_data();
    void htmlToPdf_optionArguments();
    void htmlToPdf_localFilesNotGiven_refused();
    void htmlToPdf_askForFileName();
    void htmlToPdf_failure_showsWarning();
    void htmlToPdf_oldPdfNotRemovable_asksToTryAgain();
    void renderHtmlToPdf_writesPageAndAllowsStyleSheet();

    void pageSizeNames_data();
    void pageSizeNames();
    void orientationNames_data();
    void orientationNames();

private:
    QString m_form;
};

// Qt Test runs this first and skips the rest if it fails, so a missing tool or form shows here
// once and not as a string of odd failures later.
void tst_VPdf::initTestCase()
{
    m_form = QFINDTESTDATA("data/form.pdf");
    QVERIFY(!m_form.isEmpty());
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    // The real tools are taken from PATH: the test program folder has no bin.
    QVERIFY(QFileInfo(VPdf::gsPath()).isExecutable());
    QVERIFY(QFileInfo(VPdf::pdfTkPath()).isExecutable());
    QVERIFY(QFileInfo(VPdf::wkHtmlToPdfPath()).isExecutable());
}

// Runs the whole chain on the real tools, with later steps taking the output of earlier ones. The
// file names hold blanks and quotes, and two also a percent sign, so a name split or expanded on
// the way to a tool breaks a step.
void tst_VPdf::formFilledStampedMergedAndRendered()
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString form = d.filePath(OddName + QStringLiteral(" form.pdf"));
    QVERIFY(QFile::copy(m_form, form));
    const QString fdf = d.filePath(OddName + QStringLiteral(".fdf"));
    const QString filled = d.filePath(OddName + QStringLiteral(" filled.pdf"));

    // The list alternates field name and value; the values reach the form by way of the file named
    // in fdf.
    QVERIFY2(VPdf::fillPdfForm(form, fdf, {QStringLiteral("Name"), QStringLiteral("Corvane Unit"),
                                           QStringLiteral("Serial"), QStringLiteral("SN-0042")},
                               filled),
             qPrintable(VPdf::errorString()));
    QString text = pdfText(filled);
    QVERIFY(text.contains(QStringLiteral("Corvane Unit")));
    QVERIFY(text.contains(QStringLiteral("SN-0042")));
    QCOMPARE(VPdf::getPageCount(filled), 1);

    // The stamp is a one-page PDF from the HTML converter.
    const QString stampHtml = d.filePath(OddName + QStringLiteral(" stamp.html"));
    writeText(stampHtml, "<html><body><p>APPROVED STAMP</p></body></html>");
    const QString stampPdf = d.filePath(OddName + QStringLiteral(" stamp.pdf"));
    QVERIFY2(VPdf::convertHtmlToPdf(stampHtml, stampPdf, {}, QString(), false, false), qPrintable(VPdf::errorString()));

    const QString stamped = d.filePath(OddName + QStringLiteral(" stamped.pdf"));
    QVERIFY2(VPdf::stamp(filled, stampPdf, stamped), qPrintable(VPdf::errorString()));
    text = pdfText(stamped);
    QVERIFY(text.contains(QStringLiteral("SN-0042")));
    QVERIFY(text.contains(QStringLiteral("APPROVED STAMP")));
    const QString watermarked = d.filePath(OddName + QStringLiteral(" watermarked.pdf"));
    QVERIFY2(VPdf::watermark(filled, stampPdf, watermarked), qPrintable(VPdf::errorString()));
    QVERIFY(pdfText(watermarked).contains(QStringLiteral("APPROVED STAMP")));

    const QString merged = d.filePath(OddName + QStringLiteral(" 50% merged.pdf"));
    QVERIFY2(VPdf::combinePdfs({filled, stampPdf, stamped}, merged), qPrintable(VPdf::errorString()));
    QCOMPARE(VPdf::getPageCount(merged), 3);

    // 8.5 by 11 inches at 100 dpi; 8.27 by 11.69 at 150 dpi is rounded to whole pixels.
    const QString png = d.filePath(OddName + QStringLiteral(" 100% page.png"));
    QVERIFY2(VPdf::convertToPng(filled, png, 100, 8.5, 11), qPrintable(VPdf::errorString()));
    QImage image(png);
    QCOMPARE(image.size(), QSize(850, 1100));
    QVERIFY(image.isGrayscale());
    QVERIFY2(VPdf::convertToPng(filled, png, 150, 8.27, 11.69), qPrintable(VPdf::errorString()));
    // 8.27 x 150 = 1240.5 and 11.69 x 150 = 1753.5, both rounded up.
    QCOMPARE(QImage(png).size(), QSize(1241, 1754));
}

// The first two values would damage an FDF string if written raw: an unmatched closing parenthesis
// ends it early, and a final backslash escapes the parenthesis that should close it. The accents
// lie outside ASCII and check the encoding.
void tst_VPdf::fdfValues_reachFormUnchanged_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("parentheses") << QStringLiteral("a) >> /V (b");
    QTest::newRow("backslash") << QStringLiteral("C:\\dir\\");
    QTest::newRow("accents") << QStringLiteral("M\u00fcller \u00e9t\u00e9");
}

void tst_VPdf::fdfValues_reachFormUnchanged()
{
    QFETCH(QString, value);

    QTemporaryDir dir;
    const QString filled = dir.filePath(QStringLiteral("filled.pdf"));
    // Serial follows the awkward value in the list; finding "after" in the result shows that the
    // data was still read correctly beyond that value.
    QVERIFY2(VPdf::fillPdfForm(m_form, dir.filePath(QStringLiteral("values.fdf")),
                               {QStringLiteral("Name"), value, QStringLiteral("Serial"), QStringLiteral("after")}, filled),
             qPrintable(VPdf::errorString()));
    const QString text = pdfText(filled);
    QVERIFY2(text.contains(value), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("after")));
}

// The list is read in pairs. Three items give one field and drop Age; one item or none gives no
// field at all; a null value gives an empty (). Names and values both have parentheses and
// backslashes escaped, so N(1) becomes N\(1\).
void tst_VPdf::createFdfFile_writesExactText_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QByteArray>("fields");

    QTest::newRow("odd last item ignored") << QStringList{QStringLiteral("Name"), QStringLiteral("Smith"), QStringLiteral("Age")}
                                           << QByteArray("  << /T (Name)/V (Smith) >>\n");
    QTest::newRow("two pairs") << QStringList{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("B"), QString()}
                               << QByteArray("  << /T (A)/V (1) >>\n  << /T (B)/V () >>\n");
    QTest::newRow("escaped") << QStringList{QStringLiteral("N(1)"), QStringLiteral("x) >> \\")}
                             << QByteArray("  << /T (N\\(1\\))/V (x\\) >> \\\\) >>\n");
    QTest::newRow("empty") << QStringList() << QByteArray();
    QTest::newRow("single item") << QStringList{QStringLiteral("Name")} << QByteArray();
}

void tst_VPdf::createFdfFile_writesExactText()
{
    QFETCH(QStringList, values);
    QFETCH(QByteArray, fields);

    QTemporaryDir dir;
    const QString fdf = dir.filePath(QStringLiteral("form.fdf"));
    writeText(fdf, "an older, longer file that must be replaced entirely");
    QVERIFY(VPdf::createFdfFile(fdf, values));
    const QByteArray expected = "%FDF-1.2 \n%???? \n1 0 obj \n<< \n/FDF << /Fields [ \n" + fields
                                + "] \n>> \n>> \nendobj \ntrailer \n<< \n/Root 1 0 R \n\n>> \n%%EOF";
    QCOMPARE(readAll(fdf), expected);
}

void tst_VPdf::createFdfFile_unwritable_setsError()
{
    QTemporaryDir dir;
    // The parent folder does not exist, so the file cannot be created, whatever the user's rights.
    const QString fdf = dir.filePath(QStringLiteral("missing folder/form.fdf"));
    QVERIFY(!VPdf::createFdfFile(fdf, {QStringLiteral("A"), QStringLiteral("1")}));
    QCOMPARE(VPdf::errorString(), QStringLiteral("Error writing to '%1'.").arg(fdf));
}

// A file can only be deleted if its folder is writable, so locking the folder makes the
// replacement fail at its first step. The message therefore says deleting, not writing, and the
// old content is untouched.
void tst_VPdf::createFdfFile_oldFileNotReplaceable_keepsIt()
{
    CorvaneTest::ProgramFolder folder;
    const QString locked = folder.mkdir(QStringLiteral("locked"));
    const QString fdf = QDir(locked).filePath(QStringLiteral("form.fdf"));
    writeText(fdf, "old form data");

    // Starts as true so that only a real false from the call passes; the result is checked after
    // the guard's scope has ended.
    bool written = true;
    {
        UnwritableFolder guard(locked);
        QVERIFY(guard.isUnwritable());
        written = VPdf::createFdfFile(fdf, {QStringLiteral("A"), QStringLiteral("1")});
    }
    QVERIFY(!written);
    QCOMPARE(VPdf::errorString(), QStringLiteral("Error deleting '%1'.").arg(fdf));
    QCOMPARE(readAll(fdf), QByteArray("old form data"));
}

void tst_VPdf::fillPdfForm_emptyValues_writesNothing()
{
    QTemporaryDir dir;
    // Writing into a folder that does not exist sets a known error text, so the test can tell that
    // the call below leaves it as it is.
    VPdf::createFdfFile(dir.filePath(QStringLiteral("no/such.fdf")), {});
    const QString before = VPdf::errorString();
    QVERIFY(!before.isEmpty());

    const QString fdf = dir.filePath(QStringLiteral("values.fdf"));
    const QString output = dir.filePath(QStringLiteral("out.pdf"));
    // With no values the call returns false, creates neither the FDF file nor the output, and sets
    // no error text, so errorString() may still describe an earlier failure.
    QVERIFY(!VPdf::fillPdfForm(m_form, fdf, QStringList(), output));
    QVERIFY(!QFile::exists(fdf));
    QVERIFY(!QFile::exists(output));
    QCOMPARE(VPdf::errorString(), before);
}

// Each row holds a call and the full argument list it must lead to. The name in out starts with a
// dash and has a percent sign: it must reach a tool with ./ in front so as not to be read as an
// option, and Ghostscript also needs the percent doubled, since % starts a page number pattern in
// its output names.
void tst_VPdf::toolArguments_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<PdfRun>("run");
    QTest::addColumn<QStringList>("expected");

    const QString in = OddName + QStringLiteral(".pdf");
    const QString out = QStringLiteral("-out 5%.pdf");

    // The lambdas capture by copy because they run in toolArguments(), after this function and its
    // locals are gone. Here -g is the page in pixels: 8.5 x 100 by 11 x 100.
    QTest::newRow("convertToPng") << QStringLiteral("gs") << PdfRun([=](const QString &) {
        return VPdf::convertToPng(in, QStringLiteral("page.png"), 100, 8.5, 11);
    }) << QStringList{QStringLiteral("-dSAFER"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                      QStringLiteral("-r100"), QStringLiteral("-g850x1100"), QStringLiteral("-sDEVICE=pnggray"),
                      QStringLiteral("-dTextAlphaBits=4"), QStringLiteral("-sOutputFile=page.png"), in};
    QTest::newRow("stamp") << QStringLiteral("pdftk") << PdfRun([=](const QString &) {
        return VPdf::stamp(in, QStringLiteral("stamp.pdf"), out);
    }) << QStringList{in, QStringLiteral("stamp"), QStringLiteral("stamp.pdf"), QStringLiteral("output"), QStringLiteral("./") + out};
    // Uses pdftk's stamp operation like the row above; the difference is the final flatten.
    QTest::newRow("watermark") << QStringLiteral("pdftk") << PdfRun([=](const QString &) {
        return VPdf::watermark(in, QStringLiteral("stamp.pdf"), QStringLiteral("w.pdf"));
    }) << QStringList{in, QStringLiteral("stamp"), QStringLiteral("stamp.pdf"), QStringLiteral("output"),
                      QStringLiteral("w.pdf"), QStringLiteral("flatten")};
    QTest::newRow("fillPdfForm") << QStringLiteral("pdftk") << PdfRun([=](const QString &) {
        return VPdf::fillPdfForm(in, QStringLiteral("f.fdf"), QStringLiteral("o.pdf"));
    }) << QStringList{in, QStringLiteral("fill_form"), QStringLiteral("f.fdf"), QStringLiteral("output"),
                      QStringLiteral("o.pdf"), QStringLiteral("flatten")};
    QTest::newRow("setDefaultMagnification") << QStringLiteral("gs") << PdfRun([=](const QString &) {
        return VPdf::setDefaultMagnification(in, out, 1.5);
    }) << QStringList{QStringLiteral("-dSAFER"), QStringLiteral("-o"), QStringLiteral("./-out 5%%.pdf"),
                      QStringLiteral("-sDEVICE=pdfwrite"), QStringLiteral("-c"),
                      QStringLiteral("[ /PageMode /UseNone /Page 1 /View [ /XYZ null null 1.5 ] "), QStringLiteral("-c"),
                      QStringLiteral("  /PageLayout /SinglePage /DOCVIEW pdfmark"), QStringLiteral("-f"), in};
    const QStringList combineOptions{QStringLiteral("-dSAFER"), QStringLiteral("-q"), QStringLiteral("-dBATCH"),
                                     QStringLiteral("-dNOPAUSE"), QStringLiteral("-dAutoRotatePages=/None"),
                                     QStringLiteral("-sDEVICE=pdfwrite"), QStringLiteral("-sOutputFile=all.pdf")};
    QTest::newRow("combinePdfs") << QStringLiteral("gs") << PdfRun([=](const QString &) {
        return VPdf::combinePdfs({QStringLiteral("a.pdf"), in}, QStringLiteral("all.pdf"));
    }) << combineOptions + QStringList{QStringLiteral("a.pdf"), in};
    // An empty list still starts Ghostscript, with the options and no input file.
    QTest::newRow("combinePdfs none") << QStringLiteral("gs") << PdfRun([=](const QString &) {
        return VPdf::combinePdfs({}, QStringLiteral("all.pdf"));
    }) << combineOptions;
}

void tst_VPdf::toolArguments()
{
    QFETCH(QString, tool);
    QFETCH(PdfRun, run);
    QFETCH(QStringList, expected);

    CorvaneTest::ProgramFolder folder;
    // Takes the place of the real tool, so nothing is converted and the row's input files need not
    // exist.
    CorvaneTest::RecordingTool stand(folder, tool);
    QVERIFY(run(folder.path()));
    QCOMPARE(stand.arguments(), expected);
}

// Ghostscript draws a damaged file all the same and says so on its error output: the program
// tells it once a file, at Info, naming the file and what was repaired; drawn again, the file is
// not told again, and nothing of it is an error.
void tst_VPdf::convertToPng_repairedFile_toldOnceAtInfo()
{
    QTemporaryDir dir;
    QByteArray form = readAll(m_form);
    // Cuts the form at its last startxref and appends one with a wrong offset, so the
    // cross-reference table is not found there. lastIndexOf() returns -1 if the marker is absent,
    // which the check catches.
    const int at = form.lastIndexOf("startxref");
    QVERIFY(at > 0);
    form.truncate(at);
    form += "startxref\n12\n%%EOF\n";
    const QString damaged = dir.filePath(OddName + QStringLiteral(" damaged.pdf"));
    writeText(damaged, form);
    const QString png = dir.filePath(QStringLiteral("page.png"));
    CorvaneTest::LogCapture log;
    for (int drawing = 0; drawing < 2; ++drawing) {
        // Removed so that each pass has to draw the page itself; at 20 dpi it is 170 by 220
        // pixels.
        QFile::remove(png);
        QVERIFY2(VPdf::convertToPng(damaged, png, 20, 8.5, 11), qPrintable(VPdf::errorString()));
        QCOMPARE(QImage(png).size(), QSize(170, 220));
    }
    const QStringList told =
        log.messages(Logger::Info).filter(QStringLiteral("after repairing it"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(
                 QStringLiteral("Ghostscript drew '%1' after repairing it: \"This file had errors "
                                "that were repaired or ignored.\"")
                     .arg(damaged)),
             qPrintable(told.first()));
    QVERIFY2(told.first().contains(QLatin1String("startxref offset invalid")),
             qPrintable(told.first()));
    QVERIFY2(log.messages(Logger::Error).filter(QStringLiteral("repaired")).isEmpty(),
             qPrintable(log.messages(Logger::Error).join(QLatin1Char('\n'))));

    // Another damaged file is told in its turn.
    const QString other = dir.filePath(QStringLiteral("other damaged.pdf"));
    // The same bytes under another name: equal content does not suppress the notice, so the count
    // goes from 1 to 2.
    writeText(other, form);
    QVERIFY2(VPdf::convertToPng(other, png, 20, 8.5, 11), qPrintable(VPdf::errorString()));
    QCOMPARE(log.messages(Logger::Info).filter(QStringLiteral("after repairing it")).size(), 2);
}

// What Ghostscript says of a file it could not draw stays an error, in the log and for the caller,
// the notice of a repair among it.
void tst_VPdf::convertToPng_failure_gsWordsAreAnError()
{
    QTemporaryDir dir;
    const QString notPdf = dir.filePath(QStringLiteral("not a pdf.pdf"));
    writeText(notPdf, "garbage\n");
    CorvaneTest::LogCapture log;
    QVERIFY(!VPdf::convertToPng(notPdf, dir.filePath(QStringLiteral("page.png")), 20, 8.5, 11));
    QVERIFY(!VPdf::errorString().isEmpty());
    const QStringList errors = log.messages(Logger::Error);
    QVERIFY2(!errors.filter(QStringLiteral("Unrecoverable error")).isEmpty(),
             qPrintable(errors.join(QLatin1Char('\n'))));
    // A failed drawing must give no repair notice at Info, or the log would claim that the page
    // was drawn.
    QVERIFY(log.messages(Logger::Info).filter(QStringLiteral("after repairing it")).isEmpty());
}

void tst_VPdf::failedRun_keepsErrorUntilNextFailure()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.pdf"));
    // The input does not exist, so the real pdftk fails, and the error text must name the file.
    QVERIFY(!VPdf::stamp(missing, m_form, dir.filePath(QStringLiteral("out.pdf"))));
    const QString failure = VPdf::errorString();
    QVERIFY(failure.contains(QStringLiteral("missing.pdf")));

    // A run that succeeds leaves the failure's text; the real stamp succeeds in
    // formFilledStampedMergedAndRendered.
    CorvaneTest::ProgramFolder folder;
    // With no script given, the recording tool succeeds whatever its inputs are. From here on
    // pdftk means the program in this folder.
    const CorvaneTest::RecordingTool succeeds(folder, QStringLiteral("pdftk"));
    QVERIFY2(VPdf::stamp(m_form, m_form, dir.filePath(QStringLiteral("out.pdf"))), qPrintable(VPdf::errorString()));
    QVERIFY(succeeds.ran());
    QCOMPARE(VPdf::errorString(), failure);

    // A tool that fails without a word still leaves a failure text.
    CorvaneTest::RecordingTool pdftk(folder, QStringLiteral("pdftk"), "exit 1");
    CorvaneTest::LogCapture log;
    QVERIFY(!VPdf::stamp(m_form, m_form, dir.filePath(QStringLiteral("out.pdf"))));
    // There is no output to quote, so the function's own fixed text is used; stamp() and
    // watermark() have different ones.
    QCOMPARE(VPdf::errorString(), QStringLiteral("Error Stamping Pdf"));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("Returning false")));

    // Each thread keeps its own failure: a sheet drawn in the background leaves the window's alone.
    QString other;
    // The lambda writes other by reference, so wait() must return before it is read. Both failures
    // come from the same pdftk script, yet each thread sees the text of its own call.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        VPdf::watermark(missing, m_form, dir.filePath(QStringLiteral("out.pdf")));
        other = VPdf::errorString();
    }));
    thread->start();
    QVERIFY(thread->wait());
    QCOMPARE(other, QStringLiteral("Error Watermarking Pdf"));
    QCOMPARE(VPdf::errorString(), QStringLiteral("Error Stamping Pdf"));
}

// The program folder has no bin/pdftk and PATH leads nowhere, so the command cannot be started.
// The text quotes the whole command line, with the program folder's path for pdftk.
void tst_VPdf::missingTool_errorNamesCommand()
{
    CorvaneTest::ProgramFolder folder;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    const bool ok = VPdf::fillPdfForm(QStringLiteral("form.pdf"), QStringLiteral("f.fdf"), QStringLiteral("o.pdf"));
    // Put back before the first check, since a failing one would return and leave later tests
    // without their tools.
    qputenv("PATH", path);
    QVERIFY(!ok);
    QCOMPARE(VPdf::errorString(), QStringLiteral("Error command in '%1 form.pdf fill_form f.fdf output o.pdf flatten' not found.")
                                      .arg(folder.filePath(QStringLiteral("bin/pdftk"))));
}

// A report without NumberOfPages gives -1. So does a run that ends with exit code 2, although it
// printed a count: output from a failed run is not used.
void tst_VPdf::pageCount_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("pages");

    QTest::newRow("report") << QByteArray("printf 'InfoKey: Title\\nNumberOfPages: 12\\nPageMediaBegin\\n'") << 12;
    QTest::newRow("no count") << QByteArray("printf 'InfoKey: Title\\n'") << -1;
    QTest::newRow("failed run") << QByteArray("printf 'NumberOfPages: 3\\n'; exit 2") << -1;
}

void tst_VPdf::pageCount()
{
    QFETCH(QByteArray, script);
    QFETCH(int, pages);

    // Sets a known error text; getPageCount() must leave it alone in every row, the two that give
    // -1 included. A caller learns of the failure only from the number.
    VPdf::createFdfFile(QStringLiteral("/nonexistent/x.fdf"), {});
    const QString before = VPdf::errorString();
    CorvaneTest::ProgramFolder folder;
    CorvaneTest::RecordingTool pdftk(folder, QStringLiteral("pdftk"), script);
    QCOMPARE(VPdf::getPageCount(OddName), pages);
    QCOMPARE(pdftk.arguments(), (QStringList{OddName, QStringLiteral("dump_data")}));
    QCOMPARE(VPdf::errorString(), before);
}

// Looks for the view settings in the raw bytes of the output: single page layout and a zoom of
// 1.5, with null for the left and top position.
void tst_VPdf::setDefaultMagnification_writesOpeningView()
{
    QTemporaryDir dir;
    const QString output = dir.filePath(OddName + QStringLiteral(" zoomed.pdf"));
    QVERIFY2(VPdf::setDefaultMagnification(m_form, output, 1.5), qPrintable(VPdf::errorString()));
    const QByteArray bytes = readAll(output);
    QVERIFY(bytes.contains("/SinglePage"));
    QVERIFY(bytes.contains("/XYZ null null 1.5"));
    QCOMPARE(VPdf::getPageCount(output), 1);
}

// The name is given without a suffix and .pdf is added, so the old file is put at the name with
// the suffix. style.css lies in the folder of the page, where local files are allowed.
void tst_VPdf::htmlToPdf_realConversion()
{
    QTemporaryDir dir;
    const QString html = dir.filePath(OddName + QStringLiteral(".html"));
    writeText(html, "<html><head><link rel='stylesheet' href='style.css'></head><body><h1>Configuration Report</h1></body></html>");
    writeText(dir.filePath(QStringLiteral("style.css")), "h1 { color: blue; }");
    const QString pdfWithoutSuffix = dir.filePath(OddName + QStringLiteral(" report"));
    // An old file of that name is replaced.
    writeText(pdfWithoutSuffix + QStringLiteral(".pdf"), "old");

    QVERIFY2(VPdf::convertHtmlToPdf(html, pdfWithoutSuffix, {{QStringLiteral("--page-size"), QStringLiteral("Letter")}},
                                    QString(), false, false),
             qPrintable(VPdf::errorString()));
    const QString pdf = pdfWithoutSuffix + QStringLiteral(".pdf");
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Configuration Report")));
    QCOMPARE(VPdf::getPageCount(pdf), 1);
}

void tst_VPdf::htmlToPdf_optionArguments_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("map alone") << QByteArray()
                               << QStringList{QStringLiteral("--footer-html"), QStringLiteral("f.html"),
                                              QStringLiteral("--zoom"), QStringLiteral("1.2")};
    QTest::newRow("settings file") << QByteArray("--page-size,A4,--zoom,2,--no-outline,,--margin-top,10mm")
                                   << QStringList{QStringLiteral("--page-size"), QStringLiteral("A4"),
                                                  QStringLiteral("--no-outline"), QStringLiteral("--margin-top"),
                                                  QStringLiteral("10mm"), QStringLiteral("--footer-html"),
                                                  QStringLiteral("f.html"), QStringLiteral("--zoom"), QStringLiteral("1.2")};
    // Turning local file access back on is overridden by what follows.
    QTest::newRow("local access asked for") << QByteArray("--enable-local-file-access")
                                            << QStringList{QStringLiteral("--enable-local-file-access"),
                                                           QStringLiteral("--footer-html"), QStringLiteral("f.html"),
                                                           QStringLiteral("--zoom"), QStringLiteral("1.2")};
}

void tst_VPdf::htmlToPdf_optionArguments()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, options);

    CorvaneTest::ProgramFolder folder;
    CorvaneTest::RecordingTool tool(folder, QStringLiteral("wkhtmltopdf"));
    const QString html = folder.filePath(QStringLiteral("report.html"));
    QString settingsFile;
    if (!settings.isEmpty())
        settingsFile = folder.writeFile(QStringLiteral("settings.txt"), settings);

    CorvaneTest::LogCapture log;
    QVERIFY(VPdf::convertHtmlToPdf(html, OddName, {{QStringLiteral("--zoom"), QStringLiteral("1.2")},
                                                   {QStringLiteral("--footer-html"), QStringLiteral("f.html")}},
                                   settingsFile, false, false));
    // With no settings file named, the call logs a warning and goes on; with one it does not, so
    // the two sides are equal in each row.
    QCOMPARE(log.contains(Logger::Warning, QStringLiteral("Unable to open resource file:")), settings.isEmpty());
    const QStringList safety{QStringLiteral("--disable-local-file-access"), QStringLiteral("--allow"), folder.path()};
    const QStringList files{html, OddName + QStringLiteral(".pdf")};
    // The order matters: the switch that disables local access stands after all the options, so
    // that it has the last word, and --allow then opens the folder of the HTML file.
    QCOMPARE(tool.arguments(), options + safety + files);
}

// The style sheet lies in a folder of its own, outside that of the page. The option that asks for
// local access does not help: the conversion fails and the log names the blocked file.
void tst_VPdf::htmlToPdf_localFilesNotGiven_refused()
{
    QTemporaryDir pages;
    QTemporaryDir elsewhere;
    const QString secret = elsewhere.filePath(QStringLiteral("secret.css"));
    writeText(secret, "h1 { color: red; }");
    const QString html = pages.filePath(QStringLiteral("page.html"));
    writeText(html, "<html><head><link rel='stylesheet' href='" + QUrl::fromLocalFile(secret).toEncoded()
                        + "'></head><body><h1>Report</h1></body></html>");

    CorvaneTest::LogCapture log;
    // Must exist before the call: the message box is modal and blocks until it is answered.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!VPdf::convertHtmlToPdf(html, pages.filePath(QStringLiteral("page.pdf")),
                                    {{QStringLiteral("--enable-local-file-access"), QString()}}, QString(), false, false));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("Blocked access to file ") + secret));
    QVERIFY(answer.answered());
}

void tst_VPdf::htmlToPdf_askForFileName()
{
    CorvaneTest::ProgramFolder folder;
    CorvaneTest::RecordingTool tool(folder, QStringLiteral("wkhtmltopdf"));
    const QString chosen = folder.filePath(QStringLiteral("chosen.pdf"));

    // Runs while convertHtmlToPdf() is blocked in the dialog, checks that it is the expected one
    // and picks a file. The pick replaces the proposed name as the tool's last argument.
    CorvaneTest::ModalAnswerer pick([&chosen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Save Pdf"));
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Pdf File(*.pdf)")});
        CorvaneTest::chooseInFileDialog(dialog, chosen);
    });
    QVERIFY(VPdf::convertHtmlToPdf(QStringLiteral("in.html"), QStringLiteral("proposed.pdf"), {}, QString(), true, false));
    QVERIFY(pick.answered());
    QCOMPARE(tool.arguments().last(), chosen);

    // A cancelled dialog runs nothing.
    tool.reset();
    CorvaneTest::ModalAnswerer cancel(QStringLiteral("reject"));
    QVERIFY(!VPdf::convertHtmlToPdf(QStringLiteral("in.html"), QStringLiteral("proposed.pdf"), {}, QString(), true, false));
    QVERIFY(cancel.answered());
    QVERIFY(!tool.ran());
}

void tst_VPdf::htmlToPdf_failure_showsWarning()
{
    CorvaneTest::ProgramFolder folder;
    // The script writes one line to standard error and exits with 1; the message box repeats that
    // line, with its newline, below the fixed text.
    CorvaneTest::RecordingTool tool(folder, QStringLiteral("wkhtmltopdf"), "echo 'Error: Failed to load page' >&2; exit 1");
    const QString pdf = folder.filePath(QStringLiteral("out.pdf"));

    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!VPdf::convertHtmlToPdf(QStringLiteral("in.html"), pdf, {}, QString(), false, true));
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Export to pdf"));
    QCOMPARE(answer.text(), QStringLiteral("Cannot write pdf file '%1' (Is it open on your desktop?).\nError: Failed to load page\n").arg(pdf));
    QCOMPARE(answer.icon(), QMessageBox::Warning);
}

// The locked folder keeps the old PDF from being deleted, and each failed deletion asks whether to
// try again. Yes leads to a second failure and question, No gives up: two dialogs, an error text,
// the old file intact and no run of the tool.
void tst_VPdf::htmlToPdf_oldPdfNotRemovable_asksToTryAgain()
{
    CorvaneTest::ProgramFolder folder;
    CorvaneTest::RecordingTool tool(folder, QStringLiteral("wkhtmltopdf"));
    const QString locked = folder.mkdir(QStringLiteral("locked"));
    const QString pdf = QDir(locked).filePath(QStringLiteral("report.pdf"));
    writeText(pdf, "old report");

    bool converted = true;
    // Yes tries again, No gives up.
    QList<QMessageBox::StandardButton> answers{QMessageBox::Yes, QMessageBox::No};
    CorvaneTest::ModalAnswerer answer(
        [&answers](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            box->button(answers.takeFirst())->click();
        },
        2);
    {
        UnwritableFolder guard(locked);
        QVERIFY(guard.isUnwritable());
        converted = VPdf::convertHtmlToPdf(QStringLiteral("in.html"), pdf, {}, QString(), false, false);
    }
    QVERIFY(!converted);
    QCOMPARE(answer.answeredCount(), 2);
    QCOMPARE(answer.title(), QStringLiteral("File Open"));
    QCOMPARE(answer.text(), QStringLiteral("'%1' appears to be open.  Try again?").arg(pdf));
    QCOMPARE(VPdf::errorString(), QStringLiteral("Error deleting '%1'.").arg(pdf));
    QCOMPARE(readAll(pdf), QByteArray("old report"));
    QVERIFY(!tool.ran());
}

// The style sheet lies outside the folder of the page, as in
// htmlToPdf_localFilesNotGiven_refused(), but here the caller names it as href, and the conversion
// must succeed. The %1 in the body has to come through as it is, so the body must not be treated
// as a pattern for arg().
void tst_VPdf::renderHtmlToPdf_writesPageAndAllowsStyleSheet()
{
    QTemporaryDir pages;
    QTemporaryDir styles;
    const QString css = styles.filePath(OddName + QStringLiteral(".css"));
    writeText(css, "p { color: green; }");
    // Encoding turns the quotes and blanks of the file name into percent codes, so the link can
    // stand inside the quoted href attribute.
    const QString href = QString::fromUtf8(QUrl::fromLocalFile(css).toEncoded());
    const QString html = pages.filePath(QStringLiteral("page.html"));
    const QString pdf = pages.filePath(QStringLiteral("page.pdf"));

    QVERIFY2(VPdf::renderHtmlToPdf(QStringLiteral("<p>Rendered %1 body</p>"), href, pdf, html, {}, QString(), false, false),
             qPrintable(VPdf::errorString()));
    QCOMPARE(QString::fromUtf8(readAll(html)),
             QStringLiteral(" <!DOCTYPE html>\n <html>\n   <head>\n    <meta charset='utf-8'>\n"
                            "    <link rel='stylesheet' type='text/css' href='")
                 + href
                 + QStringLiteral("'>\n   </head>\n   <body>\n     <p>Rendered %1 body</p>\n   </body>\n </html>"));
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Rendered %1 body")));

    // Without a style sheet the body is the whole page.
    QVERIFY2(VPdf::renderHtmlToPdf(QStringLiteral("<p>Plain</p>"), QString(), pdf, html, {}, QString(), false, false),
             qPrintable(VPdf::errorString()));
    QCOMPARE(readAll(html), QByteArray("<p>Plain</p>"));
}

// Names match in any case but only as a whole: Letter2 is not Letter. An unknown or empty name
// gives A4 with ok set to false, so the id alone does not tell it from a real A4.
void tst_VPdf::pageSizeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("known");

    QTest::newRow("letter any case") << QStringLiteral("letter") << int(QPageSize::Letter) << true;
    QTest::newRow("B10") << QStringLiteral("B10") << int(QPageSize::B10) << true;
    QTest::newRow("Comm10E") << QStringLiteral("COMM10E") << int(QPageSize::Comm10E) << true;
    QTest::newRow("unknown") << QStringLiteral("Letter2") << int(QPageSize::A4) << false;
    QTest::newRow("empty") << QString() << int(QPageSize::A4) << false;
}

void tst_VPdf::pageSizeNames()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QFETCH(bool, known);

    // Starts as the opposite of the expected result, so the check fails if the function leaves it
    // unset.
    bool ok = !known;
    QCOMPARE(int(VPdf::strToPageSize(name, &ok)), id);
    QCOMPARE(ok, known);
    QCOMPARE(int(VPdf::strToPageSize(name)), id);
    if (known)
        QCOMPARE(VPdf::pageSizeToStr(QPageSize::PageSizeId(id)).compare(name, Qt::CaseInsensitive), 0);
    QCOMPARE(VPdf::pageSizeToStr(QPageSize::PageSizeId(30)), QString());
    QCOMPARE(VPdf::pageSizeMap().size(), 30);
}

// An unknown word gives Portrait with ok set to false.
void tst_VPdf::orientationNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("known");

    QTest::newRow("PORTRAIT") << QStringLiteral("PORTRAIT") << int(QPrinter::Portrait) << true;
    QTest::newRow("landscape") << QStringLiteral("landscape") << int(QPrinter::Landscape) << true;
    QTest::newRow("up") << QStringLiteral("up") << int(QPrinter::Portrait) << false;
}

void tst_VPdf::orientationNames()
{
    QFETCH(QString, name);
    QFETCH(int, orientation);
    QFETCH(bool, known);

    bool ok = !known;
    QCOMPARE(int(VPdf::strToOrientation(name, &ok)), orientation);
    QCOMPARE(ok, known);
    // A null ok pointer is allowed; the result is the same without the report.
    QCOMPARE(int(VPdf::strToOrientation(name, nullptr)), orientation);
    if (known)
        QCOMPARE(VPdf::orientationToStr(QPrinter::Orientation(orientation)).compare(name, Qt::CaseInsensitive), 0);
}

CORVANE_TEST_MAIN(tst_VPdf)
#include "tst_vpdf.moc"
