/*
 * Builds a synthetic school data file as a list of text lines and writes it through the program's
 * own data-file writer. SjekkValg rejects bad options first. Generator then draws classes and
 * students from one seeded Tilfeldig and the shared Skolekatalog, and Lag emits the header
 * followed by each section, whose rows are fields joined by ';'. Every random draw comes from that
 * single stream in a fixed order, so the same options and seed give the same lines, and changing
 * the order of draws changes every later value.
 */
#include "Eksempelskole.h"

#include "Skolekatalog.h"
#include "Tegnkoding.h"
#include "Tilfeldig.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace lumo {

namespace {

struct Klasse {
    int id;
    int trinn;
    std::string navn;
    bool avgang; // leaving class: level 10 in the spring term
};

// One generated student. nr is the student's place in the class after sorting by name, so it is
// filled in only once the whole class has been drawn.
struct Elev {
    int id;
    int nr;
    std::string navn;
    // Points into klasser_, so that vector must not grow or reallocate once students exist.
    const Klasse* klasse;
    int evne;                 // ten times the grade the student usually gets
    const std::string* sprak; // answer to the foreign-language kind
    // Like sprak, this points into the catalogue, which lives until the program ends.
    const std::string* valgfag;
};

// Fields are joined with ';' with no quoting, so a field must hold no ';' of its own. An empty
// field still keeps its place: {"5", "", ""} gives "5;;".
std::string Rad(std::initializer_list<std::string_view> verdier) {
    std::string rad;
    bool forste = true;
    for (std::string_view v : verdier) {
        if (!forste)
            rad += ';';
        rad += v;
        forste = false;
    }
    return rad;
}

std::string Tall(int n) {
    return std::to_string(n);
}

std::string Boolsk(bool b) {
    return b ? "True" : "False";
}

// One to `mest` different lines from the list, joined by the file's line-break marker.
std::string FlereLinjer(Tilfeldig& r, const std::vector<std::string>& fra, int mest) {
    // Draws the count n first, then keeps drawing and skips any line already chosen (compared by
    // address in `fra`), so the result holds n distinct lines in draw order. `fra` needs at least
    // `mest` entries.
    std::vector<const std::string*> valgt;
    for (int n = r.Mellom(1, mest); static_cast<int>(valgt.size()) < n;) {
        const std::string* s = &r.Velg(fra);
        if (std::find(valgt.begin(), valgt.end(), s) == valgt.end())
            valgt.push_back(s);
    }
    std::string ut = *valgt[0];
    for (size_t i = 1; i < valgt.size(); ++i)
        ut += "|" + *valgt[i];
    return ut;
}

// Class names per level: A..Z, then AA, AB, ... as schools with many parallels do.
std::string Parallell(int n) {
    // Bijective base 26: the index is made 1-based, and each step takes the last letter from (n -
    // 1) % 26 and moves on to (n - 1) / 26. Index 0 gives "A" and 25 gives "Z". 26 becomes 27,
    // which gives 'A' and then 1, so "AA"; 27 gives "AB".
    std::string s;
    for (++n; n > 0; n = (n - 1) / 26)
        s.insert(s.begin(), static_cast<char>('A' + (n - 1) % 26));
    return s;
}

// Checks every option before anything is drawn and throws std::invalid_argument at the first bad
// one. Generator can therefore rely on these ranges, for instance on skolear being exactly nine
// characters when Eksporttid cuts it.
void SjekkValg(const SkoleValg& v) {
    auto feil = [](const std::string& tekst) { throw std::invalid_argument(tekst); };
    if (v.klasser < 0 || v.klasser > 3000)
        feil("--classes must be between 0 and 3000");
    if (v.elever < 0 || v.elever > 99)
        feil("--students must be between 0 and 99");
    if (v.fyll < 0 || v.fyll > 100)
        feil("--fill must be between 0 and 100");
    if (v.termin != "H" && v.termin != "V")
        feil("--term must be H (autumn) or V (spring)");
    if (v.malform != "BM" && v.malform != "NN")
        feil("--malform must be BM or NN");
    const std::string& a = v.skolear;
    auto siffer = [](char c) { return c >= '0' && c <= '9'; };
    // The shape is checked first, and || short-circuits, so std::stoi only ever sees four digits.
    // "2012-2013" passes because 2013 equals 2012 + 1; "2012-2014" and "2012/2013" fail.
    const bool form = a.size() == 9 && a[4] == '-' &&
                      std::all_of(a.begin(), a.begin() + 4, siffer) &&
                      std::all_of(a.begin() + 5, a.end(), siffer);
    if (!form || std::stoi(a.substr(5)) != std::stoi(a.substr(0, 4)) + 1)
        feil("--year must be two following years, such as 2012-2013");
    // The cast to unsigned char lets Windows-1252 letters above 127 through while refusing bytes 0
    // to 31.
    for (char c : v.skolenavn)
        if (static_cast<unsigned char>(c) < 32)
            feil("--school must not hold control characters");
}

// One Generator makes one school. LagKlasser, LagElever and ElevKarakterRader fill klasser_,
// elever_ and fritattSidemal_ in turn, and Lag hands over ut_ by move.
class Generator {
public:
    // v_ and k_ are references, so the options passed in must outlive the Generator. Seeding r_
    // from fro fixes every later draw.
    explicit Generator(const SkoleValg& valg) : v_(valg), k_(HentSkolekatalog()), r_(valg.fro) {}

