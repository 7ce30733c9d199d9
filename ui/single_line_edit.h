#pragma once

#include <QLineEdit>

namespace velmora {

// An input field of the window: one line of text of any length. Text pasted or
// dropped into it keeps only what comes before its first line break (CR, LF or
// CRLF), so a number copied together with its line end reads as that number.
class SingleLineEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit SingleLineEdit(QWidget* parent = nullptr);
};

} // namespace velmora
