// The product's HTML reports: the configuration data report, the difference report of two
// products of one class, and the dump of its fields and devices. Texts that come from product
// memory or data files are HTML-escaped before they go into a report.
#include "cvnproduct.h"

#include "connectormappanel.h"
#include "cvnmodel.h"
#include "device.h"
#include "field.h"
#include "i2cbuscontroller.h"
#include "mainsectionpanel.h"
#include "productinterface.h"
#include "sectionpanel.h"
#include "subassembly.h"
#include "vcore.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTextStream>
#include <QVBoxLayout>
#include <QUrl>

namespace {

// Writes each text unchanged with a newline after it. Nothing is escaped here, so callers pass
// fixed markup and send values through escaped() themselves.
void writeLines(QTextStream &stream, std::initializer_list<const char *> lines)
{
    for (const char *line : lines)
        stream << line << '\n';
}

// Replaces <, >, & and the double quote but leaves a single quote as it is, so the result fits
// between tags or inside a double-quoted attribute, like the style sheet link in dump().
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Gives an empty text for a device that has no board, so its heading shows the device name alone.
// The bus must not be null; dump() tests it before calling.
QString deviceBoardName(const ProductInterface *bus, Device *device)
{
    const Subassembly *board = bus->deviceSubassembly(device);
    return board ? board->name() : QString();
}

// How far the report's sheets are drawn, with Cancel; the window stays drawn behind it.
class SheetsDrawingBox : public QDialog
{
public:
    // The sheet count is fixed for the life of the box: it is both the end of the bar and the
    // total in the text.
    SheetsDrawingBox(QWidget *window, int sheets)
        : QDialog(window)
        , m_sheets(sheets)
    {
        setWindowTitle(CvnProduct::tr("Configuration Data Report"));
        setWindowModality(Qt::WindowModal);
        auto *layout = new QVBoxLayout(this);
        m_text = new QLabel(this);
        m_bar = new QProgressBar(this);
        // With a count of 0 the range is 0 to 0, which Qt draws as a busy bar without a
        // percentage.
        m_bar->setRange(0, sheets);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        // Cancel takes the same way out as the Escape key, so one rejected signal covers both for
        // printWhenSheetsDrawn().
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(m_text);
        layout->addWidget(m_bar);
        layout->addWidget(buttons);
        // Fills in the text before the first progress signal, for example 0 of 12 drawn.
        setDrawn(0);
    }

    void setDrawn(int drawn)
    {
        m_bar->setValue(drawn);
        m_text->setText(CvnProduct::tr("Drawing the connector sheets for the report: %1 of %2 drawn.")
                            .arg(drawn)
                            .arg(m_sheets));
    }

private:
    int m_sheets = 0;
    QLabel *m_text = nullptr;
    QProgressBar *m_bar = nullptr;
};

} // namespace

// Calls done before returning when there is no map panel or its sheets are up to date. Otherwise
// done runs later from the event loop, and it does not run at all after a cancel or once the
// product is gone. Whatever done captures must therefore outlive this call.
void CvnProduct::printWhenSheetsDrawn(QWidget *window, std::function<void(const QString &)> done)
{
    ConnectorMapPanel *maps = connectorMapPanel();
    if (!maps || !maps->dirty) {
        done(print());
        return;
    }
    // The box is also the receiver of the connections below, so they end with it if the window
    // closes and takes the box along.
    auto *box = new SheetsDrawingBox(window, maps->connectorMaps.size());
    QPointer<CvnProduct> product(this);
    connect(maps, &ConnectorMapPanel::allSheetsProgress, box, &SheetsDrawingBox::setDrawn);
    // Queued: the report is written once the panel has finished with its sheet.
    connect(
        maps, &ConnectorMapPanel::allSheetsRendered, box,
        [box, product, done](bool) {
            // Cancelled just as the last sheet ended.
            if (box->isHidden())
                return;
            // The deletion waits for the event loop, so the box can still be used on the next
            // line. Hiding it does not emit rejected, so a finished run is not cancelled.
            box->deleteLater();
            box->hide();
            // A sheet that failed said so in its box; the report goes on without the sheets.
            if (product)
                done(product->print());
        },
        Qt::QueuedConnection);
    // A cancel does two things: it stops the drawing in the panel and disposes of the box.
    connect(box, &QDialog::rejected, maps, &ConnectorMapPanel::cancelRenderAllInBackground);
    connect(box, &QDialog::rejected, box, &QObject::deleteLater);
    // Without the panel no end signal would ever arrive, and the box would stay open over the
    // window.
    connect(maps, &QObject::destroyed, box, &QObject::deleteLater);
    box->open();
    // Started last, when the connections exist and the box is visible. The end handler takes a
    // hidden box for a cancelled one.
    maps->renderAllInBackground();
}

