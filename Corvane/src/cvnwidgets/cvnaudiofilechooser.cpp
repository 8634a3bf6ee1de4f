#include "cvnaudiofilechooser.h"

#include "vwidgets.h"

#include <QHBoxLayout>
#include <QPushButton>

CvnAudioFileChooser::CvnAudioFileChooser(const QString &name, const int &row, QWidget *parent)
    : CvnFileChooser(name, row, parent)
{
    playButton =
        new QPushButton(VWidgets::fileIcon(QStringLiteral(":images/play")), QString(), this);
    uploadButton =
        new QPushButton(VWidgets::fileIcon(QStringLiteral(":icons/arrowup")), QString(), this);
    downloadButton =
        new QPushButton(VWidgets::fileIcon(QStringLiteral(":icons/arrowdown")), QString(), this);
    filter = QStringLiteral("WAV Files (*.wav)");
    clearButton->setEnabled(false);
    playButton->setToolTip(QStringLiteral("Click to play this message."));
    uploadButton->setToolTip(QStringLiteral("Click to Upload this message to the connected Product."));
    downloadButton->setToolTip(
        QStringLiteral("Click to Download this message from the connected Product."));
    uploadButton->hide();
    downloadButton->hide();
    controlLayout->addWidget(playButton);
    controlLayout->addWidget(uploadButton);
    controlLayout->addWidget(downloadButton);
    connect(playButton, &QPushButton::clicked, this, &CvnAudioFileChooser::playClicked);
    connect(uploadButton, &QPushButton::clicked, this, &CvnAudioFileChooser::uploadClicked);
    connect(downloadButton, &QPushButton::clicked, this, &CvnAudioFileChooser::downloadClicked);
}

void CvnAudioFileChooser::setFileName(const QString &fileName)
{
    CvnFileChooser::setFileName(fileName);
    const bool named = !fileName.isEmpty();
    playButton->setEnabled(named);
    uploadButton->setEnabled(named);
    downloadButton->setEnabled(named);
}

void CvnAudioFileChooser::playClicked()
{
    emit playButtonClicked(section());
}

void CvnAudioFileChooser::uploadClicked()
{
    emit uploadButtonClicked(section());
}

void CvnAudioFileChooser::downloadClicked()
{
    emit downloadButtonClicked(section());
}
