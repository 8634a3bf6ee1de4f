#pragma once

#include <Qt>

// Item data roles that the models of the core library answer and that the views, forms and
// widgets ask any model for.
namespace VModelRoles {

enum Role : int {
    SelectionRole = Qt::UserRole + 1,   // display text of a picker's selection column
    CursorShapeRole = Qt::UserRole + 6, // Qt::CursorShape as int over a cell
    LinkRole = Qt::UserRole + 7,        // URL text of a link cell
    LinkFlagsRole = Qt::UserRole + 8,   // LinkFlag bits
    ModelNameRole = Qt::UserRole + 9,   // model object name, also for an invalid index
    EditableRole = Qt::UserRole + 10,   // int 1 or 0
    ItemValidRole = Qt::UserRole + 11,  // bool
    RowValidRole = Qt::UserRole + 12,   // bool, every cell of the row valid
    EmptyTextRole = Qt::UserRole + 13,
    ModelOptionsRole = Qt::UserRole + 15, // VCore::ModelOptions as int, also for an invalid index
    SavedValueRole = Qt::UserRole + 16,
    SavedValueAltRole = Qt::UserRole + 17
};

enum LinkFlag : int {
    LinkNoOpenNoCursor = 0x1, // links neither open on double-click nor show the hand cursor
    LinkNoOpen = 0x2,         // links do not open on double-click
    LinkForceCursor = 0x4     // hand cursor even with LinkNoOpenNoCursor
};

} // namespace VModelRoles
