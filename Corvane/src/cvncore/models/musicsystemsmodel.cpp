/*
 * Keeps one shared table of music systems, created and filled from its CSV file by the first
 * instance call. Cell handling is left to BaseAudioSystemsModel.
 */
#include "musicsystemsmodel.h"

namespace {

MusicSystemsModel *s_musicSystemsInstance = nullptr;

const char *const MusicSystemsFileName = "corvanedat/musicsystems.csv";

} // namespace

MusicSystemsModel::MusicSystemsModel(QObject *parent) : BaseAudioSystemsModel(parent)
{
    setObjectName(QStringLiteral("MusicSystemsModel"));
}

MusicSystemsModel *MusicSystemsModel::instance()
{
    if (!s_musicSystemsInstance) {
        s_musicSystemsInstance = new MusicSystemsModel;
        s_musicSystemsInstance->readTable(QLatin1String(MusicSystemsFileName));
    }
    return s_musicSystemsInstance;
}

void MusicSystemsModel::destroyInstance()
{
    // Pointers that callers obtained from instance earlier are dangling after this.
    delete s_musicSystemsInstance;
    s_musicSystemsInstance = nullptr;
}

