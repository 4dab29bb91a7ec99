#pragma once

#include <QApplication>

namespace lumo {

// Shows the busy cursor for the whole application while it lives.
class Opptatt {
public:
    Opptatt() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Opptatt() { QApplication::restoreOverrideCursor(); }
    Opptatt(const Opptatt&) = delete;
    Opptatt& operator=(const Opptatt&) = delete;
};

} // namespace lumo
