#pragma once

#include "vacore_export.h"

// Base of a widget's private-data object.
class VACORE_EXPORT VPrivate
{
public:
    virtual ~VPrivate();
};

// Root of the private-data pattern: owns the private object it is given.
class VACORE_EXPORT VPrivatable
{
public:
    explicit VPrivatable(VPrivate *d);
    ~VPrivatable();

    VPrivatable(const VPrivatable &) = delete;
    VPrivatable &operator=(const VPrivatable &) = delete;

protected:
    VPrivate *d_ptr;
};
