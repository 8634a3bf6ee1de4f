#include "messagespanel.h"

#include "audioplayer.h"
#include "cvnaudiofilechooser.h"
#include "cvnwav.h"
#include "cvnwidget.h"
#include "logger.h"
#include "scrollablegroupbox.h"
#include "vcore.h"
#include "vsettings.h"
#include "vwidgets.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString FolderKey = QStringLiteral("filepath");
const QString RatedLevelText = QStringLiteral("0dB = Rated Phones Output");
constexpr int NameLabelWidth = 100;

// The media player's enumerations are declared the old way, so they are looked up by name.
QString enumKey(const char *enumeration, int value)
{
    const QMetaObject &meta = QMediaPlayer::staticMetaObject;
    return QString::fromLatin1(meta.enumerator(meta.indexOfEnumerator(enumeration)).valueToKey(value));
}

void markRow(CvnWidget *control, int row)
{
    if (control)
        control->setEvenrow(row % 2 == 0);
}

} // namespace

MessagesPanel::MessagesPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("MessagesPanel"), parent)
{
    noteLabel = new QLabel(this);
    player = new AudioPlayer(this);
    setTitle(QStringLiteral("Messages"));
    setIconName(QStringLiteral(":icons/messages"));
    connect(player, &QMediaPlayer::stateChanged, this, &MessagesPanel::playerStateChanged);
    connect(player, &QMediaPlayer::mediaStatusChanged, this, &MessagesPanel::playerMediaStatusChanged);
}

MessagesPanel::~MessagesPanel()
{
    saveMessageFolder();
    delete player;
    player = nullptr;
}

void MessagesPanel::init()
{
    SectionPanel::init();
    readSettings();

    QVBoxLayout *filesLayout = vboxFactory();
    for (const int row : audioFileRows()) {
        auto *chooser = qobject_cast<CvnAudioFileChooser *>(widget(row));
        if (!chooser)
            continue;
        markRow(chooser, row);
        chooser->startFolder = messageFolder;
        chooser->setNameLabelWidth(NameLabelWidth);
        chooser->uploadButton->hide();
        chooser->downloadButton->hide();
        filesLayout->addWidget(chooser);
        connect(chooser, &CvnAudioFileChooser::playButtonClicked, this, &MessagesPanel::playButtonClicked);
        connect(chooser, &CvnAudioFileChooser::uploadButtonClicked, this, &MessagesPanel::uploadButtonClicked);
        connect(chooser, &CvnAudioFileChooser::downloadButtonClicked, this, &MessagesPanel::downloadButtonClicked);
        connect(chooser, &CvnWidget::valueChanged, this, &MessagesPanel::filenameChanged);
    }
    audioFilesGroup = new ScrollableGroupBox(this, QStringLiteral("Audio Files"), filesLayout, QString());

    QVBoxLayout *phones1Layout = vboxFactory();
    auto *rated1 = new QLabel(RatedLevelText);
    rated1->setObjectName(QStringLiteral("ratedlevelLabel1"));
    phones1Layout->addWidget(rated1);
    for (const int row : phones1MessageLevelRows()) {
        if (CvnWidget *control = widget(row)) {
            markRow(control, row);
            phones1Layout->addWidget(control);
        }
    }
    noteLabel->setText(QStringLiteral("<b>Note:</b> The inputs are configured on the <a href='gotoPanel?%1'>%2</a> page.")
                           .arg(pinConfigPanelName(), pinConfigPanelDescription()));
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    connect(noteLabel, &QLabel::linkActivated, this, &SectionPanel::linkActivated);
    phones1Layout->addWidget(noteLabel);

    QVBoxLayout *phones2Layout = vboxFactory();
    auto *rated2 = new QLabel(RatedLevelText);
    rated2->setObjectName(QStringLiteral("ratedlevelLabel2"));
    phones2Layout->addWidget(rated2);
    for (const int row : phones2MessageLevelRows()) {
        if (CvnWidget *control = widget(row)) {
            markRow(control, row);
            phones2Layout->addWidget(control);
        }
    }
    phones1Group = new ScrollableGroupBox(this, QStringLiteral("Phones 1 Message Levels"), phones1Layout, QString());
    phones2Group = new ScrollableGroupBox(this, QStringLiteral("Phones 2 Message Levels"), phones2Layout, QString());

    mainLayout->addWidget(audioFilesGroup);
    mainLayout->addWidget(phones1Group);
    mainLayout->addWidget(phones2Group);
}

QString MessagesPanel::messageFile(const int &position) const
{
    const QList<int> rows = audioFileRows();
    if (position < 0 || position >= rows.size())
        return QString();
    const auto *chooser = qobject_cast<const CvnAudioFileChooser *>(widget(rows.at(position)));
    return chooser ? chooser->fileName() : QString();
}

QString MessagesPanel::playbackFileName()
{
    return VCore::programPath(QStringLiteral("tmp/playback.va17.wav"));
}

