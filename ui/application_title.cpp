#include "application_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velmora {

QString applicationTitleFromPath(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype firstDot = name.indexOf(u'.');
    if (firstDot >= 0)
        name.truncate(firstDot);
    if (name.isEmpty())
        return name;
    // The first character stays as it is; a surrogate pair counts as one character.
    const qsizetype firstLength = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(firstLength) + name.mid(firstLength).toLower();
}

QString applicationTitle() {
    return applicationTitleFromPath(QCoreApplication::applicationFilePath());
}

} // namespace velmora
