// What is still empty: the status line's count of the shown class's empty grade cells, and
// Ctrl+G to the next one.

#include "Karakterark.h"

#include "Rutiner.h"

#include <QLabel>
#include <QTabWidget>

namespace lumo {
namespace {

using test::Karakterark;
using test::Skolefil;

class TommeKarakterer : public Karakterark {
protected:
    // Waits for the status line's count to read `tekst`.
    ::testing::AssertionResult Viser(const QString& tekst) const {
        if (test::VentTil([&] { return skjHoved->lblTomme->text() == tekst; }, 2000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << skjHoved->lblTomme->text().toStdString();
    }
    static void NesteTomme() { Tast(Qt::Key_G, Qt::ControlModifier); }
    std::pair<int, std::string> Fokus() const {
        return {Grid().VistRad(), Grid().FokusKolonne()->Felt()};
    }
};

TEST_F(TommeKarakterer, TelleLinjenFolgerKlassenOgEndringene) {
    // 10A shows five grade kinds for two students: Åse has three grades, Per none.
    ASSERT_NE(Start(Skolefil()), nullptr);
    EXPECT_TRUE(Viser(QStringLiteral("Tomme karakterer i 10A: 7   (Ctrl+G: neste tomme)")));
    Fokuser(0, "F12");
    Tast(Qt::Key_Delete);
    EXPECT_TRUE(Viser(QStringLiteral("Tomme karakterer i 10A: 8   (Ctrl+G: neste tomme)")));
    VelgKlasse("9B"); // Lise Holm, with no exam outside the leaving class and no language
    EXPECT_TRUE(Viser(QStringLiteral("Tomme karakterer i 9B: 2   (Ctrl+G: neste tomme)")));
}

TEST_F(TommeKarakterer, NynorskTekst) {
    Skolefil s;
    s.malform = "NN";
    ASSERT_NE(Start(s), nullptr);
    EXPECT_TRUE(Viser(QStringLiteral("Tomme karakterar i 10A: 7   (Ctrl+G: neste tomme)")));
}

TEST_F(TommeKarakterer, CtrlGGaarRadForRadOgRundt) {
    ASSERT_NE(Start(Skolefil()), nullptr);
    Fokuser(0, "F12");
    using Sted = std::pair<int, std::string>;
    // Åse: F12 4, F13 5, F14 -, F4 -, F47 Tysk; Per: all empty.
    const Sted gang[] = {{0, "F14"}, {0, "F4"}, {1, "F12"}, {1, "F13"},
                         {1, "F14"}, {1, "F4"}, {1, "F47"}, {0, "F14"}};
    for (const Sted& neste : gang) {
        NesteTomme();
        EXPECT_EQ(Fokus(), neste);
    }
    // From another page it turns to the grade sheet, which starts on its first grade column.
    skjHoved->pgSider->setCurrentWidget(skjHoved->tabMerknad);
    Grid().setFocus();
    NesteTomme();
    EXPECT_EQ(skjHoved->pgSider->currentWidget(), skjHoved->tabKarakter);
    EXPECT_EQ(Fokus(), (Sted{0, "F14"}));
    // From an open editor it ends the edit first.
    Fokuser(0, "F47");
    Skriv("Fransk");
    NesteTomme();
    EXPECT_EQ(Celle(0, "F47"), "Fransk");
    EXPECT_EQ(Fokus(), (Sted{1, "F12"}));
}

} // namespace
} // namespace lumo
