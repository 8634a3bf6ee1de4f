/*
 * Drives three command-line programs, Ghostscript, pdftk and wkhtmltopdf, to draw, stamp, fill,
 * combine and create PDF files, and adds lookups between page size or orientation names and Qt's
 * enums. Most operations build an argument list and hand it to execCommand(), which runs the
 * program and waits for its result; drawing a PNG and reading pdftk's data run the process
 * themselves because they need its output. Failure texts go into one string per thread, which
 * errorString() reads, so a caller has to ask on the thread that did the work. Success does not
 * clear that string, so it has meaning only right after a call that returned false and set it.
 * Both HTML entry points end in convertHtml(), which settles the target name, merges options and
 * limits which local files the converter may read.
 */
#include "vpdf.h"

#include "logger.h"
#include "vfileutils.h"
#include "voutsidetool.h"
#include "vprocess.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <QUrl>

namespace {

const QString GsName = QStringLiteral("gs");
const QString PdfTkName = QStringLiteral("pdftk");
const QString WkHtmlToPdfName = QStringLiteral("wkhtmltopdf");

// The leading colon makes this a Qt resource path, so the default settings are compiled into the
// program and need no file on disk.
const QString DefaultHtmlToPdfSettings = QStringLiteral(":classes/vhtmltopdfsettings.txt");
// This and the header name are also looked up as keys in the caller's options, so those keys must
// be spelled the same way, dashes included.
const QString FooterHtmlOption = QStringLiteral("--footer-html");
const QString HeaderHtmlOption = QStringLiteral("--header-html");
const int ShortestDigits = 6;
const char *const FdfCodec = "Windows-1252";

// Per thread: sheets are drawn off the window's thread while the window may use the tools too.
QString &lastError()
{
    // Built on a thread's first use and handed out by reference, so callers assign straight to it.
    // A text set on a worker thread is not seen by errorString() on the window's thread.
    static thread_local QString text;
    return text;
}

QString shortestNumber(double value)
{
    // The 'g' format counts significant digits and drops trailing zeros: 1.50 becomes "1.5" and
    // 0.33333333 becomes "0.333333". QString::number ignores the user's locale, so the separator
    // is the point that PostScript needs.
    return QString::number(value, 'g', ShortestDigits);
}

QString upToFirstNul(const QByteArray &bytes)
{
    // Without a NUL the whole array is decoded; with one, the bytes "ab\0cd" give "ab".
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul >= 0 ? bytes.left(nul) : bytes);
}

// Ghostscript reads '%' in an output name as a page-number format.
QString gsOutput(const QString &fileName)
{
    QString argument = VOutsideTool::fileArgument(fileName);
    // A doubled sign stands for one literal sign, so "50%.pdf" is passed as "50%%.pdf" and still
    // ends up on disk as "50%.pdf".
    argument.replace(QLatin1Char('%'), QLatin1String("%%"));
    return argument;
}

// A name or value inside an FDF literal string: backslash and parentheses would end or
// change the string.
QString fdfString(QString text)
{
    // The backslash has to go first. "a(b" becomes "a\(b"; were backslashes doubled last, the one
    // just added would be doubled too, and the parenthesis would count as bare again.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('('), QLatin1String("\\("));
    text.replace(QLatin1Char(')'), QLatin1String("\\)"));
    return text;
}

// Ghostscript draws a damaged file all the same and says so on its error output: worth a word,
// once a file, not an error.
const QString RepairedNotice =
    QStringLiteral("This file had errors that were repaired or ignored.");
// Both patterns are matched against Ghostscript's own English wording and decide which lines
// repairWarnings() drops or shortens.
const QString WarningsHeading = QStringLiteral("The following ");
const QString NoticeLine = QStringLiteral("****");

bool firstRepairOf(const QString &file)
{
    // The set is shared by all threads that draw, so the look-up and the insert happen under one
    // lock; otherwise two threads could both be told they are first. Entries stay until the
    // program ends.
    static QMutex mutex;
    static QSet<QString> told;
    const QMutexLocker lock(&mutex);
    // The absolute path makes a relative and a full spelling of the same file count as one.
    const QString key = QFileInfo(file).absoluteFilePath();
    if (told.contains(key))
        return false;
    told.insert(key);
    return true;
}