    // The order matters. Students need the classes, and the header precedes all sections.
    // ElevArRader, ElevKarakterRader and VitnemalRader draw from r_ in this sequence, and
    // VitnemalRader reads fritattSidemal_, which ElevKarakterRader fills. Reordering sections
    // changes the output for a given seed.
    Linjer Lag() {
        LagKlasser();
        LagElever();
        Hode();
        Seksjon("[Klasse]", "Id;KlasseTrinn;KlasseNavn;L\xE6replan", KlasseRader());
        Seksjon("[Elev]",
                "Id;Nr;Navn;KlasseId;Merknad;TermMerknad;TermFravTimer;TermFravDager;Permisjon",
                ElevRader());
        Seksjon("[ElevAr]",
                "Id;KlasseId;Merknad;TermMerknad;TermFravTimer;TermFravDager;Permisjon;"
                "ProsjektOverordnet;ProsjektDeltema",
                ElevArRader());
        Seksjon("[Fag]", "Id;Navn;Sortering;L\xE6replan", FagRader());
        Seksjon("[FagKarakter]",
                "Id;FagId;Sortering;BareAvgang;TillatMerknad;FeltType;FeltStorrelse;"
                "BreddeSkjerm;TekstJustering;EditType;ValgListeId;Navn",
                FagKarakterRader());
        Seksjon("[ValgListe]", "ListeId;Verdi;Tekst;Sortering", ValgListeRader());
        Seksjon("[KlasseFag]", "KlasseId;FagIdListe", KlasseFagRader());
        Seksjon("[ElevKarakter]", "KarakterId;ElevArId;Karakter;Merknad;MerknadKode;LererMerknad",
                ElevKarakterRader());
        Seksjon("[ElevVitnemalMerknad]", "Id;ElevArId;Kode;Merknad", VitnemalRader());
        Seksjon("[VitnemalMerknad]", "Id;Kode;MerknadBM;MerknadNN", VitnemalValgRader());
        // A section of the administration system's own, which the program must carry over.
        Seksjon("[Eksport]", "Kilde;Tidspunkt", {Rad({"Skoleadministrasjon", Eksporttid()})});
        return std::move(ut_);
    }

private:
    // Header lines are key=value pairs ended by a blank line. A school name given in the options
    // is used as it stands, since it is expected already in the file's code page.
    void Hode() {
        const std::string navn =
            v_.skolenavn.empty() ? Utf8TilCp1252("Østre Lumo ungdomsskole") : v_.skolenavn;
        ut_.push_back("Navn=" + navn);
        ut_.push_back("Skole\xE5r=" + v_.skolear);
        ut_.push_back("Termin=" + v_.termin);
        ut_.push_back("M\xE5lform=" + v_.malform);
        ut_.push_back("KreverVersjon=4c");
        ut_.push_back("BrukerId=17");
        ut_.push_back("BrukerFulltNavn=" + Utf8TilCp1252("Åse Kjærstad"));
        ut_.push_back(std::string("BrukerNavn=") + EksempelBrukerNavn);
        ut_.push_back(std::string("BrukerPassord=") + EksempelPassord);
        ut_.push_back("");
    }

