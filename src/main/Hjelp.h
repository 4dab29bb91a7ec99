#pragma once

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;

namespace lumo {

// A short fixed guide to the program with its version and date. Modeless; every use opens a
// new one.
class TskjHjelp : public QDialog {
    Q_OBJECT
public:
    explicit TskjHjelp(QWidget* eier);

    QLabel* lblTittel;
    QPushButton* btnOK;
    QLabel* lblGenerelt;
    QLabel* lblGenereltTekst;
    QLabel* lblBruk;
    QLabel* lblBrukTekst;
    QLabel* lblLagring;
    QLabel* lblLagringTekst;
    QLabel* lblVersjonTittel;
    QLabel* lblVersjon;
    QLabel* lblDatertTittel;
    QLabel* lblDatert;
    QFrame* Linje;
    QLabel* lblFirma;

    void FormCreate();
    void btnOKClick();

private:
    void GiTekstenePlass();
};

// The newest help window; null once it is closed.
extern QPointer<TskjHjelp> skjHjelp;

} // namespace lumo
