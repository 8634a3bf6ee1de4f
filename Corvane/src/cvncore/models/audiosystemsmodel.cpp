#include "audiosystemsmodel.h"

namespace {

AudioSystemsModel *s_instance = nullptr;

const char *const FileName = "corvanedat/audiosystems.csv";

} // namespace

AudioSystemsModel::AudioSystemsModel(QObject *parent) : BaseAudioSystemsModel(parent)
{
    setObjectName(QStringLiteral("AudioSystemsModel"));
}

AudioSystemsModel *AudioSystemsModel::instance()
{
    if (!s_instance) {
        s_instance = new AudioSystemsModel;
        s_instance->readTable(QLatin1String(FileName));
    }
    return s_instance;
}

void AudioSystemsModel::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

