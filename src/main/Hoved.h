#pragma once

#include "Tabeller.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QToolBar;
class QTimer;
class QUndoStack;
class QToolButton;

namespace lumo {

class BandGrid;
class BandKolonne;
class MerknadPanel;
struct Vitnemalendring;

// Where the teacher made a change: the class, the page, the student-year and the sheet's field.
// Undo and redo show it there.
struct Endringssted {
    int32_t klasseId = 0;
    QWidget* side = nullptr;
    int32_t elevArId = 0;
    std::string felt;
};

// A grade record as the grade table holds it, its remarks included.
struct Karakterpost {
    std::string karakter;
    std::string merknadKode;
    std::string merknad;
    std::string lererMerknad;
    bool operator==(const Karakterpost&) const = default;
};

// The main window after sign-on: tool bar with save, remark panel and help buttons, the class
// box and the information line; below it the pages "Karakter", "Prosjekt" and "Merknad". It
// owns the data tables, so every sheet reaches the data through it. Its handlers are spread
// over src/main (window, class choice, grade sheet) and src/remarks (remark panel, remark and
// project sheets).
class TskjHoved : public QMainWindow {
    Q_OBJECT
public:
    // `vedAvslutning` is what the builder wants done once an orderly close has saved the data,
    // just before the program ends; start-up gives its lock back there. Without it, the window
    // just closes.
    explicit TskjHoved(std::function<void()> vedAvslutning = {});
    ~TskjHoved() override;

    Tabeller tabeller;
    // The grade sheet's own table: one row per student of the class shown.
    MemTable dxMemGrid{"dxMemGrid"};
    // The term remark sheet's own table, one row per student-year of the class shown; the
    // remark page and the project page both show it, so they share their rows and current row.
    MemTable dxMemMerknadGrid{"dxMemMerknadGrid"};

    QToolBar* ToolBar1;
    QToolButton* tbtnLagre;
    QToolButton* tbtnVisMerknad;
    QToolButton* tbtnHjelp;
    QToolButton* tbtnSkrivUt = nullptr;
    QLabel* lblKlasse;
    QComboBox* cbKlasse;
    QLabel* lblInfo;

    QTabWidget* pgSider;
    QWidget* tabKarakter;
    QWidget* tabProsjekt;
    QWidget* tabMerknad;
    QSplitter* Splitter1;
    BandGrid* dbgKarakter;
    // The grade remark panel under the grade sheet (src/remarks) and its controls.
    MerknadPanel* panelMerknad;
    QWidget* panelMerknadVitnemal;
    QWidget* panelMerknadKarUtskr;
    QComboBox* cbMerknad;
    QLineEdit* edMerknad;
    QPlainTextEdit* memMerknad;
    BandGrid* ProsjektGrid;
    BandGrid* MerknadGrid;
    // The remark sheet's composed diploma remarks and its term remark.
    BandKolonne* colMerknad = nullptr;
    BandKolonne* colTermMerknad = nullptr;

    // The window (Hoved.cpp).
    void FormCreate();
    void FormShow();
    void FormKeyDown(uint16_t tast);
    void tbtnLagreClick();
    void tbtnVisMerknadClick();
    void tbtnHjelpClick();
    void pgSiderChange();
    void ByttFlipp(uint16_t tast);
    // The shown page of the shown class to the printer, or as a PDF file (UtskriftKobling.cpp).
    void tbtnSkrivUtClick();
    void LagrePdf();

    // Shutdown (Avslutning.cpp): stores the sheets, saves when data changed, runs what the
    // builder handed over for the close and ends the program. An error leaves everything as it
    // was and is passed on. False, with nothing done, when a sheet refused the text still in
    // its cell editor.
    bool AvsluttProgram();
    // Ends a cell edit still open on any sheet, as leaving the cell would. False when the sheet
    // refused the text: it has said why, and the editor stays open on its cell to be mended.
    bool AvsluttArkRedigering();

    // Form-level keys (Hurtigtast.cpp).
    void Hurtigtast(uint16_t tast);

    // Record filters (Filtre.cpp). The filter values are in Filterverdier.h.
    void KoblFiltre();
    bool memFagKarakterFilterRecord(const RadVisning& post) const;
    // Re-apply a table's filter after its filter value changed.
    void FiltrerElev();
    void FiltrerFagKarakter();
    void FiltrerElevKarakter();
    void FiltrerValgListe();
    // The pick list of one grade kind: memFagKarakter narrowed to the kind, memValgListe to
    // its list.
    void VelgValgliste(int32_t karakterId);

