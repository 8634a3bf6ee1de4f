/*
 * Compares the pointer with null and never dereferences it, so no CvnCom member is used.
 */
#include "cvnproduct.h"
#include "cvncom.h"

bool unlinkedLink(const CvnCom *link)
{
    return link != nullptr;
}
