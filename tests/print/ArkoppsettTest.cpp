// How a sheet is laid out on paper: cells of many lines grow their rows and lose nothing, and
// a class too long for one page goes on to the next with the caption rows on top again.

#include "Utskriftstest.h"

#include <QRegularExpression>

namespace lumo {
namespace {

using test::Ord;
using test::Pdftekst;
using test::Utskriftstest;

// The index of the line that begins with the student's number and name, -1 when none does.
qsizetype ElevLinje(const QStringList& linjer, const BandGrid& grid, int rad) {
    const QString elev = grid.CelleTekst(rad, *grid.FinnKolonne("ElevNr")) + QLatin1Char(' ') +
                         grid.CelleTekst(rad, *grid.FinnKolonne("ElevNavn"));
    for (qsizetype i = 0; i < linjer.size(); ++i)
        if (linjer[i] == elev || linjer[i].startsWith(elev + QLatin1Char(' ')))
            return i;
    return -1;
}

TEST_F(Utskriftstest, EnMerknadAvMangeLinjerFaarHeleRadenOgIngentingKuttes) {
    ASSERT_TRUE(StartSkole());
    // A class that is not leaving: the term remark is the sheet's only column of many lines.
    VelgKlasse(QStringLiteral("9A"));
    const BandGrid& grid = VisSide(skjHoved->tabMerknad);
    const QString ord = QStringLiteral("Bokstavrekkeutenmellomromsomerlengreennkolonnenerbred") +
                        QStringLiteral("ogmaabrytesinneiordetforatingentingskalkuttesbort");
    const QStringList merknad = {QStringLiteral("Første linje av sju."),
                                 QStringLiteral("Andre linje."),
                                 QStringLiteral("Tredje linje."),
                                 QStringLiteral("Fjerde linje."),
                                 QStringLiteral("Femte linje."),
                                 QStringLiteral("Sjette linje."),
                                 ord};
    MemTable& ark = skjHoved->dxMemMerknadGrid;
    ark.First();
    ark.Edit();
    ark.SetAsString("TermMerknad", *platform::Til1252Linjer(merknad.join(QLatin1Char('\n'))));
    ark.Post();
    QCoreApplication::processEvents();
    int rad = 0;
    while (rad < grid.AntallRader() &&
           !grid.CelleTekst(rad, *grid.FinnKolonne("TermMerknad")).endsWith(ord))
        ++rad;
    ASSERT_LT(rad, grid.AntallRader());

    const Pdftekst pdf = LagrePdf();
    ASSERT_TRUE(pdf.feil.isEmpty()) << pdf.feil.toStdString();
    const QStringList linjer = pdf.Linjer();
    const qsizetype elev = ElevLinje(linjer, grid, rad);
    ASSERT_GE(elev, 0);
    // Every line under the one before, all before the next student's row.
    qsizetype forrige = elev - 1;
    for (const QString& linje : merknad.mid(0, 6)) {
        qsizetype her = forrige + 1;
        while (her < linjer.size() && !linjer[her].contains(linje))
            ++her;
        ASSERT_LT(her, linjer.size()) << linje.toStdString();
        forrige = her;
    }
    // The long word, broken over lines of its own, whole.
    QString resten;
    for (qsizetype i = forrige + 1; i < linjer.size() && resten.size() < ord.size(); ++i)
        resten += QString(linjer[i]).remove(QLatin1Char(' '));
    EXPECT_TRUE(resten.startsWith(ord)) << resten.toStdString();
    if (rad + 1 < grid.AntallRader()) {
        EXPECT_GT(ElevLinje(linjer, grid, rad + 1), forrige + 1);
    }
}

TEST_F(Utskriftstest, EnRadHoyereEnnEnSideFortsetterPaaNesteMellomToLinjer) {
    ASSERT_TRUE(StartSkole());
    VelgKlasse(QStringLiteral("9A"));
    VisSide(skjHoved->tabMerknad);
    QStringList merknad;
    for (int i = 1; i <= 120; ++i)
        merknad << QStringLiteral("Linje %1 av 120.").arg(i);
    MemTable& ark = skjHoved->dxMemMerknadGrid;
    ark.First();
    ark.Edit();
    ark.SetAsString("TermMerknad", *platform::Til1252Linjer(merknad.join(QLatin1Char('\n'))));
    ark.Post();
    QCoreApplication::processEvents();

    const Pdftekst pdf = LagrePdf();
    ASSERT_TRUE(pdf.feil.isEmpty()) << pdf.feil.toStdString();
    ASSERT_GE(pdf.antall, 3);
    // Every line once, in order, whole, over the pages.
    QStringList funnet;
    for (const QString& linje : pdf.Linjer()) {
        const auto treff =
            QRegularExpression(QStringLiteral("Linje \\d+ av 120\\.")).globalMatch(linje);
        for (auto i = treff; i.hasNext();)
            funnet << i.next().captured();
    }
    EXPECT_EQ(funnet, merknad);
    for (size_t s = 0; s < pdf.sider.size(); ++s)
        EXPECT_EQ(pdf.sider[s].value(2).simplified().section(QLatin1Char(' '), 0, 1),
                  QStringLiteral("Nr Navn"))
            << s;
}

TEST_F(Utskriftstest, EnLangKlasseFortsetterPaaNesteSideMedOverskrifteneOverst) {
    SkoleValg valg;
    valg.elever = 60;
    ASSERT_TRUE(StartSkole(valg));
    VelgKlasse(QStringLiteral("9A"));
    const BandGrid& grid = VisSide(skjHoved->tabMerknad);
    const Pdftekst pdf = LagrePdf();
    ASSERT_TRUE(pdf.feil.isEmpty()) << pdf.feil.toStdString();
    ASSERT_GE(pdf.antall, 2);
    ASSERT_EQ(pdf.sider.size(), static_cast<size_t>(pdf.antall));

    int rad = 0;
    for (size_t s = 0; s < pdf.sider.size(); ++s) {
        SCOPED_TRACE(s + 1);
        QStringList side;
        for (const QString& linje : pdf.sider[s])
            side << linje.simplified();
        ASSERT_GE(side.size(), 5);
        EXPECT_TRUE(side[0].startsWith(QStringLiteral("Østre Lumo ungdomsskole – ")));
        EXPECT_EQ(Ord(side[1]), (QStringList{"Elev", "Fravær"}));
        EXPECT_EQ(side[2], QStringLiteral("Nr Navn Merknad (karakterutskrift) Dager Timer "
                                          "Permisjon, år"));
        EXPECT_EQ(side.last(), QStringLiteral("Side %1 av %2").arg(s + 1).arg(pdf.antall));
        // The rows go on where the page before stopped, none twice, none left out.
        const QStringList rader = side.mid(3, side.size() - 4);
        qsizetype forrige = -1;
        while (rad < grid.AntallRader()) {
            const qsizetype her = ElevLinje(rader, grid, rad);
            if (her < 0)
                break;
            EXPECT_GT(her, forrige);
            forrige = her;
            ++rad;
        }
        EXPECT_GE(forrige, 0) << "no row on the page";
    }
    EXPECT_EQ(rad, grid.AntallRader());
}

} // namespace
} // namespace lumo
