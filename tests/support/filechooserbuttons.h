#pragma once

// For products whose messages page leaves the upload and download buttons without effect.
// Header only: its users link cvnwidgets and cvnproduct.

#include "cvnaudiofilechooser.h"
#include "cvnmodel.h"
#include "cvnproductwidgets.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>
#endif

namespace CorvaneTest {

// Presses both buttons of the file chooser of each row; fails the calling test when a row has no
// chooser, or when a press changed a value of the model or finished a change.
inline void pressUploadAndDownloadExpectingNoChange(CvnModel &model, CvnProductWidgets &widgets,
                                                    const QList<int> &rows)
{
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy finished(&widgets, &CvnProductWidgets::widgetValueChangeFinished);
    QList<QVariant> before;
    for (int row = 0; row < model.rowCount(); ++row)
        before << model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
    for (const int row : rows) {
        auto *chooser = qobject_cast<CvnAudioFileChooser *>(widgets.widget(row));
        QVERIFY2(chooser, qPrintable(QString::number(row)));
        emit chooser->uploadButtonClicked(row);
        emit chooser->downloadButtonClicked(row);
    }
    QCOMPARE(changes.count(), 0);
    QCOMPARE(finished.count(), 0);
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::EditRole), before.at(row));
}

} // namespace CorvaneTest
