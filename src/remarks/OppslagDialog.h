#pragma once

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <optional>

class QPushButton;

namespace lumo {

class BandGrid;
struct Tabeller;

// "Oppslag": the list of diploma remarks the data file offers, to choose one from. Its text
// column shows the Nynorsk or the Bokmål wording by the file's language form.
class TskjOppslag : public QDialog {
    Q_OBJECT
public:
    TskjOppslag(QWidget* eier, Tabeller& tabeller);
    ~TskjOppslag() override;

    BandGrid* OppslagGrid;
    QPushButton* btnOk;
    QPushButton* btnAvbryt;

    void FormShow();
    void btnOkClick();
    void btnAvbrytClick();

    // The Id of the chosen list row, after the dialog closed on Ok.
    std::optional<int32_t> Valgt() const { return valgt_; }

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    Tabeller& tabeller_;
    std::optional<int32_t> valgt_;
};

extern QPointer<TskjOppslag> skjOppslag;

// Shows the lookup modally over `eier`; the chosen list row's Id, or nothing.
std::optional<int32_t> VisOppslag(QWidget* eier, Tabeller& tabeller);

} // namespace lumo
