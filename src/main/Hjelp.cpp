/*
 * A fixed-size help dialog is built from labels placed at fixed pixel positions. The constructor
 * creates and places each control. FormCreate then fills in the version and date. GiTekstenePlass
 * then grows any wrapped label whose text needs more height and moves everything below it down. OK
 * closes the dialog, and because it deletes itself on close, the QPointer skjHjelp turns null.
 */
#include "Hjelp.h"

#include "Programinfo.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace lumo {

QPointer<TskjHjelp> skjHjelp;

namespace {

// With a width above 0 the label wraps inside a fixed box with its top-left corner at (x, y).
// Otherwise it is moved to (x, y) and sized to its text on one line. Only the wrapped kind can be
// grown later, because GiTekstenePlass checks wordWrap.
QLabel* Tekst(QWidget* eier, const QString& tekst, int x, int y, int bredde = 0, int hoyde = 0) {
    auto* etikett = new QLabel(tekst, eier);
    if (bredde > 0) {
        etikett->setWordWrap(true);
        etikett->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        etikett->setGeometry(x, y, bredde, hoyde);
    } else {
        etikett->move(x, y);
        etikett->adjustSize();
    }
    return etikett;
}

// The size Tekst gave was measured in the regular font; bold text is wider, so the label is sized
// again after the font changes.
QLabel* Overskrift(QWidget* eier, const QString& tekst, int x, int y) {
    QLabel* etikett = Tekst(eier, tekst, x, y);
    QFont fet = etikett->font();
    fet.setBold(true);
    etikett->setFont(fet);
    etikett->adjustSize();
    return etikett;
}

} // namespace

TskjHjelp::TskjHjelp(QWidget* eier) : QDialog(eier) {
    // CustomizeWindowHint clears the default decorations and WindowTitleHint brings back the title
    // bar, so no minimize or maximize buttons are shown.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // A closed help window is of no further use; nothing refers to it but skjHjelp.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lumo Hjelp"));
    QFont grunn(QStringLiteral("MS Sans Serif"));
    grunn.setPixelSize(11);
    setFont(grunn);
    // This is the starting size; GiTekstenePlass may raise the height.
    setFixedSize(393, 343);

    lblTittel = Tekst(this, QStringLiteral("Vamo Zadov Lumo"), 8, 8);
    QFont tittel(QStringLiteral("Arial Black"));
    tittel.setPixelSize(19);
    lblTittel->setFont(tittel);
    lblTittel->adjustSize();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setGeometry(312, 8, 75, 25);
    // As the default button, OK is pressed by Enter.
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });

    lblGenerelt = Overskrift(this, QStringLiteral("Generelt"), 8, 48);
    lblGenereltTekst = Tekst(this,
                             QStringLiteral("Vamo Zadov Lumo er et program som gir mulighet til å "
                                            "registrere karakterer uten å være tilknyttet Vamo "
                                            "Zadov."),
                             8, 64, 359, 26);
    lblBruk = Overskrift(this, QStringLiteral("Bruk av programmet"), 8, 104);
    lblBrukTekst = Tekst(
        this,
        QStringLiteral("Velg klasse øverst på knapperaden.\n"
                       "Før karakterer ved å skrive tall i rutene eller velg fra valglisten.\n"
                       "Merknader på karakteren skrives nedest i skjermbildet.\n"
                       "Du kan hoppe mellom karakter og merknad med F12."),
        8, 120, 291, 52);
    lblLagring = Overskrift(this, QStringLiteral("Lagring"), 8, 184);
    lblLagringTekst = Tekst(this,
                            QStringLiteral("Programmet lagrer automatisk ved behov. Du kan selv "
                                           "lagre ved å klikke Lagre-knappen på knapperaden."),
                            8, 200, 285, 26);
    lblVersjonTittel = Tekst(this, QStringLiteral("Versjon:"), 160, 272);
    lblVersjon = Tekst(this, QStringLiteral("-"), 208, 272);
    lblDatertTittel = Tekst(this, QStringLiteral("Datert:"), 160, 288);
    lblDatert = Tekst(this, QStringLiteral("-"), 208, 288);
    Linje = new QFrame(this);
    Linje->setFrameShape(QFrame::HLine);
    Linje->setFrameShadow(QFrame::Sunken);
    Linje->setGeometry(38, 309, 312, 2);
    lblFirma = Tekst(this, QStringLiteral("VAMO AS"), 184, 320);

    FormCreate();
    GiTekstenePlass();
}

void TskjHjelp::GiTekstenePlass() {
    // The wrapped texts are laid out for an 11-pixel MS Sans Serif. Where a wider font stands
    // in, a text may need more lines than its box holds: the box grows and everything below
    // moves down by as much, so that no line is cut off.
    int forskyvning = 0;
    // The list must run from top to bottom, because each widget moves by the growth of all wrapped
    // labels above it. For example, if lblBrukTekst needs 65 pixels instead of 52, the offset
    // becomes 13, the "Lagring" heading moves from 184 to 197, and the dialog ends up 356 pixels
    // high. The title and OK sit above every wrapped text and stay where they are.
    const QList<QWidget*> rekkefolge{
        lblGenerelt,     lblGenereltTekst, lblBruk,    lblBrukTekst,    lblLagring,
        lblLagringTekst, lblVersjonTittel, lblVersjon, lblDatertTittel, lblDatert,
        Linje,           lblFirma};
    for (QWidget* w : rekkefolge) {
        w->move(w->x(), w->y() + forskyvning);
        auto* etikett = qobject_cast<QLabel*>(w);
        if (etikett && etikett->wordWrap()) {
            // Only growth is handled: a label that needs less height than its box keeps the box.
            const int trengs = etikett->heightForWidth(etikett->width());
            if (trengs > etikett->height()) {
                forskyvning += trengs - etikett->height();
                etikett->resize(etikett->width(), trengs);
            }
        }
    }
    setFixedSize(393, 343 + forskyvning);
}

void TskjHjelp::FormCreate() {
    // The version and date are read as Latin-1 bytes.
    lblVersjon->setText(QString::fromLatin1(ProgramVersjon));
    lblVersjon->adjustSize();
    lblDatert->setText(QString::fromLatin1(ProgramDato));
    lblDatert->adjustSize();
}

// Because of WA_DeleteOnClose, closing also deletes the dialog.
void TskjHjelp::btnOKClick() {
    close();
}

} // namespace lumo
