#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumo {

enum class FeltType { Tekst, Heltall, Boolsk, Memo };

struct FeltDef {
    std::string navn;
    FeltType type = FeltType::Tekst;
    int storrelse = 0; // text fields only: the most characters the field holds
};

class Celle;
struct MemRad;
struct Verdi;
class RadLager;
class MemTable;

// Read-only view of one record, given to filter handlers. Reads follow the same rules as the
// table's own field reads.
class RadVisning {
public:
    RadVisning(const MemTable& tabell, const MemRad& rad) : tabell_(tabell), rad_(rad) {}
    std::string AsString(std::string_view felt) const;
    int32_t AsInteger(std::string_view felt) const;
    bool AsBoolean(std::string_view felt) const;

private:
    const MemTable& tabell_;
    const MemRad& rad_;
};

// Receives changes of a table's visible records; the grid's Qt model is the listener.
// Rows are positions among the visible records. Nothing is sent while updates are paused;
// EnableControls sends one Nullstilt. A table that is destroyed tells every listener still
// registered, so that nothing bound to it is left pointing at freed memory.
class MemTableLytter {
public:
    virtual ~MemTableLytter() = default;
    virtual void RadSattInn(int rad) = 0;
    virtual void RadEndret(int rad) = 0;
    virtual void RadFjernet(int rad) = 0;
    virtual void Nullstilt() = 0;   // open, close, filter change, resume, re-order
    virtual void MarkorFlyttet() {} // the current record changed
    // The table is being destroyed and has forgotten the listener already: drop every
    // pointer to it without calling it again.
    virtual void TabellSlettet() {}
};

// The generic in-memory table: defined fields, an ordered list of records, a cursor over the
// records that the filter lets through, append/edit/post/cancel/delete, Locate on integer
// keys, record filters, update pause/resume and optional ordering by one integer field.
// Error texts are the ones the user sees.
class MemTable {
public:
    enum class Tilstand { Lukket, Bla, Rediger, NyPost };

    explicit MemTable(std::string navn);
    ~MemTable();
    MemTable(const MemTable&) = delete;
    MemTable& operator=(const MemTable&) = delete;

    const std::string& Navn() const { return navn_; }

    // Fields. Only on a closed table ("Cannot perform this operation on an open dataset");
    // names are unique ignoring letter case, and a text field needs a size of at least 1.
    void AddField(std::string navn, FeltType type, int storrelse);
    const std::vector<FeltDef>& Felter() const { return felter_; }
    // Index of the field, letter case ignored; raises "<table>: Field 'X' not found".
    int FeltIndeks(std::string_view navn) const;
    // As FeltIndeks, but -1 instead of an error.
    int FinnFelt(std::string_view navn) const;

    // Open/close. Opening an open table keeps its records; closing discards them.
    void Open();
    void Close();
    bool Active() const { return tilstand_ != Tilstand::Lukket; }
    Tilstand State() const { return tilstand_; }
    bool IsEditing() const {
        return tilstand_ == Tilstand::Rediger || tilstand_ == Tilstand::NyPost;
    }

    // Cursor over the visible records. A pending append or edit is posted first when the
    // cursor moves (or dropped when nothing was written into an appended record).
    void First();
    void Next();
    bool Eof() const;
    int RecordCount() const;
    // Position of the current record among the visible ones; -1 when there is none.
    int RecNo() const;
    // Moves the cursor to the visible record at that position (ignored when out of range).
    void GoTo(int rad);

    // Room for `antall` records in all, so that appending that many allocates nothing more; with
    // `tekstbytes`, the length of the text they are read from, room for their values as well.
    void Reserve(int antall, size_t tekstbytes = 0);

    // Editing.
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Append, SetAsString(felt[i], verdier[i]) for each i in turn and Post, as a load writes a
    // row, without the cells of a record being edited: when every text fits its field. When one
    // does not (or a field does not exist), returns false and leaves the table as it was, for
    // SetAsString to raise the error in its place.
    bool AppendRecord(std::span<const int> felt, std::span<const std::string_view> verdier);

