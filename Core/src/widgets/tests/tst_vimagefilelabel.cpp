/*
 * Checks a picture widget that takes its file name from a drop, from the fileName property or from
 * a file dialog, and shows the file as a QMovie on an inner clickable label. Drag events are built
 * by hand and sent straight to the widget, so no real drag is needed; their /p/ paths need not
 * exist, because a drag is judged by its names alone. Tests that load a picture use the two PNG
 * files that initTestCase() writes to a temporary folder. A new name must update the picture and
 * emit fileChanged once, while the same name again must do nothing.
 */
#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "testmain.h"
#include "vclickablelabel.h"
#include "vfilechooser.h"
#include "vimagefilelabel.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#endif

namespace {

// The caller owns the returned object; the tests hold it in a QScopedPointer for as long as an
// event refers to it.
QMimeData *urlData(const QStringList &files)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    data->setUrls(urls);
    return data;
}

bool dragEnterAccepted(VImageFileLabel &label, const QMimeData *data)
{
    QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &event);
    return event.isAccepted();
}

// Like a user's drag: the drop reaches only a widget that accepted the drag when it entered.
bool drop(VImageFileLabel &label, const QMimeData *data)
{
    // The drag enters with a picture of its own, not with the data to be dropped. A payload that
    // the enter step would refuse can therefore still reach the drop handler, which must judge it
    // by itself.
    QScopedPointer<QMimeData> pictureLabel(urlData({QStringLiteral("/p/entered.png")}));
    if (!dragEnterAccepted(label, pictureLabel.data()))
        return false;
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &event);
    return event.isAccepted();
}

// Hands move and leave events to the widget itself; Qt passes them on only during a drag.
class DragTarget : public VImageFileLabel
{
public:
    using VImageFileLabel::dragLeaveEvent;
    using VImageFileLabel::dragMoveEvent;
};

VClickableLabel *pictureLabel(VImageFileLabel &label)
{
    return label.findChild<VClickableLabel *>();
}

} // namespace

class tst_VImageFileLabel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction_chooserWithPictureFilter();
    void dragEnter_acceptsLowerCasePictures_data();
    void dragEnter_acceptsLowerCasePictures();
    void dragMoveAndLeave_alwaysAccepted();
    void drop_takesFirstFile();
    void drop_withoutUrlsIgnored();
    void setFileName_showsPictureAndSignals();
    void setFileName_sameNameChangesNothing();
    void setFileName_emptyClearsPicture();
    void pictureClick_opensFileDialog();

private:
    // The folder and its pictures are deleted together with this object, so they last for the
    // whole test run.
    QTemporaryDir m_dir;
    QString m_png;
    QString m_bluePng;
};

// QtTest calls this once before the first test. One image is filled and saved twice, and the two
// colours let the tests tell the files apart.
void tst_VImageFileLabel::initTestCase()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    m_png = QDir(m_dir.path()).filePath(QStringLiteral("red.png"));
    QVERIFY(image.save(m_png));
    m_bluePng = QDir(m_dir.path()).filePath(QStringLiteral("blue.png"));
    image.fill(Qt::blue);
    QVERIFY(image.save(m_bluePng));
}

void tst_VImageFileLabel::construction_chooserWithPictureFilter()
{
    VImageFileLabel label;
    auto *chooser = label.findChild<VFileChooser *>();
    QVERIFY(chooser);
    QCOMPARE(chooser->property("filter").toString(),
             QStringLiteral("Images *.png *.jpg *.bmp *.gif"));
    QVERIFY(label.acceptDrops());
    QVERIFY(pictureLabel(label));
    QCOMPARE(pictureLabel(label)->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(label.fileName().isEmpty());
}

void tst_VImageFileLabel::dragEnter_acceptsLowerCasePictures_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("jpg") << QStringList{"/p/a.jpg"} << true;
    QTest::newRow("png") << QStringList{"/p/a.png"} << true;
    QTest::newRow("bmp") << QStringList{"/p/a.bmp"} << true;
    QTest::newRow("gif") << QStringList{"/p/a.gif"} << true;
    // The suffix comparison is case-sensitive, so JPG is refused although jpg is accepted.
    QTest::newRow("JPG in capitals") << QStringList{"/p/a.JPG"} << false;
    QTest::newRow("text") << QStringList{"/p/a.txt"} << false;
    // The name must end in a dot and a known suffix; a file merely called jpg does not count.
    QTest::newRow("no suffix") << QStringList{"/p/jpg"} << false;
    QTest::newRow("first is a picture") << QStringList{"/p/a.png", "/p/b.txt"} << true;
    // The first file alone decides, in the same way that a drop uses the first file and ignores
    // the others.
    QTest::newRow("first is no picture") << QStringList{"/p/b.txt", "/p/a.png"} << false;
}

