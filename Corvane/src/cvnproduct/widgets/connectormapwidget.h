#pragma once

#include "cvnproduct_export.h"
#include "vpdfviewwidget.h"

#include <QStringList>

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

    QString fdfName() const;
    QString formName() const;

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
};
