#pragma once

#include "cvncore_export.h"
#include "fieldtypes.h"

#ifndef Q_MOC_RUN
#include <QString>
#include <QStringList>
#endif

// Parses the memory address notation of product models: "D:1.A0.00" (potentiometer wiper),
// "B:1.AA.0C" (EEPROM byte), "E:1.A8.00.04" (EEPROM run), "I:1.AA.03.LE" (expander pin),
// "P:0.AC.00.0F" (expander port). Numbers are hex digits of either case; letters are upper case.
class CVNCORE_EXPORT MemoryAddress
{
public:
    MemoryAddress() = delete;

    // The five notations in index order D, B, E, I, P.
    static QStringList patterns();

    static Corvane::FieldTypes fieldType(const QString &address);
    static int busNumber(const QString &address);
    static int deviceAddress(const QString &address);
    // Wiper, memory offset, pin or port number.
    static int memoryAddress(const QString &address);
    // The size of an "E:" address; 1 for any other text.
    static int memorySize(const QString &address);
    // Pins only: 1 active high (also without suffix), 0 active low; -1 otherwise.
    static int pinActiveConfig(const QString &address);
    // Pins: 1 pull-up enabled (also without suffix), 0 disabled. Ports: the pull-up byte,
    // 255 without one. -1 for every other text.
    static int pullUpConfig(const QString &address);

    // The first pattern that matches, or an empty text.
    static QString matchingPattern(const QString &address);
    // 1-based index of the matching pattern, 0 when none matches.
    static int notationIndex(const QString &address);
};
