/*
 * Keeps the one shared audio systems table, which the first instance() call creates and reads.
 */
#include "audiosystemsmodel.h"

namespace {

AudioSystemsModel *s_audioSystemsInstance = nullptr;

const char *const FileName = "corvanedat/audiosystems.csv";

} // namespace

AudioSystemsModel::AudioSystemsModel(QObject *parent) : BaseAudioSystemsModel(parent)
{
    setObjectName(QStringLiteral("AudioSystemsModel"));
}

AudioSystemsModel *AudioSystemsModel::instance()
{
    if (!s_audioSystemsInstance) {
        s_audioSystemsInstance = new AudioSystemsModel;
        s_audioSystemsInstance->readTable(QLatin1String(FileName));
    }
    return s_audioSystemsInstance;
}

// Pointers obtained from instance() are invalid afterwards; the next instance() call reads the
// file again.
void AudioSystemsModel::destroyInstance()
{
    delete s_audioSystemsInstance;
    s_audioSystemsInstance = nullptr;
}

