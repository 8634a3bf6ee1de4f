#pragma once

// Header only: a product a test owns, given back as it was made. Its users link cvnproduct.

#include "cvnproduct.h"
#include "vclassfactory.h"

#include <memory>

namespace CorvaneTest {

// A product made by the class factory is destroyed as the program destroys it; one of a test's
// own classes, made with new and not registered, is deleted.
struct ProductDestroyer
{
    void operator()(CvnProduct *product) const
    {
        if (!product)
            return;
        const int id = VClassFactory::classId(QString::fromLatin1(product->metaObject()->className()));
        if (id != 0 && VClassFactory::isClass(id))
            CvnProduct::destroyProduct(product);
        else
            delete product;
    }
};

template<class Product = CvnProduct>
using ProductPtr = std::unique_ptr<Product, ProductDestroyer>;
using SimulatedProduct = ProductPtr<>;

} // namespace CorvaneTest
