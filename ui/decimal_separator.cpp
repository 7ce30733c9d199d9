#include "decimal_separator.h"

#include <QLocale>

namespace velmora {

char decimalSeparatorOf(const QLocale& locale) {
    const QString decimalPoint = locale.decimalPoint();
    if (decimalPoint.size() == 1 && decimalPoint.front().unicode() < 0x80)
        return static_cast<char>(decimalPoint.front().unicode());
    return '.';
}

} // namespace velmora
