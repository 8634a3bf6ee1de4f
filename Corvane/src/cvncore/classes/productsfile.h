#pragma once

#include "cvncore_export.h"
#include "vjsondocumentfile.h"

// The products list file "corvanedat/products.dat" under the working directory. It holds no
// records itself: it reads into and writes from the products model.
class CVNCORE_EXPORT ProductsFile : public VJsonDocumentFile
{
    Q_OBJECT

public:
    // Created and loaded on first use.
    static ProductsFile *instance();
    // Also deletes the products model.
    static void destroyInstance();

    ~ProductsFile() override;

    QString defaultFileName() const override;
    QJsonDocument toJsonDocument() const override;
    bool fromJsonDocument(const QJsonDocument &document) override;
    void newJsonDocument() override;

private:
    explicit ProductsFile(QObject *parent = nullptr);
};
