#pragma once

// The VA15-001's 20 rows as its description gives them, for the tests of the products built on
// its model; the level defaults are those of the installed tables for audio system 1 and radio 1
// (the mic output level's default comes from each product's own table).

#ifndef Q_MOC_RUN
#include <QVector>
#endif

struct Va15ExpectedRow
{
    const char *key;
    const char *name; // null: none
    const char *address;
    const char *defaultValue;
};

inline QVector<Va15ExpectedRow> va15001ExpectedRows(const char *micLevelDefault)
{
    return {
        {"Comments", nullptr, "", ""},
        {"A/C Audio System", "AIRCRAFT AUDIO SYSTEM:", "B:0.A0.41", "1"},
        {"Non-A/C Radio", "NON-AIRCRAFT RADIO:", "B:0.A0.42", "1"},
        {"Mic Impedance", "MIC IMPEDANCE:", "D:0.A2.03", "0"},
        {"Mic Bias", "MIC BIAS:", "D:0.A2.02", "0"},
        {"Mic Attenuate+", "MIC OUTPUT LEVEL:", "D:0.A2.00", micLevelDefault},
        {"Sidetone Enabled", "ARTIFICIAL SIDETONE ENABLE:", "B:0.A0.40", "0"},
        {"Sidetone+", "ARTIFICIAL SIDETONE LEVEL:", "D:0.A4.00", "-24"},
        {"Rx Attenuate+", "RECEIVE INPUT LEVEL:", "D:0.A4.02", "0.50"},
        {"A/C Mic O/P", "MIC OUTPUT:", "", "No Value"},
        {"A/C Mic Bias Required", "MIC BIAS REQUIRED:", "", "No Value"},
        {"A/C Rx Input", "RECEIVE INPUT:", "", "No Value"},
        {"Radio Rx O/P", "RECEIVE OUTPUT:", "", "No Value"},
        {"Radio MIC O/P", "MIC INPUT:", "", "No Value"},
        {"Radio MIC O/P Impedance", "MIC INPUT IMPEDANCE:", "", "No Value"},
        {"Radio Sidetone Required", "SIDETONE REQUIRED:", "", "No Value"},
        {"Radio Bluetooth Profile", "BLUETOOTH PROFILE REQUIRED:", "", "No Value"},
        {"Mic Attenuate-", nullptr, "D:0.A2.01", micLevelDefault},
        {"Sidetone-", nullptr, "D:0.A4.01", "-24"},
        {"Rx Attenuate-", nullptr, "D:0.A4.03", "0.50"},
    };
}
