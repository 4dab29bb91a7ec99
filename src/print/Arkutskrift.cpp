#include "Arkutskrift.h"

#include <QFontMetricsF>
#include <QPageRanges>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace lumo {

namespace {

constexpr double Grunnskrift = 8.0;  // points, the sheet's text at full size
constexpr double MinsteSkrift = 7.0; // points: no smaller, however wide the sheet
constexpr double Hodeskrift = 9.0;   // points, the head and the page number
constexpr double MaksVekst = 2.0;    // a one-line column widens to its text up to this factor

constexpr double Slingring = 0.5; // device pixels a line's top may stray from where it is reckoned
constexpr double Alt = std::numeric_limits<double>::infinity();

const QColor Hodefarge(0xEE, 0xEE, 0xEE);
const QColor Linjefarge(0x80, 0x80, 0x80);

QFont Skrift(double punkt, bool fet) {
    // DejaVu Sans has every Norwegian letter and is installed with the program's dependencies;
    // where it is missing the system's nearest font stands in.
    QFont skrift(QStringLiteral("DejaVu Sans"));
    skrift.setStyleHint(QFont::SansSerif);
    skrift.setPointSizeF(punkt);
    skrift.setBold(fet);
    // No ligatures: "ff" stays two letters in the file, so a search for a name finds it.
    skrift.setStyleStrategy(QFont::PreferNoShaping);
    return skrift;
}

// A text laid out in lines of a width: broken at word boundaries, and inside a word only where
// the word alone is wider than the line, so that no character is ever cut off.
class Tekstblokk {
public:
    Tekstblokk(const QString& tekst, const QFont& skrift, double bredde, Qt::Alignment justering,
               const QPaintDevice& enhet)
        : lag_(QString(tekst).replace(QLatin1Char('\n'), QChar::LineSeparator), skrift, &enhet) {
        QTextOption valg(justering & Qt::AlignHorizontal_Mask);
        valg.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        lag_.setTextOption(valg);
        lag_.beginLayout();
        for (QTextLine linje = lag_.createLine(); linje.isValid(); linje = lag_.createLine()) {
            linje.setLineWidth(std::max(bredde, 1.0));
            linje.setPosition(QPointF(0, hoyde_));
            hoyde_ += linje.height();
        }
        lag_.endLayout();
        hoyde_ = std::max(hoyde_, QFontMetricsF(skrift, &enhet).height());
    }
    double Hoyde() const { return hoyde_; }
    // The lines whose tops stand from `fra` down to before `til`: a row cut over two pages
    // draws each line on one page only, so the file's text holds it once.
    void Tegn(QPainter& maler, const QPointF& punkt, double fra, double til) const {
        for (int i = 0; i < lag_.lineCount(); ++i) {
            const QTextLine linje = lag_.lineAt(i);
            const double topp = punkt.y() + linje.y();
            if (topp >= fra - Slingring && topp < til - Slingring)
                linje.draw(&maler, punkt);
        }
    }

private:
    QTextLayout lag_;
    double hoyde_ = 0;
};

// The widest line of the text, with a little to spare so that laying it out in exactly that
// width never breaks it.
double Bredest(const QString& tekst, const QFontMetricsF& maal) {
    double bredest = 0;
    for (const QString& linje : tekst.split(QLatin1Char('\n')))
        bredest = std::max(bredest, maal.horizontalAdvance(linje));
    return std::ceil(bredest + maal.averageCharWidth() / 4);
}

// The sheet's measures at one scale, in the device's pixels.
struct Utlegg {
    QFont celle, hode;
    double luft = 0;                // between a cell's edge and its text
    std::vector<double> bredder;    // per place
    std::vector<double> radHoyder;  // per row
    std::vector<double> ovreHoyder; // per row: the upper line of the bands of two lines
    double kolonnehode = 0, ovreHode = 0;

