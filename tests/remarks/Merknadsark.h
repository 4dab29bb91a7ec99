#pragma once

// The term remark and project sheets as the teacher meets them: a small school with
// student-years, diploma remarks and a lookup list, and ways to reach the sheets, their cells
// and the modal dialogs.

#include "main/Karakterark.h"

#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace lumo::test {

// Class 10A holds Bjørn Dahl (102, number 1) and Anne Berg (101, number 2): by number Bjørn
// comes first, by name Anne. Anne has two diploma remarks, an absence in hours only and a
// two-line term remark; Bjørn has nothing. Lise Holm (201) is in 9B.
inline Skolefil MedMerknader() {
    Skolefil s;
    s.elever.rader = {"101;2;Anne Berg;1", "102;1;Bj\xF8rn Dahl;1", "201;1;Lise Holm;2"};
    s.karakterer.rader = {};
    s.elevAr.rader = {"101;1;Skjult;Linje 1|Linje 2;3;;0;Vann;Kilder", "102;1;;;;;;;",
                      "201;2;;Sen;;1;;;"};
    s.vitnemalMerknader.rader = {"7;101;FAM01;x", "8;101;FAM03;y", "9;201;FAM05;z"};
    s.vitnemalListe.rader = {"1;IOP;Etter plan.;Etter plan (nn).",
                             "2;MORSM\xC5L;Morsm\xE5l.;Morsm\xE5l (nn)."};
    return s;
}

class Merknadsark : public Karakterark {
protected:
    BandGrid& Ark() const { return *skjHoved->MerknadGrid; }
    BandGrid& Prosjekt() const { return *skjHoved->ProsjektGrid; }
    MemTable& Rader() const { return skjHoved->dxMemMerknadGrid; }

    // A field of the sheet row of this student-year, or "?" when there is none.
    std::string Verdi(int32_t elevArId, const char* felt) const {
        const MemTable& t = Rader();
        const int id = t.FeltIndeks("ElevArId");
        for (int rad = 0; rad < t.RecordCount(); ++rad)
            if (t.VerdiTekst(rad, id) == std::to_string(elevArId))
                return t.VerdiTekst(rad, t.FeltIndeks(felt));
        return "?";
    }

    // Turns to the page of this grid and puts the focus on a cell, its editor closed.
    void Fokuser(BandGrid& grid, int vistRad, const char* felt) {
        skjHoved->pgSider->setCurrentWidget(&grid == &Ark() ? skjHoved->tabMerknad
                                                            : skjHoved->tabProsjekt);
        skjHoved->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(skjHoved));
        grid.setFocus();
        grid.SettVistRad(vistRad);
        BandKolonne* kolonne = grid.FinnKolonne(felt);
        ASSERT_NE(kolonne, nullptr) << felt;
        grid.SettFokusKolonne(kolonne);
        ASSERT_EQ(grid.FokusKolonne(), kolonne);
    }

    // The rows of a section of the data file as it stands on disk.
    Linjer Seksjon(const std::string& navn) const {
        const Linjer linjer = DelLinjer(Komplementer(Les("Lumo.dat")));
        auto start = std::find(linjer.begin(), linjer.end(), navn);
        Linjer ut;
        if (start == linjer.end() || start + 1 == linjer.end())
            return ut;
        for (auto it = start + 2; it != linjer.end() && !it->empty(); ++it)
            ut.push_back(*it);
        return ut;
    }
};

// Runs `steg` on the modal dialog of type T once it is open: the dialogs run their own event
// loop, so a test schedules what it does there before it opens them.
// A dialog that never opens ends the wait after five seconds.
template <class T> void NarApen(std::function<void(T&)> steg) {
    auto* vakt = new QTimer;
    vakt->setInterval(5);
    auto igjen = std::make_shared<int>(1000);
    QObject::connect(vakt, &QTimer::timeout, [vakt, steg, igjen] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        const bool apen = dialog && dialog->isVisible();
        if (!apen && --*igjen > 0)
            return;
        vakt->stop();
        vakt->deleteLater();
        if (apen)
            steg(*dialog);
        else
            ADD_FAILURE() << "the dialog never opened";
    });
    vakt->start();
}

} // namespace lumo::test
