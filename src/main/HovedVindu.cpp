// Layout of the main window.

#include "Hoved.h"

#include "BandGrid.h"
#include "Grense.h"
#include "Meldinger.h"
#include "MerknadPanel.h"
#include "Tekstkoding.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace lumo {

namespace {

// A separator of the given width.
void Mellomrom(QToolBar* verktoy, int bredde) {
    // The spacer has no content of its own; its fixed width alone makes the gap, and the toolbar
    // owns it as its parent.
    auto* rom = new QWidget(verktoy);
    rom->setFixedWidth(bredde);
    verktoy->addWidget(rom);
}

// The icon comes from the toolbar's current style, so it follows the platform theme. The button is
// returned so that the caller can keep it and connect its click.
QToolButton* Knapp(QToolBar* verktoy, QStyle::StandardPixmap bilde, const QString& hjelp) {
    auto* knapp = new QToolButton(verktoy);
    knapp->setIcon(verktoy->style()->standardIcon(bilde));
    knapp->setToolTip(hjelp);
    knapp->setAutoRaise(true);
    verktoy->addWidget(knapp);
    return knapp;
}

// With zero margins, the single child fills the tab page to its edges. The page is returned so
// that the call can go straight into addTab.
QWidget* FyllSide(QWidget* side, QWidget* innhold) {
    auto* oppsett = new QVBoxLayout(side);
    oppsett->setContentsMargins(0, 0, 0, 0);
    oppsett->addWidget(innhold);
    return side;
}

} // namespace

