/*
 * Holds one fixed table of diploma remark codes and gives two views of it. MerknadKoder returns
 * the entries for a school year, dropping the term codes from the year where plain string
 * comparison no longer puts the year before the threshold. StandardMerknad finds a code number's
 * text in Bokmål or Nynorsk.
 */
#include "MerknadKoder.h"

#include <array>

namespace lumo {

namespace {

// Plain byte order: "2008-2009" and an empty year come before it.
constexpr std::string_view ForsteAarUtenTerminkoder = "2009-2010";

constexpr std::array<MerknadKode, 16> Koder = {{
    {"", 0, "", "", false},
    {"FAM01", 1, "Fritatt fra opplæring", "Friteken frå opplæring", false},
    {"FAM02", 2, "Fritatt for vurd. med kar.", "Friteken for vurd. med kar.", false},
    {"FAM03", 3, "Jf. vedlegg", "Jf. vedlegg", false},
    {"FAM04", 4, "Eksamen annullert", "Eksamen annullert", false},
    {"FAM05", 5, "Individuell opplæringsplan", "Individuell opplæringsplan", false},
    {"FAM06", 6, "1. termin - 8. årstrinn", "1. termin - 8. årstrinn", true},
    {"FAM07", 7, "1. termin - 9. årstrinn", "1. termin - 9. årstrinn", true},
    {"FAM08", 8, "1. termin - 10. årstrinn", "1. termin - 10. årstrinn", true},
    {"FAM09", 9, "2. termin - 8. årstrinn", "2. termin - 8. årstrinn", true},
    {"FAM10", 10, "2. termin - 9. årstrinn", "2. termin - 9. årstrinn", true},
    {"FAM11", 11, "<morsmålets navn>", "<morsmålets namn>", false},
    {"FAM21", 12, "Ikke vurderingsgrunnlag", "Ikkje vurderingsgrunnlag", false},
    {"FAM29", 13, "Eksamen ikke avlagt", "Eksamen ikkje avlagt", false},
    {"FAM32", 14, "Forsøk, jf. oppl. §1-4", "Forsøk, jf. oppl. §1-4", false},
    {"FAM41", 15, "Språkoppl. <fagkode>", "Språkoppl. <fagkode>", false},
}};

} // namespace

std::vector<MerknadKode> MerknadKoder(std::string_view skolear) {
    // Example: "2008-2009" and "" come before the threshold and keep all 16 entries; "2010-2011"
    // drops the five term codes FAM06 to FAM10, leaving 11 with the empty entry first.
    const bool foreldet = skolear < ForsteAarUtenTerminkoder;
    std::vector<MerknadKode> ut;
    for (const MerknadKode& k : Koder)
        if (foreldet || !k.bareForeldet)
            ut.push_back(k);
    return ut;
}

QString StandardMerknad(int nummer, std::string_view malform) {
    for (const MerknadKode& k : Koder)
        if (k.nummer == nummer)
            return QString::fromUtf8(malform == "NN" ? k.nynorsk : k.bokmal);
    return {};
}

} // namespace lumo
