#pragma once

#include "cvnproduct_export.h"
#include "vpdfviewwidget.h"

#ifndef Q_MOC_RUN
#include <QStringList>
#endif

class CvnModel;

// One wiring sheet of a product: a PDF form whose fields are filled from the product's
// configuration, shown as a picture. Product sheets set the members and supply the field
// values (replacements: name, value, name, value ...) in their render().
class CVNPRODUCT_EXPORT ConnectorMapWidget : public VPdfViewWidget
{
    Q_OBJECT

public:
    explicit ConnectorMapWidget(QWidget *parent = nullptr);

    virtual QString pdfName() const;
    virtual QString pngName() const;
    virtual QString connectorDocName() const;
    virtual QString interconnectDocName() const;
    // True when generating the sheet failed.
    virtual bool render();

    // What the outside tools need to fill and draw a sheet, copied so that they can run off
    // the window's thread.
    struct Job
    {
        QString form;
        QString fdf;
        QString pdf;
        QStringList values;
        int resolution = 0;
        double pageWidth = 0;
        double pageHeight = 0;
    };
    struct Result
    {
        bool filled = false;
        QString fillError;
        Page page;
        // The picture as the report holds it (PNG, base64), made with the drawing.
        QByteArray reportImage;
    };
    // The job of the next render() (the sheet's fields gathered here, on the caller's thread)
    // instead of running the tools.
    Job prepareJob();
    static Result fillAndDraw(const Job &job);
    // Shows a finished job as render() does; true when filling the form failed.
    bool showResult(const Job &job, const Result &result);
    // In place of the picture: that the sheet was not drawn, why (a sentence), and how to draw it.
    void showNotDrawn(const QString &why);

    QString fdfName() const;
    QString formName() const;
    // The shown picture as PNG in base64, for the report: made where the sheet was drawn, so
    // that a report of many sheets is not held up encoding them. Empty without a picture.
    QByteArray reportImage() const { return m_reportImage; }

    QString imageName;
    QString title;
    QString sheetText;
    QStringList replacements;
    QString serialNumber;
    CvnModel *model = nullptr;
    QString family;
    QString drawing;
    QString revision;

public slots:
    void openPdf();

private:
    // The serial number as it may appear in a file name.
    QString serialForFileName() const;
    QString docName(const QString &kind) const;

    bool m_onlyPrepare = false;
    Job m_job;
    QByteArray m_reportImage;
};
