#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace lumo {

class BandGrid;

// One column of a BandGrid, bound to a field of the grid's table by name (letter case
// ignored). The grid owns its columns; a column tells its grid when a property changes, and
// the grid lays itself out again before it is next shown.
class BandKolonne {
public:
    // How a cell of the column is edited.
    enum class Type {
        Tekst,     // one line of text
        Valgliste, // one line of text with a drop-down list of texts, opened only on request
        Flerlinje  // text of several lines; Ctrl+Enter or Shift+Enter starts a new line
    };

    BandKolonne(const BandKolonne&) = delete;
    BandKolonne& operator=(const BandKolonne&) = delete;

    Type Redigering() const { return type_; }
    // Place in the grid's column list, which keeps the order in which columns were created.
    int Indeks() const { return indeks_; }

    const std::string& Felt() const { return felt_; }
    void SettFelt(std::string felt);

    const QString& Tekst() const { return tekst_; }
    void SettTekst(const QString& tekst);

    int Bredde() const { return bredde_; }
    void SettBredde(int piksler);
    int MinBredde() const { return minBredde_; }
    void SettMinBredde(int piksler);

    // Alignment of the cells and of the caption. Empty: the field's kind decides (numbers to
    // the right, text to the left).
    Qt::Alignment Justering() const { return justering_; }
    void SettJustering(Qt::Alignment justering);
    Qt::Alignment HodeJustering() const { return hodeJustering_; }
    void SettHodeJustering(Qt::Alignment justering);

    // Background of the cells; an invalid colour leaves the grid's own.
    const QColor& Farge() const { return farge_; }
    void SettFarge(const QColor& farge);

    bool KunLes() const { return kunLes_; }
    void SettKunLes(bool kunLes);

    // The most characters a cell takes when typed, where that is fewer than its text field
    // holds (the value goes on to a narrower field); 0: the field decides.
    int MaksLengde() const { return maksLengde_; }
    void SettMaksLengde(int tegn) { maksLengde_ = tegn; }

    // False: Tab, Shift+Tab and Enter pass over the column.
    bool TabStopp() const { return tabStopp_; }
    void SettTabStopp(bool tabStopp);

    // The column's own visibility; a hidden band hides its columns as well.
    bool Synlig() const { return synlig_; }
    void SettSynlig(bool synlig);

    // The band the column belongs to, and its place among that band's columns counted from
    // 0. Setting the band puts the column last in it; setting the place moves it there (a
    // negative place counts as 0, a place at or past the band's end puts it last).
    int Band() const { return band_; }
    void SettBand(int band);
    int PlassIBand() const;
    void SettPlassIBand(int plass);

    // In a band of two lines: 0 for the upper line, 1 for the lower. The n-th shown column
    // of the lower line stands under the n-th shown column of the upper line.
    int Linje() const { return linje_; }
    void SettLinje(int linje);

    // Pick-list columns: the texts of the list and how many rows it shows before it scrolls.
    const QStringList& Valg() const { return valg_; }
    void SettValg(const QStringList& valg);
    int ListeRader() const { return listeRader_; }
    void SettListeRader(int rader);

    // Runs when the drop-down list closes on a choice, with the chosen text. The handler may
    // change the text, or clear `godta` to refuse the choice (the cell then keeps the text it
    // had). An accepted choice ends the edit.
    std::function<void(QString& verdi, bool& godta)> VedValgLukket;

private:
    friend class BandGrid;
    BandKolonne(BandGrid& grid, Type type, int indeks)
        : grid_(grid), type_(type), indeks_(indeks) {}
    void Endret();

    BandGrid& grid_;
    Type type_;
    int indeks_;
    std::string felt_;
    QString tekst_;
    int bredde_ = 64;
    int minBredde_ = 0;
    Qt::Alignment justering_;
    Qt::Alignment hodeJustering_;
    QColor farge_;
    bool kunLes_ = false;
    int maksLengde_ = 0;
    bool tabStopp_ = true;
    bool synlig_ = true;
    int band_ = 0;
    int linje_ = 0;
    QStringList valg_;
    int listeRader_ = 8;
};

} // namespace lumo
