#pragma once

#include "Tabeller.h"

#include <QMainWindow>

#include <cstdint>

class QComboBox;
class QLabel;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace lumo {

// The main window after sign-on: tool bar with save, remark panel and help buttons, the class
// box and the information line; below it the pages "Karakter", "Prosjekt" and "Merknad". It
// owns the data tables, so every sheet reaches the data through it. Its handlers are spread
// over src/main (window, class choice, grade sheet) and src/remarks (remark panel, remark and
// project sheets).
class TskjHoved : public QMainWindow {
    Q_OBJECT
public:
    TskjHoved();
    ~TskjHoved() override;

    Tabeller tabeller;

    QToolBar* ToolBar1;
    QToolButton* tbtnLagre;
    QToolButton* tbtnVisMerknad;
    QToolButton* tbtnHjelp;
    QLabel* lblKlasse;
    QComboBox* cbKlasse;
    QLabel* lblInfo;

    QTabWidget* pgSider;
    QWidget* tabKarakter;
    QWidget* tabProsjekt;
    QWidget* tabMerknad;
    QSplitter* Splitter1;
    QWidget* dbgKarakter;
    QWidget* panelMerknad;
    QWidget* panelMerknadVitnemal;
    QWidget* panelMerknadKarUtskr;
    QWidget* ProsjektGrid;
    QWidget* MerknadGrid;

    // The window (Hoved.cpp).
    void FormCreate();
    void FormShow();
    void FormKeyDown(uint16_t tast);
    void tbtnLagreClick();
    void tbtnVisMerknadClick();
    void tbtnHjelpClick();
    void pgSiderChange();
    void ByttFlipp(uint16_t tast);

    // Shutdown (Avslutning.cpp): stores the sheets, saves when data changed, gives the lock
    // back and ends the program. An error leaves everything as it was and is passed on.
    void AvsluttProgram();

    // Form-level keys (Hurtigtast.cpp).
    void Hurtigtast(uint16_t tast);

    // Class choice (KlasseValg.cpp).
    void FyllKlasseListe();
    void cbKlasseChange();

    // Grade sheet (KarakterArk.cpp, KarakterLagring.cpp).
    void DefinerKarakterGrid();
    void ByggKarakterKolonner();
    void LagreKaraktererTilMinnetabell();

    // Remark panel, remark and project sheets (src/remarks).
    void FyllCBMerknad();
    void DefinerMerknadGrid();
    void ByggMerknadKolonner();
    void ByggProsjektKolonner();
    void LagreMerknaderTilMinnetabell();

protected:
    void showEvent(QShowEvent* hendelse) override;
    void closeEvent(QCloseEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void ByggVindu();
    QWidget* AktivtArk() const;
};

// The one main window; null until sign-on has built it.
extern TskjHoved* skjHoved;

} // namespace lumo
