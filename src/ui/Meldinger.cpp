/*
 * Shows every message as a modal QMessageBox. Visningstekst turns Windows-1252 text with CR LF
 * breaks into Qt text with LF, Eier picks the box's parent, and Vis builds, sets up and runs the
 * box. QtMeldinger maps the three Meldinger calls onto Vis. Meldingsboks hands out the replacement
 * set by BrukMeldinger, or else the single QtMeldinger made on first use.
 */
#include "Meldinger.h"

#include "Programinfo.h"
#include "Tekstkoding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace lumo {

namespace {

QString Visningstekst(const std::string& tekst) {
    QString t = platform::TilQt(tekst);
    // Qt breaks lines at LF, so each CR LF becomes a single LF and no stray CR reaches the box.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// The parent is the one given, else the active modal widget, else the active window; when none of
// these exists, it is null.
QWidget* Eier(QWidget* eier) {
    if (eier)
        return eier;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

int Vis(QMessageBox::Icon ikon, const QString& tittel, const std::string& tekst,
        QMessageBox::StandardButtons knapper, QWidget* eier,
        QMessageBox::StandardButton standard = QMessageBox::NoButton) {
    QMessageBox boks(ikon, tittel, Visningstekst(tekst), knapper, Eier(eier));
    // Names and values from the data file are shown as they are, never read as markup.
    boks.setTextFormat(Qt::PlainText);
    // A question is answered in Norwegian, whatever translation of Qt's texts is in place.
    if (QAbstractButton* ja = boks.button(QMessageBox::Yes))
        ja->setText(QStringLiteral("&Ja"));
    if (QAbstractButton* nei = boks.button(QMessageBox::No))
        nei->setText(QStringLiteral("&Nei"));
    if (standard != QMessageBox::NoButton)
        boks.setDefaultButton(standard);
    // exec returns the value of the button pressed, which Sporsmal compares with Yes.
    return boks.exec();
}

class QtMeldinger : public Meldinger {
public:
    void Melding(const std::string& tekst) override {
        Vis(QMessageBox::NoIcon, platform::TilQt(ApplikasjonsTittel), tekst, QMessageBox::Ok,
            nullptr);
    }
    bool Sporsmal(const std::string& tittel, const std::string& tekst, QWidget* eier,
                  Forvalg forvalg) override {
        const QMessageBox::StandardButton standard = forvalg == Forvalg::Ja ? QMessageBox::Yes
                                                     : forvalg == Forvalg::Nei
                                                         ? QMessageBox::No
                                                         : QMessageBox::NoButton;
        return Vis(QMessageBox::Question, platform::TilQt(tittel), tekst,
                   QMessageBox::Yes | QMessageBox::No, eier, standard) == QMessageBox::Yes;
    }
    void Feil(const std::string& tekst) override {
        Vis(QMessageBox::Critical, platform::TilQt(ApplikasjonsTittel), tekst, QMessageBox::Ok,
            nullptr);
    }
};

QtMeldinger& Ekte() {
    // Made on the first call and kept until the program ends.
    static QtMeldinger meldinger;
    return meldinger;
}

Meldinger* gjeldende = nullptr;

} // namespace

Meldinger& Meldingsboks() {
    return gjeldende ? *gjeldende : Ekte();
}

void BrukMeldinger(Meldinger* meldinger) {
    // Only the pointer is kept, so the caller must keep the object alive until it passes nullptr
    // again.
    gjeldende = meldinger;
}

} // namespace lumo
