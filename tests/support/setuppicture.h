#pragma once

// What a product's setup page shows of its picture. A page decodes its picture when it is first
// opened, so the page is opened to look, as a user would.

#include "pixmapwidget.h"
#include "setupsectionpanel.h"

#ifndef Q_MOC_RUN
#include <QLabel>
#include <QPixmap>
#endif

namespace CorvaneTest {

// The picture the page shows once opened; none for a page that is no setup page.
inline QPixmap setupPictureShown(SectionPanel *panel)
{
    auto *setup = qobject_cast<SetupSectionPanel *>(panel);
    const auto *image = setup ? setup->pixMapWidget->findChild<QLabel *>(QStringLiteral("imageLabel")) : nullptr;
    if (!image)
        return QPixmap();
    setup->show();
    const QPixmap shown = image->pixmap(Qt::ReturnByValue);
    setup->hide();
    return shown;
}

} // namespace CorvaneTest