    // Each section is its bracketed name, the field-name line, its rows and a blank line, even
    // when there are no rows.
    void Seksjon(const std::string& navn, const std::string& felter, const Linjer& rader) {
        ut_.push_back(navn);
        ut_.push_back(felter);
        ut_.insert(ut_.end(), rader.begin(), rader.end());
        ut_.push_back("");
    }

    // A spring export is stamped in the year after the dash of skolear, an autumn export in the
    // year before it.
    std::string Eksporttid() const {
        const std::string forste = v_.skolear.substr(0, 4), andre = v_.skolear.substr(5);
        return v_.termin == "V" ? "14.06." + andre + " 08:15" : "12.12." + forste + " 08:15";
    }

    // t = i * 3 / klasser is always 0, 1 or 2 because i < klasser. With 4 classes, i = 0..3 gives
    // t = 0, 0, 1, 2, so the classes are 8A, 8B, 9A and 10A with ids 201 to 204. iTrinn counts the
    // parallels already named per level.
    void LagKlasser() {
        int iTrinn[3] = {0, 0, 0};
        for (int i = 0; i < v_.klasser; ++i) {
            const int t = i * 3 / v_.klasser;
            const int trinn = 8 + t;
            klasser_.push_back({201 + i, trinn, Tall(trinn) + Parallell(iTrinn[t]++),
                                trinn == 10 && v_.termin == "V"});
        }
    }

    void LagElever() {
        int id = 1000;
        for (const Klasse& kl : klasser_) {
            std::vector<Elev> klassen;
            for (int i = 0; i < v_.elever; ++i) {
                id += r_.Mellom(1, 3);
                // evne runs from 15 to 58, ten times a usual grade of about 1.5 to 5.8.
                Elev e{id,
                       0,
                       r_.Velg(k_.etternavn) + ", " + r_.Velg(k_.fornavn),
                       &kl,
                       r_.Mellom(15, 58),
                       &r_.Velg(k_.fremmedsprak),
                       &r_.Velg(k_.valgfag)};
                klassen.push_back(std::move(e));
            }
            // Numbering follows the sorted order. The stable sort keeps equal names in the order
            // they were drawn.
            std::stable_sort(klassen.begin(), klassen.end(),
                             [](const Elev& a, const Elev& b) { return a.navn < b.navn; });
            for (size_t i = 0; i < klassen.size(); ++i)
                klassen[i].nr = static_cast<int>(i) + 1;
            elever_.insert(elever_.end(), klassen.begin(), klassen.end());
        }
    }

    Linjer KlasseRader() const {
        Linjer ut;
        for (const Klasse& kl : klasser_)
            ut.push_back(Rad({Tall(kl.id), Tall(kl.trinn), kl.navn, "LK06"}));
        return ut;
    }

    Linjer ElevRader() const {
        Linjer ut;
        for (const Elev& e : elever_)
            ut.push_back(
                Rad({Tall(e.id), Tall(e.nr), e.navn, Tall(e.klasse->id), "", "", "", "", ""}));
        return ut;
    }

