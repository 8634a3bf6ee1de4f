#include "rtspanel.h"

#include "cvnmodel.h"
#include "cvnrtcombobox.h"
#include "logger.h"
#include "rtstableeditwidget.h"
#include "scrollablegroupbox.h"
#include "vsettings.h"

#include <QComboBox>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

const int TransmitOnlyNoteWidth = 200;
const QString TransmitOnlyNote = QStringLiteral("<b>Note:</b> This radio is used for Transmit Only.");

enum Tab { TransceiversTab = 0, ReceiversTab = 1, PaTab = 2, CvrTab = 3 };

QVariant rowData(const CvnModel *model, int row, int role)
{
    return model ? model->data(model->index(row, CvnModel::CurrentValueColumn), role) : QVariant();
}

} // namespace

RtsPanel::RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("RtsPanel"), parent)
{
    transceiversWidget = new QWidget(this);
    receiversWidget = new QWidget(this);
    pasWidget = new QWidget(this);
    cvrWidget = new QWidget(this);
    radiosListWidget = new RtsTableEditWidget(this);
    radiosTabWidget = new QTabWidget(this);

    setTitle(QStringLiteral("Radios"));
    group = QStringLiteral("Rts");
    setIconName(QStringLiteral(":icons/radios"));

    transceiversLayout = vboxFactory();
    receiversLayout = vboxFactory();
    pasLayout = vboxFactory();
    cvrLayout = vboxFactory();
    transceiversWidget->setLayout(transceiversLayout);
    receiversWidget->setLayout(receiversLayout);
    pasWidget->setLayout(pasLayout);
    cvrWidget->setLayout(cvrLayout);
    transceiversWidget->setObjectName(QStringLiteral("transceiversWidget"));
    receiversWidget->setObjectName(QStringLiteral("receiversWidget"));
    pasWidget->setObjectName(QStringLiteral("pasWidget"));
    cvrWidget->setObjectName(QStringLiteral("cvrWidget"));
    radiosTabWidget->setObjectName(QStringLiteral("radiosTabWidget"));
    radiosTabWidget->addTab(transceiversWidget, QStringLiteral(" Transceivers "));
    radiosTabWidget->addTab(receiversWidget, QStringLiteral(" Receivers "));
    radiosTabWidget->addTab(pasWidget, QStringLiteral(" Public Address "));
    radiosTabWidget->addTab(cvrWidget, QStringLiteral(" Cockpit Voice Recorders "));
    radiosTabWidget->addTab(radiosListWidget, QStringLiteral(" Radios List "));

    QVBoxLayout *tabLayout = vboxFactory();
    tabLayout->addWidget(radiosTabWidget);
    auto *box = new ScrollableGroupBox(this, QStringLiteral("Radio Assignments"), tabLayout,
                                       QStringLiteral("radioassignmentsGroupBox"));
    mainLayout->addWidget(box);

    connect(radiosListWidget, &RtsTableEditWidget::beforeEditRecord, this, &RtsPanel::beforeEditRecord);
    connect(radiosListWidget, &RtsTableEditWidget::afterEditRecord, this, &RtsPanel::afterEditRecord);
}

RtsPanel::~RtsPanel()
{
    // A panel never set up has no choice of its own: keep the stored one.
    if (m_settingsRead)
        saveSettings();
}

void RtsPanel::init()
{
    SectionPanel::init();
    // Highest tab first, so that the indices still name their groups.
    layOutGroup(cvrRows(), cvrWidget, cvrLayout, false);
    layOutGroup(paRows(), pasWidget, pasLayout, true);
    layOutGroup(receiverRows(), receiversWidget, receiversLayout, false);
    layOutGroup(transceiverRows(), transceiversWidget, transceiversLayout, false);
    // Only now are the object name a derived panel gives itself and the tabs final: the stored
    // index is that of the remaining tabs, kept under the panel's own name.
    readSettings();
    m_settingsRead = true;
}

QList<int> RtsPanel::transceiverRows() const
{
    return {};
}

QList<int> RtsPanel::receiverRows() const
{
    return {};
}

QList<int> RtsPanel::paRows() const
{
    return {};
}

QList<int> RtsPanel::cvrRows() const
{
    return {};
}

void RtsPanel::layOutGroup(const QList<int> &rows, QWidget *page, QVBoxLayout *layout, bool transmitOnly)
{
    if (rows.isEmpty()) {
        radiosTabWidget->removeTab(radiosTabWidget->indexOf(page));
        return;
    }
    for (const int row : rows) {
        CvnWidget *control = widget(row);
        if (!control) {
            LOG_WARNING() << "RtsPanel::init No radio selector for row:" << row;
            continue;
        }
        if (transmitOnly) {
            control->setValueLabelText(TransmitOnlyNote);
            if (auto *label = control->findChild<QLabel *>(QStringLiteral("valuelabel"), Qt::FindDirectChildrenOnly)) {
                label->setFixedWidth(TransmitOnlyNoteWidth);
                // The note is longer than the width: it wraps instead of being cut off.
                label->setWordWrap(true);
                label->show();
            }
        }
        control->setEvenrow(row % 2 == 0);
        layout->addWidget(control);
    }
    layout->addStretch();
}

