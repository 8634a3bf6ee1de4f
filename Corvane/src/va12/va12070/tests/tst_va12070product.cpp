// The VA12-070 product without a link: the VA12-001's seventeen panels with its own faceplate and
// sheets, its pictures, and the VA12-001's product control.
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "connectormapwidget.h"
#include "cvnoptions.h"
#include "productptr.h"
#include "setuppicture.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va12001.h"
#include "va12001remotecontrol.h"
#include "va12001virtualpanel.h"
#include "va12070.h"
#include "va12070connectormappanel.h"
#include "va12070frontpanel.h"
#include "va12070model.h"

#include <QAction>
#include <QGraphicsPixmapItem>

#include <memory>
#endif

namespace {

using Va12070ProductPtr = CorvaneTest::ProductPtr<>;

// An unknown name gives a null pixmap and so a null image, which the caller can test for. Images
// are used because they can be compared by content with == and !=.
QImage va12070Picture(const QString &name)
{
    return QPixmap(name).toImage();
}

} // namespace

// The product in m_product is created once and shared by all tests, so a test that needs other
// options, such as a port number, builds a product of its own.
class tst_Va12070Product : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panels_theVa12001sWithItsFaceAndSheets();
    void pictures_itsOwn();
    void createPanel_outsideTheSetAddsNone_data();
    void createPanel_outsideTheSetAddsNone();
    void productControl_theVa12001s();

private:
    // A plain pointer, owned by this class and deleted in cleanupTestCase(); g_cvnOptions only
    // refers to it.
    CvnOptions *m_options = nullptr;
    Va12070ProductPtr m_product;
};

void tst_Va12070Product::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    m_options = new CvnOptions(QStringList());
    // Set before the product is created, since creation takes the control port from the options,
    // as productControl_theVa12001s() shows.
    g_cvnOptions = m_options;
    // The temporary Va12070 serves only as a factory and is gone at the end of the statement;
    // create() returns a separate object, which m_product takes over.
    m_product.reset(Va12070().create());
    QVERIFY(m_product);
}

// The product goes first, while the options are still there. The global pointer is cleared before
// the delete so that it does not dangle.
void tst_Va12070Product::cleanupTestCase()
{
    m_product.reset();
    g_cvnOptions = nullptr;
    delete m_options;
}

void tst_Va12070Product::panels_theVa12001sWithItsFaceAndSheets()
{
    const Va12070ProductPtr &product = m_product;
    // A complete VA12-001 serves as the reference for the panels that the VA12-070 takes over.
    const Va12070ProductPtr base(Va12001().create());
    QVERIFY(qobject_cast<Va12070 *>(product.get()));
    QVERIFY(qobject_cast<Va12070Model *>(product->model));
    QCOMPARE(product->objectName(), QStringLiteral("VA12-070"));
    QCOMPARE(product->model->rowCount(), 176);
    QVERIFY(product->isProgrammable());
    QCOMPARE(product->panelCount(), 17);
    QCOMPARE(product->panels.size(), 17);
    QCOMPARE(base->panels.size(), 17);
    for (int id = 0; id < 17; ++id) {
        // Two ids expect the VA12-070's own classes; the other fifteen expect whatever class the
        // VA12-001 has in that place.
        const QByteArray expected = id == Va12001::FrontPanelId          ? QByteArray("Va12070FrontPanel")
                                    : id == Va12001::ConnectorMapPanelId ? QByteArray("Va12070ConnectorMapPanel")
                                                                         : QByteArray(base->panels.at(id)->metaObject()->className());
        // Compares exact class names, because qobject_cast to a VA12-001 panel class would also
        // accept a class derived from it.
        QCOMPARE(QByteArray(product->panels.at(id)->metaObject()->className()), expected);
        QCOMPARE(product->panels.at(id)->objectName(), base->panels.at(id)->objectName());
    }
    auto *front = qobject_cast<Va12070FrontPanel *>(product->panels.at(Va12001::FrontPanelId));
    QVERIFY(front);
    QCOMPARE(front->backgroundPixmapName(), QStringLiteral(":/images/VA12-070 Faceplate"));
    QCOMPARE(front->legendLineY, (QList<int>{108, 248, 262, 366}));
    auto *sheets = qobject_cast<Va12070ConnectorMapPanel *>(product->connectorMapPanel());
    QVERIFY(sheets);
    // Both ways to the sheets, by accessor and by list position, have to lead to the same object.
    QCOMPARE(product->panels.at(Va12001::ConnectorMapPanelId), sheets);
    QCOMPARE(sheets->connectorMaps.size(), 12);
    for (const ConnectorMapWidget *sheet : qAsConst(sheets->connectorMaps)) {
        QCOMPARE(sheet->drawing, QStringLiteral("va12070"));
        QCOMPARE(sheet->family, QStringLiteral("Va12"));
        QCOMPARE(sheet->revision, QStringLiteral("REV A"));
    }
    auto *virtualPanel = qobject_cast<Va12001 *>(product.get())->virtualPanel();
    QVERIFY(virtualPanel);
    QCOMPARE(product->panels.at(Va12001::VirtualPanelId), virtualPanel);
}