// For a connected product the header is reported as it stands. Otherwise the current header is
// first rewritten from the model, so this call changes the product's header and is not a pure
// read.
QString CvnProduct::print()
{
    ProductDataHeader *header = productDataHeader(ProductDataHeader::CurrentHeader);
    if (!connected && productInterface && header) {
        // The report's header table then describes the data in the model, not a product.
        mapToEmbeddedData();
        if (ProductDataHeader *copy = productDataHeader(ProductDataHeader::ReadHeader))
            header->setData(copy->data());
        // The same checksum goes into both CRC fields. These setters follow setData(), so the
        // values of the read header do not replace them.
        const quint32 crc = writeDataCrc();
        header->setProductDataCrc(crc);
        header->setFileDataCrc(crc);
        header->setProductInfo(model ? model->productModel() : QString(), QString(), 0, QString());
        header->clearCreatedTime();
        header->clearProgramTime();
    }

    // A connected product names the program version from its header; in the other cases it is the
    // version of the running application.
    const QString version = connected && header ? header->programVersion() : QCoreApplication::applicationVersion();
    const QString productModel = model ? model->productModel() : QString();
    QString text;
    QTextStream stream(&text);
    stream.setIntegerBase(10);
    // Matters only where a panel switches the stream to hexadecimal: 171 then prints as AB, not
    // ab.
    stream.setNumberFlags(QTextStream::UppercaseDigits);
    writeLines(stream, {"<html>", "<head>", "<title>Configuration Data Report</title>",
                        "<link rel='stylesheet' type='text/css' href='css/report.css' />", "</head>", "<body>",
                        "<div class='titlepanel'>"});
    stream << "<div class='titlenote'>Use Corvane Version " << escaped(version) << " or greater.</div>\n";
    stream << "<div class='titleheader'>" << escaped(productModel) << " Configuration Data Report</div>\n";
    stream << "</div><div style='clear: both;'></div>\n";
    stream << "<div class='mainpanel'>\n";
    if (mainPanel)
        mainPanel->output(stream);
    stream << "</div>\n";
    for (const SectionPanel *panel : qAsConst(panels)) {
        if (!panel || !panel->isPrintable())
            continue;
        stream << "<div class='panel'>\n";
        panel->output(stream);
        stream << "</div>\n";
    }
    writeLines(stream, {"</body>", "</html>"});
    stream.flush();
    return text;
}

// This product fills the left half and the other one the right. Without another product the right
// cell stays empty and the panels are given null to compare with.
QString CvnProduct::diff(CvnProduct *other)
{
    QString text;
    QTextStream stream(&text);
    stream.setNumberFlags(QTextStream::UppercaseDigits);
    // The script matches the start of the class attribute: a div of class panel is hidden while
    // one of class diffpanel stays. The class names written below and by the panels must keep to
    // these prefixes, or the check box hides the wrong parts.
    writeLines(stream,
               {"<html>", "<head>", "<meta content='text/html; charset=utf-8' http-equiv='Content-Type'>",
                "<title>Configuration Data Difference Report</title>",
                "<link rel='stylesheet' type='text/css' href='css/report.css' />",
                "<script type='text/javascript' src='js/jquery-min.js'></script>", "<script type='text/javascript'>",
                "  function diffonlyCheckboxChecked() {", "    if ( $('#diffonly_checkbox').is(':checked') ) {",
                "      $(\"div:not([class^='diffpanel']):not([class^='diffsection']):not([class^='mainpanel'])\").hide();",
                "      $(\"tbody tr:not([class^='diff']):not([class^='fpdiff']):not([class^='nohide'])\").hide();",
                "    }", "    else {", "      $(\"div\").show();", "      $(\"tbody tr\").show();", "    }", "  };",
                "</script>", "</head>", "<body>"});
    stream << "<h1><center>" << escaped(model ? model->productModel() : QString())
           << " Configuration Data Difference Report</h1></center>\n";
    writeLines(stream, {"<p class='options'>",
                        "  <input type='checkbox' onclick='diffonlyCheckboxChecked()' id='diffonly_checkbox' /> "
                        "Show Only Differences.",
                        "</p>"});
    writeLines(stream, {"<div class='mainpanel'>", "<table>", "  <tr class='nohide'>"});
    stream << "    <td width='50%'>";
    if (mainPanel)
        mainPanel->output(stream);
    stream << "</td>\n";
    stream << "    <td width='50%'>";
    if (other && other->mainPanel)
        other->mainPanel->output(stream);
    stream << "</td>\n";
    writeLines(stream, {"  </tr>", "</table>", "</div>"});

    if (cmp(other)) {
        stream << "<br><center><b>" << tr("Configuration Data is identical.") << "</b></center>\n";
    } else {
        // Counted by index to find the partner panel: with five panels here and three there, those
        // at 3 and 4 are compared with null.
        for (int i = 0; i < panels.size(); ++i) {
            const SectionPanel *panel = panels.at(i);
            if (!panel || !panel->isPrintable())
                continue;
            // Panels pair by position; a shorter list on the other side compares with nothing.
            const SectionPanel *otherPanel = other && i < other->panels.size() ? other->panels.at(i) : nullptr;
            stream << (panel->cmp(otherPanel) ? "<div class='panel'>\n" : "<div class='diffpanel'>\n");
            panel->output(stream, otherPanel);
            stream << "</div>\n";
        }
    }
    writeLines(stream, {"<hr><center>End of Configuration Data Difference Report</center>", "</body>", "</html>"});
    stream.flush();
    return text;
}

