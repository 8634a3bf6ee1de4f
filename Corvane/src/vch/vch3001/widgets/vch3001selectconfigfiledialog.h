#pragma once

#include "vbaseformdialog.h"
#include "vch3001_export.h"

class CvnFileChooser;
class QLabel;

// Asks for the configuration text file: mode 0 a file to save the head's configuration to,
// mode 1 a file to write to the head. Each mode remembers its own last file. OK is enabled
// while a file is named (to write: one there to read, else a line under the name says why); the
// browse button opens in the program's data folder.
class VCH3001_EXPORT Vch3001SelectConfigFileDialog : public VBaseFormDialog
{
    Q_OBJECT

public:
    enum Modes { SaveMode = 0, WriteMode = 1 };

    explicit Vch3001SelectConfigFileDialog(int mode);
    ~Vch3001SelectConfigFileDialog() override;

    QString fileName() const;
    bool isValid() const override;
    void readSettings() override;
    void saveSettings() override;

    int mode = SaveMode;
    CvnFileChooser *fileChooser = nullptr;
    QLabel *problemLabel = nullptr;

public slots:
    void fileNameChanged(int row);

protected:
    using VBaseFormDialog::onDataChanged;
    void onDataChanged() override;

private:
    QString fileKey() const;
    // Why the named file cannot be taken; empty when it can.
    QString problem() const;
    // Fits the field to the name shown and checks it again.
    void nameShown();
};
