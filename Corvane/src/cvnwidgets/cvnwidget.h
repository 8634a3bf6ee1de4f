#pragma once

#include "cvnwidgets_export.h"

#ifndef Q_MOC_RUN
#include <QFrame>
#endif

class QHBoxLayout;
class QLabel;
class QTextStream;
class QStringList;

// The base of every row-bound product control: a frame bound to one model row, with a name
// label, an optional second name label and a value label that each control places as it needs.
// Values from the program come in through setters that report nothing; valueChanged (row) is
// emitted only for what the user does.
class CVNWIDGETS_EXPORT CvnWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool evenrow READ evenrow WRITE setEvenrow)

public:
    CvnWidget(const QString &name, const int &row, QWidget *parent = nullptr);

    void setSection(const int &row);
    int section() const;

    void setNameLabelText(const QString &text);
    QString nameLabelText() const;
    // Does not show the second name label.
    void setName2LabelText(const QString &text);
    QString name2LabelText() const;
    void setValueLabelText(const QString &text);
    QString valueLabelText() const;
    // The name column's width: the name label takes at least this much and more when its text
    // needs it.
    void setNameLabelWidth(int width);

    // A label or button of a control row: at least width wide, wider when its text needs it,
    // never narrower than its text (a caption cut at the label's edge is unreadable).
    static void setLeastWidth(QWidget *widget, int width);

    bool evenrow() const;

    // Keeps the control within width however its texts grow (a place on a picture is bounded by
    // the box drawn around it); the base only bounds its own width.
    virtual void keepWithin(int width);

    // Shows or hides the parts that carry the value; nothing in the base.
    virtual void setControlVisibility(const bool &visible);
    virtual void setEvenrow(const bool &even);
    // The value as report text: the value label's text in the base.
    virtual void output(QTextStream &stream) const;

    // The values a user can give the row through the control when they are a fixed set (a
    // legend list, switch positions, buttons, list entries), as the row's value texts; empty
    // for a control whose value is free (a text, a level, a reference-table id) or whose set is
    // not known yet.
    virtual QStringList fixedChoices() const;
    // Whether the control can give its row the value text: a member of the fixed set (a whole
    // number by its value), any text when there is none.
    virtual bool offersValue(const QString &text) const;
    // What offersValue takes, said to a user whose value it refused ("Off or On"), for a row
    // whose bytes keep the given number of characters (0: no bound); empty where it takes any
    // text.
    virtual QString offeredValuesText(int keptCharacters) const;

signals:
    void valueChanged(const int &row);

public slots:
    void emitValueChanged();

protected:
    QLabel *nameLabel = nullptr;
    QLabel *name2Label = nullptr;
    QLabel *valueLabel = nullptr;
    QHBoxLayout *controlLayout = nullptr;

    // The texts "0" to count - 1: a set of positions or entries.
    static QStringList positionChoices(int count);

private:
    int m_section = 0;
    bool m_evenRow = true;
};
