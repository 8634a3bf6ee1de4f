// Not a test: grabs pictures of the VA39-092 and VA39-071 front panels and of the ICS page (in
// R&D mode, with all four sliders), as the products build them, to look at.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va39071shots front092.png front071.png ics.png
//
// Reads the level tables and radios from the program folder the build assembles.
#include "cvnoptions.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "va39071frontpanel.h"
#include "va39071model.h"
#include "va39071widgets.h"
#include "va39090icspanel.h"
#include "va39092frontpanel.h"
#include "va39092model.h"
#include "vcore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

const QSize Va39071ShotFrontSize(1100, 820);
const QSize Va39071ShotPageSize(1000, 600);

bool va39071Shot(SectionPanel *page, const QSize &size, const QString &file)
{
    page->init();
    page->resize(size);
    page->show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    return page->grab().save(file);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: va39071shots <front092.png> <front071.png> <ics.png>\n");
        return 2;
    }
    QStringList files;
    for (int i = 1; i <= 3; ++i)
        files << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    CorvaneTest::ProgramFolder folder;
    bool installed = StagedFiles::installLevelTables();
    for (const char *file : {"products/va39001/va39001-v2.dat", "products/va39090/va39090.dat",
                             "products/va39071/va39071.dat"})
        installed = StagedFiles::install(QString::fromLatin1(file)) && installed;
    if (!installed) {
        std::fprintf(stderr, "The level tables are not in CORVANE_STAGE_DIR.\n");
        return 1;
    }
    QDir::setCurrent(VCore::programFolder());
    g_cvnOptions = new CvnOptions(QStringList(), &app);
    g_cvnOptions->setShowMessages(false);
    g_cvnOptions->setSuperUser(true);
    RtsFile::instance()->openFiles();

    Va39092Model va39092;
    va39092.afterCreated();
    Va39090Widgets va39092Widgets(&va39092);
    va39092.newFile();
    Va39071Model va39071;
    va39071.afterCreated();
    Va39071Widgets va39071Widgets(&va39071);
    va39071.newFile();

    Va39092FrontPanel front092(&va39092Widgets);
    Va39071FrontPanel front071(&va39071Widgets);
    Va39090IcsPanel ics(&va39092Widgets);
    const bool saved = va39071Shot(&front092, Va39071ShotFrontSize, files.at(0))
                       && va39071Shot(&front071, Va39071ShotFrontSize, files.at(1))
                       && va39071Shot(&ics, Va39071ShotPageSize, files.at(2));
    return saved ? 0 : 1;
}
