#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QMediaPlayer>
#include <QString>
#endif

#include <functional>

class AudioPlayer;

// Where a player's sound goes. The player uses its own media back end unless a factory has been
// set; machines without an audio device (test runs) put a stand-in here that reports the media
// and play states the way the back end would, through the player's report operations.
class CVNPRODUCT_EXPORT AudioOutput
{
public:
    virtual ~AudioOutput();
    virtual void load(const QString &fileName) = 0;
    virtual void unload() = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

// A media player that plays one local file, named by its file name. It reports LoadedMedia once
// per file set: when playback stops it drops the file, so a back end that reports the stopped
// media as loaded again starts nothing.
class CVNPRODUCT_EXPORT AudioPlayer : public QMediaPlayer
{
    Q_OBJECT

public:
    using OutputFactory = std::function<AudioOutput *(AudioPlayer *)>;

    explicit AudioPlayer(QObject *parent = nullptr);
    ~AudioPlayer() override;

    // Players made after this call send their sound to the factory's output; an empty
    // factory brings back the media back end.
    static void setOutputFactory(const OutputFactory &factory);

    void setFileName(const QString &fileName);
    void clearFileName();
    QString fileName() const;
    bool isPlaying() const;

    // For outputs that stand in for the back end.
    void reportMediaStatus(QMediaPlayer::MediaStatus status);
    void reportState(QMediaPlayer::State state);

public slots:
    void play();
    void stop();

private:
    void onStateChanged(QMediaPlayer::State state);

    AudioOutput *m_output = nullptr;
    QString m_fileName;
    QMediaPlayer::State m_state = QMediaPlayer::StoppedState;
};
