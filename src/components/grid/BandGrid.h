#pragma once

#include "BandKolonne.h"

#include <QPointer>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace lumo {

class MemTable;
struct FeltDef;
class BandGridModell;
class BandSortering;
class BandHode;
class BandDelegat;
class FrossenVisning;
class ValgEditor;

// A grid of columns grouped in bands over the records of a MemTable.
//
// Bands: a row of band captions stands above the single row of column captions; each band is
// a run of columns with a caption, a minimum width, and can be hidden. The first band can be
// fixed at the left while the rest scrolls sideways; a band of two lines stacks its columns
// on two lines of one row. Columns are bound to fields by name and kept in the order they
// were created; their order on screen follows the bands and each column's place in its band.
//
// The current row of the grid and the table's cursor follow each other. Editing a cell writes
// into the table when the edit ends (Enter, Tab, another cell, a choice from a list, or
// AvsluttRedigering), then runs VedRedigert with the record still open for change; the grid
// posts it afterwards unless the handler posted or cancelled it.
class BandGrid : public QTableView {
    Q_OBJECT
public:
    explicit BandGrid(QWidget* forelder = nullptr);
    ~BandGrid() override;

    // ---- The table ----
    // The grid listens to the table from here on. Either may go first: a table that is
    // destroyed unbinds its grids (as SettTabell(nullptr), an open edit dropped), and a grid
    // that is destroyed stops listening. Several grids may show one table.
    void SettTabell(MemTable* tabell);
    MemTable* Tabell() const { return tabell_; }
    // Pauses and resumes the display through the table (DisableControls/EnableControls).
    // Calls nest; an extra resume is ignored. The grid paints again, and shows the table
    // once, when its own last resume and every other pause of the table have ended, so grids
    // sharing a table may resume in any order.
    void StoppOppdatering();
    void FortsettOppdatering();

    // ---- Bands ----
    // Band 0 always exists. LeggTilBand gives the new band's number.
    int AntallBand() const { return static_cast<int>(band_.size()); }
    int LeggTilBand(const QString& tekst = {}, int minBredde = 0);
    QString BandTekst(int band) const;
    void SettBandTekst(int band, const QString& tekst);
    int BandMinBredde(int band) const;
    void SettBandMinBredde(int band, int piksler);
    bool BandSynlig(int band) const;
    void SettBandSynlig(int band, bool synlig);
    int BandLinjer(int band) const;
    void SettBandLinjer(int band, int linjer); // 1 or 2
    // The band's width on screen: its shown columns together. Setting it scales the widths of
    // the band's shown columns to share it, none below its minimum and the band not below its
    // own; where the grid fills its width, that scaling follows (see SettFyllBredde). The user
    // resizes a band by dragging its caption's right edge, with the same limits.
    int BandBredde(int band) const;
    void SettBandBredde(int band, int piksler);
    bool ForsteBandFast() const { return forsteFast_; }
    void SettForsteBandFast(bool fast);
    bool VisBandTekster() const { return visBandTekster_; }
    void SettVisBandTekster(bool vis);

    // ---- Columns ----
    // A new column goes last in band 0.
    BandKolonne* LeggTilKolonne(BandKolonne::Type type = BandKolonne::Type::Tekst);
    void FjernKolonner();
    int AntallKolonner() const { return static_cast<int>(kolonner_.size()); }
    BandKolonne* Kolonne(int indeks) const;
    // The first column bound to the field, letter case ignored; nullptr when none is.
    BandKolonne* FinnKolonne(std::string_view felt) const;
    // The columns on screen, left to right (in a band of two lines: upper, then the one
    // under it). Shown positions count in this list.
    std::vector<BandKolonne*> VisteKolonner() const;

