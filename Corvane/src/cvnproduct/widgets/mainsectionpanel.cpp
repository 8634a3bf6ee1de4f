#include "mainsectionpanel.h"

#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "graphicsectionpanel.h"
#include "productdataheaderwidget.h"
#include "scrollablegroupbox.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

constexpr int PictureWidth = 800;
constexpr int PictureHeight = 533;
// The comments box shows this many lines before it scrolls.
constexpr int CommentLines = 5;
constexpr int CommentFrame = 12;

// Asks for room for the whole picture at its usual size: the boxes under it, which scroll what
// they hold, give way first.
class PictureArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return QSize(PictureWidth + frame, PictureHeight + frame);
    }
};

} // namespace

MainSectionPanel::MainSectionPanel(CvnProductWidgets *productWidgets, const QString &name, QWidget *parent,
                                   Picture picture)
    : SectionPanel(productWidgets, name, parent)
{
    productimageLabel = new QLabel(this);
    productimageLabel->setObjectName(QStringLiteral("productimageLabel"));
    productimageLabel->setAlignment(Qt::AlignCenter);
    productimageScrollArea = new PictureArea(this);
    productimageScrollArea->setObjectName(QStringLiteral("productimageScrollArea"));
    productimageScrollArea->setBackgroundRole(QPalette::Dark);
    productimageScrollArea->setWidget(productimageLabel);
    productimageScrollArea->setWidgetResizable(true);
    // The picture is fitted to the room it has: shown whole, never scrolled.
    productimageScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    productimageScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    productimageScrollArea->viewport()->installEventFilter(this);

    auto *demoLabel = new QLabel(tr("Modifications to data in this file will not affect a connected product; "
                                    "it is for edit/demonstration purposes only."));
    demoLabel->setObjectName(QStringLiteral("demomodeLabel"));
    QVBoxLayout *demoLayout = vboxFactory();
    demoLayout->addWidget(demoLabel);
    demomodeinfoGroupBox = new ScrollableGroupBox(this, tr("Demo Mode Product Information"), demoLayout,
                                                  QStringLiteral("demomodeinfoGroupBox"));

    filenameLineEdit = new QLineEdit;
    filenameLineEdit->setObjectName(QStringLiteral("filenameLineEdit"));
    filenameLineEdit->setReadOnly(true);
    QVBoxLayout *fileLayout = vboxFactory();
    fileLayout->addWidget(filenameLineEdit);
    auto *fileGroupBox = new ScrollableGroupBox(this, tr("File"), fileLayout, QStringLiteral("fileGroupBox"));

    headerWidget = new ProductDataHeaderWidget;
    QVBoxLayout *headerLayout = vboxFactory();
    headerLayout->addWidget(headerWidget);
    productinfoGroupBox = new ScrollableGroupBox(this, tr("Connected Product Information"), headerLayout,
                                                 QStringLiteral("productinfoGroupBox"));
    productinfoGroupBox->hide();

    QVBoxLayout *commentsLayout = vboxFactory();
    if (CvnWidget *comments = widget(QStringLiteral("commentsTextEdit"))) {
        // A few lines, scrolled when longer: the room goes to the product's picture.
        comments->setMaximumHeight(CommentLines * fontMetrics().lineSpacing() + CommentFrame);
        commentsLayout->addWidget(comments);
    }
    auto *commentsGroupBox =
        new ScrollableGroupBox(this, tr("Comments"), commentsLayout, QStringLiteral("commentsGroupBox"));

    mainLayout->addWidget(productimageScrollArea, 1);
    mainLayout->addWidget(demomodeinfoGroupBox);
    mainLayout->addWidget(productinfoGroupBox);
    mainLayout->addWidget(fileGroupBox);
    mainLayout->addWidget(commentsGroupBox);

    setFileName(QString());
    if (const CvnModel *m = model()) {
        setTitle(m->productDescription());
        SectionPanel::setRenderingPixMapName(QStringLiteral(":/images/%1").arg(m->renderingPixMapName()));
    } else {
        SectionPanel::setRenderingPixMapName(QStringLiteral(":/images/"));
    }
    // A face shown in its place would leave the decoded picture unused.
    m_pictureDue = productWidgets != nullptr;
    if (picture == Picture::Now)
        loadPicture();
    setIconName(QStringLiteral(":images/product"));
}

