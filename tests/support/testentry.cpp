/*
 * Maps short names to the entry points of test classes and tools, and starts the one the command
 * line names. Static TestRegistration objects fill the map before main() runs, so a lookup finds
 * whatever was linked into the executable. Apart from that, AnimationsRunOut puts its own
 * timer-based driver under Qt's animations for the length of a run, and its destructor spins the
 * event loop until they have stopped and their deferred deletions are done.
 */
#include "testentry.h"

#include <QAbstractAnimation>
#include <QAbstractEventDispatcher>
#include <QBasicTimer>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QTimerEvent>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace CorvaneTest {

namespace {

std::map<std::string, TestEntry> &registry()
{
    // Built on first use: registrations run during static initialisation, whose order across
    // source files is not fixed, so a plain global might not exist yet.
    static std::map<std::string, TestEntry> entries;
    return entries;
}

// ".../tst_vhex.cpp" -> "vhex"
std::string testName(const char *sourceFile)
{
    std::string name(sourceFile);
    // The folder goes first, so that a dot in a folder name cannot be taken for the suffix. A name
    // without slash, dot or prefix passes unchanged, which lets argv[0] of a tool go through here
    // too.
    const std::string::size_type slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const std::string::size_type dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    if (name.compare(0, 4, "tst_") == 0)
        name.erase(0, 4);
    return name;
}

} // namespace

TestRegistration::TestRegistration(const char *sourceFile, TestEntry entry)
{
    // emplace() keeps the first entry of a name; a second one is reported but not stored.
    if (!registry().emplace(testName(sourceFile), entry).second)
        std::fprintf(stderr, "Test class of %s registered twice\n", sourceFile);
}

int runRegisteredTest(int argc, char *argv[])
{
    if (argc > 1) {
        const auto found = registry().find(argv[1]);
        if (found != registry().end()) {
            // Drops the class name: {"tests", "vhex", "-v2"} reaches the entry as {"tests", "-v2"}
            // with argc 2.
            argv[1] = argv[0];
            return found->second(argc - 1, argv + 1);
        }
    }
    std::fprintf(stderr, "Usage: %s <test class> [QtTest options]\nTest classes:\n", argv[0]);
    for (const auto &entry : registry())
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 2;
}

int runRegisteredTool(int argc, char *argv[])
{
    const auto found = registry().find(testName(argv[0]));
    if (found != registry().end())
        return found->second(argc, argv);
    // Started under its own name, the executable takes the tool from argv[1], and the arguments
    // are shifted as for a test.
    if (argc > 1 && registry().count(argv[1]) > 0)
        return runRegisteredTest(argc, argv);
    std::fprintf(stderr,
                 "Usage: <tool> [arguments], through the link named after it,\n"
                 "   or: %s <tool> [arguments]\nTools:\n",
                 argv[0]);
    for (const auto &entry : registry())
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 2;
}

// Ticks the animations as Qt's own driver does, and says when none runs any more.
class AnimationTicker : public QAnimationDriver
{
public:
    static constexpr int TickMs = 16;

protected:
    void start() override
    {
        QAnimationDriver::start();
        m_timer.start(TickMs, Qt::PreciseTimer, this);
    }

    void stop() override
    {
        // The base class emits stopped(), which the wait in ~AnimationsRunOut() listens for.
        m_timer.stop();
        QAnimationDriver::stop();
    }

    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() == m_timer.timerId())
            advance();
        else
            QAnimationDriver::timerEvent(event);
    }

private:
    QBasicTimer m_timer;
};

AnimationsRunOut::AnimationsRunOut() : m_ticker(new AnimationTicker)
{
    m_ticker->install();
}

AnimationsRunOut::~AnimationsRunOut()
{
    // Qt's animations last well under a second; a stuck one must not hold the run.
    constexpr int LongestWaitMs = 5000;
    // Bounds the whole wait: ten passes of at most 5 s each.
    constexpr int MostPasses = 10;
    // An animation joins the timer by queued calls and, its widget gone, stops at the timer's next
    // tick and deletes itself through the event loop: run both until nothing is left to do.
    for (int pass = 0; pass < MostPasses; ++pass) {
        QCoreApplication::processEvents();
        if (m_ticker->isRunning()) {
            QEventLoop loop;
            QObject::connect(m_ticker, &QAnimationDriver::stopped, &loop, &QEventLoop::quit);
            QTimer::singleShot(LongestWaitMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // processEvents() leaves deleteLater() requests made outside an event loop pending, so
        // they are delivered here explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        if (!m_ticker->isRunning() && !(dispatcher && dispatcher->hasPendingEvents()))
            break;
    }
    m_ticker->uninstall();
    delete m_ticker;
}

} // namespace CorvaneTest
