#include "cvnfilechooser.h"

#include "logger.h"
#include "vwidgets.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextStream>
#include <QUrl>

namespace {
const int LayoutSpacing = 2;
}

CvnFileChooser::CvnFileChooser(const QString &name, const int &row, QWidget *parent)
    : CvnWidget(name, row, parent)
{
    lineEdit = new QLineEdit(this);
    openButton = new QPushButton(this);
    clearButton = new QPushButton(this);
    extraButton = new QPushButton(this);
    valueLabel->hide();

    lineEdit->setReadOnly(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHorizontalStretch(1);
    lineEdit->setSizePolicy(policy);
    openButton->setIcon(VWidgets::fileIcon(QStringLiteral(":images/open")));
    openButton->setToolTip(QStringLiteral("Click to select a message."));
    clearButton->setIcon(VWidgets::fileIcon(QStringLiteral(":images/clear")));
    clearButton->setToolTip(QStringLiteral("Click to clear this message."));
    clearButton->setEnabled(false);
    extraButton->hide();

    controlLayout->setSpacing(LayoutSpacing);
    controlLayout->addWidget(nameLabel);
    controlLayout->addWidget(lineEdit);
    controlLayout->addWidget(openButton);
    controlLayout->addWidget(clearButton);
    controlLayout->addWidget(extraButton);
    setFocusProxy(lineEdit);
    setAcceptDrops(true);
    CvnFileChooser::setFileName(QString());

    connect(openButton, &QPushButton::clicked, this, &CvnFileChooser::chooseFile);
    connect(clearButton, &QPushButton::clicked, this, &CvnFileChooser::clearFileName);
    connect(extraButton, &QPushButton::clicked, this, &CvnFileChooser::onExtraButtonClicked);
}

void CvnFileChooser::setFileName(const QString &fileName)
{
    lineEdit->setText(fileName);
    clearButton->setEnabled(!fileName.isEmpty());
    if (showExtraButton)
        extraButton->setVisible(!fileName.isEmpty());
}

QString CvnFileChooser::fileName() const
{
    return lineEdit->text();
}

void CvnFileChooser::output(QTextStream &stream) const
{
    stream << (fileName().isEmpty() ? QStringLiteral("Not Assigned") : fileName());
}

void CvnFileChooser::clearFileName()
{
    setFileName(QString());
    emit valueChanged(section());
}

void CvnFileChooser::setFilter(QString newFilter)
{
    filter = newFilter;
}

void CvnFileChooser::setMode(CvnFileChooser::Mode newMode)
{
    mode = newMode;
}

void CvnFileChooser::chooseFile()
{
    const QString start = lineEdit->text().isEmpty() ? startFolder : lineEdit->text();
    QString chosen;
    switch (mode) {
    case SelectFile:
        chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Select File"), start, filter);
        break;
    case OpenDirectory:
        chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Open Directory"), start,
                                                   QFileDialog::ShowDirsOnly);
        break;
    case SaveFile:
        chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Save File"), start, filter);
        break;
    }
    if (chosen.isEmpty())
        return;
    setFileName(chosen);
    emit valueChanged(section());
}

void CvnFileChooser::onExtraButtonClicked()
{
    emit extraButtonClicked(section());
}

void CvnFileChooser::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CvnFileChooser::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    LOG_DEBUG() << "CvnFileChooser::dropEvent" << urls;
    // Only files on this computer: a web address has no local path and would clear the name.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    setFileName(urls.first().toLocalFile());
    emit valueChanged(section());
}
