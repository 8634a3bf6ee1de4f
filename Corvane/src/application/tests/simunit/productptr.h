#pragma once

#include "cvnproduct.h"

#include <memory>

namespace CorvaneTest {

// A product made by the class factory, destroyed as the program destroys it.
struct ProductDestroyer
{
    void operator()(CvnProduct *product) const { CvnProduct::destroyProduct(product); }
};
using SimulatedProduct = std::unique_ptr<CvnProduct, ProductDestroyer>;

} // namespace CorvaneTest
