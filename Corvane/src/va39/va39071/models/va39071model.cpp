#include "va39071model.h"

namespace {

// Buttons without a legend on the VA39-071 faceplate.
const int Va39071BlankLegendRows[] = {8, 11};

} // namespace

Va39071Model::Va39071Model(QObject *parent)
    : Va39090Model(parent)
{
    setObjectName(QStringLiteral("Va39071Model"));
}

QString Va39071Model::productDescription() const
{
    return QStringLiteral("Audio Controller with RX Volume Controls - Dual ICS Inputs");
}

int Va39071Model::modelVersion() const
{
    return 1;
}

QString Va39071Model::productModel() const
{
    return QStringLiteral("VA39-071");
}

QVariant Va39071Model::defaultValue(const int &row) const
{
    for (int blank : Va39071BlankLegendRows) {
        if (row == blank)
            return QString();
    }
    return Va39090Model::defaultValue(row);
}

QVariant Va39071Model::nameDisplayRole(const int &row) const
{
    // No legend names the switch here.
    if (row == MusicRearSelectorRow)
        return QStringLiteral("Configure MUS Switch as Rear Music Selector");
    return Va39090Model::nameDisplayRole(row);
}

QString Va39071Model::icsLevelTableFile() const
{
    return QString::fromLatin1(Va39071LevelTableFile);
}

int Va39071Model::rearMusicSelector() const
{
    return 0;
}
