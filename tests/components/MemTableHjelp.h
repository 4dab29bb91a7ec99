#pragma once

// Small tables for the MemTable tests, built from ";"-separated text lines so that a test
// shows its data at a glance.

#include "Feil.h"
#include "MemTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lumo::test {

struct Felt {
    std::string navn;
    FeltType type = FeltType::Heltall;
    int storrelse = 0;
};

// An open table with the given fields; each line is one record, its values in field order
// and written as text (an empty value leaves the field empty).
inline std::unique_ptr<MemTable> LagTabell(const std::string& navn, const std::vector<Felt>& felter,
                                           const std::vector<std::string>& linjer) {
    auto tabell = std::make_unique<MemTable>(navn);
    for (const auto& felt : felter)
        tabell->AddField(felt.navn, felt.type, felt.storrelse);
    tabell->Open();
    for (const auto& linje : linjer) {
        tabell->Append();
        size_t start = 0;
        for (int i = 0; start <= linje.size(); ++i) {
            size_t slutt = linje.find(';', start);
            if (slutt == std::string::npos)
                slutt = linje.size();
            tabell->SetAsString(i, linje.substr(start, slutt - start));
            start = slutt + 1;
        }
        tabell->Post();
    }
    return tabell;
}

// A student table: Id, KlasseId, Nr, Navn.
inline std::unique_ptr<MemTable> LagElever(const std::vector<std::string>& linjer) {
    return LagTabell("memElev", {{"Id"}, {"KlasseId"}, {"Nr"}, {"Navn", FeltType::Tekst, 40}},
                     linjer);
}

// One field of every visible record, read by position without moving the cursor.
inline std::vector<std::string> Synlige(const MemTable& tabell, std::string_view felt) {
    std::vector<std::string> verdier;
    const int indeks = tabell.FeltIndeks(felt);
    for (int rad = 0; rad < tabell.RecordCount(); ++rad)
        verdier.push_back(tabell.VerdiTekst(rad, indeks));
    return verdier;
}

// The text of the error that the call raises, or "" when it raises none.
template <typename F> std::string FeilTekst(F&& kall) {
    try {
        kall();
    } catch (const LumoFeil& feil) {
        return feil.what();
    }
    return "";
}

using Tekster = std::vector<std::string>;

} // namespace lumo::test
