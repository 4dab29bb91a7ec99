// Layout of the start-up window.

#include "Logon.h"

#include "Grense.h"
#include "Programinfo.h"
#include "Tekstfelt.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

namespace lumo {

// Set by main to the dialog it runs modally, and set back to null once that dialog is deleted.
TskjLogon* skjLogon = nullptr;

namespace {

// Keeps the family and every other setting of the base font and changes only its pixel size and
// weight.
QFont Skrift(const QFont& grunn, int piksler, bool fet) {
    QFont f = grunn;
    f.setPixelSize(piksler);
    f.setBold(fet);
    return f;
}

// The label is sized to its text in the font it has at creation, so a caller that changes its font
// afterwards must call adjustSize again.
QLabel* Etikett(QWidget* eier, const QString& tekst, int x, int y) {
    auto* etikett = new QLabel(tekst, eier);
    etikett->move(x, y);
    etikett->adjustSize();
    return etikett;
}

// A read-only text without border on the window's own background, in blue letters.
QPlainTextEdit* Opplysning(QWidget* eier, const QString& tekst, QRect plass) {
    auto* felt = new QPlainTextEdit(tekst, eier);
    felt->setGeometry(plass);
    felt->setReadOnly(true);
    felt->setFrameShape(QFrame::NoFrame);
    felt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    felt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no margin, the text starts at the rectangle's own edge, in line with labels placed at
    // the same x.
    felt->document()->setDocumentMargin(0);
    QPalette p = felt->palette();
    // ByggVindu gives the dialog's Window role the Button colour, so a Base of the same colour
    // makes the field blend into the window.
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    p.setColor(QPalette::Text, Qt::blue);
    felt->setPalette(p);
    return felt;
}

} // namespace

// ByggVindu must run before FormCreate, which fills labels that ByggVindu makes. The 1 ms timer
// first fires once exec has started the event loop and the window is up; TimerTimer stops it and
// acts only in phase Opprettet, so Start runs once.
TskjLogon::TskjLogon(QWidget* eier) : QDialog(eier) {
    ByggVindu();
    FormCreate();
    Timer = new QTimer(this);
    Timer->setInterval(1);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    Timer->start();
}

void TskjLogon::ByggVindu() {
    // Frameless, so paintEvent draws the border itself.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Logge på"));
    QFont grunn(QStringLiteral("MS Sans Serif"));
    grunn.setPixelSize(11);
    setFont(grunn);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
    setAutoFillBackground(true);
    // The size is fixed before centring, because rect() must already give the final size. For 517
    // by 173, rect().center() is (258, 86), and that is subtracted from the centre of the screen's
    // free area.
    setFixedSize(517, 173);
    if (const QScreen* skjerm = QGuiApplication::primaryScreen())
        move(skjerm->availableGeometry().center() - rect().center());

    panelVenstre = new QWidget(this);
    // A 4-pixel strip of the dialog's colour is left around the panel, where paintEvent draws its
    // border.
    panelVenstre->setGeometry(4, 4, 232, 166);
    QPalette pp = panelVenstre->palette();
    pp.setColor(QPalette::Window, pp.color(QPalette::ToolTipBase));
    panelVenstre->setPalette(pp);
    panelVenstre->setAutoFillBackground(true);

    lblProdukt = Etikett(panelVenstre, QStringLiteral("Lumo"), 76, 30);
    QFont produkt(QStringLiteral("Arial Black"));
    produkt.setPixelSize(19);
    lblProdukt->setFont(produkt);
    QPalette pr = lblProdukt->palette();
    pr.setColor(QPalette::WindowText, QColor(128, 0, 0));
    lblProdukt->setPalette(pr);
    // The label is resized again, because it was sized for the dialog's font before Arial Black
    // was set.
    lblProdukt->adjustSize();
    lblProgVersjon = new QLabel(panelVenstre);
    lblProgVersjon->setGeometry(81, 63, 118, 13);
    lblProgDatert = new QLabel(panelVenstre);
    lblProgDatert->setGeometry(81, 81, 118, 13);

    tab = new QStackedWidget(this);
    // The page area begins at x 235 and is 277 pixels wide; every width check on the pages below
    // works within those 277.
    tab->setGeometry(235, 5, 277, 164);

    // Made without a parent; addWidget below gives the page to the stacked widget, which then owns
    // it.
    tabsFramdrift = new QWidget;
    lblStartTittel = Etikett(tabsFramdrift, QStringLiteral("Starter VAMO Zadov Lumo .."), 4, 7);
    // Where the designed font is missing, a wider stand-in must not push the title off the page.
    for (int piksler = 19; piksler > 11; --piksler) {
        // font() is the dialog's 11-pixel base font set above, so only the size and weight change
        // from one try to the next.
        lblStartTittel->setFont(Skrift(font(), piksler, true));
        lblStartTittel->adjustSize();
        // 277 less the label's x of 4 and 2 pixels to spare leaves 271. The first size from 19
        // down that fits is kept; if none fits, the loop ends with 12 pixels.
        if (lblStartTittel->width() <= 277 - 4 - 2)
            break;
    }
    pbFramdrift = new QProgressBar(tabsFramdrift);
    pbFramdrift->setGeometry(5, 44, 256, 16);
    pbFramdrift->setTextVisible(false);
    // The range 0 to 14 matches the steps that Start and KlargjorHovedvindu pass to SettPosisjon,
    // the last of them 14.
    pbFramdrift->setRange(0, 14);
    pbFramdrift->setValue(0);

    tabsFeil = new QWidget;
    lblFeilTittel = Etikett(tabsFeil, QStringLiteral("Problemer med data"), 10, 10);
    lblFeilTittel->setFont(Skrift(font(), 13, true));
    lblFeilTittel->adjustSize();
    memFeil = Opplysning(tabsFeil,
                         QStringLiteral("Finner ikke dataene til Vamo Zadov Lumo\n"
                                        "Programmet kan ikke starte.\n"
                                        "\n"
                                        "Filen \"Lumo.dat\" må ligge i samme mappe som \n"
                                        "programfilen Lumo.exe."),
                         QRect(10, 29, 247, 76));
    btnDataBaseOk = new QPushButton(QStringLiteral("Lukk"), tabsFeil);
    btnDataBaseOk->setGeometry(183, 120, 80, 25);
    setTabOrder(memFeil, btnDataBaseOk);
    // The handler runs inside VedGrensen, so an error it raises appears in the standard error box
    // instead of reaching Qt's event loop.
    connect(btnDataBaseOk, &QPushButton::clicked, this,
            [this] { VedGrensen([this] { btnDataBaseOkClick(); }); });

    tabsBruker = new QWidget;
    lblBrukerTittel = Etikett(tabsBruker, QStringLiteral("Logge på"), 10, 10);
    lblBrukerTittel->setFont(Skrift(font(), 13, true));
    lblBrukerTittel->adjustSize();
    memBrukernavnPassord =
        Opplysning(tabsBruker, QStringLiteral("Skriv inn brukernavn og passord og klikk OK."),
                   QRect(10, 29, 253, 20));
    // Without focus, tabbing on the sign-on page passes only the fields and the buttons.
    memBrukernavnPassord->setFocusPolicy(Qt::NoFocus);
    lblBrukernavn = Etikett(tabsBruker, QStringLiteral("Brukernavn:"), 10, 59);
    txtBrukernavn = new QLineEdit(tabsBruker);
    txtBrukernavn->setGeometry(77, 54, 150, 21);
    lblPassord = Etikett(tabsBruker, QStringLiteral("Passord:"), 10, 81);
    txtPassord = new QLineEdit(tabsBruker);
    txtPassord->setGeometry(77, 76, 150, 21);
    txtPassord->setEchoMode(QLineEdit::Password);
    txtPassord->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    for (QLineEdit* felt : {txtBrukernavn, txtPassord})
        felt->setValidator(new Tekstfeltvakt(felt));
    lblBrukerProblem = new QLabel(tabsBruker);
    lblBrukerProblem->setGeometry(11, 101, 257, 18);
    // This label stays empty until a failed sign-on gives it its text; its fixed geometry leaves
    // room for that text, so no adjustSize is needed.
    lblBrukerProblem->setFont(Skrift(font(), 11, true));
    QPalette pf = lblBrukerProblem->palette();
    pf.setColor(QPalette::WindowText, Qt::red);
    lblBrukerProblem->setPalette(pf);
    btnBrukerAvbryt = new QPushButton(QStringLiteral("Avbryt"), tabsBruker);
    btnBrukerAvbryt->setGeometry(102, 124, 75, 25);
    btnBrukerOK = new QPushButton(QStringLiteral("OK"), tabsBruker);
    btnBrukerOK->setGeometry(185, 124, 80, 25);
    setTabOrder(txtBrukernavn, txtPassord);
    setTabOrder(txtPassord, btnBrukerOK);
    // From the password, Tab goes to OK before Avbryt, even though Avbryt sits to OK's left.
    setTabOrder(btnBrukerOK, btnBrukerAvbryt);
    connect(btnBrukerOK, &QPushButton::clicked, this,
            [this] { VedGrensen([this] { btnBrukerOKClick(); }); });
    connect(btnBrukerAvbryt, &QPushButton::clicked, this,
            [this] { VedGrensen([this] { btnBrukerAvbrytClick(); }); });

    // All three pages are added before any VisSide call, since the default button takes hold only
    // once its page is in the dialog.
    tab->addWidget(tabsFramdrift);
    tab->addWidget(tabsFeil);
    tab->addWidget(tabsBruker);
    // The sign-on page shows until the timer runs Start, which switches to the progress page
    // before doing any work.
    VisSide(tabsBruker);
}

void TskjLogon::VisSide(QWidget* side) {
    tab->setCurrentWidget(side);
    // The dialog takes a button as the one Enter presses only when the button already sits in
    // it; made default before its page was added, the button would lose that role to the first
    // button the focus passes through, and Enter in a field would press that one or nothing.
    if (side == tabsBruker)
        btnBrukerOK->setDefault(true);
    else if (side == tabsFeil)
        btnDataBaseOk->setDefault(true);
}

void TskjLogon::FormCreate() {
    // The version constant is a plain byte string, so it is read as Latin-1.
    lblProgVersjon->setText(QStringLiteral("Versjon ") + QString::fromLatin1(ProgramVersjon));
    lblProgDatert->setText(QString::fromLatin1(ProgramDato));
}

void TskjLogon::paintEvent(QPaintEvent* hendelse) {
    // The dialog paints its background first, and the border is drawn over it.
    QDialog::paintEvent(hendelse);
    QPainter maler(this);
    maler.setPen(QPen(Qt::black, 2));
    maler.setBrush(Qt::NoBrush);
    // The 2-pixel pen is centred on the rectangle's edge. For 517 by 173, the adjusted rectangle
    // runs from (1, 1) to (516, 172), so the stroke covers pixels 0 to 2 and 515 to 517 and stays
    // inside the window.
    maler.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace lumo