    // Draws per student in a fixed order (remark, term remarks, hours, days, leave, project), so
    // adding a draw shifts every later value for the seed. Only level-10 students can get a
    // project pair.
    Linjer ElevArRader() {
        Linjer ut;
        for (const Elev& e : elever_) {
            const std::string merknad = r_.Sjanse(5) ? r_.Velg(k_.elevmerknader) : "";
            const std::string term = r_.Sjanse(30) ? FlereLinjer(r_, k_.termmerknader, 2) : "";
            // Most students miss little; a few miss much.
            const std::string timer = r_.Sjanse(80) ? Tall(r_.Mellom(0, 3) * r_.Mellom(0, 8)) : "";
            const std::string dager = r_.Sjanse(80) ? Tall(r_.Mellom(0, 2) * r_.Mellom(0, 3)) : "";
            const std::string permisjon = r_.Sjanse(3) ? "1" : "";
            std::string overordnet, deltema;
            if (e.klasse->trinn == 10 && r_.Sjanse(80))
                std::tie(overordnet, deltema) = r_.Velg(k_.prosjekter);
            ut.push_back(Rad({Tall(e.id), Tall(e.klasse->id), merknad, term, timer, dager,
                              permisjon, overordnet, deltema}));
        }
        return ut;
    }

    // Sortering runs 10, 20, 30 and so on in catalogue order.
    Linjer FagRader() const {
        Linjer ut;
        for (size_t i = 0; i < k_.fag.size(); ++i)
            ut.push_back(
                Rad({Tall(k_.fag[i].id), k_.fag[i].navn, Tall(10 * (int(i) + 1)), "LK06"}));
        return ut;
    }

    // One row per grade kind, sorted by its index within the subject. Exam kinds are flagged
    // BareAvgang. Free-text kinds get width 120, an input field, no remark and no pick list;
    // number kinds get no size.
    Linjer FagKarakterRader() const {
        Linjer ut;
        for (const FagDef& f : k_.fag) {
            for (size_t i = 0; i < f.karakterer.size(); ++i) {
                const KarakterDef& kd = f.karakterer[i];
                const Vurdering vu = kd.vurdering;
                const bool fritekst = vu == Vurdering::Fritekst;
                const bool tall = vu == Vurdering::Tall;
                // Size 3 for Standpunkt fits "Fri", the only three-letter pick value. Other lists'
                // values have at most two letters, and free text gets 30.
                const int storrelse = fritekst ? 30 : vu == Vurdering::Standpunkt ? 3 : 2;
                // 0 means no list and is written as an empty field.
                const int liste = ValgListeFor(vu);
                ut.push_back(Rad({Tall(kd.id), Tall(f.id), Tall(static_cast<int>(i)),
                                  Boolsk(kd.eksamen != Eksamen::Ingen), Boolsk(!fritekst),
                                  tall ? "Tall" : "Tekst", tall ? "" : Tall(storrelse),
                                  fritekst ? "120" : "40",
                                  fritekst ? "V"
                                  : tall   ? "H"
                                           : "S",
                                  fritekst ? "Felt" : "Liste", liste ? Tall(liste) : "", kd.navn}));
            }
        }
        return ut;
    }

    // Sortering is 1-based within each list, so "6" sorts first in the grade lists.
    Linjer ValgListeRader() const {
        Linjer ut;
        for (const ValgListeDef& l : k_.valglister)
            for (size_t i = 0; i < l.verdier.size(); ++i)
                ut.push_back(Rad({Tall(l.id), l.verdier[i].verdi, l.verdier[i].tekst,
                                  Tall(static_cast<int>(i) + 1)}));
        return ut;
    }

    // A class takes every subject from its level up. Utdanningsvalg starts at 9, so level-8
    // classes lack it.
    bool HarFag(const Klasse& kl, const FagDef& f) const { return kl.trinn >= f.fraTrinn; }

