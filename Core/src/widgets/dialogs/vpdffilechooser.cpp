/*
 * Narrows the file chooser to PDF files and adds a view action whose state follows the text.
 * setFileName() and changeEvent() let the base class do its work first and then call
 * enablePdfAction(), which decides from the text alone; viewPdf() hands that text to the desktop
 * as a local file.
 */
#include "vpdffilechooser.h"

#include "logger.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QUrl>

namespace {

const int oneExistingFilePdf = 1;
const QLatin1String pdfSuffix(".pdf");

} // namespace

VPdfFileChooser::VPdfFileChooser(QWidget *parent) : VFileChooser(parent), m_pdfAction(nullptr)
{
    setFileMode(oneExistingFilePdf);
    setFilter(QStringLiteral("*.pdf"));
    m_pdfAction = addAction(QIcon(QStringLiteral(":/images/pdf")), QLineEdit::TrailingPosition);
    m_pdfAction->setToolTip(tr("Click to view in Pdf Viewer."));
    m_pdfAction->setEnabled(false);
    connect(m_pdfAction, &QAction::triggered, this, &VPdfFileChooser::viewPdf);
}

void VPdfFileChooser::setFileName(const QString &name)
{
    VFileChooser::setFileName(name);
    enablePdfAction();
}

void VPdfFileChooser::enablePdfAction()
{
    const QString name = text();
    // The last four characters are compared in lower case: Report.PDF enables the action,
    // report.txt and an empty field do not.
    m_pdfAction->setEnabled(!name.isEmpty() && name.right(pdfSuffix.size()).toLower() == pdfSuffix);
}

void VPdfFileChooser::viewPdf()
{
    const QUrl url = QUrl::fromLocalFile(text());
    LOG_TRACE() << text() << url;
    QDesktopServices::openUrl(url);
}

void VPdfFileChooser::changeEvent(QEvent *event)
{
    VFileChooser::changeEvent(event);
    // A read-only change re-enables every button of the chooser, the view button included.
    if ((event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
        && m_pdfAction)
        enablePdfAction();
}
