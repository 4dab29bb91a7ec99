#pragma once

#include <QApplication>

namespace lumo {

// The application object. Handlers catch their own errors (VedGrensen); this is the last
// guard, so that an error from anywhere else is shown in the standard error box and never
// crosses Qt's event loop.
class LumoApplikasjon : public QApplication {
public:
    LumoApplikasjon(int& argc, char** argv);
    bool notify(QObject* mottaker, QEvent* hendelse) override;
};

} // namespace lumo
