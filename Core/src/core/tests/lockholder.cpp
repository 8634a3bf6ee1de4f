// Another program holding a document's lock file, for the document-file tests: locks the file
// named by its argument, writes "locked" to its standard output and keeps the lock until its
// standard input closes.
#include <QCoreApplication>
#include <QLockFile>

#include <cstdio>

namespace {
const int LockWaitMs = 5000;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QLockFile lock(QString::fromLocal8Bit(argv[1]));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(LockWaitMs))
        return 1;
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
