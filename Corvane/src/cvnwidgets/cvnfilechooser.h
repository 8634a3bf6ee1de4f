#pragma once

#include "cvnwidget.h"
#include "cvnwidgets_export.h"

class QLineEdit;
class QPushButton;

// A file or folder name bound to a row: a read-only field with open and clear buttons, an
// optional extra button for the owner, and drops of files.
class CVNWIDGETS_EXPORT CvnFileChooser : public CvnWidget
{
    Q_OBJECT

public:
    enum Mode { SelectFile = 0, OpenDirectory = 1, SaveFile = 2 };
    Q_ENUM(Mode)

    CvnFileChooser(const QString &name, const int &row, QWidget *parent = nullptr);

    // Shows the name and sets the buttons by it; reports nothing.
    virtual void setFileName(const QString &fileName);
    QString fileName() const;

    // The file name, or "Not Assigned" without one.
    void output(QTextStream &stream) const override;

    QPushButton *extraButton = nullptr;
    // The extra button is shown exactly while a file name is set.
    bool showExtraButton = false;
    Mode mode = SelectFile;
    QString filter;
    // Where the dialog opens while no file name is set.
    QString startFolder;

signals:
    void extraButtonClicked(const int &row);

public slots:
    void clearFileName();
    void setFilter(QString newFilter);
    void setMode(CvnFileChooser::Mode newMode);

protected slots:
    void chooseFile();
    void onExtraButtonClicked();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    QLineEdit *lineEdit = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *clearButton = nullptr;
};