// The warnings Ghostscript lists with its notice ("text operator outside text block"), in one line.
QString repairWarnings(const QString &output)
{
    QStringList warnings;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        QString text = line.trimmed();
        // "**** text operator outside text block" is reduced to "text operator outside text
        // block". A line of just the four stars becomes empty and is dropped below, as happens to
        // the stars left over when the caller cuts the text in front of the notice.
        if (text.startsWith(NoticeLine))
            text = text.mid(NoticeLine.size()).trimmed();
        if (!text.isEmpty() && !text.startsWith(WarningsHeading))
            warnings << text;
    }
    return warnings.join(QStringLiteral("; "));
}

bool hasWidgetApplication()
{
    // Message boxes need a QApplication. A console program's QCoreApplication, or no application
    // object at all, gives null here, and the dialogs below are then skipped.
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

void warningBox(const QString &title, const QString &text)
{
    if (hasWidgetApplication())
        QMessageBox::warning(nullptr, title, text);
}

bool askToTryAgain(const QString &fileName)
{
    // With nobody to ask, the answer is no, which is what ends the delete loop in convertHtml()
    // after its first failure.
    if (!hasWidgetApplication())
        return false;
    return QMessageBox::question(nullptr, QStringLiteral("File Open"),
                                 QStringLiteral("'%1' appears to be open.  Try again?").arg(fileName),
                                 QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

// The local file a page reference names, relative ones taken from baseFolder; empty for a
// reference to anything but a local file.
QString localFile(const QString &reference, const QString &baseFolder)
{
    if (reference.isEmpty())
        return QString();
    // With the base folder "/tmp/r", "foot.html" gives "/tmp/r/foot.html", a file URL gives its
    // path, and an http address gives an empty string. A path that is already absolute ignores the
    // base folder.
    const QUrl url(reference);
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme().isEmpty())
        return QDir(baseFolder).absoluteFilePath(reference);
    return QString();
}

// Option items from the settings file: names and values, one argument each.
QStringList htmlToPdfSettings(const QString &settingsFile)
{
    const QString fileName = settingsFile.isEmpty() ? DefaultHtmlToPdfSettings : settingsFile;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // A missing settings file is not fatal: the conversion goes on with the caller's options
        // alone.
        LOG_WARNING() << "Unable to open resource file:" << fileName;
        return QStringList();
    }
    // The text "--page-size,A4" gives the two items "--page-size" and "A4". Since each comma
    // separates, a value in this file cannot contain one.
    return upToFirstNul(file.readAll()).split(QLatin1Char(','));
}

// wkhtmltopdf may read the pages it is given (with what lies in their folders) and the extra
// files named, nothing else on this computer.
QStringList localFileAccess(const QString &htmlFile, const QMap<QString, QString> &options,
                            const QStringList &extraFiles)
{
    // Relative header, footer and extra references are resolved against the page's own folder.
    const QString htmlFolder = QFileInfo(htmlFile).absolutePath();
    QStringList allowed{htmlFolder};
    // A key absent from the options yields an empty value, which localFile() turns into an empty
    // path, so nothing is added for it. For a page that is named, its whole folder is opened,
    // because it may load images or styles lying beside it.
    for (const QString &key : {HeaderHtmlOption, FooterHtmlOption}) {
        const QString page = localFile(options.value(key), htmlFolder);
        if (!page.isEmpty())
            allowed << QFileInfo(page).absolutePath();
    }
    // Extra files are allowed one by one, without their folders.
    for (const QString &extra : extraFiles) {
        const QString file = localFile(extra, htmlFolder);
        if (!file.isEmpty())
            allowed << file;
    }
    allowed.removeDuplicates();

    // Local access is first shut off altogether and then reopened path by path. For
    // "/tmp/r/p.html" with the footer "foot/f.html" the allowed paths are "/tmp/r" and
    // "/tmp/r/foot".
    QStringList arguments{QStringLiteral("--disable-local-file-access")};
    for (const QString &path : qAsConst(allowed))
        arguments << QStringLiteral("--allow") << path;
    return arguments;
}

bool convertHtml(const QString &htmlFile, const QString &pdfFile, const QMap<QString, QString> &options,
                 const QString &settingsFile, bool askForFileName, bool openAfterwards, const QStringList &extraFiles)
{
    // When the user is asked, the given name serves only as the dialog's suggestion. A cancelled
    // dialog returns an empty name, which ends the call with false and leaves the error text as it
    // was.
    QString pdfName = pdfFile;
    if (askForFileName)
        pdfName = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save Pdf"), pdfName,
                                               QStringLiteral("Pdf File(*.pdf)"));
    if (pdfName.isEmpty())
        return false;
    // "report" becomes "report.pdf", while a name that already has some suffix, such as
    // "report.v2", is kept.
    if (QFileInfo(pdfName).suffix().isEmpty())
        pdfName += QStringLiteral(".pdf");

    // The old target is removed before the converter starts. If that fails, for example because a
    // viewer holds the file, the user may close it and retry as often as needed; declining ends
    // the call.
    while (QFileInfo::exists(pdfName) && !QFile::remove(pdfName)) {
        if (!askToTryAgain(pdfName)) {
            lastError() = QStringLiteral("Error deleting '%1'.").arg(pdfName);
            return false;
        }
    }

    QStringList items = htmlToPdfSettings(settingsFile);
    for (auto option = options.cbegin(); option != options.cend(); ++option) {
        // An option from the caller replaces the one in the settings. With the items
        // "--page-size", "A4", "--margin-top", "10" and the option "--page-size" set to "Letter",
        // removing index 0 twice takes out the name and then its value, and the new pair is
        // appended at the end. The size check covers a name that was the last item and has nothing
        // after it.
        const int at = items.indexOf(option.key());
        if (at >= 0) {
            items.removeAt(at);
            if (at < items.size())
                items.removeAt(at);
        }
        items << option.key() << option.value();
    }
    // Each item is one argument; blank items are no argument at all.
    QStringList arguments;
    // Dropping blanks also lets a caller pass a switch that takes no value: given with an empty
    // value, it reaches the program as its bare name.
    for (const QString &item : qAsConst(items)) {
        const QString trimmed = item.trimmed();
        if (!trimmed.isEmpty())
            arguments << trimmed;
    }
    // Last, so that no option can turn local file access back on.
    arguments << localFileAccess(htmlFile, options, extraFiles);
    // The two file names close the command line, input before output, because wkhtmltopdf tells
    // them apart by position.
    arguments << VOutsideTool::fileArgument(htmlFile) << VOutsideTool::fileArgument(pdfName);

    // execCommand() has already stored the failure text, so the box can show it through
    // errorString(). Callers without a widget application see no box and rely on the return value
    // and that text.
    if (!VPdf::execCommand(VPdf::wkHtmlToPdfPath(), arguments, QStringLiteral("Error Converting Html to Pdf"))) {
        warningBox(QStringLiteral("Export to pdf"),
                   QStringLiteral("Cannot write pdf file '%1' (Is it open on your desktop?).\n%2")
                       .arg(pdfName, VPdf::errorString()));
        return false;
    }
    // The PDF has been written by now, so a viewer that does not start brings up a box but does
    // not turn the result into a failure.
    if (openAfterwards && !VPdf::openPdfFile(pdfName))
        warningBox(QStringLiteral("Open File Error"), QStringLiteral("Unable to open '%1' in viewer.").arg(pdfName));
    return true;
}

} // namespace

