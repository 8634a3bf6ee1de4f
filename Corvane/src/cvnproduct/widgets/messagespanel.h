#pragma once

#include "cvnproduct_export.h"
#include "sectionpanel.h"

#include <QList>
#include <QMediaPlayer>
#include <QString>

class AudioPlayer;
class CvnWav;
class QLabel;
class ScrollableGroupBox;

// The page on which each message slot of a product gets a WAV file, is listened to, and the
// phones message levels are set. Product panels name the rows and wave objects; the base builds
// the layout and plays a message through the one shared player.
//
// Derived panels keep audioFileRows consecutive and increasing, one wave object per row in
// waveObjects, and a CvnAudioFileChooser as the control of every audio-file row.
class CVNPRODUCT_EXPORT MessagesPanel : public SectionPanel
{
    Q_OBJECT

public:
    MessagesPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~MessagesPanel() override;

    void init() override;

    // The file name shown by the chooser at a position of audioFileRows.
    QString messageFile(const int &position) const;
    // Writes the message at a position to the playback file and hands it to the player.
    bool playMessage(const int &position);

    virtual QList<int> audioFileRows() const;
    virtual QList<int> phones1MessageLevelRows() const;
    virtual QList<int> phones2MessageLevelRows() const;
    virtual CvnWav *wavObjectForRow(const int &row) const;
    virtual QList<CvnWav *> waveObjects() const;
    virtual QString pinConfigPanelDescription() const;
    virtual QString pinConfigPanelName() const;
    virtual void readSettings();
    virtual void saveSettings();

    static QString playbackFileName();

    QLabel *noteLabel = nullptr;
    ScrollableGroupBox *audioFilesGroup = nullptr;
    ScrollableGroupBox *phones1Group = nullptr;
    ScrollableGroupBox *phones2Group = nullptr;
    AudioPlayer *player = nullptr;
    QString messageFolder;
    int currentMessage = 0;

public slots:
    virtual void playerMediaStatusChanged(const QMediaPlayer::MediaStatus &status);
    virtual void playerStateChanged(const QMediaPlayer::State &state);
    virtual void filenameChanged(const int &row);
    virtual void playButtonClicked(const int &row);
    virtual void uploadButtonClicked(const int &row);
    virtual void downloadButtonClicked(const int &row);
    void playStop();

protected:
    static QString mediaStatusKey(QMediaPlayer::MediaStatus status);
    static QString stateKey(QMediaPlayer::State state);
    // The play button of the message at the current position shows play or stop.
    void showPlayButtonState(bool playing);

private:
    void readMessageFolder();
    void saveMessageFolder();
};
