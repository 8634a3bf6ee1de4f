#pragma once

#include "vawidgets_export.h"
#include "vclearlineedit.h"

class QAction;

// A read-only field holding a file name chosen through the file dialog. A click on the field or
// on its open button opens the dialog in the folder used last; a named chooser remembers that
// folder in the settings store (group = object name, key "defaultpath").
class VAWIDGETS_EXPORT VFileChooser : public VClearLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString fileName READ text WRITE setFileName NOTIFY fileChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter)

public:
    explicit VFileChooser(QWidget *parent = nullptr);

    QString filter() const;
    void setFilter(const QString &filter);
    QString caption() const;
    void setCaption(const QString &caption);
    QString defaultPath() const;
    // Numbered as QFileDialog::FileMode: 2 and 4 choose a folder, 3 several files, any other
    // value one existing file.
    int fileMode() const;
    void setFileMode(int mode);

    virtual void setFileName(const QString &name);

signals:
    void fileChanged(const QString &name);

public slots:
    void selectFile();
    void clearFile();

protected slots:
    void _clear() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString m_filter;
    QString m_caption;
    QString m_defaultPath;
    QAction *m_openAction;
    int m_fileMode;
};
