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

    // 0 when the PDF is shown, -1 when not (the view then shows why).
    int setFileName(const QString &name);
    void print();

    QString fileName;
    const int resolution = 180;
    const double pageWidth = 8.5;
    const double pageHeight = 11.0;
    QString errorString;

public slots:
    void printpaintRequested(QPrinter *printer);
};
