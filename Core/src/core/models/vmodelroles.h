#pragma once

#ifndef Q_MOC_RUN
#include <Qt>
#endif

// Item data roles that the models of the core library answer and that the views, forms and
// widgets ask any model for.
namespace VModelRoles {

// The link roles lie apart from the roles models of their own number up from Qt::UserRole (a
// product model's level ends among them): a view asks every model for a link, and a text of
// another role would be taken for one.
constexpr int LinkRolesBase = Qt::UserRole + 0x1000;

enum Role : int {
    SelectionRole = Qt::UserRole + 1,   // display text of a picker's selection column
    CursorShapeRole = LinkRolesBase + 6, // Qt::CursorShape as int over a cell
    LinkRole = LinkRolesBase + 7,        // URL text of a link cell
    LinkFlagsRole = LinkRolesBase + 8,   // LinkFlag bits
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
