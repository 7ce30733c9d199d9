#pragma once

#include <QApplication>

namespace velmora {

// The application object. It speaks the system's language where the program
// has a translation (translations.h), shows the program icon on every window, and an
// exception that escapes the handling of an event ends in the error box instead
// of ending the program; the event loop then goes on.
class VelmoraApplication final : public QApplication {
    Q_OBJECT
public:
    VelmoraApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace velmora