void tst_VImageFileLabel::dragEnter_acceptsLowerCasePictures()
{
    QFETCH(QStringList, files);
    QFETCH(bool, accepted);

    VImageFileLabel label;
    QScopedPointer<QMimeData> data(urlData(files));
    QCOMPARE(dragEnterAccepted(label, data.data()), accepted);

    // Plain text that spells out a picture's path is still refused, because the widget looks for
    // URLs in the data.
    QMimeData text;
    text.setText(files.constFirst());
    QVERIFY(!dragEnterAccepted(label, &text));
}

void tst_VImageFileLabel::dragMoveAndLeave_alwaysAccepted()
{
    DragTarget label;
    QScopedPointer<QMimeData> data(urlData({QStringLiteral("/p/a.txt")}));
    QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, data.data(), Qt::LeftButton, Qt::NoModifier);
    // The event is marked as ignored beforehand, so an accepted state afterwards can only come
    // from the handler. The text file shows that the move handler does not check the data again.
    move.ignore();
    label.dragMoveEvent(&move);
    QVERIFY(move.isAccepted());
    QDragLeaveEvent leave;
    leave.ignore();
    label.dragLeaveEvent(&leave);
    QVERIFY(leave.isAccepted());
}

void tst_VImageFileLabel::drop_takesFirstFile()
{
    VImageFileLabel label;
    QSignalSpy changed(&label, &VImageFileLabel::fileChanged);
    QScopedPointer<QMimeData> data(urlData({m_png, m_bluePng}));
    QVERIFY(drop(label, data.data()));
    QCOMPARE(label.fileName(), m_png);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.constFirst().constFirst().toString(), m_png);
}

void tst_VImageFileLabel::drop_withoutUrlsIgnored()
{
    VImageFileLabel label;
    // A name is set first so that the test can see a refused drop leave it in place. The spy comes
    // later and does not count this call.
    label.setFileName(m_png);
    QSignalSpy changed(&label, &VImageFileLabel::fileChanged);
    QMimeData text;
    text.setText(m_bluePng);
    QVERIFY(!drop(label, &text));
    QCOMPARE(label.fileName(), m_png);
    QCOMPARE(changed.count(), 0);
}

void tst_VImageFileLabel::setFileName_showsPictureAndSignals()
{
    VImageFileLabel label;
    QSignalSpy changed(&label, &VImageFileLabel::fileChanged);
    label.setProperty("fileName", m_png);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(label.fileName(), m_png);
    // A still picture is shown through a QMovie as well, so PNG and animated GIF files share one
    // path.
    QMovie *movie = pictureLabel(label)->movie();
    QVERIFY(movie);
    QCOMPARE(movie->fileName(), m_png);
    QVERIFY(movie->isValid());
    // The first frame is already loaded when the setter returns, as no event loop has run since.
    // PNG is lossless, so the colour matches exactly.
    QCOMPARE(movie->currentImage().pixelColor(0, 0), QColor(Qt::red));

    label.setFileName(m_bluePng);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(pictureLabel(label)->movie()->fileName(), m_bluePng);
}

void tst_VImageFileLabel::setFileName_sameNameChangesNothing()
{
    VImageFileLabel label;
    label.setFileName(m_png);
    // The same movie object afterwards shows that setting an equal name does not load the picture
    // again.
    QMovie *shown = pictureLabel(label)->movie();
    QSignalSpy changed(&label, &VImageFileLabel::fileChanged);
    label.setFileName(m_png);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(pictureLabel(label)->movie(), shown);
}

void tst_VImageFileLabel::setFileName_emptyClearsPicture()
{
    VImageFileLabel label;
    label.setFileName(m_png);
    QSignalSpy changed(&label, &VImageFileLabel::fileChanged);
    label.setFileName(QString());
    QCOMPARE(changed.count(), 1);
    QVERIFY(changed.constFirst().constFirst().toString().isEmpty());
    // An empty name removes the movie from the label altogether and is still announced once, with
    // an empty string.
    QVERIFY(!pictureLabel(label)->movie());
    QVERIFY(label.fileName().isEmpty());
}

void tst_VImageFileLabel::pictureClick_opensFileDialog()
{
    VImageFileLabel label;
    QString filter;
    // The answerer must exist before the press, because the dialog opens and closes while
    // sendEvent() is still running. The lambda writes to filter by reference, so filter has to be
    // declared first and outlive it. It closes whatever modal window appears, since the press
    // would otherwise never return, and any window other than a file dialog leaves filter empty
    // and fails the comparison.
    CorvaneTest::ModalAnswerer answer([&filter](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (dialog)
            filter = dialog->nameFilters().join(QLatin1Char(';'));
        modal->close();
    });
    // A press without a release is enough to open the dialog.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(pictureLabel(label), &press);
    QVERIFY(answer.answered());
    QCOMPARE(filter, QStringLiteral("Images *.png *.jpg *.bmp *.gif"));
    QVERIFY(label.fileName().isEmpty());
}

CORVANE_TEST_MAIN(tst_VImageFileLabel)
#include "tst_vimagefilelabel.moc"
