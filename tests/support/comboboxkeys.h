#pragma once

// Choosing an entry of a combo box as a user does, from the keyboard. Header only: its users link
// Qt's test library.

#ifndef Q_MOC_RUN
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#endif

namespace CorvaneTest {

// The box focused, its list opened with F4, moved to the entry with the arrow keys and the entry
// taken with the key given (Return or Enter).
inline void pickComboEntry(QComboBox *box, int entry, Qt::Key take)
{
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_F4);
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    for (int i = box->currentIndex(); i < entry; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    for (int i = box->currentIndex(); i > entry; --i)
        QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, take);
    QTRY_VERIFY(!list->isVisible());
}

} // namespace CorvaneTest
