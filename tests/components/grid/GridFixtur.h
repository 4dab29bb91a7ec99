// A grid over a small table of students, shown in a window of its own, for the grid tests.
#pragma once

#include "BandGrid.h"
#include "BandGridModell.h"
#include "BandHode.h"
#include "Feil.h"
#include "MemTable.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Readable texts in test failures.
inline void PrintTo(const QString& tekst, std::ostream* ut) {
    *ut << '"' << tekst.toStdString() << '"';
}

namespace lumo::test {

// Types the text character by character into whatever has the focus then, as a person would:
// the first character may open an editor that takes the rest.
inline void SkrivInn(QWidget* ellers, const QString& tekst) {
    for (const QChar tegn : tekst) {
        QWidget* fokus = QApplication::focusWidget();
        QWidget* mottaker = fokus ? fokus : ellers;
        if (tegn.unicode() < 0x80)
            QTest::keyClicks(mottaker, QString(tegn));
        else
            QTest::sendKeyEvent(QTest::Click, mottaker, Qt::Key_unknown, QString(tegn),
                                Qt::NoModifier);
    }
}

// Shows the grid in its window at the given size and gives it the keyboard.
inline void Vis(QWidget& vindu, BandGrid& grid, QSize storrelse) {
    grid.resize(storrelse);
    vindu.resize(storrelse);
    vindu.show();
    vindu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&vindu));
    grid.setFocus();
    grid.OppdaterOppsett();
}

// Clicks the middle of a cell (of its line, in a band of two lines).
inline void KlikkCelle(BandGrid& grid, int vistRad, const BandKolonne& kolonne) {
    QTest::mouseClick(grid.CelleFlate(kolonne), Qt::LeftButton, {},
                      grid.CelleRekt(vistRad, kolonne).center());
}

// A table with the given fields, filled from lines of ";"-separated values in field order.
inline std::unique_ptr<MemTable> LagTabell(const std::vector<FeltDef>& felter,
                                           const std::vector<std::string>& linjer) {
    auto tabell = std::make_unique<MemTable>("memTest");
    for (const FeltDef& felt : felter)
        tabell->AddField(felt.navn, felt.type, felt.storrelse);
    tabell->Open();
    for (const std::string& linje : linjer) {
        tabell->Append();
        std::istringstream verdier(linje);
        std::string verdi;
        for (size_t i = 0; i < felter.size() && std::getline(verdier, verdi, ';'); ++i)
            tabell->SetAsString(felter[i].navn, verdi);
        tabell->Post();
    }
    tabell->First();
    return tabell;
}

// Band 0 "Elev" (fixed): Id hidden, Nr and Navn read-only and skipped by Tab.
// Band 1 "Norsk": A (text), B (integer). Band 2 "Matte": C (pick list), D (text).
// Widths 30, 100 | 50, 60 | 70, 80.
struct GridFixtur : ::testing::Test {
    std::unique_ptr<MemTable> tabell =
        LagTabell({{"Id", FeltType::Heltall, 0},
                   {"Nr", FeltType::Heltall, 0},
                   {"Navn", FeltType::Tekst, 40},
                   {"A", FeltType::Tekst, 10},
                   {"B", FeltType::Heltall, 0},
                   {"C", FeltType::Tekst, 10},
                   {"D", FeltType::Tekst, 10}},
                  {"11;1;Kari;a1;3;c1;d1", "12;2;Ola;a2;1;c2;d2", "13;3;Per;a3;2;c3;d3"});
    QWidget vindu;
    BandGrid* grid = new BandGrid(&vindu);
    BandKolonne* id = nullptr;
    BandKolonne* nr = nullptr;
    BandKolonne* navn = nullptr;
    BandKolonne* a = nullptr;
    BandKolonne* b = nullptr;
    BandKolonne* c = nullptr;
    BandKolonne* d = nullptr;
    std::vector<QString> feil; // errors the grid showed

    BandKolonne* Kolonne(const char* felt, int band, int bredde,
                         BandKolonne::Type type = BandKolonne::Type::Tekst) {
        BandKolonne* kolonne = grid->LeggTilKolonne(type);
        kolonne->SettFelt(felt);
        kolonne->SettTekst(QString::fromLatin1(felt));
        kolonne->SettBand(band);
        kolonne->SettBredde(bredde);
        return kolonne;
    }

    void SetUp() override {
        BandGrid::SettFeilvisning([this](const QString& tekst) { feil.push_back(tekst); });
        grid->SettBandTekst(0, "Elev");
        grid->SettForsteBandFast(true);
        grid->LeggTilBand("Norsk");
        grid->LeggTilBand("Matte");
        id = Kolonne("Id", 0, 20);
        id->SettSynlig(false);
        nr = Kolonne("Nr", 0, 30);
        navn = Kolonne("Navn", 0, 100);
        for (BandKolonne* elev : {nr, navn}) {
            elev->SettKunLes(true);
            elev->SettTabStopp(false);
        }
        a = Kolonne("A", 1, 50);
        b = Kolonne("B", 1, 60);
        c = Kolonne("C", 2, 70, BandKolonne::Type::Valgliste);
        d = Kolonne("D", 2, 80);
        grid->SettTabell(tabell.get());
        Vis(vindu, *grid, {600, 200});
    }

    void TearDown() override { BandGrid::SettFeilvisning({}); }

    // Where keys go now: the open editor's focused part, or the grid.
    QWidget* Fokus() const {
        QWidget* fokus = QApplication::focusWidget();
        return fokus ? fokus : grid;
    }
    void Tast(Qt::Key tast, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(Fokus(), tast, mod);
    }
    void Skriv(const QString& tekst) { SkrivInn(grid, tekst); }

    void Klikk(int vistRad, const BandKolonne& kolonne) { KlikkCelle(*grid, vistRad, kolonne); }

    std::string Verdi(int rad, const char* felt) const {
        return tabell->VerdiTekst(rad, tabell->FeltIndeks(felt));
    }
    QString Vist(int vistRad, const BandKolonne& kolonne) const {
        return grid->model()->index(vistRad, kolonne.Indeks()).data().toString();
    }
};

} // namespace lumo::test
