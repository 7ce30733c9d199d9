#include "result_lines.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <array>
#include <optional>

#include "translations.h"

namespace velmora {

namespace {

// The fixed texts of the rating logic's lines (estimate/verdict.cpp,
// estimate/advice.cpp, estimate/evaluation.cpp), numbers as %1 and %2.
constexpr const char* context = "ResultLines";
constexpr std::array templates = {
    QT_TRANSLATE_NOOP("ResultLines", "You need to play at least one game!"),
    QT_TRANSLATE_NOOP("ResultLines",
                      "Please make sure about the values entered, I smell something fishy!"),
    QT_TRANSLATE_NOOP("ResultLines", "You've won %1% of your games."),
    QT_TRANSLATE_NOOP("ResultLines", "Your rating is at least %1 elo."),
    QT_TRANSLATE_NOOP("ResultLines", "Your rating is at most %1 elo."),
    QT_TRANSLATE_NOOP("ResultLines", "Your rating is between %1 and %2 elo."),
    QT_TRANSLATE_NOOP("ResultLines", "Your rating is about the same as your opponent's."),
    QT_TRANSLATE_NOOP("ResultLines", "You are at least %1 elo stronger than your opponent."),
    QT_TRANSLATE_NOOP("ResultLines", "You are at least %1 elo weaker than your opponent."),
    QT_TRANSLATE_NOOP("ResultLines",
                      "You are at between %1 and %2 elo stronger than your opponent."),
    QT_TRANSLATE_NOOP("ResultLines", "You are at between %1 and %2 elo weaker than your opponent."),
    QT_TRANSLATE_NOOP("ResultLines", "You and your opponent are evenly matched."),
    QT_TRANSLATE_NOOP("ResultLines", "Not enough games for a meaningful comparison."),
    QT_TRANSLATE_NOOP("ResultLines", "You need to play more games for a good elo estimate."),
    QT_TRANSLATE_NOOP("ResultLines", "A few more games wouldn't hurt!"),
    QT_TRANSLATE_NOOP("ResultLines", "Are you sure about your opponents rating?"),
    QT_TRANSLATE_NOOP("ResultLines", "Could you be our new world champion?"),
    QT_TRANSLATE_NOOP("ResultLines", "You play at Grandmaster strength!"),
    QT_TRANSLATE_NOOP("ResultLines", "You play at International Master strength!"),
    QT_TRANSLATE_NOOP("ResultLines", "You are good!"),
    QT_TRANSLATE_NOOP("ResultLines", "You're a strong club player!"),
    QT_TRANSLATE_NOOP("ResultLines", "You can get far with more practise."),
    QT_TRANSLATE_NOOP("ResultLines", "You could do with more practise."),
    QT_TRANSLATE_NOOP("ResultLines", "You could do with a lot more practise."),
    QT_TRANSLATE_NOOP("ResultLines", "The most important thing is to enjoy chess!"),
    QT_TRANSLATE_NOOP("ResultLines",
                      "Maybe you should choose an opponent that's more evenly matched to "
                      "yourself..."),
    QT_TRANSLATE_NOOP("ResultLines", "Why don't you play against stronger opposition?"),
    QT_TRANSLATE_NOOP("ResultLines", "Please enter valid values!"),
};

// The length of the number (an optional "-", then digits) at the start of text.
std::size_t numberLength(std::string_view text) {
    std::size_t length = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::size_t digitsStart = length;
    while (length < text.size() && text[length] >= '0' && text[length] <= '9')
        ++length;
    return length > digitsStart ? length : 0;
}

// The numbers of line, if it has the shape of pattern: its fixed texts as they
// stand, a number for each %1 and %2.
std::optional<std::array<std::string_view, 2>> match(std::string_view pattern,
                                                     std::string_view line) {
    std::array<std::string_view, 2> numbers;
    while (!pattern.empty()) {
        if (pattern.size() >= 2 && pattern[0] == '%' && (pattern[1] == '1' || pattern[1] == '2')) {
            const std::size_t length = numberLength(line);
            if (length == 0)
                return std::nullopt;
            numbers[std::size_t(pattern[1] - '1')] = line.substr(0, length);
            line.remove_prefix(length);
            pattern.remove_prefix(2);
            continue;
        }
        if (line.empty() || line.front() != pattern.front())
            return std::nullopt;
        line.remove_prefix(1);
        pattern.remove_prefix(1);
    }
    if (!line.empty())
        return std::nullopt;
    return numbers;
}

// A number in a right-to-left line is isolated, so that a minus sign stays
// before its digits; a left-to-right line keeps it as it is.
QString numberShown(std::string_view number) {
    const QString text = QString::fromLatin1(number.data(), qsizetype(number.size()));
    return QGuiApplication::isRightToLeft() ? isolated(text) : text;
}

} // namespace

QString shownResultLine(std::string_view line) {
    for (const char* pattern : templates) {
        if (const auto numbers = match(pattern, line)) {
            QString shown = QCoreApplication::translate(context, pattern);
            // Numbers stay in the digits 0-9 the logic wrote; a translation
            // may place them in either order.
            if (!(*numbers)[0].empty())
                shown = shown.arg(numberShown((*numbers)[0]));
            if (!(*numbers)[1].empty())
                shown = shown.arg(numberShown((*numbers)[1]));
            return shown;
        }
    }
    return QString::fromUtf8(line.data(), qsizetype(line.size()));
}

std::span<const char* const> resultTemplates() {
    return templates;
}

const char* resultTemplateOf(std::string_view line) {
    for (const char* pattern : templates) {
        if (match(pattern, line))
            return pattern;
    }
    return nullptr;
}

} // namespace velmora