QString VPdf::gsPath()
{
    // The path is asked for on each call and not kept here.
    return VOutsideTool::program(GsName);
}

QString VPdf::pdfTkPath()
{
    return VOutsideTool::program(PdfTkName);
}

QString VPdf::wkHtmlToPdfPath()
{
    return VOutsideTool::program(WkHtmlToPdfName);
}

bool VPdf::execCommand(const QString &program, const QStringList &arguments, const QString &errorText)
{
    // The shared way to run a tool when only success or failure matters. What the process itself
    // reports is preferred over the caller's general text, and the stored text is not touched on
    // success.
    VProcess process;
    const bool ok = process.exec(program, arguments);
    if (!ok) {
        // A program that failed without a word still leaves a failure text.
        lastError() = process.errorText().isEmpty() ? errorText : process.errorText();
    }
    LOG_TRACE() << "Returning" << ok;
    return ok;
}

QString VPdf::errorString()
{
    return lastError();
}

bool VPdf::convertToPng(const QString &pdfFile, const QString &pngFile, int resolution, double pageWidth,
                        double pageHeight)
{
    // Ghostscript takes the page size in whole pixels only.
    const QString size = QStringLiteral("-g%1x%2").arg(qRound(resolution * pageWidth)).arg(qRound(resolution * pageHeight));
    // -dNOPAUSE and -dBATCH make Ghostscript run through without waiting for a key and exit at the
    // end; without them the call could wait on its prompt. -dSAFER restricts the file access of
    // the PostScript it runs.
    const QStringList arguments{QStringLiteral("-dSAFER"),
                                QStringLiteral("-dNOPAUSE"),
                                QStringLiteral("-dBATCH"),
                                QStringLiteral("-r%1").arg(resolution),
                                size,
                                QStringLiteral("-sDEVICE=pnggray"),
                                QStringLiteral("-dTextAlphaBits=4"),
                                QStringLiteral("-sOutputFile=") + gsOutput(pngFile),
                                VOutsideTool::fileArgument(pdfFile)};
    VProcess process;
    // How loudly Ghostscript's words are logged depends on the outcome, which is known only after
    // the run, so that choice is made below.
    process.setStandardErrorLogged(false);
    const bool ok = process.exec(gsPath(), arguments);
    const QString said = process.standardErrorOfRun().trimmed();
    if (!ok) {
        if (!said.isEmpty())
            LOG_ERROR().noquote() << said;
        lastError() = process.errorText().isEmpty() ? QStringLiteral("Error convering pdf to png.")
                                                    : process.errorText();
    } else if (said.contains(RepairedNotice)) {
        // This test is nested and not joined to the condition above, so that later drawings of the
        // same repaired file stay silent and do not fall through to the branch that logs an error.
        if (firstRepairOf(pdfFile)) {
            // Only the text in front of the notice is searched for warnings; the notice itself is
            // quoted separately in the message.
            const QString warnings = repairWarnings(said.left(said.indexOf(RepairedNotice)));
            // One arg() call fills all three places at once, so a '%1' inside the path or the
            // warnings is not mistaken for a placeholder.
            LOG_INFO().noquote()
                << QStringLiteral("Ghostscript drew '%1' after repairing it: \"%2\"%3")
                       .arg(QDir::toNativeSeparators(pdfFile), RepairedNotice,
                            warnings.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(warnings));
        }
    } else if (!said.isEmpty()) {
        // The drawing succeeded, but words other than the repair notice are still logged as an
        // error; the return value stays true.
        LOG_ERROR().noquote() << said;
    }
    LOG_TRACE() << "Returning" << ok;
    return ok;
}

