#pragma once

#include <QList>
#include <QString>

class CvnWidget;
class QObject;
class QWidget;

// The few things the framework and the panels read of a row-bound control, in one place, so
// that they build whether or not the controls' library is part of the build yet. Without it no
// control can exist, and these answer as for an empty panel.
namespace CvnWidgetAccess {

QWidget *asWidget(const CvnWidget *control);
int row(const CvnWidget *control);
QString nameLabelText(const CvnWidget *control);
// Every control below root, in child order, depth first.
QList<CvnWidget *> controlsBelow(const QObject *root);

} // namespace CvnWidgetAccess
