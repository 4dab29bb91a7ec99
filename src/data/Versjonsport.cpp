#include "Versjonsport.h"

namespace lumo {

Versjonsutfall SjekkVersjon(std::string_view kreverVersjon) {
    if (kreverVersjon == "4" || kreverVersjon == "4c")
        return Versjonsutfall::Godtatt;
    // string_view compares characters as unsigned bytes, so "4\xE5" sorts after "4c", and a
    // text that begins the other sorts first.
    return kreverVersjon > std::string_view("4c") ? Versjonsutfall::KreverNyereProgram
                                                  : Versjonsutfall::KreverEldreProgram;
}

std::string Versjonsmelding(Versjonsutfall utfall) {
    switch (utfall) {
    case Versjonsutfall::KreverNyereProgram:
        return std::string("Karakterfilen du har er laget for tidligere versjon av Lumo.\r\n"
                           "\r\n"
                           "Last ned siste versjon av Lumo p\xE5 f\xF8lgende adresse:\r\n") +
               NedlastingsAdresse;
    case Versjonsutfall::KreverEldreProgram:
        return "Karakterfilen du har er laget for en nyere versjon av Lumo.\r\n"
               "\r\n"
               "Du m\xE5 laste ned nyeste versjon av VamoDodad og ta ut ny fil.";
    case Versjonsutfall::Godtatt:
        break;
    }
    return {};
}

} // namespace lumo
