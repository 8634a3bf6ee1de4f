#pragma once

#include "va38r62amodel.h"

#include "rtsfile.h"
#include "stagedfiles.h"

#include <memory>

// The VA38-R62A model as the product makes it, over the level tables the build installs.
namespace Va38R62ATest {

// The level tables in the test's program folder, and the radio table.
inline bool installFiles()
{
    RtsFile::instance()->openFiles();
    return StagedFiles::install(QStringLiteral("products/va38r62a/va38r62a.dat"));
}

// Created, its tables read, every row at its default.
inline std::unique_ptr<Va38R62AModel> newModel()
{
    auto model = std::make_unique<Va38R62AModel>();
    model->afterCreated();
    model->newFile();
    return model;
}

} // namespace Va38R62ATest
