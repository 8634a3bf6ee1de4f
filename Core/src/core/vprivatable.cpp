/*
 * Deletes the owned object through VPrivate's virtual destructor, so derived destructors run.
 */
#include "vprivatable.h"

VPrivate::~VPrivate() = default;

VPrivatable::VPrivatable(VPrivate *d) : d_ptr(d) {}

VPrivatable::~VPrivatable()
{
    delete d_ptr;
}
