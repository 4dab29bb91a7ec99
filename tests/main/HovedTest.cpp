// The main window: caption, information line, the "Prosjekt" page rule, the page switch by
// key and the remark panel toggle.

#include "AppTest.h"

#include "BandGrid.h"
#include "Hoved.h"
#include "MerknadPanel.h"
#include "Tastkoder.h"

#include <QComboBox>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace lumo {
namespace {

class Hovedvindu : public test::AppTest {};

// One set of file header values with the caption and information line they must produce; navn
// serves only as the case's printed name.
struct TekstCase {
    const char* navn;
    std::string termin;
    std::string fulltNavn;
    QString info;
    QString tittel;
};

// Shown in test names and failures instead of the raw bytes.
void PrintTo(const TekstCase& c, std::ostream* os) {
    *os << c.navn;
}

class Tekster : public Hovedvindu, public ::testing::WithParamInterface<TekstCase> {};

TEST_P(Tekster, TittelOgInformasjonslinje) {
    // Set before the window is made, because the texts are checked straight after construction
    // with no refresh.
    FilInfo.Navn = "B\xF8 skole";
    FilInfo.Skolear = "2009-2010";
    FilInfo.Termin = GetParam().termin;
    FilInfo.BrukerFulltNavn = GetParam().fulltNavn;
    TskjHoved hoved;
    EXPECT_EQ(hoved.windowTitle(), GetParam().tittel);
    EXPECT_EQ(hoved.lblInfo->text(), GetParam().info);
    EXPECT_EQ(hoved.pgSider->currentWidget(), hoved.tabKarakter);
}

// Only "H" gives the autumn term. Both "h" and an empty term fall to the spring text, so the match
// is case-sensitive. An empty full name still leaves the comma and blank in the caption.
INSTANTIATE_TEST_SUITE_P(
    Tilfeller, Tekster,
    ::testing::Values(TekstCase{"Host", "H", "Kari Nordmann",
                                QStringLiteral("Skoleår: 2009-2010, Termin: Høst  - Bø skole"),
                                QStringLiteral("Vamo Zadov Lumo Ver 4c, Kari Nordmann")},
                      TekstCase{"Var", "V", "\xC5se \xD8vreb\xF8",
                                QStringLiteral("Skoleår: 2009-2010, Termin: Vår  - Bø skole"),
                                QStringLiteral("Vamo Zadov Lumo Ver 4c, Åse Øvrebø")},
                      TekstCase{"LiteH", "h", "",
                                QStringLiteral("Skoleår: 2009-2010, Termin: Vår  - Bø skole"),
                                QStringLiteral("Vamo Zadov Lumo Ver 4c, ")},
                      TekstCase{"TomTermin", "", "",
                                QStringLiteral("Skoleår: 2009-2010, Termin: Vår  - Bø skole"),
                                QStringLiteral("Vamo Zadov Lumo Ver 4c, ")}),
    [](const auto& info) { return info.param.navn; });

struct SideCase {
    const char* navn;
    std::string skolear;
    bool prosjekt;
};

// Shown in test names and failures instead of the raw bytes.
void PrintTo(const SideCase& c, std::ostream* os) {
    *os << c.navn;
}

class Sider : public Hovedvindu, public ::testing::WithParamInterface<SideCase> {
protected:
    // The pages that PageDown (or PageUp) visits from "Karakter" until it is back there.
    static std::vector<QWidget*> Runde(TskjHoved& h, uint16_t tast) {
        // Calls ByttFlipp until the page is back on Karakter, capped at five steps so that a
        // switch which never returns still ends. The final Karakter page is included in the
        // result.
        std::vector<QWidget*> besokt;
        do {
            h.ByttFlipp(tast);
            besokt.push_back(h.pgSider->currentWidget());
        } while (h.pgSider->currentWidget() != h.tabKarakter && besokt.size() < 5);
        return besokt;
    }
};

TEST_P(Sider, ProsjektsidenEtterSkolearOgRundtMedPageUpDown) {
    FilInfo.Skolear = GetParam().skolear;
    TskjHoved h;
    h.show();
    // The Prosjekt tab's visibility follows the school year. In the cases, "2007-2008", an empty
    // year and "2008" show it, while "2008-2009" and "2009-2010" hide it.
    EXPECT_EQ(h.pgSider->isTabVisible(h.pgSider->indexOf(h.tabProsjekt)), GetParam().prosjekt);

    using V = std::vector<QWidget*>;
    // PageDown walks forward through the visible tabs and wraps to Karakter, while PageUp walks
    // backward, so the two orders mirror each other. A hidden Prosjekt page is skipped both ways.
    const V ned = GetParam().prosjekt ? V{h.tabProsjekt, h.tabMerknad, h.tabKarakter}
                                      : V{h.tabMerknad, h.tabKarakter};
    const V opp = GetParam().prosjekt ? V{h.tabMerknad, h.tabProsjekt, h.tabKarakter}
                                      : V{h.tabMerknad, h.tabKarakter};
    EXPECT_EQ(Runde(h, Vk::PageDown), ned);
    EXPECT_EQ(Runde(h, Vk::PageUp), opp);
}

// "2008" on its own keeps the page, whereas "2008-2009" drops it.
INSTANTIATE_TEST_SUITE_P(Skolear, Sider,
                         ::testing::Values(SideCase{"Aar2007", "2007-2008", true},
                                           SideCase{"Tomt", "", true},
                                           SideCase{"BegynnelsenAv2008", "2008", true},
                                           SideCase{"Aar2008", "2008-2009", false},
                                           SideCase{"Aar2009", "2009-2010", false}),
                         [](const auto& info) { return info.param.navn; });

TEST_F(Hovedvindu, SidebytteGirFokusTilArketOgAndreTasterByttesIkke) {
    FilInfo.Skolear = "2007-2008";
    TskjHoved h;
    h.show();
    // Once shown, the window gives the focus to the grade sheet.
    EXPECT_EQ(h.focusWidget(), h.dbgKarakter);
    h.ByttFlipp(Vk::PageUp);
    EXPECT_EQ(h.pgSider->currentWidget(), h.tabMerknad);
    EXPECT_EQ(h.focusWidget(), h.MerknadGrid);
    // Home is not a page key, so the page stays on Merknad.
    h.ByttFlipp(Vk::Home);
    EXPECT_EQ(h.pgSider->currentWidget(), h.tabMerknad);
    // From Merknad, PageUp reaches Prosjekt, which is visible for 2007-2008, and the focus goes to
    // that page's grid.
    h.ByttFlipp(Vk::PageUp);
    EXPECT_EQ(h.focusWidget(), h.ProsjektGrid);
}

TEST_F(Hovedvindu, SkjultVinduFarIkkeFokusVedSidebytte) {
    TskjHoved h;
    // The window is never shown, and after a page change focusWidget stays null.
    h.pgSiderChange();
    h.ByttFlipp(Vk::PageDown);
    EXPECT_EQ(h.focusWidget(), nullptr);
}

TEST_F(Hovedvindu, MerknadsknappenSkjulerOgViserPanelet) {
    TskjHoved h;
    h.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h));
    ASSERT_TRUE(h.tbtnVisMerknad->isChecked());
    ASSERT_TRUE(h.panelMerknad->isVisible());
    // This height, with the panel shown, is the baseline. Hiding the panel must make the sheet
    // taller, and showing it again must restore exactly this height.
    const int hoyde = h.dbgKarakter->height();

    QTest::mouseClick(h.tbtnVisMerknad, Qt::LeftButton);
    EXPECT_FALSE(h.tbtnVisMerknad->isChecked());
    EXPECT_FALSE(h.panelMerknad->isVisible());
    // The new layout takes effect after the click returns, so the height is waited for.
    EXPECT_TRUE(test::VentTil([&] { return h.dbgKarakter->height() > hoyde; }))
        << "the sheet takes the freed height";

    QTest::mouseClick(h.tbtnVisMerknad, Qt::LeftButton);
    EXPECT_TRUE(h.tbtnVisMerknad->isChecked());
    EXPECT_TRUE(h.panelMerknad->isVisible());
    EXPECT_TRUE(test::VentTil([&] { return h.dbgKarakter->height() == hoyde; }));
}

TEST_F(Hovedvindu, Verktoylinjen) {
    TskjHoved h;
    EXPECT_EQ(h.tbtnLagre->toolTip(), QStringLiteral("Lagre data til fil"));
    EXPECT_EQ(h.tbtnVisMerknad->toolTip(), QStringLiteral("Skjule / vise merknad på karakter"));
    EXPECT_EQ(h.tbtnHjelp->toolTip(), QStringLiteral("Enkel veiledning til programmet"));
    EXPECT_EQ(h.cbKlasse->toolTip(), QStringLiteral("Velg klasse"));
    for (QToolButton* knapp : {h.tbtnLagre, h.tbtnVisMerknad, h.tbtnHjelp})
        EXPECT_FALSE(knapp->icon().isNull());
    // Tabs are read by index. Prosjekt stays at index 1 even when hidden, because hiding a tab
    // does not remove it.
    const QStringList sider{h.pgSider->tabText(0), h.pgSider->tabText(1), h.pgSider->tabText(2)};
    EXPECT_EQ(sider, (QStringList{"Karakter", "Prosjekt", "Merknad"}));
}

} // namespace
} // namespace lumo