bool MessagesPanel::playMessage(const int &position)
{
    LOG_TRACE() << "position" << position;
    const QList<CvnWav *> waves = waveObjects();
    CvnWav *wave = position >= 0 && position < waves.size() ? waves.at(position) : nullptr;
    if (!wave || wave->dataSize() == 0) {
        QMessageBox::warning(this, QStringLiteral("Error"),
                             QStringLiteral("Unable to play empty audio file for playback.\nTry opening the file again."));
        return false;
    }
    const QString playback = playbackFileName();
    player->clearFileName();
    if (!wave->saveFile(playback)) {
        QMessageBox::warning(this, QStringLiteral("Error"),
                             QStringLiteral("Unable to save audio file for playback.\n%1").arg(playback));
        return false;
    }
    player->setFileName(wave->fileName());
    currentMessage = position;
    return true;
}

QString MessagesPanel::mediaStatusKey(QMediaPlayer::MediaStatus status)
{
    return enumKey("MediaStatus", status);
}

QString MessagesPanel::stateKey(QMediaPlayer::State state)
{
    return enumKey("State", state);
}

void MessagesPanel::playerMediaStatusChanged(const QMediaPlayer::MediaStatus &status)
{
    LOG_TRACE(QStringLiteral("QMediaPlayer::%1").arg(mediaStatusKey(status)));
    if (status == QMediaPlayer::LoadedMedia)
        player->play();
}

void MessagesPanel::showPlayButtonState(bool playing)
{
    const QList<int> rows = audioFileRows();
    if (currentMessage < 0 || currentMessage >= rows.size())
        return;
    auto *chooser = qobject_cast<CvnAudioFileChooser *>(widget(rows.at(currentMessage)));
    if (!chooser)
        return;
    chooser->playButton->setIcon(VWidgets::fileIcon(playing ? QStringLiteral(":images/stop")
                                                            : QStringLiteral(":images/play")));
    chooser->playButton->setToolTip(playing ? QStringLiteral("Click to stop the playing of this alert.")
                                            : QStringLiteral("Click to play this alert."));
}

void MessagesPanel::playerStateChanged(const QMediaPlayer::State &state)
{
    LOG_TRACE(QStringLiteral("QMediaPlayer::%1").arg(stateKey(state)));
    if (state == QMediaPlayer::PlayingState) {
        showPlayButtonState(true);
    } else if (state == QMediaPlayer::StoppedState) {
        player->clearFileName();
        showPlayButtonState(false);
    }
}

void MessagesPanel::filenameChanged(const int &row)
{
    const auto *chooser = qobject_cast<const CvnAudioFileChooser *>(widget(row));
    CvnWav *wave = wavObjectForRow(row);
    if (!wave)
        return;
    const QString name = chooser ? chooser->fileName() : QString();
    if (name.isEmpty()) {
        wave->clear();
        return;
    }
    wave->importFile(name);
    messageFolder = QFileInfo(name).absolutePath();
}

void MessagesPanel::playButtonClicked(const int &row)
{
    if (player->isPlaying()) {
        player->stop();
        return;
    }
    const QList<int> rows = audioFileRows();
    if (rows.isEmpty())
        return;
    playMessage(row - rows.first());
}

void MessagesPanel::uploadButtonClicked(const int &)
{
}

void MessagesPanel::downloadButtonClicked(const int &)
{
}

void MessagesPanel::playStop()
{
    player->stop();
}

QList<int> MessagesPanel::audioFileRows() const
{
    return {};
}

QList<int> MessagesPanel::phones1MessageLevelRows() const
{
    return {};
}

QList<int> MessagesPanel::phones2MessageLevelRows() const
{
    return {};
}

CvnWav *MessagesPanel::wavObjectForRow(const int &row) const
{
    const QList<int> rows = audioFileRows();
    if (rows.isEmpty())
        return nullptr;
    const int position = row - rows.first();
    const QList<CvnWav *> waves = waveObjects();
    return position >= 0 && position < waves.size() ? waves.at(position) : nullptr;
}

QList<CvnWav *> MessagesPanel::waveObjects() const
{
    return {};
}

QString MessagesPanel::pinConfigPanelDescription() const
{
    return QStringLiteral("Panel description not set in pinConfigPanelDescription()");
}

QString MessagesPanel::pinConfigPanelName() const
{
    return QStringLiteral("Panel name not set in pinConfigPanelName()");
}

void MessagesPanel::readSettings()
{
    readMessageFolder();
}

void MessagesPanel::saveSettings()
{
    saveMessageFolder();
}

void MessagesPanel::readMessageFolder()
{
    VSettings settings;
    settings.beginGroup(objectName());
    messageFolder = settings.value(FolderKey, VCore::programPath(QStringLiteral("alerts"))).toString();
    settings.endGroup();
}

void MessagesPanel::saveMessageFolder()
{
    VSettings settings;
    settings.beginGroup(objectName());
    settings.setValue(FolderKey, messageFolder);
    settings.endGroup();
}
