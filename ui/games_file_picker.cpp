#include "games_file_picker.h"

#include <QFileDialog>

namespace velmora {

QString pickGamesFileInDialog(QWidget& owner) {
    // Both cases of the extension: some file dialogs match patterns by case.
    return QFileDialog::getOpenFileName(&owner, QFileDialog::tr("Open Games"), QString(),
                                        QFileDialog::tr("PGN games (*.pgn *.PGN);;All files (*)"));
}

} // namespace velmora