    double Bredde() const { return std::accumulate(bredder.begin(), bredder.end(), 0.0); }
};

double Pikselfaktor(const QPaintDevice& enhet) {
    return enhet.logicalDpiX() / 96.0;
}

// Widths at a scale: the grid's, widened where a caption, a band's caption or a one-line
// cell's text would not fit.
Utlegg Bredder(const Arkinnhold& ark, double skala, const QPaintDevice& enhet) {
    Utlegg u;
    u.celle = Skrift(Grunnskrift * skala, true);
    u.hode = Skrift(Grunnskrift * skala, false);
    u.luft = 2.0 * skala * enhet.logicalDpiX() / 72.0;
    const QFontMetricsF celleMaal(u.celle, &enhet);
    const QFontMetricsF hodeMaal(u.hode, &enhet);
    for (size_t p = 0; p < ark.plasser.size(); ++p) {
        const auto& plass = ark.plasser[p];
        const double grid = plass.bredde * Pikselfaktor(enhet) * skala;
        double bredde = grid;
        for (size_t l = 0; l < plass.linjer.size(); ++l) {
            const auto& kolonne = plass.linjer[l];
            bredde = std::max(bredde, Bredest(kolonne.tekst, hodeMaal) + 2 * u.luft);
            if (kolonne.flerlinje)
                continue;
            double tekst = 0;
            for (const auto& rad : ark.rader)
                tekst = std::max(tekst, Bredest(rad[p][l].tekst, celleMaal) + 2 * u.luft);
            bredde = std::max(bredde, std::min(tekst, grid * MaksVekst));
        }
        u.bredder.push_back(bredde);
    }
    if (!ark.visBandTekster)
        return u;
    for (size_t fra = 0; fra < ark.plasser.size();) {
        const int band = ark.plasser[fra].band;
        size_t til = fra;
        double sum = 0;
        while (til < ark.plasser.size() && ark.plasser[til].band == band)
            sum += u.bredder[til++];
        const double trengs =
            Bredest(ark.band[static_cast<size_t>(band)].tekst, hodeMaal) + 2 * u.luft;
        if (sum < trengs)
            for (size_t p = fra; p < til; ++p)
                u.bredder[p] += (trengs - sum) / static_cast<double>(til - fra);
        fra = til;
    }
    return u;
}

// Heights of the caption row and of every row, for the widths worked out.
void Hoyder(const Arkinnhold& ark, Utlegg& u, const QPaintDevice& enhet) {
    auto hoyde = [&](const QString& tekst, const QFont& skrift, double bredde) {
        return Tekstblokk(tekst, skrift, bredde - 2 * u.luft, Qt::AlignLeft, enhet).Hoyde() +
               2 * u.luft;
    };
    // Rows of a band of two lines put their lower lines under the highest upper line.
    auto radhoyde = [&](auto tekst, const QFont& skrift, double& ovre) {
        double en = 0, nedre = 0;
        ovre = 0;
        for (size_t p = 0; p < ark.plasser.size(); ++p) {
            const auto& linjer = ark.plasser[p].linjer;
            if (linjer.size() == 1) {
                en = std::max(en, hoyde(tekst(p, 0), skrift, u.bredder[p]));
            } else {
                ovre = std::max(ovre, hoyde(tekst(p, 0), skrift, u.bredder[p]));
                nedre = std::max(nedre, hoyde(tekst(p, 1), skrift, u.bredder[p]));
            }
        }
        return std::max(en, ovre + nedre);
    };
    u.kolonnehode = radhoyde([&](size_t p, size_t l) { return ark.plasser[p].linjer[l].tekst; },
                             u.hode, u.ovreHode);
    for (const auto& rad : ark.rader) {
        double ovre = 0;
        u.radHoyder.push_back(
            radhoyde([&](size_t p, size_t l) { return rad[p][l].tekst; }, u.celle, ovre));
        u.ovreHoyder.push_back(ovre);
    }
}

// The places of the sheet beside the fixed ones, shared out over pages as wide as `plass`:
// whole bands where they fit, a band wider than a page column by column.
std::vector<std::vector<size_t>> DelIBredden(const Arkinnhold& ark, const Utlegg& u, double plass) {
    const size_t faste = static_cast<size_t>(ark.fastePlasser);
    std::vector<std::vector<size_t>> biter(1);
    double brukt = 0;
    auto ny = [&] {
        if (!biter.back().empty())
            biter.emplace_back();
        brukt = 0;
    };
    for (size_t fra = faste; fra < ark.plasser.size();) {
        size_t til = fra;
        double band = 0;
        while (til < ark.plasser.size() && ark.plasser[til].band == ark.plasser[fra].band)
            band += u.bredder[til++];
        if (brukt + band > plass)
            ny();
        for (size_t p = fra; p < til; ++p) {
            if (brukt + u.bredder[p] > plass && !biter.back().empty())
                ny();
            biter.back().push_back(p);
            brukt += u.bredder[p];
        }
        fra = til;
    }
    return biter;
}

// A part of a row's height, [fra, til); a whole row unless the row is higher than a page.
struct Radbit {
    size_t rad;
    double fra, til;
};

// The rows shared out over pages of the given height. A row higher than a page is cut between
// two lines of its text (the lines of every cell of one line's band start at the same heights,
// one line's height apart) and goes on over as many pages as it needs.
std::vector<std::vector<Radbit>> DelIHoyden(const Utlegg& u, double plass, double linje) {
    std::vector<std::vector<Radbit>> sider(1);
    double brukt = 0;
    auto ny = [&] {
        if (!sider.back().empty())
            sider.emplace_back();
        brukt = 0;
    };
    for (size_t r = 0; r < u.radHoyder.size(); ++r) {
        const double hoyde = u.radHoyder[r];
        if (brukt + hoyde > plass)
            ny();
        double fra = 0;
        while (hoyde - fra > plass) {
            const double linjer = std::floor((fra + plass - u.luft) / linje);
            const double til = std::max(u.luft + linjer * linje, fra + linje);
            sider.back().push_back({r, fra, til});
            ny();
            fra = til;
        }
        sider.back().push_back({r, fra, hoyde});
        brukt += hoyde - fra;
    }
    return sider;
}

class Maler {
public:
    Maler(QPainter& maler, const QPaintDevice& enhet, const Utlegg& u)
        : m_(maler), enhet_(enhet), u_(u) {
        QPen linje(Linjefarge);
        linje.setWidthF(0.5 * enhet.logicalDpiX() / 72.0);
        m_.setPen(linje);
    }

