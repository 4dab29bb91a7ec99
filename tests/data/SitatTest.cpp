// Values quoted in messages: readable, of bounded length, and never ending the text early.

#include "Feil.h"
#include "Rutiner.h"
#include "Testfil.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

TEST(Sitat, KortOgLesbart) {
    const std::string seksti(60, 'x');
    struct Tilfelle {
        std::string verdi, sitat;
    };
    const Tilfelle tilfeller[] = {
        {"", ""},
        {"ni", "ni"},
        {"\xE6\xF8\xE5;|\t", "\xE6\xF8\xE5;|\t"},
        {seksti, seksti},
        {seksti + "y", seksti + "\x85"},
        {std::string(1 << 20, 'z'), std::string(60, 'z') + "\x85"},
        {std::string("a\rb\nc\0d\r\n", 9), "a<CR>b<LF>c<NUL>d<CR><LF>"},
        // The cut counts the value's own characters, not the names shown for them.
        {std::string(59, 'x') + "\r\n", std::string(59, 'x') + "<CR>\x85"},
    };
    for (const auto& t : tilfeller)
        EXPECT_EQ(Sitat(t.verdi), t.sitat) << t.verdi.size();
}

// A megabyte of junk where a number belongs is quoted by its beginning; the rest of the message
// is as always, and the section and line are still known.
TEST(Sitat, LangVerdiIFilenSiteresKort) {
    const std::string lang = "9" + std::string(1 << 20, 'x');
    const std::string kort = "9" + std::string(59, 'x') + "\x85";
    struct Tilfelle {
        std::string gammel, ny, melding;
    };
    const Tilfelle tilfeller[] = {
        {"2;9;9B;K06", "2;" + lang + ";9B;K06",
         "'" + kort + "' is not a valid integer value for field 'KlasseTrinn'"},
        {"Id;KlasseTrinn;KlasseNavn;L\xE6replan", "Id;" + lang,
         "memKlasse: Field '" + kort + "' not found"},
        {"BrukerId=7", "BrukerId=" + lang, "'" + kort + "' is not a valid integer value"},
    };
    for (const auto& t : tilfeller) {
        DataLinjer = test::LitenSkole();
        const auto linje = std::find(DataLinjer.begin(), DataLinjer.end(), t.gammel);
        ASSERT_NE(linje, DataLinjer.end());
        *linje = t.ny;
        const int nr = static_cast<int>(linje - DataLinjer.begin()) + 1;
        Tabeller tabeller;
        try {
            LesHodeverdier();
            OpprettTabeller(tabeller);
            LesTabeller(tabeller);
            ADD_FAILURE() << "loaded: " << t.melding;
        } catch (const LumoFeil& e) {
            EXPECT_EQ(e.what(), t.melding);
            if (t.gammel.rfind("BrukerId", 0) != 0) {
                EXPECT_EQ(e.seksjon, "[Klasse]");
                EXPECT_EQ(e.linje, nr);
            }
        }
    }
    DataLinjer.clear();
    FilInfo = {};
}

} // namespace
} // namespace lumo
