// corvane-productsim: a simulated product on a pseudo-terminal, for a manual try of the
// program or for tests that start it as a process.

#include "logger.h"
#include "loggerconsoleappender.h"
#include "productsim.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Index 0 is the end the event loop watches and index 1 the end the signal handler writes to. Both
// stay at -1, which is no descriptor, until main() has made the pair, so the handler may only be
// installed after that.
int g_signalPipe[2] = {-1, -1};

// A signal can arrive in the middle of any library call, so the handler does nothing but write(),
// which is allowed there. The byte wakes the notifier in main(), and the actual quitting happens
// in the event loop.
void onSignal(int)
{
    const char byte = 1;
    // The result is taken and dropped, as a handler has no way to report a failed write.
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

// Returns the exit status 2, so that main() can end with "return fail(...)". The text goes to
// stderr and leaves stdout to the lines that name the links.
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
                                  QStringLiteral("Take bytes in and reply at once instead of at the line rate."));
    const QCommandLineOption pieces(QStringLiteral("pieces"),
                                    QStringLiteral("Reply at once, in random pieces (a byte alone at worst)."));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Seed of the random pieces (default 1)."), QStringLiteral("n"));
    const QCommandLineOption writeCycle(QStringLiteral("write-cycle"),
                                        QStringLiteral("Store time of every chip: a chip whose EEPROM or wiper "
                                                       "store was written ignores everything this long (default "
                                                       "each real part's; 0 for none)."),
                                        QStringLiteral("ms"));
    const QCommandLineOption flashMaximum(QStringLiteral("flash-maximum"),
                                          QStringLiteral("SPI flashes take the real part's longest page "
                                                         "program and chip erase (default its typical times)."));
    const QCommandLineOption replacePort(QStringLiteral("replace-port"),
                                         QStringLiteral("Replace a ports/COM<port> link that is already there "
                                                        "(it may name a real adapter)."));
    const QCommandLineOption save(QStringLiteral("save"),
                                  QStringLiteral("Save the image to this file when ending."),
                                  QStringLiteral("file"));
    const QCommandLineOption fault(
        QStringLiteral("fault"),
        QStringLiteral("Inject a fault (drop, corrupt, delay, silence, vanish, insert, duplicate, "
                       "stray, split, late, restart) into the reply after <after> further replies, or "
                       "(commanddrop, commandcorrupt, commanddelay, commandflip) into the command frame "
                       "after <after> further frames (default 0), at byte <byte>, taking <ms>, a flip "
                       "hitting bit <bit> (defaults: the fault's own). Repeatable."),
        QStringLiteral("kind[@after[,byte[,ms[,bit]]]]"));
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
    parser.addOptions({image, folder, port, fast, pieces, seed, writeCycle, flashMaximum, replacePort, save,
                       fault, faultDelay, verbose, controlPort});
    // Ends the process by itself for --help and for unknown options, so the code below sees only a
    // command line that could be parsed.
    parser.process(app);

    auto *console = new LoggerConsoleAppender;
    console->setDetailsLevel(parser.isSet(verbose) ? Logger::Trace : Logger::Info);
    cuteLogger->registerAppender(console);

    // A missing --port gives an empty text, which toInt() refuses just as it refuses "abc", so
    // portOk covers both. "0" is a number and needs the separate range check.
    bool portOk = false;
    const int portNumber = parser.value(port).toInt(&portOk);
    if (!parser.isSet(image) || !parser.isSet(folder) || !portOk || portNumber < 1)
        return fail(QStringLiteral("--image, --program-folder and --port (1 or more) are needed"));

    ProductSim sim;
    if (!sim.loadImage(parser.value(image)))
        return fail(sim.errorString());
    // --pieces wins when --fast is given as well; with neither, the bytes are paced.
    sim.setDelivery(parser.isSet(pieces) ? ProductSim::Pieces
                    : parser.isSet(fast)  ? ProductSim::Fast
                                          : ProductSim::Paced);
    if (parser.isSet(seed))
        sim.setSeed(parser.value(seed).toUInt());
    if (parser.isSet(writeCycle))
        sim.setStoreTime(parser.value(writeCycle).toInt());
    // The simulator keeps these times and sets them on the flashes it already holds, so this works
    // after the image was loaded.
    if (parser.isSet(flashMaximum))
        sim.setFlashBusyTimesMaximum();
    sim.setReplaceLink(parser.isSet(replacePort));
    if (parser.isSet(faultDelay))
        sim.setFaultDelay(parser.value(faultDelay).toInt());
    // Example: "delay@2,,300" splits into "delay" and "2,,300", then into "2", "" and "300". That
    // sets afterReplies to 2 and ms to 300 and leaves atByte and bit as they are in a fresh Spec.
    // These faults go to the product link, not to the control link.
    for (const QString &text : parser.values(fault)) {
        const QStringList parts = text.split(QLatin1Char('@'));
        const QStringList numbers = parts.size() > 1 ? parts.at(1).split(QLatin1Char(',')) : QStringList();
        SimFaults::Spec spec;
        // The limit of four numbers also keeps the index into fields[] within its bounds; a second
        // "@" makes the text invalid.
        bool ok = SimFaults::fromName(parts.at(0), &spec.fault) && parts.size() <= 2 && numbers.size() <= 4;
        // The order of the pointers is the order of the numbers in the option's text, so the two
        // must be changed together.
        int *fields[] = {&spec.afterReplies, &spec.atByte, &spec.ms, &spec.bit};
        // An empty field keeps its default.
        for (int i = 0; ok && i < numbers.size(); ++i) {
            // toInt() clears ok on a bad number, which ends the loop and leads to the error below.
            if (!numbers.at(i).isEmpty())
                *fields[i] = numbers.at(i).toInt(&ok);
        }
        if (!ok)
            return fail(QStringLiteral("bad fault \"%1\"").arg(text));
        sim.injectFault(spec);
    }
    if (!sim.start(parser.value(folder), portNumber)) {
        // Builds the same path as portLink() in productsim.cpp, to see whether an existing link
        // may be the obstacle. isSymLink() is also true for a link whose target is gone. The
        // option is suggested only if it was not given already.
        const QFileInfo entry(QDir(parser.value(folder)).filePath(QStringLiteral("ports/COM%1").arg(portNumber)));
        const bool replaceable = entry.isSymLink() && !parser.isSet(replacePort);
        return fail(sim.errorString() + (replaceable ? QStringLiteral(" (--replace-port)") : QString()));
    }
    std::printf("%s -> %s\n", qPrintable(sim.linkPath()), qPrintable(sim.ptyName()));
    // 0 stands for "use the port from the image". With port 2 in the image, no option gives COM2
    // and --control-port 5 gives COM5. If neither names a port, the control link is not started.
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
    // Stdout is buffered in blocks when it goes to a pipe, so without the flush a test that waits
    // for these lines would not see them while the simulator runs.
    std::fflush(stdout);

    // The pair has to exist before the handlers are installed further down, as they write to it.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return fail(QStringLiteral("cannot watch for signals"));
    // Turns the handler's byte into an ordinary event, so quit() is called from the event loop and
    // not from within a signal.
    QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // The session's signal reaches this thread through its event queue, so one sent since start()
    // is still waiting and is delivered once exec() runs.
    QObject::connect(&sim, &ProductSim::vanished, &app, &QCoreApplication::quit);

    app.exec();
    // Both links are stopped before the image is saved, so that no further command from the
    // program changes the chips in between.
    sim.stop();
    sim.stopControl();
    // A failed save is kept as the exit status instead of returning at once, so that the appender
    // is still removed below.
    int result = 0;
    if (parser.isSet(save) && !sim.saveImage(parser.value(save)))
        result = fail(sim.errorString());
    // The logger must let go of the appender before it is deleted. The simulator is destroyed only
    // after the return, so what its destructor logs no longer reaches this console.
    cuteLogger->removeAppender(console);
    delete console;
    return result;
}
