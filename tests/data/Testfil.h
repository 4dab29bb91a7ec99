#pragma once

// Helpers for tests of the data layer: data files are written from plain text lines, encoded
// the way the administration system does, into a temporary folder of the test's own.

#include "Rutiner.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace lumo::test {

class TempMappe {
public:
    // A new folder of a name no other test has, on every system the tests run on.
    TempMappe() {
        std::random_device kilde;
        std::uniform_int_distribution<unsigned long long> tall;
        do {
            sti_ = std::filesystem::temp_directory_path() /
                   ("lumo-test-" + std::to_string(tall(kilde)));
        } while (!std::filesystem::create_directory(sti_));
    }
    ~TempMappe() {
        std::error_code ec;
        std::filesystem::permissions(sti_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(sti_, ec);
    }
    TempMappe(const TempMappe&) = delete;
    TempMappe& operator=(const TempMappe&) = delete;

    const std::filesystem::path& Sti() const { return sti_; }
    std::string Fil(const std::string& navn) const { return (sti_ / navn).string(); }
    // The folder as ProgramMappe holds it: with a separator at the end.
    std::string SomProgramMappe() const { return sti_.string() + "/"; }
    std::vector<std::string> Filnavn() const {
        std::vector<std::string> ut;
        for (const auto& f : std::filesystem::directory_iterator(sti_))
            ut.push_back(f.path().filename().string());
        return ut;
    }

private:
    std::filesystem::path sti_;
};

inline std::string LesBytes(const std::string& sti) {
    std::ifstream f(sti, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void SkrivBytes(const std::string& sti, const std::string& bytes) {
    std::ofstream f(sti, std::ios::binary | std::ios::trunc);
    f << bytes;
}

// The lines as a data file holds them: each followed by CR LF, every byte complemented.
inline std::string Koder(const Linjer& linjer) {
    return Komplementer(SlaaSammenLinjer(linjer));
}

inline void SkrivDatafilFra(const std::string& sti, const Linjer& linjer) {
    SkrivBytes(sti, Koder(linjer));
}

// A complete small school: header, all ten sections, remarks with line-break markers.
inline Linjer LitenSkole() {
    return {
        "Navn=Testskolen",
        "Skole\xE5r=2012-2013",
        "Termin=V",
        "M\xE5lform=BM",
        "KreverVersjon=4c",
        "BrukerId=7",
        "BrukerFulltNavn=Kari Nordmann",
        "BrukerNavn=kari",
        "BrukerPassord=Hemmelig",
        "",
        "[Klasse]",
        "Id;KlasseTrinn;KlasseNavn;L\xE6replan",
        "1;10;10A;K06",
        "2;9;9B;K06",
        "",
        "[Elev]",
        "Id;Nr;Navn;KlasseId",
        "101;1;\xC5se \xD8vreb\xF8;1",
        "102;2;Per Hansen;1",
        "201;1;Lise Berg;2",
        "",
        "[Fag]",
        "Id;Navn;Sortering;L\xE6replan",
        "5;Norsk;1;K06",
        "6;Matematikk;2;K06",
        "",
        "[FagKarakter]",
        "Id;FagId;Sortering;BareAvgang;TillatMerknad;FeltType;FeltStorrelse;BreddeSkjerm;"
        "TekstJustering;EditType;ValgListeId;Navn",
        "12;5;0;False;True;Heltall;0;40;S;Liste;1;St.p.",
        "13;6;0;True;True;Heltall;0;40;S;Liste;1;Eksamen",
        "47;5;1;F;T;Tekst;30;120;V;Felt;0;Fag",
        "",
        "[ValgListe]",
        "ListeId;Verdi;Tekst;Sortering",
        "1;1;1 - sv\xE6rt lav;1",
        "1;6;6 - sv\xE6rt h\xF8y;6",
        "",
        "[ElevKarakter]",
        "KarakterId;ElevArId;Karakter;Merknad;MerknadKode;LererMerknad",
        "12;101;4;;;",
        "13;101;5;Fritatt|muntlig;K1;God innsats|Flink",
        "12;102;3;;;",
        "12;201;6;;;Bra",
        "",
        "[KlasseFag]",
        "KlasseId;FagIdListe",
        "1;,5,6,",
        "2;,5,",
        "",
        "[ElevAr]",
        "Id;KlasseId;Merknad;TermMerknad;TermFravTimer;TermFravDager;Permisjon;"
        "ProsjektOverordnet;ProsjektDeltema",
        "101;1;;Sein|ofte;3;1;;Vann;Kilder",
        "102;1;;;;;;;",
        "201;2;Gammel|merknad;;0;0;0;;",
        "",
        "[ElevVitnemalMerknad]",
        "Id;ElevArId;Kode;Merknad",
        "9;101;A1;Linje en|linje to",
        "",
        "[VitnemalMerknad]",
        "Id;Kode;MerknadBM;MerknadNN",
        "1;A1;Eleven har|fritak;Eleven har|fritak",
        "",
    };
}

} // namespace lumo::test
