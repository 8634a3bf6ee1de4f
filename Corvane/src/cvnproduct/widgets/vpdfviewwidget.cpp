#include "vpdfviewwidget.h"

#include "logger.h"
#include "vpdf.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

VPdfViewWidget::VPdfViewWidget(QWidget *parent)
    : VImageViewWidget(parent)
{
}

VPdfViewWidget::Page VPdfViewWidget::drawPage(const QString &name, int resolution, double pageWidth,
                                              double pageHeight)
{
    Page page;
    if (!QFileInfo::exists(name)) {
        page.error = QStringLiteral("Error file '%1' not found.").arg(name);
        return page;
    }
    const QString pngFile = pictureFile(name);
    QFile::remove(pngFile);
    if (!VPdf::convertToPng(name, pngFile, resolution, pageWidth, pageHeight)) {
        page.error = VPdf::errorString();
        return page;
    }
    QFile file(pngFile);
    if (file.open(QIODevice::ReadOnly))
        page.png = file.readAll();
    file.close();
    QBuffer bytes(&page.png);
    QImageReader reader(&bytes);
    reader.setAutoTransform(true);
    page.image = reader.read();
    if (page.image.isNull() || reader.transformation() != QImageIOHandler::TransformationNone)
        page.png.clear();
    if (page.image.isNull())
        page.error = QStringLiteral("Unable to load %1.").arg(pngFile);
    else
        QFile::remove(pngFile);
    return page;
}

QString VPdfViewWidget::pictureFile(const QString &name)
{
    return QDir::current().filePath(QFileInfo(name).baseName() + QStringLiteral(".png"));
}

int VPdfViewWidget::setFileName(const QString &name)
{
    if (name.isEmpty()) {
        errorString.clear();
        fileName = name;
        return -1;
    }
    return showPage(name, drawPage(name, resolution, pageWidth, pageHeight));
}

int VPdfViewWidget::showPage(const QString &name, const Page &page)
{
    fileName = name;
    errorString = page.error;
    if (!page.error.isEmpty()) {
        LOG_ERROR(QStringLiteral("VPdfViewWidget::setFileName(): %1").arg(errorString));
        showText(errorString);
        return -1;
    }
    setImage(page.image);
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
