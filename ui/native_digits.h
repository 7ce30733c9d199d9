#pragma once

#include <QString>

namespace velmora {

// A field's text with the digits of Persian keyboards (U+06F0..U+06F9) and the
// Arabic-Indic digits of Arabic ones (U+0660..U+0669) as 0-9, and the Arabic
// decimal separator (U+066B) as decimalSeparator, the one the rating logic
// reads: such a text means the same number as its ASCII form. Every other
// character is left as it is, so what was invalid stays invalid.
QString withAsciiDigits(QString text, char decimalSeparator);

} // namespace velmora
