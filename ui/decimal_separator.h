#pragma once

class QLocale;

namespace velmora {

// The character the counts use as decimal point: the locale's own when it is a
// single ASCII character, "." otherwise (the rating logic reads 8-bit text).
char decimalSeparatorOf(const QLocale& locale);

} // namespace velmora
