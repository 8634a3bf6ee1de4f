#pragma once

#include "vapdf_export.h"

#ifndef Q_MOC_RUN
#include <QMap>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QStringList>
#endif

// PDF and HTML-to-PDF work done by the outside programs Ghostscript, pdftk and wkhtmltopdf,
// each run to its end on the caller's thread. A failure leaves its text in errorString(), which
// holds the calling thread's last failure.
class VAPDF_EXPORT VPdf
{
public:
    VPdf() = delete;

    static QString gsPath();
    static QString pdfTkPath();
    static QString wkHtmlToPdfPath();

    // Runs program with arguments; on failure the program's error output (or, when it wrote
    // none, errorText) becomes the last error text.
    static bool execCommand(const QString &program, const QStringList &arguments, const QString &errorText);
    static QString errorString();

    // A grey-scale PNG of the PDF at resolution dots per inch on a page of the given inches.
    static bool convertToPng(const QString &pdfFile, const QString &pngFile, int resolution, double pageWidth,
                             double pageHeight);
    static bool stamp(const QString &inputPdf, const QString &stampPdf, const QString &outputPdf);
    static bool watermark(const QString &inputPdf, const QString &stampPdf, const QString &outputPdf);
    static bool fillPdfForm(const QString &formPdf, const QString &fdfFile, const QString &outputPdf);
    // values alternate field name and value.
    static bool fillPdfForm(const QString &formPdf, const QString &fdfFile, const QStringList &values,
                            const QString &outputPdf);
    static bool createFdfFile(const QString &fdfFile, const QStringList &values);
    static QString getPdfData(const QString &pdfFile);
    static int getPageCount(const QString &pdfFile);
    static bool openPdfFile(const QString &pdfFile);
    static bool setDefaultMagnification(const QString &inputPdf, const QString &outputPdf, double zoom);
    static bool combinePdfs(const QStringList &inputPdfs, const QString &outputPdf);
    static bool convertHtmlToPdf(const QString &htmlFile, const QString &pdfFile, const QMap<QString, QString> &options,
                                 const QString &settingsFile, bool askForFileName, bool openAfterwards);
    static bool renderHtmlToPdf(const QString &body, const QString &styleSheet, const QString &pdfFile,
                                const QString &htmlFile, const QMap<QString, QString> &options,
                                const QString &settingsFile, bool askForFileName, bool openAfterwards);

    static QMap<QString, QPageSize::PageSizeId> pageSizeMap();
    static QPageSize::PageSizeId strToPageSize(const QString &name, bool *ok = nullptr);
    static QString pageSizeToStr(QPageSize::PageSizeId id);
    static QPrinter::Orientation strToOrientation(const QString &name, bool *ok = nullptr);
    static QString orientationToStr(QPrinter::Orientation orientation);
};
