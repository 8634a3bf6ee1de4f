#pragma once

#include "cvnfilechooser.h"
#include "cvnwidgets_export.h"

// The chooser of a recorded WAV message, with play, upload and download buttons that the
// messages and alerts panels connect to their player and to the product link.
class CVNWIDGETS_EXPORT CvnAudioFileChooser : public CvnFileChooser
{
    Q_OBJECT

public:
    CvnAudioFileChooser(const QString &name, const int &row, QWidget *parent = nullptr);

    // Also enables the three message buttons exactly while a name is set; reports nothing.
    void setFileName(const QString &fileName) override;

    QPushButton *playButton = nullptr;
    // Hidden until a panel shows them.
    QPushButton *uploadButton = nullptr;
    QPushButton *downloadButton = nullptr;

signals:
    void playButtonClicked(const int &modelRow);
    void uploadButtonClicked(const int &modelRow);
    void downloadButtonClicked(const int &modelRow);

protected slots:
    void playClicked();
    void uploadClicked();
    void downloadClicked();
};
