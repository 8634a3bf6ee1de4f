// The texts of the rear contacts and of the equipment boxes on the connector and interconnect
// sheets, by connector index: 0 to 2 the 37-pin connector, 3 to 5 the 50-pin connector, each in
// ICS expansion, headset expansion type A and type B. They replace the VA39-001's tables.
#include "va39r04model.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// Where a cell's text comes from: as written, after the legend of row 1 or of row 6, or the VOX
// control input when the VOX control row is set ("SPARE 12" otherwise).
enum R04TextSource { R04Fixed, R04Row1, R04Row6, R04Vox };

// One cell of a pin or box table. It holds no finished text where a row is involved: cellText
// builds that on each call, so a changed legend needs no change in the tables.
struct R04Cell
{
    // Decides how the text below is used. cellText receives it as an int and treats a value it has
    // no case for as fixed text.
    R04TextSource source;
    // The whole text for R04Fixed, a suffix for the two legend sources and the fallback for
    // R04Vox. Suffixes in the pin tables start with a space because cellText joins them to the
    // legend with nothing in between.
    const char *text;
};

// A table line with a separate cell for each of three consecutive connector indexes. It serves the
// 37-pin table and also both box tables, where the number is that of a box.
struct R04PinLine
{
    // The key r04Line searches for, not a position in the table, so a box table can skip numbers:
    // in R04Boxes18 box 6 stands on the second line.
    int number;
    // The subscript is the connector index less the first index of its range: 0 for ICS expansion,
    // 1 for type A, 2 for type B.
    R04Cell cells[3];
};

// Two cells are enough because indexes 3 and 5 share the first. If ICS expansion and type B ever
// differ on this connector, the line needs a third cell and connectorText another way to choose.
struct R04Pin50Line
{
    int number;
    // The offset used for R04PinLine must not be used here: index 5 less 3 is 2, which is past the
    // end of this array.
    R04Cell cells[2];
};

