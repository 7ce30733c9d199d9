#pragma once

#include <QString>

#include <exception>

namespace velmora {

// The text of the error box: the message, with a "." added when the message is
// not empty and its last character sorts after "." (so "Out of memory" gains a
// full stop, while "Failed!" and "Failed." stay as they are).
QString errorBoxText(const QString& message);

// The message an escaped exception carries: what() of a std::exception, and an
// empty message for anything else.
QString exceptionMessage(std::exception_ptr error);

// The application's error box: error icon, one OK button, captioned with the
// application title; returns when the user has closed it.
void showErrorBox(const QString& message);

} // namespace velmora
