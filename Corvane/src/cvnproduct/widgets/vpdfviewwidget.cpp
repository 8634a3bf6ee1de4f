#include "vpdfviewwidget.h"

#include "logger.h"
#include "vpdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

VPdfViewWidget::VPdfViewWidget(QWidget *parent)
    : VImageViewWidget(parent)
{
}

int VPdfViewWidget::setFileName(const QString &name)
{
    errorString.clear();
    fileName = name;
    if (name.isEmpty())
        return -1;
    if (!QFileInfo::exists(name)) {
        errorString = QStringLiteral("Error file '%1' not found.").arg(name);
        LOG_ERROR(QStringLiteral("VPdfViewWidget::setFileName(): %1").arg(errorString));
        imageLabel->setText(errorString);
        return -1;
    }
    // The picture goes to the working directory, named after the PDF up to its first dot.
    const QString pngFile = QDir::current().filePath(QFileInfo(name).baseName() + QStringLiteral(".png"));
    QFile::remove(pngFile);
    if (!VPdf::convertToPng(name, pngFile, resolution, pageWidth, pageHeight)) {
        errorString = VPdf::errorString();
        LOG_ERROR(QStringLiteral("VPdfViewWidget::setFileName(): %1").arg(errorString));
        imageLabel->setText(errorString);
        return -1;
    }
    if (!loadFile(pngFile)) {
        imageLabel->setText(QStringLiteral("Unable to load %1.").arg(pngFile));
        return -1;
    }
    QFile::remove(pngFile);
    return 0;
}

void VPdfViewWidget::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, nullptr);
    if (dialog.exec() == QDialog::Accepted)
        printpaintRequested(&printer);
}

void VPdfViewWidget::printpaintRequested(QPrinter *printer)
{
    const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
    const QImage scaled = image.scaled(page.size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(printer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QPoint(0, 0), scaled);
}
