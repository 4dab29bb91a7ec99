/*
 * Reads, removes and reinserts records by their place in table order; since the table only
 * appends, inserting at a place removes every record from there to the end, appends the new one,
 * then appends the removed ones again in their old order.
 */
#include "Postplass.h"

namespace lumo {

std::vector<std::string> PostVed(const MemTable& tabell, int plass) {
    std::vector<std::string> post;
    const int felter = static_cast<int>(tabell.Felter().size());
    post.reserve(static_cast<size_t>(felter));
    for (int felt = 0; felt < felter; ++felt)
        post.push_back(tabell.VerdiTekst(plass, felt));
    return post;
}

void SlettVed(MemTable& tabell, int plass) {
    // Deletes only when the cursor actually stands at the place, so a place with no record deletes
    // nothing.
    tabell.GoTo(plass);
    if (tabell.RecNo() == plass)
        tabell.Delete();
}

namespace {

void LeggTil(MemTable& tabell, const std::vector<std::string>& post) {
    tabell.Append();
    for (size_t felt = 0; felt < post.size(); ++felt)
        tabell.SetAsString(static_cast<int>(felt), post[felt]);
    tabell.Post();
}

} // namespace

void SettInnVed(MemTable& tabell, int plass, const std::vector<std::string>& post) {
    const int antall = tabell.RecordCount();
    if (plass >= antall) {
        LeggTil(tabell, post);
        return;
    }
    // A table only appends: the records from the place on are taken out and put back after
    // the new one.
    std::vector<std::vector<std::string>> etter;
    etter.reserve(static_cast<size_t>(antall - plass));
    for (int rad = plass; rad < antall; ++rad)
        etter.push_back(PostVed(tabell, rad));
    // Deleted from the last down, so each deletion leaves the places still to delete unchanged;
    // with 5 records and plass 2, records 4, 3 and 2 go, the new one lands at 2 and the old ones
    // at 3 to 5.
    for (int rad = antall - 1; rad >= plass; --rad)
        SlettVed(tabell, rad);
    LeggTil(tabell, post);
    for (const auto& gammel : etter)
        LeggTil(tabell, gammel);
}

} // namespace lumo
