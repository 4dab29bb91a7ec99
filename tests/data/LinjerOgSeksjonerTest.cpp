// The fast paths of the data file against plain definitions: line splitting eight bytes at a
// time, a file written in pieces, all sections found in one pass, and saves that write over
// the lines of the save before.

#include "Feil.h"
#include "Rutiner.h"
#include "Testfil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace lumo {
namespace {

using test::LesBytes;
using test::TempMappe;

// Line splitting by its definition, one byte at a time.
Linjer DelEnkelt(std::string_view tekst) {
    tekst = tekst.substr(0, tekst.find('\0'));
    Linjer linjer;
    size_t start = 0, i = 0;
    while (i < tekst.size()) {
        const char c = tekst[i];
        if (c == '\r' || c == '\n') {
            linjer.emplace_back(tekst.substr(start, i - start));
            i += c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n' ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < tekst.size())
        linjer.emplace_back(tekst.substr(start));
    return linjer;
}

TEST(DelLinjer, SomDefinisjonenForTilfeldigeTekster) {
    // Line ends among other bytes below 0x0E, which the search has to look at and pass over,
    // bytes with the high bit set, and now and then a NUL, which ends the text.
    const std::string alfabet =
        std::string("\r\n\t\x0b\x0c\x01\x0d\x0a", 8) + "ab;|" + "\x8d\xf5\xff";
    std::mt19937 tilfeldig(11);
    for (int n = 0; n < 3000; ++n) {
        std::string tekst(tilfeldig() % 90, ' ');
        for (char& c : tekst)
            c = alfabet[tilfeldig() % alfabet.size()];
        if (n % 50 == 0 && !tekst.empty())
            tekst[tilfeldig() % tekst.size()] = '\0';
        ASSERT_EQ(DelLinjer(tekst), DelEnkelt(tekst)) << "text " << n;
    }
}

TEST(DelLinjer, LinjeslutterPaaHverPlassIEtOrd) {
    for (const char* slutt : {"\r\n", "\r", "\n", "\n\r"}) {
        for (size_t foran = 0; foran < 20; ++foran) {
            const std::string tekst = std::string(foran, 'x') + slutt + "yy" + slutt + "z";
            EXPECT_EQ(DelLinjer(tekst), DelEnkelt(tekst)) << foran << " bytes before";
        }
    }
}

// Written in pieces of 64 KiB: lines across the pieces' borders and a line longer than a piece
// come out as they would from the whole text encoded at once.
TEST(OverforDatafil, StorFilSkrivesByteForByte) {
    TempMappe mappe;
    Linjer linjer;
    std::mt19937 tilfeldig(5);
    for (int i = 0; i < 12000; ++i)
        linjer.push_back(std::string(tilfeldig() % 30, static_cast<char>('a' + i % 26)));
    linjer.insert(linjer.begin() + 5000, std::string(200000, '\xe6'));
    linjer.push_back(std::string((64 << 10) - 2, 'q')); // with CR LF exactly one piece
    LagreLinjer = linjer;
    OverforDatafil("U", mappe.Fil("Lumo.dat"));
    EXPECT_EQ(LesBytes(mappe.Fil("Lumo.dat")), test::Koder(linjer));
    OverforDatafil("I", mappe.Fil("Lumo.dat"));
    EXPECT_EQ(DataLinjer, linjer);
    LagreLinjer.clear();
}

class Seksjoner : public ::testing::Test {
protected:
    void Last(Linjer linjer) {
        DataLinjer = std::move(linjer);
        OpprettTabeller(t);
        LesTabeller(t);
    }
    static std::vector<std::string> Kolonne(MemTable& m, const char* felt) {
        std::vector<std::string> ut;
        for (m.First(); !m.Eof(); m.Next())
            ut.push_back(m.AsString(felt));
        return ut;
    }
    Tabeller t;
};

// Each table reads the first line that names its section, in any letter case, wherever the
// other sections' lines stand.
TEST_F(Seksjoner, DenForsteLinjenMedNavnetGjelder) {
    Linjer fil = test::LitenSkole();
    std::replace(fil.begin(), fil.end(), std::string("[Fag]"), std::string("[fAG]"));
    for (const std::string& l : {std::string(""), std::string("[Fag]"), std::string("Id;Navn"),
                                 std::string("7;Senere"), std::string("")})
        fil.push_back(l);
    // A section's line inside another section's rows is found there first.
    fil.insert(std::find(fil.begin(), fil.end(), "[Klasse]"),
               {"[KLASSEFAG]", "KlasseId;FagIdListe", "9;,1,", ""});
    Last(fil);
    EXPECT_EQ(Kolonne(t.memFag, "Navn"), (std::vector<std::string>{"Norsk", "Matematikk"}));
    EXPECT_EQ(Kolonne(t.memKlasseFag, "KlasseId"), std::vector<std::string>{"9"});
    EXPECT_EQ(Kolonne(t.memKlasse, "KlasseNavn"), (std::vector<std::string>{"10A", "9B"}));
}

class Lagringer : public ::testing::Test {
protected:
    void SetUp() override { Start(t); }
    // The small school written to the data file and loaded into `tabeller`.
    void Start(Tabeller& tabeller) {
        InitRutiner(24);
        ProgramMappe = mappe.SomProgramMappe();
        test::SkrivDatafilFra(mappe.Fil("Lumo.dat"), test::LitenSkole());
        OverforDatafil("I", mappe.Fil("Lumo.dat"));
        LesHodeverdier();
        OpprettTabeller(tabeller);
        LesTabeller(tabeller);
    }
    Linjer Fil() const { return DelLinjer(Komplementer(LesBytes(mappe.Fil("Lumo.dat")))); }
    static Linjer Rader(const Linjer& l, const char* seksjon) {
        auto s = std::find(l.begin(), l.end(), seksjon) + 2;
        return Linjer(s, std::find(s, l.end(), ""));
    }

    TempMappe mappe;
    Tabeller t;
};

// A save writes over the lines of the one before, which may be longer, shorter or fewer:
// nothing of them may show through.
TEST_F(Lagringer, HverLagringSkriverBareSineEgneLinjer) {
    MemTable& k = t.memElevKarakter;
    LagreData(t);
    k.First();
    k.Edit();
    k.SetAsString("LererMerknad", std::string(300, 'L'));
    k.Post();
    for (int id = 500; id < 540; ++id) {
        k.Append();
        k.SetAsInteger("KarakterId", id);
        k.SetAsInteger("ElevArId", 101);
        k.Post();
    }
    LagreData(t);
    EXPECT_EQ(Fil(), DataLinjer);
    EXPECT_EQ(Rader(Fil(), "[ElevKarakter]").size(), 44u);
    EXPECT_EQ(Rader(Fil(), "[ElevKarakter]").back(), "12;101;4;;;" + std::string(300, 'L'));

    // Fewer grades and shorter values than the save before.
    while (k.RecordCount() > 2) {
        k.First();
        k.Delete();
    }
    k.First();
    k.Edit();
    k.SetAsString("LererMerknad", "");
    k.Post();
    LagreData(t);
    EXPECT_EQ(Fil(), DataLinjer);
    EXPECT_EQ(Rader(Fil(), "[ElevKarakter]"), (Linjer{"539;101;;;;", "538;101;;;;"}));
    Linjer elevAr = Rader(test::LitenSkole(), "[ElevAr]"); // turned round by each save
    std::reverse(elevAr.begin(), elevAr.end());
    EXPECT_EQ(Rader(Fil(), "[ElevAr]"), elevAr);
    EXPECT_EQ(Fil().size(), test::LitenSkole().size() - 2);
}

// Should a handler change the table while the save walks it, the save still writes each row it
// walked, in the reverse of the walk: here a grade appended on the second record, after which
// the walk goes on from the new last record, or back on the second.
TEST_F(Lagringer, RaderSomEndresUnderGangenSkrivesSomDeBleGatt) {
    for (const bool tilbake : {false, true}) {
        Tabeller tabeller;
        Start(tabeller);
        MemTable& k = tabeller.memElevKarakter;
        bool lagtTil = false;
        k.AfterScroll = [&] {
            if (lagtTil || k.RecNo() != 1)
                return;
            lagtTil = true;
            k.Append();
            k.SetAsInteger("KarakterId", 99);
            k.SetAsInteger("ElevArId", 999);
            k.Post();
            if (tilbake)
                k.GoTo(1);
        };
        LagreData(tabeller);
        k.AfterScroll = nullptr;
        const Linjer ventet =
            tilbake ? Linjer{"99;999;;;;", "12;201;6;;;Bra", "12;102;3;;;",
                             "13;101;5;Fritatt|muntlig;K1;God innsats|Flink", "12;101;4;;;"}
                    : Linjer{"99;999;;;;", "12;101;4;;;"};
        EXPECT_EQ(Rader(Fil(), "[ElevKarakter]"), ventet) << (tilbake ? "back" : "on");
        EXPECT_EQ(Fil(), DataLinjer);
    }
}

} // namespace
} // namespace lumo