    // Class choice (KlasseValg.cpp, FagKolonner.cpp).
    void FyllKlasseListe();
    void cbKlasseChange();
    void VisKlasse(int32_t klasseId);
    void TilpassMerknadPanel(int32_t klasseId);
    void VisFagKolonner(int32_t klasseId);

    // Grade sheet (KarakterArk.cpp, KarakterRader.cpp, KarakterLagring.cpp).
    void DefinerKarakterGrid();
    void ByggKarakterKolonner();
    void FyllKarakterGrid(int32_t klasseId);
    void dbgKarakterCustomDrawCell(int rad, const BandKolonne& kolonne, QColor& bakgrunn) const;
    void LagreKaraktererTilMinnetabell();
    // The grade cells of the shown class whose edit the teacher ended and the sheet took, as
    // (ElevArId, grade kind): they reach the grade table as they stand, whatever the stored
    // grade was. Emptied when the sheet is refilled or stored.
    std::set<std::pair<int32_t, int32_t>> RedigerteKarakterer;

    // Grade entry (KarakterRedigering.cpp) and the grade sheet's keys (KarakterTaster.cpp).
    void dbgKarakterEdited();
    // The grade stored for a text typed into the grade field `felt`: the pick list's value in
    // its own form, the text itself where the column takes free text, an empty text for a
    // blank one (the grade is cleared); nothing where the list refuses it.
    std::optional<std::string> GodtattKarakter(const std::string& felt,
                                               const std::string& tekst) const;
    void KarakterColumnCloseUp(QString& verdi, bool& godta);
    void dbgKarakterChangeColumn();
    void VisKarakterCelle();
    void dxMemGridAfterScroll(MemTable& tabell);
    void SlettKarakter();
    // True when the key is consumed.
    bool dbgKarakterKeyDown(uint16_t tast);

    // Grade remark panel (src/remarks/MerknadPanelHandlere.cpp).
    void FyllCBMerknad();
    void VisMerknad(int32_t karakterId, int32_t elevArId);
    void cbMerknadEnter();
    void edMerknadEnter();
    void memMerknadEnter();
    void cbMerknadChange();
    void edMerknadChange();
    void memMerknadChange();
    void edMerknadExit();
    // Set while the panel is refilled for the current grade, so that the refill marks nothing.
    bool ViserMerknad = false;
    // What the teacher changed in the panel since it was last stored: 0 or 1 per control.
    int cbMerknadEndret = 0;
    int edMerknadEndret = 0;
    int memMerknadEndret = 0;

    // Undo and redo of the teacher's changes (Angring.cpp), newest first, back to the start.
    QUndoStack* Angrestakk;
    // Ctrl+Z and Ctrl+Y: a cell edit still open or remark panel text not yet stored is ended
    // first, as a change of its own.
    void Angre();
    void GjorOm();
    // A cell edit still open and remark panel text not yet stored, each made a change of its
    // own; false when a sheet refused the text in its editor.
    bool AvsluttVentendeEndringer();
    // Takes a change that has just been made: `bruk(true)` puts the data tables as they were
    // before it, `bruk(false)` as after. Nothing is taken while undo or redo itself works.
    void RegistrerEndring(const QString& tekst, Endringssted sted,
                          std::function<void(bool foer)> bruk);
    // Undo and redo: the place's class is shown (its sheets stored on the way), the change is
    // put into the tables, the sheets are refilled from them and the place becomes current.
    void BrukEndring(const Endringssted& sted, const std::function<void()>& endre);
    // What the grade table will hold for a grade once the grade sheet is stored, with the
    // cell's text and whether the teacher edited it; nothing where there will be no record.
    std::optional<Karakterpost> KarakterSomLagres(int32_t karakterId, int32_t elevArId,
                                                  const std::string& celle, bool redigert);
    // A grade's change from `foer` to `etter`, on the focused cell of the grade sheet; `plass`
    // is the record's place in the grade table before, for putting a removed one back.
    void RegistrerKarakter(int32_t karakterId, int32_t elevArId, std::optional<Karakterpost> foer,
                           std::optional<Karakterpost> etter, int plass);
    // A field of the remark sheet changed from `foer` to `etter` on the page `side`.
    void RegistrerElevAr(QWidget* side, int32_t elevArId, const std::string& felt, std::string foer,
                         std::string etter);
    // A change the diploma remark dialog made.
    void RegistrerVitnemal(int32_t elevArId, const Vitnemalendring& endring);

