/*
 * Runs the checks the program makes on a loaded data file before the teacher may work in it, and
 * collects one text line per failure. The version the file asks for is checked first; then the
 * grade-sheet fields are defined once into a scratch table, and each class's students are run
 * through the row builder on that table. A failed field definition ends the checks at once, since
 * no class can be built without the fields. The student and grade tables are narrowed by filter
 * lambdas that read local ids, so each id must be set before its table's Refilter call.
 */
#include "Startsjekk.h"

#include "Feil.h"
#include "Karaktertabell.h"
#include "Versjonsport.h"

namespace lumo {

namespace {

// The refusal on one line: its lines, blank ones dropped, joined by a blank.
std::string PaaEnLinje(const std::string& tekst) {
    std::string ut;
    for (const std::string& linje : DelLinjer(tekst)) {
        if (linje.empty())
            continue;
        // The blank goes only between kept lines, so "A\n\nB" gives "A B", with no leading or
        // doubled blank.
        if (!ut.empty())
            ut += ' ';
        ut += linje;
    }
    return ut;
}

// The classes whose grades the grade sheet cannot show, each with the first failure the
// teacher would see on choosing it.
void SjekkKlasser(Tabeller& t, MemTable& rader, std::vector<std::string>& feil) {
    MemTable& klasse = t.memKlasse;
    MemTable& elev = t.memElev;
    MemTable& karakter = t.memElevKarakter;
    int32_t klasseId = 0, elevArId = 0;
    // Both lambdas capture the ids by reference, so assigning klasseId or elevArId and then
    // calling Refilter moves that table to the current class or student.
    elev.SetFilterKey("KlasseId", [&klasseId] { return klasseId; });
    karakter.SetFilterKey("ElevArId", [&elevArId] { return elevArId; });
    elev.SetFiltered(true);
    karakter.SetFiltered(true);
    KarakterRadBygger bygger(rader, karakter);
    for (klasse.First(); !klasse.Eof(); klasse.Next()) {
        klasseId = klasse.AsInteger("Id");
        elev.Refilter();
        // Closing and reopening empties the rows, so each class starts with none and a failed
        // class leaves nothing behind for the next.
        rader.Close();
        rader.Open();
        // The try wraps the whole student loop: only the first failing student of a class is
        // recorded, the rest of that class are skipped, and checking goes on with the next class.
        try {
            for (elev.First(); !elev.Eof(); elev.Next()) {
                elevArId = elev.AsInteger("Id");
                karakter.Refilter();
                bygger.LeggTil(elev);
            }
        } catch (const LumoFeil& e) {
            if (rader.IsEditing())
                rader.Cancel();
            feil.push_back("class " + klasse.AsString("KlasseNavn") + ", student " +
                           elev.AsString("Navn") + ": " + e.MedSted());
        }
    }
    elev.SetFiltered(false);
    karakter.SetFiltered(false);
}

} // namespace

std::vector<std::string> Startsjekk(Tabeller& t) {
    std::vector<std::string> feil;
    // Any outcome other than Godtatt adds a line naming the requested version, with the refusal
    // text joined onto one line.
    const Versjonsutfall utfall = SjekkVersjon(FilInfo.KreverVersjon);
    if (utfall != Versjonsutfall::Godtatt)
        feil.push_back("KreverVersjon=" + FilInfo.KreverVersjon + ": " +
                       PaaEnLinje(Versjonsmelding(utfall)));

    MemTable rader("dxMemGrid");
    try {
        DefinerKarakterFelter(rader, t.memFag, t.memFagKarakter);
    } catch (const LumoFeil& e) {
        feil.push_back("grade sheet: " + e.MedSted());
        return feil;
    }
    SjekkKlasser(t, rader, feil);
    return feil;
}

} // namespace lumo