    Linjer KlasseFagRader() const {
        Linjer ut;
        for (const Klasse& kl : klasser_) {
            // The ids are wrapped in commas at both ends: ",1,2,...,17," for a level-9 class, the
            // same without 15 at level 8.
            std::string liste = ",";
            for (const FagDef& f : k_.fag)
                if (HarFag(kl, f))
                    liste += Tall(f.id) + ",";
            ut.push_back(Rad({Tall(kl.id), liste}));
        }
        return ut;
    }

    std::string Tallkarakter(const Elev& e) {
        // Adding 5 before dividing by 10 rounds to the nearest grade: evne 34 with noise +6 gives
        // 45 / 10 = 4. The sum is at least 15 - 12 + 5 = 8, so the division never truncates a
        // negative value. Results of 0 (8 / 10) and 7 (75 / 10) are clamped to 1 and 6.
        const int g = (e.evne + r_.Mellom(-12, 12) + 5) / 10;
        return Tall(std::clamp(g, 1, 6));
    }

    // Returns values the kind's pick list holds. Only Standpunkt in subject 2 can give "Fri",
    // which ElevKarakterRader watches for. Kind 47 echoes the student's language; the other
    // free-text kind echoes the elective.
    std::string Karakter(const Elev& e, const FagDef& f, const KarakterDef& kd) {
        switch (kd.vurdering) {
        case Vurdering::Tall:
            return Tallkarakter(e);
        case Vurdering::Standpunkt:
            if (f.id == 2 && r_.Sjanse(4))
                return "Fri";
            return r_.Sjanse(1) ? "IV" : Tallkarakter(e);
        case Vurdering::OrdenAtferd: {
            const int n = r_.Mellom(0, 99);
            return n < 85 ? "G" : n < 97 ? "NG" : "LG";
        }
        case Vurdering::Deltatt:
            return r_.Sjanse(97) ? "D" : "ID";
        case Vurdering::Fritekst:
            return kd.id == 47 ? *e.sprak : *e.valgfag;
        }
        // Reached only for a value outside the listed enumerators.
        return "";
    }

    // Each leaving student sits one written and one oral exam, drawn among the class's.
    std::vector<const KarakterDef*> Eksamener(const Elev& e) {
        // Only subjects the class takes count. Written and oral kinds are gathered separately and
        // one of each is drawn, giving at most two pointers into the catalogue.
        std::vector<const KarakterDef*> skriftlig, muntlig;
        for (const FagDef& f : k_.fag) {
            if (!HarFag(*e.klasse, f))
                continue;
            for (const KarakterDef& kd : f.karakterer) {
                if (kd.eksamen == Eksamen::Skriftlig)
                    skriftlig.push_back(&kd);
                else if (kd.eksamen == Eksamen::Muntlig)
                    muntlig.push_back(&kd);
            }
        }
        std::vector<const KarakterDef*> ut;
        if (!skriftlig.empty())
            ut.push_back(r_.Velg(skriftlig));
        if (!muntlig.empty())
            ut.push_back(r_.Velg(muntlig));
        return ut;
    }

