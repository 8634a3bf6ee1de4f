#include "vimagefilelabel.h"

#include "vclickablelabel.h"
#include "vfilechooser.h"
#include "vfileutils.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMovie>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const int layoutSpacingLabel = 4;

// The local file of the first dragged URL, empty when the data carries none.
QString firstLocalFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() ? QString() : urls.constFirst().toLocalFile();
}

bool isPictureFile(const QString &name)
{
    // Compared as written: the drop is meant for the usual lower-case names.
    static const QStringList extensions = {QStringLiteral(".jpg"), QStringLiteral(".png"),
                                           QStringLiteral(".bmp"), QStringLiteral(".gif")};
    return extensions.contains(VFileUtils::extension(name), Qt::CaseSensitive);
}

} // namespace

VImageFileLabel::VImageFileLabel(QWidget *parent)
    : QWidget(parent), m_fileChooser(new VFileChooser(this)), m_imageLabel(new VClickableLabel(this))
{
    m_imageLabel->setClickEnabled(true);
    m_fileChooser->setProperty("filter", QStringLiteral("Images *.png *.jpg *.bmp *.gif"));
    setAcceptDrops(true);

    auto *scrollArea = new QScrollArea(this);
    scrollArea->setWidget(m_imageLabel);
    scrollArea->setWidgetResizable(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(layoutSpacingLabel);
    layout->addWidget(m_fileChooser, 0);
    layout->addWidget(scrollArea, 1);

    connect(m_fileChooser, &VFileChooser::fileChanged, this, &VImageFileLabel::onFileChanged);
    connect(m_imageLabel, &VClickableLabel::clicked, m_fileChooser, &VFileChooser::selectFile);
}

QString VImageFileLabel::fileName() const
{
    return m_fileChooser->text();
}

void VImageFileLabel::setFileName(const QString &name)
{
    m_fileChooser->setFileName(name);
}

void VImageFileLabel::onFileChanged(const QString &name)
{
    // Only the latest picture is shown; the one before it is no longer needed.
    QPointer<QMovie> previous = m_movie;
    if (name.isEmpty()) {
        m_imageLabel->clear();
        m_movie = nullptr;
    } else {
        m_movie = new QMovie(this);
        m_movie->setFileName(name);
        m_imageLabel->setMovie(m_movie);
        m_movie->start();
    }
    if (previous)
        previous->deleteLater();
    emit fileChanged(name);
}

void VImageFileLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void VImageFileLabel::dragEnterEvent(QDragEnterEvent *event)
{
    const QString name = firstLocalFile(event->mimeData());
    if (!name.isEmpty() && isPictureFile(name))
        event->acceptProposedAction();
}

void VImageFileLabel::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void VImageFileLabel::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void VImageFileLabel::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return;
    m_fileChooser->setFileName(firstLocalFile(data));
    event->acceptProposedAction();
}
