#pragma once

#include "cvnwidget.h"
#include "cvnwidgets_export.h"

#include <functional>

class QAbstractItemModel;
class QComboBox;
class QModelIndex;

// A choice of one entry bound to a row. Every change of the current entry that no silent
// setter made is reported once.
class CVNWIDGETS_EXPORT CvnComboBox : public CvnWidget
{
    Q_OBJECT

public:
    CvnComboBox(const QString &name, const int &row, QWidget *parent = nullptr);

    // Replaces the entries; reports nothing.
    void addItems(const QStringList &texts);
    // Reports nothing.
    void setCurrentIndex(const int &index);
    int currentIndex() const;
    // Selects the first entry with exactly this text (case-sensitive) and reports the change
    // when the index changes; a text no entry has changes nothing.
    void setCurrentText(const QString &text);
    QString currentText() const;

    void output(QTextStream &stream) const override;
    // The box gets what the other parts leave of width; an entry longer than the box shows
    // shortened, whole in the box's tool tip.
    void keepWithin(int width) override;
    // The entries' indexes.
    QStringList fixedChoices() const override;

    QComboBox *comboBox = nullptr;

protected slots:
    virtual void onIndexChanged(const int &index);

protected:
    // Runs a change made by the program with the report of index changes cut off.
    void applySilently(const std::function<void()> &apply);
    // Shows the model's column in the box; reports nothing.
    void setBoxModel(QAbstractItemModel *model, int column);
    // Selects the row of a table lookup silently, the first entry when the lookup failed.
    void setCurrentRowOf(const QModelIndex &found);
    // A cell of the current entry's row in the box's model (invalid with nothing selected).
    QVariant currentCell(int column, int role = Qt::EditRole) const;
};
