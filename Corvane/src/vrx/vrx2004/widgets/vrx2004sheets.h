#pragma once

#include "vrx2004_export.h"

#include <initializer_list>

class ConnectorMapWidget;

// How the VRX2-004's drawing sheets fill their forms, for it and for the products on it: a
// product describes its sheets, its sheet classes name and render themselves from that.
namespace Vrx2004Sheets {

// Connector sheets carry a title block (NAME, PNO, ... DOCNO); the others the model code and
// the interconnect document name.
struct Row
{
    const char *name;
    const char *title;
    const char *connectorName;
    const char *designation;
    const char *drawingTitle;
};

// Inclusive numbers of pins ("%1") or interface boxes ("IF%1").
struct Range
{
    int first;
    int last;
};

// The configured fields of a sheet, group by group, of one connector.
struct Group
{
    int sheet;
    int connector;
    bool boxes;
    std::initializer_list<Range> ranges;
};

// One product's sheets, one row each: the connector sheets come first, one of them carries the
// audio configuration jack's contacts.
struct Set
{
    const Row *rows;
    const Group *groups;
    int groupCount;
    // The product line of every connector sheet's title block.
    const char *title1;
    int connectorSheets;
    int configJackSheet;
};

// Gives the sheet its form's name and the title it is listed under.
VRX2004_EXPORT void name(ConnectorMapWidget *sheet, const Set &set, int index);
// Fills the sheet's form data and draws it; true when filling failed.
VRX2004_EXPORT bool render(ConnectorMapWidget *sheet, const Set &set, int index);

} // namespace Vrx2004Sheets
