/*
 * Holds one override path for the whole process, kept in a function-local static, which
 * ProgramfilSti prefers while it is not empty.
 */
#include "Programfil.h"

namespace lumo::platform {

namespace {
std::string& Overstyrt() {
    static std::string sti;
    return sti;
}
} // namespace

void OverstyrProgramfil(std::string sti) {
    Overstyrt() = std::move(sti);
}

std::string ProgramfilSti() {
    return Overstyrt().empty() ? SystemetsProgramfil() : Overstyrt();
}

} // namespace lumo::platform
