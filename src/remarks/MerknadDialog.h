#pragma once

#include <QDialog>
#include <QPointer>

class QPushButton;

namespace lumo {

class BandGrid;
struct Tabeller;

// "Redigering av merknad": the diploma remarks of one student-year, whose texts the teacher
// edits in place, adds to from the lookup list and removes. The caller narrows
// memElevVitnemalMerknad to the student-year (ValgtElevArId and the table's filter) for as long
// as the dialog is open; every change goes straight into that table.
class TskjMerknad : public QDialog {
    Q_OBJECT
public:
    TskjMerknad(QWidget* eier, Tabeller& tabeller);
    ~TskjMerknad() override;

    BandGrid* MerknadGrid;
    QPushButton* btnLeggTil;
    QPushButton* btnFjern;
    QPushButton* btnLukk;

    void btnLeggTilClick();
    void btnFjernClick();
    void btnLukkClick();

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    Tabeller& tabeller_;
};

// Made at the first use and kept for the program's life.
extern QPointer<TskjMerknad> skjMerknad;

// Shows the dialog modally over `eier` and returns when it is closed.
void VisMerknadDialog(QWidget* eier, Tabeller& tabeller);

} // namespace lumo
