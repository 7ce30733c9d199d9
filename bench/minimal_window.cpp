// The floor for the start-up benchmark: the least a Qt Widgets program with text
// on screen does. One window, one label and one push button with text, so that
// the font start-up every window with text pays is included.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Games Played:"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("Calculate My Rating"), &window));
    window.show();
    return QApplication::exec();
}