    // Field access on the current record (or the record being appended).
    std::string AsString(std::string_view felt) const;
    int32_t AsInteger(std::string_view felt) const;
    bool AsBoolean(std::string_view felt) const;
    bool IsNull(std::string_view felt) const;
    void SetAsString(std::string_view felt, std::string_view verdi);
    void SetAsInteger(std::string_view felt, int32_t verdi);

    // Index-based variants for hot loops; the index comes from FeltIndeks.
    std::string AsString(int felt) const;
    int32_t AsInteger(int felt) const;
    void SetAsString(int felt, std::string_view verdi);
    // Appends the field's text (as AsString gives it) to `ut`, without a string of its own.
    void AppendAsString(int felt, std::string& ut) const;
    // The field's text as AsString gives it, without a copy: a view of the stored text, or of
    // `rom` where a number or a truth value is written out. Valid until the record changes.
    using Tallrom = std::array<char, 12>;
    std::string_view AsStringView(int felt, Tallrom& rom) const;
    // AsStringView of several fields at once, `rom` one per field: the record is found and its
    // values gone through once, as a save reads every record whole.
    void AsStringViews(std::span<const int> felt, std::span<std::string_view> ut,
                       std::span<Tallrom> rom) const;

    // Every record in table order, whatever the filter lets through, without moving the cursor.
    void ForHverPost(const std::function<void(const RadVisning&)>& gjor) const;

    // Reading any visible record by position, without moving the cursor (for the grid model).
    std::string VerdiTekst(int rad, int felt) const;

    // Locate among the visible records, in table order, by one integer key field ("Id") or by
    // two ("KarakterId;ElevArId"). The first match becomes current and true is returned;
    // otherwise the cursor stays and false is returned. Backed by a hash index per key set, so
    // the cost does not grow with the table. An empty field matches no value.
    bool Locate(std::string_view nokkelFelter, std::initializer_list<int32_t> verdier);

    // Filtering. The handler judges one record; SetFiltered(true) and Refilter() ask it once
    // per record. SetFilterKey is the common case "integer field equals a value read at
    // apply time" (an empty field counting as 0): it is answered from an index, so re-applying
    // costs the number of matching records, not the size of the table. Setting either one
    // replaces the other. Applying puts the cursor on the first visible record; Refilter
    // does nothing while filtering is off.
    using FilterHandler = std::function<bool(const RadVisning&)>;
    void SetFilterHandler(FilterHandler handler);
    void SetFilterKey(std::string_view felt, std::function<int32_t()> verdi);
    void SetFiltered(bool paa);
    bool Filtered() const { return filtrert_; }
    void Refilter();

    // Keeps the records ordered by one integer field (ascending; equal values in the order
    // the records were added; an empty value counts as 0); "" stops ordering new records.
    void SetSortField(std::string_view felt);

    // Display pause: listeners hear nothing until Resume, which sends one reset. Nested.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return pause_ > 0; }

    // Listeners (the grid model). The table does not own them.
    void AddLytter(MemTableLytter* lytter);
    void RemoveLytter(MemTableLytter* lytter);

    // Runs after the cursor has moved to another record, also while controls are disabled.
    std::function<void()> AfterScroll;

private:
    friend class RadVisning;
    struct Indeks;

    [[noreturn]] void Feil(std::string_view tekst) const; // "<table>: " + tekst
    void KreverAapen() const;
    void KreverRedigering() const;
    void SjekkFelt(int felt) const;
    [[noreturn]] void UkjentFeltnummer(int felt) const;
    void KreverHeltall(int felt) const;
    void SjekkBlaModus();
    const MemRad* Gjeldende() const;
    Verdi Les(const MemRad& rad, int felt) const;
    uint32_t PakkArbeid();
    uint32_t PakkVerdier(const Verdi* verdier);
    static bool Tolk(const FeltDef& def, std::string_view tekst, Verdi& verdi);
    void PakkOm();
    std::string LesTekst(const MemRad& rad, int felt) const;
    int32_t LesHeltall(const MemRad& rad, int felt) const;
    bool LesBoolsk(const MemRad& rad, int felt) const;
    [[noreturn]] void UgyldigVerdi(int felt, std::string_view tekst) const;

