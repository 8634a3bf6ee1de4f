#include "audioplayer.h"

#include <QUrl>

namespace {

AudioPlayer::OutputFactory &outputFactory()
{
    static AudioPlayer::OutputFactory factory;
    return factory;
}

} // namespace

AudioOutput::~AudioOutput() = default;

AudioPlayer::AudioPlayer(QObject *parent)
    : QMediaPlayer(parent)
{
    if (outputFactory())
        m_output = outputFactory()(this);
    connect(this, &QMediaPlayer::stateChanged, this, &AudioPlayer::onStateChanged);
}

AudioPlayer::~AudioPlayer()
{
    delete m_output;
}

void AudioPlayer::setOutputFactory(const OutputFactory &factory)
{
    outputFactory() = factory;
}

void AudioPlayer::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    if (m_output)
        m_output->load(fileName);
    else
        setMedia(QUrl::fromLocalFile(fileName));
}

void AudioPlayer::clearFileName()
{
    m_fileName.clear();
    if (m_output)
        m_output->unload();
    else
        setMedia(QMediaContent());
}

QString AudioPlayer::fileName() const
{
    return m_fileName;
}

bool AudioPlayer::isPlaying() const
{
    return m_state == QMediaPlayer::PlayingState;
}

void AudioPlayer::reportMediaStatus(QMediaPlayer::MediaStatus status)
{
    emit mediaStatusChanged(status);
}

void AudioPlayer::reportState(QMediaPlayer::State state)
{
    emit stateChanged(state);
}

void AudioPlayer::play()
{
    if (m_output)
        m_output->play();
    else
        QMediaPlayer::play();
}

void AudioPlayer::stop()
{
    if (m_output)
        m_output->stop();
    else
        QMediaPlayer::stop();
}

void AudioPlayer::onStateChanged(QMediaPlayer::State state)
{
    m_state = state;
    if (state == QMediaPlayer::StoppedState && !m_fileName.isEmpty())
        clearFileName();
}
