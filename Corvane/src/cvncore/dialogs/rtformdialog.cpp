/*
 * Edits one radio row and decides whether its contents are acceptable. The constructor builds the
 * editors and warning labels, and addMappings ties the editors to columns of the radio table. The
 * checks in isValid read the text in the editors, not the values in the table. Although const,
 * isValid also sets the level messages and shows or hides the duplicate warning, so what the user
 * sees is as fresh as its last call.
 */
#include "rtformdialog.h"

#include "logger.h"
#include "rt.h"
#include "rtstablemodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace {

constexpr double MinRxLevel = 1.0;
constexpr double MaxRxLevel = 10.0;
// The shipped radios include transmit levels of 0.050, so the check stops at 0.01 even though
// the hint names 0.1.
constexpr double MinTxLevel = 0.01;
constexpr double MaxTxLevel = 1.0;

const char *const InvalidCharacterText =
    "<b><span style='background-color: #FFFFCC'>Invalid character entered; use 0-9 and . only</span></b>";
const char *const RxRangeText =
    "<b><span style='background-color: #FFFFCC'>The Level must be between 1.00 and 10.0</span></b>";
const char *const TxRangeText =
    "<b><span style='background-color: #FFFFCC'>The Level must be between 0.1 and 1.0</span></b>";

// Checks one level text and shows its message; an empty text is invalid without a message.
bool checkLevel(const QString &text, double minimum, double maximum, const char *rangeText,
                QLabel *messageLabel)
{
    if (text.isEmpty()) {
        messageLabel->clear();
        return false;
    }
    // The C locale makes the dot the decimal separator whatever the system's settings are. With
    // group separators rejected, "1,000" is an error instead of being read as 1000.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool isNumber = false;
    const double level = locale.toDouble(text, &isNumber);
    if (!isNumber) {
        messageLabel->setText(QString::fromLatin1(InvalidCharacterText));
        return false;
    }
    // Both limits are themselves allowed: an Rx level of 10.0 passes, while 10.01 shows the range
    // message.
    if (level < minimum || level > maximum) {
        messageLabel->setText(QString::fromLatin1(rangeText));
        return false;
    }
    messageLabel->clear();
    return true;
}

// Adding the widgets to the layout makes them children of the row instead of the dialog. The
// stretch of 1 gives spare width to the editor, and the message takes what its text needs.
QWidget *levelRow(QLineEdit *edit, QLabel *message)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit, 1);
    layout->addWidget(message);
    return row;
}

} // namespace

RtFormDialog::RtFormDialog()
    : typeComboBox(new QComboBox(this))
    , manufacturerEdit(new QLineEdit(this))
    , modelEdit(new QLineEdit(this))
    , includeCheckBox(new QCheckBox(this))
    , rxLevelEdit(new QLineEdit(this))
    , rxDescriptionEdit(new QLineEdit(this))
    , txLevelEdit(new QLineEdit(this))
    , txDescriptionEdit(new QLineEdit(this))
    , duplicateLabel(new QLabel(this))
    , rxMessageLabel(new QLabel(this))
    , txMessageLabel(new QLabel(this))
    , formLayout(new QFormLayout)
{
    setObjectName(QStringLiteral("RtFormDialog"));
    m_title = tr("Radio");
    // The form is checked as soon as it shows, also when an existing radio is edited.
    setFormOptions(EnableOkOnShow);

    typeComboBox->setObjectName(QStringLiteral("typeComboBox"));
    manufacturerEdit->setObjectName(QStringLiteral("manufacturerEdit"));
    modelEdit->setObjectName(QStringLiteral("modelEdit"));
    includeCheckBox->setObjectName(QStringLiteral("includeCheckBox"));
    rxLevelEdit->setObjectName(QStringLiteral("rxLevelEdit"));
    rxDescriptionEdit->setObjectName(QStringLiteral("rxDescriptionEdit"));
    txLevelEdit->setObjectName(QStringLiteral("txLevelEdit"));
    txDescriptionEdit->setObjectName(QStringLiteral("txDescriptionEdit"));
    duplicateLabel->setObjectName(QStringLiteral("duplicateLabel"));
    rxMessageLabel->setObjectName(QStringLiteral("rxMessageLabel"));
    txMessageLabel->setObjectName(QStringLiteral("txMessageLabel"));

    manufacturerEdit->setPlaceholderText(QStringLiteral("Enter Radio Manufacturer's Name"));
    modelEdit->setPlaceholderText(QStringLiteral("Enter Radio Model"));
    rxLevelEdit->setPlaceholderText(QStringLiteral("Enter a value between 1.0 and 10.0"));
    txLevelEdit->setPlaceholderText(QStringLiteral("Enter a value between 0.1 and 1.0"));

    duplicateLabel->setTextFormat(Qt::RichText);
    duplicateLabel->setText(QStringLiteral(
        "<b><span style='background-color: #FFFFCC'>Duplicate Radio!</span></b>"));
    duplicateLabel->hide();
    rxMessageLabel->setTextFormat(Qt::RichText);
    txMessageLabel->setTextFormat(Qt::RichText);

    formLayout->addRow(tr("Type:"), typeComboBox);
    formLayout->addRow(tr("Manufacturer:"), manufacturerEdit);
    formLayout->addRow(tr("Model:"), modelEdit);
    formLayout->addRow(duplicateLabel);
    formLayout->addRow(tr("Include In Receivers List:"), includeCheckBox);
    formLayout->addRow(tr("Rx Level:"), levelRow(rxLevelEdit, rxMessageLabel));
    formLayout->addRow(tr("Rx Level Description:"), rxDescriptionEdit);
    formLayout->addRow(tr("Tx Level:"), levelRow(txLevelEdit, txMessageLabel));
    formLayout->addRow(tr("Tx Level Description:"), txDescriptionEdit);
    m_mainLayout->insertLayout(0, formLayout);
}

