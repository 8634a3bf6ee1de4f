// Not a test: grabs pictures of the VA17-300 configurable pins page to look at, with every kind
// of trigger: tachometer, thermocouple and 0-5 V first, then discrete and the two 0-100 mV inputs.
//
//   CORVANE_STAGE_DIR=build/stage xvfb-run -a build/tests/va17300shots analog.png mixed.png
//
// Reads the level tables from the program folder the build assembles given by CORVANE_STAGE_DIR.
#include "testentry.h"

#include "panelshots.h"
#include "programfolder.h"
#include "va17300connectorpanel.h"
#include "va17300model.h"
#include "va17300widgets.h"

#include <initializer_list>
#include <utility>

namespace {

const QSize va17300ShotPageSize(1100, 800);

// Rows set in order, through the rules, as a user sets them.
void va17300ShotSet(Va17300Model &model, std::initializer_list<std::pair<int, QVariant>> settings)
{
    for (const auto &setting : settings)
        model.setData(model.index(setting.first, CvnModel::CurrentValueColumn), setting.second, Qt::EditRole);
}

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = CorvaneTest::shotFiles(argc, argv, 2, "va17300shots <analog.png> <mixed.png>");
    if (files.isEmpty())
        return 2;
    CorvaneTest::ProgramFolder folder;
    if (!CorvaneTest::prepareShotProgram(&app, {QStringLiteral("products/va17001/va17001.dat"),
                                                QStringLiteral("products/va17300/va17300.dat")}))
        return 1;

    Va17300Model model;
    model.afterCreated();
    Va17300Widgets widgets(&model);
    model.newFile();
    Va17300ConnectorPanel pins(&widgets);
    pins.init();

    va17300ShotSet(model, {{38, 1}, {44, 998}, {39, 3}, {45, QStringLiteral("500")}, {40, 2}, {43, 1}, {46, 122},
                           {24, 1}});
    bool saved = CorvaneTest::saveShot(&pins, va17300ShotPageSize, files.at(0));
    va17300ShotSet(model, {{38, 0}, {15, 1}, {39, 2}, {45, 51}, {40, 3}, {46, 200}, {24, 0}});
    saved = CorvaneTest::saveShot(&pins, va17300ShotPageSize, files.at(1)) && saved;
    return saved ? 0 : 1;
}