void tst_Va12070Product::pictures_itsOwn()
{
    const Va12070ProductPtr &product = m_product;
    const QImage setup1 = va12070Picture(QStringLiteral(":/images/VA12-070 Setup1"));
    const QImage control = va12070Picture(QStringLiteral(":/images/VA12-070 Product Control"));
    const QImage picture = va12070Picture(QStringLiteral(":/images/VA12-070"));
    const QImage face = va12070Picture(QStringLiteral(":/images/VA12-070 Faceplate"));
    // Has to come before the comparisons below: a missing picture would be a null image, and that
    // differs from the VA12-001's picture too.
    for (const QImage &image : {setup1, control, picture, face})
        QVERIFY(!image.isNull());
    // Its pictures, not the VA12-001's.
    QVERIFY(face != va12070Picture(QStringLiteral(":/images/VA12-001 Faceplate")));
    QVERIFY(control != va12070Picture(QStringLiteral(":/images/VA12-001 Product Control")));
    QCOMPARE(product->model->renderingPixMapName(), QStringLiteral("VA12-070"));

    // Looks at what the panel really shows, so a picture that exists but is not used by the panel
    // is caught as well.
    QCOMPARE(CorvaneTest::setupPictureShown(product->panels.at(Va12001::Setup1PanelId)).toImage(), setup1);
    SectionPanel *setupControl = product->panels.at(Va12001::SetupControlPanelId);
    QCOMPARE(setupControl->objectName(), QStringLiteral("setupcontrolpanel"));
    QCOMPARE(CorvaneTest::setupPictureShown(setupControl).toImage(), control);
}

void tst_Va12070Product::createPanel_outsideTheSetAddsNone_data()
{
    QTest::addColumn<int>("id");
    // With ids 0 to 16 in use, 17 is the first one past the end and -1 the first one below the
    // start.
    QTest::newRow("17") << 17;
    QTest::newRow("-1") << -1;
}

void tst_Va12070Product::createPanel_outsideTheSetAddsNone()
{
    QFETCH(int, id);
    // The shared product already has its 17 panels, so an unchanged count means that nothing was
    // added.
    m_product->createPanel(id);
    QCOMPARE(m_product->panels.size(), 17);
}

void tst_Va12070Product::productControl_theVa12001s()
{
    const Va12070ProductPtr &product = m_product;
    auto *va12 = qobject_cast<Va12001 *>(product.get());
    QVERIFY(qobject_cast<Va12001RemoteControl *>(va12->remoteControl()));
    // Being a child of the product, the remote control is deleted along with it.
    QCOMPARE(va12->remoteControl()->parent(), product.get());
    QCOMPARE(va12->virtualPanel()->enableRemoteControlAction->text(),
             QStringLiteral("Set Product Control Port in Options menu."));

    // The port is 7 only while withPort is created and goes back to 0 at once, so the shared
    // options are left without a port. The text still names COM7 afterwards, which shows that it
    // was settled during creation.
    m_options->setComPort2Number(7);
    const Va12070ProductPtr withPort(Va12070().create());
    m_options->setComPort2Number(0);
    QCOMPARE(qobject_cast<Va12001 *>(withPort.get())->virtualPanel()->enableRemoteControlAction->text(),
             QStringLiteral("Enable Product Control on COM7"));
}

CORVANE_TEST_MAIN(tst_Va12070Product)
#include "tst_va12070product.moc"