// 37-pin connector: one line per pin, the cells of connector indexes 0, 1 and 2.
const R04PinLine R04Pins37[] = {
    {1, {{R04Fixed, "SPARE 1"}, {R04Fixed, "SPARE 1"}, {R04Fixed, "SPARE 1"}}},
    {2, {{R04Row1, " RX HI"}, {R04Fixed, "ICS EXPANSION PHONES HI"}, {R04Row1, " RX HI"}}},
    {3, {{R04Fixed, "SPARE 2"}, {R04Fixed, "SPARE 2"}, {R04Fixed, "SPARE 2"}}},
    {4, {{R04Fixed, "SPARE 3"}, {R04Fixed, "SPARE 3"}, {R04Fixed, "SPARE 3"}}},
    {5, {{R04Fixed, "SPARE 4"}, {R04Fixed, "SPARE 4"}, {R04Fixed, "SPARE 4"}}},
    {6, {{R04Fixed, "SPARE 5"}, {R04Fixed, "SPARE 5"}, {R04Fixed, "SPARE 5"}}},
    {7, {{R04Row6, " RX HI"}, {R04Row6, " RX HI"}, {R04Row6, " RX HI"}}},
    {8, {{R04Fixed, "SPARE 6"}, {R04Fixed, "SPARE 6"}, {R04Fixed, "SPARE 6"}}},
    {9, {{R04Fixed, "SPARE 7"}, {R04Fixed, "SPARE 7"}, {R04Fixed, "SPARE 7"}}},
    {10, {{R04Fixed, "SPARE 8"}, {R04Fixed, "SPARE 8"}, {R04Fixed, "SPARE 8"}}},
    {11, {{R04Fixed, "SPARE 9"}, {R04Fixed, "SPARE 9"}, {R04Fixed, "SPARE 9"}}},
    {12, {{R04Fixed, "SPARE 10"}, {R04Fixed, "SPARE 10"}, {R04Fixed, "SPARE 10"}}},
    {13, {{R04Fixed, "DIRECT AUDIO HI"}, {R04Fixed, "DIRECT AUDIO HI"}, {R04Fixed, "ICS EXPANSION PHONES HI"}}},
    {14, {{R04Fixed, "MUSIC LEFT HI"}, {R04Fixed, "MUSIC LEFT HI"}, {R04Fixed, "MUSIC LEFT HI"}}},
    {15, {{R04Fixed, "ICS TIE MUTE"}, {R04Fixed, "SPARE 24"}, {R04Fixed, "HEADSET EXPANSION MIC MUTE"}}},
    {16, {{R04Fixed, "ICS TIE HI"}, {R04Fixed, "SPARE 23"}, {R04Fixed, "ICS EXPANSION MIC HI"}}},
    {17, {{R04Fixed, "PAX 2 PHN HI"}, {R04Fixed, "PAX 2 PHN HI"}, {R04Fixed, "PAX 2 PHN HI"}}},
    {18, {{R04Fixed, "PAX 1 PHN HI"}, {R04Fixed, "PAX 1 PHN HI"}, {R04Fixed, "PAX 1 PHN HI"}}},
    {19, {{R04Vox, "SPARE 12"}, {R04Fixed, "SPARE 12"}, {R04Vox, "SPARE 12"}}},
    {20, {{R04Fixed, "SPARE 13"}, {R04Fixed, "SPARE 13"}, {R04Fixed, "SPARE 13"}}},
    {21, {{R04Row1, " RX LO"}, {R04Fixed, "ICS EXPANSION PHONES LO"}, {R04Row1, " RX LO"}}},
    {22, {{R04Fixed, "SPARE 14"}, {R04Fixed, "SPARE 14"}, {R04Fixed, "SPARE 14"}}},
    {23, {{R04Fixed, "SPARE 15"}, {R04Fixed, "SPARE 15"}, {R04Fixed, "SPARE 15"}}},
    {24, {{R04Fixed, "SPARE 23"}, {R04Fixed, "SPARE 23"}, {R04Fixed, "SPARE 23"}}},
    {25, {{R04Fixed, "SPARE 17"}, {R04Fixed, "SPARE 17"}, {R04Fixed, "SPARE 17"}}},
    {26, {{R04Row6, " RX LO"}, {R04Row6, " RX LO"}, {R04Row6, " RX LO"}}},
    {27, {{R04Fixed, "SPARE 18"}, {R04Fixed, "SPARE 18"}, {R04Fixed, "SPARE 18"}}},
    {28, {{R04Fixed, "SPARE 19"}, {R04Fixed, "SPARE 19"}, {R04Fixed, "SPARE 19"}}},
    {29, {{R04Fixed, "SPARE 20"}, {R04Fixed, "SPARE 20"}, {R04Fixed, "SPARE 20"}}},
    {30, {{R04Fixed, "SPARE 21"}, {R04Fixed, "SPARE 21"}, {R04Fixed, "SPARE 21"}}},
    {31, {{R04Fixed, "SPARE 22"}, {R04Fixed, "SPARE 22"}, {R04Fixed, "SPARE 22"}}},
    {32, {{R04Fixed, "DIRECT AUDIO LO"}, {R04Fixed, "DIRECT AUDIO LO"}, {R04Fixed, "ICS EXPANSION PHONES LO"}}},
    {33, {{R04Fixed, "MUSIC LEFT LO"}, {R04Fixed, "MUSIC LEFT LO"}, {R04Fixed, "MUSIC LEFT LO"}}},
    {34, {{R04Fixed, "SPARE 23"}, {R04Fixed, "SPARE 23"}, {R04Fixed, "SPARE 23"}}},
    {35, {{R04Fixed, "ICS TIE LO"}, {R04Fixed, "SPARE 24"}, {R04Fixed, "ICS EXPANSION MIC LO"}}},
    {36, {{R04Fixed, "PAX 2 PHN LO"}, {R04Fixed, "PAX 2 PHN LO"}, {R04Fixed, "PAX 2 PHN LO"}}},
    {37, {{R04Fixed, "PAX 1 PHN LO"}, {R04Fixed, "PAX 1 PHN LO"}, {R04Fixed, "PAX 1 PHN LO"}}},
};

