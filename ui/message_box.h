#pragma once

#include <QString>

class QWidget;

namespace velmora {

// The box a run shows its message in: no icon, one OK button; returns when the
// user has closed it.
void showMessage(QWidget* owner, const QString& text);

} // namespace velmora