    // A grade kind is kept only if it is not an exam or is one of the student's drawn exams, and
    // then only with a chance of fyll per cent. Non-leaving students have an empty exam list, so
    // they get no exam grades.
    Linjer ElevKarakterRader() {
        Linjer ut;
        for (const Elev& e : elever_) {
            const std::vector<const KarakterDef*> eksamener =
                e.klasse->avgang ? Eksamener(e) : std::vector<const KarakterDef*>{};
            for (const FagDef& f : k_.fag) {
                if (!HarFag(*e.klasse, f))
                    continue;
                for (const KarakterDef& kd : f.karakterer) {
                    if (kd.eksamen != Eksamen::Ingen &&
                        std::find(eksamener.begin(), eksamener.end(), &kd) == eksamener.end())
                        continue;
                    if (!r_.Sjanse(v_.fyll))
                        continue;
                    const std::string karakter = Karakter(e, f, kd);
                    // Records students exempted in subject 2 so VitnemalRader can give them the
                    // matching diploma remark; that is why this section must be built first.
                    if (f.id == 2 && kd.vurdering == Vurdering::Standpunkt && karakter == "Fri")
                        fritattSidemal_.push_back(e.id);
                    std::string merknad, kode;
                    // Only leaving students' final grades may carry a coded remark. Its code and
                    // text come from the same catalogue entry.
                    if (e.klasse->avgang && kd.vurdering == Vurdering::Standpunkt && r_.Sjanse(2)) {
                        const KodeMerknad& km = r_.Velg(k_.karaktermerknader);
                        kode = km.kode;
                        merknad = km.merknad;
                    }
                    const std::string lerer =
                        r_.Sjanse(4) ? FlereLinjer(r_, k_.lerermerknader, 3) : "";
                    ut.push_back(Rad({Tall(kd.id), Tall(e.id), karakter, merknad, kode, lerer}));
                }
            }
        }
        return ut;
    }

    // Ids in the catalogue's list of diploma remarks.
    static constexpr int kFritakSidemal = 1;
    static constexpr int kArbeidslivsfag = 4;

    const VitnemalDef& Vitnemal(int id) const {
        return *std::find_if(k_.vitnemal.begin(), k_.vitnemal.end(),
                             [id](const VitnemalDef& vd) { return vd.id == id; });
    }

    Linjer VitnemalRader() {
        Linjer ut;
        // Row ids count up from 9001, one per remark given.
        int id = 9000;
        auto gi = [&](const Elev& e, const VitnemalDef& vd) {
            ut.push_back(Rad(
                {Tall(++id), Tall(e.id), vd.kode, v_.malform == "NN" ? vd.nynorsk : vd.bokmal}));
        };
        for (const Elev& e : elever_) {
            if (!e.klasse->avgang)
                continue;
            if (std::find(fritattSidemal_.begin(), fritattSidemal_.end(), e.id) !=
                fritattSidemal_.end())
                gi(e, Vitnemal(kFritakSidemal));
            // Compares string values, so a student whose language is the catalogue's last entry
            // gets remark 4. This depends on that list's order.
            if (*e.sprak == k_.fremmedsprak.back())
                gi(e, Vitnemal(kArbeidslivsfag));
            if (r_.Sjanse(8)) {
                // Ids 1 and 4 are left out here because they follow from the data above.
                static constexpr int kAndre[] = {2, 3, 5, 6};
                gi(e, Vitnemal(kAndre[r_.Mellom(0, 3)]));
            }
        }
        return ut;
    }

    Linjer VitnemalValgRader() const {
        Linjer ut;
        for (const VitnemalDef& vd : k_.vitnemal)
            ut.push_back(Rad({Tall(vd.id), vd.kode, vd.bokmal, vd.nynorsk}));
        return ut;
    }

    const SkoleValg& v_;
    const Skolekatalog& k_;
    Tilfeldig r_;
    std::vector<Klasse> klasser_;
    std::vector<Elev> elever_;
    // Ids of students exempted in subject 2, filled by ElevKarakterRader and read by
    // VitnemalRader.
    std::vector<int> fritattSidemal_;
    Linjer ut_;
};

} // namespace

// Validation runs before the Generator exists, so invalid options cause no draws.
Linjer LagEksempelskole(const SkoleValg& valg) {
    SjekkValg(valg);
    return Generator(valg).Lag();
}

// Hands the lines to OverforDatafil through the shared LagreLinjer list, then clears that list so
// the generated school is not left in it.
void SkrivEksempelskole(const std::string& sti, const SkoleValg& valg) {
    LagreLinjer = LagEksempelskole(valg);
    OverforDatafil("U", sti);
    LagreLinjer.clear();
}

} // namespace lumo
