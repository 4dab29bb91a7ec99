// lumo-dat as the IT staff run it: a separate process, files on disk, exit status and output.

#include "Hjelpere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace lumo::test {
namespace {

// A small complete school; the malformed files below are made from it one change at a time.
Linjer Testskole() {
    // A small school with two classes: nine header keys, then sections that each hold a bracketed
    // name, a field-name line, the rows and one closing empty line. The removal counts used below
    // follow from this layout. [Fag] takes 4 lines, [ElevVitnemalMerknad] takes 4 and
    // [ElevKarakter] takes 6: the name, the field names, three rows and the empty line.
    return {
        "Navn=Testskolen",
        "Skole\xE5r=2012-2013",
        "Termin=V",
        "M\xE5lform=BM",
        "KreverVersjon=4c",
        "BrukerId=5",
        "BrukerFulltNavn=Test Testesen",
        "BrukerNavn=test",
        "BrukerPassord=hemmelig",
        "",
        "[Klasse]",
        "Id;KlasseTrinn;KlasseNavn",
        "1;10;10A",
        "2;9;9A",
        "",
        "[Elev]",
        "Id;Nr;Navn;KlasseId",
        "11;1;Nordmann, Kari;1",
        "12;1;\xD8stby, Ola;2",
        "",
        "[ElevAr]",
        "Id;KlasseId;Merknad;TermMerknad;TermFravTimer;TermFravDager;Permisjon;"
        "ProsjektOverordnet;ProsjektDeltema",
        "11;1;;God innsats.|Bra arbeid.;2;1;;;",
        "12;2;;;;;;;",
        "",
        "[Fag]",
        "Id;Navn;Sortering",
        "1;Matematikk;1",
        "",
        "[FagKarakter]",
        "Id;FagId;Sortering;BareAvgang;FeltType;ValgListeId;Navn",
        "1;1;0;False;Tall;1;St.p.",
        "2;1;1;True;Tall;1;Eksamen",
        "",
        "[ValgListe]",
        "ListeId;Verdi;Tekst",
        "1;4;4: God",
        "1;5;5: Meget god",
        "",
        "[ElevKarakter]",
        "KarakterId;ElevArId;Karakter;Merknad;MerknadKode;LererMerknad",
        "1;11;4;;;",
        "2;11;5;;;Bra|jobba",
        "1;12;5;;;",
        "",
        "[KlasseFag]",
        "KlasseId;FagIdListe",
        "1;,1,",
        "2;,1,",
        "",
        "[ElevVitnemalMerknad]",
        "Id;ElevArId;Kode;Merknad",
        "7;11;IOP;Etter plan|i matematikk",
        "",
        "[VitnemalMerknad]",
        "Id;Kode;MerknadBM;MerknadNN",
        "1;IOP;Etter plan|i matematikk;Etter plan|i matematikk",
        "",
    };
}

// Replaces the first line equal to `gammel`. ASSERT_NE returns only from this helper, so a missing
// line fails the test fatally, but the caller still goes on with the unchanged lines; the streamed
// `gammel` shows which line was not found.
void Erstatt(Linjer& l, const std::string& gammel, const std::string& ny) {
    const auto it = std::find(l.begin(), l.end(), gammel);
    ASSERT_NE(it, l.end()) << gammel;
    *it = ny;
}

// Erases `antall` lines starting at index `fra`. The caller must pass an index that was found,
// with at least `antall` lines from there to the end.
void Fjern(Linjer& l, size_t fra, size_t antall) {
    l.erase(l.begin() + static_cast<long>(fra), l.begin() + static_cast<long>(fra + antall));
}

// Gives the 0-based index of the first exact match, or l.size() when no line matches.
size_t IndeksAv(const Linjer& l, const std::string& linje) {
    return static_cast<size_t>(std::find(l.begin(), l.end(), linje) - l.begin());
}

// Runs check on the bundled example file, which must load with exit status 0 and nothing on
// stderr.
TEST(LumoDat, SjekkOppsummererEksempelskolen) {
    TempMappe m;
    const Utfall u = KjorLumoDat(m, {"check", LUMO_EKSEMPEL});
    ASSERT_EQ(u.status, 0) << u.feil;
    EXPECT_EQ(u.feil, "");
    // Windows-1252 names reach the terminal as UTF-8.
    EXPECT_NE(u.ut.find("School:           \xC3\x98stre Lumo ungdomsskole\n"), std::string::npos)
        << u.ut;
    // Every summary label is padded to 18 characters before its value. For example, "Classes:" has
    // 8 characters and is followed by 10 spaces, so a substring search also pins the layout and
    // the exact count.
    for (const char* linje :
         {"School year:      2012-2013\n", "Term:             V\n", "Classes:          3\n",
          "Students:         36\n", "Student-years:    36\n", "Subjects:         17\n"})
        EXPECT_NE(u.ut.find(linje), std::string::npos) << linje << " in\n" << u.ut;
}

// One file that does not load. `endre` edits the test school, `melding` must appear somewhere in
// stderr, and `seksjon` and `linje` add optional checks that the section and line are named.
struct Feiltilfelle {
    const char* navn;
    std::function<void(Linjer&)> endre;
    std::string melding;
    std::string seksjon; // empty: not checked
    std::string linje; // the offending line, whose 1-based number must be named; empty: not checked
};

// Lets gtest print a failing parameter by its name instead of dumping the bytes of the
// std::function.
void PrintTo(const Feiltilfelle& f, std::ostream* os) {
    *os << f.navn;
}

class SjekkAvFeil : public testing::TestWithParam<Feiltilfelle> {};

// Each case starts from a fresh copy of the test school, so no edit can leak into another case.
TEST_P(SjekkAvFeil, MeldingMedSeksjonOgLinjeOgStatus1) {
    const Feiltilfelle& f = GetParam();
    Linjer fil = Testskole();
    f.endre(fil);
    TempMappe m;
    SkrivDatafilFra(m.Fil("Lumo.dat"), fil);

    const Utfall u = KjorLumoDat(m, {"check", m.Fil("Lumo.dat")});
    // A file that fails to load gives status 1 and leaves stdout empty, because the summary needs
    // a loaded file.
    EXPECT_EQ(u.status, 1);
    EXPECT_EQ(u.ut, "") << "no summary for a file that does not load";
    // This is a substring match, so the message may carry more context around the expected text.
    EXPECT_NE(u.feil.find(f.melding), std::string::npos) << u.feil;
    if (!f.seksjon.empty()) {
        EXPECT_NE(u.feil.find("section " + f.seksjon), std::string::npos) << u.feil;
    }
    if (!f.linje.empty()) {
        const std::string nr = std::to_string(IndeksAv(fil, f.linje) + 1);
        EXPECT_NE(u.feil.find("line " + nr + ")"), std::string::npos)
            << "expected line " << nr << " in: " << u.feil;
    }
}

// Each case changes or removes one piece of the test school. LangVerdiSiteresKort puts 1<<20 'x'
// characters into a value and expects the quote cut to "9" plus 59 'x', then a UTF-8 ellipsis,
// with the section still named. The missing-section and BrukerId cases check only the message. The
// last lambda names each instance after `navn`.
INSTANTIATE_TEST_SUITE_P(
    Feil, SjekkAvFeil,
    testing::Values(
        Feiltilfelle{"Heltall", [](Linjer& l) { Erstatt(l, "2;9;9A", "2;9x;9A"); },
                     "'9x' is not a valid integer value for field 'KlasseTrinn'", "[Klasse]",
                     "2;9x;9A"},
        Feiltilfelle{
            "Boolsk",
            [](Linjer& l) { Erstatt(l, "2;1;1;True;Tall;1;Eksamen", "2;1;1;Ja;Tall;1;Eksamen"); },
            "'Ja' is not a valid boolean value for field 'BareAvgang'", "[FagKarakter]",
            "2;1;1;Ja;Tall;1;Eksamen"},
        Feiltilfelle{"HeltallIOmskrevetSeksjon",
                     [](Linjer& l) { Erstatt(l, "1;12;5;;;", "1;tolv;5;;;"); },
                     "'tolv' is not a valid integer value for field 'ElevArId'", "[ElevKarakter]",
                     "1;tolv;5;;;"},
        Feiltilfelle{"UkjentFeltnavn",
                     [](Linjer& l) { Erstatt(l, "Id;Nr;Navn;KlasseId", "Id;Nr;Navn;Klasse"); },
                     "memElev: Field 'Klasse' not found", "[Elev]", "Id;Nr;Navn;Klasse"},
        // Named at the file's last line, where the empty line is missing.
        Feiltilfelle{"SisteSeksjonUtenTomLinje", [](Linjer& l) { l.pop_back(); },
                     "List index out of bounds", "[VitnemalMerknad]",
                     "1;IOP;Etter plan|i matematikk;Etter plan|i matematikk"},
        Feiltilfelle{"ManglerElevKarakter",
                     [](Linjer& l) { Fjern(l, IndeksAv(l, "[ElevKarakter]"), 6); },
                     "memElevKarakter: Cannot perform this operation on a closed dataset (the "
                     "data file has no section [ElevKarakter])",
                     "", ""},
        Feiltilfelle{
            "LangVerdiSiteresKort",
            [](Linjer& l) { Erstatt(l, "2;9;9A", "2;9" + std::string(1 << 20, 'x') + ";9A"); },
            "'9" + std::string(59, 'x') +
                "\xE2\x80\xA6' is not a valid integer value for field 'KlasseTrinn' "
                "(section [Klasse]",
            "[Klasse]", ""},
        Feiltilfelle{"ManglerElevVitnemalMerknad",
                     [](Linjer& l) { Fjern(l, IndeksAv(l, "[ElevVitnemalMerknad]"), 4); },
                     "The data file has no section [ElevVitnemalMerknad]", "", ""},
        Feiltilfelle{
            "OmskrevetSeksjonMedAndreFeltnavn",
            [](Linjer& l) { Erstatt(l, "Id;ElevArId;Kode;Merknad", "ElevArId;Id;Kode;Merknad"); },
            "The field names of section [ElevVitnemalMerknad] must be", "[ElevVitnemalMerknad]",
            "ElevArId;Id;Kode;Merknad"},
        Feiltilfelle{"UgyldigBrukerId", [](Linjer& l) { Erstatt(l, "BrukerId=5", "BrukerId=x1"); },
                     "'x1' is not a valid integer value", "", ""}),
    [](const auto& info) { return std::string(info.param.navn); });

// Files that load, but that the program refuses or fails on before the teacher can work: check
// names each fault and does not pass the file, and still prints the summary.
struct Startfeil {
    // Used as the instance name by the name generator at the end of the instantiation below.
    const char* navn;
    std::function<void(Linjer&)> endre;
    // Compared as the whole of stderr, so extra, missing or reordered lines fail the case.
    std::vector<std::string> meldinger; // the lines of stderr, in order
};

// Prints only the name, as for Feiltilfelle, because a std::function cannot be shown.
void PrintTo(const Startfeil& f, std::ostream* os) {
    *os << f.navn;
}

// Each case is run through a separate check process with its own temporary folder.
class SjekkSomOppstarten : public testing::TestWithParam<Startfeil> {};

// These files load but are refused afterwards. stderr must match exactly, while stdout must still
// hold the summary of the two classes in the test school.
TEST_P(SjekkSomOppstarten, NavngirFeilenOgGirStatus1) {
    Linjer fil = Testskole();
    GetParam().endre(fil);
    TempMappe m;
    SkrivDatafilFra(m.Fil("Lumo.dat"), fil);
    const Utfall u = KjorLumoDat(m, {"check", m.Fil("Lumo.dat")});
    EXPECT_EQ(u.status, 1);
    std::string ventet;
    // Every expected line ends in "\n", so the last message line must be followed by a newline as
    // well.
    for (const std::string& linje : GetParam().meldinger)
        ventet += linje + "\n";
    EXPECT_EQ(u.feil, ventet);
    EXPECT_NE(u.ut.find("Classes:          2\n"), std::string::npos) << u.ut;
}

// The version cases reject both a higher and a lower KreverVersjon than the test school's 4c, each
// with its own text. The grade-sheet column of a grade kind is called 'F' plus its id: the grade
// row with KarakterId 99 has no FagKarakter row, which gives 'F99'. Removing both FagKarakter rows
// leaves every student's grade 1 without a column, reported one line per student in class order,
// 10A before 9A.
INSTANTIATE_TEST_SUITE_P(
    Tilfeller, SjekkSomOppstarten,
    testing::Values(
        Startfeil{"NyereVersjon",
                  [](Linjer& l) { Erstatt(l, "KreverVersjon=4c", "KreverVersjon=5"); },
                  {"KreverVersjon=5: Karakterfilen du har er laget for tidligere versjon av "
                   "Lumo. Last ned siste versjon av Lumo p\xC3\xA5 f\xC3\xB8lgende adresse: "
                   "https://www.vamo.example/dodad"}},
        Startfeil{"EldreVersjon",
                  [](Linjer& l) { Erstatt(l, "KreverVersjon=4c", "KreverVersjon=3"); },
                  {"KreverVersjon=3: Karakterfilen du har er laget for en nyere versjon av Lumo. "
                   "Du m\xC3\xA5 laste ned nyeste versjon av VamoDodad og ta ut ny fil."}},
        Startfeil{"KarakterUtenKarakterart",
                  [](Linjer& l) { Erstatt(l, "1;12;5;;;", "99;12;5;;;"); },
                  {"class 9A, student \xC3\x98stby, Ola: dxMemGrid: Field 'F99' not found"}},
        Startfeil{"IngenKarakterarter",
                  [](Linjer& l) { Fjern(l, IndeksAv(l, "1;1;0;False;Tall;1;St.p."), 2); },
                  {"class 10A, student Nordmann, Kari: dxMemGrid: Field 'F1' not found",
                   "class 9A, student \xC3\x98stby, Ola: dxMemGrid: Field 'F1' not found"}},
        Startfeil{"TallartMedTekst",
                  [](Linjer& l) { Erstatt(l, "1;11;4;;;", "1;11;IV;;;"); },
                  {"class 10A, student Nordmann, Kari: 'IV' is not a valid integer value for "
                   "field 'F1'"}},
        // The file gives no size, and a text column needs one.
        Startfeil{"TekstartUtenStorrelse",
                  [](Linjer& l) {
                      // Only FeltType changes, from Tall to Tekst. The file gives a text kind no
                      // size, so the grade sheet refuses to build a text column of size 0.
                      Erstatt(l, "2;1;1;True;Tall;1;Eksamen", "2;1;1;True;Tekst;1;Eksamen");
                  },
                  {"grade sheet: dxMemGrid: Text field 'F2' needs a size of at least 1, not 0"}},
        Startfeil{
            "SammeKarakterartToGanger",
            [](Linjer& l) { Erstatt(l, "2;1;1;True;Tall;1;Eksamen", "1;1;1;True;Tall;1;Eksamen"); },
            {"grade sheet: dxMemGrid: Duplicate field name 'F1'"}}),
    [](const auto& info) { return std::string(info.param.navn); });

// A file that is no data file at all is called that, before the first value it lacks.
TEST(LumoDat, SjekkAvFilSomIkkeErDatafil) {
    // The three files are empty, the test school's lines joined by SlaaSammenLinjer without going
    // through SkrivDatafilFra, and the first 16 bytes of a PNG image. The explicit length keeps
    // the embedded NULs, which the char* constructor would stop at.
    const std::pair<const char*, std::string> filer[] = {
        {"tom", ""},
        {"ukodet", SlaaSammenLinjer(Testskole())},
        {"bilde", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
    };
    // All three must give the very same message, naming the file and ending with the integer error
    // for an empty value.
    for (const auto& [navn, bytes] : filer) {
        TempMappe m;
        SkrivBytes(m.Fil("Lumo.dat"), bytes);
        const Utfall u = KjorLumoDat(m, {"check", m.Fil("Lumo.dat")});
        EXPECT_EQ(u.status, 1) << navn;
        EXPECT_EQ(u.feil, "lumo-dat: " + m.Fil("Lumo.dat") +
                              " does not look like a Lumo data file (it has no header key such "
                              "as Navn= or BrukerId=): '' is not a valid integer value\n")
            << navn;
    }
}

// A missing section other than the grades loads, but the program fails on first use of its
// table; check names it and does not pass the file.
TEST(LumoDat, SjekkNavngirManglendeSeksjon) {
    // Removes the 4 lines of [Fag]: its name, the field names, the one subject row and the closing
    // empty line.
    Linjer fil = Testskole();
    Fjern(fil, IndeksAv(fil, "[Fag]"), 4);
    TempMappe m;
    SkrivDatafilFra(m.Fil("skole.dat"), fil);
    const Utfall u = KjorLumoDat(m, {"check", m.Fil("skole.dat")});
    EXPECT_EQ(u.status, 1);
    // stderr must be exactly this one line, while the summary is still printed because the file
    // did load.
    EXPECT_EQ(u.feil, "missing section [Fag]\n");
    EXPECT_NE(u.ut.find("Classes:          2\n"), std::string::npos) << u.ut;
}

// The same folder serves every command; nothing is ever created at the missing path.
TEST(LumoDat, ManglendeFilGirStatus1MedFilnavnet) {
    TempMappe m;
    // Each command that reads a file must fail with status 1 and name the path it could not open.
    for (const char* kommando : {"check", "decode", "rewrite"}) {
        const Utfall u = KjorLumoDat(m, {kommando, m.Fil("finnes-ikke.dat")});
        EXPECT_EQ(u.status, 1) << kommando;
        EXPECT_NE(u.feil.find("finnes-ikke.dat"), std::string::npos) << kommando << ": " << u.feil;
    }
}

TEST(LumoDat, FeilBrukGirStatus2OgBruksanvisning) {
    TempMappe m;
    // The cases cover no arguments, an unknown command, a missing file argument, a missing output
    // argument, an option without a value, a non-numeric count, a bad term and a colour value.
    const std::vector<std::vector<std::string>> tilfeller = {
        {},
        {"convert", "x"},
        {"check"},
        {"encode", "a"},
        {"sample", m.Fil("s.dat"), "--classes"},
        {"sample", m.Fil("s.dat"), "--classes", "tre"},
        {"sample", m.Fil("s.dat"), "--term", "S"},
        {"sample", m.Fil("s.dat"), "--colour", "bl\xC3\xA5"},
    };
    // Usage errors must give status 2, so they stay apart from the status 1 of a bad file.
    for (const auto& a : tilfeller) {
        const Utfall u = KjorLumoDat(m, a);
        EXPECT_EQ(u.status, 2) << (a.empty() ? "" : a[0]);
        EXPECT_NE(u.feil.find("Usage: lumo-dat"), std::string::npos) << u.feil;
    }
    // Not one of the sample cases may have written its output file before refusing the arguments.
    EXPECT_FALSE(std::filesystem::exists(m.Fil("s.dat")));
}

// The bytes as written are the complement of the text, and decode gives the text back
// byte for byte, NUL, lone CR and the top half of the code page included.
TEST(LumoDat, EnkodOgDekodGirSammeBytes) {
    // All 256 byte values in order, so the last text exercises every possible byte.
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle += static_cast<char>(b);
    // The fourth text has its length given as 9 (a, LF, b, CR, 0xE5, NUL, z, CR, LF) because the
    // char* constructor would stop at the NUL.
    const std::string tekster[] = {"", "abc", "Termin=H\r\n", std::string("a\nb\r\xE5\0z\r\n", 9),
                                   alle};
    TempMappe m;
    for (const std::string& tekst : tekster) {
        SkrivBytes(m.Fil("tekst.txt"), tekst);
        ASSERT_EQ(KjorLumoDat(m, {"encode", m.Fil("tekst.txt"), m.Fil("ut.dat")}).status, 0);
        const std::string kodet = LesBytes(m.Fil("ut.dat"));
        ASSERT_EQ(kodet.size(), tekst.size());
        // Each byte b must become 255 - b; for example, 'a' (97) becomes 158 and LF (10) becomes
        // 245.
        for (size_t i = 0; i < tekst.size(); ++i)
            ASSERT_EQ(static_cast<unsigned char>(kodet[i]),
                      255 - static_cast<unsigned char>(tekst[i]))
                << i;
        // decode writes the plain bytes to stdout, which KjorLumoDat reads back unchanged.
        const Utfall u = KjorLumoDat(m, {"decode", m.Fil("ut.dat")});
        EXPECT_EQ(u.status, 0);
        EXPECT_EQ(u.ut, tekst);
    }
    // ut.dat holds the last text's 256 bytes, so each encode replaced the previous output rather
    // than appending to it.
    EXPECT_EQ(LesBytes(m.Fil("ut.dat")).size(), 256u);
    // Only the two named files may remain. KjorLumoDat deletes its own .stdout and .stderr files,
    // so anything else would have been left by encode or decode.
    std::vector<std::string> filer = m.Filnavn();
    std::sort(filer.begin(), filer.end());
    EXPECT_EQ(filer, (std::vector<std::string>{"tekst.txt", "ut.dat"})) << "no temporary left";
}

// The test depends on sample giving the same bytes on each run with default options. The message
// tells how to bring the bundled file up to date.
TEST(LumoDat, EksempelfilenErDetSampleLager) {
    TempMappe m;
    const Utfall u = KjorLumoDat(m, {"sample", m.Fil("Lumo.dat")});
    ASSERT_EQ(u.status, 0) << u.feil;
    EXPECT_EQ(LesBytes(m.Fil("Lumo.dat")), LesBytes(LUMO_EKSEMPEL))
        << "examples/Lumo.dat is out of date: run lumo-dat sample examples/Lumo.dat";
}

// Two saves without edits reverse the rewritten sections twice and give the file back.
TEST(LumoDat, ToOmskrivingerGirOriginalbytene) {
    TempMappe m;
    const std::string original = LesBytes(LUMO_EKSEMPEL);
    SkrivBytes(m.Fil("Lumo.dat"), original);

    ASSERT_EQ(KjorLumoDat(m, {"rewrite", m.Fil("Lumo.dat")}).status, 0);
    const std::string forste = LesBytes(m.Fil("Lumo.dat"));
    // The rewritten file keeps the size but not the bytes, because the rewritten sections come out
    // in reverse order.
    EXPECT_EQ(forste.size(), original.size());
    EXPECT_NE(forste, original) << "the rewritten sections are in reverse order";

    // A second rewrite reverses those sections again, which must restore the original bytes.
    const Utfall u = KjorLumoDat(m, {"rewrite", m.Fil("Lumo.dat")});
    ASSERT_EQ(u.status, 0) << u.feil;
    EXPECT_EQ(LesBytes(m.Fil("Lumo.dat")), original);
    // No backup or temporary file may be left beside the data file.
    EXPECT_EQ(m.Filnavn(), std::vector<std::string>{"Lumo.dat"});
}

// Under another name the file is saved the same way, to that name, and no Lumo.dat appears.
TEST(LumoDat, OmskrivingAvAnnetFilnavnSkriverSammeBytesDit) {
    // Two folders keep each file alone, so a stray Lumo.dat in `b` would show up in its listing.
    TempMappe a, b;
    SkrivBytes(a.Fil("Lumo.dat"), LesBytes(LUMO_EKSEMPEL));
    SkrivBytes(b.Fil("skole-2013.dat"), LesBytes(LUMO_EKSEMPEL));
    ASSERT_EQ(KjorLumoDat(a, {"rewrite", a.Fil("Lumo.dat")}).status, 0);
    ASSERT_EQ(KjorLumoDat(b, {"rewrite", b.Fil("skole-2013.dat")}).status, 0);
    // The output must not depend on the file's name.
    EXPECT_EQ(LesBytes(b.Fil("skole-2013.dat")), LesBytes(a.Fil("Lumo.dat")));
    EXPECT_EQ(b.Filnavn(), std::vector<std::string>{"skole-2013.dat"});
}

// Temporary files of killed saves go before the save. While a lock file lies beside the data,
// a program may be saving it: the rewrite is refused and touches nothing, unless forced.
TEST(LumoDat, OmskrivingFjernerTempfilerEtterAvbruttLagring) {
    // The cases are unlocked, locked and locked with --force; only the middle one must refuse.
    struct Tilfelle {
        const char* navn;
        bool laast, tving;
    };
    for (const Tilfelle& t : {Tilfelle{"unlocked", false, false}, Tilfelle{"locked", true, false},
                              Tilfelle{"locked, --force", true, true}}) {
        SCOPED_TRACE(t.navn);
        TempMappe m;
        const std::string original = LesBytes(LUMO_EKSEMPEL);
        SkrivBytes(m.Fil("Lumo.dat"), original);
        // A half-length copy with a suffix after the file name plays the temporary file of a
        // killed save. The .bak file must survive every case.
        SkrivBytes(m.Fil("Lumo.dat.k3X9aQ"), original.substr(0, original.size() / 2));
        SkrivBytes(m.Fil("Lumo.dat.bak"), "kopi");
        // The lock file is empty; its existence alone must make rewrite refuse.
        if (t.laast)
            SkrivBytes(m.Fil("Lumo.las"), "");

        std::vector<std::string> argumenter{"rewrite", m.Fil("Lumo.dat")};
        if (t.tving)
            argumenter.push_back("--force");
        const Utfall u = KjorLumoDat(m, argumenter);
        std::vector<std::string> filer = m.Filnavn();
        std::sort(filer.begin(), filer.end());
        // When refused, every file must stay, including the stale temporary file, and the data
        // must be unchanged.
        if (t.laast && !t.tving) {
            EXPECT_EQ(u.status, 1);
            EXPECT_EQ(u.feil, "lumo-dat: " + m.Fil("Lumo.las") +
                                  " exists: a Lumo program may be working on this data now, so "
                                  "nothing was written (use --force if no Lumo program is "
                                  "running)\n");
            EXPECT_EQ(filer, (std::vector<std::string>{"Lumo.dat", "Lumo.dat.bak",
                                                       "Lumo.dat.k3X9aQ", "Lumo.las"}));
            EXPECT_EQ(LesBytes(m.Fil("Lumo.dat")), original);
            continue;
        }
        // Otherwise the stale temporary file is gone, .bak stays, and a forced rewrite leaves the
        // lock file in place.
        ASSERT_EQ(u.status, 0) << u.feil;
        std::vector<std::string> ventet{"Lumo.dat", "Lumo.dat.bak"};
        if (t.laast)
            ventet.push_back("Lumo.las");
        EXPECT_EQ(filer, ventet);
        // The saved bytes differ because the rewritten sections are reversed, as
        // ToOmskrivingerGirOriginalbytene shows.
        EXPECT_NE(LesBytes(m.Fil("Lumo.dat")), original) << "the file was saved";
    }
}

// encode replaces the file as a save does: a second name for the old file keeps the old
// bytes, and no temporary file is left.
TEST(LumoDat, EnkodErstatterFilenHel) {
    TempMappe m;
    SkrivBytes(m.Fil("tekst.txt"), "Navn=Ny\r\n");
    SkrivBytes(m.Fil("Lumo.dat"), "gammel");
    // The hard link shares the old file's data. If encode wrote into that file in place, `lenke`
    // would show the new bytes; it keeps "gammel" only when a new file replaces the name.
    std::filesystem::create_hard_link(m.Fil("Lumo.dat"), m.Fil("lenke"));
    const Utfall u = KjorLumoDat(m, {"encode", m.Fil("tekst.txt"), m.Fil("Lumo.dat")});
    ASSERT_EQ(u.status, 0) << u.feil;
    EXPECT_EQ(LesBytes(m.Fil("Lumo.dat")), Komplementer("Navn=Ny\r\n"));
    EXPECT_EQ(LesBytes(m.Fil("lenke")), "gammel");
    std::vector<std::string> filer = m.Filnavn();
    std::sort(filer.begin(), filer.end());
    // The listing also proves that no temporary file from encode is left behind.
    EXPECT_EQ(filer, (std::vector<std::string>{"Lumo.dat", "lenke", "tekst.txt"}));
}

TEST(LumoDat, OmskrivingAvFeilaktigFilLarFilenVaere) {
    Linjer fil = Testskole();
    Erstatt(fil, "2;9;9A", "2;ni;9A");
    TempMappe m;
    SkrivDatafilFra(m.Fil("Lumo.dat"), fil);
    // The bytes before the rewrite; a refused load must leave them exactly as they were.
    const std::string for_ = LesBytes(m.Fil("Lumo.dat"));
    const Utfall u = KjorLumoDat(m, {"rewrite", m.Fil("Lumo.dat")});
    // The rewrite loads the file first, so the bad KlasseTrinn stops it with status 1 before
    // anything is written.
    EXPECT_EQ(u.status, 1);
    EXPECT_NE(u.feil.find("'ni' is not a valid integer value for field 'KlasseTrinn'"),
              std::string::npos)
        << u.feil;
    EXPECT_EQ(LesBytes(m.Fil("Lumo.dat")), for_);
}

TEST(LumoDat, SampleValgNarFilen) {
    // Every sample option is given, including a school name passed as UTF-8.
    TempMappe m;
    const Utfall s = KjorLumoDat(m, {"sample", m.Fil("h.dat"), "--classes", "6", "--students", "5",
                                     "--term", "H", "--year", "2011-2012", "--malform", "NN",
                                     "--school", "Bj\xC3\xB8rnstad skole"});
    ASSERT_EQ(s.status, 0) << s.feil;
    // stdout must begin with "wrote ": find returns 0 only for a match at the very start.
    EXPECT_EQ(s.ut.find("wrote "), 0u) << s.ut;

    const Utfall d = KjorLumoDat(m, {"decode", m.Fil("h.dat")});
    ASSERT_EQ(d.status, 0);
    // The decoded header uses single-byte characters and CRLF endings, so the UTF-8 school name
    // from the command line must appear with a single 0xF8 byte.
    for (const char* linje : {"Navn=Bj\xF8rnstad skole\r\n", "Skole\xE5r=2011-2012\r\n",
                              "Termin=H\r\n", "M\xE5lform=NN\r\n"})
        EXPECT_NE(d.ut.find(linje), std::string::npos) << linje;

    const Utfall c = KjorLumoDat(m, {"check", m.Fil("h.dat")});
    ASSERT_EQ(c.status, 0) << c.feil;
    EXPECT_NE(c.ut.find("Classes:          6\n"), std::string::npos) << c.ut;
    // 6 classes with 5 students each give 30 students, which shows that --students counts per
    // class.
    EXPECT_NE(c.ut.find("Students:         30\n"), std::string::npos) << c.ut;
}

} // namespace
} // namespace lumo::test
