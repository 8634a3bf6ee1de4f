#include "vch3001selectconfigfiledialog.h"

#include "cvnfilechooser.h"
#include "vcore.h"
#include "vsettings.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const int Vch3001ConfigNameLabelWidth = 100;
// Room in the name field beside its text (frame and margins).
const int Vch3001ConfigNameRoom = 16;
// The dialog never grows wider than this share of the screen for a long name.
constexpr qreal Vch3001ConfigScreenShare = 0.8;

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
    // Why OK is off while a name is shown.
    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    problemLabel->hide();
    // The name shown, however it got there (the last one remembered, a choice, a drop, Clear).
    if (auto *name = fileChooser->findChild<QLineEdit *>())
        connect(name, &QLineEdit::textChanged, this, [this] { nameShown(); });

    auto *content = new QVBoxLayout;
    content->addWidget(fileChooser);
    content->addWidget(problemLabel);
    m_mainLayout->insertLayout(0, content);
}

Vch3001SelectConfigFileDialog::~Vch3001SelectConfigFileDialog() = default;

QString Vch3001SelectConfigFileDialog::fileName() const
{
    return fileChooser->fileName();
}

bool Vch3001SelectConfigFileDialog::isValid() const
{
    return !fileName().trimmed().isEmpty() && problem().isEmpty();
}

// A file to write to the head is read when OK is pressed: one that has gone since it was chosen,
// or that cannot be read, would write nothing.
QString Vch3001SelectConfigFileDialog::problem() const
{
    const QString name = fileName();
    if (mode != WriteMode || name.trimmed().isEmpty())
        return QString();
    const QFileInfo file(name);
    if (!file.exists())
        return tr("This file is no longer there.");
    if (!file.isFile() || !file.isReadable())
        return tr("This file cannot be read.");
    return QString();
}

void Vch3001SelectConfigFileDialog::nameShown()
{
    auto *name = fileChooser->findChild<QLineEdit *>();
    if (name) {
        // The whole name, as far as the screen allows; the tool tip holds it in any case.
        const QString text = name->text();
        int room = name->fontMetrics().horizontalAdvance(text) + Vch3001ConfigNameRoom;
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const int widest = int(screen->availableGeometry().width() * Vch3001ConfigScreenShare)
                               - Vch3001ConfigNameLabelWidth - 2 * name->height() - 4 * Vch3001ConfigNameRoom;
            room = qMin(room, widest);
        }
        name->setMinimumWidth(qMax(room, 0));
        name->setToolTip(text);
        name->setCursorPosition(0);
    }
    onDataChanged();
}

// Also when OK finds the file gone: the line says why OK went off.
void Vch3001SelectConfigFileDialog::onDataChanged()
{
    const QString why = problem();
    problemLabel->setText(why);
    problemLabel->setVisible(!why.isEmpty());
    VBaseFormDialog::onDataChanged();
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