bool VPdf::stamp(const QString &inputPdf, const QString &stampPdf, const QString &outputPdf)
{
    // pdftk reads its command line by position: the input, the operation with its own file, then
    // the output. The stamp is laid over the pages of the input.
    const QStringList arguments{VOutsideTool::fileArgument(inputPdf), QStringLiteral("stamp"),
                                VOutsideTool::fileArgument(stampPdf), QStringLiteral("output"),
                                VOutsideTool::fileArgument(outputPdf)};
    return execCommand(pdfTkPath(), arguments, QStringLiteral("Error Stamping Pdf"));
}

bool VPdf::watermark(const QString &inputPdf, const QString &stampPdf, const QString &outputPdf)
{
    // Differs from stamp() by the closing "flatten", which merges form fields into the page
    // content so that they can no longer be edited.
    const QStringList arguments{VOutsideTool::fileArgument(inputPdf), QStringLiteral("stamp"),
                                VOutsideTool::fileArgument(stampPdf), QStringLiteral("output"),
                                VOutsideTool::fileArgument(outputPdf), QStringLiteral("flatten")};
    return execCommand(pdfTkPath(), arguments, QStringLiteral("Error Watermarking Pdf"));
}

bool VPdf::fillPdfForm(const QString &formPdf, const QString &fdfFile, const QString &outputPdf)
{
    // The FDF file must exist already; the overload below writes it first. Flattening turns the
    // filled fields into plain page content.
    const QStringList arguments{VOutsideTool::fileArgument(formPdf), QStringLiteral("fill_form"),
                                VOutsideTool::fileArgument(fdfFile), QStringLiteral("output"),
                                VOutsideTool::fileArgument(outputPdf), QStringLiteral("flatten")};
    return execCommand(pdfTkPath(), arguments, QStringLiteral("Error Generating Pdf"));
}

