#include "native_digits.h"

namespace velmora {

namespace {

constexpr char16_t arabicIndicZero = 0x0660;
constexpr char16_t persianZero = 0x06F0;
constexpr char16_t arabicDecimalSeparator = 0x066B;

} // namespace

QString withAsciiDigits(QString text, char decimalSeparator) {
    for (QChar& c : text) {
        const char16_t code = c.unicode();
        if (code >= arabicIndicZero && code < arabicIndicZero + 10)
            c = QChar(u'0' + (code - arabicIndicZero));
        else if (code >= persianZero && code < persianZero + 10)
            c = QChar(u'0' + (code - persianZero));
        else if (code == arabicDecimalSeparator)
            c = QChar::fromLatin1(decimalSeparator);
    }
    return text;
}

} // namespace velmora
