#pragma once

// Header only: the transmit annunciator cases of the products that share the control-link
// routine, given the product, its annunciator's row and the panel action that opens the link.
// Its users link the program's classes, cvnwidgets and the simulator.

#include "abstractremotecontrol.h"
#include "cvnbuttonlegend.h"
#include "cvnproductwidgets.h"
#include "productsim.h"

#include <QAction>
#include <QGraphicsTextItem>
#include <QTest>

namespace CorvaneTest {

namespace ProductControlCases {

constexpr int PollWaitMs = 5000;
constexpr int NoPollMs = 3600 * 1000;
// The control bridge's GPIO port: bit 7 high is the unit transmitting.
constexpr quint8 Transmitting = 0xBF;
constexpr quint8 Idle = 0x3F;

// Before anything has touched the transmit state: a first "not transmitting" changes nothing.
template <class Product>
void firstFalseChangesNothing(Product *product, int row)
{
    auto *legend = qobject_cast<CvnButtonLegend *>(product->widgets->widget(row));
    QVERIFY(legend);
    // The legend's first look is the idle one: only a redraw that did not happen leaves a mark.
    legend->textItem->setHtml(QStringLiteral("<i>%1</i>").arg(legend->text()));
    const QString marked = legend->textItem->toHtml();
    product->onTxActive(false);
    QCOMPARE(legend->textItem->toHtml(), marked);
}

// With the control bridge started: the transmit line polled restyles the annunciator once per
// change, the model keeps its text and an unused legend keeps its look.
template <class Product>
void transmitLineRestylesTheAnnunciator(Product *product, ProductSim &sim, int row, QAction *openControl)
{
    AbstractRemoteControl *control = product->remoteControl();
    // A known state: not transmitting.
    product->onTxActive(true);
    product->onTxActive(false);
    auto *legend = qobject_cast<CvnButtonLegend *>(product->widgets->widget(row));
    QVERIFY(legend);
    product->setData(row, QStringLiteral("A&B"));
    QCOMPARE(legend->text(), QStringLiteral("A&B"));
    openControl->trigger();
    QVERIFY(control->isOpen());

    const auto html = [](const QString &colour) {
        QGraphicsTextItem item;
        item.setHtml(QStringLiteral("<a href='btn' style='font: bold 17px; color: %1; text-decoration: none;'>A&amp;B</a>")
                         .arg(colour));
        return item.toHtml();
    };
    control->setPollInterval(50);
    sim.setControlGpioInputs(Transmitting);
    QTRY_COMPARE_WITH_TIMEOUT(legend->textItem->toHtml(), html(QStringLiteral("#79FF79")), PollWaitMs);
    // Later polls with the line still high draw nothing again.
    legend->textItem->setHtml(QStringLiteral("<i>drawn once</i>"));
    const QString drawnOnce = legend->textItem->toHtml();
    const int polls = sim.controlCounters().bytesReceived;
    QTRY_VERIFY_WITH_TIMEOUT(sim.controlCounters().bytesReceived > polls + 8, PollWaitMs);
    QCOMPARE(legend->textItem->toHtml(), drawnOnce);
    // The engine reports every poll; the same state again is the product's to ignore.
    product->onTxActive(true);
    QCOMPARE(legend->textItem->toHtml(), drawnOnce);
    legend->textItem->setPlainText(QStringLiteral("A&B"));
    sim.setControlGpioInputs(Idle);
    QTRY_COMPARE_WITH_TIMEOUT(legend->textItem->toHtml(), html(QStringLiteral("white")), PollWaitMs);
    control->setPollInterval(NoPollMs);
    // The model keeps its text.
    QCOMPARE(product->model->data(product->model->index(row, 0), Qt::EditRole).toString(), QStringLiteral("A&B"));

    // An unused legend keeps its placeholder look in either state.
    product->setData(row, QStringLiteral("----"));
    const QString placeholder = legend->textItem->toHtml();
    product->onTxActive(true);
    QCOMPARE(legend->textItem->toHtml(), placeholder);
    product->onTxActive(false);
    QCOMPARE(legend->textItem->toHtml(), placeholder);
    openControl->trigger();
    QVERIFY(!control->isOpen());
}

} // namespace ProductControlCases

} // namespace CorvaneTest
