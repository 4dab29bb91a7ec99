#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

class QPushButton;

namespace lumo {

class BandGrid;
struct Tabeller;

// One change the dialog made to memElevVitnemalMerknad, for undo: the record at `plass` in
// table order (whatever the filter shows) was added or removed (`post`: its field texts), or
// its text was changed from `foer` to `etter`.
struct Vitnemalendring {
    enum class Type { LagtTil, Fjernet, Endret };
    Type type = Type::Endret;
    int plass = -1;
    std::vector<std::string> post;
    std::string foer;
    std::string etter;
};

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

    // Told of every change, after it is made.
    std::function<void(const Vitnemalendring&)> VedEndring;

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    // The current record's place in table order, and its field texts.
    int Plass() const;
    std::vector<std::string> Post() const;
    void Meld(const Vitnemalendring& endring) const;

    Tabeller& tabeller_;
};

// Made at the first use and kept for the program's life.
extern QPointer<TskjMerknad> skjMerknad;

// Shows the dialog modally over `eier` and returns when it is closed; `vedEndring` hears of
// each change.
void VisMerknadDialog(QWidget* eier, Tabeller& tabeller,
                      std::function<void(const Vitnemalendring&)> vedEndring);

} // namespace lumo
