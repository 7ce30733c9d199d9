// Widget tests of the main window: its start-up state, its layout, one press of
// the button and the keyboard, run on the offscreen platform.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "application_title.h"
#include "mainUnit.h"
#include "modal_box_closer.h"
#include "rule_cases.h"
#include "velmora_version.h"

namespace {

const QStringList initialLines = {
    QStringLiteral("Tip: Enter 0 if you don't know your opponents "),
    QStringLiteral("rating"),
    QString(),
    QString(),
    QString(),
    QStringLiteral("Velmora version " VELMORA_VERSION),
    QStringLiteral("Free software: GNU GPL v3 or later"),
};

const QStringList typicalPressLines = {
    QStringLiteral("You've won 70% of your games."),
    QStringLiteral("Your rating is between 1946 and 1953 elo."),
    QStringLiteral("You're a strong club player!"),
};

// What the button should show for a drawing of the king: the drawing as it is,
// on its own transparent background; with a rim, the transparent pixels that
// touch the king (sideways or corner to corner) in the rim's colour.
QImage kingOnTransparentBackground(const QImage& drawing, const std::optional<QColor>& rim) {
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32);
    const auto isKing = [&](int x, int y) {
        return source.rect().contains(x, y) && qAlpha(source.pixel(x, y)) != 0;
    };
    QImage expected = source;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (isKing(x, y))
                continue;
            const bool touches = isKing(x - 1, y - 1) || isKing(x, y - 1) || isKing(x + 1, y - 1) ||
                                 isKing(x - 1, y) || isKing(x + 1, y) || isKing(x - 1, y + 1) ||
                                 isKing(x, y + 1) || isKing(x + 1, y + 1);
            expected.setPixel(x, y, rim && touches ? rim->rgb() : qRgba(0, 0, 0, 0));
        }
    }
    return expected;
}

// Light faces and dark text, as most desktops come.
QPalette lightPalette() {
    QPalette palette(QColor(240, 240, 240));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

// Dark faces and light text, as a dark desktop theme gives them.
QPalette darkPalette() {
    QPalette palette(QColor(53, 53, 53), QColor(42, 42, 42));
    palette.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    palette.setColor(QPalette::WindowText, QColor(240, 240, 240));
    palette.setColor(QPalette::Text, QColor(240, 240, 240));
    return palette;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithEmptyFieldsFocusAndInitialLines();
    void frameFontAndColours();
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void captionsFitAndAnnounceTheirFields_data();
    void captionsFitAndAnnounceTheirFields();
    void buttonShowsKingOnTransparentBackground();
    void buttonPictureIsDrawnForEachScale_data();
    void buttonPictureIsDrawnForEachScale();
    void facesAndKingFollowThePalette_data();
    void facesAndKingFollowThePalette();
    void resultsAreaIsFramedLikeEditFields();

    void typicalPressByMouse();
    void pressWithEmptyFieldsWritesZeros();
    void rejectedInputShowsMessageBox_data();
    void rejectedInputShowsMessageBox();
    void longResultLinesWrapWithoutScrollBars();
    void pasteKeepsTextBeforeFirstLineBreak_data();
    void pasteKeepsTextBeforeFirstLineBreak();
    void pastedValuesGiveTheirLines_data();
    void pastedValuesGiveTheirLines();

    void tabVisitsControlsInOrder();
    void tabSelectsWholeFieldText();
    void enterOrEscapeInFieldDoesNotPress_data();
    void enterOrEscapeInFieldDoesNotPress();
    void spaceOrEnterOnButtonPresses_data();
    void spaceOrEnterOnButtonPresses();
    void resultsCanBeSelectedAndCopiedButNotEdited();

    void resizeKeepsEdgesAndPlaces_data();
    void resizeKeepsEdgesAndPlaces();

private:
    template <typename Widget> Widget* control(const char* name) const {
        auto* widget = form_->findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr)
            qFatal("the window has no %s", name);
        return widget;
    }
    QLineEdit* field(const char* name) const { return control<QLineEdit>(name); }
    QPlainTextEdit* memo() const { return control<QPlainTextEdit>("memoInfo"); }
    QPushButton* button() const { return control<QPushButton>("BitBtn1"); }
    QStringList resultLines() const { return memo()->toPlainText().split(u'\n'); }
    void fillFields(const QString& games, const QString& won, const QString& draws,
                    const QString& opponent);
    static void paste(QLineEdit* edit, const QString& text);

    std::unique_ptr<TForm1> form_;
};

void MainWindowTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void MainWindowTest::cleanup() {
    form_.reset();
}

void MainWindowTest::fillFields(const QString& games, const QString& won, const QString& draws,
                                const QString& opponent) {
    field("edtGames")->setText(games);
    field("edtWon")->setText(won);
    field("edtDraw")->setText(draws);
    field("edtOpponent")->setText(opponent);
}

void MainWindowTest::paste(QLineEdit* edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(edit, QKeySequence::Paste);
}

void MainWindowTest::startsWithEmptyFieldsFocusAndInitialLines() {
    for (const char* name : {"edtGames", "edtWon", "edtDraw", "edtOpponent"})
        QVERIFY2(field(name)->text().isEmpty(), name);
    QCOMPARE(QApplication::focusWidget(), field("edtGames"));
    QCOMPARE(resultLines(), initialLines);
    // All seven lines are in sight at the window's first size.
    QCOMPARE(memo()->verticalScrollBar()->maximum(), 0);
}

void MainWindowTest::frameFontAndColours() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Velmora"));
    QCOMPARE(form_->size(), QSize(241, 274));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form_->minimumSize(), QSize(0, 0));
    QCOMPARE(form_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    const QPoint screenCentre = form_->screen()->availableGeometry().center();
    QVERIFY((form_->frameGeometry().center() - screenCentre).manhattanLength() <= 2);

    const QFontInfo font(form_->font());
#ifdef Q_OS_WIN
    // Windows resolves the form's own font itself (to its TrueType successor).
    QCOMPARE(form_->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(memo()->font().family(), QStringLiteral("MS Sans Serif"));
#else
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(memo()->font()).family(), QStringLiteral("Liberation Sans"));
#endif
    QCOMPARE(font.pixelSize(), 11);

    const QPalette& palette = form_->palette();
    QCOMPARE(palette.color(QPalette::Window), palette.color(QPalette::Button));
    QCOMPARE(memo()->palette().color(QPalette::Base), palette.color(QPalette::Button));
}

void MainWindowTest::controlsStandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("GroupBox1") << "GroupBox1"
                               << "Form1" << QRect(0, 0, 241, 229);
    QTest::newRow("edtGames") << "edtGames"
                              << "GroupBox1" << QRect(112, 16, 113, 21);
    QTest::newRow("edtWon") << "edtWon"
                            << "GroupBox1" << QRect(112, 40, 113, 21);
    QTest::newRow("edtDraw") << "edtDraw"
                             << "GroupBox1" << QRect(112, 64, 113, 21);
    QTest::newRow("edtOpponent") << "edtOpponent"
                                 << "GroupBox1" << QRect(112, 88, 113, 21);
    QTest::newRow("memoInfo") << "memoInfo"
                              << "GroupBox1" << QRect(2, 121, 237, 106);
    QTest::newRow("Panel1") << "Panel1"
                            << "Form1" << QRect(0, 229, 241, 45);
    QTest::newRow("BitBtn1") << "BitBtn1"
                             << "Panel1" << QRect(48, 8, 145, 33);
}

void MainWindowTest::controlsStandWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    const auto* widget = form_->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
}

void MainWindowTest::captionsFitAndAnnounceTheirFields_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("fieldName");
    QTest::newRow("Label1") << "Label1"
                            << "Games Played:" << QPoint(16, 20) << "edtGames";
    QTest::newRow("Label2") << "Label2"
                            << "Games Won:" << QPoint(16, 44) << "edtWon";
    QTest::newRow("Label3") << "Label3"
                            << "Draws:" << QPoint(16, 68) << "edtDraw";
    QTest::newRow("Label4") << "Label4"
                            << "Opponents Rating:" << QPoint(16, 92) << "edtOpponent";
}

void MainWindowTest::captionsFitAndAnnounceTheirFields() {
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QPoint, position);
    QFETCH(QString, fieldName);
    const auto* captionLabel = form_->findChild<QLabel*>(label);
    const auto* fieldEdit = form_->findChild<QLineEdit*>(fieldName);
    QVERIFY(captionLabel != nullptr && fieldEdit != nullptr);
    QCOMPARE(captionLabel->text(), caption);
    QCOMPARE(captionLabel->pos(), position);
    QCOMPARE(captionLabel->buddy(), fieldEdit);
    // The whole caption is drawn, and it ends before its field begins.
    QVERIFY(captionLabel->width() >= captionLabel->fontMetrics().horizontalAdvance(caption));
    QVERIFY(captionLabel->geometry().right() < fieldEdit->x());
    QVERIFY(captionLabel->geometry().bottom() <= fieldEdit->geometry().bottom());
}

