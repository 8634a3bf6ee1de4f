// The VCH3-070 and VCH3-N70 products without a link: their six panels and pictures, their
// model and control-port objects, and which changed rows go to the unit at once.
#ifndef Q_MOC_RUN
#include "connectormapwidget.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "logcapture.h"
#include "productptr.h"
#include "setuppicture.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vch3070.h"
#include "vch3070connectormappanel.h"
#include "vch3070frontpanel.h"
#include "vch3070model.h"
#include "vch3070remotecontrol.h"
#include "vch3070remotemonitor.h"
#include "vch3n70.h"

#include <QAction>
#include <QGraphicsPixmapItem>

#include <memory>
#endif

namespace {

using Vch3070ProductPtr = CorvaneTest::ProductPtr<Vch3070>;

// Makes the product through create() of a temporary object and hands it to the caller in a
// ProductPtr. The result is null when the product is not a Vch3070, so callers check it before
// use. A VCH3-N70 passes the same cast, as it derives from Vch3070.
Vch3070ProductPtr vch3070Make(bool nvg)
{
    CvnProduct *made = nvg ? Vch3N70().create() : Vch3070().create();
    return Vch3070ProductPtr(qobject_cast<Vch3070 *>(made));
}

} // namespace

class tst_Vch3070Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panels_andPictures_data();
    void panels_andPictures();
    void changedRow_knobRowsGoLive_data();
    void changedRow_knobRowsGoLive();

private:
    // Owned by the test: made in initTestCase(), reachable for the products through g_cvnOptions,
    // and deleted in cleanupTestCase().
    CvnOptions *m_options = nullptr;
};

void tst_Vch3070Product::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // The options are in place before the first product is made and stay until the last one is
    // gone.
    m_options = new CvnOptions(QStringList());
    g_cvnOptions = m_options;
}

void tst_Vch3070Product::cleanupTestCase()
{
    // The global is cleared before the object is deleted, so it never points at freed memory.
    g_cvnOptions = nullptr;
    delete m_options;
}

void tst_Vch3070Product::panels_andPictures_data()
{
    QTest::addColumn<bool>("nvg");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<int>("setupPictures"); // setup pages with a picture, from the first
    QTest::newRow("VCH3-070") << false << "VCH3-070" << "vch3070" << 4;
    // The VCH3-N70 has pictures on its first three setup pages and none on the fourth. The drawing
    // names are compared exactly, upper and lower case included.
    QTest::newRow("VCH3-N70") << true << "VCH3-N70" << "Vch3n70" << 3;
}

void tst_Vch3070Product::panels_andPictures()
{
    QFETCH(bool, nvg);
    QFETCH(QString, code);
    QFETCH(QString, drawing);
    QFETCH(int, setupPictures);
    Vch3070ProductPtr product = vch3070Make(nvg);
    QVERIFY(product);
    // The base cast succeeds for both products; this one tells them apart, so each case proves
    // that it got the class it asked for.
    QCOMPARE(bool(qobject_cast<Vch3N70 *>(product.get())), nvg);
    QCOMPARE(product->model->productModel(), code);
    QVERIFY(qobject_cast<Vch3070RemoteControl *>(product->remoteControl));
    QVERIFY(qobject_cast<Vch3070RemoteMonitor *>(product->remoteMonitor));
    // As children of the product, both objects are deleted along with it by QObject.
    QCOMPARE(product->remoteControl->parent(), product.get());
    QCOMPARE(product->remoteMonitor->parent(), product.get());
    QCOMPARE(product->panelCount(), 6);
    // The order is fixed: setup pages at 0 to 3, the front panel at 4, the connector maps at 5.
    // The size check comes before the at() calls that rely on it.
    QCOMPARE(product->panels.size(), 6);

    for (int page = 0; page < 4; ++page) {
        const QPixmap shown = CorvaneTest::setupPictureShown(product->panels.at(page));
        // Pages count from 0, picture names from 1: page 2 shows Setup3. With three pictures, page
        // 3 must show none.
        QCOMPARE(shown.isNull(), page >= setupPictures);
        if (!shown.isNull())
            QCOMPARE(shown.toImage(), QPixmap(QStringLiteral(":/images/%1 Setup%2").arg(code).arg(page + 1)).toImage());
    }
    auto *front = qobject_cast<Vch3070FrontPanel *>(product->panels.at(4));
    QVERIFY(front);
    QCOMPARE(product->frontPanel(), front);
    // Both show the VCH3-070's face.
    QCOMPARE(front->backgroundPixmapName(), QStringLiteral(":/images/VCH3-070 Virtual Panel"));
    QVERIFY(!front->backgroundItem->pixmap().isNull());
    QCOMPARE(front->remoteControlAction->text(), QStringLiteral("Set Product Control Port in Options menu."));

    auto *sheets = qobject_cast<Vch3070ConnectorMapPanel *>(product->panels.at(5));
    QVERIFY(sheets);
    QCOMPARE(product->connectorMapPanel(), sheets);
    QCOMPARE(bool(qobject_cast<Vch3N70ConnectorMapPanel *>(sheets)), nvg);
    QCOMPARE(sheets->connectorMaps.size(), 5);
    for (const ConnectorMapWidget *sheet : qAsConst(sheets->connectorMaps))
        QCOMPARE(sheet->drawing, drawing);

    // The product's picture: the VCH3-N70 shows the VCH3-070's.
    const QImage picture = QPixmap(QStringLiteral(":/images/%1").arg(code)).toImage();
    // Two null images compare equal, so a missing picture has to be ruled out before the
    // comparison.
    QVERIFY(!picture.isNull());
    QCOMPARE(picture, QPixmap(QStringLiteral(":/images/VCH3-070")).toImage());
}

void tst_Vch3070Product::changedRow_knobRowsGoLive_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("logged"); // the class whose line names the row, "" for none
    // The class named is the one that logs the change: Vch3070 for its own knob rows, Vch3001 for
    // the two rows it handles itself. The last two cases expect no line at all.
    for (int row = 38; row <= 45; ++row)
        QTest::addRow("knob row %d", row) << row << "Vch3070";
    QTest::newRow("VCH3-001 RX knob") << 22 << "Vch3001";
    QTest::newRow("XMIT switch") << 35 << "Vch3001";
    QTest::newRow("TX legend") << 21 << "";
    QTest::newRow("lock") << 36 << "";
}

void tst_Vch3070Product::changedRow_knobRowsGoLive()
{
    QFETCH(int, row);
    QFETCH(QString, logged);
    Vch3070ProductPtr product = vch3070Make(false);
    QVERIFY(product);
    CorvaneTest::LogCapture log;
    // The signal is emitted directly in place of a user finishing a change. The log capture
    // already exists, so it sees the line written in response.
    emit product->widgets->widgetValueChangeFinished(row);
    const QString line = QStringLiteral("::onWidgetValueChanged row= %1").arg(row);
    const QStringList lines = log.messages(Logger::Debug).filter(line);
    // Exactly one line is allowed, so a knob row handled by both classes would fail. For row 38
    // the line must contain Vch3070::onWidgetValueChanged row= 38.
    QCOMPARE(lines.size(), logged.isEmpty() ? 0 : 1);
    if (!logged.isEmpty())
        QVERIFY2(lines.constFirst().contains(logged + line), qPrintable(lines.constFirst()));
}

CORVANE_TEST_MAIN(tst_Vch3070Product)
#include "tst_vch3070product.moc"
