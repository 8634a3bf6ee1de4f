#include "cvnbuttonlegend.h"

#include "cvnbuttonlistwidget.h"
#include "legendtext.h"
#include "logger.h"

#include <QCursor>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTextOption>
#include <QTextStream>

namespace {
const int DefaultLegendSize = 4;
const int PixelsPerCharacter = 16;
const QString NoLegend = QStringLiteral("----");
const QString NewEntry = QStringLiteral("New...");
const QString EditEntry = QStringLiteral("Edit...");
const QString ShownStyle = QStringLiteral("font: bold 17px; color: white; text-decoration: none;");
// Fully transparent: the button shows no legend.
const QString HiddenStyle =
    QStringLiteral("font: bold 17px; color: rgba(128,128,128,0); text-decoration: none;");
} // namespace

CvnButtonLegend::CvnButtonLegend(const QString &name, const int &row, QWidget *parent)
    : CvnWidget(name, row, parent)
{
    nameLabel->hide();
    valueLabel->hide();
    listWidget = new CvnButtonListWidget(this);
    listWidget->hide();
    textItem = new QGraphicsTextItem;
    textItem->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                      | Qt::LinksAccessibleByKeyboard);
    setMaxLegendSize(DefaultLegendSize);
    QTextOption option = textItem->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    // A legend is cut to its length already; in the bold face a full-length one can be a few
    // pixels wider than the box and must not break onto a second line.
    option.setWrapMode(QTextOption::NoWrap);
    textItem->document()->setDefaultTextOption(option);

    connect(listWidget, &QListWidget::itemClicked, this, &CvnButtonLegend::onItemClicked);
    connect(listWidget, &QListWidget::itemDoubleClicked, this, &CvnButtonLegend::onItemDoubleClicked);
    connect(listWidget, &CvnButtonListWidget::lostfocus, this, &CvnButtonLegend::onLoseFocus);
    // The legend is a link, so that a click on it opens the popup.
    connect(textItem, &QGraphicsTextItem::linkActivated, this, &CvnButtonLegend::onClicked);
}

void CvnButtonLegend::setMaxLegendSize(const int &size)
{
    maxLegendSize = size;
    textItem->setTextWidth(size * PixelsPerCharacter);
}

int CvnButtonLegend::legendSize() const
{
    return maxLegendSize;
}

void CvnButtonLegend::setItems(const QStringList &list)
{
    items.clear();
    choices.clear();
    items = list;
    choices = list;
    choices.sort(Qt::CaseSensitive);
}

void CvnButtonLegend::setText(const QString &text)
{
    if (!choices.contains(text))
        choices.prepend(text);
    const QString &style = text == NoLegend ? HiddenStyle : ShownStyle;
    // HTML would fold the blanks that pad a legend to its length; written as non-breaking spaces
    // they stay, and the document's plain text gives them back as blanks.
    const QString escaped = text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    const QString html = QStringLiteral("<a href='btn' style='%2'>%1</a>").arg(escaped, style);
    // A model refresh gives every legend its text again: the same legend, still shown as it was
    // given, is not laid out again.
    if (html == m_shownHtml && textItem->document()->revision() == m_shownRevision)
        return;
    textItem->setHtml(html);
    m_shownHtml = html;
    m_shownRevision = textItem->document()->revision();
}

QString CvnButtonLegend::text() const
{
    return textItem->toPlainText();
}

void CvnButtonLegend::output(QTextStream &stream) const
{
    stream << nameLabel->text();
}

QStringList CvnButtonLegend::fixedChoices() const
{
    QStringList legends = items;
    if (!legends.contains(NoLegend))
        legends << NoLegend;
    return legends;
}

bool CvnButtonLegend::offersValue(const QString &text) const
{
    return fixedChoices().contains(text) || LegendText::isUserLegend(text, maxLegendSize);
}

QString CvnButtonLegend::offeredValuesText(int keptCharacters) const
{
    const QString legends = QStringLiteral("one of its legends or a legend of up to %1 characters").arg(maxLegendSize);
    if (keptCharacters <= 0 || keptCharacters >= maxLegendSize)
        return legends;
    return QStringLiteral("%1, of which the unit keeps the first %2").arg(legends).arg(keptCharacters);
}

void CvnButtonLegend::onClicked()
{
    LOG_DEBUG() << "Click Event";
    const QString current = text();
    listWidget->clear();
    listWidget->addItems(choices);
    if (!items.contains(NoLegend))
        listWidget->addItem(NoLegend);
    listWidget->addItem(NewEntry);
    // Only a custom legend can be edited.
    if (!items.contains(current))
        listWidget->addItem(EditEntry);
    listWidget->setCurrentRow(choices.indexOf(current));
    // Beside the pointer, which is on the button just clicked. A list embedded in a front
    // panel's scene already sits beside its legend: screen coordinates would move it elsewhere.
    if (!listWidget->graphicsProxyWidget())
        listWidget->move(QCursor::pos());
    listWidget->show();
    // Keys go to the list, and its focus loss closes it.
    listWidget->setFocus(Qt::PopupFocusReason);
}

QString CvnButtonLegend::fitted(const QString &text) const
{
    return LegendText::fitted(text, maxLegendSize);
}

void CvnButtonLegend::onItemClicked(QListWidgetItem *entry)
{
    LOG_DEBUG() << "CvnButtonLegend::onItemClicked";
    listWidget->hide();
    const QString chosen = entry->text();
    QString legend;
    if (chosen == NewEntry) {
        bool ok = false;
        const QString typed = QInputDialog::getText(nullptr, QStringLiteral("New Label"),
                                                    QStringLiteral("Button Label:"), QLineEdit::Normal,
                                                    QString(), &ok);
        if (ok)
            legend = typed.trimmed().isEmpty() ? typed : fitted(typed);
    } else if (chosen == EditEntry) {
        const QString current = text();
        const int at = choices.indexOf(current);
        if (at >= 0) {
            bool ok = false;
            const QString typed = QInputDialog::getText(nullptr, QStringLiteral("Edit Label"),
                                                        QStringLiteral("Button Label:"),
                                                        QLineEdit::Normal, current, &ok);
            if (!ok) {
                legend = current;
            } else if (typed.trimmed().isEmpty()) {
                legend = typed;
            } else {
                legend = fitted(typed);
                choices[at] = legend;
            }
        }
    } else {
        legend = chosen;
    }

    if (legend.isEmpty()) {
        QMessageBox::information(nullptr, QStringLiteral("Invalid Entry"),
                                 QStringLiteral("The label cannot be empty."), QMessageBox::Ok);
        return;
    }
    setText(legend);
    emit valueChanged(section());
}

void CvnButtonLegend::onItemDoubleClicked(QListWidgetItem *entry)
{
    // The entries carry no editable flag; asking anyway only makes the view warn.
    if (entry->flags() & Qt::ItemIsEditable)
        listWidget->editItem(entry);
}

void CvnButtonLegend::onLoseFocus()
{
    LOG_DEBUG() << "Lose Focus";
    listWidget->hide();
}