    // ---- Focus ----
    BandKolonne* FokusKolonne() const;
    int FokusPosisjon() const;            // -1 when the focused column is not shown
    void SettFokusPosisjon(int posisjon); // ignored out of range
    void SettFokusKolonne(BandKolonne* kolonne);
    int VistRad() const; // the current row as shown (sorted), -1 when none
    int AntallRader() const;
    // Makes the row at that place as shown current, in the focused column; ignored out of
    // range. The table's cursor follows.
    void SettVistRad(int rad);

    // ---- Editing ----
    bool EditorApen() const { return editor_ != nullptr; }
    QWidget* Editor() const { return editor_; } // the open editor, nullptr when none
    void AapneEditor();                         // on the focused cell
    // Writes the open editor's text into the table and closes it. False when the table
    // refused the text; the editor then stays open.
    bool AvsluttRedigering();
    void AvbrytRedigering(); // closes the editor, nothing written
    QString EditorTekst() const;
    // The column of the open editor, nullptr when none is open.
    BandKolonne* RedigertKolonne() const { return editor_ ? editorKolonne_ : nullptr; }
    // While held, an open editor that loses the focus to another window (a dialog over the
    // grid) stays open with its text unwritten. Calls nest; each hold needs its release.
    void HoldRedigering() { ++holdt_; }
    void SlippRedigering() { holdt_ = std::max(0, holdt_ - 1); }
    int EditorMarkor() const;
    QString EditorMarkertTekst() const;
    bool EditorPaaForsteLinje() const;
    bool EditorPaaSisteLinje() const;
    // While VedRedigert runs: the edited cell's value before the edit.
    const std::string& VerdiForRedigering() const { return forrigeVerdi_; }

    // ---- Looks and behaviour ----
    int RadHoyde() const { return radHoyde_; }
    void SettRadHoyde(int piksler); // every row this high; 0: from the font
    void SettFetCelleTekst(bool fet);
    void SettRadLinjeBredde(int piksler); // thickness of the line under each row
    void SettLinjeFarge(const QColor& farge);
    void SettTomFlateFarge(const QColor& farge); // the area beyond the cells
    // Scale the columns to fill the width, not below their minimums. A column or band the user
    // resizes then shows as wide as dragged, and the columns after it give or take the
    // difference (those before it, for the last).
    void SettFyllBredde(bool fyll);
    bool FyllBredde() const { return fyllBredde_; }
    void SettRedigerVedKlikk(bool rediger);
    // A text the user typed counts as a change even where it reads as the cell did: for cells
    // that may show less than the value they stand for. Otherwise an unchanged text is no edit.
    void SettSkrevetErEndring(bool skrevet) { skrevetErEndring_ = skrevet; }
    void SettSorterbar(bool sorterbar); // sorting by header clicks
    // Whole rows: the current row is selected and drawn across every column, no cell can be
    // edited, and Up, Down, PageUp and PageDown move from row to row (a band of two lines
    // moves as one). For lists to choose a row from.
    void SettHeleRader(bool hele);
    bool HeleRader() const { return heleRader_; }

    // ---- Sorting (of the rows on screen; the table keeps its order) ----
    void Sorter(BandKolonne* kolonne, Qt::SortOrder rekkefolge, bool leggTil = false);
    void FjernSortering();
    std::vector<std::pair<BandKolonne*, Qt::SortOrder>> Sortering() const;

    // Lays the grid out after changes to bands and columns now; otherwise this happens once
    // the event loop runs, or when something needs the layout.
    void OppdaterOppsett();

    // Where a cell is on screen: the widget that shows the column (the fixed part or the
    // scrolling part) and the cell's rectangle in it.
    QWidget* CelleFlate(const BandKolonne& kolonne) const;
    QRect CelleRekt(int vistRad, const BandKolonne& kolonne) const;

    // What a cell shows now, for reading the sheet outside the grid: the open editor's text in
    // the edited cell, else the value as the grid shows it (lines separated by line feeds).
    QString CelleTekst(int vistRad, const BandKolonne& kolonne) const;
    // The cell's background as the grid paints it unselected: the column's colour, or the
    // grid's base colour, after the draw handler.
    QColor CelleFarge(int vistRad, const BandKolonne& kolonne) const;

