#include "MemTable.h"

#include "MemRad.h"
#include "NokkelIndeks.h"
#include "Verdilager.h"

#include "Feil.h"
#include "Heltall.h"
#include "Tegnsett.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <utility>

namespace lumo {

// Records with the same key values, in table order.
struct MemTable::Indeks {
    std::vector<int> felter; // one or two integer fields
    NokkelIndeks poster;

    // The last narrowing of a Locate on two fields by this one-field index: the records holding
    // `verdi`, ordered by their value of the other field (`annet`), table order kept among
    // equals. A sheet's write-back locates one student's grades cell by cell, each then a binary
    // search. Forgotten when a record that holds `verdi`, before or after, changes.
    struct Smal {
        bool gyldig = false;
        int32_t verdi = 0;
        int annet = -1;
        std::vector<int64_t> nokler;
        std::vector<MemRad*> rader;
    };
    mutable Smal smal;

    void Glem(const Verdilager& lager, uint32_t verdier) {
        if (smal.gyldig &&
            lager.LesHeltall(verdier, static_cast<size_t>(felter[0]), kNokkelTom) == smal.verdi)
            smal.gyldig = false;
    }
};

namespace {

// Key fields are integer fields, so their values are integers or empty.
int64_t NokkelDel(const Verdilager& lager, uint32_t verdier, int felt) {
    return lager.LesHeltall(verdier, static_cast<size_t>(felt), kNokkelTom);
}

Nokkel LagNokkel(const std::vector<int>& felter, const Verdilager& lager, uint32_t verdier) {
    Nokkel k;
    k.a = NokkelDel(lager, verdier, felter[0]);
    if (felter.size() > 1)
        k.b = NokkelDel(lager, verdier, felter[1]);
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

inline std::string_view Tekstvisning(const Verdi& verdi, MemTable::Tallrom& rom) {
    switch (verdi.art) {
    case Celle::Art::Tom:
        break;
    case Celle::Art::Heltall:
        return Desimalt(verdi.tall, rom);
    case Celle::Art::Boolsk:
        return verdi.tall ? "True" : "False";
    case Celle::Art::Tekst:
        return verdi.tekst;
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

// The records hold nothing of their own to free: their blocks and values go at once.
void MemTable::FrigiRader() {
    ny_ = nullptr;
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
    lager_->SettFelt(felter_);
    arbeid_.assign(felter_.size(), Celle());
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
    redigert_ = nullptr;
    endret_ = false;
    synlige_.clear();
    for (auto& indeks : indekser_) {
        indeks->poster.Tom();
        indeks->smal.gyldig = false;
    }
    raderGyldigTil_ = 0;
    markor_ = -1;
    eof_ = true;
    nesteOrden_ = 0;
    nesteInnsatt_ = 0;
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

// The position of a visible record. Without a filter it is the record's position in the table;
// with one, the visible records are few (a class, a student) and are searched by their order.
int MemTable::PlassAv(MemRad* rad) {
    return alle_ ? RaderPlass(rad) : SynligPlass(rad->orden);
}

// The same for the table's own order, which filters do not touch, kept in `orden` itself: the
// records before raderGyldigTil_ hold their position as their `orden`. A removal leaves the
// records after it a gap in their numbers, which keeps their order; closing the gap keeps it too.
// So a record's `orden` is its position once it is below the mark, and never less than it.
int MemTable::RaderPlass(MemRad* rad) {
    if (rad->orden >= static_cast<uint32_t>(raderGyldigTil_)) {
        const int antall = static_cast<int>(rader_.size());
        for (int i = raderGyldigTil_; i < antall; ++i)
            rader_[static_cast<size_t>(i)]->orden = static_cast<uint32_t>(i);
        raderGyldigTil_ = antall;
        nesteOrden_ = rader_.size();
    }
    return static_cast<int>(rad->orden);
}

// Without a filter the visible records are rader_, which the caller has changed already.
void MemTable::SettInnSynlig(int plass, MemRad* rad) {
    if (alle_)
        return;
    const int antall = static_cast<int>(synlige_.size());
    if (plass == antall)
        synlige_.push_back(rad);
    else
        synlige_.insert(synlige_.begin() + plass, rad);
}

// The record being appended or edited is again only what its packed values say.
void MemTable::SluttRedigering() {
    redigert_ = nullptr;
    tilstand_ = Tilstand::Bla;
    endret_ = false;
}

void MemTable::FjernSynlig(int plass) {
    if (alle_)
        return;
    synlige_.erase(synlige_.begin() + plass);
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

// Packed, a school's rows take about half their text: a number takes fewer bytes than its
// digits, and a text's length byte stands where its separator stood. Rows that pack larger spill
// into a further block.
void MemTable::Reserve(int antall, size_t tekstbytes) {
    KreverAapen();
    const size_t n = static_cast<size_t>(std::max(antall, 0));
    const size_t nye = n > rader_.size() ? n - rader_.size() : 0;
    lager_->Reserver(nye, tekstbytes / 2 + nye * ((felter_.size() + 7) / 8));
    rader_.reserve(n);
}

void MemTable::Append() {
    KreverAapen();
    SjekkBlaModus();
    ny_ = lager_->Ny();
    for (Celle& celle : arbeid_)
        celle.SettTom();
    redigert_ = ny_;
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
    lager_->verdier.Pakkut(rad->verdier, arbeid_.data());
    redigert_ = rad;
    tilstand_ = Tilstand::Rediger;
    endret_ = false;
}

// The values being edited, packed into the store.
uint32_t MemTable::PakkArbeid() {
    try {
        return lager_->verdier.Pakk(arbeid_.data());
    } catch (const Verdilager::Fullt&) {
        PakkOm();
        return lager_->verdier.Pakk(arbeid_.data());
    }
}

uint32_t MemTable::PakkVerdier(const Verdi* verdier) {
    try {
        return lager_->verdier.Pakk(verdier);
    } catch (const Verdilager::Fullt&) {
        PakkOm();
        return lager_->verdier.Pakk(verdier);
    }
}

// Every record's values packed anew into a new store, without what changed records left behind.
void MemTable::PakkOm() {
    Verdilager ny;
    ny.SettFelt(felter_);
    std::vector<Celle> celler(felter_.size());
    for (MemRad* rad : rader_) {
        lager_->verdier.Pakkut(rad->verdier, celler.data());
        rad->verdier = ny.Pakk(celler.data());
    }
    lager_->verdier.Bytt(ny);
}

void MemTable::Post() {
    KreverAapen();
    if (tilstand_ == Tilstand::NyPost)
        PostNy();
    else if (tilstand_ == Tilstand::Rediger)
        PostEndring();
}

void MemTable::PostNy() {
    const bool synlig = Godtar(*ny_); // a throwing handler leaves the append pending
    ny_->verdier = PakkArbeid();
    SettInnNy(synlig);
}

// The record being appended, its values packed, takes its place in the table.
void MemTable::SettInnNy(bool synlig) {
    MemRad* rad = ny_;
    if (nesteInnsatt_ > UINT32_MAX)
        NyInnsatt();
    rad->innsatt = static_cast<uint32_t>(nesteInnsatt_++);
    redigert_ = nullptr;
    const size_t plass = sorterFelt_ >= 0 ? SortertPlass(*rad) : rader_.size();
    if (plass == rader_.size()) {
        rader_.push_back(rad);
        // Every record before it holds its position, so the new one may hold its own.
        if (raderGyldigTil_ == static_cast<int>(plass)) {
            nesteOrden_ = plass;
            ++raderGyldigTil_;
        }
        if (nesteOrden_ <= UINT32_MAX)
            rad->orden = static_cast<uint32_t>(nesteOrden_++);
        else
            NyNummerering();
    } else {
        rader_.insert(rader_.begin() + static_cast<std::ptrdiff_t>(plass), rad);
        NyNummerering();
    }
    ny_ = nullptr;
    SettInnIIndekser(rad);
    SluttRedigering();

    // Appending at the end of the table is the common case; it needs no search.
    const int synligPlass = alle_ ? static_cast<int>(plass)
                            : synlige_.empty() || synlige_.back()->orden < rad->orden
                                ? static_cast<int>(synlige_.size())
                                : SynligPlass(rad->orden);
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
    const uint32_t etter = PakkArbeid();
    // Read only now: packing may have moved every record's values, the edited one's among them.
    const uint32_t foer = rad->verdier;
    rad->verdier = etter;
    SluttRedigering();
    const int gammel = markor_;
    const bool flytt = sorterFelt_ >= 0 && Sorteringsverdi(foer) != Sorteringsverdi(etter);

    int ny = gammel;
    if (flytt) {
        FjernFraIndekser(rad, foer);
        FjernSynlig(gammel);
        const size_t fra = PlassIRader(rad);
        rader_.erase(rader_.begin() + static_cast<std::ptrdiff_t>(fra));
        const size_t til = SortertPlass(*rad);
        rader_.insert(rader_.begin() + static_cast<std::ptrdiff_t>(til), rad);
        NyNummerering();
        SettInnIIndekser(rad);
        if (synlig) {
            ny = SynligPlass(rad->orden);
            SettInnSynlig(ny, rad);
        }
    } else {
        OppdaterIndekser(rad, foer);
        if (!synlig)
            FjernSynlig(gammel);
    }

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

// The texts are converted first, so that a text the field cannot take changes nothing. Without a
// filter every new record is visible and the values go straight into the store; with one, the
// filter judges the record as it stands in the cells, the ordinary way.
bool MemTable::AppendRecord(std::span<const int> felt, std::span<const std::string_view> verdier) {
    KreverAapen();
    radVerdier_.resize(felter_.size());
    for (Verdi& v : radVerdier_)
        v = {};
    for (size_t i = 0; i < felt.size(); ++i) {
        const auto f = static_cast<size_t>(felt[i]);
        if (f >= felter_.size() || !Tolk(felter_[f], verdier[i], radVerdier_[f]))
            return false;
    }
    if (filtrert_) {
        Append();
        for (size_t i = 0; i < felt.size(); ++i)
            SetAsString(felt[i], verdier[i]);
        Post();
        return true;
    }
    SjekkBlaModus();
    const uint32_t sted = PakkVerdier(radVerdier_.data());
    ny_ = lager_->Ny();
    ny_->verdier = sted;
    SettInnNy(true);
    return true;
}

void MemTable::Cancel() {
    if (tilstand_ == Tilstand::NyPost) {
        lager_->Frigi(ny_);
        ny_ = nullptr;
        SluttRedigering();
    } else if (tilstand_ == Tilstand::Rediger) {
        const bool varEndret = endret_;
        SluttRedigering();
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
    // The indexes hold the record under the values it had at Edit, which it still holds.
    if (tilstand_ == Tilstand::Rediger)
        SluttRedigering();
    const int plass = markor_;
    FjernFraIndekser(rad, rad->verdier);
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

// The record being appended or edited is read from its cells, every other one from the store.
Verdi MemTable::Les(const MemRad& rad, int felt) const {
    if (&rad == redigert_)
        return Verdi::Fra(arbeid_[static_cast<size_t>(felt)]);
    return lager_->verdier.Les(rad.verdier, static_cast<size_t>(felt));
}

std::string MemTable::LesTekst(const MemRad& rad, int felt) const {
    Tallrom rom;
    return std::string(Tekstvisning(Les(rad, felt), rom));
}

int32_t MemTable::LesHeltall(const MemRad& rad, int felt) const {
    const Verdi v = Les(rad, felt);
    if (v.art == Celle::Art::Heltall)
        return v.tall;
    if (v.art == Celle::Art::Tom)
        return 0;
    const std::string tekst = LesTekst(rad, felt);
    if (auto tall = TolkHeltall(tekst))
        return *tall;
    throw LumoFeil("'" + tekst + "' is not a valid integer value for field '" + felter_[felt].navn +
                   "'");
}

bool MemTable::LesBoolsk(const MemRad& rad, int felt) const {
    const Verdi v = Les(rad, felt);
    if (v.art == Celle::Art::Boolsk)
        return v.tall != 0;
    if (v.art == Celle::Art::Tom)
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
    return !rad || Les(*rad, indeks).art == Celle::Art::Tom;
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
    arbeid_[static_cast<size_t>(indeks)].SettHeltall(verdi);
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

// The value a text gives a field, as SetAsString stores it; false when the field cannot take
// the text. A text field keeps its first characters, a memo the whole text. Inline: a load
// converts every value of the file here.
[[gnu::always_inline]] inline bool MemTable::Tolk(const FeltDef& def, std::string_view tekst,
                                                  Verdi& verdi) {
    if (tekst.empty()) {
        verdi = {};
        return true;
    }
    switch (def.type) {
    case FeltType::Tekst:
        verdi = {Celle::Art::Tekst, 0, tekst.substr(0, static_cast<size_t>(def.storrelse))};
        return true;
    case FeltType::Memo:
        verdi = {Celle::Art::Tekst, 0, tekst};
        return true;
    case FeltType::Heltall:
        if (auto tall = TolkHeltall(tekst)) {
            verdi = {Celle::Art::Heltall, *tall, {}};
            return true;
        }
        return false;
    case FeltType::Boolsk:
        if (auto sann = TolkBoolsk(tekst)) {
            verdi = {Celle::Art::Boolsk, *sann ? 1 : 0, {}};
            return true;
        }
        return false;
    }
    return false;
}

// One test before the errors; a text that the field cannot take raises the error and leaves
// the cell as it was.
void MemTable::SetAsString(int felt, std::string_view verdi) {
    if (static_cast<size_t>(felt) >= felter_.size() || !IsEditing()) {
        SjekkFelt(felt);
        KreverRedigering();
    }
    Verdi v;
    if (!Tolk(felter_[static_cast<size_t>(felt)], verdi, v))
        UgyldigVerdi(felt, verdi);
    Celle& celle = arbeid_[static_cast<size_t>(felt)];
    switch (v.art) {
    case Celle::Art::Tom:
        celle.SettTom();
        break;
    case Celle::Art::Heltall:
        celle.SettHeltall(v.tall);
        break;
    case Celle::Art::Boolsk:
        celle.SettBoolsk(v.tall != 0);
        break;
    case Celle::Art::Tekst:
        celle.SettTekst(v.tekst); // may be a view of the cell's own text
        break;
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
    return rad ? Tekstvisning(Les(*rad, felt), rom) : std::string_view();
}

void MemTable::AsStringViews(std::span<const int> felt, std::span<std::string_view> ut,
                             std::span<Tallrom> rom) const {
    for (int f : felt)
        SjekkFelt(f);
    const MemRad* rad = Gjeldende();
    if (!rad || rad == redigert_) {
        for (size_t i = 0; i < felt.size(); ++i)
            ut[i] = rad ? Tekstvisning(Les(*rad, felt[i]), rom[i]) : std::string_view();
        return;
    }
    constexpr size_t kRom = 8;
    std::array<Verdi, kRom> verdier;
    for (size_t fra = 0; fra < felt.size(); fra += kRom) {
        const auto del = felt.subspan(fra, std::min(kRom, felt.size() - fra));
        lager_->verdier.LesFlere(rad->verdier, del, verdier.data());
        for (size_t i = 0; i < del.size(); ++i)
            ut[fra + i] = Tekstvisning(verdier[i], rom[fra + i]);
    }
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
    const std::vector<int>& felter = NokkelFelter(nokkelFelter);
    if (verdier.size() != felter.size())
        Feil("Locate on '" + std::string(nokkelFelter) + "' needs " +
             std::to_string(felter.size()) + " values, not " + std::to_string(verdier.size()));
    SjekkBlaModus();
    const auto* v = verdier.begin();
    const Nokkel nokkel{v[0], verdier.size() > 1 ? v[1] : 0};
    // The candidates in table order; with `annet` set, only those whose field `annet` holds
    // `annenVerdi` match.
    std::span<MemRad* const> kandidater;
    int annet = -1;
    int32_t annenVerdi = 0;
    if (const Indeks* hel = FinnIndeks(felter)) {
        kandidater = hel->poster.Finn(nokkel);
    } else if (!SmalIndeks(felter, v, kandidater, annet, annenVerdi)) {
        kandidater = IndeksFor(felter).poster.Finn(nokkel);
    }
    for (MemRad* rad : kandidater) {
        if (annet >= 0 && NokkelDel(lager_->verdier, rad->verdier, annet) != annenVerdi)
            continue;
        if (const int plass = SynligPlassAv(rad); plass >= 0) {
            markor_ = plass;
            eof_ = false;
            Rullet();
            return true;
        }
    }
    return false;
}

// A Locate on two fields, where one of them already has an index of its own (the key filter's)
// that narrows the table to a few records, searches those few instead of building an index
// of both: the first Locate of a grade then costs a student's grades, not the whole table's.
bool MemTable::SmalIndeks(const std::vector<int>& felter, const int32_t* verdier,
                          std::span<MemRad* const>& kandidater, int& annet,
                          int32_t& annenVerdi) const {
    constexpr size_t kFaa = 256;
    if (felter.size() != 2)
        return false;
    for (size_t i = 0; i < 2; ++i) {
        // Searched without a list of one field to compare with: a write-back locates every cell.
        const Indeks* en = nullptr;
        for (const auto& indeks : indekser_)
            if (indeks->felter.size() == 1 && indeks->felter[0] == felter[i])
                en = indeks.get();
        if (!en)
            continue;
        Indeks::Smal& smal = en->smal;
        const int andre = felter[1 - i];
        if (!smal.gyldig || smal.verdi != verdier[i] || smal.annet != andre) {
            const auto poster = en->poster.Finn({verdier[i], 0});
            if (poster.size() > kFaa)
                continue;
            std::vector<std::pair<int64_t, MemRad*>> par;
            par.reserve(poster.size());
            for (MemRad* rad : poster)
                par.emplace_back(NokkelDel(lager_->verdier, rad->verdier, andre), rad);
            std::stable_sort(par.begin(), par.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            smal.nokler.clear();
            smal.rader.clear();
            for (const auto& [nokkel, rad] : par) {
                smal.nokler.push_back(nokkel);
                smal.rader.push_back(rad);
            }
            smal.verdi = verdier[i];
            smal.annet = andre;
            smal.gyldig = true;
        }
        const auto [fra, til] =
            std::equal_range(smal.nokler.begin(), smal.nokler.end(), int64_t{verdier[1 - i]});
        kandidater = std::span<MemRad* const>(smal.rader)
                         .subspan(static_cast<size_t>(fra - smal.nokler.begin()),
                                  static_cast<size_t>(til - fra));
        annet = -1;
        annenVerdi = 0;
        return true;
    }
    return false;
}

const std::vector<int>& MemTable::NokkelFelter(std::string_view nokkelFelter) {
    if (auto kjent = indeksNavn_.find(nokkelFelter); kjent != indeksNavn_.end())
        return kjent->second;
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
    return indeksNavn_.emplace(std::string(nokkelFelter), std::move(felter)).first->second;
}

const MemTable::Indeks* MemTable::FinnIndeks(const std::vector<int>& felter) const {
    for (const auto& indeks : indekser_)
        if (indeks->felter == felter)
            return indeks.get();
    return nullptr;
}

MemTable::Indeks& MemTable::IndeksFor(const std::vector<int>& felter) {
    for (auto& indeks : indekser_)
        if (indeks->felter == felter)
            return *indeks;
    auto indeks = std::make_unique<Indeks>();
    indeks->felter = felter;
    indeks->poster.Bygg(rader_, [&](const MemRad* rad) {
        return LagNokkel(felter, lager_->verdier, rad->verdier);
    });
    indekser_.push_back(std::move(indeks));
    return *indekser_.back();
}

void MemTable::SettInnIIndekser(MemRad* rad) {
    for (auto& indeks : indekser_) {
        indeks->Glem(lager_->verdier, rad->verdier);
        indeks->poster.SettInn(LagNokkel(indeks->felter, lager_->verdier, rad->verdier), rad);
    }
}

void MemTable::FjernFraIndekser(MemRad* rad, uint32_t verdier) {
    for (auto& indeks : indekser_) {
        indeks->Glem(lager_->verdier, verdier);
        indeks->poster.Fjern(LagNokkel(indeks->felter, lager_->verdier, verdier), rad);
    }
}

// The record's values are packed anew already; `foer` is where its old ones are.
void MemTable::OppdaterIndekser(MemRad* rad, uint32_t foer) {
    for (auto& indeks : indekser_) {
        if (indeks->smal.gyldig &&
            NokkelDel(lager_->verdier, foer, indeks->smal.annet) !=
                NokkelDel(lager_->verdier, rad->verdier, indeks->smal.annet)) {
            indeks->Glem(lager_->verdier, foer);
            indeks->Glem(lager_->verdier, rad->verdier);
        }
        const Nokkel gammel = LagNokkel(indeks->felter, lager_->verdier, foer);
        const Nokkel ny = LagNokkel(indeks->felter, lager_->verdier, rad->verdier);
        if (gammel == ny)
            continue;
        indeks->Glem(lager_->verdier, foer);
        indeks->Glem(lager_->verdier, rad->verdier);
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
        const Verdi v = Les(rad, filterFelt_);
        return (v.art == Celle::Art::Heltall ? v.tall : 0) == filterVerdi_();
    }
    return true;
}

// The record's position among the visible ones, or -1 when the filter left it out: with a
// filter, it is visible when it stands in synlige_ where its order puts it.
int MemTable::SynligPlassAv(MemRad* rad) {
    if (alle_)
        return RaderPlass(rad);
    const int plass = SynligPlass(rad->orden);
    return static_cast<size_t>(plass) < synlige_.size() && synlige_[plass] == rad ? plass : -1;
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
        synlige_ = std::move(nye);
        alle_ = false;
    }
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

int32_t MemTable::Sorteringsverdi(uint32_t verdier) const {
    const Verdi v = lager_->verdier.Les(verdier, static_cast<size_t>(sorterFelt_));
    return v.art == Celle::Art::Heltall ? v.tall : 0;
}

// Where a record goes among the others when the table is kept sorted: after every record
// with a lower key, and among equal keys in the order the records were first posted.
size_t MemTable::SortertPlass(const MemRad& rad) const {
    const int32_t verdi = Sorteringsverdi(rad.verdier);
    auto it =
        std::upper_bound(rader_.begin(), rader_.end(), rad, [&](const MemRad& ny, const MemRad* r) {
            const int32_t annen = Sorteringsverdi(r->verdier);
            return verdi != annen ? verdi < annen : ny.innsatt < r->innsatt;
        });
    return static_cast<size_t>(it - rader_.begin());
}

void MemTable::NyNummerering() {
    nesteOrden_ = 0;
    for (auto& rad : rader_)
        rad->orden = static_cast<uint32_t>(nesteOrden_++);
    raderGyldigTil_ = static_cast<int>(rader_.size());
}

// The posting order counted anew from 0, the order kept, when the 32-bit count runs out.
void MemTable::NyInnsatt() {
    std::vector<MemRad*> etter = rader_;
    std::sort(etter.begin(), etter.end(),
              [](const MemRad* a, const MemRad* b) { return a->innsatt < b->innsatt; });
    nesteInnsatt_ = 0;
    for (MemRad* rad : etter)
        rad->innsatt = static_cast<uint32_t>(nesteInnsatt_++);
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
    // Which records are visible is told by their order, which the sorting changes: noted first.
    const std::unordered_set<const MemRad*> varSynlige(synlige_.begin(), synlige_.end());
    std::sort(rader_.begin(), rader_.end(), [&](const MemRad* a, const MemRad* b) {
        const int32_t va = Sorteringsverdi(a->verdier);
        const int32_t vb = Sorteringsverdi(b->verdier);
        return va != vb ? va < vb : a->innsatt < b->innsatt;
    });
    NyNummerering();
    for (auto& indeks : indekser_) {
        indeks->poster.Tom();
        indeks->smal.gyldig = false;
        indeks->poster.Bygg(rader_, [&](const MemRad* rad) {
            return LagNokkel(indeks->felter, lager_->verdier, rad->verdier);
        });
    }
    if (!alle_) {
        std::vector<MemRad*> nye;
        for (MemRad* rad : rader_)
            if (varSynlige.count(rad))
                nye.push_back(rad);
        synlige_ = std::move(nye);
    }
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
