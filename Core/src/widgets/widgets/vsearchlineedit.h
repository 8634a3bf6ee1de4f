#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QLineEdit>
#endif

class QToolButton;

// The search box: framed look, placeholder "Search", and a button at the right end that shows a
// search glass while empty and a clear cross once text is typed.
class VAWIDGETS_EXPORT VSearchLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit VSearchLineEdit(QWidget *parent = nullptr);

    QString styleSheetForCurrentState() const;
    QString buttonStyleSheetForCurrentState() const;

signals:
    void textCleared();

public slots:
    void clearSearch();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int frameWidth() const;
    void updateStyleSheets();

    QToolButton *m_button;
};