    BandGridModell* Modell() const { return modell_; }
    BandHode* Hode() const;
    BandHode* FastHode() const;
    QTableView* FastDel() const;

    // ---- Handlers ----
    // Every key press, before the grid and before an open editor; true consumes it.
    std::function<bool(QKeyEvent& tast)> VedTast;
    // For each cell as it is drawn; may change the background. `rad` is the record's place
    // in the table.
    std::function<void(int rad, const BandKolonne& kolonne, QColor& bakgrunn)> VedTegnCelle;
    // An edit ended and its text was written; the record is still open for change.
    std::function<void()> VedRedigert;
    std::function<void()> VedFokusKolonneEndret;
    // A double click on a cell, after the click made it the current one.
    std::function<void()> VedDobbeltklikk;

    // How every grid shows an error raised by a handler or by the table (the error's text).
    // Without one, a message box.
    static void SettFeilvisning(std::function<void(const QString& tekst)> visning);

    void scrollTo(const QModelIndex& indeks, ScrollHint hint = EnsureVisible) override;
    void keyboardSearch(const QString& tekst) override;

protected:
    bool event(QEvent* hendelse) override;
    bool viewportEvent(QEvent* hendelse) override;
    void keyPressEvent(QKeyEvent* hendelse) override;
    void mousePressEvent(QMouseEvent* hendelse) override;
    void mouseReleaseEvent(QMouseEvent* hendelse) override;
    void resizeEvent(QResizeEvent* hendelse) override;
    void showEvent(QShowEvent* hendelse) override;
    void changeEvent(QEvent* hendelse) override;
    void currentChanged(const QModelIndex& ny, const QModelIndex& forrige) override;
    bool edit(const QModelIndex& indeks, EditTrigger utloser, QEvent* hendelse) override;
    void updateGeometries() override;

private:
    friend class BandKolonne;
    friend class BandHode;
    friend class BandDelegat;
    friend class FrossenVisning;

    struct Band {
        QString tekst;
        int minBredde = 0;
        bool synlig = true;
        int linjer = 1;
        std::vector<BandKolonne*> kolonner; // in their order within the band
    };

    // Called by the columns.
    void KolonneEndret();
    void FeltEndret();
    void FlyttTilBand(BandKolonne& kolonne, int band);
    int PlassIBand(const BandKolonne& kolonne) const;
    void FlyttIBand(BandKolonne& kolonne, int plass);

    // The table's display pause and its going.
    void OppdaterTegning();
    void TabellBorte();

    // Layout: which columns are on screen and where.
    void Endret();
    void Beregn() const;
    bool Vises(const BandKolonne& kolonne) const;
    int Barer(int kolonne) const; // the view column that shows it, -1 when none
    int Nedre(int kolonne) const; // the column under it in a band of two lines, -1
    std::vector<int> Bredder(bool fyll = true) const;
    void BrukBredder();
    std::vector<int> BandBarere(int band) const; // the band's columns that stand on screen
    int MinstBredde(int barer) const;            // of both columns in a band of two lines
    void SettBarerBredde(int barer, int bredde);
    void SkalerBredder(const std::vector<int>& barere, int piksler);
    void FrysBredder(); // every shown column given the width it shows
    void GiResten(const std::vector<int>& barere, int piksler);
    void BegynnDraBand(int band); // called by the header
    void DraBand(int band, int piksler);
    void OppdaterFastDel();
    int FastBredde() const { return fastBredde_; }
    bool ErFast(int kolonne) const;

