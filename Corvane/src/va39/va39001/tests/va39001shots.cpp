// Not a test: grabs the VA39-001 front panel with its legends and two section panels to
// pictures to look at.   va39001shots <front.png> <section1.png> <section2.png>
// Reads the level tables from the program folder the build assembles (CORVANE_STAGE_DIR).
#include "programfolder.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "va39001frontpanel.h"
#include "va39001model.h"
#include "va39001sectionpanels.h"
#include "va39001widgets.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!StagedFiles::installLevelTables())
        return 1;
    RtsFile::instance()->openFiles();

    Va39001Model model;
    model.afterCreated();
    Va39001Widgets widgets(&model);
    model.newFile();

    Va39001FrontPanel front(&widgets);
    front.init();
    front.resize(1040, 680);
    front.show();
    RxvrsPanel receive(&widgets);
    receive.init();
    receive.resize(900, 760);
    receive.show();
    MusicPanel music(&widgets);
    music.init();
    music.resize(900, 520);
    music.show();
    for (int i = 0; i < 10; ++i)
        app.processEvents();
    const bool saved = front.grab().save(QString::fromLocal8Bit(argv[1])) &&
                       receive.grab().save(QString::fromLocal8Bit(argv[2])) &&
                       music.grab().save(QString::fromLocal8Bit(argv[3]));
    return saved ? 0 : 1;
}