// Reads the id stored in the row's IdField column, so it does not depend on the row's position;
// without a valid record the id is empty.
QString RtFormDialog::recordId() const
{
    if (!recordIndexValid())
        return QString();
    return model()->index(m_modelIndex.row(), Rt::IdField).data(Qt::DisplayRole).toString();
}

// Every check runs, so that each message is up to date.
bool RtFormDialog::isValid() const
{
    bool valid = checkLevel(rxLevelEdit->text(), MinRxLevel, MaxRxLevel, RxRangeText, rxMessageLabel);
    // The call must stand before "&& valid". The other way round, a bad Rx level would skip this
    // check and leave an outdated Tx message on the form.
    valid = checkLevel(txLevelEdit->text(), MinTxLevel, MaxTxLevel, TxRangeText, txMessageLabel) && valid;
    if (manufacturerEdit->text().isEmpty())
        valid = false;

    const QModelIndex other =
        RtsTableModel::instance()->locateRt(manufacturerEdit->text(), modelEdit->text());
    // The radio being edited may match itself: on row 3 a match at row 3 is no duplicate, but one
    // at row 7 is. This needs m_modelIndex to count rows as RtsTableModel does. An invalid index
    // has row -1, so then any match counts.
    if (other.isValid() && other.row() != m_modelIndex.row()) {
        duplicateLabel->show();
        valid = false;
    } else {
        duplicateLabel->hide();
    }

    LOG_DEBUG() << "RtFormDialog::isValid():" << valid;
    return valid;
}

void RtFormDialog::addMappings()
{
    // The items go in before the mapping, as an empty combo box cannot take an index and would
    // stay at -1.
    if (recordIndexValid())
        typeComboBox->addItems(m_modelIndex.data(RtsTableModel::LookupListRole).toStringList());
    // Mapped by currentIndex, so the field holds a position in the lookup list, not the type's
    // text; reordering that list changes what stored values mean.
    addMapping(typeComboBox, Rt::TypeField, "currentIndex");
    addMapping(rxLevelEdit, Rt::RxLevelField);
    addMapping(txLevelEdit, Rt::TxLevelField);
    addMapping(manufacturerEdit, Rt::ManufacturerField);
    addMapping(modelEdit, Rt::ModelField);
    addMapping(rxDescriptionEdit, Rt::RxDescriptionField);
    addMapping(txDescriptionEdit, Rt::TxDescriptionField);
    addMapping(includeCheckBox, Rt::IncludeInRxListField);
}

// Replaces the base version without calling it, so nothing is connected here.
void RtFormDialog::connectSignals() {}
