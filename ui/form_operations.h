#pragma once

#include "estimate/evaluation.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace velmora {

// Binds the five window operations of an evaluation run to the window's controls.
// Text crosses as UTF-8; the rating logic rejects every byte outside ASCII.
class FormOperations final : public WindowOperations {
public:
    struct Controls {
        QLineEdit& games;
        QLineEdit& won;
        QLineEdit& draw;
        QLineEdit& opponent;
        QPlainTextEdit& results;
        QWidget& messageOwner;
    };

    explicit FormOperations(const Controls& controls) : controls_(controls) {}

    std::string ReadField(Field field) override;
    void WriteField(Field field, const std::string& text) override;
    void ClearResults() override;
    void AddResult(const std::string& line) override;
    void ShowMessage(const std::string& text) override;

private:
    QLineEdit& edit(Field field) const;

    Controls controls_;
};

} // namespace velmora
