/*
 * Puts a model's row and the row expected of it into the same form, a list of four texts, so that
 * a test can compare them with one equality check. The table supplies the expected side through
 * vch3001RowLifted, the live model the other through vch3001RowDump. Both build the list in the
 * same order, so a change to the order or number of texts in one must be made in the other.
 */
#pragma once

// Header only: the VCH3-001's rows as its own and its variants' tests compare theirs against them.

#include "vch3001model.h"

#ifndef Q_MOC_RUN
#include <QStringList>
#endif

// Every row with its key, place, default and caption as the product's description gives them.
struct Vch3001ExpectedRow
{
    const char *key;
    const char *address;
    // Compared as text, so a number must be spelled as the model's QVariant turns it into a
    // string: "1" does not match "1.0".
    const char *defaultValue;
    const char *caption;
};

// The position in the array is the row number, since no field carries it; the numbers in front are
// only comments, so a row inserted or removed shifts all that follow. The label places rise by
// four per row from A0h at row 5: row 19 is A0h + 4 * 14 = D8h.
const Vch3001ExpectedRow vch3001ExpectedRows[] = {
    /*  0 */ {"Commands Header", "", "No Value", ""},
    /*  1 */ {"Pots Header", "", "No Value", ""},
    /*  2 */ {"Commands Config Data", "", "", ""},
    /*  3 */ {"Pots Config Data", "", "", ""},
    /*  4 */ {"Comments", "", "", ""},
    /*  5 */ {"COM1 Label", "E:0.A0.A0.04", "COM1", ""},
    /*  6 */ {"COM2 Label", "E:0.A0.A4.04", "COM2", ""},
    /*  7 */ {"COM3 Label", "E:0.A0.A8.04", "COM3", ""},
    /*  8 */ {"COM4 Label", "E:0.A0.AC.04", "COM4", ""},
    /*  9 */ {"COM5 Label", "E:0.A0.B0.04", "COM5", ""},
    /* 10 */ {"COM6 Label", "E:0.A0.B4.04", "COM6", ""},
    /* 11 */ {"NAV1 Label", "E:0.A0.B8.04", "NAV1", ""},
    /* 12 */ {"NAV2 Label", "E:0.A0.BC.04", "NAV2", ""},
    /* 13 */ {"NAV3 Label", "E:0.A0.C0.04", "NAV3", ""},
    /* 14 */ {"NAV4&5 Label", "E:0.A0.C4.04", "N4&5", ""},
    /* 15 */ {"EMER Label", "E:0.A0.C8.04", "EMER", ""},
    /* 16 */ {"NORM Label", "E:0.A0.CC.04", "NORM", ""},
    /* 17 */ {"XMIT Label", "E:0.A0.D0.04", "XMIT", ""},
    /* 18 */ {"ICS Label", "E:0.A0.D4.04", "ICS", ""},
    /* 19 */ {"MUSIC Label", "E:0.A0.D8.04", "\u266B/io", ""},
    /* 20 */ {"CALL Label", "E:0.A0.DC.04", "CALL", ""},
    /* 21 */ {"TX Label", "E:0.A0.E0.04", "TX", ""},
    /* 22 */ {"RX Volume Knob", "", "0", "RX Volume"},
    /* 23 */ {"ICS Volume Knob", "", "0", "ICS Volume"},
    /* 24 */ {"VOX Volume Knob", "", "0", "VOX Volume"},
    /* 25 */ {"TX Rotary Knob", "", "0", "TX Selector"},
    /* 26 */ {"COM1 Toggle Switch", "", "1", "COM1 Switch"},
    /* 27 */ {"COM2 Toggle Switch", "", "1", "COM2 Switch"},
    /* 28 */ {"COM3 Toggle Switch", "", "1", "COM3 Switch"},
    /* 29 */ {"COM4 Toggle Switch", "", "1", "COM4 Switch"},
    /* 30 */ {"COM5 Toggle Switch", "", "1", "COM5 Switch"},
    /* 31 */ {"COM6 Toggle Switch", "", "1", "COM6 Switch"},
    /* 32 */ {"NAV1-2 Toggle Switch", "", "1", "NAV1-NAV2 Switch"},
    /* 33 */ {"NAV3-4 Toggle Switch", "", "1", "NAV3-N4&5 Switch"},
    /* 34 */ {"EMER Toggle Switch", "", "1", "EMER-NORM Switch"},
    /* 35 */ {"XMIT Toggle Switch", "", "2", "XMIT-ICS Switch"},
    /* 36 */ {"Lock Button Legends", "", "0", "Lock Button Legends"},
    /* 37 */ {"Configuration File", "", "", "Configuration File:"},
};

// A row as the model gives it, and as the description does: key, place, default, caption.
inline QStringList vch3001RowDump(const Vch3001Model &model, int row)
{
    return {model.headerData(row, Qt::Vertical).toString(), model.memoryDotAddress(row),
            model.defaultValue(row).toString(), model.nameDisplayRole(row).toString()};
}

inline QStringList vch3001RowLifted(const Vch3001ExpectedRow &expected)
{
    // Default and caption are decoded as UTF-8 because row 19's default holds a character outside
    // Latin-1; the places are plain ASCII.
    return {QString::fromUtf8(expected.key), QLatin1String(expected.address), QString::fromUtf8(expected.defaultValue),
            QString::fromUtf8(expected.caption)};
}
