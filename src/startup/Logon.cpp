// The start-up sequence and the sign-on window's handlers.

#include "Logon.h"

#include "Datafeil.h"
#include "Fargedybde.h"
#include "Feil.h"
#include "Filer.h"
#include "Filmerke.h"
#include "Gjenoppretting.h"
#include "Grense.h"
#include "Hoved.h"
#include "LaasFil.h"
#include "Meldinger.h"
#include "Opptatt.h"
#include "Oversettelser.h"
#include "Programfil.h"
#include "Programinfo.h"
#include "Rutiner.h"
#include "SjekkBruker.h"
#include "Tekstkoding.h"
#include "Versjonsport.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace lumo {

namespace {

// The error's text with its place in the data file where it has one; with the tables, a table
// closed for want of its section names that section.
std::string Feiltekst(const std::exception& feil, const Tabeller* tabeller = nullptr) {
    if (const auto* lumoFeil = dynamic_cast<const LumoFeil*>(&feil))
        return tabeller ? TekstMedSted(*lumoFeil, *tabeller) : lumoFeil->MedSted();
    return feil.what();
}

} // namespace

void TskjLogon::SettPosisjon(int posisjon) {
    pbFramdrift->setValue(posisjon);
    QCoreApplication::processEvents();
}

void TskjLogon::TimerTimer() {
    Timer->stop();
    if (fase_ != Fase::Opprettet)
        return;
    fase_ = Fase::Starter;
    try {
        Start();
    } catch (const std::exception& feil) {
        StoppMedFeil(Feiltekst(feil));
    }
}

void TskjLogon::Start() {
    ProgramMappe = MappeAvProgramfil(platform::ProgramfilSti());

    switch (TaLaasFil()) {
    case Laasfunn::Tatt:
        break;
    case Laasfunn::Etterlatt:
        // This user's own lock, left by a program that was killed or lost its power.
        if (!Meldingsboks().Sporsmal(ApplikasjonsTittel, EtterlattLaasSporsmal, this,
                                     Forvalg::Ja)) {
            SlippLaasFil();
            Avslutt();
            return;
        }
        OvertaLaasFil();
        break;
    case Laasfunn::Opptatt:
        // Someone else holds the data: say who, and leave their lock alone.
        Meldingsboks().Melding(LaasMelding());
        Avslutt();
        return;
    }
    laastAvMeg_ = true;

    VisSide(tabsFramdrift);
    SettPosisjon(0);
    pbFramdrift->setMaximum(14);

    InitRutiner(platform::SkjermFargedybde());
    SettPosisjon(1);

    const std::string datafil = ProgramMappe + DataFilNavn;
    if (!platform::FilFinnes(datafil)) {
        fase_ = Fase::Feil;
        VisSide(tabsFeil);
        btnDataBaseOk->setFocus();
        return;
    }
    bool lest = false;
    try {
        {
            Opptatt opptatt;
            // Marked before it is read: a change in between is then taken for a change since,
            // and the first save asks before it writes over it.
            DataFilMerke = LesFilmerke(datafil);
            OverforDatafil("I", datafil);
        }
        lest = true;
        SettPosisjon(2);

        LesHodeverdier();
        BrukQtOversettelse(OversettelsesMappe(), FilInfo.Malform);
        SettPosisjon(3);
    } catch (const std::exception& feil) {
        StoppMedFeil(Datafeilmelding(Feiltekst(feil), lest && !HarHodenokkel(DataLinjer)));
        return;
    }

    const Versjonsutfall utfall = SjekkVersjon(FilInfo.KreverVersjon);
    if (utfall != Versjonsutfall::Godtatt) {
        Meldingsboks().Melding(Versjonsmelding(utfall));
        SlettLaasOgAvslutt();
        return;
    }

    SettPosisjon(4);
    VisSide(tabsBruker);
    fase_ = Fase::Paalogging;
    txtBrukernavn->setFocus();
}

void TskjLogon::btnBrukerOKClick() {
    if (fase_ != Fase::Paalogging)
        return;
    // The fields refuse characters outside Windows-1252, so both texts convert; should one not,
    // it cannot match what the data file holds and the sign-on fails.
    const auto navn = platform::Til1252(txtBrukernavn->text());
    const auto passord = platform::Til1252(txtPassord->text());
    if (navn && passord && SjekkBruker(*navn, *passord)) {
        KlargjorHovedvindu();
        return;
    }
    lblBrukerProblem->setText(QStringLiteral("Feil brukernavn / passord"));
    txtPassord->clear();
    txtBrukernavn->setFocus();
}

void TskjLogon::btnBrukerAvbrytClick() {
    if (fase_ == Fase::Paalogging)
        SlettLaasOgAvslutt();
}

void TskjLogon::btnDataBaseOkClick() {
    if (fase_ == Fase::Feil)
        SlettLaasOgAvslutt();
}

void TskjLogon::KlargjorHovedvindu() {
    fase_ = Fase::Bygger;
    VisSide(tabsFramdrift);
    const bool gjenopprettet = TilbyUlagretArbeid();
    try {
        // The lock this start took is given back by the main window's orderly close.
        skjHoved = new TskjHoved(SlettLaasFil);
        TskjHoved& h = *skjHoved;
        SettPosisjon(5);
        OpprettTabeller(h.tabeller);
        SettPosisjon(6);
        LesTabeller(h.tabeller);
        SettPosisjon(7);
        h.FyllKlasseListe();
        SettPosisjon(8);
        h.DefinerKarakterGrid();
        h.DefinerMerknadGrid();
        SettPosisjon(9);
        h.ByggKarakterKolonner();
        SettPosisjon(10);
        h.ByggMerknadKolonner();
        SettPosisjon(11);
        h.ByggProsjektKolonner();
        SettPosisjon(12);
        // A grade the first class cannot show is reported as on any class change; the window
        // still opens with what was filled, so the teacher can reach the other classes.
        VedGrensen([&h] { h.cbKlasseChange(); });
        SettPosisjon(13);
        // Recovered work is work not saved yet, as if it had just been typed.
        if (gjenopprettet)
            DataEndret = true;
        h.show();
    } catch (const std::exception& feil) {
        // The file passed the header, so it is a data file; what it holds cannot be used.
        const std::string tekst =
            Datafeilmelding(Feiltekst(feil, skjHoved ? &skjHoved->tabeller : nullptr), false);
        // A half-built main window holds nothing worth saving: drop it without a shutdown.
        delete skjHoved;
        skjHoved = nullptr;
        StoppMedFeil(tekst);
        return;
    }
    SettPosisjon(14);
    fase_ = Fase::Avsluttet;
    done(QDialog::Accepted);
}

void TskjLogon::reject() {
    // Esc is Avbryt on the sign-on page and nothing elsewhere.
    btnBrukerAvbrytClick();
}

void TskjLogon::closeEvent(QCloseEvent* hendelse) {
    // A close from outside counts as the way out that the page on screen offers.
    hendelse->ignore();
    btnBrukerAvbrytClick();
    btnDataBaseOkClick();
}

void TskjLogon::SlettLaasOgAvslutt() {
    SlettLaasFil();
    Avslutt();
}

void TskjLogon::StoppMedFeil(const std::string& tekst) {
    Meldingsboks().Melding(tekst);
    if (laastAvMeg_)
        SlettLaasFil();
    Avslutt();
}

void TskjLogon::Avslutt() {
    fase_ = Fase::Avsluttet;
    Timer->stop();
    done(QDialog::Rejected);
}

} // namespace lumo
