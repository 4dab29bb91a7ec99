// The generated sample school through the real sign-on: every class can be chosen from the
// class box and its sheet holds its students, its grades and its subjects, counted here from
// the data file's lines.

#include "Karakterark.h"

#include "Eksempelskole.h"
#include "Tekstkoding.h"

#include <map>
#include <set>
#include <sstream>

namespace lumo {
namespace {

using test::Karakterark;

// The rows of a section as maps from field name to value.
std::vector<std::map<std::string, std::string>> Rader(const Linjer& fil, const std::string& navn) {
    std::vector<std::map<std::string, std::string>> ut;
    auto it = std::find(fil.begin(), fil.end(), navn);
    // A section name that is missing, or that is the file's last line, gives no rows, so nothing
    // is read past the end.
    if (it == fil.end() || ++it == fil.end())
        return ut;
    auto del = [](const std::string& linje) {
        std::vector<std::string> deler;
        std::istringstream strom(linje);
        // getline with ';' drops a trailing empty field, so "a;b;" splits into two parts, not
        // three.
        for (std::string del; std::getline(strom, del, ';');)
            deler.push_back(del);
        return deler;
    };
    const std::vector<std::string> felter = del(*it);
    for (++it; it != fil.end() && !it->empty(); ++it) {
        const std::vector<std::string> verdier = del(*it);
        std::map<std::string, std::string> rad;
        // A field with no value in a short row maps to an empty string, so every row has a key for
        // every header field and at() below does not throw.
        for (size_t i = 0; i < felter.size(); ++i)
            rad[felter[i]] = i < verdier.size() ? verdier[i] : "";
        ut.push_back(rad);
    }
    return ut;
}

TEST_F(Karakterark, HverKlasseIEksempelskolenKanVelges) {
    SkoleValg valg;
    valg.klasser = 6;
    valg.elever = 8;
    const Linjer fil = LagEksempelskole(valg);
    SkrivDatafil(fil);
    AppTest::Start();
    LoggPaa(QStringLiteral("lærer"), EksempelPassord);
    ASSERT_NE(skjHoved, nullptr);

    const auto klasser = Rader(fil, "[Klasse]");
    const auto elever = Rader(fil, "[Elev]");
    const auto karakterer = Rader(fil, "[ElevKarakter]");
    const auto fag = Rader(fil, "[Fag]");
    const auto arter = Rader(fil, "[FagKarakter]");
    const auto klasseFag = Rader(fil, "[KlasseFag]");
    ASSERT_EQ(skjHoved->cbKlasse->count(), static_cast<int>(klasser.size()));

    for (const auto& klasse : klasser) {
        SCOPED_TRACE(klasse.at("KlasseNavn"));
        VelgKlasse(platform::TilQt(klasse.at("KlasseNavn")));
        const std::string id = klasse.at("Id");

        std::set<std::string> elevIder;
        for (const auto& e : elever)
            if (e.at("KlasseId") == id)
                elevIder.insert(e.at("Id"));
        int venterKarakterer = 0;
        for (const auto& k : karakterer)
            venterKarakterer += elevIder.count(k.at("ElevArId")) && !k.at("Karakter").empty();

        const MemTable& ark = skjHoved->dxMemGrid;
        ASSERT_EQ(ark.RecordCount(), static_cast<int>(elevIder.size()));
        int karakterCeller = 0;
        for (int rad = 0; rad < ark.RecordCount(); ++rad) {
            EXPECT_TRUE(elevIder.count(Celle(rad, "ElevArId")));
            // Fields from index 4 onward are counted as grade cells; the fields before them are
            // left out of the count.
            for (int felt = 4; felt < static_cast<int>(ark.Felter().size()); ++felt)
                karakterCeller += !ark.VerdiTekst(rad, felt).empty();
        }
        EXPECT_EQ(karakterCeller, venterKarakterer);

        std::string liste;
        for (const auto& kf : klasseFag)
            if (kf.at("KlasseId") == id)
                liste = kf.at("FagIdListe");
        std::vector<QString> band = {"Elev"};
        for (const auto& f : fag) {
            const bool harArter = std::any_of(arter.begin(), arter.end(), [&](const auto& a) {
                return a.at("FagId") == f.at("Id");
            });
            // A subject with no rows in [FagKarakter] always gets a band. A subject with rows gets
            // a band only when its id appears wrapped in commas in the class's list. For example,
            // id 5 matches ",3,5," but not ",15,".
            if (!harArter || liste.find("," + f.at("Id") + ",") != std::string::npos)
                band.push_back(platform::TilQt(f.at("Navn")));
        }
        // Bands are compared in order, so the expected order is that of the [Fag] rows, after the
        // leading "Elev".
        EXPECT_EQ(VisteBand(), band);
    }
    EXPECT_TRUE(meldinger.bokser.empty());
}

} // namespace
} // namespace lumo
