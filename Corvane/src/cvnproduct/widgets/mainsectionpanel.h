#pragma once

#include "cvnproduct_export.h"
#include "sectionpanel.h"

#ifndef Q_MOC_RUN
#include <QPixmap>
#include <QPointer>
#endif

class GraphicSectionPanel;
class ProductDataHeaderWidget;
class QLabel;
class QLineEdit;
class QScrollArea;
class ScrollableGroupBox;

// The first page of every product: its picture, the data file being edited, the connected
// product's data header, the demo-mode note and the comments box.
class CVNPRODUCT_EXPORT MainSectionPanel : public SectionPanel
{
    Q_OBJECT

public:
    // When the product's picture is decoded: at once, or only where no face takes its place
    // (loadPicture once the product's panels are made).
    enum class Picture { Now, WhenNoFace };

    MainSectionPanel(CvnProductWidgets *productWidgets, const QString &name, QWidget *parent = nullptr,
                     Picture picture = Picture::Now);

    // "untitled.cvn" for an empty name; a file that cannot be written is marked " <Read Only>".
    void setFileName(const QString &fileName);
    void setRenderingPixMapName(const QString &name) override;
    // The product's picture, unless a face has taken its place or it is shown already.
    void loadPicture();
    // For a product whose picture is its face: the face as that panel shows it, legends and
    // all, in place of the picture, taken anew when this page is shown and, while it is shown,
    // after every change of the model.
    void setFacePanel(GraphicSectionPanel *face);
    // The file rows, then the header's HTML.
    void output(QTextStream &stream) const override;
    using SectionPanel::output;

    QLabel *productimageLabel = nullptr;
    QScrollArea *productimageScrollArea = nullptr;
    QLineEdit *filenameLineEdit = nullptr;
    ProductDataHeaderWidget *headerWidget = nullptr;
    ScrollableGroupBox *demomodeinfoGroupBox = nullptr;
    ScrollableGroupBox *productinfoGroupBox = nullptr;

    // The picture as it was given, before it is fitted to the page.
    QPixmap picture() const { return m_picture; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFace();
    // Once the change under way has reached the face's controls (they follow the model on the
    // same signal, after this page): a read or a file changes many rows, the face is taken once.
    void faceMayHaveChanged();
    void setPicture(const QPixmap &picture, Qt::TransformationMode mode);
    // The picture whole, at most its usual size, in the room the page gives it.
    void fitPicture();

    QPointer<GraphicSectionPanel> m_face;
    QPixmap m_picture;
    Qt::TransformationMode m_pictureMode = Qt::FastTransformation;
    QSize m_fitted;
    bool m_faceDue = false;
    // Named, not decoded yet.
    bool m_pictureDue = false;
};