QString CvnProduct::dump()
{
    // A file URL to the program's own style sheet, where the other two reports use a relative
    // link.
    const QString styleSheet =
        QUrl::fromLocalFile(VCore::programPath(QStringLiteral("html/css/datadump.css"))).toString();
    // Comes before the fields are written, because their table has a column for the embedded
    // value.
    mapToEmbeddedData();
    const QString productModel = escaped(model ? model->productModel() : QString());

    QString text;
    QTextStream stream(&text);
    stream.setNumberFlags(QTextStream::UppercaseDigits);
    writeLines(stream, {"<html>", "<head>"});
    stream << QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" />").arg(escaped(styleSheet));
    stream << "<title>" << productModel << " Plugin Dump</title>\n";
    writeLines(stream, {"</head>", "<body>"});
    stream << "<h1>" << productModel << " Plugin Dump</h1>\n";
    stream << "<h2>" << " Fields List [" << fields.size() << " Total].</h2>\n";
    writeLines(stream, {"<table class='fields-table'>", "<thead><tr>", "<th class='number'>#</th>",
                        "<th class='name'>Model Row# (Field Name)</th>", "<th class='device'>Device</th>",
                        "<th class='memaddress'>Data Address</th>", "<th class='memaddress'>Memory Address</th>",
                        "<th class='memsize'>Memory Size</th>", "<th class='memconfig'>Memory Config</th>",
                        "<th class='embeddedvalue'>Model Embedded Value</th>", "</tr></thead>"});
    // Only the number cell is written here; the field's output() has to supply the cells for the
    // other seven columns.
    for (int index = 0; index < fields.size(); ++index) {
        stream << "<tr>\n<td><b>" << index << "</b></td>\n";
        fields.at(index)->output(stream);
        stream << "</tr>\n";
    }
    stream << "</table>\n";

    if (productInterface) {
        if (I2CBusController *controller = productInterface->busController()) {
            stream << "<h2>Bus Controller.</h2>\n";
            stream << "<h3>" << escaped(controller->partNumber()) << " [" << escaped(controller->name()) << ' '
                   << escaped(deviceBoardName(productInterface, controller)) << "]</h3>\n";
            controller->toHtml(stream);
            // Puts the stream back to decimal in case the controller left it in hexadecimal, where
            // a count of 16 devices would print as 10.
            stream << Qt::dec;
        }
        const QList<Device *> devices = productInterface->devices();
        stream << "<h2>External Devices [" << devices.size() << " Total].</h2>\n";
        for (Device *device : devices) {
            // Bus numbers and addresses are bytes: written as numbers, not as characters.
            const int bus = device->busNumber();
            const int address = device->busAddress();
            // The anchor is decimal and the visible address hexadecimal: bus 1, address 80 gives
            // the anchor 1.80 and the text Address:50.
            stream << Qt::dec << "<h3><a name='" << bus << '.' << address << "'>" << escaped(device->partNumber())
                   << " Bus:" << bus << ", Address:" << Qt::hex << address << Qt::dec << " ["
                   << escaped(device->name()) << ' ' << escaped(deviceBoardName(productInterface, device))
                   << "]</a></h3>\n";
            // A device writes its details starting in hexadecimal, unlike the controller above,
            // and the base is restored after it.
            stream << Qt::hex;
            device->toHtml(stream);
            stream << Qt::dec;
        }
    }
    writeLines(stream, {"</body>", "</html>"});
    stream.flush();
    return text;
}
