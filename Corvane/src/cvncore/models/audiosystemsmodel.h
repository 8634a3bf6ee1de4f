#pragma once

#include "baseaudiosystemsmodel.h"
#include "cvncore_export.h"

// The table in "corvanedat/audiosystems.csv", one per process, read when first asked for.
class CVNCORE_EXPORT AudioSystemsModel : public BaseAudioSystemsModel
{
    Q_OBJECT

public:
    explicit AudioSystemsModel(QObject *parent = nullptr);

    static AudioSystemsModel *instance();
    static void destroyInstance();
};
