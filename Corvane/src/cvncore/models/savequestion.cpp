#include "savequestion.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace SaveQuestion {

bool ask(const QString &text, bool cancelable, const std::function<bool()> &save)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Save | QMessageBox::Discard;
    if (cancelable)
        buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("SaveQuestion", "File Changed"), text, buttons);
    box.setInformativeText(
        QCoreApplication::translate("SaveQuestion", "Do you want to save your changes?"));
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    // A failed save must not let the caller go on as if the changes were safe.
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

} // namespace SaveQuestion
