#include "vbasedialog.h"

#include "vsettings.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const defaultObjectName = "VBaseDialog_ObjNameNotSet";
const int mainMargin = 2;
const int mainSpacing = 1;
const int buttonSpacing = 4;

} // namespace

VBaseDialog::VBaseDialog()
    : QDialog(nullptr),
      m_mainLayout(new QVBoxLayout),
      m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                       Qt::Horizontal, this))
{
    m_mainLayout->setContentsMargins(mainMargin, mainMargin, mainMargin, mainMargin);
    m_mainLayout->setSpacing(mainSpacing);
    m_buttonBox->layout()->setContentsMargins(0, 0, 0, 0);
    m_buttonBox->layout()->setSpacing(buttonSpacing);

    setObjectName(QLatin1String(defaultObjectName));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *buttonBoxLayout = new QHBoxLayout;
    buttonBoxLayout->setObjectName(QStringLiteral("buttonBoxLayout"));
    buttonBoxLayout->setContentsMargins(0, 0, 0, 0);
    buttonBoxLayout->setSpacing(0);
    buttonBoxLayout->addWidget(m_buttonBox);
    m_mainLayout->addLayout(buttonBoxLayout);

    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("&Close"));
    m_buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    m_buttonBox->button(QDialogButtonBox::Cancel)->hide();

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QObject::objectNameChanged, this, &VBaseDialog::onObjectNameChanged,
            Qt::DirectConnection);

    setLayout(m_mainLayout);
}

VBaseDialog::~VBaseDialog() = default;

QString VBaseDialog::settingsKey() const
{
    return QStringLiteral("dialogs/") + objectName();
}

void VBaseDialog::readSettings()
{
    VSettings settings;
    restoreGeometry(settings.value(settingsKey(), QVariant()).toByteArray());
}

void VBaseDialog::saveSettings()
{
    VSettings settings;
    settings.setValue(settingsKey(), saveGeometry());
}

void VBaseDialog::done(int result)
{
    saveSettings();
    QDialog::done(result);
}

void VBaseDialog::onObjectNameChanged(const QString &objectName) {}

void VBaseDialog::closeEvent(QCloseEvent *event)
{
    saveSettings();
    QDialog::closeEvent(event);
}

void VBaseDialog::showEvent(QShowEvent *event)
{
    readSettings();
    QDialog::showEvent(event);
}
