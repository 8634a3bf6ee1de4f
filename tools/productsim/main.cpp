// corvane-productsim: a simulated product on a pseudo-terminal, for a manual try of the
// program or for tests that start it as a process.

#include "logger.h"
#include "loggerconsoleappender.h"
#include "productsim.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

int fail(const QString &message)
{
    std::fprintf(stderr, "corvane-productsim: %s\n", qPrintable(message));
    return 2;
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvane-productsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulates a product (SC18IM700 bridge and its chips) on a pseudo-terminal linked as "
        "<program folder>/ports/COM<port>."));
    parser.addHelpOption();
    const QCommandLineOption image(QStringLiteral("image"), QStringLiteral("Product image file."),
                                   QStringLiteral("file"));
    const QCommandLineOption folder(QStringLiteral("program-folder"),
                                    QStringLiteral("Program folder that gets ports/COM<port>."),
                                    QStringLiteral("dir"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("COM port number."),
                                  QStringLiteral("n"));
    const QCommandLineOption fast(QStringLiteral("fast"),
                                  QStringLiteral("Reply at once instead of at the line rate."));
    const QCommandLineOption save(QStringLiteral("save"),
                                  QStringLiteral("Save the image to this file when ending."),
                                  QStringLiteral("file"));
    const QCommandLineOption fault(
        QStringLiteral("fault"),
        QStringLiteral("Inject a fault (drop, corrupt, delay, silence, vanish) into the reply "
                       "after <after> further replies (default 0). Repeatable."),
        QStringLiteral("kind[@after]"));
    const QCommandLineOption faultDelay(QStringLiteral("fault-delay"),
                                        QStringLiteral("Delay of the delay fault (default 5000)."),
                                        QStringLiteral("ms"));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Log every byte received and sent."));
    const QCommandLineOption controlPort(
        QStringLiteral("control-port"),
        QStringLiteral("COM port number of the control link, for an image with a \"control\" "
                       "bridge (default: the image's \"port\")."),
        QStringLiteral("n"));
    parser.addOptions({image, folder, port, fast, save, fault, faultDelay, verbose, controlPort});
    parser.process(app);

    auto *console = new LoggerConsoleAppender;
    console->setDetailsLevel(parser.isSet(verbose) ? Logger::Trace : Logger::Info);
    cuteLogger->registerAppender(console);

    bool portOk = false;
    const int portNumber = parser.value(port).toInt(&portOk);
    if (!parser.isSet(image) || !parser.isSet(folder) || !portOk || portNumber < 1)
        return fail(QStringLiteral("--image, --program-folder and --port (1 or more) are needed"));

    ProductSim sim;
    if (!sim.loadImage(parser.value(image)))
        return fail(sim.errorString());
    sim.setFast(parser.isSet(fast));
    if (parser.isSet(faultDelay))
        sim.setFaultDelay(parser.value(faultDelay).toInt());
    for (const QString &spec : parser.values(fault)) {
        const QStringList parts = spec.split(QLatin1Char('@'));
        SimFaults::Fault kind;
        bool afterOk = true;
        const int after = parts.size() > 1 ? parts.at(1).toInt(&afterOk) : 0;
        if (!SimFaults::fromName(parts.at(0), &kind) || !afterOk || parts.size() > 2)
            return fail(QStringLiteral("bad fault \"%1\"").arg(spec));
        sim.injectFault(kind, after);
    }
    if (!sim.start(parser.value(folder), portNumber))
        return fail(sim.errorString());
    std::printf("%s -> %s\n", qPrintable(sim.linkPath()), qPrintable(sim.ptyName()));
    int controlNumber = 0;
    if (parser.isSet(controlPort)) {
        bool controlOk = false;
        controlNumber = parser.value(controlPort).toInt(&controlOk);
        if (!controlOk || controlNumber < 1)
            return fail(QStringLiteral("--control-port needs a number from 1"));
    }
    if (controlNumber > 0 || sim.controlPort() > 0) {
        if (!sim.startControl(parser.value(folder), controlNumber))
            return fail(sim.errorString());
        std::printf("%s (control link)\n", qPrintable(sim.controlLinkPath()));
    }
    std::fflush(stdout);

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return fail(QStringLiteral("cannot watch for signals"));
    QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    QObject::connect(&sim, &ProductSim::vanished, &app, &QCoreApplication::quit);

    app.exec();
    sim.stop();
    sim.stopControl();
    int result = 0;
    if (parser.isSet(save) && !sim.saveImage(parser.value(save)))
        result = fail(sim.errorString());
    cuteLogger->removeAppender(console);
    delete console;
    return result;
}
