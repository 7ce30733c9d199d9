#pragma once

#include "estimate/evaluation.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace velmora {

// Binds the five window operations of an evaluation run to the window's controls.
// Text crosses as UTF-8; the rating logic rejects every byte outside ASCII, so
// the digits of Persian and Arabic keyboards are read as 0-9 first
// (native_digits.h). The logic's lines and message are worded in the window's
// language (result_lines.h).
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

    // decimalSeparator: the one the run reads, which the Arabic decimal
    // separator is read as.
    explicit FormOperations(const Controls& controls, char decimalSeparator = '.')
        : controls_(controls), decimalSeparator_(decimalSeparator) {}

    std::string ReadField(Field field) override;
    void WriteField(Field field, const std::string& text) override;
    void ClearResults() override;
    void AddResult(const ResultLine& line) override;
    void ShowMessage(const ResultLine& message) override;

private:
    QLineEdit& edit(Field field) const;

    Controls controls_;
    char decimalSeparator_;
};

} // namespace velmora
