#include "form_font.h"

#include <QStringList>

namespace velmora {

QFont formFont() {
    const QString family = QStringLiteral("MS Sans Serif");
    // Adding the same substitutes again leaves the list unchanged.
    QFont::insertSubstitutions(family, {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                        QStringLiteral("Arial")});
    QFont font(family);
    font.setPixelSize(11);
    return font;
}

} // namespace velmora
