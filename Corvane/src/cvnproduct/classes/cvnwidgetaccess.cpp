#include "cvnwidgetaccess_p.h"

#include <QObject>
#include <QWidget>

#ifdef CVNPRODUCT_WITH_CVNWIDGETS
#include "cvnwidget.h"
#endif

namespace CvnWidgetAccess {

#ifdef CVNPRODUCT_WITH_CVNWIDGETS

QWidget *asWidget(const CvnWidget *control)
{
    return const_cast<CvnWidget *>(control);
}

int row(const CvnWidget *control)
{
    return control ? control->section() : -1;
}

QString nameLabelText(const CvnWidget *control)
{
    return control ? control->nameLabelText() : QString();
}

QList<CvnWidget *> controlsBelow(const QObject *root)
{
    return root ? root->findChildren<CvnWidget *>() : QList<CvnWidget *>();
}

#else

QWidget *asWidget(const CvnWidget *)
{
    return nullptr;
}

int row(const CvnWidget *)
{
    return -1;
}

QString nameLabelText(const CvnWidget *)
{
    return QString();
}

QList<CvnWidget *> controlsBelow(const QObject *)
{
    return QList<CvnWidget *>();
}

#endif

} // namespace CvnWidgetAccess