// 50-pin connector: one line per pin, the cells of indexes 3 (and 5) and 4.
const R04Pin50Line R04Pins50[] = {
    {1, {{R04Row1, " PTT"}, {R04Fixed, "ICS EXPANSION PTT"}}},
    {2, {{R04Fixed, "SPARE 1"}, {R04Fixed, "SPARE 1"}}},
    {3, {{R04Fixed, "SPARE 2"}, {R04Fixed, "SPARE 2"}}},
    {4, {{R04Fixed, "SPARE 3"}, {R04Fixed, "SPARE 3"}}},
    {5, {{R04Fixed, "SPARE 4"}, {R04Fixed, "SPARE 4"}}},
    {6, {{R04Fixed, "PAX 3 TX PTT"}, {R04Fixed, "PAX 3 ICS PTT"}}},
    {7, {{R04Fixed, "PAX 1 TX PTT"}, {R04Fixed, "PAX 1 ICS PTT"}}},
    {8, {{R04Fixed, "PAX 2 TX PTT"}, {R04Fixed, "PAX 2 ICS PTT"}}},
    {9, {{R04Fixed, "PAX 1 ICS PTT"}, {R04Fixed, "SPARE 5"}}},
    {10, {{R04Fixed, "PAX 2 ICS PTT"}, {R04Fixed, "SPARE 6"}}},
    {11, {{R04Fixed, "PAX 3 ICS PTT"}, {R04Fixed, "ALERT 1 KEY"}}},
    {12, {{R04Fixed, "PAX 4 TX PTT"}, {R04Fixed, "PAX 4 ICS PTT"}}},
    {13, {{R04Fixed, "PAX 4 ICS PTT"}, {R04Fixed, "SPARE 7"}}},
    {14, {{R04Fixed, "SPARE 8"}, {R04Fixed, "SPARE 8"}}},
    {15, {{R04Fixed, "SPARE 9"}, {R04Fixed, "SPARE 9"}}},
    {16, {{R04Fixed, "SPARE 18"}, {R04Fixed, "ALERT ENABLE"}}},
    {17, {{R04Fixed, "POWER INPUT"}, {R04Fixed, "POWER INPUT"}}},
    {18, {{R04Row1, " MIC HI"}, {R04Fixed, "ICS EXPANSION MIC HI"}}},
    {19, {{R04Fixed, "SPARE 10"}, {R04Fixed, "SPARE 10"}}},
    {20, {{R04Fixed, "SPARE 12"}, {R04Fixed, "SPARE 12"}}},
    {21, {{R04Fixed, "SPARE 14"}, {R04Fixed, "SPARE 14"}}},
    {22, {{R04Fixed, "SPARE 16"}, {R04Fixed, "SPARE 16"}}},
    {23, {{R04Fixed, "PAX 3 MIC HI"}, {R04Fixed, "PAX 3 MIC HI"}}},
    {24, {{R04Fixed, "PAX 1 MIC HI"}, {R04Fixed, "PAX 1 MIC HI"}}},
    {25, {{R04Fixed, "PAX 2 MIC HI"}, {R04Fixed, "PAX 2 MIC HI"}}},
    {26, {{R04Fixed, "PAX 4 MIC HI"}, {R04Fixed, "PAX 4 MIC HI"}}},
    {27, {{R04Fixed, "PAX 5 MIC HI"}, {R04Fixed, "SPARE 18"}}},
    {28, {{R04Fixed, "PAX 6 MIC HI"}, {R04Fixed, "SPARE 20"}}},
    {29, {{R04Fixed, "PAX 7 MIC HI"}, {R04Fixed, "SPARE 22"}}},
    {30, {{R04Fixed, "PAX 3 PHN HI"}, {R04Fixed, "PAX 3 PHN HI"}}},
    {31, {{R04Fixed, "PAX 4 PHN HI"}, {R04Fixed, "PAX 4 PHN HI"}}},
    {32, {{R04Fixed, "PAX 5 PHN HI"}, {R04Fixed, "PAX 5 PHN HI"}}},
    {33, {{R04Fixed, "PAX 6 & 7 PHN HI"}, {R04Fixed, "PAX 6 & 7 PHN HI"}}},
    {34, {{R04Fixed, "POWER GROUND"}, {R04Fixed, "POWER GROUND"}}},
    {35, {{R04Row1, " MIC LO"}, {R04Fixed, "ICS EXPANSION MIC LO"}}},
    {36, {{R04Fixed, "SPARE 11"}, {R04Fixed, "SPARE 11"}}},
    {37, {{R04Fixed, "SPARE 13"}, {R04Fixed, "SPARE 13"}}},
    {38, {{R04Fixed, "SPARE 15"}, {R04Fixed, "SPARE 15"}}},
    {39, {{R04Fixed, "SPARE 17"}, {R04Fixed, "SPARE 17"}}},
    {40, {{R04Fixed, "PAX 3 MIC LO"}, {R04Fixed, "PAX 3 MIC LO"}}},
    {41, {{R04Fixed, "PAX 1 MIC LO"}, {R04Fixed, "PAX 1 MIC LO"}}},
    {42, {{R04Fixed, "PAX 2 MIC LO"}, {R04Fixed, "PAX 2 MIC LO"}}},
    {43, {{R04Fixed, "PAX 4 MIC LO"}, {R04Fixed, "PAX 4 MIC LO"}}},
    {44, {{R04Fixed, "PAX 5 MIC LO"}, {R04Fixed, "SPARE 19"}}},
    {45, {{R04Fixed, "PAX 6 MIC LO"}, {R04Fixed, "SPARE 21"}}},
    {46, {{R04Fixed, "PAX 7 MIC LO"}, {R04Fixed, "SPARE 23"}}},
    {47, {{R04Fixed, "PAX 3 PHN LO"}, {R04Fixed, "PAX 3 PHN LO"}}},
    {48, {{R04Fixed, "PAX 4 PHN LO"}, {R04Fixed, "PAX 4 PHN LO"}}},
    {49, {{R04Fixed, "PAX 5 PHN LO"}, {R04Fixed, "PAX 5 PHN LO"}}},
    {50, {{R04Fixed, "PAX 6 & 7 PHN LO"}, {R04Fixed, "PAX 6 & 7 PHN LO"}}},
};