void TskjHoved::ByggVindu() {
    QFont grunn(QStringLiteral("MS Sans Serif"));
    grunn.setPixelSize(11);
    setFont(grunn);
    // The window is resized before it is moved, because the centring uses rect() and needs the
    // final size: the 848×622 window's centre is placed on the centre of the primary screen's
    // available area. With no primary screen, the window stays where Qt puts it.
    resize(848, 622);
    if (const QScreen* skjerm = QGuiApplication::primaryScreen())
        move(skjerm->availableGeometry().center() - rect().center());

    ToolBar1 = new QToolBar(this);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(28);
    ToolBar1->setIconSize(QSize(16, 16));
    // Hiding the toggle action keeps the toolbar out of the window's context menu, so the user
    // cannot switch it off.
    ToolBar1->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    Mellomrom(ToolBar1, 3);
    tbtnLagre = Knapp(ToolBar1, QStyle::SP_DialogSaveButton, QStringLiteral("Lagre data til fil"));
    Mellomrom(ToolBar1, 8);
    tbtnVisMerknad = Knapp(ToolBar1, QStyle::SP_FileDialogDetailedView,
                           QStringLiteral("Skjule / vise merknad på karakter"));
    tbtnVisMerknad->setCheckable(true);
    tbtnVisMerknad->setChecked(true);
    Mellomrom(ToolBar1, 8);
    tbtnHjelp = Knapp(ToolBar1, QStyle::SP_DialogHelpButton,
                      QStringLiteral("Enkel veiledning til programmet"));
    Mellomrom(ToolBar1, 8);
    lblKlasse = new QLabel(QStringLiteral("Klasse: "), ToolBar1);
    // With a fixed width, the combo box after the label stays in the same place.
    lblKlasse->setFixedWidth(37);
    lblKlasse->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ToolBar1->addWidget(lblKlasse);
    cbKlasse = new QComboBox(ToolBar1);
    // A list to choose from, not a text to type: the change handler only ever sees a class.
    cbKlasse->setEditable(false);
    cbKlasse->setFixedWidth(74);
    cbKlasse->setToolTip(QStringLiteral("Velg klasse"));
    ToolBar1->addWidget(cbKlasse);
    Mellomrom(ToolBar1, 8);
    lblInfo = new QLabel(QStringLiteral("-"), ToolBar1);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ToolBar1->addWidget(lblInfo);

    pgSider = new QTabWidget(this);
    setCentralWidget(pgSider);

    tabKarakter = new QWidget;
    Splitter1 = new QSplitter(Qt::Vertical);
    Splitter1->setHandleWidth(3);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setOpaqueResize(true);
    // Errors raised inside the grids (a value the table refuses, a failing paint hook) are
    // shown as every other error.
    BandGrid::SettFeilvisning([](const QString& tekst) {
        // If the text does not convert to Windows-1252, its UTF-8 bytes from toStdString are shown
        // instead, so the message is not lost.
        Meldingsboks().Feil(platform::Til1252(tekst).value_or(tekst.toStdString()));
    });
    dbgKarakter = new BandGrid(Splitter1);
    dbgKarakter->SettFetCelleTekst(true);
    dbgKarakter->SettTomFlateFarge(palette().color(QPalette::Button));
    panelMerknad = new MerknadPanel(Splitter1);
    // These are the panel's own child widgets, copied into the window's fields so that the
    // window's handlers reach them directly; the panel still owns them.
    panelMerknadVitnemal = panelMerknad->panelMerknadVitnemal;
    panelMerknadKarUtskr = panelMerknad->panelMerknadKarUtskr;
    cbMerknad = panelMerknad->cbMerknad;
    edMerknad = panelMerknad->edMerknad;
    memMerknad = panelMerknad->memMerknad;
    Splitter1->addWidget(dbgKarakter);
    Splitter1->addWidget(panelMerknad);
    // On resize, the grid takes all the growth and the remark panel keeps its height. The first
    // sizes, 549 and 73, add up to the window's height of 622.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({622 - 73, 73});
    pgSider->addTab(FyllSide(tabKarakter, Splitter1), QStringLiteral("Karakter"));

    tabProsjekt = new QWidget;
    ProsjektGrid = new BandGrid(tabProsjekt);
    pgSider->addTab(FyllSide(tabProsjekt, ProsjektGrid), QStringLiteral("Prosjekt"));

    tabMerknad = new QWidget;
    MerknadGrid = new BandGrid(tabMerknad);
    pgSider->addTab(FyllSide(tabMerknad, MerknadGrid), QStringLiteral("Merknad"));

    // Every handler that the user triggers here, whether by button, class box or shortcut, is
    // wrapped in VedGrensen in the same way.
    connect(tbtnLagre, &QToolButton::clicked, this,
            [this] { VedGrensen([this] { tbtnLagreClick(); }); });
    connect(tbtnVisMerknad, &QToolButton::clicked, this,
            [this] { VedGrensen([this] { tbtnVisMerknadClick(); }); });
    connect(tbtnHjelp, &QToolButton::clicked, this,
            [this] { VedGrensen([this] { tbtnHjelpClick(); }); });
    // activated is emitted only when the user picks an entry, so setting the index in code does
    // not refill the sheets.
    connect(cbKlasse, &QComboBox::activated, this,
            [this] { VedGrensen([this] { cbKlasseChange(); }); });

    // These hook-ups dereference the grids and the panel, so they must run after everything above
    // has been built.
    KoblKarakterArk();
    KoblMerknadPanel();
    KoblUtskrift();

    // Undo and redo wherever the focus is in the window; a text field or an open cell editor
    // takes the keys first for its own typing.
    Angrestakk = new QUndoStack(this);
    // The actions belong to the window itself, so their shortcuts work wherever the focus is
    // inside it, without any menu.
    auto* angre = new QAction(this);
    angre->setShortcut(QKeySequence::Undo);
    connect(angre, &QAction::triggered, this, [this] { VedGrensen([this] { Angre(); }); });
    auto* gjorOm = new QAction(this);
    // Redo answers to both of the usual key sequences, Ctrl+Y and Ctrl+Shift+Z.
    gjorOm->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(gjorOm, &QAction::triggered, this, [this] { VedGrensen([this] { GjorOm(); }); });
    auto* nesteTomme = new QAction(this);
    nesteTomme->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(nesteTomme, &QAction::triggered, this,
            [this] { VedGrensen([this] { NesteTommeKarakter(); }); });
    addActions({angre, gjorOm, nesteTomme});

    // The label sits at the right of the status bar as a permanent widget, so temporary status
    // messages do not cover it.
    lblTomme = new QLabel(this);
    statusBar()->addPermanentWidget(lblTomme);
    // The count of empty grades is redone after every kind of change to the grade model: reset,
    // relayout, edited cells, and added or removed rows.
    QAbstractItemModel* karakterer = dbgKarakter->model();
    connect(karakterer, &QAbstractItemModel::modelReset, this, [this] { TelTommeKarakterer(); });
    connect(karakterer, &QAbstractItemModel::layoutChanged, this, [this] { TelTommeKarakterer(); });
    connect(karakterer, &QAbstractItemModel::dataChanged, this, [this] { TelTommeKarakterer(); });
    connect(karakterer, &QAbstractItemModel::rowsInserted, this, [this] { TelTommeKarakterer(); });
    connect(karakterer, &QAbstractItemModel::rowsRemoved, this, [this] { TelTommeKarakterer(); });

    // This is hooked up last, after the other connections are in place.
    KoblUlagret();

    // Key preview: the window sees every key before the focused control does.
    qApp->installEventFilter(this);
}

} // namespace lumo
