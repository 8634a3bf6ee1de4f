// Prints the class name of the library's meta-object, if it has one yet.
#include "later.h"

#include <cstdio>

int main()
{
    std::printf("%s\n", qPrintable(laterClass()));
    return 0;
}
