#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QPointer>
#include <QWidget>
#endif

class QMovie;
class VClickableLabel;
class VFileChooser;

// A picture file chooser with the picture (still or animated) shown below the file name. The
// file is chosen with the chooser, by clicking the picture, or by dropping a picture file.
class VAWIDGETS_EXPORT VImageFileLabel : public QWidget
{
    Q_OBJECT
    // The user property, so that a form's mapper reads and writes the file name.
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileChanged USER true)

public:
    explicit VImageFileLabel(QWidget *parent = nullptr);

    QString fileName() const;
    void setFileName(const QString &name);

signals:
    void fileChanged(const QString &name);

protected slots:
    void onFileChanged(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    VFileChooser *m_fileChooser;
    VClickableLabel *m_imageLabel;
    QPointer<QMovie> m_movie;
};
