#include "cvnmomentarytoggleswitch.h"

#include "cvnmomentarytoggleswitchpixmapitem.h"

CvnMomentaryToggleSwitch::CvnMomentaryToggleSwitch(const QString &name, const int &row, QWidget *parent)
    : CvnToggleSwitch(name, row, new CvnMomentaryToggleSwitchPixmapItem, parent)
{
}