void MainSectionPanel::setFileName(const QString &fileName)
{
    if (fileName.isEmpty()) {
        filenameLineEdit->setText(QStringLiteral("untitled.cvn"));
        return;
    }
    QString text = fileName;
    if (!QFileInfo(fileName).isWritable())
        text += QStringLiteral(" <Read Only>");
    filenameLineEdit->setText(text);
}

void MainSectionPanel::setRenderingPixMapName(const QString &name)
{
    SectionPanel::setRenderingPixMapName(name);
    if (!productWidgets)
        return;
    m_pictureDue = false;
    setPicture(QPixmap(name), Qt::FastTransformation);
}

void MainSectionPanel::loadPicture()
{
    if (!m_pictureDue)
        return;
    m_pictureDue = false;
    setPicture(QPixmap(renderingPixMapName), Qt::FastTransformation);
}

void MainSectionPanel::setPicture(const QPixmap &picture, Qt::TransformationMode mode)
{
    m_picture = picture;
    m_pictureMode = mode;
    m_fitted = QSize();
    fitPicture();
}

void MainSectionPanel::fitPicture()
{
    if (m_picture.isNull()) {
        productimageLabel->setPixmap(m_picture);
        m_fitted = QSize();
        return;
    }
    QSize room(PictureWidth, PictureHeight);
    const QSize viewport = productimageScrollArea->viewport()->size();
    // Not laid out yet: the usual size until the page has its room.
    if (productimageScrollArea->isVisible() && !viewport.isEmpty())
        room = room.boundedTo(viewport);
    const QSize size = m_picture.size().scaled(room, Qt::KeepAspectRatio);
    if (size == m_fitted)
        return;
    m_fitted = size;
    productimageLabel->setPixmap(m_picture.scaled(size, Qt::IgnoreAspectRatio, m_pictureMode));
}

bool MainSectionPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == productimageScrollArea->viewport() && event->type() == QEvent::Resize)
        fitPicture();
    return SectionPanel::eventFilter(watched, event);
}

void MainSectionPanel::setFacePanel(GraphicSectionPanel *face)
{
    m_face = face;
    if (CvnModel *m = model()) {
        connect(m, &QAbstractItemModel::dataChanged, this, &MainSectionPanel::faceMayHaveChanged,
                Qt::UniqueConnection);
        connect(m, &QAbstractItemModel::modelReset, this, &MainSectionPanel::faceMayHaveChanged,
                Qt::UniqueConnection);
    }
    showFace();
}

void MainSectionPanel::faceMayHaveChanged()
{
    // A hidden page takes the face when it is shown again.
    if (!m_face || m_faceDue || !isVisible())
        return;
    m_faceDue = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_faceDue = false;
            if (isVisible())
                showFace();
        },
        Qt::QueuedConnection);
}

void MainSectionPanel::showFace()
{
    if (!m_face)
        return;
    const QPixmap face = m_face->viewToPixmap();
    if (face.isNull()) {
        loadPicture();
        return;
    }
    m_pictureDue = false;
    setPicture(face, Qt::SmoothTransformation);
}

void MainSectionPanel::showEvent(QShowEvent *event)
{
    SectionPanel::showEvent(event);
    loadPicture();
    // The legends may have changed since.
    showFace();
    // The room may have changed while the page was hidden.
    fitPicture();
}

void MainSectionPanel::output(QTextStream &stream) const
{
    const CvnModel *m = model();
    stream << "<table>\n";
    stream << "<tr class='nohide'>\n";
    stream << "<td width='15%'><b>File:</b></td>\n";
    stream << "<td>" << filenameLineEdit->text().toHtmlEscaped() << "</td>\n";
    stream << "</tr>\n";
    stream << "<tr class='nohide'>\n";
    stream << "<td width='15%'><b>Product Configuration File:</b></td>\n";
    stream << "<td>" << (m ? m->productDataFile() : QString()).toHtmlEscaped() << "</td>\n";
    stream << "</tr>\n";
    stream << "</table>\n";
    headerWidget->output(stream);
}