void MainWindowTest::buttonShowsKingOnTransparentBackground() {
    QCOMPARE(button()->text(), QStringLiteral("Calculate My Rating"));
    QCOMPARE(button()->iconSize(), QSize(20, 20));
    QVERIFY(button()->sizeHint().width() <= button()->width());
    const QImage picture = button()->icon().pixmap(QSize(20, 20)).toImage();
    QCOMPARE(picture.size(), QSize(20, 20));
    QCOMPARE(picture.pixelColor(0, 19).alpha(), 0); // the transparent background
    QCOMPARE(picture.pixelColor(19, 0).alpha(), 0);
    const QColor body = picture.pixelColor(10, 10); // the king
    QCOMPARE(body.alpha(), 255);
    QCOMPARE(body.red(), body.green());
    QCOMPARE(body.green(), body.blue());
}

void MainWindowTest::buttonPictureIsDrawnForEachScale_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("devicePixels");
    QTest::newRow("100 %") << 1.0 << 20;
    QTest::newRow("125 %") << 1.25 << 25;
    QTest::newRow("150 %") << 1.5 << 30;
    QTest::newRow("175 %") << 1.75 << 35;
    QTest::newRow("200 %") << 2.0 << 40;
}

void MainWindowTest::buttonPictureIsDrawnForEachScale() {
    QFETCH(qreal, ratio);
    QFETCH(int, devicePixels);
    const QPixmap pixmap = button()->icon().pixmap(QSize(20, 20), ratio);
    // A picture of the screen's own pixel size, which the button draws unscaled.
    QCOMPARE(pixmap.size(), QSize(devicePixels, devicePixels));
    const QImage picture = pixmap.toImage();
    const int last = devicePixels - 1;
    QCOMPARE(picture.pixelColor(0, last).alpha(), 0); // the transparent background
    QCOMPARE(picture.pixelColor(last, 0).alpha(), 0);
    const QColor body = picture.pixelColor(devicePixels / 2, devicePixels / 2); // the king
    QCOMPARE(body.alpha(), 255);
    QCOMPARE(body.red(), body.green());
    QCOMPARE(body.green(), body.blue());
    // It is the drawing made for this size, pixel for pixel. The drawing carries
    // its own transparency: each pixel is the king's, opaque, or transparent,
    // and no colour is left to be keyed out.
    const QImage drawing(QStringLiteral(":/pictures/king-%1.png").arg(devicePixels));
    QCOMPARE(drawing.size(), pixmap.size());
    QVERIFY(drawing.hasAlphaChannel());
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const int alpha = drawing.pixelColor(x, y).alpha();
            QVERIFY2(alpha == 0 || alpha == 255,
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    shown.setDevicePixelRatio(1.0);
    QCOMPARE(shown, kingOnTransparentBackground(drawing, std::nullopt));
    if (devicePixels == 20)
        return;
    // Drawn for this size, not the 20 x 20 picture blown up: that would match
    // the small one pixel for pixel when scaled the same way.
    const QImage enlarged =
        button()
            ->icon()
            .pixmap(QSize(20, 20), 1.0)
            .toImage()
            .scaled(devicePixels, devicePixels, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = picture.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < devicePixels; ++y) {
        for (int x = 0; x < devicePixels; ++x)
            differing += drawn.pixel(x, y) != enlarged.pixel(x, y) ? 1 : 0;
    }
    QVERIFY2(differing >= devicePixels, qPrintable(QString::number(differing)));
}

void MainWindowTest::facesAndKingFollowThePalette_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<bool>("rimmed");
    QTest::newRow("light desktop") << lightPalette() << false;
    QTest::newRow("dark desktop") << darkPalette() << true;
}

