// The generated school must be a file the program accepts and carries through a save
// unchanged, and its data must hang together the way the sheets expect.

#include "Eksempelskole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace lumo {
namespace {

using Innhold = std::vector<std::vector<std::string>>;

// Loads lines the way the program does: DataLinjer and FilInfo are globals, so each call replaces
// what the last one loaded, and the header must be read before the tables are created and filled.
void Last(const Linjer& linjer, Tabeller& t) {
    InitRutiner(24);
    DataLinjer = linjer;
    LesHodeverdier();
    OpprettTabeller(t);
    LesTabeller(t);
}

// Reads every record of a table as strings, field by field in field order; it moves the table's
// cursor and leaves it at the end.
Innhold Dump(MemTable& m) {
    Innhold ut;
    const int felter = static_cast<int>(m.Felter().size());
    for (m.First(); !m.Eof(); m.Next()) {
        std::vector<std::string> rad;
        for (int i = 0; i < felter; ++i)
            rad.push_back(m.AsString(i));
        ut.push_back(std::move(rad));
    }
    return ut;
}

// Index range of a section's rows: from the line after the field names to the empty line.
std::pair<size_t, size_t> Rader(const Linjer& linjer, const std::string& seksjon) {
    const auto s = std::find(linjer.begin(), linjer.end(), seksjon);
    // Skips the section line and the field-name line: a section at index 10 has its names at 11
    // and its rows from 12 up to, not including, the next empty line or the end.
    const size_t fra = static_cast<size_t>(s - linjer.begin()) + 2;
    size_t til = fra;
    while (til < linjer.size() && !linjer[til].empty())
        ++til;
    return {fra, til};
}

// Returns an empty string for equal vectors, so EXPECT_EQ against empty reports where they part
// instead of printing whole files: {1,2,3} and {1,5} give index 1, {1,2} and {1,2,3} give sizes 2
// and 3.
template <typename T>
std::string ForsteForskjell(const std::vector<T>& a, const std::vector<T>& b) {
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return "first difference at index " + std::to_string(i);
    if (a.size() != b.size())
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    return "";
}

// Sections the save rewrites from its tables; the round trip expects their rows to come out in
// reverse order.
const std::string kSkrevetTilbake[] = {"[ElevKarakter]", "[ElevAr]", "[ElevVitnemalMerknad]"};

// Every table the loader fills, each with whether its rows come back reversed after a save; the
// true ones belong to the rewritten sections.
const std::pair<MemTable Tabeller::*, bool> kTabeller[] = {
    {&Tabeller::memKlasse, false},
    {&Tabeller::memElev, false},
    {&Tabeller::memElevAr, true},
    {&Tabeller::memFag, false},
    {&Tabeller::memFagKarakter, false},
    {&Tabeller::memValgListe, false},
    {&Tabeller::memElevKarakter, true},
    {&Tabeller::memKlasseFag, false},
    {&Tabeller::memElevVitnemalMerknad, true},
    {&Tabeller::memVitnemalmerknad, false},
};

// With default options the header values are fixed, and the school has 3 classes, 36 students and
// more than 30 grades per student.
TEST(Eksempelskole, LastesMedProgrammetsLasterOgHarKjentPalogging) {
    Tabeller t;
    Last(LagEksempelskole({}), t);

    EXPECT_EQ(FilInfo.Navn, "\xD8stre Lumo ungdomsskole");
    EXPECT_EQ(FilInfo.Skolear, "2012-2013");
    EXPECT_EQ(FilInfo.Termin, "V");
    EXPECT_EQ(FilInfo.Malform, "BM");
    EXPECT_EQ(FilInfo.KreverVersjon, "4c");
    EXPECT_EQ(FilInfo.BrukerId, 17);
    EXPECT_EQ(FilInfo.BrukerNavn, "l\xE6rer");
    EXPECT_EQ(FilInfo.BrukerPassord, "Lumo2012");
    EXPECT_EQ(FilInfo.BrukerFulltNavn, "\xC5se Kj\xE6rstad");

    for (const auto& [tabell, skrevet] : kTabeller)
        EXPECT_TRUE((t.*tabell).Active()) << (t.*tabell).Navn();
    EXPECT_EQ(t.memKlasse.RecordCount(), 3);
    EXPECT_EQ(t.memElev.RecordCount(), 36);
    EXPECT_EQ(t.memElevAr.RecordCount(), 36);
    EXPECT_GT(t.memElevKarakter.RecordCount(), 36 * 30);
    EXPECT_GT(t.memElevVitnemalMerknad.RecordCount(), 0);
}

struct Skoletilfelle {
    const char* navn;
    SkoleValg valg;
};

void PrintTo(const Skoletilfelle& s, std::ostream* os) {
    *os << s.navn;
}

class Rundtur : public testing::TestWithParam<Skoletilfelle> {};

// Load, compose the save without edits, load that, save again: the rewritten sections come
// out reversed and the second save restores the file line for line.
TEST_P(Rundtur, LagringUtenEndringerSnurOgGjenoppretter) {
    const Linjer fil = LagEksempelskole(GetParam().valg);
    Tabeller forste;
    Last(fil, forste);
    const Linjer lagret = LagLagreLinjer(fil, forste);

    // The expected save is the input with the rows of each rewritten section reversed in place.
    Linjer forventet = fil;
    for (const std::string& s : kSkrevetTilbake) {
        const auto [fra, til] = Rader(fil, s);
        // An autumn school has no leaving class and so no diploma remarks.
        if (s != "[ElevVitnemalMerknad]" || GetParam().valg.termin == "V") {
            // A section with one row or none reads the same reversed, so it could not show the
            // order.
            ASSERT_GT(til, fra + 1) << s << " needs rows to show the order";
        }
        std::reverse(forventet.begin() + static_cast<long>(fra),
                     forventet.begin() + static_cast<long>(til));
    }
    EXPECT_EQ(ForsteForskjell(lagret, forventet), "");

    Tabeller andre;
    Last(lagret, andre);
    for (const auto& [tabell, skrevet] : kTabeller) {
        // Compares the reloaded tables with the first load, reversing the rows of the tables the
        // save wrote back.
        Innhold for_ = Dump(forste.*tabell);
        if (skrevet)
            std::reverse(for_.begin(), for_.end());
        EXPECT_EQ(ForsteForskjell(Dump(andre.*tabell), for_), "") << (forste.*tabell).Navn();
    }
    // Saving the reversed data reverses those sections again, which must give back the generated
    // file exactly.
    EXPECT_EQ(ForsteForskjell(LagLagreLinjer(lagret, andre), fil), "");
}

SkoleValg Valg(int klasser, int elever, const char* termin, const char* malform, uint64_t fro) {
    SkoleValg v;
    v.klasser = klasser;
    v.elever = elever;
    v.termin = termin;
    v.malform = malform;
    v.fro = fro;
    return v;
}

// Cases cover the default options, many classes in spring and an autumn nynorsk school, each with
// its own seed.
INSTANTIATE_TEST_SUITE_P(Skoler, Rundtur,
                         testing::Values(Skoletilfelle{"Standard", {}},
                                         Skoletilfelle{"VarMedMangeKlasser",
                                                       Valg(12, 20, "V", "BM", 7)},
                                         Skoletilfelle{"HostNynorsk", Valg(6, 15, "H", "NN", 99)}),
                         [](const auto& info) { return std::string(info.param.navn); });

// The generator is deterministic: equal options give equal files, and changing only the seed
// changes the file.
TEST(Eksempelskole, SammeFroGirSammeFilAnnenFroEnAnnen) {
    SkoleValg a;
    a.fro = 42;
    SkoleValg b = a;
    b.fro = 43;
    EXPECT_EQ(LagEksempelskole(a), LagEksempelskole(a));
    EXPECT_NE(LagEksempelskole(a), LagEksempelskole(b));
}

// The benchmark school: 60 classes of 30 with about 80,000 grades, some 45 per student.
TEST(Eksempelskole, ReferanseskolenHarOmkring80000Karakterer) {
    // 60 classes of 30 give 1800 students; the bounds are 80,000 grades plus or minus 10 percent,
    // counted as the rows of the grade section.
    SkoleValg v;
    v.klasser = 60;
    v.elever = 30;
    const Linjer fil = LagEksempelskole(v);
    const auto [fra, til] = Rader(fil, "[ElevKarakter]");
    const size_t karakterer = til - fra;
    EXPECT_GT(karakterer, 72000u);
    EXPECT_LT(karakterer, 88000u);
}

TEST(Eksempelskole, UgyldigeValgAvvisesMedNavnPaaValget) {
    // Each case breaks one option from the defaults; the generator must throw
    // std::invalid_argument whose message names that option's flag.
    const std::pair<void (*)(SkoleValg&), const char*> tilfeller[] = {
        {[](SkoleValg& v) { v.klasser = -1; }, "--classes"},
        {[](SkoleValg& v) { v.elever = 100; }, "--students"},
        {[](SkoleValg& v) { v.fyll = 101; }, "--fill"},
        {[](SkoleValg& v) { v.termin = "v"; }, "--term"},
        {[](SkoleValg& v) { v.malform = "NB"; }, "--malform"},
        {[](SkoleValg& v) { v.skolear = "2012-2014"; }, "--year"},
        {[](SkoleValg& v) { v.skolear = "12-13"; }, "--year"},
        {[](SkoleValg& v) { v.skolenavn = "Ny\r\nlinje"; }, "--school"},
    };
    for (const auto& [endre, navn] : tilfeller) {
        SkoleValg v;
        endre(v);
        try {
            LagEksempelskole(v);
            // Reached only when nothing was thrown; any other exception type escapes the try and
            // fails the test through googletest.
            ADD_FAILURE() << navn << " was accepted";
        } catch (const std::invalid_argument& f) {
            EXPECT_NE(std::string(f.what()).find(navn), std::string::npos) << f.what();
        }
    }
}

// What the grade sheet relies on: every grade belongs to a grade kind of its class's subjects,
// exam kinds only in leaving classes, values from the kind's pick list, ids that join.
class Sammenheng : public testing::Test {
protected:
    // Built once and shared by every test of the suite, which only read it: 84 classes over levels
    // 8 to 10 is 28 per level, so names pass one letter and run to forms like 8AB.
    static void SetUpTestSuite() {
        // 28 classes per level, so class names run past Z.
        SkoleValg v;
        v.klasser = 84;
        v.elever = 3;
        v.fro = 5;
        t_ = new Tabeller;
        Last(LagEksempelskole(v), *t_);
    }
    static void TearDownTestSuite() { delete t_; }

