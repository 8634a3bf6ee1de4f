// Stands in for a test whose child process has a sanitizer finding that the test itself never
// shows: the child's report goes nowhere the test looks, and the test ends well. The launcher
// (run.sh) must fail the run all the same.
//   sanitizer_probe child <clean|leak|overflow|ub>   runs itself as a child, ignores how it ends

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

char *volatile g_lost = nullptr;

int leak()
{
    g_lost = new char[77];
    g_lost = nullptr;
    return 0;
}

// AddressSanitizer's finding: UndefinedBehaviorSanitizer would see the store first (with GCC its
// child reports go to the child's error stream only; see docs/building.md).
__attribute__((no_sanitize("undefined"))) int overflow()
{
    char *bytes = new char[8];
    volatile int at = 8;
    static_cast<volatile char *>(bytes)[at] = 1;
    delete[] bytes;
    return 0;
}

// UndefinedBehaviorSanitizer's finding, which stops the child at once.
int undefinedBehaviour()
{
    volatile int largest = INT_MAX;
    const int past = largest + 1;
    return past < 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "child") == 0) {
        const std::string command = std::string(argv[0]) + " " + argv[2] + " 2>/dev/null";
        const int ignored = std::system(command.c_str());
        (void)ignored;
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "leak") == 0)
        return leak();
    if (argc == 2 && std::strcmp(argv[1], "overflow") == 0)
        return overflow();
    if (argc == 2 && std::strcmp(argv[1], "ub") == 0)
        return undefinedBehaviour();
    return 0;
}