bool VPdf::fillPdfForm(const QString &formPdf, const QString &fdfFile, const QStringList &values,
                       const QString &outputPdf)
{
    // An empty list is refused before anything is written. Otherwise the FDF file is written
    // first, since pdftk reads it from disk, and it remains there after the form is filled.
    if (values.isEmpty())
        return false;
    if (!createFdfFile(fdfFile, values))
        return false;
    return fillPdfForm(formPdf, fdfFile, outputPdf);
}

bool VPdf::createFdfFile(const QString &fdfFile, const QStringList &values)
{
    // The old file is replaced only by a complete new one, so a failure leaves it as it was.
    QSaveFile file(fdfFile);
    // QSaveFile writes to a temporary file beside the target, and commit() puts it in place.
    // Returning without a commit discards the temporary file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        // A folder that takes no new file would not have let the old one go either.
        const QString text = QFileInfo::exists(fdfFile) ? QStringLiteral("Error deleting '%1'.")
                                                        : QStringLiteral("Error writing to '%1'.");
        lastError() = text.arg(fdfFile);
        return false;
    }

    const QChar replacement(QChar::ReplacementCharacter);
    QTextStream out(&file);
    // The Windows 8-bit code page the form filler reads strings in; Latin letters with accents
    // come out right in the form, the replacement characters as '?'.
    out.setCodec(FdfCodec);
    out << "%FDF-1.2 \n";
    out << '%' << QString(4, replacement) << " \n";
    out << "1 0 obj \n";
    out << "<< \n";
    out << "/FDF << /Fields [ \n";
    // The list alternates field name and value. "Name", "Ann", "City", "Rome" gives two entries,
    // the first being "<< /T (Name)/V (Ann) >>". The halved size rounds down, so a fifth string
    // without a partner is left out.
    for (int pair = 0; pair < values.size() / 2; ++pair)
        out << "  << /T (" << fdfString(values.at(2 * pair)) << ")/V (" << fdfString(values.at(2 * pair + 1))
            << ") >>\n";
    out << "] \n";
    out << ">> \n";
    out << ">> \n";
    out << "endobj \n";
    out << "trailer \n";
    out << "<< \n";
    // Refers to the object opened above as "1 0 obj"; the two numbers have to agree, or the reader
    // does not find the fields.
    out << "/Root 1 0 R \n";
    out << "\n";
    out << ">> \n";
    out << "%%EOF";
    // The stream keeps text in its own buffer. It must be emptied before the status is checked and
    // the file committed, or the end of the text could be missing from the finished file.
    out.flush();

    // After a stream error commit() is not reached, so an incomplete text does not replace the old
    // file.
    if (out.status() != QTextStream::Ok || !file.commit()) {
        lastError() = QStringLiteral("Error writing to '%1'.").arg(fdfFile);
        return false;
    }
    return true;
}

QString VPdf::getPdfData(const QString &pdfFile)
{
    // Runs the process itself because the report arrives on standard output. A failed run gives an
    // empty string, which getPageCount() turns into -1.
    VProcess process;
    if (!process.exec(pdfTkPath(), {VOutsideTool::fileArgument(pdfFile), QStringLiteral("dump_data")}))
        return QString();
    return upToFirstNul(process.readAllStandardOutput());
}

