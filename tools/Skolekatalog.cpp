/*
 * Builds, once per program, the fixed catalogue the example school draws from: subjects with their
 * grade kinds, pick lists, name lists, remarks, projects and diploma remarks. Texts are written
 * here in UTF-8 and converted to the data file's code page as each list is built, so callers only
 * see converted strings. The generator depends on the ids given here: pick-list ids come from
 * ValgListeFor, and the generator names grade kinds 47 and 101, subject 2 and diploma remarks 1
 * and 4 directly.
 */
#include "Skolekatalog.h"

#include "Tegnkoding.h"

#include <initializer_list>
#include <tuple>

namespace lumo {

namespace {

// The word lists are kept as readable UTF-8 here and turned into the file's code page once.
std::vector<std::string> Liste(std::initializer_list<const char*> utf8) {
    // Converts each entry on its own and keeps the list order, which the last-entry check on
    // foreign languages depends on.
    std::vector<std::string> ut;
    for (const char* s : utf8)
        ut.push_back(Utf8TilCp1252(s));
    return ut;
}

// Converts a single text the same way Liste converts lists.
std::string T(const char* utf8) {
    return Utf8TilCp1252(utf8);
}

using V = Vurdering;
using E = Eksamen;

// A grade-kind entry as written in the tables below. eksamen defaults to Ingen, so only exam kinds
// name it.
struct K {
    int id;
    const char* navn;
    V vurdering;
    E eksamen = E::Ingen;
};

// Converts the subject name and every kind name. The kinds keep the order given, which becomes
// their Sortering index in [FagKarakter].
FagDef Fag(int id, const char* navn, int fraTrinn, const std::vector<K>& karakterer) {
    FagDef f{id, T(navn), fraTrinn, {}};
    for (const K& k : karakterer)
        f.karakterer.push_back({k.id, T(k.navn), k.vurdering, k.eksamen});
    return f;
}

// Every subject starts at level 8 except Utdanningsvalg at 9. Each class therefore has all written
// exams (kinds 3, 6, 12, 20) and all oral exams (9, 15, 21, 27, 32, 37) to draw among.
std::vector<FagDef> LagFag() {
    // Grade kind ids as the administration system numbers them. 47 (the foreign language)
    // and 101 (the elective's name) are the free-text kinds the grade sheet knows by id;
    // 45 and 109, which the sheet would also treat as free text, are left unused.
    return {
        Fag(1, "Norsk hovedmål", 8,
            {{1, "Halvår", V::Tall},
             {2, "St.p.", V::Standpunkt},
             {3, "Eksamen", V::Tall, E::Skriftlig}}),
        Fag(2, "Norsk sidemål", 8,
            {{4, "Halvår", V::Tall},
             {5, "St.p.", V::Standpunkt},
             {6, "Eksamen", V::Tall, E::Skriftlig}}),
        Fag(3, "Norsk muntlig", 8,
            {{7, "Halvår", V::Tall},
             {8, "St.p.", V::Standpunkt},
             {9, "Eksamen", V::Tall, E::Muntlig}}),
        Fag(4, "Engelsk skriftlig", 8,
            {{10, "Halvår", V::Tall},
             {11, "St.p.", V::Standpunkt},
             {12, "Eksamen", V::Tall, E::Skriftlig}}),
        Fag(5, "Engelsk muntlig", 8,
            {{13, "Halvår", V::Tall},
             {14, "St.p.", V::Standpunkt},
             {15, "Eksamen", V::Tall, E::Muntlig}}),
        Fag(6, "Matematikk", 8,
            {{16, "Muntlig", V::Tall},
             {17, "Skriftlig", V::Tall},
             {18, "Halvår", V::Tall},
             {19, "St.p.", V::Standpunkt},
             {20, "Eksamen skr.", V::Tall, E::Skriftlig},
             {21, "Eksamen m.", V::Tall, E::Muntlig}}),
        Fag(7, "Naturfag", 8,
            {{22, "Muntlig", V::Tall},
             {23, "Skriftlig", V::Tall},
             {24, "Praktisk", V::Tall},
             {25, "Halvår", V::Tall},
             {26, "St.p.", V::Standpunkt},
             {27, "Eksamen", V::Tall, E::Muntlig}}),
        Fag(8, "Samfunnsfag", 8,
            {{28, "Muntlig", V::Tall},
             {29, "Skriftlig", V::Tall},
             {30, "Halvår", V::Tall},
             {31, "St.p.", V::Standpunkt},
             {32, "Eksamen", V::Tall, E::Muntlig}}),
        Fag(9, "KRLE", 8,
            {{33, "Muntlig", V::Tall},
             {34, "Skriftlig", V::Tall},
             {35, "Halvår", V::Tall},
             {36, "St.p.", V::Standpunkt},
             {37, "Eksamen", V::Tall, E::Muntlig}}),
        Fag(10, "Kunst og håndverk", 8, {{38, "Halvår", V::Tall}, {39, "St.p.", V::Standpunkt}}),
        Fag(11, "Musikk", 8, {{40, "Halvår", V::Tall}, {41, "St.p.", V::Standpunkt}}),
        Fag(12, "Mat og helse", 8, {{42, "Halvår", V::Tall}, {43, "St.p.", V::Standpunkt}}),
        Fag(13, "Kroppsøving", 8, {{44, "Halvår", V::Tall}, {46, "St.p.", V::Standpunkt}}),
        Fag(14, "Fremmedspråk", 8,
            {{47, "Fag", V::Fritekst},
             {48, "Muntlig", V::Tall},
             {49, "Skriftlig", V::Tall},
             {50, "Halvår", V::Tall},
             {51, "St.p.", V::Standpunkt}}),
        Fag(15, "Utdanningsvalg", 9, {{52, "St.p.", V::Deltatt}}),
        Fag(16, "Valgfag", 8, {{101, "Valgfag", V::Fritekst}, {53, "St.p.", V::Deltatt}}),
        Fag(17, "Orden og atferd", 8,
            {{54, "Orden", V::OrdenAtferd}, {55, "Atferd", V::OrdenAtferd}}),
    };
}

// The six grade values are shared by the first two lists, listed from 6 down so 6 sorts first.
// Standpunkt adds IV and Fri, which Karakter can return. Each list takes its id from ValgListeFor,
// so the ids written in [FagKarakter] and [ValgListe] agree.
std::vector<ValgListeDef> LagValglister() {
    const ValgDef seks = {"6", T("6: Fremragende kompetanse")};
    const ValgDef fem = {"5", T("5: Meget god kompetanse")};
    const ValgDef fire = {"4", T("4: God kompetanse")};
    const ValgDef tre = {"3", T("3: Nokså god kompetanse")};
    const ValgDef to = {"2", T("2: Lav kompetanse")};
    const ValgDef en = {"1", T("1: Svært lav kompetanse")};
    return {
        {ValgListeFor(V::Tall), {seks, fem, fire, tre, to, en}},
        {ValgListeFor(V::Standpunkt),
         {seks, fem, fire, tre, to, en, {"IV", T("IV: Ikke vurdert")}, {"Fri", T("Fri: Fritatt")}}},
        {ValgListeFor(V::OrdenAtferd),
         {{"G", T("G: God")}, {"NG", T("NG: Nokså god")}, {"LG", T("LG: Lite god")}}},
        {ValgListeFor(V::Deltatt), {{"D", T("D: Deltatt")}, {"ID", T("ID: Ikke deltatt")}}},
    };
}

Skolekatalog LagKatalog() {
    Skolekatalog k;
    k.fag = LagFag();
    k.valglister = LagValglister();
    // Some first names are double names with a space; the generator writes a student as "surname,
    // first name".
    k.fornavn = Liste({
        "Ole",        "Lars",     "Bjørn",      "Jørgen",  "Håkon",    "Sindre",  "Magnus",
        "Even",       "Øystein",  "Andreas",    "Mathias", "Tobias",   "Sander",  "Kristoffer",
        "Aksel",      "Didrik",   "Ørjan",      "Jonas",   "Eirik",    "Stian",   "Ola Martin",
        "Per Øyvind", "Tor",      "Henrik",     "Åse",     "Ingrid",   "Kari",    "Solveig",
        "Sigrid",     "Marte",    "Ingvild",    "Åshild",  "Ragnhild", "Tuva",    "Thea",
        "Nora",       "Maren",    "Synnøve",    "Mia",     "Vilde",    "Frøydis", "Hanne",
        "Siri",       "Karoline", "Anne Mette", "Eline",   "Renée",    "Bjørg",
    });
    k.etternavn = Liste({
        "Østby",      "Sæther",   "Ødegård",  "Bråthen",  "Kjær",   "Løken",       "Aasen",
        "Hågensen",   "Sørensen", "Håland",   "Søvik",    "Grønli", "Hansen",      "Johansen",
        "Olsen",      "Larsen",   "Andersen", "Pedersen", "Nilsen", "Kristiansen", "Jensen",
        "Karlsen",    "Berg",     "Haugen",   "Hagen",    "Bakken", "Solberg",     "Strand",
        "Myhre",      "Lunde",    "Dahl",     "Lie",      "Moen",   "Ås",          "Næss",
        "Fjærli",     "Brønstad", "Tveit",    "Rønning",  "Bø",     "Vågen",       "Skjærven",
        "Engebråten", "Grøtte",   "Løvås",    "Mæhlum",   "Årdal",  "Holm",
    });
    // FlereLinjer picks one to three of these and joins them with '|' into one field, so the list
    // must keep at least three entries.
    k.lerermerknader = Liste({
        "Godt muntlig arbeid i timene.",
        "Har levert alle innleveringer.",
        "Mangler to innleveringer.",
        "Bør øve mer på regning med brøk.",
        "Svært god innsats på prosjektet.",
        "Vurdert på grunnlag av muntlig prøve.",
        "Fravær har gitt svakt vurderingsgrunnlag.",
        "Viser god forståelse for faget.",
    });
    // FlereLinjer picks up to two of these per student, joined with '|'.
    k.termmerknader = Liste({
        "Eleven har hatt god framgang denne terminen.",
        "Må arbeide jevnere med lekser.",
        "Har vært en positiv bidragsyter i klassen.",
        "Har hatt høyt fravær i perioder.",
        "Møter presist og godt forberedt.",
        "Samarbeider godt med medelever.",
    });
    k.elevmerknader = Liste({
        "Flyttet hit fra Bergen høsten 2011.",
        "Har vedtak om spesialundervisning.",
        "Deltar i leksehjelp.",
    });
    // Arbeidslivsfag must stay last: VitnemalRader compares a student's language with the last
    // entry to give diploma remark 4.
    k.fremmedsprak = Liste({"Tysk", "Spansk", "Fransk", "Engelsk fordypning", "Arbeidslivsfag"});
    k.valgfag = Liste({
        "Fysisk aktivitet og helse",
        "Programmering",
        "Design og redesign",
        "Sal og scene",
        "Friluftsliv",
        "Medier og informasjon",
    });
    // Each pair is a main project and a subtopic. ElevArRader unpacks it with std::tie into two
    // fields.
    for (const auto& [overordnet, deltema] :
         std::initializer_list<std::pair<const char*, const char*>>{
             {"Bærekraftig utvikling", "Plast i havet"},
             {"Bærekraftig utvikling", "Fornybar energi i Norge"},
             {"Demokrati og medborgerskap", "Ungdomsrådet i kommunen"},
             {"Helse og livsstil", "Søvn og skjermbruk blant ungdom"},
             {"Lokalhistorie", "Sagbruket ved elva 1850–1950"},
         })
        k.prosjekter.emplace_back(T(overordnet), T(deltema));
    // Ids 1 and 4 are named directly by the generator. A '|' inside a text marks a line break in
    // the file. Each entry holds both written forms, and the option malform chooses which one a
    // given remark uses.
    for (const auto& [id, kode, bm, nn] :
         std::initializer_list<std::tuple<int, const char*, const char*, const char*>>{
             {1, "FRITAK SIDEMÅL", "Eleven er fritatt for vurdering med karakter i sidemål.",
              "Eleven er fritatt for vurdering med karakter i sidemål."},
             {2, "FREMMEDSPRÅK",
              "Eleven har hatt opplæring i fremmedspråk.|Karakteren gjelder nivå I.",
              "Eleven har hatt opplæring i framandspråk.|Karakteren gjeld nivå I."},
             {3, "IOP",
              "Eleven har hatt opplæring etter individuell opplæringsplan|i ett eller flere fag.",
              "Eleven har hatt opplæring etter individuell opplæringsplan|i eitt eller fleire "
              "fag."},
             {4, "ARBEIDSLIVSFAG", "Eleven har hatt arbeidslivsfag i stedet for fremmedspråk.",
              "Eleven har hatt arbeidslivsfag i staden for framandspråk."},
             {5, "MORSMÅL",
              "Eleven har hatt særskilt språkopplæring.|Vurdert etter egen læreplan i norsk.",
              "Eleven har hatt særskild språkopplæring.|Vurdert etter eigen læreplan i norsk."},
             {6, "TOSPRÅKLIG", "Eleven har fått tospråklig fagopplæring.",
              "Eleven har fått tospråkleg fagopplæring."},
         })
        k.vitnemal.push_back({id, T(kode), T(bm), T(nn)});
    // Code and text for remarks on leaving students' final grades; the text again uses '|' for
    // line breaks.
    for (const auto& [kode, merknad] : std::initializer_list<std::pair<const char*, const char*>>{
             {"FRITATT", "Fritatt for|vurdering"},
             {"IOP", "Individuell|opplæringsplan"},
             {"NIVÅ I", "Vurdert på nivå I"},
             {"PRIVATIST", "Avlagt som privatist"},
         })
        k.karaktermerknader.push_back({T(kode), T(merknad)});
    return k;
}

} // namespace

// Gives each grading scheme its pick-list id. Fritekst gets 0, which the generator writes as no
// list, and the final return covers values outside the enumerators.
int ValgListeFor(Vurdering v) {
    switch (v) {
    case Vurdering::Tall:
        return 1;
    case Vurdering::Standpunkt:
        return 2;
    case Vurdering::OrdenAtferd:
        return 3;
    case Vurdering::Deltatt:
        return 4;
    case Vurdering::Fritekst:
        return 0;
    }
    return 0;
}

// The catalogue is built on the first call and kept until the program ends. C++ runs a local
// static's initialisation only once, even with concurrent first calls, so references and pointers
// into it stay valid for every later use.
const Skolekatalog& HentSkolekatalog() {
    static const Skolekatalog katalog = LagKatalog();
    return katalog;
}

} // namespace lumo
