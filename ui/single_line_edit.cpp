#include "single_line_edit.h"

#include <QValidator>

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

qsizetype firstLineBreak(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return i;
    }
    return -1;
}

// A line edit asks its validator about every change, whichever way it came
// (shortcut, context menu, middle click, drop or setText), with the new text and
// the cursor just after what was inserted. Keys cannot type a line break, so a
// break always belongs to the inserted text: that text keeps its first line, and
// whatever it brought from its first break up to the cursor goes.
class FirstLineValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& cursor) const override {
        const qsizetype lineBreak = firstLineBreak(input);
        if (lineBreak < 0)
            return Acceptable;
        const qsizetype insertedEnd = cursor > lineBreak ? cursor : input.size();
        input.remove(lineBreak, insertedEnd - lineBreak);
        // The text around the insertion had no break; should one remain anyway,
        // the field still ends up as a single line.
        const qsizetype strayBreak = firstLineBreak(input);
        if (strayBreak >= 0)
            input.truncate(strayBreak);
        cursor = static_cast<int>(std::min(lineBreak, input.size()));
        return Acceptable;
    }
};

} // namespace

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent) {
    // A line edit cuts everything beyond 32,767 characters by default, which
    // would silently change a long number; the rating logic reads any length.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new FirstLineValidator(this));
}

} // namespace velmora