void MainWindowTest::facesAndKingFollowThePalette() {
    QFETCH(QPalette, desktop);
    QFETCH(bool, rimmed);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    const std::optional<QColor> rim =
        rimmed ? std::optional(desktop.color(QPalette::ButtonText)) : std::nullopt;

    // The desktop changes its palette while the window is open (the change
    // reaches open windows through the event queue), and a window opened
    // afterwards starts in it.
    QApplication::setPalette(desktop);
    const QColor face = desktop.color(QPalette::Button);
    QTRY_COMPARE(form_->palette().color(QPalette::Window), face);
    const TForm1 later;
    for (const TForm1* form : {static_cast<const TForm1*>(form_.get()), &later}) {
        QCOMPARE(form->palette().color(QPalette::Window), face);
        const auto* results = form->findChild<QPlainTextEdit*>(QStringLiteral("memoInfo"));
        QCOMPARE(results->palette().color(QPalette::Base), face);
        const QIcon picture = form->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->icon();
        for (const int size : {20, 25, 30, 35, 40}) {
            const QImage drawing(QStringLiteral(":/pictures/king-%1.png").arg(size));
            QImage shown = picture.pixmap(QSize(20, 20), size / 20.0)
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
            shown.setDevicePixelRatio(1.0);
            QCOMPARE(shown, kingOnTransparentBackground(drawing, rim));
        }
    }
    if (!rimmed)
        return;
    // The rim stands out from the dark face where the king's outline does not.
    const QColor outline = QImage(QStringLiteral(":/pictures/king-20.png")).pixelColor(9, 18);
    QVERIFY(std::abs(outline.lightness() - face.lightness()) < 32);
    QVERIFY(rim->lightness() - face.lightness() > 128);
}

void MainWindowTest::resultsAreaIsFramedLikeEditFields() {
    // Inside, the fields are white and the results area is in the button colour;
    // the frame itself, its outermost ring of pixels with the rounded corners of
    // the style, must be the same. Neither widget has the focus, which would
    // colour the frame.
    const QImage results = memo()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage edit = field("edtWon")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!memo()->hasFocus() && !field("edtWon")->hasFocus());
    const auto ringPixel = [](const QImage& image, int corner, int step, bool alongTop) {
        const int x = corner % 2 == 0 ? 0 : image.width() - 1;
        const int y = corner < 2 ? 0 : image.height() - 1;
        const int dx = x == 0 ? 1 : -1;
        const int dy = y == 0 ? 1 : -1;
        return alongTop ? image.pixel(x + dx * step, y) : image.pixel(x, y + dy * step);
    };
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step < 6; ++step) {
            for (const bool alongTop : {true, false}) {
                QCOMPARE(QColor(ringPixel(results, corner, step, alongTop)),
                         QColor(ringPixel(edit, corner, step, alongTop)));
            }
        }
    }
    QCOMPARE(QColor(results.pixel(results.width() / 2, 0)),
             QColor(edit.pixel(edit.width() / 2, 0)));
    QCOMPARE(QColor(results.pixel(0, results.height() / 2)),
             QColor(edit.pixel(0, edit.height() / 2)));
}

void MainWindowTest::typicalPressByMouse() {
    QTest::keyClicks(field("edtGames"), QStringLiteral("20"));
    QTest::keyClick(field("edtGames"), Qt::Key_Tab);
    QTest::keyClicks(field("edtWon"), QStringLiteral("12"));
    QTest::keyClick(field("edtWon"), Qt::Key_Tab);
    QTest::keyClicks(field("edtDraw"), QStringLiteral("4"));
    QTest::keyClick(field("edtDraw"), Qt::Key_Tab);
    QTest::keyClicks(field("edtOpponent"), QStringLiteral("1800"));

    QTest::mouseClick(button(), Qt::LeftButton);

    QCOMPARE(resultLines(), typicalPressLines);
    QCOMPARE(field("edtGames")->text(), QStringLiteral("20"));
    QCOMPARE(field("edtOpponent")->text(), QStringLiteral("1800"));
}

void MainWindowTest::pressWithEmptyFieldsWritesZeros() {
    field("edtDraw")->setText(QStringLiteral("3"));
    QTest::mouseClick(button(), Qt::LeftButton);

    QCOMPARE(field("edtGames")->text(), QStringLiteral("0"));
    QCOMPARE(field("edtWon")->text(), QStringLiteral("0"));
    QCOMPARE(field("edtDraw")->text(), QStringLiteral("3"));
    QCOMPARE(field("edtOpponent")->text(), QStringLiteral("0"));
    QCOMPARE(resultLines(), QStringList{QStringLiteral("You need to play at least one game!")});
}

void MainWindowTest::rejectedInputShowsMessageBox_data() {
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("opponent");
    QTest::addColumn<Qt::Key>("closingKey");
    QTest::newRow("letters, closed with Enter") << "abc"
                                                << "1800" << Qt::Key_Return;
    QTest::newRow("no games, closed with Escape") << "0.0"
                                                  << "1800" << Qt::Key_Escape;
    QTest::newRow("not ASCII") << "2\u00b2"
                               << "1800" << Qt::Key_Escape;
    QTest::newRow("rating with a trailing blank") << "20"
                                                  << "1800 " << Qt::Key_Return;
}

