#include "form_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace velmora {

QFont formFont() {
#ifdef Q_OS_WIN
    // Windows has the form's font itself. Asking for an outline font lets Windows
    // map it to its TrueType successor, which stays sharp at every display
    // scaling, where the original's bitmaps come in a few sizes only.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleStrategy(QFont::PreferOutline);
    font.setPixelSize(11);
    return font;
#else
    // The form is laid out for "MS Sans Serif" at 11 pixels. Where the machine
    // lacks it, the first of these look-alikes it has stands in; naming one that
    // exists spares asking fontconfig for fallbacks, which is slow at start-up.
    static const QStringList families = {QStringLiteral("MS Sans Serif"),
                                         QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                         QStringLiteral("Arial")};
    const QStringList installed = QFontDatabase::families();
    QFont font;
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamily(family);
            break;
        }
    }
    font.setPixelSize(11);
    return font;
#endif
}

} // namespace velmora