    // Focus, cursor and navigation.
    int Fokus() const; // the focused column, or the first on screen when none is yet
    void SettAktivCelle(int vistRad, int kolonne);
    void Flytt(int retning);
    bool FlyttLinje(int retning);
    int MalKolonne(const QModelIndex& indeks) const;
    int KolonneVed(const QAbstractItemView& visning, const QPoint& punkt) const;
    void ForTrykk(const QAbstractItemView& visning, const QPoint& punkt);
    void EtterTrykk(const QAbstractItemView& visning, const QPoint& punkt);
    void TabellMarkorFlyttet();
    void EtterNullstilling();
    bool KanRedigere(const QModelIndex& indeks) const;
    // How the current cell is selected: the cell, or its whole row.
    QItemSelectionModel::SelectionFlags Utvalg() const;

    // Editors.
    void EditorApnet(QWidget* editor, BandKolonne& kolonne, BandDelegat& delegat);
    void EditorLukket(QWidget* editor);
    BandKolonne* EditorKolonne(const QWidget* editor) const;
    bool EditorTast(QWidget* editor, QKeyEvent& tast);
    void SkrivFraEditor(QWidget* editor, const QModelIndex& indeks);
    // The definition of the column's field in the table; nullptr when there is none.
    const FeltDef* Feltdef(const BandKolonne& kolonne) const;
    bool ErTallfelt(const BandKolonne& kolonne) const;
    // The most characters the column's field holds; 0 for no limit.
    int MaksLengde(const BandKolonne& kolonne) const;
    void ValgLukket(ValgEditor* editor, int valg);
    bool EditorHarFokus() const;

    // Header clicks.
    void HodeKlikket(int kolonne, bool leggTil);

    // Handlers, with errors shown instead of thrown into Qt.
    bool KjorTastekrok(QKeyEvent& tast);
    void KjorTegnekrok(int rad, const BandKolonne& kolonne, QColor& bakgrunn) const;
    void Varsle(const std::function<void()>& handler);
    void MeldFeil(const QString& tekst);

    MemTable* tabell_ = nullptr;
    int stopp_ = 0; // StoppOppdatering calls not yet resumed
    std::vector<std::unique_ptr<BandKolonne>> kolonner_;
    std::vector<Band> band_;
    BandGridModell* modell_;
    BandSortering* sortering_;
    BandDelegat* delegat_;
    FrossenVisning* fast_;
    BandDelegat* fastDelegat_;

    bool forsteFast_ = false;
    bool visBandTekster_ = true;
    int radHoyde_ = 0;
    bool radHoydeGitt_ = false; // else it follows the font
    bool fetCelleTekst_ = false;
    int radLinjeBredde_ = 1;
    bool fyllBredde_ = false;
    bool redigerVedKlikk_ = false;
    bool skrevetErEndring_ = false;
    bool sorterbar_ = true;
    bool heleRader_ = false;

    // Layout worked out from bands and columns (see Beregn).
    mutable bool beregnet_ = false;
    mutable std::vector<BandKolonne*> viste_;
    mutable std::vector<int> barer_;
    mutable std::vector<int> nedre_;
    mutable std::vector<int> rekkefolge_; // every column, in screen order
    bool utleggPlanlagt_ = false;
    bool utleggSkittent_ = false;
    bool iUtlegg_ = false;
    int fastBredde_ = 0;
    std::vector<int> draBredder_; // the dragged band's column widths when the drag began

    int fokus_ = -1;           // the focused column
    int onsketFokus_ = -1;     // the column a pending move of the current cell aims at
    bool skriver_ = false;     // an edit is being written into the table
    bool videresendt_ = false; // the key that opened an editor is handed on to it
    bool feilet_ = false;
    bool viserFeil_ = false;
    int holdt_ = 0; // HoldRedigering calls not yet released
    mutable bool tegnefeilVenter_ = false;

    std::string forrigeVerdi_;
    QPointer<QWidget> editor_;
    BandKolonne* editorKolonne_ = nullptr;
    BandDelegat* editorDelegat_ = nullptr;
};

} // namespace lumo
