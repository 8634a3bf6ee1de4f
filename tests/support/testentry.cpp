#include "testentry.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace CorvaneTest {

namespace {

std::map<std::string, TestEntry> &registry()
{
    static std::map<std::string, TestEntry> entries;
    return entries;
}

// ".../tst_vhex.cpp" -> "vhex"
std::string testName(const char *sourceFile)
{
    std::string name(sourceFile);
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
    if (!registry().emplace(testName(sourceFile), entry).second)
        std::fprintf(stderr, "Test class of %s registered twice\n", sourceFile);
}

int runRegisteredTest(int argc, char *argv[])
{
    if (argc > 1) {
        const auto found = registry().find(argv[1]);
        if (found != registry().end()) {
            argv[1] = argv[0];
            return found->second(argc - 1, argv + 1);
        }
    }
    std::fprintf(stderr, "Usage: %s <test class> [QtTest options]\nTest classes:\n", argv[0]);
    for (const auto &entry : registry())
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 2;
}

} // namespace CorvaneTest
