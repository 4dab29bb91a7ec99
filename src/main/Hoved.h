#pragma once

#include "Tabeller.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <string>

class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace lumo {

class BandGrid;
class BandKolonne;
class MerknadPanel;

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
    // was and is passed on.
    void AvsluttProgram();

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

    // Grade entry (KarakterRedigering.cpp) and the grade sheet's keys (KarakterTaster.cpp).
    void dbgKarakterEdited();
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
    bool KodeboksVises() const;

    std::function<void()> vedAvslutning_;
};

// True for a class of this level in its leaving term: level 10 in the spring term ("V").
bool Avgangstermin(int32_t klassetrinn);

// The one main window; null until sign-on has built it.
extern TskjHoved* skjHoved;

} // namespace lumo
