#pragma once

#include "MemTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The grade sheet's own table, as plain data: one row per student of a class, one field per
// grade kind. Built here, apart from the window, so that a check of a data file fails exactly
// where the sheet would.
namespace lumo {

// A grade kind's field: "F" followed by the grade kind's id. The field name is the only link
// between a sheet's column and its grade kind.
inline std::string KarakterFelt(int32_t karakterId) {
    return "F" + std::to_string(karakterId);
}

inline std::string KarakterFelt(std::string_view karakterId) {
    return "F" + std::string(karakterId);
}

// The grade kind's id as the field name writes it, after the "F".
inline std::string_view KarakterIdTekst(std::string_view felt) {
    return felt.empty() ? felt : felt.substr(1);
}

// Gives the closed table `rader` its fields: the student's four ("ElevArId", "ElevNr",
// "ElevNavn", "KarakterIdMerknad"), then one per grade kind of `art`, subject by subject in the
// order of `fag`, each subject's kinds in table order, whatever the tables' filters are. A kind
// whose FeltType is "Tekst" is a text of its Feltstorrelse, any other a whole number. Raises the
// table's error where a kind cannot be a field (a text size below 1, an id given twice).
void DefinerKarakterFelter(MemTable& rader, const MemTable& fag, const MemTable& art);

// Appends the current student of `elev` to `rader` with the grades that `karakter` lets
// through (the student's own), each in its kind's field, the later of two of one kind filling
// it; "KarakterIdMerknad" lists the kinds whose grade carries a remark, as ";12;47;". Raises
// the table's error where a grade has no field or its value does not fit the field; the row is
// then still being appended.
void LeggTilKarakterRad(MemTable& rader, const MemTable& elev, MemTable& karakter);

// LeggTilKarakterRad for many students in turn, as the file check fills every class: each grade
// kind's field is looked up by name once. `rader` keeps its fields while the builder lives.
class KarakterRadBygger {
public:
    KarakterRadBygger(MemTable& rader, MemTable& karakter);
    void LeggTil(const MemTable& elev);

private:
    int Felt(std::string_view id);
    bool LeggTilHel(const MemTable& elev);

    MemTable& rader_;
    MemTable& karakter_;
    int karakterId_, karakterTekst_, merknad_, lererMerknad_;
    std::unordered_map<int32_t, int> felt_; // a grade kind's id -> its field in rader_
    // One row's fields and texts, kept from student to student.
    std::vector<int> radFelt_;
    std::vector<std::string_view> radTekst_;
    std::string merknader_;
};

// True when the sheet's text `vist` in field `felt` is the grade stored as `lagret`, untouched:
// a grade longer than its text field is shown cut, and writing the cut text back would lose
// the rest of a grade nobody changed.
bool UrortKarakter(const FeltDef& felt, std::string_view lagret, std::string_view vist);

} // namespace lumo
