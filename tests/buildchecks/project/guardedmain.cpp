// Prints the class names of the library's meta-objects.
#include "panelclasses.h"

int main()
{
    printPanelClasses();
    return 0;
}