void MainWindowTest::rejectedInputShowsMessageBox() {
    QFETCH(QString, games);
    QFETCH(QString, opponent);
    QFETCH(Qt::Key, closingKey);
    fillFields(games, QStringLiteral("1"), QStringLiteral("0"), opponent);

    const ModalBoxCloser closer(closingKey);
    QTest::mouseClick(button(), Qt::LeftButton);

    const SeenBox& box = closer.box();
    QVERIFY(box.seen);
    QVERIFY(box.closedByKey);
    QCOMPARE(box.text, QStringLiteral("Please enter valid values!"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.title, velmora::applicationTitle());
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.okIsDefaultAndEscape);
    QVERIFY(box.centredOnScreen);
    QCOMPARE(box.transientParent, form_->windowHandle());
    QCOMPARE(memo()->toPlainText(), QString());
    QCOMPARE(field("edtGames")->text(), games);

    // The window goes on working after the box.
    fillFields(QStringLiteral("20"), QStringLiteral("12"), QStringLiteral("4"),
               QStringLiteral("1800"));
    QTest::mouseClick(button(), Qt::LeftButton);
    QCOMPARE(resultLines(), typicalPressLines);
}

void MainWindowTest::longResultLinesWrapWithoutScrollBars() {
    fillFields(QStringLiteral("20"), QStringLiteral("0"), QStringLiteral("0"),
               QStringLiteral("2000"));
    QTest::mouseClick(button(), Qt::LeftButton);

    const QString longLine = QStringLiteral(
        "Maybe you should choose an opponent that's more evenly matched to yourself...");
    QCOMPARE(resultLines().constLast(), longLine);
    const QTextBlock lastBlock = memo()->document()->lastBlock();
    QVERIFY(lastBlock.layout()->lineCount() > 1);
    QVERIFY(!memo()->verticalScrollBar()->isVisible());
    QVERIFY(!memo()->horizontalScrollBar()->isVisible());
    QCOMPARE(memo()->horizontalScrollBar()->maximum(), 0);
}

// The cases the page's fields are tested against too.
void MainWindowTest::pasteKeepsTextBeforeFirstLineBreak_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    for (const QJsonValue& entry : ruleCases(QStringLiteral("paste_first_line.json"))) {
        const QJsonArray selection = entry[QStringLiteral("selection")].toArray();
        const int start = selection.at(0).toInt();
        QTest::newRow(caseName(entry).constData())
            << entry[QStringLiteral("before")].toString() << start
            << selection.at(1).toInt() - start << entry[QStringLiteral("pasted")].toString()
            << entry[QStringLiteral("after")].toString() << entry[QStringLiteral("cursor")].toInt();
    }
}

void MainWindowTest::pasteKeepsTextBeforeFirstLineBreak() {
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QLineEdit* edit = field("edtOpponent");
    edit->setText(before);
    edit->setSelection(selectionStart, selectionLength);

    paste(edit, pasted);

    QCOMPARE(edit->text(), after);
    // The cursor stands just after what was kept of the pasted text.
    QCOMPARE(edit->cursorPosition(), cursor);
}

void MainWindowTest::pastedValuesGiveTheirLines_data() {
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    const QString typical[] = {QStringLiteral("20"), QStringLiteral("12"), QStringLiteral("4"),
                               QStringLiteral("1800")};
    const char* names[] = {"edtGames", "edtWon", "edtDraw", "edtOpponent"};
    for (int i = 0; i < 4; ++i) {
        const QString& value = typical[i];
        QTest::addRow("%s, line break", names[i]) << names[i] << value + "\r\n" << value;
        QTest::addRow("%s, second line", names[i]) << names[i] << value + "\nTotal" << value;
        // Longer than a line edit takes by default (32,767 characters).
        const QString padded = QString(40'000 - value.size(), u'0') + value;
        QTest::addRow("%s, 40,000 characters", names[i]) << names[i] << padded << padded;
    }
}

void MainWindowTest::pastedValuesGiveTheirLines() {
    QFETCH(QString, fieldName);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    fillFields(QStringLiteral("20"), QStringLiteral("12"), QStringLiteral("4"),
               QStringLiteral("1800"));
    QLineEdit* edit = field(fieldName.toLatin1().constData());
    edit->clear();

    paste(edit, pasted);
    QCOMPARE(edit->text(), kept);
    QTest::mouseClick(button(), Qt::LeftButton);

    QCOMPARE(resultLines(), typicalPressLines);
    QCOMPARE(edit->text(), kept);
}

void MainWindowTest::tabVisitsControlsInOrder() {
    const QStringList expected = {"edtWon",   "edtDraw", "edtOpponent",
                                  "memoInfo", "BitBtn1", "edtGames"};
    QStringList visited;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), button());
}

