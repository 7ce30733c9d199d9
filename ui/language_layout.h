#pragma once

#include <QList>

#include <utility>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace velmora {

// The window's controls stand where the layout description puts them, in
// pixels from the left. A translation may need more room than English: its
// captions push the fields to the right, its button grows, and the window
// widens with them, only as far as the texts need. English keeps the layout
// exactly. In a right-to-left language (Arabic, Persian) every control keeps
// its distance from the right edge instead, as a mirror of the layout: the
// captions to the right of their fields, the button from the right, the
// results area reading from the right.
class LanguageLayout {
public:
    struct Controls {
        QWidget& form;
        QWidget& groupBox;
        QList<QLabel*> captions;
        QList<QLineEdit*> fields;
        QWidget& panel;
        QPushButton& button;
        QPlainTextEdit& results;
    };

    // Widens the controls and the window for the texts they show, once the
    // captions have their size.
    explicit LanguageLayout(const Controls& controls);

    // Places the group box's controls and the button from the parent's right
    // edge when the window reads right to left; after every change of width.
    void placeForDirection() const;

private:
    // Every control placed in the group box or the panel, with its distance
    // from the parent's left edge in the layout as widened.
    QList<std::pair<QWidget*, int>> lefts_;
};

} // namespace velmora
