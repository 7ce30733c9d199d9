#include "result_lines.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "estimate/result_texts.h"
#include "translations.h"

namespace velmora {

namespace {

QString numberShown(std::int32_t number) {
    const QString text = QString::number(number);
    return QGuiApplication::isRightToLeft() ? isolated(text) : text;
}

} // namespace

QString shownResultLine(const ResultLine& line) {
    const char* source = resultText(line.kind);
    QString shown = QCoreApplication::translate(resultTextsContext, source);
    // A translation may place the numbers in either order.
    const int named = numbersNamed(source);
    if (named == 1)
        shown = shown.arg(numberShown(line.numbers[0]));
    else if (named == 2)
        shown = shown.arg(numberShown(line.numbers[0]), numberShown(line.numbers[1]));
    return shown;
}

} // namespace velmora