// Interface boxes of indexes 0, 1 and 2: one line per box the drawing names.
const R04PinLine R04Boxes18[] = {
    {1, {{R04Row1, ""}, {R04Fixed, "PAX PHN"}, {R04Row1, ""}}},
    {6, {{R04Row6, ""}, {R04Row6, ""}, {R04Row6, ""}}},
    {12, {{R04Fixed, "DIRECT AUDIO"}, {R04Fixed, "DIRECT AUDIO"}, {R04Fixed, "PAX PHN OUT"}}},
    {14, {{R04Fixed, "MUSIC LEFT"}, {R04Fixed, "MUSIC LEFT"}, {R04Fixed, "MUSIC LEFT"}}},
    {15, {{R04Fixed, "MUSIC RIGHT"}, {R04Fixed, "MUSIC RIGHT"}, {R04Fixed, "MUSIC RIGHT"}}},
    {16, {{R04Fixed, "ICS TIE\nEXPANSION"}, {R04Fixed, "Undefined"}, {R04Fixed, "PAX MIC IN"}}},
    {17, {{R04Fixed, "PAX2\nHEADSET JACK"}, {R04Fixed, "PAX2\nHEADSET JACK"}, {R04Fixed, "PAX2\nHEADSET JACK"}}},
    {18, {{R04Fixed, "PAX1\nHEADSET JACK"}, {R04Fixed, "PAX1\nHEADSET JACK"}, {R04Fixed, "PAX1\nHEADSET JACK"}}},
};