    void Rute(const QRectF& rute, const QColor& farge) {
        m_.fillRect(rute, farge.isValid() ? farge : QColor(Qt::white));
        m_.drawRect(rute);
    }

    // The text in the cell, the lines of it that start between `fra` and `til`.
    void Tekst(const QRectF& rute, const QString& tekst, const QFont& skrift,
               Qt::Alignment justering, double fra = -Alt, double til = Alt) {
        const QPen pen = m_.pen();
        m_.setPen(Qt::black);
        Tekstblokk(tekst, skrift, rute.width() - 2 * u_.luft, justering, enhet_)
            .Tegn(m_, rute.topLeft() + QPointF(u_.luft, u_.luft), fra, til);
        m_.setPen(pen);
    }

private:
    QPainter& m_;
    const QPaintDevice& enhet_;
    const Utlegg& u_;
};

} // namespace

QString Hodelinje(const Arkhode& hode) {
    return QStringLiteral("%1 \u2013 %2 \u2013 Klasse %3, %4 \u2013 Skrevet ut %5")
        .arg(hode.skole, hode.periode, hode.klasse, hode.side,
             hode.dato.toString(QStringLiteral("dd.MM.yyyy")));
}

QPageLayout Sideoppsett() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

int SkrivArk(const Arkinnhold& ark, const Arkhode& hode, QPagedPaintDevice& enhet) {
    const double bredde = enhet.width();
    const double punkt = enhet.logicalDpiY() / 72.0;

    // As large as the full size allows, as small as the page's width asks, never below the
    // smallest readable text.
    const double minste = MinsteSkrift / Grunnskrift;
    double skala = 1.0;
    Utlegg u = Bredder(ark, skala, enhet);
    for (int forsok = 0; forsok < 3 && u.Bredde() > bredde && skala > minste; ++forsok) {
        skala = std::max(minste, skala * bredde / u.Bredde() * 0.999);
        u = Bredder(ark, skala, enhet);
    }
    if (ark.fyllBredde && u.Bredde() > 0 && u.Bredde() < bredde) {
        const double faktor = bredde / u.Bredde();
        for (double& b : u.bredder)
            b *= faktor;
    }
    Hoyder(ark, u, enhet);

    const QFont hodeSkrift = Skrift(Hodeskrift, false);
    const QString topp = Hodelinje(hode);
    const double toppHoyde =
        Tekstblokk(topp, hodeSkrift, bredde, Qt::AlignLeft, enhet).Hoyde() + 3 * punkt;
    const double bunnHoyde = QFontMetricsF(hodeSkrift, &enhet).height() + 3 * punkt;

    double faste = 0;
    for (int p = 0; p < ark.fastePlasser; ++p)
        faste += u.bredder[static_cast<size_t>(p)];
    const auto biter = DelIBredden(ark, u, bredde - faste);

    // The band captions' row, as high as the highest caption over its part on any page.
    std::vector<std::vector<size_t>> sideplasser;
    for (const auto& bit : biter) {
        std::vector<size_t> plasser(static_cast<size_t>(ark.fastePlasser));
        std::iota(plasser.begin(), plasser.end(), size_t{0});
        plasser.insert(plasser.end(), bit.begin(), bit.end());
        sideplasser.push_back(std::move(plasser));
    }
    struct Bandbit {
        int band;
        double x, bredde;
    };
    auto bandbiter = [&](const std::vector<size_t>& plasser) {
        std::vector<Bandbit> ut;
        double x = 0;
        for (size_t p : plasser) {
            const int band = ark.plasser[p].band;
            if (ut.empty() || ut.back().band != band)
                ut.push_back({band, x, 0});
            ut.back().bredde += u.bredder[p];
            x += u.bredder[p];
        }
        return ut;
    };
    double bandHoyde = 0;
    if (ark.visBandTekster)
        for (const auto& plasser : sideplasser)
            for (const Bandbit& b : bandbiter(plasser))
                bandHoyde = std::max(bandHoyde,
                                     Tekstblokk(ark.band[static_cast<size_t>(b.band)].tekst, u.hode,
                                                b.bredde - 2 * u.luft, Qt::AlignCenter, enhet)
                                             .Hoyde() +
                                         2 * u.luft);

    const double radplass = enhet.height() - toppHoyde - bunnHoyde - bandHoyde - u.kolonnehode;
    const auto radsider = DelIHoyden(u, radplass, QFontMetricsF(u.celle, &enhet).height());
    const int antall = static_cast<int>(sideplasser.size() * radsider.size());

    QPainter maler;
    if (!maler.begin(&enhet))
        return 0;
    Maler tegn(maler, enhet, u);
    // The pages asked for in the print dialog, numbered as in the whole; all when none are.
    const QPageRanges utvalg = enhet.pageRanges();
    int side = 0;
    bool forste = true;
    for (const auto& plasser : sideplasser) {
        for (const auto& biter : radsider) {
            ++side;
            if (!utvalg.isEmpty() && !utvalg.contains(side))
                continue;
            if (!forste)
                enhet.newPage();
            forste = false;
            tegn.Tekst(QRectF(-u.luft, -u.luft, bredde + 2 * u.luft, toppHoyde), topp, hodeSkrift,
                       Qt::AlignLeft);
            tegn.Tekst(QRectF(-u.luft, enhet.height() - bunnHoyde + 3 * punkt - u.luft,
                              bredde + 2 * u.luft, bunnHoyde),
                       QStringLiteral("Side %1 av %2").arg(side).arg(antall), hodeSkrift,
                       Qt::AlignHCenter);

            double sidebredde = 0;
            for (size_t p : plasser)
                sidebredde += u.bredder[p];
            double y = toppHoyde;
            if (ark.visBandTekster) {
                for (const Bandbit& b : bandbiter(plasser)) {
                    const QRectF rute(b.x, y, b.bredde, bandHoyde);
                    tegn.Rute(rute, Hodefarge);
                    tegn.Tekst(rute, ark.band[static_cast<size_t>(b.band)].tekst, u.hode,
                               Qt::AlignHCenter);
                }
                y += bandHoyde;
            }
            // A place of two lines shows its upper line over its lower one, in the caption
            // row as in every row.
            auto rad = [&](double hoyde, double ovre, auto innhold) {
                double x = 0;
                for (size_t p : plasser) {
                    const auto& linjer = ark.plasser[p].linjer;
                    const double b = u.bredder[p];
                    if (linjer.size() == 1) {
                        innhold(QRectF(x, y, b, hoyde), p, size_t{0});
                    } else {
                        innhold(QRectF(x, y, b, ovre), p, size_t{0});
                        innhold(QRectF(x, y + ovre, b, hoyde - ovre), p, size_t{1});
                    }
                    x += b;
                }
                y += hoyde;
            };
            rad(u.kolonnehode, u.ovreHode, [&](const QRectF& rute, size_t p, size_t l) {
                const auto& kolonne = ark.plasser[p].linjer[l];
                tegn.Rute(rute, Hodefarge);
                tegn.Tekst(rute, kolonne.tekst, u.hode, kolonne.hodeJustering);
            });
            for (const Radbit& bit : biter) {
                const double her = y;
                const double hoyde = bit.til - bit.fra;
                maler.save();
                maler.setClipRect(QRectF(0, her, bredde, hoyde));
                y = her - bit.fra;
                const size_t r = bit.rad;
                rad(u.radHoyder[r], u.ovreHoyder[r], [&](const QRectF& rute, size_t p, size_t l) {
                    const auto& celle = ark.rader[r][p][l];
                    tegn.Rute(rute, celle.farge);
                    tegn.Tekst(rute, celle.tekst, u.celle, ark.plasser[p].linjer[l].justering,
                               bit.fra > 0 ? her : -Alt,
                               bit.til < u.radHoyder[r] ? her + hoyde : Alt);
                });
                maler.restore();
                y = her + hoyde;
                // A row that goes on, on the next page, is closed by a line here.
                if (bit.til < u.radHoyder[r])
                    maler.drawLine(QPointF(0, y), QPointF(sidebredde, y));
            }
        }
    }
    maler.end();
    return antall;
}

} // namespace lumo
