#include "centred_message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>

#include "application_title.h"
#include "screen_centre.h"

namespace {

// Title bars centre the caption across the whole width, with the window's icon on
// one side and up to three buttons (minimise, maximise, close) on the other; each
// side is given this much room so that the caption is never cut.
constexpr int titleBarSideRoom = 80;

// The caption's font in a title bar the application draws itself (on Wayland);
// window managers' title fonts are of a similar size.
constexpr int titleFontPixelSize = 14;

} // namespace

namespace velmora {

CentredMessageBox::CentredMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* owner)
    : QMessageBox(icon, applicationTitle(), text, QMessageBox::NoButton, owner) {
    setTextFormat(Qt::PlainText);
    QPushButton* ok = addButton(QMessageBox::Ok);
    ok->setIcon(QIcon()); // a plain "OK", as the box itself shows no icon either
    setDefaultButton(ok);
    setEscapeButton(ok);
    keepWideEnoughForCaption();
}

void CentredMessageBox::keepWideEnoughForCaption() {
    // The box sizes itself to its layout's minimum width whenever its contents
    // change; an empty row as wide as the caption needs keeps it from going
    // narrower than that.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid == nullptr)
        return;
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPixelSize(titleFontPixelSize);
    const QMargins margins = grid->contentsMargins();
    const int width = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) +
                      2 * titleBarSideRoom - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void CentredMessageBox::showEvent(QShowEvent* event) {
    // The base class sizes the box to its text and places it over its owner; the
    // box is then moved before it first appears on the screen, and once more when
    // a window manager has framed it.
    QMessageBox::showEvent(event);
    if (!event->spontaneous())
        centreOnScreenOnceFramed(*this);
}

QWidget* boxOwner() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

} // namespace velmora
