#pragma once

#include <QPlainTextEdit>

namespace velmora {

// The results area: a plain-text memo framed exactly as the style in use frames
// a line edit, sunken and with the same corners, so that it matches the input
// fields above it rather than showing the plainer frame of a scroll area.
class SunkenMemo final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit SunkenMemo(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

} // namespace velmora
