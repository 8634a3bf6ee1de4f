// Prints the class name of the library's meta-object, if it has one yet.
#include "laterclass.h"

#include <cstdio>

int main()
{
    std::printf("%s\n", laterClass());
    return 0;
}
