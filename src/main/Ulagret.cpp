// The recovery copy: what the next save would write, kept beside the data file while there is
// work not saved, so that a crash or a lost power supply loses none of it.

#include "Hoved.h"

#include "BandGrid.h"
#include "Editorer.h"
#include "Filer.h"
#include "KarakterFelt.h"
#include "Rutiner.h"
#include "Tekstkoding.h"
#include "Ulagret.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

#include <charconv>
#include <chrono>

namespace lumo {

namespace {

// A whole number as a number field takes it.
bool ErHeltall(const std::string& tekst) {
    const std::string t = Trim(tekst);
    int32_t tall = 0;
    const char* slutt = t.data() + t.size();
    const char* start = t.data() + (!t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0);
    return start != slutt && std::from_chars(start, slutt, tall).ptr == slutt;
}

} // namespace

void TskjHoved::KoblUlagret() {
    ulagretSnart_ = new QTimer(this);
    ulagretSnart_->setSingleShot(true);
    ulagretSnart_->setInterval(5000);
    ulagretJevnlig_ = new QTimer(this);
    ulagretJevnlig_->setInterval(30000);
    for (QTimer* tidtaker : {ulagretSnart_, ulagretJevnlig_})
        connect(tidtaker, &QTimer::timeout, this, [this] { SkrivUlagret(); });
    ulagretJevnlig_->start();
    // A change: a step for undo, or a value into one of the sheets.
    auto endret = [this] {
        if (!ulagretSnart_->isActive())
            ulagretSnart_->start();
    };
    connect(Angrestakk, &QUndoStack::indexChanged, this, endret);
    for (BandGrid* ark : {dbgKarakter, MerknadGrid})
        connect(ark->model(), &QAbstractItemModel::dataChanged, this, endret);
}

const std::vector<std::string>& TskjHoved::UlagretLinjer() {
    std::vector<Ventende> karakterer;
    MemTable& rader = dxMemGrid;
    if (rader.Active()) {
        const int elevArFelt = rader.FeltIndeks("ElevArId");
        const int gjeldende = rader.RecNo();
        const BandKolonne* fokus = dbgKarakter->FokusKolonne();
        const bool panelEndret = cbMerknadEndret || edMerknadEndret || memMerknadEndret;
        for (const BandKolonne* kolonne : dbgKarakter->VisteKolonner()) {
            if (!ErKarakterKolonne(kolonne))
                continue;
            const int felt = rader.FeltIndeks(kolonne->Felt());
            const int32_t karakterId = KarakterIdFraFelt(kolonne->Felt());
            for (int rad = 0; rad < rader.RecordCount(); ++rad) {
                const int32_t elevArId = std::atoi(rader.VerdiTekst(rad, elevArFelt).c_str());
                std::string celle = rader.VerdiTekst(rad, felt);
                bool redigert = RedigerteKarakterer.count({elevArId, karakterId}) > 0;
                const bool her = rad == gjeldende && kolonne == fokus;
                std::optional<std::array<std::string, 4>> post;
                // Text still in the cell's editor counts as the edit will take it.
                std::optional<std::string> skrevet;
                if (her && dbgKarakter->EditorApen())
                    skrevet = GodtattKarakter(
                        kolonne->Felt(),
                        platform::Til1252(dbgKarakter->EditorTekst()).value_or(std::string()));
                if (skrevet && skrevet->empty()) {
                    karakterer.push_back({karakterId, elevArId, std::nullopt});
                    continue; // cleared, with its remarks
                }
                if (skrevet) {
                    celle = *skrevet;
                    redigert = true;
                }
                std::optional<Karakterpost> lagres =
                    KarakterSomLagres(karakterId, elevArId, celle, redigert);
                if (her && panelEndret) {
                    // The panel's texts are stored into the focused grade first.
                    if (!lagres)
                        lagres = Karakterpost{celle, {}, {}, {}};
                    lagres->merknadKode =
                        platform::Til1252(cbMerknad->currentText()).value_or(std::string());
                    lagres->merknad = platform::Til1252(edMerknad->text()).value_or(std::string());
                    lagres->lererMerknad =
                        platform::Til1252Linjer(memMerknad->toPlainText()).value_or(std::string());
                    if (Trim(celle).empty() && lagres->merknad.empty() &&
                        lagres->lererMerknad.empty())
                        lagres.reset();
                }
                if (lagres)
                    post = std::array<std::string, 4>{lagres->karakter, lagres->merknad,
                                                      lagres->merknadKode, lagres->lererMerknad};
                karakterer.push_back({karakterId, elevArId, std::move(post)});
            }
        }
    }

    std::vector<VentendeElevAr> elevAr;
    MemTable& ark = dxMemMerknadGrid;
    if (ark.Active()) {
        BandGrid* apent = MerknadGrid->EditorApen()    ? MerknadGrid
                          : ProsjektGrid->EditorApen() ? ProsjektGrid
                                                       : nullptr;
        const int gjeldende = ark.RecNo();
        const int id = ark.FeltIndeks("ElevArId");
        for (int rad = 0; rad < ark.RecordCount(); ++rad) {
            VentendeElevAr v;
            v.id = std::atoi(ark.VerdiTekst(rad, id).c_str());
            for (const auto& [arkfelt, felt] : {std::pair{"TermMerknad", "TermMerknad"},
                                                {"FravDager", "TermFravDager"},
                                                {"FravTimer", "TermFravTimer"},
                                                {"Permisjon", "Permisjon"},
                                                {"ProsjektOverordnet", "ProsjektOverordnet"},
                                                {"ProsjektDeltema", "ProsjektDeltema"}}) {
                std::string verdi = ark.VerdiTekst(rad, ark.FeltIndeks(arkfelt));
                const BandKolonne* kolonne = apent ? apent->FokusKolonne() : nullptr;
                if (rad == gjeldende && kolonne && kolonne->Felt() == arkfelt) {
                    const bool flere = kolonne->Redigering() == BandKolonne::Type::Flerlinje;
                    const QString tekst = apent->EditorTekst();
                    const auto skrevet =
                        flere ? platform::Til1252Linjer(tekst) : platform::Til1252(tekst);
                    const bool tall = std::string(arkfelt).find("Merknad") == std::string::npos &&
                                      std::string(arkfelt).rfind("Prosjekt", 0) != 0;
                    if (skrevet && (!tall || ErHeltall(*skrevet) || Trim(*skrevet).empty()))
                        verdi = tall && Trim(*skrevet).empty()
                                    ? "0"
                                    : (tall ? std::to_string(std::atoi(Trim(*skrevet).c_str()))
                                            : *skrevet);
                }
                v.felter.emplace_back(felt, std::move(verdi));
            }
            elevAr.push_back(std::move(v));
        }
    }
    // Composed where the last copy's lines were: no list of a whole school made anew each time.
    LagUlagretLinjer(DataLinjer, tabeller, karakterer, elevAr, ulagretLinjer_);
    return ulagretLinjer_;
}

void TskjHoved::SkrivUlagret() {
    // Only where the save could run as it stands: no dialog of its own open (the diploma
    // remarks are narrowed to one student-year there) and nothing for the teacher to answer.
    if (!DataEndret || QApplication::activeModalWidget() || ValgtElevArId != 0)
        return;
    // One copy at a time: a change while one is on its way to the disk is caught by the next.
    if (ulagretSkriving_.valid() &&
        ulagretSkriving_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        ulagretSnart_->start();
        return;
    }
    VentPaaUlagret();
    // Composed here, where the tables and sheets live; encoded and written, with the wait for
    // the disk, beside the teacher's work. The lines stay untouched until the write is done:
    // the next copy waits for it.
    const Linjer* linjer = &UlagretLinjer();
    const std::string sti = ProgramMappe + UlagretFilNavn;
    ulagretSkriving_ = std::async(std::launch::async, [this, linjer, sti] {
        std::string feil;
        try {
            SkrivLinjer(sti, *linjer);
        } catch (const std::exception& e) {
            feil = e.what();
        }
        QMetaObject::invokeMethod(
            this, [this, feil] { VisUlagretUtfall(feil); }, Qt::QueuedConnection);
    });
}

void TskjHoved::VentPaaUlagret() {
    if (ulagretSkriving_.valid())
        ulagretSkriving_.wait();
}

void TskjHoved::VisUlagretUtfall(const std::string& feil) {
    if (feil.empty()) {
        if (!ulagretFeil_.empty()) {
            ulagretFeil_.clear();
            statusBar()->clearMessage();
        }
        return;
    }
    // Said once, in the status line; the next change tries again.
    if (ulagretFeil_ != feil) {
        ulagretFeil_ = feil;
        statusBar()->showMessage(
            platform::TilQt("Det ulagrede arbeidet kunne ikke sikres: " + ulagretFeil_));
    }
}

void TskjHoved::FjernUlagret() {
    if (ulagretSnart_)
        ulagretSnart_->stop();
    // A copy still on its way would come back after the removal.
    VentPaaUlagret();
    platform::SlettFil(ProgramMappe + UlagretFilNavn);
}

} // namespace lumo
