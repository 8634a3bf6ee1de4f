// Not a test: grabs the VA39-N32's front panel and its RT page on the receivers, where the name
// boxes stand in front of RT 7, 8 and 10, to look at them (under Xvfb).
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39n32shots front.png rts.png
#include "testentry.h"

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "panelshots.h"
#include "productstreemodel.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va39001.h"

#include <QTabWidget>

namespace {

const QSize N32ShotFrontSize(1100, 720);
const QSize N32ShotRtsSize(1000, 640);

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "va39n32shots <front.png> <rts.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app))
        return 1;
    ProductsTreeModel catalogue;
    catalogue.refresh();
    CvnProduct *product = CvnProduct::createProduct("Va39N32");
    if (!product)
        return 1;
    product->model->newFile();
    bool saved = CorvaneTest::saveShot(product->panels.value(Va39001::FrontPanelId), N32ShotFrontSize, files.at(0));
    SectionPanel *rts = product->panels.value(Va39001::RtsPanelId);
    // The tab of RT 7's selector.
    if (auto *tabs = rts->findChild<QTabWidget *>(QStringLiteral("radiosTabWidget"))) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->widget(tab)->isAncestorOf(product->widgets->widget(27)))
                tabs->setCurrentIndex(tab);
        }
    }
    saved = CorvaneTest::saveShot(rts, N32ShotRtsSize, files.at(1)) && saved;
    CvnProduct::destroyProduct(product);
    return saved ? 0 : 1;
}
