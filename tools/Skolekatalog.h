#pragma once

#include <string>
#include <vector>

// The fixed material of a generated school: subjects with their grade kinds, pick lists,
// Norwegian names and the remark texts drawn from. All texts are Windows-1252 bytes.
namespace lumo {

// How a grade kind is filled in and shown.
enum class Vurdering {
    Tall,        // number grade 1-6 in an integer column
    Standpunkt,  // 1-6, "IV" or "Fri" in a text column
    OrdenAtferd, // G / NG / LG
    Deltatt,     // D / ID
    Fritekst,    // free text typed into a plain cell (the language, the elective's name)
};

enum class Eksamen { Ingen, Skriftlig, Muntlig };

struct KarakterDef {
    int id;
    std::string navn;
    Vurdering vurdering;
    Eksamen eksamen = Eksamen::Ingen; // exam grade kinds are shown in the leaving year only
};

struct FagDef {
    int id;
    std::string navn;
    int fraTrinn; // the lowest class level that has the subject
    std::vector<KarakterDef> karakterer;
};

struct ValgDef {
    std::string verdi;
    std::string tekst;
};

struct ValgListeDef {
    int id;
    std::vector<ValgDef> verdier;
};

struct VitnemalDef {
    int id;
    std::string kode;
    std::string bokmal;
    std::string nynorsk;
};

struct KodeMerknad {
    std::string kode;
    std::string merknad;
};

struct Skolekatalog {
    std::vector<FagDef> fag;
    std::vector<ValgListeDef> valglister;
    std::vector<std::string> fornavn;
    std::vector<std::string> etternavn;
    std::vector<std::string> lerermerknader; // one line each; a remark joins one to three
    std::vector<std::string> termmerknader;  // likewise
    std::vector<std::string> elevmerknader;
    std::vector<std::string> fremmedsprak; // answers to grade kind 47; the last one,
                                           // Arbeidslivsfag, replaces a language
    std::vector<std::string> valgfag;      // answers to grade kind 101
    std::vector<std::pair<std::string, std::string>> prosjekter; // main theme, sub-theme
    std::vector<VitnemalDef> vitnemal;
    std::vector<KodeMerknad> karaktermerknader; // diploma remark of a grade, "|" for a break
};

// The pick list of a kind of grade; 0 for free text.
int ValgListeFor(Vurdering v);

const Skolekatalog& HentSkolekatalog();

} // namespace lumo
