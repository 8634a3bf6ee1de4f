#include "musicsystemsmodel.h"

namespace {

MusicSystemsModel *s_instance = nullptr;

const char *const FileName = "corvanedat/musicsystems.csv";

} // namespace

MusicSystemsModel::MusicSystemsModel(QObject *parent) : BaseAudioSystemsModel(parent)
{
    setObjectName(QStringLiteral("MusicSystemsModel"));
}

MusicSystemsModel *MusicSystemsModel::instance()
{
    if (!s_instance) {
        s_instance = new MusicSystemsModel;
        s_instance->readTable(QLatin1String(FileName));
    }
    return s_instance;
}

void MusicSystemsModel::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

