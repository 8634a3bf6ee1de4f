#pragma once

#include "cvnproduct_export.h"
#include "vimageviewwidget.h"

class QPrinter;

// A PDF shown as the picture of its first page (US Letter, grey scale), printable on one page.
class CVNPRODUCT_EXPORT VPdfViewWidget : public VImageViewWidget
{
    Q_OBJECT

public:
    explicit VPdfViewWidget(QWidget *parent = nullptr);

    // The picture of a PDF's first page, or why there is none: made by the outside tools, so
    // it may be made on any thread.
    struct Page
    {
        QImage image;
        // The picture file as drawn (a PNG of image), for a report to take as it is; empty when
        // the picture had to be turned on reading.
        QByteArray png;
        QString error;
    };
    static Page drawPage(const QString &name, int resolution, double pageWidth, double pageHeight);
    // The picture file drawPage writes for a PDF: in the working directory, named after the PDF
    // up to its first dot.
    static QString pictureFile(const QString &name);

    // 0 when the PDF is shown, -1 when not (the view then shows why).
    int setFileName(const QString &name);
    // Shows a page drawn from name; 0 when it has a picture, -1 when not.
    int showPage(const QString &name, const Page &page);
    void print();

    QString fileName;
    const int resolution = 180;
    const double pageWidth = 8.5;
    const double pageHeight = 11.0;
    QString errorString;

public slots:
    void printpaintRequested(QPrinter *printer);
};
