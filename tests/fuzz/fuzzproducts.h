#pragma once

#include <cstddef>
#include <cstdint>

class CvnModel;
class CvnProduct;

// What the fuzz targets of a product's read share.
namespace FuzzProducts {

// FuzzSupport::startApplication, with the program's options (no messages) and the radio lists
// that products read when they are made.
void startProductApplication(const char *target);

// Gives the product its model, bus interface and fields: what a read goes through. The controls
// and panels that follow the model on screen are left out, as they take most of the time of a
// read and take no bytes of the product. A product without memory (not programmable) has nothing
// to read: it is made as the others are, and nullptr returned. Fails the target when a
// programmable product has no model or interface.
CvnProduct *preparedForRead(CvnProduct *product, const char *target);

// Every page of the product's read list gets the input's bytes from the first on (zeros once
// they run out), exactly as the link hands a reply over, and the product takes the read as
// after a real one. No row's bytes to write may be longer than its place in product memory.
void takeRead(CvnProduct &product, const uint8_t *data, size_t size, const char *target);

// A new model of the class, started as the program starts a product's (a new file): the model
// a file is opened into. Fails the target when the class cannot be made or has no model.
CvnModel *newModel(int classId, const char *target);

} // namespace FuzzProducts
