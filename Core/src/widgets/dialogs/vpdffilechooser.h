#pragma once

#include "vawidgets_export.h"
#include "vfilechooser.h"

// A file chooser for PDF files with a second button that opens the chosen file in the
// desktop's PDF viewer.
class VAWIDGETS_EXPORT VPdfFileChooser : public VFileChooser
{
    Q_OBJECT

public:
    explicit VPdfFileChooser(QWidget *parent = nullptr);

    void setFileName(const QString &name) override;
    void enablePdfAction();

protected slots:
    void viewPdf();

protected:
    void changeEvent(QEvent *event) override;

private:
    QAction *m_pdfAction;
};