void MainWindowTest::tabSelectsWholeFieldText() {
    fillFields(QStringLiteral("20"), QStringLiteral("12"), QStringLiteral("4"),
               QStringLiteral("1800"));
    QTest::keyClick(field("edtGames"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field("edtWon"));
    QCOMPARE(field("edtWon")->selectedText(), QStringLiteral("12"));

    QTest::keyClick(field("edtWon"), Qt::Key_Backtab);
    QCOMPARE(field("edtGames")->selectedText(), QStringLiteral("20"));
    // Typing then replaces what was there.
    QTest::keyClicks(field("edtGames"), QStringLiteral("7"));
    QCOMPARE(field("edtGames")->text(), QStringLiteral("7"));
}

void MainWindowTest::enterOrEscapeInFieldDoesNotPress_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers();
}

void MainWindowTest::enterOrEscapeInFieldDoesNotPress() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    field("edtGames")->setText(QStringLiteral("20"));

    for (const char* name : {"edtGames", "edtWon", "edtDraw", "edtOpponent"}) {
        field(name)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field(name), key, modifiers);
    }

    QCOMPARE(resultLines(), initialLines);
    QCOMPARE(field("edtWon")->text(), QString());
}

void MainWindowTest::spaceOrEnterOnButtonPresses_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void MainWindowTest::spaceOrEnterOnButtonPresses() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    fillFields(QStringLiteral("20"), QStringLiteral("12"), QStringLiteral("4"),
               QStringLiteral("1800"));
    button()->setFocus(Qt::TabFocusReason);

    QTest::keyClick(button(), key, modifiers);

    QCOMPARE(resultLines(), typicalPressLines);
}

void MainWindowTest::resultsCanBeSelectedAndCopiedButNotEdited() {
    QPlainTextEdit* results = memo();
    QVERIFY(results->isReadOnly());
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(QApplication::focusWidget(), results);
    QTest::keyClicks(results, QStringLiteral("x"));
    QTest::keyClick(results, Qt::Key_Delete);
    QTest::keyClick(results, Qt::Key_Backspace);
    QTest::keyClick(results, Qt::Key_Return);
    QCOMPARE(resultLines(), initialLines);

    // A double click selects a word; the keyboard selects a line, or everything,
    // and copies it.
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
    QVERIFY(results->textCursor().hasSelection());
    QTest::keyClick(results, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(results, Qt::Key_Down);
    QTest::keyClick(results, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(results->textCursor().selectedText(), QStringLiteral("rating"));
    QTest::keyClick(results, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(results, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), initialLines.join(u'\n'));
}

void MainWindowTest::resizeKeepsEdgesAndPlaces_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << QSize(500, 420);
    QTest::newRow("wider and lower") << QSize(400, 200);
    QTest::newRow("narrower and taller") << QSize(150, 350);
    QTest::newRow("very small") << QSize(60, 40);
    QTest::newRow("back to the first size") << QSize(241, 274);
}

void MainWindowTest::resizeKeepsEdgesAndPlaces() {
    QFETCH(QSize, size);
    form_->resize(size);
    QTRY_COMPARE(form_->size(), size);
    const int width = size.width();
    const int height = size.height();

    QCOMPARE(control<QWidget>("Panel1")->geometry(), QRect(0, height - 45, width, 45));
    QCOMPARE(control<QGroupBox>("GroupBox1")->geometry(),
             QRect(0, 0, width, std::max(0, height - 45)));
    const int groupBoxHeight = std::max(0, height - 45);
    QCOMPARE(memo()->geometry(), QRect(2, groupBoxHeight - 2 - 106, std::max(0, width - 4), 106));

    QCOMPARE(field("edtGames")->geometry(), QRect(112, 16, 113, 21));
    QCOMPARE(field("edtOpponent")->geometry(), QRect(112, 88, 113, 21));
    QCOMPARE(control<QLabel>("Label4")->pos(), QPoint(16, 92));
    QCOMPARE(button()->geometry(), QRect(48, 8, 145, 33));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
