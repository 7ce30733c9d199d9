#include "decimal_separator.h"

#include <QLocale>

namespace velmora {

QLocale numbersLocale(const QLocale& regional, const QString& language) {
    const QLocale spoken(language);
    if (language == u"en" || spoken.language() == regional.language())
        return regional;
    return spoken;
}

char decimalSeparatorOf(const QLocale& locale) {
    const QString decimalPoint = locale.decimalPoint();
    if (decimalPoint.size() == 1 && decimalPoint.front().unicode() < 0x80)
        return static_cast<char>(decimalPoint.front().unicode());
    return '.';
}

} // namespace velmora
