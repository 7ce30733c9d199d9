#pragma once

#include <QString>

#include "estimate/result_line.h"

namespace velmora {

// A line of the rating logic, or its message, in the window's language: the
// kind's text from the catalogs (estimate/result_texts.h) with its numbers set
// in, in the digits 0-9 the logic uses; in a right-to-left language each
// number is isolated, so that a minus sign stays before its digits.
QString shownResultLine(const ResultLine& line);

} // namespace velmora
