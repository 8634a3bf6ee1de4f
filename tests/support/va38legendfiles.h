#pragma once

// Legends of a VA38 product of either board revision made on its front panel or by a read, saved
// to a data file and opened again in products made afresh. Header only: its users link the
// VA38-001 plug-in and the product's own.

#include "cvnbuttonlegend.h"
#include "cvnproductwidgets.h"
#include "devicecommand.h"
#include "frontpanel.h"
#include "graphicsview.h"
#include "legendclicks.h"
#include "modalanswerer.h"
#include "productinterface.h"
#include "va38001.h"
#include "va38001model.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QDir>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QList>
#include <QSet>
#include <QTest>
#endif

#include <memory>
#include <utility>

namespace CorvaneTest {

// The rows whose values differ between a model read from a file and the one saved to it,
// leaving out those skipped.
inline QStringList va38FileDifferences(const CvnModel *read, const CvnModel *saved, const QSet<int> &skipped)
{
    QStringList rows;
    for (int row = 0; row < saved->rowCount(); ++row) {
        const QString theirs = read->data(read->index(row, 0), Qt::EditRole).toString();
        const QString ours = saved->data(saved->index(row, 0), Qt::EditRole).toString();
        if (theirs != ours && !skipped.contains(row))
            rows << QStringLiteral("%1: '%2' for '%3'").arg(row).arg(theirs, ours);
    }
    return rows;
}

// FirstRevision and SecondRevision: the product's classes of board revisions 1 and 2.
template <typename FirstRevision, typename SecondRevision>
struct Va38LegendFiles
{
    static std::unique_ptr<Va38001> product(int revision)
    {
        std::unique_ptr<Va38001> made;
        if (revision == 2)
            made = std::make_unique<SecondRevision>();
        else
            made = std::make_unique<FirstRevision>();
        made->afterCreated();
        return made;
    }

    // The product as a read of a unit whose chips all hold filler leaves it.
    static std::unique_ptr<Va38001> readOfFilledUnit(int revision, int filler)
    {
        auto read = product(revision);
        for (DeviceCommand *command : read->productInterface->readCommands()) {
            if (command->responseBytes() > 0)
                command->setRxData(QByteArray(command->responseBytes(), char(filler)));
        }
        read->afterRead();
        return read;
    }

    // Legends typed on the front panel with New... (row and text, confirmed with key), then the
    // levels of levelRows moved; saved and opened again as checkReopened() says.
    static void newLegendsSavedAndReopened(int revision, int key, const QList<std::pair<int, QString>> &typed,
                                           const QList<int> &levelRows)
    {
        const auto made = product(revision);
        auto *front = qobject_cast<FrontPanel *>(made->panels.at(2));
        QVERIFY(front);
        front->resize(1100, 600);
        front->show();
        QVERIFY(QTest::qWaitForWindowExposed(front));
        QAbstractItemModel *values = made->model;
        for (const auto &legend : typed) {
            auto *button = qobject_cast<CvnButtonLegend *>(made->widgets->widget(legend.first));
            QVERIFY(button);
            QVERIFY2(typeNewLegend(front->view, button, front->proxies.value(legend.first), legend.second, key),
                     qPrintable(QString::number(legend.first)));
            const QString shown = legend.second.trimmed().isEmpty() ? legend.second : legend.second.leftJustified(4);
            QTRY_COMPARE(values->data(values->index(legend.first, 0), Qt::EditRole).toString(), shown);
        }
        front->hide();
        for (const int row : levelRows) {
            const QStringList levels = values->data(values->index(row, 0), CvnModel::LookupValuesRole).toStringList();
            const QString now = values->data(values->index(row, 0), Qt::EditRole).toString();
            QVERIFY(levels.size() > 3);
            const QString level = levels.at(1 + row % 3) == now ? levels.at(2 + row % 3) : levels.at(1 + row % 3);
            QVERIFY(values->setData(values->index(row, 0), level, Qt::EditRole));
        }
        savedAndReopened(*made, revision, QStringLiteral("files/newlegends.cvn"));
    }

    // Saved to the program folder's file, then checkReopened().
    static void savedAndReopened(Va38001 &saved, int revision, const QString &file)
    {
        const QString path = VCore::programPath(file);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(saved.writeFile(path));
        checkReopened(saved, revision, path);
    }

    // The saved file opens in products made afresh, by the window's reading and by the
    // whole-file one, as the same model, with no box; the saving product knows the file holds its
    // data. A value the file check refuses (a read's byte outside a row's choices: pins, routing)
    // is left to that check: only its key may be refused, and only the rows of the pins and the
    // expander (from row 102 on, which follow the refused ones) may differ; the legends, radios,
    // levels and simulcast rows come back.
    static void checkReopened(const Va38001 &saved, int revision, const QString &path)
    {
        QVERIFY(saved.model->fileHoldsCurrentData(path));
        QSet<int> refusable;
        QStringList refusableKeys;
        for (int row = 0; row < saved.model->rowCount(); ++row) {
            if (!saved.model->takesValue(row, saved.model->currentValue(row).toString())) {
                refusable.insert(row);
                refusableKeys << saved.model->headerData(row, Qt::Vertical).toString();
            }
        }
        if (!refusable.isEmpty()) {
            for (int row = Va38001Model::PaxAssignmentRow; row < saved.model->rowCount(); ++row)
                refusable.insert(row);
        }
        ModalAnswerer answer(QMessageBox::Ok);
        const auto read = product(revision);
        QVERIFY(read->model->readFile(path));
        QStringList differences = va38FileDifferences(read->model, saved.model, refusable);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String("; "))));
        QCOMPARE(answer.answered(), !refusable.isEmpty());

        const auto whole = product(revision);
        QStringList refused;
        QCOMPARE(whole->model->readWholeFile(path, &refused), refusable.isEmpty());
        for (const QString &key : qAsConst(refused))
            QVERIFY2(refusableKeys.contains(key), qPrintable(key));
        if (refusable.isEmpty()) {
            differences = va38FileDifferences(whole->model, saved.model, refusable);
            QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String("; "))));
        }
    }
};

} // namespace CorvaneTest
