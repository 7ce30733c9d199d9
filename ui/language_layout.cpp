#include "language_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

#include "right_to_left_button_style.h"
#include "translations.h"

namespace velmora {

namespace {

// The room left between a caption's end and its field, as the layout leaves
// it after the longest English caption.
constexpr int captionGap = 7;

} // namespace

LanguageLayout::LanguageLayout(const Controls& controls) {
    for (QWidget* widget : controls.groupBox.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget != &controls.results)
            lefts_.append({widget, widget->x()});
    }
    lefts_.append({&controls.button, controls.button.x()});
    if (!speaksTranslation())
        return;

    int widening = 0;
    const int fieldsLeft = controls.fields.front()->x();
    for (const QLabel* caption : controls.captions)
        widening = std::max(widening, caption->geometry().right() + 1 + captionGap - fieldsLeft);
    for (auto& [widget, left] : lefts_) {
        if (qobject_cast<QLineEdit*>(widget) != nullptr) {
            left += widening;
            widget->move(left, widget->y());
        }
    }
    // The button keeps its distance from the window's edges.
    const int buttonWidth = std::max(controls.button.width(), controls.button.sizeHint().width());
    const int buttonMargins = controls.form.width() - controls.button.width();
    controls.button.resize(buttonWidth, controls.button.height());
    const int width = std::max(controls.form.width() + widening, buttonWidth + buttonMargins);
    controls.form.resize(width, controls.form.height());

    if (controls.form.layoutDirection() == Qt::RightToLeft) {
        // The layout description reads left to right where it names no
        // direction; the results and the panel follow the language.
        controls.results.setLayoutDirection(Qt::RightToLeft);
        controls.panel.setLayoutDirection(Qt::RightToLeft);
        QTextOption option = controls.results.document()->defaultTextOption();
        option.setTextDirection(Qt::RightToLeft);
        option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        controls.results.document()->setDefaultTextOption(option);
        // Numbers typed read from the right, as the captions do.
        for (QLineEdit* field : controls.fields)
            field->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        auto* buttonStyle = new RightToLeftButtonStyle;
        buttonStyle->setParent(&controls.button);
        controls.button.setStyle(buttonStyle);
    }
}

void LanguageLayout::placeForDirection() const {
    for (const auto& [widget, left] : lefts_) {
        const QWidget* parent = widget->parentWidget();
        const int x = widget->layoutDirection() == Qt::RightToLeft
                          ? parent->width() - left - widget->width()
                          : left;
        widget->move(x, widget->y());
    }
}

} // namespace velmora
