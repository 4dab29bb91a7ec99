#pragma once

// The grade sheet as the teacher meets it: the school is written as a data file, the program
// starts on it and signs on, and the tests look at the main window's sheet and tables.

#include "AppTest.h"
#include "Skolefil.h"
#include "components/grid/GridFixtur.h"

#include "BandGrid.h"
#include "BandGridModell.h"
#include "Hoved.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <ostream>
#include <string>
#include <vector>

namespace lumo::test {

class Karakterark : public AppTest {
protected:
    // Starts the program on the school and signs on; the main window, or null (with the
    // failure reported) when start-up stopped.
    TskjHoved* Start(const Skolefil& skole) {
        TskjHoved* h = StartOgLoggPaa(skole.Fil());
        EXPECT_NE(h, nullptr) << (meldinger.bokser.empty() ? "" : meldinger.bokser[0].tekst);
        return h;
    }

    // Closes the main window as its close box does and lets it go, so that a test can start
    // the program again.
    void Lukk() {
        if (!skjHoved)
            return;
        EXPECT_TRUE(skjHoved->close());
        delete skjHoved;
        skjHoved = nullptr;
        TaAvslutning();
    }

    // The three ways the sheets are left for the file: the save button, a class change (to 9B,
    // then the save button) and closing the window.
    enum class Utvei { Lagre, Klassebytte, Lukk };
    static constexpr Utvei Utveier[] = {Utvei::Lagre, Utvei::Klassebytte, Utvei::Lukk};
    void GaUt(Utvei vei) {
        if (vei == Utvei::Lukk) {
            Lukk();
            return;
        }
        if (vei == Utvei::Klassebytte)
            VelgKlasse("9B");
        QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    }

    // Chooses the class with this name in the class box with the arrow keys, as a teacher
    // would; every step is a choice, as in the real box.
    void VelgKlasse(const QString& navn) {
        QComboBox* boks = skjHoved->cbKlasse;
        const int maal = boks->findText(navn);
        ASSERT_GE(maal, 0) << navn.toStdString();
        while (boks->currentIndex() != maal)
            QTest::keyClick(boks, boks->currentIndex() < maal ? Qt::Key_Down : Qt::Key_Up);
    }

    // The main window active and the focus on the sheet's cell in this shown row and column,
    // its editor closed.
    void Fokuser(int vistRad, const char* felt) {
        skjHoved->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(skjHoved));
        Grid().setFocus();
        Grid().SettVistRad(vistRad);
        BandKolonne* kolonne = Kolonne(felt);
        ASSERT_NE(kolonne, nullptr);
        Grid().SettFokusKolonne(kolonne);
        ASSERT_EQ(QApplication::focusWidget(), &Grid());
    }

    // Keys as the teacher types them, to whatever has the focus.
    void Skriv(const QString& tekst) const { SkrivInn(&Grid(), tekst); }
    static void Tast(Qt::Key tast, Qt::KeyboardModifiers med = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), tast, med);
    }

    BandGrid& Grid() const { return *skjHoved->dbgKarakter; }

    BandKolonne* Kolonne(const char* felt) const {
        BandKolonne* kolonne = Grid().FinnKolonne(felt);
        EXPECT_NE(kolonne, nullptr) << "no column " << felt;
        return kolonne;
    }

    // A cell of the sheet's table by row (file order) and field.
    std::string Celle(int rad, const char* felt) const {
        const MemTable& t = skjHoved->dxMemGrid;
        return t.VerdiTekst(rad, t.FeltIndeks(felt));
    }

    // The fields of the shown columns, left to right.
    std::vector<std::string> VisteFelt() const {
        std::vector<std::string> ut;
        for (const BandKolonne* kolonne : Grid().VisteKolonner())
            ut.push_back(kolonne->Felt());
        return ut;
    }

    // The captions of the shown bands, left to right.
    std::vector<QString> VisteBand() const {
        std::vector<QString> ut;
        for (int band = 0; band < Grid().AntallBand(); ++band)
            if (Grid().BandSynlig(band))
                ut.push_back(Grid().BandTekst(band));
        return ut;
    }

    // The colour the grid paints in a cell's top left corner, away from its text.
    QColor Bakgrunn(int vistRad, const char* felt) const {
        const BandKolonne* kolonne = Kolonne(felt);
        if (!kolonne)
            return {};
        Grid().OppdaterOppsett();
        const QRect rekt = Grid().CelleRekt(vistRad, *kolonne);
        const QImage bilde = Grid().CelleFlate(*kolonne)->grab().toImage();
        return bilde.pixelColor(rekt.topLeft() + QPoint(2, 2));
    }
};

} // namespace lumo::test