    void PostNy();
    void SettInnNy(bool synlig);
    void PostEndring();
    bool Godtar(const MemRad& rad) const;
    void BrukFilter();
    int SynligPlass(uint64_t orden) const;
    int PlassAv(MemRad* rad);
    void SettInnSynlig(int plass, MemRad* rad);
    void FjernSynlig(int plass);
    std::vector<MemRad*>& Synlige() { return alle_ ? rader_ : synlige_; }
    const std::vector<MemRad*>& Synlige() const { return alle_ ? rader_ : synlige_; }
    int SynligPlassAv(MemRad* rad);
    int RaderPlass(MemRad* rad);
    void RaderEndret(int fra) { raderGyldigTil_ = std::min(raderGyldigTil_, fra); }
    bool AlleSynlige() const;
    void SluttRedigering();
    void FrigiRader();
    void SettEtterFjerning(int plass);
    void Rullet();

    int32_t Sorteringsverdi(uint32_t verdier) const;
    size_t SortertPlass(const MemRad& rad) const;
    void NyNummerering();
    void NyInnsatt();
    size_t PlassIRader(MemRad* rad);

    const std::vector<int>& NokkelFelter(std::string_view nokkelFelter);
    const Indeks* FinnIndeks(const std::vector<int>& felter) const;
    bool SmalIndeks(const std::vector<int>& felter, const int32_t* verdier,
                    std::span<MemRad* const>& kandidater, int& annet, int32_t& annenVerdi) const;
    Indeks& IndeksFor(const std::vector<int>& felter);
    void SettInnIIndekser(MemRad* rad);
    void FjernFraIndekser(MemRad* rad, uint32_t verdier);
    void OppdaterIndekser(MemRad* rad, uint32_t foer);

    template <typename F> void Varsle(F&& f);

    std::string navn_;
    std::vector<FeltDef> felter_;
    std::unordered_map<std::string, int> feltNavn_; // upper-cased name -> index
    Tilstand tilstand_ = Tilstand::Lukket;

    // Table order. Each record's `orden` grows along this vector; it is renumbered only when
    // sorting puts a record in between others.
    std::unique_ptr<RadLager> lager_;
    std::vector<MemRad*> rader_;
    std::vector<MemRad*> synlige_; // visible records, table order
    int raderGyldigTil_ = 0;       // see RaderPlass
    // While no filter narrows the table, every record is visible and the visible records are
    // rader_ itself: switching a filter off then costs nothing, and switching one on costs the
    // records it lets through.
    bool alle_ = true;
    int markor_ = -1; // index into synlige_; -1 only when nothing is visible
    bool eof_ = true;
    uint64_t nesteOrden_ = 0;
    uint64_t nesteInnsatt_ = 0;

    MemRad* ny_ = nullptr; // record being appended, not yet in rader_
    // The values of the record being appended or edited, one cell each, and that record. Its
    // packed values stay as they were until Post packs these in their place; Cancel drops them.
    std::vector<Celle> arbeid_;
    const MemRad* redigert_ = nullptr;
    bool endret_ = false;           // a field was written since Append/Edit
    std::vector<Verdi> radVerdier_; // AppendRecord's values, one per field

    bool filtrert_ = false;
    FilterHandler handler_;
    int filterFelt_ = -1;
    std::function<int32_t()> filterVerdi_;
    int sorterFelt_ = -1;

    std::vector<std::unique_ptr<Indeks>> indekser_;
    struct TekstHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Key-field lists exactly as Locate was given them, so that a repeated Locate finds its
    // fields without parsing the names again.
    std::unordered_map<std::string, std::vector<int>, TekstHash, std::equal_to<>> indeksNavn_;
    int pause_ = 0;
    std::vector<MemTableLytter*> lyttere_;
};

} // namespace lumo