// Interface boxes of indexes 3, 4 and 5.
const R04PinLine R04Boxes24[] = {
    {1, {{R04Row1, ""}, {R04Fixed, "PAX MIC"}, {R04Row1, ""}}},
    {6, {{R04Fixed, "PAX1\nHEADSET JACK"}, {R04Fixed, "PAX1\nHEADSET JACK"}, {R04Fixed, "PAX1\nHEADSET JACK"}}},
    {7, {{R04Fixed, "PAX2\nHEADSET JACK"}, {R04Fixed, "PAX2\nHEADSET JACK"}, {R04Fixed, "PAX2\nHEADSET JACK"}}},
    {8, {{R04Fixed, "PAX 1 TX SWITCH"}, {R04Fixed, "PAX 1 ICS SWITCH"}, {R04Fixed, "PAX 1 TX SWITCH"}}},
    {10, {{R04Fixed, "PAX 2 ICS SWITCH"}, {R04Fixed, "PAX 2 ICS SWITCH"}, {R04Fixed, "PAX 2 TX SWITCH"}}},
    {11, {{R04Fixed, "PAX 2 ICS SWITCH"}, {R04Fixed, "PAX 2 ICS SWITCH"}, {R04Fixed, "PAX 2 ICS SWITCH"}}},
    {12, {{R04Fixed, "PAX3\nHEADSET JACK"}, {R04Fixed, "PAX3\nHEADSET JACK"}, {R04Fixed, "PAX3\nHEADSET JACK"}}},
    {13, {{R04Fixed, "PAX4\nHEADSET JACK"}, {R04Fixed, "PAX4\nHEADSET JACK"}, {R04Fixed, "PAX4\nHEADSET JACK"}}},
    {14, {{R04Fixed, "PAX 5\nHEADSET JACK"}, {R04Fixed, "PAX 5\nHEADPHONE JACK"}, {R04Fixed, "PAX 5\nHEADSET JACK"}}},
    {15, {{R04Fixed, "PAX 6\nHEADSET JACK"}, {R04Fixed, "PAX 6\nHEADPHONE JACK"}, {R04Fixed, "PAX 6\nHEADSET JACK"}}},
    {16, {{R04Fixed, "PAX 7\nHEADSET JACK"}, {R04Fixed, "PAX 7\nHEADPHONE JACK"}, {R04Fixed, "PAX 7\nHEADSET JACK"}}},
    {18, {{R04Fixed, "PAX 3 ICS SWITCH"}, {R04Fixed, "PAX 3 ICS SWITCH"}, {R04Fixed, "PAX 3 TX SWITCH"}}},
    {19, {{R04Fixed, "PAX 3 ICS PTT"}, {R04Fixed, "PAX 3 ICS PTT"}, {R04Fixed, "PAX 4 ICS PTT"}}},
    {20, {{R04Fixed, "PAX 4 TX PTT"}, {R04Fixed, "PAX 4 TX PTT"}, {R04Fixed, "ALERT 1 KEY"}}},
    {21, {{R04Fixed, "PAX 4 ICS PTT"}, {R04Fixed, "PAX 4 ICS PTT"}, {R04Fixed, "PAX 4 ICS PTT"}}},
    {22, {{R04Fixed, ""}, {R04Fixed, "+28 VDC ALERT POWER"}, {R04Fixed, ""}}},
    {23, {{R04Fixed, "+28 VDC POWER"}, {R04Fixed, "+28 VDC POWER"}, {R04Fixed, "+28 VDC POWER"}}},
    {24, {{R04Fixed, "AIRFRAME GROUND"}, {R04Fixed, "AIRFRAME GROUND"}, {R04Fixed, "AIRFRAME GROUND"}}},
};

// The bounds of both ranges are inclusive, and the first index is also subtracted to get a column.
// A range must therefore span no more than three indexes, or the subscript runs past cells[3].
const int R04FirstJ1Connector = 0;
const int R04LastJ1Connector = 2;
const int R04FirstJ2Connector = 3;
const int R04LastJ2Connector = 5;
// The one index of the 50-pin range that takes the second cell of an R04Pin50Line.
const int R04TypeAJ2Connector = 4;
// Both pin tables have a line for every number from 1 to their count, so a pin that passes the
// range test finds its line. Keep count and table together when either changes.
const int R04J1PinCount = 37;
const int R04J2PinCount = 50;
// The legend rows are read by number through rowText at each call and nothing is cached, so a text
// asked for after an edit has the new legend.
const int R04Legend1Row = 1;
const int R04Legend6Row = 6;
// Takes the place of the cell's own text instead of being added to it. The pin table uses it on
// pin 19 for indexes 0 and 2; type A shows the spare text there whatever the VOX row holds.
const char *const R04VoxControlText = "VOX CONTROL";