    // What is still empty (TommeKarakterer.cpp): the status line's count of the shown class's
    // empty grade cells, brought up to date once the sheet has settled after a change, and
    // Ctrl+G to the next empty grade cell, row by row as shown, round from the end.
    QLabel* lblTomme;
    void TelTommeKarakterer();
    void NesteTommeKarakter();

    // The recovery copy (Ulagret.cpp): while DataEndret is set, what the next save would
    // write is kept in Lumo-ulagret.dat beside the data file, a few seconds after a change and
    // at least every half minute, while the program is idle, without touching the sheets, an
    // open editor or DataEndret. A failure is said once in the status line and tried again.
    // A successful save and an orderly close remove it.
    void SkrivUlagret();
    void FjernUlagret();
    // Waits for a copy on its way to the disk.
    void VentPaaUlagret();
    void VisUlagretUtfall(const std::string& feil);
    // What the next save would write, the sheets' values and an open editor's text included.
    const std::vector<std::string>& UlagretLinjer();

    // Writing the tables into the data file (Datalagring.cpp), for the save button and the close.
    // A data file another program changed since it was read or written is not written over
    // without the teacher's Ja (Nei is the default), and then only once it is kept as
    // Lumo-endret-<date>.dat. False when nothing was written.
    bool LagreDatafil();
    bool SkrivOverEndretFil();
    // Before the first save of the run: the data file as the program found it is kept as
    // Lumo-forrige.dat. A failure is said in the status line and does not stop the save.
    void TaVarePaaForrige();

    // Term remark sheet (src/remarks/MerknadArk.cpp, MerknadTaster.cpp).
    void DefinerMerknadGrid();
    void ByggMerknadKolonner();
    void FyllMerknadGrid(int32_t klasseId);
    // The student-year's diploma remarks as one text, a line per remark.
    std::string HentVitnemalMerknader(MemTable& tabell, int32_t elevArId);
    void MerknadGridEdited();
    // True when the key is consumed.
    bool MerknadGridKeyDown(uint16_t tast);
    void MerknadGridDblClick();
    // Project sheet (src/remarks/ProsjektArk.cpp).
    void ByggProsjektKolonner();
    void ProsjektGridEdited();
    bool ProsjektGridKeyDown(uint16_t tast);
    // The remark sheet into the student-year table (src/remarks/MerknadLagring.cpp).
    void LagreMerknaderTilMinnetabell();

protected:
    void showEvent(QShowEvent* hendelse) override;
    void closeEvent(QCloseEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void ByggVindu();
    void KoblKarakterArk();
    void KoblMerknadPanel();
    void KoblUtskrift();
    // Re-apply the student-year and diploma remark filters after their values changed.
    void FiltrerElevAr();
    void FiltrerVitnemalMerknad();
    BandGrid* AktivtArk() const;
    // The grade kind of the grade sheet's focused column; 0 when it is not a grade column.
    int32_t FokusKarakterId() const;
    // Switches the remark panel on for the focused grade cell, or off and empty where there
    // is none; true when there is one.
    bool VisPanelForKarakter();
    bool KodeboksVises() const;

    std::function<void()> vedAvslutning_;
    bool angrer_ = false;                    // undo or redo is at work
    bool tommeVenter_ = false;               // a count of the empty grade cells is on its way
    QTimer* ulagretSnart_ = nullptr;         // a few seconds after a change
    QTimer* ulagretJevnlig_ = nullptr;       // every half minute
    std::string ulagretFeil_;                // the failure last said, until a copy is written
    bool forrigeTatt_ = false;               // the data file as it was is kept
    std::vector<std::string> ulagretLinjer_; // the last copy's lines, their room kept
    std::future<void> ulagretSkriving_;      // the copy being written
    void KoblUlagret();
};

// True for a class of this level in its leaving term: level 10 in the spring term ("V").
bool Avgangstermin(int32_t klassetrinn);

// The one main window; null until sign-on has built it.
extern TskjHoved* skjHoved;

} // namespace lumo
