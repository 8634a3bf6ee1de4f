/*
 * Edits one product row: its number, starting and ending revision, and hardware configuration. The
 * constructor builds the fields and places them at the top of the inherited main layout, and
 * addMappings ties each field to its ProductsModel column. Validators hold the last three fields
 * to one character or none; the product number is free text, and the two revisions are not
 * compared with each other.
 */
#include "productformdialog.h"

#include "productsmodel.h"
#include "vclearlineedit.h"

#include <QFormLayout>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// At most one capital letter, at most one digit 1 to 9. The validator anchors the pattern to
// the whole text, so a keystroke that would make a second character is refused.
const char *const RevisionPattern = "[A-Z]?";
const char *const HardwareConfigPattern = "[1-9]?";

// The caller passes the line edit as parent because setValidator does not take ownership; this way
// the validator is deleted with its field.
QValidator *patternValidator(const char *pattern, QObject *parent)
{
    return new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)),
                                           parent);
}

} // namespace

ProductFormDialog::ProductFormDialog()
    : VBaseFormDialog(),
      m_productNumberEdit(new VClearLineEdit(this)),
      m_startRevEdit(new VClearLineEdit(this)),
      m_endRevEdit(new VClearLineEdit(this)),
      m_hardwareConfigEdit(new VClearLineEdit(this)),
      m_formLayout(new QFormLayout)
{
    setObjectName(QStringLiteral("ProductFormDialog"));
    m_title = tr("Product");

    m_productNumberEdit->setPlaceholderText(tr("Enter VAC Product Number"));
    m_startRevEdit->setPlaceholderText(
        tr("Enter Starting Build Configuration Rev (E.g. A or B"));
    // The pattern is case sensitive, so A is accepted and a is not. Empty text matches too, so the
    // field can be cleared.
    m_startRevEdit->setValidator(patternValidator(RevisionPattern, m_startRevEdit));
    m_endRevEdit->setPlaceholderText(tr("Enter Ending Build Configuration Rev (E.g. A or B"));
    m_endRevEdit->setValidator(patternValidator(RevisionPattern, m_endRevEdit));
    m_hardwareConfigEdit->setPlaceholderText(tr("Enter Hardware Configuration (E.g. 1 or 2)"));
    m_hardwareConfigEdit->setValidator(
        patternValidator(HardwareConfigPattern, m_hardwareConfigEdit));

    m_formLayout->addRow(tr("Product:"), m_productNumberEdit);
    m_formLayout->addRow(tr("Starting Build Configuration Rev:"), m_startRevEdit);
    m_formLayout->addRow(tr("Ending Build Configuration Rev:"), m_endRevEdit);
    m_formLayout->addRow(tr("Hardware Configuration:"), m_hardwareConfigEdit);
    m_mainLayout->insertLayout(0, m_formLayout);

    showTitle();
}

QString ProductFormDialog::recordId() const
{
    // The id is the row's position, not a stored key: the fifth row gives "4", and an invalid
    // index gives "-1".
    return QString::number(m_modelIndex.row());
}

QString ProductFormDialog::title() const
{
    return m_title;
}

void ProductFormDialog::addMappings()
{
    addMapping(m_productNumberEdit, ProductsModel::ProductNumberColumn);
    addMapping(m_startRevEdit, ProductsModel::StartRevColumn);
    addMapping(m_endRevEdit, ProductsModel::EndRevColumn);
    addMapping(m_hardwareConfigEdit, ProductsModel::HardwareConfigColumn);
}

void ProductFormDialog::connectSignals()
{
    VBaseFormDialog::connectSignals();
}

void ProductFormDialog::afterModelSubmitted()
{
}
