#pragma once

#include "baseaudiosystemsmodel.h"
#include "cvncore_export.h"

// The table in "corvanedat/musicsystems.csv", one per process, read when first asked for.
class CVNCORE_EXPORT MusicSystemsModel : public BaseAudioSystemsModel
{
    Q_OBJECT

public:
    explicit MusicSystemsModel(QObject *parent = nullptr);

    static MusicSystemsModel *instance();
    static void destroyInstance();
};
