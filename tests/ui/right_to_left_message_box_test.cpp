// The window's message box in a right-to-left language is English's mirrored:
// its text as far from the right edge as English's is from the left, read
// from the right, and its button as far from the left edge as English's is
// from the right. A left-to-right translation keeps English's places.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "mainUnit.h"
#include "translations.h"

namespace {

// Where the box put its text and its button, each as its distances from the
// edge a line starts at in the box's direction ("near") and from the other
// ("far"), and how far the text's drawing is from its label's starting edge.
struct BoxPlaces {
    Qt::LayoutDirection direction = Qt::LeftToRight;
    int textNear = -1;
    int textFar = -1;
    int buttonNear = -1;
    int buttonFar = -1;
    int inkFromStart = -1;
};

// The columns of the label's drawing that hold ink: the text, dark on the
// light face.
std::pair<int, int> inkColumns(QLabel& label) {
    const QImage image = label.grab().toImage();
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    const qreal ratio = image.devicePixelRatio();
    return {int(first / ratio), int(last / ratio)};
}

// Presses the button of the window in language with a games count that is
// not a number, and reads the message box that answers.
BoxPlaces invalidValuesBoxIn(const QString& language) {
    velmora::installTranslations(QLocale(language));
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the window was not shown");
    auto* games = form.findChild<QLineEdit*>(QStringLiteral("edtGames"));
    games->setFocus();
    QTest::keyClicks(games, QStringLiteral("x"));

    BoxPlaces places;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&reader, &places] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        reader.stop();
        places.direction = box->layoutDirection();
        const bool rightToLeft = places.direction == Qt::RightToLeft;
        const auto nearAndFar = [box, rightToLeft](const QRect& rect) {
            const int left = rect.left();
            const int right = box->width() - 1 - rect.right();
            return rightToLeft ? std::pair{right, left} : std::pair{left, right};
        };
        auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        std::tie(places.textNear, places.textFar) = nearAndFar(text->geometry());
        const QAbstractButton* ok = box->buttons().value(0);
        std::tie(places.buttonNear, places.buttonFar) =
            nearAndFar(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size()));
        const auto [firstInk, lastInk] = inkColumns(*text);
        places.inkFromStart = rightToLeft ? text->width() - 1 - lastInk : firstInk;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    reader.start(0);
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    return places;
}

} // namespace

class RightToLeftMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void boxIsEnglishsMirrored_data();
    void boxIsEnglishsMirrored();

private:
    BoxPlaces english;
};

void RightToLeftMessageBoxTest::initTestCase() {
    english = invalidValuesBoxIn(QStringLiteral("en"));
    QCOMPARE(english.direction, Qt::LeftToRight);
    // English's own places, which a mirrored box must keep from the other
    // edge: the text and the button off the box's middle, so that a box left
    // unmirrored would show.
    QVERIFY(english.textNear != english.textFar);
    QVERIFY(english.buttonNear != english.buttonFar);
}

void RightToLeftMessageBoxTest::cleanup() {
    velmora::installTranslations(QLocale(QStringLiteral("en_US")));
}

void RightToLeftMessageBoxTest::boxIsEnglishsMirrored_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("ar") << "ar" << Qt::RightToLeft;
    QTest::newRow("fa") << "fa" << Qt::RightToLeft;
    QTest::newRow("de") << "de" << Qt::LeftToRight;
}

void RightToLeftMessageBoxTest::boxIsEnglishsMirrored() {
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    const BoxPlaces places = invalidValuesBoxIn(language);
    QCOMPARE(places.direction, direction);
    QCOMPARE(places.textNear, english.textNear);
    QCOMPARE(places.textFar, english.textFar);
    QCOMPARE(places.buttonNear, english.buttonNear);
    QCOMPARE(places.buttonFar, english.buttonFar);
    // The text starts at the label's edge on the side lines start from.
    QVERIFY2(places.inkFromStart >= 0 && places.inkFromStart <= 3,
             qPrintable(QString::number(places.inkFromStart)));
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    RightToLeftMessageBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "right_to_left_message_box_test.moc"
