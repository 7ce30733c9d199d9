#pragma once

#include <QFont>

namespace velmora {

// The window's font: "MS Sans Serif" at 11 pixels. Where that family is missing,
// Liberation Sans stands in first: its text widths come within a few per cent of
// the layout's, while wider faces push captions under the fields.
QFont formFont();

} // namespace velmora
