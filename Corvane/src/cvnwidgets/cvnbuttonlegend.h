#pragma once

#include "cvnwidget.h"
#include "cvnwidgets_export.h"

#include <QStringList>

class CvnButtonListWidget;
class QGraphicsTextItem;
class QListWidgetItem;

// The legend of a front-panel push button: a text drawn over the panel picture. A click on it
// opens a popup of the button's fixed legends and the custom ones, with entries for a new
// legend and for editing a custom one.
class CVNWIDGETS_EXPORT CvnButtonLegend : public CvnWidget
{
    Q_OBJECT

public:
    CvnButtonLegend(const QString &name, const int &row, QWidget *parent = nullptr);

    // The legend length in characters; the text is laid out 16 pixels a character.
    void setMaxLegendSize(const int &size);
    int legendSize() const;
    // The button's fixed legends; custom legends shown before are no longer offered.
    void setItems(const QStringList &items);
    // Shows a legend ("----" draws nothing); reports nothing.
    void setText(const QString &text);
    QString text() const;

    // The name label's text.
    void output(QTextStream &stream) const override;
    // The fixed legends and "----"; offersValue also takes a legend the user makes, as "New..."
    // and "Edit..." make it and as a read shows it (trimmed).
    QStringList fixedChoices() const override;
    bool offersValue(const QString &text) const override;
    QString offeredValuesText(int keptCharacters) const override;

    // The legend on the front panel (no parent item): the panel adds it to its scene.
    QGraphicsTextItem *textItem = nullptr;
    // The list of legend choices, hidden until the legend is clicked: the front panel embeds it
    // in its scene beside the legend.
    CvnButtonListWidget *listWidget = nullptr;

public slots:
    void onClicked();

protected slots:
    void onItemClicked(QListWidgetItem *entry);
    void onItemDoubleClicked(QListWidgetItem *entry);
    void onLoseFocus();

protected:
    // Cuts a legend to the legend length or pads it with blanks on the right.
    QString fitted(const QString &text) const;

    QStringList items;
    QStringList choices;
    int maxLegendSize = 4;

private:
    // What setText() last gave the legend's document, and the document's revision after it.
    QString m_shownHtml;
    int m_shownRevision = -1;
};
