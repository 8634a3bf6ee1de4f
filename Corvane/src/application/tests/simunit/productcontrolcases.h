#pragma once

// Header only: the transmit annunciator cases of the products that share the control-link
// routine, given the product, its annunciator's row and the panel action that opens the link.
// Its users link the program's classes, cvnwidgets and the simulator.

#include "abstractremotecontrol.h"
#include "cvnbuttonlegend.h"
#include "cvncom.h"
#include "cvnproductwidgets.h"
#include "latchingrelaylink.h"
#include "logcapture.h"
#include "productsim.h"

#ifndef Q_MOC_RUN
#include <QAction>
#include <QGraphicsTextItem>
#include <QTest>
#endif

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
// change, the model keeps its text and an unused legend keeps its look; while the unit is silent
// the link's button says so.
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
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), PollWaitMs);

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
    const QString open = openControl->text();
    QVERIFY(open.startsWith(QLatin1String("Close Remote Control on COM")));
    sim.injectControlFault({ProductSim::Silence});
    QTRY_COMPARE_WITH_TIMEOUT(openControl->text(), open + QStringLiteral(" (lost: no answer)"), PollWaitMs);
    sim.clearFaults();
    QTRY_COMPARE_WITH_TIMEOUT(openControl->text(), open, PollWaitMs);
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

// The product's pulse: a command list of the link's own, the steps traced, the stream (each
// expander write followed by its read-back) and the expanders' writes as expected, and the
// drive bytes released on the unit (A0 and AC's I/O control as left).
template <class Product>
void latchingRelaysOnTheLink(Product *product, CvnCom &com, ProductSim &sim, const QStringList &trace,
                             const QByteArray &expected, const QStringList &writes, const QByteArray &a0,
                             const QByteArray &ac)
{
    QList<int> modes;
    QObject watch;
    QObject::connect(&com, &CvnCom::transmittedData, &watch, [&] { modes << int(com.comMode()); });
    CorvaneTest::LogCapture log;
    QVERIFY(product->pulseLatchingRelays());
    QObject::disconnect(&com, nullptr, &watch, nullptr);
    QCOMPARE(com.comMode(), CvnCom::ProtocolMode);
    QVERIFY(!modes.contains(int(CvnCom::DirectMode)));
    QStringList traced;
    for (const CorvaneTest::LogRecord &record : log.records()) {
        if (record.message.contains(QLatin1String("Latching Relay")))
            traced << record.message.trimmed();
    }
    QCOMPARE(traced, trace);
    QVERIFY(sim.received().endsWith(expected));
    QCOMPARE(latchingRelayWrites(sim), writes);
    QCOMPARE(sim.readMemory(0, 0xA0, 0xF2, 2), a0);
    QCOMPARE(sim.readMemory(1, 0xAC, 0xF2, 2), ac);
}

} // namespace ProductControlCases

} // namespace CorvaneTest
