#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace lumo {

// The decimal conversion used for every integer in the program: an optional sign followed by
// decimal digits, within the 32-bit range. Anything else, the empty text included, gives nothing.
inline std::optional<int32_t> TolkHeltall(std::string_view tekst) {
    size_t i = 0;
    bool negativ = false;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
        negativ = tekst[i] == '-';
        ++i;
    }
    if (i == tekst.size())
        return std::nullopt;
    const int64_t grense = negativ ? -int64_t{std::numeric_limits<int32_t>::min()}
                                   : int64_t{std::numeric_limits<int32_t>::max()};
    int64_t verdi = 0;
    for (; i < tekst.size(); ++i) {
        if (tekst[i] < '0' || tekst[i] > '9')
            return std::nullopt;
        verdi = verdi * 10 + (tekst[i] - '0');
        if (verdi > grense)
            return std::nullopt;
    }
    return static_cast<int32_t>(negativ ? -verdi : verdi);
}

} // namespace lumo