// A template because the 37-pin and 50-pin tables have different line types. Count is deduced from
// the array, so lines can be added without a size to maintain. The result points into the constant
// table, or is null when no line has the number.
template<typename Line, std::size_t Count>
const Line *r04Line(const Line (&table)[Count], const int &number)
{
    // The first match wins, so a number entered twice would hide the later line.
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [&number](const Line &line) { return line.number == number; });
    // The iterators of a plain array are pointers, so the match can be returned as it is. The end
    // pointer has to become null, since the callers test for nothing else before they read a cell.
    return found == std::end(table) ? nullptr : found;
}

} // namespace

// Reads through the virtual data(), so a derived model that overrides it supplies its own value
// here. A value that does not convert to text gives an empty string.
QString Va39R04Model::rowText(const int &row) const
{
    return data(index(row, CurrentValueColumn), Qt::EditRole).toString();
}

// The source is an int in the signature because the header declares this method, while the enum
// exists only inside this source file.
QString Va39R04Model::cellText(const int &source, const char *text) const
{
    const QString own = QString::fromLatin1(text);
    switch (source) {
    // With "HF1" in row 1, the cell " RX HI" becomes "HF1 RX HI".
    case R04Row1:
        return rowText(R04Legend1Row) + own;
    case R04Row6:
        return rowText(R04Legend6Row) + own;
    case R04Vox:
        // Any nonzero value counts as set. A value that does not convert to a number gives 0 and
        // so leaves the spare text.
        return data(index(VoxControlRow, CurrentValueColumn), Qt::EditRole).toInt() != 0
                   ? QString::fromLatin1(R04VoxControlText)
                   : own;
    // R04Fixed arrives here, having no case of its own.
    default:
        return own;
    }
}

// The connector index alone selects the mode's column. The mode of operation row is not consulted,
// so the sheets of all three modes can be filled from one configuration. Index 2 with pin 13, for
// example, gives the third cell, "ICS EXPANSION PHONES HI", even while the model is in another
// mode.
QString Va39R04Model::connectorText(const int &connector, const int &pin) const
{
    const QString undefined = QStringLiteral("Undefined");
    if (connector >= R04FirstJ1Connector && connector <= R04LastJ1Connector) {
        // A pin outside 1 to 37 skips the search and ends as the same null a failed search gives,
        // so one test below covers both. The interconnect sheets do ask for pins up to 50 on this
        // connector.
        const R04PinLine *line = pin >= 1 && pin <= R04J1PinCount ? r04Line(R04Pins37, pin) : nullptr;
        if (!line)
            return undefined;
        const R04Cell &cell = line->cells[connector - R04FirstJ1Connector];
        return cellText(cell.source, cell.text);
    }
    if (connector >= R04FirstJ2Connector && connector <= R04LastJ2Connector) {
        const R04Pin50Line *line = pin >= 1 && pin <= R04J2PinCount ? r04Line(R04Pins50, pin) : nullptr;
        // Has to come before the cell is chosen, because the line is dereferenced there.
        if (!line)
            return undefined;
        // Headset expansion type B wires the 50-pin connector as ICS expansion does.
        const R04Cell &cell = line->cells[connector == R04TypeAJ2Connector ? 1 : 0];
        return cellText(cell.source, cell.text);
    }
    // Reached by a negative index or one above 5.
    return undefined;
}

// Works like connectorText, but with no range test on the box number: the box tables have gaps, so
// the search itself decides. Both tables have three cells to a line, so type B has its own column
// for the 50-pin connector too. Index 4 with box 1 gives "PAX MIC".
QString Va39R04Model::interfaceText(const int &connector, const int &box) const
{
    // Stays null when the connector is in neither range, so the column of 0 is then never used.
    const R04PinLine *line = nullptr;
    int column = 0;
    if (connector >= R04FirstJ1Connector && connector <= R04LastJ1Connector) {
        line = r04Line(R04Boxes18, box);
        column = connector - R04FirstJ1Connector;
    } else if (connector >= R04FirstJ2Connector && connector <= R04LastJ2Connector) {
        line = r04Line(R04Boxes24, box);
        column = connector - R04FirstJ2Connector;
    }
    // Covers an unknown connector and a box without a line alike. A box that has a line can also
    // read "Undefined", as box 16 does for index 1, where the word is the cell's own text.
    if (!line)
        return QStringLiteral("Undefined");
    const R04Cell &cell = line->cells[column];
    return cellText(cell.source, cell.text);
}
