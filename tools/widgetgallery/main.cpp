// Shows the small widgets of the widget library side by side.
//   widgetgallery                 opens the gallery window
//   widgetgallery --grab out.png  writes the window (and a base dialog beside it) to a picture
#include "logger.h"
#include "vbasedialog.h"
#include "vclearlineedit.h"
#include "vclickablelabel.h"
#include "vcombobox.h"
#include "vcore.h"
#include "vcurrencylineedit.h"
#include "vdateedit.h"
#include "vdoublelineedit.h"
#include "vfilterwidget.h"
#include "vlabellineedit.h"
#include "vled.h"
#include "vloggerwidget.h"
#include "vsearchlineedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Fills the form layout that the base class provides. Both editors have the filter as parent and
// are deleted with it.
class GalleryFilter : public VFilterWidget
{
public:
    explicit GalleryFilter(QWidget *parent) : VFilterWidget(QStringLiteral("Filter"), parent)
    {
        m_formLayout->addRow(QStringLiteral("Name:"), new QLineEdit(this));
        m_formLayout->addRow(QStringLiteral("Active only:"), new QCheckBox(this));
    }
};

class GalleryDialog : public VBaseDialog
{
public:
    GalleryDialog()
    {
        setObjectName(QStringLiteral("GalleryDialog"));
        setWindowTitle(QStringLiteral("Base dialog"));
        // Index 0 puts the label ahead of whatever the base class has already placed in its main
        // layout.
        m_mainLayout->insertWidget(0, new QLabel(QStringLiteral("Content goes above the buttons.")));
    }
};

// Shows one VLed per shape and colour. The group box owns its LEDs, and the caller only has to
// place the box in a layout.
QWidget *ledRow(QWidget *parent)
{
    auto *box = new QGroupBox(QStringLiteral("VLed"), parent);
    auto *row = new QHBoxLayout(box);
    row->addWidget(new VLed(box));
    row->addWidget(new VLed(Qt::green, VLed::Circular, box));
    row->addWidget(new VLed(QColor(255, 160, 0), VLed::RectangularSunken, box));
    row->addWidget(new VLed(Qt::blue, VLed::RectangularRaised, box));
    row->addWidget(new VLed(Qt::red, VLed::RectangularPlain, box));
    auto *dark = new VLed(Qt::green, VLed::RectangularPlain, box);
    // Switched off explicitly, so that the row also shows an LED in its unchecked state.
    dark->setChecked(false);
    row->addWidget(dark);
    row->addStretch(1);
    return box;
}

QWidget *editors(QWidget *parent)
{
    auto *box = new QGroupBox(QStringLiteral("Editors"), parent);
    auto *form = new QFormLayout(box);

    auto *clearEdit = new VClearLineEdit(box);
    clearEdit->setText(QStringLiteral("clear me"));
    form->addRow(QStringLiteral("VClearLineEdit"), clearEdit);

    auto *link = new VClickableLabel(QStringLiteral("A clickable label"), box);
    form->addRow(QStringLiteral("VClickableLabel"), link);

    auto *combo = new VComboBox(box);
    combo->setPlaceHolderText(QStringLiteral("Pick a radio"));
    combo->addItems({QStringLiteral("COM1"), QStringLiteral("COM2")});
    // Must follow addItems(): adding items to an empty combo box selects the first one, and the
    // placeholder is meant for a box with no selection.
    combo->setCurrentIndex(-1);
    form->addRow(QStringLiteral("VComboBox"), combo);

    auto *labelEdit = new VLabelLineEdit(box);
    labelEdit->setText(QStringLiteral("labelled text"));
    form->addRow(QStringLiteral("VLabelLineEdit"), labelEdit);

    auto *number = new VDoubleLineEdit(box, QStringLiteral("Gain:"), 2);
    number->setValue(12.5);
    form->addRow(QStringLiteral("VDoubleLineEdit"), number);

    auto *money = new VCurrencyLineEdit(box, QStringLiteral("Price:"), 2);
    // Negative and above a thousand, so the sample shows how the editor treats the sign and larger
    // amounts.
    money->setValue(-1234.5);
    form->addRow(QStringLiteral("VCurrencyLineEdit"), money);

    // Passes true and gets the null date, while the editor below passes false and gets a real
    // date, so both cases can be compared.
    auto *emptyDate = new VDateEdit(box, true);
    emptyDate->setDate(VCore::nullDate());
    form->addRow(QStringLiteral("VDateEdit (empty)"), emptyDate);

    auto *date = new VDateEdit(box, false);
    date->setDate(QDate(2024, 3, 5));
    form->addRow(QStringLiteral("VDateEdit"), date);

    form->addRow(QStringLiteral("VSearchLineEdit"), new VSearchLineEdit(box));
    auto *typed = new VSearchLineEdit(box);
    typed->setText(QStringLiteral("needle"));
    form->addRow(QStringLiteral("VSearchLineEdit (typed)"), typed);
    return box;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    // Set before any widget is built, so settings go to the temporary folder. The folder is
    // declared before the window and dialog, is destroyed after them and then removes itself from
    // disk.
    VCore::setSettingsIniFileName(settingsDir.filePath(QStringLiteral("settings.ini")));

    QWidget window;
    window.setWindowTitle(QStringLiteral("vawidgets gallery"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(ledRow(&window));
    layout->addWidget(editors(&window));
    layout->addWidget(new GalleryFilter(&window));
    auto *logger = new VLoggerWidget(&window);
    logger->setMinimumHeight(120);
    // The only stretch factor above zero, so the log takes the spare height when the window grows.
    layout->addWidget(logger, 1);
    LOG_INFO() << "Gallery started";
    LOG_WARNING() << "A warning line";
    window.resize(560, 860);
    window.show();

    GalleryDialog dialog;
    dialog.show();

    const QStringList args = app.arguments();
    const int grabAt = args.indexOf(QStringLiteral("--grab"));
    // With "--grab" missing, or given last without a file name, the gallery simply stays open as a
    // normal window.
    if (grabAt < 0 || grabAt + 1 >= args.size())
        return app.exec();

    const QString out = args.at(grabAt + 1);
    // The timer can fire only once exec() below runs. The delay gives both windows time to be laid
    // out and painted first. Capturing by reference works because main() is still inside exec() at
    // that point.
    QTimer::singleShot(200, [&] {
        const QPixmap main = window.grab();
        const QPixmap side = dialog.grab();
        // Wide enough for both pictures and a gap of 10, and as high as the taller one: grabs of
        // 560 by 860 and 300 by 200 give 870 by 860.
        QPixmap all(main.width() + side.width() + 10, std::max(main.height(), side.height()));
        all.fill(Qt::darkGray);
        QPainter painter(&all);
        painter.drawPixmap(0, 0, main);
        painter.drawPixmap(main.width() + 10, 0, side);
        painter.end();
        // Ends exec() with the exit code of the program: 0 if the picture was written, 1 if save()
        // failed, so a calling script can tell.
        app.exit(all.save(out) ? 0 : 1);
    });
    return app.exec();
}
