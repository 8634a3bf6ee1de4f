// Not a test: grabs pictures of the front panels of the NVG variants, as the products build them,
// to look at: the VA39-N01, VA39-N11, VA39-N70 and VA39-070, then as many of the VA39-N02,
// VA39-N22, VA39-N42, VA39-N43 and VA39-N60 as pictures are named.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39nvgshots
//       n01.png n11.png n70.png 070.png n02.png n22.png n42.png n43.png n60.png   (one line)
#include "testentry.h"

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "panelshots.h"
#include "productstreemodel.h"
#include "programfolder.h"
#include "sectionpanel.h"
#include "va39001.h"

#include <iterator>
#include <memory>

namespace {

const QSize NvgShotFrontSize(1100, 720);
const char *const NvgShotClasses[] = {"Va39N01", "Va39N11", "Va39N70", "Va39070", "Va39N02",
                                      "Va39N22", "Va39N42", "Va39N43", "Va39N60"};
const int NvgShotFirstCount = 4;

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files =
        CorvaneTest::shotFiles(argc, argv, NvgShotFirstCount,
                               "va39nvgshots <n01.png> <n11.png> <n70.png> <070.png> [<n02.png> ... <n60.png>]");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va39n70/va39n70.dat"),
                                                QStringLiteral("products/va39070/va39070.dat"),
                                                QStringLiteral("products/va39060/va39060.dat")}))
        return 1;

    // The catalogue registers the product classes by name, as the program does at start.
    ProductsTreeModel catalogue;
    catalogue.refresh();
    bool saved = true;
    const int count = qMin(files.size(), int(std::size(NvgShotClasses)));
    for (int i = 0; i < count; ++i) {
        CvnProduct *product = CvnProduct::createProduct(NvgShotClasses[i]);
        if (!product)
            return 1;
        product->model->newFile();
        saved = CorvaneTest::saveShot(product->panels.value(Va39001::FrontPanelId), NvgShotFrontSize, files.at(i))
                && saved;
        CvnProduct::destroyProduct(product);
    }
    return saved ? 0 : 1;
}
