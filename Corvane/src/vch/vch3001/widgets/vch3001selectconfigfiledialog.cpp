#include "vch3001selectconfigfiledialog.h"

#include "cvnfilechooser.h"
#include "vcore.h"
#include "vsettings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int Vch3001ConfigNameLabelWidth = 100;

} // namespace

Vch3001SelectConfigFileDialog::Vch3001SelectConfigFileDialog(int mode)
    : mode(mode)
{
    setObjectName(mode == SaveMode ? QStringLiteral("Vch3001ReadConfigFileDialog")
                                   : QStringLiteral("Vch3001SelectConfigFileDialog"));
    // No record: OK follows the file name from the first show on.
    setFormOptions(EnableOkOnShow);

    fileChooser = new CvnFileChooser(QStringLiteral("configFileChooser"), -1, this);
    fileChooser->setMode(mode == SaveMode ? CvnFileChooser::SaveFile : CvnFileChooser::SelectFile);
    fileChooser->setFilter(tr("Configuration Files (*.txt)"));
    fileChooser->setNameLabelWidth(Vch3001ConfigNameLabelWidth);
    fileChooser->setNameLabelText(QStringLiteral("Config File:"));
    fileChooser->startFolder = VCore::programPath(QStringLiteral("data"));
    // Return belongs to OK, not to the chooser's button that holds the focus after a choice.
    for (QPushButton *button : fileChooser->findChildren<QPushButton *>())
        button->setAutoDefault(false);
    connect(fileChooser, &CvnWidget::valueChanged, this, &Vch3001SelectConfigFileDialog::fileNameChanged);
    // The name shown, however it got there (the last one remembered, a choice, a drop, Clear).
    if (auto *name = fileChooser->findChild<QLineEdit *>())
        connect(name, &QLineEdit::textChanged, this, [this] { onDataChanged(); });

    auto *content = new QVBoxLayout;
    content->addWidget(fileChooser);
    m_mainLayout->insertLayout(0, content);
}

Vch3001SelectConfigFileDialog::~Vch3001SelectConfigFileDialog() = default;

QString Vch3001SelectConfigFileDialog::fileName() const
{
    return fileChooser->fileName();
}

bool Vch3001SelectConfigFileDialog::isValid() const
{
    return !fileName().trimmed().isEmpty();
}

QString Vch3001SelectConfigFileDialog::fileKey() const
{
    return objectName() + (mode == SaveMode ? QStringLiteral("/readconfigfile") : QStringLiteral("/writeconfigfile"));
}

void Vch3001SelectConfigFileDialog::readSettings()
{
    VSettings settings;
    fileChooser->setFileName(settings.value(fileKey(), QString()).toString());
    VBaseFormDialog::readSettings();
}

void Vch3001SelectConfigFileDialog::saveSettings()
{
    VSettings settings;
    settings.setValue(fileKey(), fileChooser->fileName());
    VBaseFormDialog::saveSettings();
}

void Vch3001SelectConfigFileDialog::fileNameChanged(int)
{
    onDataChanged();
}
