#pragma once

// A button legend on a front panel's view worked as a user does: its list opened by a click on the
// legend's text, an entry of the list picked by a click on it in the view. Header only: its users
// link cvnwidgets.

#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "graphicsview.h"
#include "modalanswerer.h"

#ifndef Q_MOC_RUN
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#endif

namespace CorvaneTest {

// The proxy holds the legend's list on the view. False when the list did not show.
inline bool openLegendList(GraphicsView *view, CvnButtonLegend *legend, QGraphicsProxyWidget *proxy)
{
    view->centerOn(legend->textItem);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(legend->textItem->sceneBoundingRect().center()));
    return QTest::qWaitFor([proxy] { return proxy->isVisible(); });
}

// The entry of the open list made current, brought into sight and clicked. False when the list
// has no such entry.
inline bool clickLegendEntry(GraphicsView *view, CvnButtonLegend *legend, QGraphicsProxyWidget *proxy,
                             const QString &pick)
{
    QListWidgetItem *entry = legend->listWidget->findItems(pick, Qt::MatchExactly).value(0);
    if (!entry)
        return false;
    legend->listWidget->setCurrentItem(entry);
    const QRect itemRect = legend->listWidget->visualItemRect(entry);
    const QPointF inScene =
        proxy->mapToScene(QPointF(legend->listWidget->viewport()->mapTo(legend->listWidget, itemRect.center())));
    view->ensureVisible(QRectF(inScene, QSizeF(1, 1)));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(inScene));
    return true;
}

// "New..." picked from the legend's open list, the legend typed into the dialog and confirmed with
// the key (Return or Enter); a note the legend brings (one shown twice) is taken with OK. False
// when the dialog was not answered.
inline bool typeNewLegend(GraphicsView *view, CvnButtonLegend *legend, QGraphicsProxyWidget *proxy,
                          const QString &typed, int key)
{
    if (!openLegendList(view, legend, proxy))
        return false;
    ModalAnswerer answer(
        [&typed, key](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                box->button(QMessageBox::Ok)->click();
                return;
            }
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QLineEdit *field = dialog ? dialog->findChild<QLineEdit *>() : nullptr;
            if (!field)
                return;
            field->setFocus();
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key(key));
        },
        2);
    const QString newEntry = QStringLiteral("New...");
    legend->listWidget->scrollToItem(legend->listWidget->findItems(newEntry, Qt::MatchExactly).value(0));
    if (!clickLegendEntry(view, legend, proxy, newEntry))
        return false;
    return QTest::qWaitFor([&answer] { return answer.answered(); });
}

} // namespace CorvaneTest
