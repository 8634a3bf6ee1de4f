#pragma once

#ifndef Q_MOC_RUN
#include <QString>
#endif

class CvnModel;

// What the fuzz targets of the program's readers share: an offscreen application whose boxes
// are answered at once, and a program folder of its own with the data folders of the source
// tree in it.
namespace FuzzSupport {

// Creates the application (offscreen, no log output), answers every box and dialog shown from
// then on with its escape answer, and points the program folder at a temporary folder holding
// a copy of the source tree's data folders.
void startApplication(const char *name);

// Removes a folder of the program folder that readers fill (restored alerts, for example), so
// that each input starts from the same folder.
void clearProgramFolder(const QString &relative);

// Every row of one model holds what the same row of the other holds, as the model compares rows
// (CvnModel::sameRowValue: no value and an empty one are one value).
bool sameRows(const CvnModel &a, const CvnModel &b);

// Reads a data file's text into one model; when it takes it, savedReadsBack. Fails the target
// otherwise.
void readSavedBack(CvnModel &read, CvnModel &again, const QByteArray &text, const char *target);

// Saves the model; the window must find that the file holds what the model holds (it asks no
// overwrite question), and the other model of the same class, reading the file all or nothing,
// must take every value and then hold the same values. Fails the target otherwise.
void savedReadsBack(CvnModel &model, CvnModel &again, const char *target);

[[noreturn]] void fail(const char *target, const char *what);

} // namespace FuzzSupport