QString RtsPanel::captionOf(QWidget *page) const
{
    const int index = radiosTabWidget->indexOf(page);
    return index < 0 ? QString() : radiosTabWidget->tabText(index);
}

void RtsPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    if (!other)
        other = this;
    stream << "<h2>" << title << "</h2>\n";
    stream << rtsToHtml(transceiverRows(), captionOf(transceiversWidget), other);
    stream << rtsToHtml(receiverRows(), captionOf(receiversWidget), other);
    stream << rtsToHtml(paRows(), captionOf(pasWidget), other);
    stream << rtsToHtml(cvrRows(), captionOf(cvrWidget), other);
}

bool RtsPanel::rowDiffers(const SectionPanel *other, int row) const
{
    return !CvnModel::sameValue(rowData(model(), row, Qt::EditRole), rowData(other->model(), row, Qt::EditRole));
}

QString RtsPanel::rtsToHtml(const QList<int> &rows, const QString &caption, const SectionPanel *other) const
{
    if (rows.isEmpty())
        return QString();
    if (!other)
        other = this;
    const bool report = other == this;
    bool differs = false;
    if (!report) {
        for (const int row : rows) {
            if (rowDiffers(other, row)) {
                differs = true;
                break;
            }
        }
    }
    const auto *otherRts = qobject_cast<const RtsPanel *>(other);
    QString html = differs ? QStringLiteral("<div class='diffsection'>\n") : QStringLiteral("<div class='section'>\n");
    html += QStringLiteral("<h3>") + caption.toHtmlEscaped() + QStringLiteral("</h3>\n<table>\n");
    for (const int row : rows) {
        if (report) {
            html += QStringLiteral("<tr>") + rtToHtml(row) + QStringLiteral("</tr>\n");
            continue;
        }
        html += rowDiffers(other, row) ? QStringLiteral("<tr class='diff'>\n") : QStringLiteral("<tr class='notdiff'>\n");
        html += rtToHtml(row);
        if (otherRts)
            html += otherRts->rtToHtml(row);
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</div>\n");
    return html;
}

QString RtsPanel::rtToHtml(const int &row) const
{
    const CvnWidget *control = widget(row);
    QString name = control ? control->nameLabelText() : QString();
    if (!name.endsWith(QLatin1Char(':')))
        name += QLatin1Char(':');
    const CvnModel *m = model();
    // Radio names and levels come from the shared radio table, which the user edits.
    const QString value = QStringLiteral("%1[Rx Level = %2 Vrms, Tx Level = %3 Vrms]")
                              .arg(rowData(m, row, Qt::DisplayRole).toString(),
                                   rowData(m, row, CvnModel::RtRxLevelRole).toString(),
                                   rowData(m, row, CvnModel::RtTxLevelRole).toString());
    return QStringLiteral("<td class='widgetnameenabled' width='15%'>") + name.toHtmlEscaped()
        + QStringLiteral("</td>\n<td class='widgetvalueenabled'>") + value.toHtmlEscaped()
        + QStringLiteral("</td>\n");
}

void RtsPanel::readSettings()
{
    radiosListWidget->readSettings();
    const VSettings settings;
    radiosTabWidget->setCurrentIndex(settings.value(QStringLiteral("%1/tabindex").arg(objectName()), 0).toInt());
}

void RtsPanel::saveSettings()
{
    radiosListWidget->saveSettings();
    VSettings settings;
    settings.setValue(QStringLiteral("%1/tabindex").arg(objectName()), radiosTabWidget->currentIndex());
}

void RtsPanel::beforeEditRecord(const QModelIndex &, const VCore::EditTypes &)
{
    LOG_DEBUG() << "RtsPanel::beforeEditRecord";
}

void RtsPanel::afterEditRecord(const QModelIndex &, const VCore::EditTypes &, const bool &ok)
{
    LOG_DEBUG() << "RtsPanel::afterEditRecord";
    if (!ok)
        return;
    const QList<QList<int>> groups{transceiverRows(), receiverRows(), cvrRows(), paRows()};
    for (const QList<int> &rows : groups) {
        for (const int row : rows) {
            auto *control = qobject_cast<CvnRtComboBox *>(widget(row));
            if (!control)
                continue;
            auto *proxy = qobject_cast<QSortFilterProxyModel *>(control->comboBox->model());
            if (!proxy)
                continue;
            // Re-filtering may move the box to another radio: the program's doing, not a choice.
            const QSignalBlocker blocker(control->comboBox);
            proxy->invalidate();
            // The row keeps its radio, and the box shows it again (or the table's first when gone).
            control->setRtId(unsigned(rowData(model(), row, Qt::EditRole).toInt()));
        }
    }
}
