#pragma once

#include <QString>

#include <string_view>
#include <vector>

// The diploma remark codes offered in the grade remark panel, each with its code number and its
// standard text in Bokmål and Nynorsk. Texts in angle brackets are placeholders that the
// teacher overwrites.
namespace lumo {

struct MerknadKode {
    const char* kode;
    int nummer;
    const char* bokmal;  // UTF-8
    const char* nynorsk; // UTF-8
    bool bareForeldet;   // only in school years before the assessment rules of 2009-2010
};

// The list for a school year, in the order it is offered, the empty entry first.
std::vector<MerknadKode> MerknadKoder(std::string_view skolear);

// The standard text of a code number in the written standard `malform`: Nynorsk for exactly
// "NN", Bokmål for anything else. The empty text for 0 and for a number without a code.
QString StandardMerknad(int nummer, std::string_view malform);

} // namespace lumo
