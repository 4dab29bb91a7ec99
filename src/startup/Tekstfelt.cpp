/*
 * Validates each edit: text that KanLagres accepts passes; anything else beeps and is refused
 * whole.
 */
#include "Tekstfelt.h"

#include "Tekstkoding.h"

#include <QApplication>

namespace lumo {

QValidator::State Tekstfeltvakt::validate(QString& tekst, int&) const {
    if (platform::KanLagres(tekst))
        return Acceptable;
    QApplication::beep();
    return Invalid;
}

} // namespace lumo
