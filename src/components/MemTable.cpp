#include "MemTable.h"

#include "MemRad.h"
#include "NokkelIndeks.h"

#include "Feil.h"
#include "Heltall.h"
#include "Tegnsett.h"

#include <algorithm>
#include <utility>

namespace lumo {

// Records with the same key values, in table order.
struct MemTable::Indeks {
    std::vector<int> felter; // one or two integer fields
    NokkelIndeks poster;
};

namespace {

int64_t NokkelDel(const Celle& celle) {
    return celle.ErHeltall() ? celle.Heltall() : kNokkelTom;
}

Nokkel LagNokkel(const std::vector<int>& felter, const Celle* celler) {
    Nokkel k;
    k.a = NokkelDel(celler[felter[0]]);
    if (felter.size() > 1)
        k.b = NokkelDel(celler[felter[1]]);
    return k;
}

bool ForOrden(const MemRad* rad, uint64_t orden) {
    return rad->orden < orden;
}

// "True" or "False", or any leading part of them, in any letter case.
std::optional<bool> TolkBoolsk(std::string_view tekst) {
    auto begynnelseAv = [&](std::string_view ord) {
        if (tekst.empty() || tekst.size() > ord.size())
            return false;
        for (size_t i = 0; i < tekst.size(); ++i)
            if (platform::StorBokstav(static_cast<unsigned char>(tekst[i])) !=
                static_cast<unsigned char>(ord[i]))
                return false;
        return true;
    };
    if (begynnelseAv("TRUE"))
        return true;
    if (begynnelseAv("FALSE"))
        return false;
    return std::nullopt;
}

// The value's text as AsString gives it.
// The number in decimal, written from the back of `rom`: a save writes every key this way.
std::string_view Desimalt(int32_t tall, MemTable::Tallrom& rom) {
    char* const slutt = rom.data() + rom.size();
    char* p = slutt;
    uint32_t rest = tall < 0 ? 0u - static_cast<uint32_t>(tall) : static_cast<uint32_t>(tall);
    do {
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (tall < 0)
        *--p = '-';
    return {p, static_cast<size_t>(slutt - p)};
}

inline std::string_view Tekstvisning(const Celle& celle, MemTable::Tallrom& rom) {
    switch (celle.Slag()) {
    case Celle::Art::Tom:
        break;
    case Celle::Art::Heltall:
        return Desimalt(celle.Heltall(), rom);
    case Celle::Art::Boolsk:
        return celle.Boolsk() ? "True" : "False";
    case Celle::Art::Tekst:
        return celle.Tekst();
    }
    return {};
}

// Only spaces: what may stand around the names in a list of key fields.
std::string_view UtenMellomrom(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

// ---- Record view for filter handlers ----

std::string RadVisning::AsString(std::string_view felt) const {
    return tabell_.LesTekst(rad_, tabell_.FeltIndeks(felt));
}

int32_t RadVisning::AsInteger(std::string_view felt) const {
    return tabell_.LesHeltall(rad_, tabell_.FeltIndeks(felt));
}

bool RadVisning::AsBoolean(std::string_view felt) const {
    return tabell_.LesBoolsk(rad_, tabell_.FeltIndeks(felt));
}

// ---- Table ----

MemTable::MemTable(std::string navn)
    : navn_(std::move(navn)), lager_(std::make_unique<RadLager>()) {}

// No change is announced while the table goes, only its going: a listener still registered
// is alive (it removes itself when it goes first) and must let go of the table.
MemTable::~MemTable() {
    for (MemTableLytter* lytter : std::exchange(lyttere_, {}))
        lytter->TabellSlettet();
    FrigiRader();
}

void MemTable::FrigiRader() {
    if (ny_)
        lager_->Frigi(ny_);
    ny_ = nullptr;
    for (MemRad* rad : rader_)
        lager_->Frigi(rad);
    rader_.clear();
    lager_->Tom();
}

void MemTable::Feil(std::string_view tekst) const {
    throw LumoFeil(navn_ + ": " + std::string(tekst));
}

void MemTable::KreverAapen() const {
    if (!Active())
        Feil("Cannot perform this operation on a closed dataset");
}

void MemTable::KreverRedigering() const {
    KreverAapen();
    if (!IsEditing())
        Feil("Dataset not in edit or insert mode");
}

void MemTable::SjekkFelt(int felt) const {
    if (static_cast<size_t>(felt) >= felter_.size())
        UkjentFeltnummer(felt);
}

void MemTable::UkjentFeltnummer(int felt) const {
    Feil("Field number " + std::to_string(felt) + " does not exist");
}

void MemTable::KreverHeltall(int felt) const {
    if (felter_[felt].type != FeltType::Heltall)
        Feil("Field '" + felter_[felt].navn + "' is not an integer field");
}

void MemTable::AddField(std::string navn, FeltType type, int storrelse) {
    if (Active())
        Feil("Cannot perform this operation on an open dataset");
    if (navn.empty())
        Feil("A field needs a name");
    if (type == FeltType::Tekst && storrelse < 1)
        Feil("Text field '" + navn + "' needs a size of at least 1, not " +
             std::to_string(storrelse));
    std::string nokkel = platform::StoreBokstaver(navn);
    if (feltNavn_.count(nokkel))
        Feil("Duplicate field name '" + navn + "'");
    feltNavn_.emplace(std::move(nokkel), static_cast<int>(felter_.size()));
    felter_.push_back({std::move(navn), type, type == FeltType::Tekst ? storrelse : 0});
}

int MemTable::FinnFelt(std::string_view navn) const {
    auto it = feltNavn_.find(platform::StoreBokstaver(navn));
    return it == feltNavn_.end() ? -1 : it->second;
}

int MemTable::FeltIndeks(std::string_view navn) const {
    const int felt = FinnFelt(navn);
    if (felt < 0)
        Feil("Field '" + std::string(navn) + "' not found");
    return felt;
}

template <typename F> void MemTable::Varsle(F&& f) {
    if (pause_ > 0 || lyttere_.empty())
        return;
    const auto lyttere = lyttere_; // a listener may remove itself
    for (MemTableLytter* lytter : lyttere)
        f(lytter);
}

// ---- Open and close ----

void MemTable::Open() {
    if (Active())
        return;
    lager_->SettAntallFelt(felter_.size());
    alle_ = AlleSynlige();
    synlige_.clear();
    tilstand_ = Tilstand::Bla;
    markor_ = -1;
    eof_ = true;
    Varsle([](MemTableLytter* l) { l->Nullstilt(); });
    Rullet();
}

void MemTable::Close() {
    if (!Active())
        return;
    FrigiRader();
    foer_.clear();
    endret_ = false;
    synlige_.clear();
    for (auto& indeks : indekser_)
        indeks->poster.Tom();
    plassGyldigTil_ = 0;
    raderGyldigTil_ = 0;
    markor_ = -1;
    eof_ = true;
    nesteOrden_ = 0;
    tilstand_ = Tilstand::Lukket;
    Varsle([](MemTableLytter* l) { l->Nullstilt(); });
    Rullet();
}

// ---- Cursor ----

void MemTable::SjekkBlaModus() {
    if (!IsEditing())
        return;
    if (endret_)
        Post();
    else
        Cancel();
}

void MemTable::First() {
    KreverAapen();
    SjekkBlaModus();
    markor_ = Synlige().empty() ? -1 : 0;
    eof_ = Synlige().empty();
    Rullet();
}

void MemTable::Next() {
    KreverAapen();
    SjekkBlaModus();
    if (markor_ >= 0 && markor_ + 1 < static_cast<int>(Synlige().size())) {
        ++markor_;
        eof_ = false;
        Rullet();
    } else {
        eof_ = true;
    }
}

bool MemTable::Eof() const {
    return !Active() || eof_;
}

int MemTable::RecordCount() const {
    return Active() ? static_cast<int>(Synlige().size()) : 0;
}

int MemTable::RecNo() const {
    if (!Active() || tilstand_ == Tilstand::NyPost)
        return -1;
    return markor_;
}

void MemTable::GoTo(int rad) {
    KreverAapen();
    SjekkBlaModus();
    if (rad < 0 || rad >= static_cast<int>(Synlige().size()))
        return;
    markor_ = rad;
    eof_ = false;
    Rullet();
}

const MemRad* MemTable::Gjeldende() const {
    if (tilstand_ == Tilstand::NyPost)
        return ny_;
    if (!Active() || markor_ < 0)
        return nullptr;
    return Synlige()[markor_];
}

int MemTable::SynligPlass(uint64_t orden) const {
    const auto& synlige = Synlige();
    return static_cast<int>(std::lower_bound(synlige.begin(), synlige.end(), orden, ForOrden) -
                            synlige.begin());
}

// Positions among the visible records are cached in the records. The first plassGyldigTil_
// records of synlige_ hold their true position; an insert or removal only lowers that mark, and
// the positions after it are renumbered when next asked for. Appending at the end, the common
// case, keeps every position valid, so Locate finds a record's position without a search.
int MemTable::PlassAv(MemRad* rad) {
    if (alle_)
        return RaderPlass(rad);
    if (rad->plass < 0 || rad->plass >= plassGyldigTil_) {
        const int antall = static_cast<int>(synlige_.size());
        for (int i = plassGyldigTil_; i < antall; ++i)
            synlige_[i]->plass = i;
        plassGyldigTil_ = antall;
    }
    return rad->plass;
}

// The same for the table's own order, which filters do not touch.
int MemTable::RaderPlass(MemRad* rad) {
    if (rad->raderPlass < 0 || rad->raderPlass >= raderGyldigTil_) {
        const int antall = static_cast<int>(rader_.size());
        for (int i = raderGyldigTil_; i < antall; ++i)
            rader_[i]->raderPlass = i;
        raderGyldigTil_ = antall;
    }
    return rad->raderPlass;
}

// Without a filter the visible records are rader_, which the caller has changed already.
void MemTable::SettInnSynlig(int plass, MemRad* rad) {
    if (alle_)
        return;
    const int antall = static_cast<int>(synlige_.size());
    if (plass == antall) {
        synlige_.push_back(rad);
        rad->plass = plass;
        if (plassGyldigTil_ == antall)
            plassGyldigTil_ = antall + 1;
    } else {
        synlige_.insert(synlige_.begin() + plass, rad);
        plassGyldigTil_ = std::min(plassGyldigTil_, plass);
    }
}

void MemTable::TilbakeTilFoer(MemRad* rad) {
    Celle* celler = rad->Celler();
    for (size_t i = 0; i < foer_.size(); ++i)
        celler[i] = std::move(foer_[i]);
    foer_.clear();
}

void MemTable::FjernSynlig(int plass) {
    if (alle_)
        return;
    synlige_.erase(synlige_.begin() + plass);
    plassGyldigTil_ = std::min(plassGyldigTil_, plass);
}

// The cursor after a record at `plass` left the visible set: on the record that took its
// place, or on the last one with Eof set when there is none after it.
void MemTable::SettEtterFjerning(int plass) {
    const int antall = static_cast<int>(Synlige().size());
    if (antall == 0) {
        markor_ = -1;
        eof_ = true;
    } else if (plass < antall) {
        markor_ = plass;
        eof_ = false;
    } else {
        markor_ = antall - 1;
        eof_ = true;
    }
}

void MemTable::Rullet() {
    Varsle([](MemTableLytter* l) { l->MarkorFlyttet(); });
    if (AfterScroll)
        AfterScroll();
}

// ---- Editing ----

void MemTable::Reserve(int antall) {
    KreverAapen();
    const size_t n = static_cast<size_t>(std::max(antall, 0));
    if (n > rader_.size())
        lager_->Reserver(n - rader_.size());
    rader_.reserve(n);
}

void MemTable::Append() {
    KreverAapen();
    SjekkBlaModus();
    ny_ = lager_->Ny();
    tilstand_ = Tilstand::NyPost;
    endret_ = false;
}

void MemTable::Edit() {
    KreverAapen();
    if (IsEditing())
        return;
    if (markor_ < 0)
        Feil("Cannot perform this operation on an empty dataset");
    const MemRad* rad = Synlige()[markor_];
    foer_.assign(rad->Celler(), rad->Celler() + felter_.size());
    tilstand_ = Tilstand::Rediger;
    endret_ = false;
}

void MemTable::Post() {
    KreverAapen();
    if (tilstand_ == Tilstand::NyPost)
        PostNy();
    else if (tilstand_ == Tilstand::Rediger)
        PostEndring();
}

void MemTable::PostNy() {
    MemRad* rad = ny_;
    const bool synlig = Godtar(*rad); // a throwing handler leaves the append pending
    rad->innsatt = nesteInnsatt_++;
    const size_t plass = sorterFelt_ >= 0 ? SortertPlass(*rad) : rader_.size();
    if (plass == rader_.size()) {
        if (raderGyldigTil_ == static_cast<int>(plass)) {
            rad->raderPlass = static_cast<int>(plass);
            ++raderGyldigTil_;
        }
        rader_.push_back(rad);
    } else {
        rader_.insert(rader_.begin() + static_cast<std::ptrdiff_t>(plass), rad);
        RaderEndret(static_cast<int>(plass));
    }
    ny_ = nullptr;
    if (plass + 1 == rader_.size())
        rad->orden = nesteOrden_++;
    else
        NyNummerering();
    SettInnIIndekser(rad);
    tilstand_ = Tilstand::Bla;
    endret_ = false;

    // Appending at the end of the table is the common case; it needs no search.
    const int synligPlass = alle_ ? static_cast<int>(plass)
                            : synlige_.empty() || synlige_.back()->orden < rad->orden
                                ? static_cast<int>(synlige_.size())
                                : SynligPlass(rad->orden);
    MerkSynlig(rad, synlig);
    if (synlig) {
        SettInnSynlig(synligPlass, rad);
        markor_ = synligPlass;
        eof_ = false;
        Varsle([synligPlass](MemTableLytter* l) { l->RadSattInn(synligPlass); });
    } else {
        SettEtterFjerning(synligPlass);
    }
    Rullet();
}

void MemTable::PostEndring() {
    MemRad* rad = Synlige()[markor_];
    const bool synlig = Godtar(*rad); // a throwing handler leaves the edit pending
    const int gammel = markor_;
    const bool flytt =
        sorterFelt_ >= 0 && Sorteringsverdi(foer_.data()) != Sorteringsverdi(rad->Celler());

    int ny = gammel;
    if (flytt) {
        FjernFraIndekser(rad, foer_.data());
        FjernSynlig(gammel);
        const size_t fra = PlassIRader(rad);
        rader_.erase(rader_.begin() + static_cast<std::ptrdiff_t>(fra));
        const size_t til = SortertPlass(*rad);
        rader_.insert(rader_.begin() + static_cast<std::ptrdiff_t>(til), rad);
        RaderEndret(static_cast<int>(std::min(fra, til)));
        NyNummerering();
        SettInnIIndekser(rad);
        MerkSynlig(rad, synlig);
        if (synlig) {
            ny = SynligPlass(rad->orden);
            SettInnSynlig(ny, rad);
        }
    } else {
        OppdaterIndekser(rad, foer_.data());
        if (!synlig) {
            FjernSynlig(gammel);
            MerkSynlig(rad, false);
        }
    }
    foer_.clear();
    tilstand_ = Tilstand::Bla;
    endret_ = false;

    if (synlig && ny == gammel) {
        Varsle([gammel](MemTableLytter* l) { l->RadEndret(gammel); });
        return;
    }
    Varsle([gammel](MemTableLytter* l) { l->RadFjernet(gammel); });
    if (synlig) {
        Varsle([ny](MemTableLytter* l) { l->RadSattInn(ny); });
        markor_ = ny;
        eof_ = false;
    } else {
        SettEtterFjerning(gammel);
    }
    Rullet();
}

void MemTable::Cancel() {
    if (tilstand_ == Tilstand::NyPost) {
        lager_->Frigi(ny_);
        ny_ = nullptr;
        tilstand_ = Tilstand::Bla;
        endret_ = false;
    } else if (tilstand_ == Tilstand::Rediger) {
        TilbakeTilFoer(Synlige()[markor_]);
        tilstand_ = Tilstand::Bla;
        const bool varEndret = endret_;
        endret_ = false;
        if (varEndret) {
            const int rad = markor_;
            Varsle([rad](MemTableLytter* l) { l->RadEndret(rad); });
        }
    }
}

void MemTable::Delete() {
    KreverAapen();
    if (tilstand_ == Tilstand::NyPost) {
        Cancel();
        return;
    }
    if (markor_ < 0)
        Feil("Cannot perform this operation on an empty dataset");
    MemRad* rad = Synlige()[markor_];
    if (tilstand_ == Tilstand::Rediger) {
        // The indexes still hold the record under the values it had at Edit.
        TilbakeTilFoer(rad);
        tilstand_ = Tilstand::Bla;
        endret_ = false;
    }
    const int plass = markor_;
    FjernFraIndekser(rad, rad->Celler());
    FjernSynlig(plass);
    const size_t iRader = PlassIRader(rad);
    rader_.erase(rader_.begin() + static_cast<std::ptrdiff_t>(iRader));
    RaderEndret(static_cast<int>(iRader));
    lager_->Frigi(rad);
    Varsle([plass](MemTableLytter* l) { l->RadFjernet(plass); });
    SettEtterFjerning(plass);
    Rullet();
}

// ---- Field access ----

std::string MemTable::LesTekst(const MemRad& rad, int felt) const {
    Tallrom rom;
    return std::string(Tekstvisning(rad.Celler()[felt], rom));
}

int32_t MemTable::LesHeltall(const MemRad& rad, int felt) const {
    const Celle& celle = rad.Celler()[felt];
    if (celle.ErHeltall())
        return celle.Heltall();
    if (celle.ErTom())
        return 0;
    const std::string tekst = LesTekst(rad, felt);
    if (auto tall = TolkHeltall(tekst))
        return *tall;
    throw LumoFeil("'" + tekst + "' is not a valid integer value for field '" + felter_[felt].navn +
                   "'");
}

bool MemTable::LesBoolsk(const MemRad& rad, int felt) const {
    const Celle& celle = rad.Celler()[felt];
    if (celle.Slag() == Celle::Art::Boolsk)
        return celle.Boolsk();
    if (celle.ErTom())
        return false;
    const std::string tekst = LesTekst(rad, felt);
    if (auto sann = TolkBoolsk(tekst))
        return *sann;
    throw LumoFeil("'" + tekst + "' is not a valid boolean value for field '" + felter_[felt].navn +
                   "'");
}

void MemTable::UgyldigVerdi(int felt, std::string_view tekst) const {
    const FeltDef& def = felter_[felt];
    throw LumoFeil("'" + std::string(tekst) + "' is not a valid " +
                   (def.type == FeltType::Boolsk ? "boolean" : "integer") + " value for field '" +
                   def.navn + "'");
}

// The record that field writes go to; only while editing.
MemRad* MemTable::Redigert() const {
    return tilstand_ == Tilstand::NyPost ? ny_ : Synlige()[markor_];
}

std::string MemTable::AsString(std::string_view felt) const {
    return AsString(FeltIndeks(felt));
}

int32_t MemTable::AsInteger(std::string_view felt) const {
    return AsInteger(FeltIndeks(felt));
}

bool MemTable::AsBoolean(std::string_view felt) const {
    const int indeks = FeltIndeks(felt);
    const MemRad* rad = Gjeldende();
    return rad ? LesBoolsk(*rad, indeks) : false;
}

bool MemTable::IsNull(std::string_view felt) const {
    const int indeks = FeltIndeks(felt);
    const MemRad* rad = Gjeldende();
    return !rad || rad->Celler()[indeks].ErTom();
}

void MemTable::SetAsString(std::string_view felt, std::string_view verdi) {
    SetAsString(FeltIndeks(felt), verdi);
}

void MemTable::SetAsInteger(std::string_view felt, int32_t verdi) {
    const int indeks = FeltIndeks(felt);
    KreverRedigering();
    if (felter_[indeks].type != FeltType::Heltall) {
        // Any other kind takes the number as its text.
        Tallrom rom;
        SetAsString(indeks, Desimalt(verdi, rom));
        return;
    }
    Redigert()->Celler()[indeks].SettHeltall(verdi);
    endret_ = true;
}

std::string MemTable::AsString(int felt) const {
    SjekkFelt(felt);
    const MemRad* rad = Gjeldende();
    return rad ? LesTekst(*rad, felt) : std::string();
}

int32_t MemTable::AsInteger(int felt) const {
    SjekkFelt(felt);
    const MemRad* rad = Gjeldende();
    return rad ? LesHeltall(*rad, felt) : 0;
}

// A load writes every value of the file through here, so the common cases come first and
// without calls: one test before the errors, the text converted straight into the cell. A
// text that the field cannot take raises the error and leaves the cell as it was.
void MemTable::SetAsString(int felt, std::string_view verdi) {
    if (static_cast<size_t>(felt) >= felter_.size() || !IsEditing()) {
        SjekkFelt(felt);
        KreverRedigering();
    }
    Celle& celle = Redigert()->Celler()[felt];
    if (verdi.empty()) {
        celle.SettTom();
    } else {
        const FeltDef& def = felter_[felt];
        switch (def.type) {
        case FeltType::Tekst:
            celle.SettTekst(verdi.substr(0, static_cast<size_t>(def.storrelse)));
            break;
        case FeltType::Memo:
            celle.SettTekst(verdi);
            break;
        case FeltType::Heltall:
            if (auto tall = TolkHeltall(verdi))
                celle.SettHeltall(*tall);
            else
                UgyldigVerdi(felt, verdi);
            break;
        case FeltType::Boolsk:
            if (auto sann = TolkBoolsk(verdi))
                celle.SettBoolsk(*sann);
            else
                UgyldigVerdi(felt, verdi);
            break;
        }
    }
    endret_ = true;
}

void MemTable::AppendAsString(int felt, std::string& ut) const {
    Tallrom rom;
    ut += AsStringView(felt, rom);
}

std::string_view MemTable::AsStringView(int felt, Tallrom& rom) const {
    SjekkFelt(felt);
    const MemRad* rad = Gjeldende();
    return rad ? Tekstvisning(rad->Celler()[felt], rom) : std::string_view();
}

void MemTable::ForHverPost(const std::function<void(const RadVisning&)>& gjor) const {
    KreverAapen();
    for (const MemRad* rad : rader_)
        gjor(RadVisning(*this, *rad));
}

std::string MemTable::VerdiTekst(int rad, int felt) const {
    if (!Active() || rad < 0 || rad >= static_cast<int>(Synlige().size()) || felt < 0 ||
        felt >= static_cast<int>(felter_.size()))
        return {};
    return LesTekst(*Synlige()[rad], felt);
}

// ---- Locate and indexes ----

bool MemTable::Locate(std::string_view nokkelFelter, std::initializer_list<int32_t> verdier) {
    KreverAapen();
    Indeks& indeks = HentIndeks(nokkelFelter);
    if (verdier.size() != indeks.felter.size())
        Feil("Locate on '" + std::string(nokkelFelter) + "' needs " +
             std::to_string(indeks.felter.size()) + " values, not " +
             std::to_string(verdier.size()));
    SjekkBlaModus();
    const auto* v = verdier.begin();
    const Nokkel nokkel{v[0], verdier.size() > 1 ? v[1] : 0};
    for (MemRad* rad : indeks.poster.Finn(nokkel)) {
        if (ErSynlig(rad)) {
            markor_ = PlassAv(rad);
            eof_ = false;
            Rullet();
            return true;
        }
    }
    return false;
}

MemTable::Indeks& MemTable::HentIndeks(std::string_view nokkelFelter) {
    if (auto kjent = indeksNavn_.find(nokkelFelter); kjent != indeksNavn_.end())
        return *kjent->second;
    std::vector<int> felter;
    std::string_view rest = nokkelFelter;
    while (true) {
        const size_t skille = rest.find(';');
        const int felt = FeltIndeks(UtenMellomrom(rest.substr(0, skille)));
        KreverHeltall(felt);
        felter.push_back(felt);
        if (skille == std::string_view::npos)
            break;
        if (felter.size() == 2)
            Feil("Locate takes one or two key fields, not '" + std::string(nokkelFelter) + "'");
        rest.remove_prefix(skille + 1);
    }
    Indeks& indeks = IndeksFor(felter);
    indeksNavn_.emplace(std::string(nokkelFelter), &indeks);
    return indeks;
}

MemTable::Indeks& MemTable::IndeksFor(const std::vector<int>& felter) {
    for (auto& indeks : indekser_)
        if (indeks->felter == felter)
            return *indeks;
    auto indeks = std::make_unique<Indeks>();
    indeks->felter = felter;
    for (MemRad* rad : rader_)
        indeks->poster.SettInn(LagNokkel(felter, rad->Celler()), rad);
    indekser_.push_back(std::move(indeks));
    return *indekser_.back();
}

void MemTable::SettInnIIndekser(MemRad* rad) {
    for (auto& indeks : indekser_)
        indeks->poster.SettInn(LagNokkel(indeks->felter, rad->Celler()), rad);
}

void MemTable::FjernFraIndekser(MemRad* rad, const Celle* celler) {
    for (auto& indeks : indekser_)
        indeks->poster.Fjern(LagNokkel(indeks->felter, celler), rad);
}

void MemTable::OppdaterIndekser(MemRad* rad, const Celle* foer) {
    for (auto& indeks : indekser_) {
        const Nokkel gammel = LagNokkel(indeks->felter, foer);
        const Nokkel ny = LagNokkel(indeks->felter, rad->Celler());
        if (gammel == ny)
            continue;
        indeks->poster.Fjern(gammel, rad);
        indeks->poster.SettInn(ny, rad);
    }
}

size_t MemTable::PlassIRader(MemRad* rad) {
    return static_cast<size_t>(RaderPlass(rad));
}

// ---- Filtering ----

bool MemTable::Godtar(const MemRad& rad) const {
    if (!filtrert_)
        return true;
    if (handler_)
        return handler_(RadVisning(*this, rad));
    if (filterFelt_ >= 0) {
        const Celle& celle = rad.Celler()[filterFelt_];
        return (celle.ErHeltall() ? celle.Heltall() : 0) == filterVerdi_();
    }
    return true;
}

bool MemTable::ErSynlig(const MemRad* rad) const {
    return alle_ || rad->synlig == filterPass_;
}

void MemTable::MerkSynlig(MemRad* rad, bool synlig) {
    rad->synlig = synlig ? filterPass_ : 0;
}

bool MemTable::AlleSynlige() const {
    return !filtrert_ || (!handler_ && filterFelt_ < 0);
}

void MemTable::BrukFilter() {
    if (AlleSynlige()) {
        alle_ = true;
        synlige_.clear();
    } else {
        std::vector<MemRad*> nye;
        if (handler_) {
            for (MemRad* rad : rader_)
                if (handler_(RadVisning(*this, *rad)))
                    nye.push_back(rad);
        } else {
            // Answered from the index: the records holding the value, plus the empty ones when
            // the value is 0, merged back into table order.
            const int32_t verdi = filterVerdi_();
            Indeks& indeks = IndeksFor({filterFelt_});
            const auto like = indeks.poster.Finn({verdi, 0});
            const auto tomme =
                verdi == 0 ? indeks.poster.Finn({kNokkelTom, 0}) : std::span<MemRad* const>();
            nye.reserve(like.size() + tomme.size());
            std::merge(like.begin(), like.end(), tomme.begin(), tomme.end(),
                       std::back_inserter(nye),
                       [](const MemRad* a, const MemRad* b) { return a->orden < b->orden; });
        }
        // A new pass number makes every earlier mark stale at once.
        ++filterPass_;
        for (MemRad* rad : nye)
            MerkSynlig(rad, true);
        synlige_ = std::move(nye);
        alle_ = false;
    }
    plassGyldigTil_ = 0;
    markor_ = Synlige().empty() ? -1 : 0;
    eof_ = Synlige().empty();
    Varsle([](MemTableLytter* l) { l->Nullstilt(); });
    Rullet();
}

void MemTable::SetFilterHandler(FilterHandler handler) {
    if (Active())
        SjekkBlaModus();
    handler_ = std::move(handler);
    filterFelt_ = -1;
    filterVerdi_ = nullptr;
    if (Active() && filtrert_)
        BrukFilter();
}

void MemTable::SetFilterKey(std::string_view felt, std::function<int32_t()> verdi) {
    const int indeks = FeltIndeks(felt);
    KreverHeltall(indeks);
    if (Active())
        SjekkBlaModus();
    handler_ = nullptr;
    filterFelt_ = verdi ? indeks : -1;
    filterVerdi_ = std::move(verdi);
    if (Active() && filtrert_)
        BrukFilter();
}

void MemTable::SetFiltered(bool paa) {
    if (!Active()) {
        filtrert_ = paa;
        return;
    }
    if (!paa && !filtrert_)
        return;
    SjekkBlaModus();
    filtrert_ = paa;
    BrukFilter();
}

void MemTable::Refilter() {
    if (!Active() || !filtrert_)
        return;
    SjekkBlaModus();
    BrukFilter();
}

// ---- Ordering ----

int32_t MemTable::Sorteringsverdi(const Celle* celler) const {
    const Celle& celle = celler[sorterFelt_];
    return celle.ErHeltall() ? celle.Heltall() : 0;
}

// Where a record goes among the others when the table is kept sorted: after every record
// with a lower key, and among equal keys in the order the records were first posted.
size_t MemTable::SortertPlass(const MemRad& rad) const {
    const int32_t verdi = Sorteringsverdi(rad.Celler());
    auto it =
        std::upper_bound(rader_.begin(), rader_.end(), rad, [&](const MemRad& ny, const MemRad* r) {
            const int32_t annen = Sorteringsverdi(r->Celler());
            return verdi != annen ? verdi < annen : ny.innsatt < r->innsatt;
        });
    return static_cast<size_t>(it - rader_.begin());
}

void MemTable::NyNummerering() {
    nesteOrden_ = 0;
    for (auto& rad : rader_)
        rad->orden = nesteOrden_++;
}

void MemTable::SetSortField(std::string_view felt) {
    if (felt.empty()) {
        sorterFelt_ = -1;
        return;
    }
    const int indeks = FeltIndeks(felt);
    KreverHeltall(indeks);
    if (Active())
        SjekkBlaModus();
    sorterFelt_ = indeks;
    if (!Active())
        return;

    MemRad* gjeldende = markor_ >= 0 ? Synlige()[markor_] : nullptr;
    std::sort(rader_.begin(), rader_.end(), [&](const MemRad* a, const MemRad* b) {
        const int32_t va = Sorteringsverdi(a->Celler());
        const int32_t vb = Sorteringsverdi(b->Celler());
        return va != vb ? va < vb : a->innsatt < b->innsatt;
    });
    NyNummerering();
    for (auto& indeks : indekser_) {
        indeks->poster.Tom();
        for (MemRad* rad : rader_)
            indeks->poster.SettInn(LagNokkel(indeks->felter, rad->Celler()), rad);
    }
    if (!alle_) {
        synlige_.clear();
        for (MemRad* rad : rader_)
            if (ErSynlig(rad))
                synlige_.push_back(rad);
    }
    plassGyldigTil_ = 0;
    raderGyldigTil_ = 0;
    if (gjeldende)
        markor_ = PlassAv(gjeldende);
    Varsle([](MemTableLytter* l) { l->Nullstilt(); });
    Rullet();
}

// ---- Display pause and listeners ----

void MemTable::DisableControls() {
    ++pause_;
}

void MemTable::EnableControls() {
    if (pause_ == 0)
        return;
    if (--pause_ == 0)
        Varsle([](MemTableLytter* l) { l->Nullstilt(); });
}

void MemTable::AddLytter(MemTableLytter* lytter) {
    if (lytter && std::find(lyttere_.begin(), lyttere_.end(), lytter) == lyttere_.end())
        lyttere_.push_back(lytter);
}

void MemTable::RemoveLytter(MemTableLytter* lytter) {
    lyttere_.erase(std::remove(lyttere_.begin(), lyttere_.end(), lytter), lyttere_.end());
}

} // namespace lumo
