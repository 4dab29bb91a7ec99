#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace lumo {

// The start-up window: product panel on the left and, on three pages without tabs, the
// start-up progress, the missing-data error or the sign-on form. Its timer runs the start-up
// sequence once the window is on screen; a good sign-on builds the main window.
class TskjLogon : public QDialog {
    Q_OBJECT
public:
    explicit TskjLogon(QWidget* eier = nullptr);

    QWidget* panelVenstre;
    QLabel* lblProdukt;
    QLabel* lblProgVersjon;
    QLabel* lblProgDatert;

    QStackedWidget* tab;
    QWidget* tabsFramdrift;
    QLabel* lblStartTittel;
    QProgressBar* pbFramdrift;

    QWidget* tabsFeil;
    QLabel* lblFeilTittel;
    QPlainTextEdit* memFeil;
    QPushButton* btnDataBaseOk;

    QWidget* tabsBruker;
    QLabel* lblBrukerTittel;
    QPlainTextEdit* memBrukernavnPassord;
    QLabel* lblBrukernavn;
    QLineEdit* txtBrukernavn;
    QLabel* lblPassord;
    QLineEdit* txtPassord;
    QLabel* lblBrukerProblem;
    QPushButton* btnBrukerAvbryt;
    QPushButton* btnBrukerOK;

    QTimer* Timer;

    void FormCreate();
    void TimerTimer();
    void btnBrukerOKClick();
    void btnBrukerAvbrytClick();
    void btnDataBaseOkClick();
    void KlargjorHovedvindu();

protected:
    void paintEvent(QPaintEvent* hendelse) override;
    void closeEvent(QCloseEvent* hendelse) override;
    void reject() override;

private:
    // Where start-up stands; the buttons act only in the phase whose page shows them.
    enum class Fase { Opprettet, Starter, Feil, Paalogging, Bygger, Avsluttet };

    void ByggVindu();
    // Shows one of the three pages; its button, where it has one, is the one Enter presses.
    void VisSide(QWidget* side);
    void SettPosisjon(int posisjon);
    void Start();
    void SlettLaasOgAvslutt();
    void StoppMedFeil(const std::string& tekst);
    void Avslutt();

    Fase fase_ = Fase::Opprettet;
    bool laastAvMeg_ = false; // this start created the lock file
};

// The one start-up window, so that the main-window builder can close it.
extern TskjLogon* skjLogon;

} // namespace lumo
