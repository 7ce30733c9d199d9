#include "form_operations.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "message_box.h"
#include "native_digits.h"
#include "result_lines.h"

namespace velmora {

QLineEdit& FormOperations::edit(Field field) const {
    switch (field) {
    case Field::Games:
        return controls_.games;
    case Field::Won:
        return controls_.won;
    case Field::Draw:
        return controls_.draw;
    case Field::Opponent:
        return controls_.opponent;
    }
    return controls_.opponent; // not reached: every field is handled above
}

std::string FormOperations::ReadField(Field field) {
    return withAsciiDigits(edit(field).text(), decimalSeparator_).toStdString();
}

void FormOperations::WriteField(Field field, const std::string& text) {
    edit(field).setText(QString::fromStdString(text));
}

void FormOperations::ClearResults() {
    controls_.results.clear();
}

void FormOperations::AddResult(const ResultLine& line) {
    controls_.results.appendPlainText(shownResultLine(line));
}

void FormOperations::ShowMessage(const ResultLine& message) {
    showMessage(&controls_.messageOwner, shownResultLine(message));
}

} // namespace velmora