int VPdf::getPageCount(const QString &pdfFile)
{
    // From a line "NumberOfPages: 12" the digits are captured and 12 is returned. The expression
    // is compiled once and shared by later calls.
    static const QRegularExpression pages(QStringLiteral("NumberOfPages:\\s*(\\d+)"));
    const QRegularExpressionMatch match = pages.match(getPdfData(pdfFile));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

bool VPdf::openPdfFile(const QString &pdfFile)
{
    // fromLocalFile() keeps characters such as '#' or '%' in a file name as part of the path,
    // where parsing the name as a URL could give them another meaning.
    const QUrl url = QUrl::fromLocalFile(pdfFile);
    LOG_TRACE() << pdfFile << url;
    return QDesktopServices::openUrl(url);
}

bool VPdf::setDefaultMagnification(const QString &inputPdf, const QString &outputPdf, double zoom)
{
    LOG_TRACE() << inputPdf;
    // The two -c pieces form a single pdfmark: the first opens it with '[' and leaves its keys on
    // the stack, the second adds the page layout and executes it. A zoom of 1.5 gives "/XYZ null
    // null 1.5", that is 150 percent with the position left open. -f ends the PostScript, so that
    // the next argument is read as a file again, and -o already implies the batch switches used
    // elsewhere.
    const QStringList arguments{
        QStringLiteral("-dSAFER"),
        QStringLiteral("-o"),
        gsOutput(outputPdf),
        QStringLiteral("-sDEVICE=pdfwrite"),
        QStringLiteral("-c"),
        QStringLiteral("[ /PageMode /UseNone /Page 1 /View [ /XYZ null null %1 ] ").arg(shortestNumber(zoom)),
        QStringLiteral("-c"),
        QStringLiteral("  /PageLayout /SinglePage /DOCVIEW pdfmark"),
        QStringLiteral("-f"),
        VOutsideTool::fileArgument(inputPdf)};
    return execCommand(gsPath(), arguments, QStringLiteral("Error Setting Pdf Default Magnification"));
}

bool VPdf::combinePdfs(const QStringList &inputPdfs, const QString &outputPdf)
{
    // -dAutoRotatePages=/None stops Ghostscript from turning pages to suit the direction of their
    // text, so each keeps its orientation.
    QStringList arguments{QStringLiteral("-dSAFER"),
                          QStringLiteral("-q"),
                          QStringLiteral("-dBATCH"),
                          QStringLiteral("-dNOPAUSE"),
                          QStringLiteral("-dAutoRotatePages=/None"),
                          QStringLiteral("-sDEVICE=pdfwrite"),
                          QStringLiteral("-sOutputFile=") + gsOutput(outputPdf)};
    // The pages of the result follow the order of this list.
    for (const QString &input : inputPdfs)
        arguments << VOutsideTool::fileArgument(input);
    return execCommand(gsPath(), arguments, QStringLiteral("Error Combining Pdfs"));
}

bool VPdf::convertHtmlToPdf(const QString &htmlFile, const QString &pdfFile, const QMap<QString, QString> &options,
                            const QString &settingsFile, bool askForFileName, bool openAfterwards)
{
    // Without extra files the converter can read just the folders of the page and of the header
    // and footer named in the options.
    return convertHtml(htmlFile, pdfFile, options, settingsFile, askForFileName, openAfterwards, QStringList());
}

bool VPdf::renderHtmlToPdf(const QString &body, const QString &styleSheet, const QString &pdfFile,
                           const QString &htmlFile, const QMap<QString, QString> &options,
                           const QString &settingsFile, bool askForFileName, bool openAfterwards)
{
    LOG_TRACE() << pdfFile;
    // Without a style sheet the body is written as it stands and has to be a whole page by itself.
    // Otherwise both parts are filled in by one arg() call, so a "%1" in the body stays plain
    // text.
    const QString page = styleSheet.isEmpty()
                             ? body
                             : QStringLiteral(" <!DOCTYPE html>\n <html>\n   <head>\n    <meta charset='utf-8'>\n"
                                              "    <link rel='stylesheet' type='text/css' href='%1'>\n   </head>\n"
                                              "   <body>\n     %2\n   </body>\n </html>")
                                   .arg(styleSheet, body);
    VFileUtils::saveToTextFile(htmlFile, page);
    LOG_TRACE() << "END";
    // The style sheet may lie outside the folder of the HTML file, so it is named as an extra file
    // to stay readable. An empty name adds nothing to the allowed paths.
    return convertHtml(htmlFile, pdfFile, options, settingsFile, askForFileName, openAfterwards, {styleSheet});
}

QMap<QString, QPageSize::PageSizeId> VPdf::pageSizeMap()
{
    // Names are unique ignoring case and each id appears once, so the look-ups below have one
    // answer in either direction. Keep it so when adding a size.
    return {{QStringLiteral("A0"), QPageSize::A0},
            {QStringLiteral("A1"), QPageSize::A1},
            {QStringLiteral("A2"), QPageSize::A2},
            {QStringLiteral("A3"), QPageSize::A3},
            {QStringLiteral("A4"), QPageSize::A4},
            {QStringLiteral("A5"), QPageSize::A5},
            {QStringLiteral("A6"), QPageSize::A6},
            {QStringLiteral("A7"), QPageSize::A7},
            {QStringLiteral("A8"), QPageSize::A8},
            {QStringLiteral("A9"), QPageSize::A9},
            {QStringLiteral("B0"), QPageSize::B0},
            {QStringLiteral("B1"), QPageSize::B1},
            {QStringLiteral("B10"), QPageSize::B10},
            {QStringLiteral("B2"), QPageSize::B2},
            {QStringLiteral("B3"), QPageSize::B3},
            {QStringLiteral("B4"), QPageSize::B4},
            {QStringLiteral("B5"), QPageSize::B5},
            {QStringLiteral("B6"), QPageSize::B6},
            {QStringLiteral("B7"), QPageSize::B7},
            {QStringLiteral("B8"), QPageSize::B8},
            {QStringLiteral("B9"), QPageSize::B9},
            {QStringLiteral("C5E"), QPageSize::C5E},
            {QStringLiteral("Comm10E"), QPageSize::Comm10E},
            {QStringLiteral("DLE"), QPageSize::DLE},
            {QStringLiteral("Executive"), QPageSize::Executive},
            {QStringLiteral("Folio"), QPageSize::Folio},
            {QStringLiteral("Ledger"), QPageSize::Ledger},
            {QStringLiteral("Legal"), QPageSize::Legal},
            {QStringLiteral("Letter"), QPageSize::Letter},
            {QStringLiteral("Tabloid"), QPageSize::Tabloid}};
}

QPageSize::PageSizeId VPdf::strToPageSize(const QString &name, bool *ok)
{
    // The map's own look-up is case-sensitive, so the entries are walked instead: "letter" finds
    // Letter. An unknown name gives A4 with ok set to false, and ok may be null if the caller does
    // not need to tell the two apart.
    const QMap<QString, QPageSize::PageSizeId> sizes = pageSizeMap();
    for (auto size = sizes.cbegin(); size != sizes.cend(); ++size) {
        if (size.key().compare(name, Qt::CaseInsensitive) == 0) {
            if (ok)
                *ok = true;
            return size.value();
        }
    }
    if (ok)
        *ok = false;
    return QPageSize::A4;
}

QString VPdf::pageSizeToStr(QPageSize::PageSizeId id)
{
    // An id that is not in the map, such as QPageSize::Custom, gives an empty string.
    const QMap<QString, QPageSize::PageSizeId> sizes = pageSizeMap();
    for (auto size = sizes.cbegin(); size != sizes.cend(); ++size) {
        if (size.value() == id)
            return size.key();
    }
    return QString();
}

QPrinter::Orientation VPdf::strToOrientation(const QString &name, bool *ok)
{
    // "landscape" gives Landscape, known; an empty or unknown name gives Portrait with ok set to
    // false.
    bool known = true;
    QPrinter::Orientation orientation = QPrinter::Portrait;
    if (name.compare(QLatin1String("Landscape"), Qt::CaseInsensitive) == 0)
        orientation = QPrinter::Landscape;
    else if (name.compare(QLatin1String("Portrait"), Qt::CaseInsensitive) != 0)
        known = false;
    if (ok)
        *ok = known;
    return orientation;
}

QString VPdf::orientationToStr(QPrinter::Orientation orientation)
{
    // The words are those strToOrientation() accepts, so a value survives being stored as text and
    // read back.
    return orientation == QPrinter::Landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait");
}
