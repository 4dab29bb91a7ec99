#include "Kommandoer.h"

#include "Feil.h"
#include "Filer.h"
#include "Filskriving.h"
#include "Rutiner.h"
#include "Startsjekk.h"
#include "Tegnkoding.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>

namespace lumo {

namespace {

std::string LesFil(const std::string& fil) {
    std::ifstream inn(fil, std::ios::binary);
    if (!inn)
        throw IOFeil("Cannot open file \"" + fil + "\": " + std::strerror(errno));
    std::string bytes((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>());
    if (inn.bad())
        throw IOFeil("Cannot read file \"" + fil + "\": " + std::strerror(errno));
    return bytes;
}

// Whole file or nothing, as the program saves.
void SkrivFil(const std::string& fil, const std::string& bytes) {
    const std::string feil = platform::SkrivHelFil(
        fil, [&](const platform::Skriv& skriv) { return skriv(bytes.data(), bytes.size()); });
    if (!feil.empty())
        throw IOFeil("Cannot write file \"" + fil + "\": " + feil);
}

// While a lock file lies beside the data, a running program may be saving it this moment:
// another write would undo the teacher's work or be undone by it, and the program's temporary
// file is no leftover.
void KreverUlaast(const std::string& sti) {
    const auto laas = std::filesystem::path(sti).parent_path() / "Lumo.las";
    if (platform::FilFinnes(laas.string()))
        throw IOFeil(laas.string() +
                     " exists: a Lumo program may be working on this data now, so nothing was "
                     "written (use --force if no Lumo program is running)");
}

} // namespace

void LastDatafil(const std::string& fil, Tabeller& t) {
    InitRutiner(24);
    OverforDatafil("I", fil);
    try {
        LesHodeverdier();
    } catch (const LumoFeil& e) {
        // Empty, unencoded or another kind of file altogether: its first bad value says little.
        if (HarHodenokkel(DataLinjer))
            throw;
        throw LumoFeil(fil +
                       " does not look like a Lumo data file (it has no header key such as "
                       "Navn= or BrukerId=): " +
                       e.what());
    }
    OpprettTabeller(t);
    try {
        LesTabeller(t);
    } catch (const LumoFeil& e) {
        // The place as the start-up names it, a missing section included.
        throw LumoFeil(TekstMedSted(e, t));
    }
}

int Dekod(const std::string& fil, std::ostream& ut) {
    const std::string tekst = Komplementer(LesFil(fil));
    ut.write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
    ut.flush();
    return 0;
}

int Enkod(const std::string& tekstfil, const std::string& utfil) {
    SkrivFil(utfil, Komplementer(LesFil(tekstfil)));
    return 0;
}

int Sjekk(const std::string& fil, std::ostream& ut, std::ostream& feil) {
    Tabeller t;
    LastDatafil(fil, t);

    // A missing section that is only read loads without complaint, but the program fails as soon
    // as it uses the table; the file is not usable, so say which ones.
    int funn = 0;
    for (const auto& [seksjon, tabell] : DataSeksjoner) {
        if (!(t.*tabell).Active()) {
            feil << "missing section " << seksjon << "\n";
            ++funn;
        }
    }
    // What the program itself refuses or fails on once the file has loaded.
    if (funn == 0)
        for (const std::string& linje : Startsjekk(t)) {
            feil << Cp1252TilUtf8(linje) << "\n";
            ++funn;
        }
    auto antall = [](const MemTable& m) {
        return m.Active() ? std::to_string(m.RecordCount()) : std::string("-");
    };
    auto linje = [&ut](const char* navn, const std::string& verdi) {
        ut << std::left << std::setw(18) << navn << Cp1252TilUtf8(verdi) << "\n";
    };
    linje("School:", FilInfo.Navn);
    linje("School year:", FilInfo.Skolear);
    linje("Term:", FilInfo.Termin);
    linje("Classes:", antall(t.memKlasse));
    linje("Students:", antall(t.memElev));
    linje("Student-years:", antall(t.memElevAr));
    linje("Subjects:", antall(t.memFag));
    linje("Grade kinds:", antall(t.memFagKarakter));
    linje("Pick-list values:", antall(t.memValgListe));
    linje("Grades:", antall(t.memElevKarakter));
    linje("Diploma remarks:", antall(t.memElevVitnemalMerknad) + " given, " +
                                  antall(t.memVitnemalmerknad) + " to choose from");
    return funn == 0 ? 0 : 1;
}

int SkrivOm(const std::string& fil, bool tving, std::ostream& ut) {
    const std::string sti = std::filesystem::absolute(fil).string();
    if (!tving)
        KreverUlaast(sti);
    Tabeller t;
    LastDatafil(fil, t);
    // The temporary files of saves that were killed before their rename.
    platform::RyddTempfiler(sti);
    if (std::filesystem::path(sti).filename() == DataFilNavn) {
        ProgramMappe = MappeAvProgramfil(sti);
        LagreData(t);
    } else {
        // Same composition and writer as the save, only aimed at another file name.
        LagreLinjer = LagLagreLinjer(DataLinjer, t);
        OverforDatafil("U", sti);
        DataLinjer = LagreLinjer;
    }
    ut << "rewrote " << fil << " (" << DataLinjer.size() << " lines)\n";
    return 0;
}

int Eksempel(const std::string& utfil, const SkoleValg& valg, std::ostream& ut) {
    SkrivEksempelskole(utfil, valg);
    Tabeller t;
    LastDatafil(utfil, t);
    ut << "wrote " << utfil << ": " << t.memKlasse.RecordCount() << " classes, "
       << t.memElev.RecordCount() << " students, " << t.memElevKarakter.RecordCount()
       << " grades\n";
    return 0;
}

} // namespace lumo
