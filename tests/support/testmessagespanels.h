#pragma once

// Messages and alerts panels over the test product's rows, a stand-in for the audio device,
// and WAV files to choose.

#include "actionbutton.h"
#include "alertspanel.h"
#include "audioplayer.h"
#include "cvnaudiofilechooser.h"
#include "cvnproductwidgets.h"
#include "cvnwav.h"
#include "messagespanel.h"
#include "scrollablegroupbox.h"
#include "wavimage.h"

#ifndef Q_MOC_RUN
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtEndian>
#endif

namespace PanelTest {

// Three consecutive text rows hold the message files; three level rows the phones 1 levels.
constexpr int FirstAudioRow = 5;
const QList<int> AudioRows{5, 6, 7};
const QList<int> Phones1Rows{36, 37};
const QList<int> Phones2Rows{38};

// What the stand-in output and the product were asked to do, in order, with the time in ms
// since the log started.
struct EventLog
{
    QElapsedTimer clock;
    QStringList events;
    QList<qint64> times;

    EventLog() { clock.start(); }
    void add(const QString &event)
    {
        events << event;
        times << clock.elapsed();
    }
    qint64 timeOf(const QString &event) const { return times.value(events.indexOf(event), -1); }
};

// Reports what a sound back end would: media loading then loaded (later, from the event loop)
// for a file with audio in it, playing on play and stopped on stop. It keeps the bytes of every
// file it was given.
class FakeAudioOutput : public AudioOutput
{
public:
    FakeAudioOutput(AudioPlayer *player, EventLog *log)
        : m_player(player),
          m_log(log)
    {
    }

    void load(const QString &fileName) override
    {
        QFile file(fileName);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        loaded << bytes;
        if (m_log)
            m_log->add(QStringLiteral("load"));
        const QPointer<AudioPlayer> player(m_player);
        const int generation = ++m_generation;
        QTimer::singleShot(0, m_player, [this, player, generation, bytes] {
            if (!player || generation != m_generation)
                return;
            player->reportMediaStatus(QMediaPlayer::LoadingMedia);
            player->reportMediaStatus(bytes.size() > Wav::HeaderSize ? QMediaPlayer::LoadedMedia
                                                                      : QMediaPlayer::InvalidMedia);
        });
    }
    void unload() override
    {
        ++m_generation;
        m_player->reportMediaStatus(QMediaPlayer::NoMedia);
    }
    void play() override
    {
        if (m_playing)
            return;
        m_playing = true;
        if (m_log)
            m_log->add(QStringLiteral("play"));
        m_player->reportState(QMediaPlayer::PlayingState);
    }
    void stop() override
    {
        if (!m_playing)
            return;
        m_playing = false;
        if (m_log)
            m_log->add(QStringLiteral("stop"));
        m_player->reportState(QMediaPlayer::StoppedState);
    }

    QList<QByteArray> loaded;

private:
    AudioPlayer *m_player;
    EventLog *m_log;
    bool m_playing = false;
    int m_generation = 0;
};

// The outputs the players made since install(), the last one last.
inline QList<FakeAudioOutput *> &outputs()
{
    static QList<FakeAudioOutput *> list;
    return list;
}

inline void installFakeOutput(EventLog *log = nullptr)
{
    outputs().clear();
    AudioPlayer::setOutputFactory([log](AudioPlayer *player) {
        auto *output = new FakeAudioOutput(player, log);
        outputs() << output;
        return output;
    });
}

// A plain PCM file: 16-bit mono at 22050 Hz with the given number of samples.
inline QByteArray pcmWav(int samples)
{
    QByteArray audio;
    for (int i = 0; i < samples; ++i) {
        char raw[2];
        qToLittleEndian(quint16((i * 37) & 0x7FFF), raw);
        audio.append(raw, 2);
    }
    return CorvaneTest::wavImage(audio);
}

template<typename Base>
class RowsPanel : public Base
{
public:
    explicit RowsPanel(CvnProductWidgets *productWidgets)
        : Base(productWidgets)
    {
        for (const int row : AudioRows) {
            productWidgets->createWidget(CvnProductWidgets::AudioFileChooserWidget, row,
                                         QStringLiteral("audio%1").arg(row), this);
            waves << new CvnWav(this);
        }
        for (const int row : Phones1Rows + Phones2Rows)
            productWidgets->createWidget(CvnProductWidgets::SliderWidget, row, QStringLiteral("level%1").arg(row), this);
    }

    QList<int> audioFileRows() const override { return AudioRows; }
    QList<int> phones1MessageLevelRows() const override { return Phones1Rows; }
    QList<int> phones2MessageLevelRows() const override { return Phones2Rows; }
    QList<CvnWav *> waveObjects() const override { return waves; }
    QString pinConfigPanelName() const override { return QStringLiteral("PinConfigurationPanel"); }
    QString pinConfigPanelDescription() const override { return QStringLiteral("Connector Pin Configuration"); }

    CvnAudioFileChooser *chooser(int position) const
    {
        return qobject_cast<CvnAudioFileChooser *>(this->widget(AudioRows.at(position)));
    }

    QList<CvnWav *> waves;
};

using TestMessagesPanel = RowsPanel<MessagesPanel>;
using TestAlertsPanel = RowsPanel<AlertsPanel>;

inline QPushButton *buttonWithTip(QWidget *control, const QString &tip)
{
    const auto buttons = control->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->toolTip() == tip)
            return button;
    }
    return nullptr;
}

} // namespace PanelTest
