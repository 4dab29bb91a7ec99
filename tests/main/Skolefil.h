#pragma once

// A small school for the grade sheet tests, written as the plain text lines of a data file.
// Each section is a field-name line and its rows; a test changes the rows it is about and
// leaves the rest. The sign-on is the one AppTest::StartOgLoggPaa types.

#include "Rutiner.h"

#include <string>

namespace lumo::test {

struct Seksjon {
    std::string felter;
    Linjer rader;
};

struct Skolefil {
    std::string termin = "V";
    std::string skolear = "2012-2013";
    std::string malform = "BM";
    Seksjon klasser{"Id;KlasseTrinn;KlasseNavn", {"1;10;10A", "2;9;9B"}};
    Seksjon elever{"Id;Nr;Navn;KlasseId",
                   {"101;1;\xC5se Berg;1", "102;2;Per Dahl;1", "201;1;Lise Holm;2"}};
    Seksjon fag{"Id;Navn", {"5;Norsk", "6;Matematikk", "7;Fremmedspr\xE5k", "8;Tomt fag"}};
    // Norsk: half-year, standing grade ("St.p.") and exam (leaving year only). Matematikk: one
    // kind. Fremmedspråk: the language's name (47) as free text.
    Seksjon arter{"Id;FagId;Sortering;BareAvgang;FeltType;FeltStorrelse;TekstJustering;EditType;"
                  "Navn",
                  {"12;5;0;False;Tall;;H;Liste;Halv\xE5r", "13;5;1;False;Tekst;3;S;Liste;St.p.",
                   "14;5;2;True;Tall;;H;Liste;Eksamen", "4;6;0;False;Tall;;H;Liste;Halv\xE5r",
                   "47;7;0;False;Tekst;30;V;Felt;Fag"}};
    Seksjon klasseFag{"KlasseId;FagIdListe", {"1;,5,6,7,", "2;,5,6,"}};
    Seksjon karakterer{"KarakterId;ElevArId;Karakter;Merknad;MerknadKode;LererMerknad",
                       {"12;101;4;;;", "13;101;5;;;", "47;101;Tysk;;;", "12;201;3;;;"}};
    Seksjon valgListe{"ListeId;Verdi;Tekst", {}};
    // A student-year's Id is its student's.
    Seksjon elevAr{"Id;KlasseId;Merknad;TermMerknad;TermFravTimer;TermFravDager;Permisjon;"
                   "ProsjektOverordnet;ProsjektDeltema",
                   {}};
    Seksjon vitnemalMerknader{"Id;ElevArId;Kode;Merknad", {}};
    Seksjon vitnemalListe{"Id;Kode;MerknadBM;MerknadNN", {}};

    lumo::Linjer Fil() const {
        lumo::Linjer ut = {"Navn=Testskolen",
                           "Skole\xE5r=" + skolear,
                           "Termin=" + termin,
                           "M\xE5lform=" + malform,
                           "KreverVersjon=4c",
                           "BrukerId=7",
                           "BrukerFulltNavn=Kari Nordmann",
                           "BrukerNavn=kari",
                           "BrukerPassord=Hemmelig",
                           ""};
        auto legg = [&ut](const char* navn, const Seksjon& s) {
            ut.push_back(navn);
            ut.push_back(s.felter);
            ut.insert(ut.end(), s.rader.begin(), s.rader.end());
            ut.push_back("");
        };
        legg("[Klasse]", klasser);
        legg("[Elev]", elever);
        legg("[Fag]", fag);
        legg("[FagKarakter]", arter);
        legg("[ValgListe]", valgListe);
        legg("[ElevKarakter]", karakterer);
        legg("[KlasseFag]", klasseFag);
        legg("[ElevAr]", elevAr);
        legg("[ElevVitnemalMerknad]", vitnemalMerknader);
        legg("[VitnemalMerknad]", vitnemalListe);
        return ut;
    }
};

// The small school with pick lists: list 1 holds the numbers 1 to 6 (5 shown as "5: godt"),
// list 2 the standing grades, with a text that does not begin with its value and a letter
// that upper-cases by the Windows-1252 rules, and "Fri" for a grade longer than its column.
inline Skolefil MedValglister() {
    Skolefil s;
    s.arter = {"Id;FagId;Sortering;BareAvgang;FeltType;FeltStorrelse;TekstJustering;EditType;"
               "ValgListeId;Navn",
               {"12;5;0;False;Tall;;H;Liste;1;Halv\xE5r", "13;5;1;False;Tekst;3;S;Liste;2;St.p.",
                "14;5;2;True;Tall;;H;Liste;1;Eksamen", "4;6;0;False;Tall;;H;Liste;1;Halv\xE5r",
                "47;7;0;False;Tekst;30;V;Felt;0;Fag"}};
    s.valgListe.rader = {"1;1;1",
                         "1;2;2",
                         "1;3;3",
                         "1;4;4",
                         "1;5;5: godt",
                         "1;6;6",
                         "2;IV;IV: ikke vurdert",
                         "2;\xC6;\xC6",
                         "2;S;Sju",
                         "2;Fri;Fri: fritatt"};
    return s;
}

} // namespace lumo::test
