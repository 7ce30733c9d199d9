#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace velmora {

// Asks the user for a file of games over the given window: the path chosen, or
// an empty one when the user chose none.
using GamesFilePicker = std::function<QString(QWidget& owner)>;

// The platform's own file dialog, showing PGN files first (compressed ones and
// zip archives among them) and all files on request.
QString pickGamesFileInDialog(QWidget& owner);

} // namespace velmora
