// The program's window after a typical press (20 games, 12 won, 4 drawn,
// opponents at 1800) in the language the system asks for (LANGUAGE, LANG),
// drawn as the program draws it and saved as a picture; with QT_SCALE_FACTOR
// at the scale a desktop asks for. docs/make_language_sheet.sh takes one for
// every language at 96 dpi and at 150 % and lays them out on one sheet.
//
// Usage: window_picture OUTPUT.png     (best with -platform offscreen)

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include "font_configuration.h"
#include "mainUnit.h"
#include "velmora_application.h"

int main(int argc, char* argv[]) {
    // Started as the program starts (ui/main.cpp), so that it draws with the
    // same fonts and in the same language.
    velmora::startReadingFontConfiguration();
    velmora::VelmoraApplication application(argc, argv);
    const QStringList arguments = velmora::VelmoraApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: window_picture OUTPUT.png\n");
        return 2;
    }
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "window_picture: the window was not shown\n");
        return 1;
    }
    const char* const fields[][2] = {
        {"edtGames", "20"}, {"edtWon", "12"}, {"edtDraw", "4"}, {"edtOpponent", "1800"}};
    for (const auto& [name, text] : fields) {
        auto* field = form.findChild<QLineEdit*>(QString::fromLatin1(name));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(text));
    }
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    QApplication::processEvents();
    if (!form.grab().save(arguments.at(1), "PNG")) {
        std::fprintf(stderr, "window_picture: cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
