#include "connectormapwidget.h"

#include "cvnmodel.h"
#include "logger.h"
#include "vcore.h"
#include "vpdf.h"

#include "vprocess.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QWaitCondition>

namespace {

const QString NoSerial = QStringLiteral("XXXXXX");
// How often a drawing that waits for another's files looks whether it was cancelled.
const unsigned long ClaimPollMs = 100;

// The form data, sheet and picture files a drawing writes: names every drawing of the same
// sheet shares (a variant's sheets drawn on its base's, the sheet of a product switched while
// the old one draws). One drawing writes them at a time; the next waits for it to end.
class FileClaim
{
public:
    explicit FileClaim(const QStringList &files)
    {
        QMutexLocker lock(&s_mutex);
        for (const QString &file : files) {
            if (!file.isEmpty())
                m_files.insert(QFileInfo(file).absoluteFilePath());
        }
        while (s_busy.intersects(m_files)) {
            if (VProcess::cancelled()) {
                m_files.clear();
                return;
            }
            s_released.wait(&s_mutex, ClaimPollMs);
        }
        s_busy.unite(m_files);
        m_held = true;
    }
    ~FileClaim()
    {
        QMutexLocker lock(&s_mutex);
        s_busy.subtract(m_files);
        s_released.wakeAll();
    }
    FileClaim(const FileClaim &) = delete;
    FileClaim &operator=(const FileClaim &) = delete;

    bool held() const { return m_held; }

private:
    QSet<QString> m_files;
    bool m_held = false;
    static QMutex s_mutex;
    static QWaitCondition s_released;
    static QSet<QString> s_busy;
};

QMutex FileClaim::s_mutex;
QWaitCondition FileClaim::s_released;
QSet<QString> FileClaim::s_busy;

} // namespace

ConnectorMapWidget::ConnectorMapWidget(QWidget *parent)
    : VPdfViewWidget(parent)
{
}

QString ConnectorMapWidget::serialForFileName() const
{
    // The serial number comes from product memory: only characters that cannot change the
    // place of the file stay.
    QString serial = serialNumber;
    serial.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return serial.isEmpty() ? NoSerial : serial;
}

QString ConnectorMapWidget::formName() const
{
    return VCore::programPath(QStringLiteral("products/%1/").arg(drawing) + QStringLiteral("%1.cvnt").arg(imageName));
}

QString ConnectorMapWidget::fdfName() const
{
    return VCore::programPath(QStringLiteral("tmp/%1.fdf").arg(imageName));
}

QString ConnectorMapWidget::pdfName() const
{
    return VCore::programPath(QStringLiteral("pdfs/%1/%2(%3).pdf").arg(drawing, imageName, serialForFileName()));
}

QString ConnectorMapWidget::pngName() const
{
    return VCore::programPath(QStringLiteral("pdfs/%1/%2(%3).png").arg(drawing, imageName, serialForFileName()));
}

QString ConnectorMapWidget::docName(const QString &kind) const
{
    QString name = kind.arg(model ? model->productModel() : QString());
    if (!serialNumber.isEmpty())
        name += QStringLiteral(" (S/N:%1)").arg(serialNumber);
    return name + QStringLiteral(" %1.").arg(revision);
}

QString ConnectorMapWidget::connectorDocName() const
{
    return docName(QStringLiteral("%1 CONNECTOR MAP"));
}

QString ConnectorMapWidget::interconnectDocName() const
{
    return docName(QStringLiteral("%1 INTERCONNECT"));
}

bool ConnectorMapWidget::render()
{
    clear();
    m_reportImage.clear();
    Job job;
    job.pdf = pdfName();
    job.resolution = resolution;
    job.pageWidth = pageWidth;
    job.pageHeight = pageHeight;
    if (!replacements.isEmpty()) {
        if (!sheetText.isEmpty())
            replacements << QStringLiteral("SHEET") << sheetText;
        job.form = formName();
        job.fdf = fdfName();
        // A program folder that never read a product has no tmp folder for the form data yet.
        for (const QString &folder : {VCore::programPath(QStringLiteral("pdfs/%1/").arg(drawing)),
                                      QFileInfo(job.fdf).absolutePath()}) {
            if (!QDir(folder).exists()) {
                LOG_TRACE(QStringLiteral("Creating folder ") + folder);
                if (!QDir().mkpath(folder))
                    LOG_ERROR(QStringLiteral("Failed to create folder ") + folder);
            }
        }
        job.values = replacements;
    }
    if (m_onlyPrepare) {
        m_job = job;
        return false;
    }
    return showResult(job, fillAndDraw(job));
}

ConnectorMapWidget::Job ConnectorMapWidget::prepareJob()
{
    m_onlyPrepare = true;
    m_job = Job();
    render();
    m_onlyPrepare = false;
    return m_job;
}

ConnectorMapWidget::Result ConnectorMapWidget::fillAndDraw(const Job &job)
{
    Result result;
    const FileClaim files({job.fdf, job.pdf, pictureFile(job.pdf)});
    if (!files.held()) {
        result.fillError = QStringLiteral("Drawing '%1' was cancelled.").arg(job.pdf);
        return result;
    }
    if (!job.values.isEmpty() && !VPdf::fillPdfForm(job.form, job.fdf, job.values, job.pdf)) {
        result.fillError = VPdf::errorString();
        return result;
    }
    result.filled = true;
    result.page = drawPage(job.pdf, job.resolution, job.pageWidth, job.pageHeight);
    if (!result.page.image.isNull()) {
        // The drawn file is a PNG of the picture already: encoding the page again costs about as
        // much as drawing it.
        if (!result.page.png.isEmpty()) {
            result.reportImage = result.page.png.toBase64();
        } else {
            QBuffer png(&result.reportImage);
            png.open(QIODevice::WriteOnly);
            result.page.image.save(&png, "PNG");
            png.close();
            result.reportImage = result.reportImage.toBase64();
        }
    }
    return result;
}

bool ConnectorMapWidget::showResult(const Job &job, const Result &result)
{
    if (!result.filled) {
        // The tool's text names the tool; its command line is in the log.
        showNotDrawn(result.fillError);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error Generating Pdf"),
                        QStringLiteral("The sheet \"%1\" could not be filled: %2").arg(title, result.fillError),
                        QMessageBox::Ok);
        box.exec();
        return true;
    }
    if (showPage(job.pdf, result.page) == 0)
        m_reportImage = result.reportImage;
    else
        showNotDrawn(result.page.error);
    return false;
}

void ConnectorMapWidget::showNotDrawn(const QString &why)
{
    showText(tr("The sheet \"%1\" was not drawn: %2 Refresh (the first button above the list of "
                "sheets) draws it.")
                 .arg(title, why.trimmed()));
}

void ConnectorMapWidget::openPdf()
{
    VPdf::openPdfFile(pdfName());
}
