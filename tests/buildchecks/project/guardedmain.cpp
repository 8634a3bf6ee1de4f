// Prints the class names of the library's meta-objects.
#include "panel.h"

#include <cstdio>

int main()
{
    Panel panel;
    std::printf("%s %s\n", panel.metaObject()->className(), panel.guarded()->metaObject()->className());
    return 0;
}
