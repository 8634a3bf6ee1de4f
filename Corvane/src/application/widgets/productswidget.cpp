/*
 * Renders a map of products as rich text in one label, a link per entry, and passes a clicked
 * link's target on as the widget's own signal.
 */
#include "productswidget.h"

#include <QLabel>
#include <QVBoxLayout>

ProductsWidget::ProductsWidget(QWidget *parent)
    : ScrollableGroupBox(parent, QStringLiteral("Products Widget"), nullptr, QStringLiteral("productswidget"))
    , m_label(new QLabel(this))
{
    m_label->setObjectName(QStringLiteral("productswidgetLabel"));
    m_label->setTextFormat(Qt::RichText);
    auto *layout = new QVBoxLayout;
    layout->addWidget(m_label);
    layout->addStretch();
    setLayout(layout);
    connect(m_label, &QLabel::linkActivated, this, [this](const QString &link) { emit linkActivated(link); });
}

void ProductsWidget::setProducts(const QMap<QString, QString> &products)
{
    QString text;
    for (auto it = products.cbegin(); it != products.cend(); ++it) {
        // Both values go in through one arg call, so a "%2" inside a key stays as text; chained
        // calls would replace it.
        text += QStringLiteral("<span style='font-size:large;'><b><a href='%1'>%1</a></b> &nbsp;&nbsp;%2</span><br>")
                    .arg(it.key().toHtmlEscaped(), it.value().toHtmlEscaped());
    }
    // An empty map clears the label.
    m_label->setText(text);
}
