#pragma once

#include <QLocale>
#include <QString>

namespace velmora {

// The locale the fields' numbers are read in when the window speaks language
// ("en", "pt_BR"): the regional one (the system's regional format) when the
// language is English or the regional locale's own language, whatever the
// region, so that Portuguese in Portugal keeps Portugal's separator; the
// language's own locale otherwise. The page decides by the same rule
// (tests/languages/decimal_separator.json).
QLocale numbersLocale(const QLocale& regional, const QString& language);

// The character the counts use as decimal point: the locale's own when it is a
// single ASCII character, "." otherwise (the rating logic reads 8-bit text).
char decimalSeparatorOf(const QLocale& locale);

} // namespace velmora