    template <typename F> static void HverPost(MemTable& m, F f) {
        for (m.First(); !m.Eof(); m.Next())
            f(m);
    }

    static Tabeller* t_;
};

Tabeller* Sammenheng::t_ = nullptr;

TEST_F(Sammenheng, KlasserOgEleverHengerSammen) {
    std::map<int, int> trinnForKlasse;
    std::set<std::string> klassenavn;
    HverPost(t_->memKlasse, [&](MemTable& m) {
        const int trinn = m.AsInteger("KlasseTrinn");
        EXPECT_TRUE(trinn >= 8 && trinn <= 10);
        // rfind at position 0 is a starts-with test: every class name must begin with its level.
        EXPECT_EQ(m.AsString("KlasseNavn").rfind(std::to_string(trinn), 0), 0u);
        // insert reports false for a name already seen, so a duplicate fails here.
        EXPECT_TRUE(klassenavn.insert(m.AsString("KlasseNavn")).second) << m.AsString("KlasseNavn");
        trinnForKlasse[m.AsInteger("Id")] = trinn;
    });
    EXPECT_EQ(std::count_if(trinnForKlasse.begin(), trinnForKlasse.end(),
                            [](const auto& k) { return k.second == 10; }),
              28);
    EXPECT_TRUE(klassenavn.count("8AB"));

    std::map<int, int> klasseForElevAr;
    HverPost(t_->memElevAr,
             [&](MemTable& m) { klasseForElevAr[m.AsInteger("Id")] = m.AsInteger("KlasseId"); });
    std::map<int, std::set<int>> nrIKlasse;
    int elever = 0;
    HverPost(t_->memElev, [&](MemTable& m) {
        ++elever;
        const int id = m.AsInteger("Id");
        // An ASSERT inside the lambda only ends that record's call, not the whole test.
        ASSERT_TRUE(klasseForElevAr.count(id)) << id;
        EXPECT_EQ(klasseForElevAr[id], m.AsInteger("KlasseId"));
        EXPECT_TRUE(trinnForKlasse.count(m.AsInteger("KlasseId")));
        // Numbers within a class must be unique; with three students each, the loop after requires
        // exactly 1, 2 and 3.
        EXPECT_TRUE(nrIKlasse[m.AsInteger("KlasseId")].insert(m.AsInteger("Nr")).second);
        EXPECT_FALSE(m.AsString("Navn").empty());
    });
    EXPECT_EQ(elever, static_cast<int>(klasseForElevAr.size()));
    for (const auto& [klasse, nr] : nrIKlasse)
        EXPECT_EQ(nr, (std::set<int>{1, 2, 3})) << klasse;
}

TEST_F(Sammenheng, KarakterenePasserTilKarakterartOgKlasse) {
    std::map<int, std::set<std::string>> valgliste;
    HverPost(t_->memValgListe,
             [&](MemTable& m) { valgliste[m.AsInteger("ListeId")].insert(m.AsString("Verdi")); });
    struct Art {
        int fag;
        bool avgang, tall, fritekst;
        int liste;
    };
    std::map<int, Art> arter;
    HverPost(t_->memFagKarakter, [&](MemTable& m) {
        const int id = m.AsInteger("Id");
        // A grade kind counts as free text when its EditType is Felt, and must have a pick list
        // otherwise.
        const bool fritekst = m.AsString("EditType") == "Felt";
        // The grade sheet takes free text only for these ids, whatever EditType says.
        EXPECT_EQ(fritekst, id == 47 || id == 101) << id;
        EXPECT_NE(id, 45);
        EXPECT_NE(id, 109);
        arter[id] = {m.AsInteger("FagId"), m.AsBoolean("BareAvgang"),
                     m.AsString("FeltType") != "Tekst", fritekst, m.AsInteger("ValgListeId")};
        EXPECT_TRUE(fritekst || valgliste.count(arter[id].liste)) << id;
    });
    ASSERT_TRUE(arter.count(47));
    EXPECT_TRUE(arter[47].fritekst && !arter[47].tall);

    std::map<int, std::string> fagliste;
    HverPost(t_->memKlasseFag,
             [&](MemTable& m) { fagliste[m.AsInteger("KlasseId")] = m.AsString("FagIdListe"); });
    std::map<int, bool> avgangsklasse;
    HverPost(t_->memKlasse, [&](MemTable& m) {
        avgangsklasse[m.AsInteger("Id")] = m.AsInteger("KlasseTrinn") == 10;
    });
    std::map<int, int> klasseForElevAr;
    HverPost(t_->memElevAr,
             [&](MemTable& m) { klasseForElevAr[m.AsInteger("Id")] = m.AsInteger("KlasseId"); });

    std::set<std::pair<int, int>> nokler;
    int eksamener = 0;
    HverPost(t_->memElevKarakter, [&](MemTable& m) {
        const int art = m.AsInteger("KarakterId"), elevAr = m.AsInteger("ElevArId");
        // At most one grade per grade kind and student year.
        EXPECT_TRUE(nokler.insert({art, elevAr}).second) << art << "/" << elevAr;
        ASSERT_TRUE(arter.count(art)) << art;
        ASSERT_TRUE(klasseForElevAr.count(elevAr)) << elevAr;
        const int klasse = klasseForElevAr[elevAr];
        const Art& a = arter[art];
        // Searching with commas on both sides keeps subject 7 from matching 17, and requires the
        // list to carry commas at its ends too.
        EXPECT_NE(fagliste[klasse].find("," + std::to_string(a.fag) + ","), std::string::npos)
            << "grade kind " << art << " outside the subjects of class " << klasse;
        // Kinds flagged BareAvgang may only appear for classes at level 10, and at least one such
        // grade must exist.
        if (a.avgang) {
            EXPECT_TRUE(avgangsklasse[klasse]) << art;
            ++eksamener;
        }
        const std::string karakter = m.AsString("Karakter");
        if (!a.fritekst) {
            EXPECT_TRUE(valgliste[a.liste].count(karakter)) << art << ": " << karakter;
        }
        // Numeric kinds need digits only; an empty grade passes this check.
        if (a.tall) {
            EXPECT_TRUE(karakter.find_first_not_of("0123456789") == std::string::npos)
                << "an integer column gets " << karakter;
        }
    });
    EXPECT_GT(eksamener, 0);
}

TEST_F(Sammenheng, MerknaderHarLinjeskiftDerFilenBarerDem) {
    int lerer = 0, karakter = 0, term = 0;
    HverPost(t_->memElevKarakter, [&](MemTable& m) {
        // Grade remarks must hold no | yet some carry CRLF line breaks, while some diploma remarks
        // further down must keep their |.
        EXPECT_EQ(m.AsString("LererMerknad").find('|'), std::string::npos);
        EXPECT_EQ(m.AsString("Merknad").find('|'), std::string::npos);
        // The bool from the comparison adds as 0 or 1, counting remarks that hold a line break.
        lerer += m.AsString("LererMerknad").find("\r\n") != std::string::npos;
        karakter += m.AsString("Merknad").find("\r\n") != std::string::npos;
    });
    HverPost(t_->memElevAr, [&](MemTable& m) {
        term += m.AsString("TermMerknad").find("\r\n") != std::string::npos;
    });
    EXPECT_GT(lerer, 0);
    EXPECT_GT(karakter, 0);
    EXPECT_GT(term, 0);

    std::set<std::string> koder;
    HverPost(t_->memVitnemalmerknad, [&](MemTable& m) { koder.insert(m.AsString("Kode")); });
    std::map<int, int> trinnForKlasse;
    HverPost(t_->memKlasse,
             [&](MemTable& m) { trinnForKlasse[m.AsInteger("Id")] = m.AsInteger("KlasseTrinn"); });
    std::map<int, int> klasseForElevAr;
    HverPost(t_->memElevAr,
             [&](MemTable& m) { klasseForElevAr[m.AsInteger("Id")] = m.AsInteger("KlasseId"); });
    int medMarkor = 0;
    HverPost(t_->memElevVitnemalMerknad, [&](MemTable& m) {
        EXPECT_TRUE(koder.count(m.AsString("Kode"))) << m.AsString("Kode");
        // Diploma remarks belong only to students in level-10 classes.
        EXPECT_EQ(trinnForKlasse[klasseForElevAr[m.AsInteger("ElevArId")]], 10);
        medMarkor += m.AsString("Merknad").find('|') != std::string::npos;
    });
    EXPECT_GT(medMarkor, 0) << "diploma remarks keep their markers";
}

} // namespace
} // namespace lumo
