// Ctrl+Shift+P and Ctrl+P on the sample school: what the PDF says, page by page, and that
// neither the sheet nor its table nor the data's changed mark moves.

#include "Utskriftstest.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <fstream>
#include <set>

namespace lumo {
namespace {

using test::LesPdf;
using test::Ord;
using test::Pdftekst;
using test::Utskriftstest;

// Read at each call, so the expected header carries the date on which the check runs, in the same
// dd.MM.yyyy form the header prints after "Skrevet ut".
QString Idag() {
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// The whole first line of a page once pdftotext's spacing is collapsed with simplified(): the
// generated school's name, year, term and class, then the sheet word given, e.g. "Karakter", and
// today's date.
QString Hode(const QString& side) {
    return QStringLiteral("Østre Lumo ungdomsskole – Skoleår: 2012-2013, Termin: Vår – Klasse "
                          "10A, %1 – Skrevet ut %2")
        .arg(side, Idag());
}

// The words of each shown row as the grid shows them, "Nr" and "Navn" first.
std::vector<QStringList> Radord(const BandGrid& grid) {
    // One word list per shown row, in the grid's current row order; a cell with several words adds
    // them all, so the list has the same shape as Ord applied to the row's printed line.
    std::vector<QStringList> rader;
    for (int rad = 0; rad < grid.AntallRader(); ++rad) {
        QStringList ord;
        for (const BandKolonne* kolonne : grid.VisteKolonner())
            ord << Ord(grid.CelleTekst(rad, *kolonne));
        rader.push_back(ord);
    }
    return rader;
}

// The number and name of each shown row, as they begin the row's line.
QStringList Elevord(const BandGrid& grid, int rad) {
    // Number and name are joined with a space before splitting, so a number "2" and a two-word
    // name give three words, the prefix each printed row line must start with.
    return Ord(grid.CelleTekst(rad, *grid.FinnKolonne("ElevNr")) + QLatin1Char(' ') +
               grid.CelleTekst(rad, *grid.FinnKolonne("ElevNavn")));
}

TEST_F(Utskriftstest, KarakterarketFortsetterPaaTreSiderMedEleverFagOgKarakterer) {
    ASSERT_TRUE(StartSkole());
    VelgKlasse(QStringLiteral("10A"));
    BandGrid& grid = VisSide(skjHoved->tabKarakter);
    // The teacher's own order, not the table's, is the order on paper.
    grid.Sorter(grid.FinnKolonne("ElevNavn"), Qt::DescendingOrder);
    // Ctrl+Shift+P with the file dialog seam answering valgtFil; foreslatt then holds the name the
    // program proposed to it.
    const Pdftekst pdf = LagrePdf();
    ASSERT_TRUE(pdf.feil.isEmpty()) << pdf.feil.toStdString();
    EXPECT_EQ(foreslatt, QStringLiteral("Karakterer 10A.pdf"));

    // A leaving class's grade sheet is wider than one page at the smallest readable text.
    ASSERT_EQ(pdf.antall, 3);
    // pdftotext's page split must agree with pdfinfo's count, since sider is indexed by page
    // below.
    ASSERT_EQ(pdf.sider.size(), 3u);
    const auto rader = Radord(grid);
    QStringList band, kolonner;
    std::vector<QStringList> trykt(rader.size());
    for (size_t s = 0; s < pdf.sider.size(); ++s) {
        SCOPED_TRACE(s + 1);
        const QStringList& side = pdf.sider[s];
        // Each page is exactly one header line, two caption lines, one line per row and a footer
        // line, e.g. 3 + 2 + 1 = 6 lines for two rows; a wrapped row or a stray line fails here.
        ASSERT_EQ(side.size(), 3 + rader.size() + 1);
        EXPECT_EQ(side.first().simplified(), Hode(QStringLiteral("Karakter")));
        EXPECT_EQ(side.last().simplified(), QStringLiteral("Side %1 av 3").arg(s + 1));
        // The caption rows on top, "Elev" and "Nr", "Navn" at the left of every page.
        QStringList bandord = Ord(side[1]);
        QStringList kolonneord = Ord(side[2]);
        ASSERT_EQ(bandord.value(0), QStringLiteral("Elev"));
        ASSERT_EQ(kolonneord.mid(0, 2),
                  (QStringList{QStringLiteral("Nr"), QStringLiteral("Navn")}));
        // Gathered in page order, so the totals can be compared with the grid's captions in column
        // order.
        band << bandord.mid(1);
        kolonner << kolonneord.mid(2);
        // Each row on one line, in the sheet's order, starting with its number and name.
        for (size_t r = 0; r < rader.size(); ++r) {
            const QStringList linje = Ord(side[static_cast<qsizetype>(3 + r)]);
            const QStringList elev = Elevord(grid, static_cast<int>(r));
            ASSERT_EQ(linje.mid(0, elev.size()), elev) << side[3 + r].toStdString();
            // The first page keeps number and name; later pages repeat them and they are dropped,
            // so trykt[r] ends as number, name and every cell once, the same shape as rader[r].
            trykt[r] << (s == 0 ? linje : linje.mid(elev.size()));
        }
    }
    // Every grade of a row on its line, in column order, the pages together.
    for (size_t r = 0; r < rader.size(); ++r)
        EXPECT_EQ(trykt[r], rader[r]) << r;
    // Every subject's caption in full and every column's caption, across the pages in order.
    QStringList fag, overskrifter;
    // forrige is the band of the previous shown column, so a subject caption is taken once for
    // each run of neighbouring columns in the same band.
    int forrige = -1;
    for (const BandKolonne* kolonne : grid.VisteKolonner()) {
        // Band 0 is skipped, in step with the "Elev" word and the "Nr", "Navn" captions dropped
        // from each page.
        if (kolonne->Band() == 0)
            continue;
        overskrifter << Ord(kolonne->Tekst());
        if (kolonne->Band() != forrige)
            fag << Ord(grid.BandTekst(kolonne->Band()));
        forrige = kolonne->Band();
    }
    EXPECT_EQ(band, fag);
    EXPECT_EQ(kolonner, overskrifter);
    // The sheet's colours on paper: the student columns, and the grades with a remark.
    const QImage bilde = test::Sidebilde(valgtFil, 1);
    ASSERT_FALSE(bilde.isNull());
    std::set<QRgb> farger;
    for (int y = 0; y < bilde.height(); ++y)
        for (int x = 0; x < bilde.width(); ++x)
            farger.insert(bilde.pixel(x, y) & 0xFFFFFF);
    EXPECT_TRUE(farger.count(qRgb(255, 255, 128) & 0xFFFFFF));
    EXPECT_TRUE(farger.count(qRgb(128, 255, 128) & 0xFFFFFF));
    // Saving a PDF must neither mark the data changed nor show any message box.
    EXPECT_FALSE(DataEndret);
    EXPECT_TRUE(meldinger.bokser.empty());
}

TEST_F(Utskriftstest, MerknadsarketHarHverElevOgHverLinjeAvTermmerknaden) {
    ASSERT_TRUE(StartSkole());
    VelgKlasse(QStringLiteral("10A"));
    const BandGrid& grid = VisSide(skjHoved->tabMerknad);
    const Pdftekst pdf = LagrePdf("merknader.pdf");
    ASSERT_TRUE(pdf.feil.isEmpty()) << pdf.feil.toStdString();
    EXPECT_EQ(foreslatt, QStringLiteral("Merknader 10A.pdf"));
    // pdfinfo and pdftotext must agree on the page count and there must be at least one page,
    // because sider[0] is read next.
    ASSERT_EQ(pdf.antall, static_cast<int>(pdf.sider.size()));
    ASSERT_GE(pdf.antall, 1);
    EXPECT_EQ(pdf.sider[0].first().simplified(), Hode(QStringLiteral("Merknad")));
    // The footer of the first page counts against the whole file, e.g. "Side 1 av 2".
    EXPECT_EQ(pdf.sider[0].last().simplified(), QStringLiteral("Side 1 av %1").arg(pdf.antall));

    // Lines of all pages joined, so a remark that runs over a page break is still found in tekst.
    const QStringList linjer = pdf.Linjer();
    const QString tekst = linjer.join(QLatin1Char('\n'));
    for (const char* overskrift :
         {"Merknad (vitnemål)", "Merknad (karakterutskrift)", "Fravær", "Permisjon, år"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(overskrift))) << overskrift;
    // The search for each row starts after the previous match, so the students must appear in the
    // sheet's order; the trailing space demanded after the name keeps a name from matching the
    // start of a longer one.
    qsizetype forrige = -1;
    int merknadslinjer = 0;
    for (int rad = 0; rad < grid.AntallRader(); ++rad) {
        SCOPED_TRACE(rad);
        // The students by name, as the sheet shows them; the absence on the name's line.
        const QString elev = Elevord(grid, rad).join(QLatin1Char(' '));
        qsizetype her = forrige + 1;
        while (her < linjer.size() && !linjer[her].startsWith(elev + QLatin1Char(' ')))
            ++her;
        ASSERT_LT(her, linjer.size()) << elev.toStdString();
        QStringList fravaer;
        for (const char* felt : {"FravDager", "FravTimer", "Permisjon"})
            fravaer << grid.CelleTekst(rad, *grid.FinnKolonne(felt));
        // The last three words of the student's line must be the day, hour and leave values in
        // that order; each is taken as one word.
        EXPECT_EQ(Ord(linjer[her]).mid(Ord(linjer[her]).size() - 3), fravaer);
        forrige = her;
        for (const QString& linje :
             grid.CelleTekst(rad, *grid.FinnKolonne("TermMerknad")).split(QLatin1Char('\n'))) {
            // simplified() also drops a '\r' left at a line's end when a CR LF text is split at
            // '\n'; merknadslinjer makes the test fail if no row had any remark at all.
            EXPECT_TRUE(tekst.contains(linje.simplified())) << linje.toStdString();
            merknadslinjer += !linje.isEmpty();
        }
    }
    EXPECT_GT(merknadslinjer, 0);
}

TEST_F(Utskriftstest, ProsjektsidenHarBeggeTemaerUnderHverandre) {
    SkoleValg valg;
    valg.skolear = "2007-2008";
    ASSERT_TRUE(StartSkole(valg));
    VelgKlasse(QStringLiteral("10A"));
    const BandGrid& grid = VisSide(skjHoved->tabProsjekt);
    const Pdftekst pdf = LagrePdf("prosjekter.pdf");
    ASSERT_TRUE(pdf.feil.isEmpty()) << pdf.feil.toStdString();
    EXPECT_EQ(foreslatt, QStringLiteral("Prosjekter 10A.pdf"));
    // Lines of all pages together; the header, the two caption lines and the row lines are all
    // looked up in this list.
    const QStringList linjer = pdf.Linjer();
    ASSERT_FALSE(linjer.isEmpty());
    EXPECT_TRUE(linjer[0].contains(QStringLiteral("Skoleår: 2007-2008")));
    EXPECT_TRUE(linjer[0].contains(QStringLiteral("Klasse 10A, Prosjekt")));
    // The two themes' captions stand under each other: "Overordnet tema" on the first caption
    // line, "Deltema" alone below it.
    EXPECT_EQ(Ord(linjer[1]), (QStringList{"Nr", "Navn", "Overordnet", "tema"}));
    EXPECT_EQ(Ord(linjer[2]), (QStringList{"Deltema"}));
    int temaer = 0;
    for (int rad = 0; rad < grid.AntallRader(); ++rad) {
        const QString elev = Elevord(grid, rad).join(QLatin1Char(' '));
        qsizetype her = 0;
        while (her < linjer.size() && linjer[her] != elev &&
               !linjer[her].startsWith(elev + QLatin1Char(' ')))
            ++her;
        ASSERT_LT(her, linjer.size()) << elev.toStdString();
        const QString overordnet =
            grid.CelleTekst(rad, *grid.FinnKolonne("ProsjektOverordnet")).simplified();
        const QString deltema =
            grid.CelleTekst(rad, *grid.FinnKolonne("ProsjektDeltema")).simplified();
        // trimmed() removes the trailing space left when the main theme is empty.
        EXPECT_EQ(linjer[her], (elev + QLatin1Char(' ') + overordnet).trimmed());
        // The sub-theme is expected on the very next line, and only when the row has one; temaer
        // makes sure at least one row exercised this.
        if (!deltema.isEmpty()) {
            ASSERT_LT(her + 1, linjer.size());
            EXPECT_EQ(linjer[her + 1], deltema);
            ++temaer;
        }
    }
    EXPECT_GT(temaer, 0);
}

TEST_F(Utskriftstest, UtskriftMedApenEditorTarMedTekstenOgEndrerIngenting) {
    ASSERT_TRUE(StartSkole());
    VelgKlasse(QStringLiteral("10A"));
    BandGrid& grid = VisSide(skjHoved->tabMerknad);
    // Row 2 of the remark column is opened for editing; Ctrl+End puts the caret at the end,
    // Shift+Return adds a line inside the text, and the typed words exist only in the editor.
    grid.SettVistRad(2);
    BandKolonne* kolonne = grid.FinnKolonne("TermMerknad");
    grid.SettFokusKolonne(kolonne);
    grid.AapneEditor();
    ASSERT_TRUE(grid.EditorApen());
    QTest::keyClick(grid.Editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(grid.Editor(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(grid.Editor(), QStringLiteral("Skrevet inn før utskriften"));
    const QString editor = grid.EditorTekst();
    const MemTable& ark = skjHoved->dxMemMerknadGrid;
    // Taken before printing, to show the print does not write the open editor's text into the
    // table.
    const std::string foer = ark.AsString("TermMerknad");
    ASSERT_EQ(DataEndret, false);

    const Pdftekst pdf = SkrivUt();
    ASSERT_TRUE(pdf.feil.isEmpty()) << pdf.feil.toStdString();
    // skrivervalg counts calls of SetUp's printer seam: exactly one print dialog.
    EXPECT_EQ(skrivervalg, 1);
    // Landscape A4 unless the print dialog says otherwise.
    EXPECT_EQ(skriverOppsett.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(skriverOppsett.pageSize().id(), QPageSize::A4);
    const QString tekst = pdf.Linjer().join(QLatin1Char('\n'));
    // Every line of the editor's text, including the unwritten one, must appear in the printout.
    for (const QString& linje : editor.split(QLatin1Char('\n')))
        EXPECT_TRUE(tekst.contains(linje.simplified())) << linje.toStdString();

    // After printing, the editor is still open with the same text, on the same row and column, and
    // the table field is unchanged.
    EXPECT_TRUE(grid.EditorApen());
    EXPECT_EQ(grid.EditorTekst(), editor);
    EXPECT_EQ(grid.VistRad(), 2);
    EXPECT_EQ(grid.FokusKolonne(), kolonne);
    EXPECT_EQ(ark.AsString("TermMerknad"), foer);
    EXPECT_FALSE(DataEndret);
    EXPECT_TRUE(meldinger.bokser.empty());
}

// The real save dialog, while a grade is being typed: the name field has the focus and the
// proposal, a full path typed there and Enter save the file there, and the typed grade stays
// in its open editor, unwritten.
TEST_F(Utskriftstest, LagreDialogenTarEnFullStiIFilnavnfeltetOgLarEditorenVaere) {
    // Clears the file dialog seam installed by SetUp, so the save goes through a real QFileDialog.
    BrukFilvelger({});
    ASSERT_TRUE(StartSkole());
    VelgKlasse(QStringLiteral("10A"));
    BandGrid& grid = VisSide(skjHoved->tabKarakter);
    grid.SettVistRad(1);
    // The third shown column; pressing 6 there opens its editor, and the grade is never committed
    // during the test.
    BandKolonne* kolonne = grid.VisteKolonner()[2];
    grid.SettFokusKolonne(kolonne);
    Tast(Qt::Key_6);
    ASSERT_TRUE(grid.EditorApen());
    const QString editor = grid.EditorTekst();
    const std::string foer = skjHoved->dxMemGrid.AsString(kolonne->Felt());

    const QString sti = QString::fromStdString(Fil("valgt her.pdf"));
    QString forslag;
    bool navnefeltHarFokus = false;
    // The dialog is modal, so the Tast call below blocks in its event loop; the zero-delay timer
    // runs this lambda inside that loop and waits until the dialog is active with a line edit
    // focused.
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        test::VentTil([&] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog && qobject_cast<QLineEdit*>(QApplication::focusWidget());
        });
        if (!dialog)
            return;
        auto* felt = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // The focused line edit must belong to the dialog; otherwise the dialog is rejected so
        // Tast returns, and navnefeltHarFokus stays false to fail the check.
        if (!felt || !dialog->isAncestorOf(felt)) {
            dialog->reject();
            return;
        }
        navnefeltHarFokus = true;
        forslag = felt->text();
        // Selecting the proposal first makes the typed full path replace it instead of being
        // appended.
        felt->selectAll();
        QTest::keyClicks(felt, sti);
        QTest::keyClick(felt, Qt::Key_Return);
        // Whatever happened, the dialog goes.
        if (dialog->isVisible())
            dialog->reject();
    });
    Tast(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);

    EXPECT_TRUE(navnefeltHarFokus);
    EXPECT_EQ(forslag, QStringLiteral("Karakterer 10A.pdf"));
    // Read from the typed path, not from valgtFil, since the real dialog chose the file.
    const Pdftekst pdf = LesPdf(sti);
    ASSERT_TRUE(pdf.feil.isEmpty()) << pdf.feil.toStdString();
    EXPECT_EQ(pdf.antall, 3);
    EXPECT_TRUE(grid.EditorApen());
    EXPECT_EQ(grid.EditorTekst(), editor);
    // The grid's table still holds the value from before typing, so the 6 stayed in the editor
    // only.
    EXPECT_EQ(skjHoved->dxMemGrid.AsString(kolonne->Felt()), foer);
    EXPECT_FALSE(DataEndret);
    EXPECT_TRUE(meldinger.bokser.empty());
}

// One case of a save target that cannot be written: navn names the test, sti is the path typed
// relative to the test's folder.
struct Uskrivbar {
    const char* navn;
    const char* sti; // in the test's folder, where "fil" is a file and "mappe" a folder
};

class UskrivbarPdf : public Utskriftstest, public ::testing::WithParamInterface<Uskrivbar> {};

TEST_P(UskrivbarPdf, GirEnMeldingOgEndrerIngenting) {
    ASSERT_TRUE(StartSkole());
    // "fil" is an ordinary file, so "fil/ut.pdf" has a file where a folder should be, and "mappe"
    // is a folder given as the PDF's own name; both saves fail.
    Skriv("fil", "en fil, ingen mappe");
    std::filesystem::create_directory(Fil("mappe"));
    VelgKlasse(QStringLiteral("10A"));
    VisSide(skjHoved->tabKarakter);
    const Pdftekst pdf = LagrePdf(GetParam().sti);
    EXPECT_FALSE(pdf.feil.isEmpty());
    // Exactly one box, of the plain message kind, is shown for the failure.
    ASSERT_EQ(meldinger.bokser.size(), 1u);
    EXPECT_EQ(meldinger.bokser[0].slag, test::Boks::Melding);
    // The message names the path with native separators and in the encoding Til1252 gives;
    // .value() requires the conversion to succeed. The reason follows after the colon and a CR LF.
    const std::string vist = platform::Til1252(QDir::toNativeSeparators(valgtFil)).value();
    EXPECT_NE(meldinger.bokser[0].tekst.find("PDF-filen \"" + vist + "\" kunne ikke lagres:\r\n"),
              std::string::npos)
        << meldinger.bokser[0].tekst;
    // The failed save leaves the existing file's contents and the folder as they were.
    EXPECT_EQ(Les("fil"), "en fil, ingen mappe");
    EXPECT_TRUE(std::filesystem::is_directory(Fil("mappe")));
    EXPECT_FALSE(DataEndret);
}

// Empty prefix; each case is named by its navn field, e.g. "IEnFil".
INSTANTIATE_TEST_SUITE_P(, UskrivbarPdf,
                         ::testing::Values(Uskrivbar{"IEnFil", "fil/ut.pdf"},
                                           Uskrivbar{"EnMappe", "mappe"}),
                         [](const auto& info) { return std::string(info.param.navn); });

TEST_F(Utskriftstest, EnFilSomFinnesErstattesBareNaarLarerenSierJa) {
    ASSERT_TRUE(StartSkole());
    VelgKlasse(QStringLiteral("10A"));
    VisSide(skjHoved->tabKarakter);
    Skriv("gammel.pdf", "gammel");
    // meldinger.svar is the answer given to the next question box; false declines the overwrite.
    meldinger.svar = false;
    LagrePdf("gammel.pdf");
    EXPECT_EQ(Les("gammel.pdf"), "gammel");
    ASSERT_EQ(meldinger.bokser.size(), 1u);
    EXPECT_EQ(meldinger.bokser[0].slag, test::Boks::Sporsmal);
    // The question names the existing file; the expected text is in the program's single-byte
    // encoding.
    EXPECT_NE(meldinger.bokser[0].tekst.find("gammel.pdf\" finnes fra f\xF8r."), std::string::npos);

    meldinger.svar = true;
    const Pdftekst pdf = LagrePdf("gammel.pdf");
    EXPECT_TRUE(pdf.feil.isEmpty()) << pdf.feil.toStdString();
    // The second attempt adds one more question and nothing else: two boxes in all, and no error
    // box.
    EXPECT_EQ(meldinger.bokser.size(), 2u);
    // The old contents were replaced by a file starting with the PDF header.
    EXPECT_EQ(Les("gammel.pdf").substr(0, 5), "%PDF-");
}

// Pages chosen in the print dialog are printed alone, numbered as in the whole sheet.
TEST_F(Utskriftstest, SiderValgtIUtskriftsdialogenSkrivesAleneMedSineNumre) {
    ASSERT_TRUE(StartSkole());
    VelgKlasse(QStringLiteral("10A"));
    VisSide(skjHoved->tabKarakter);
    // Replaces SetUp's printer seam: this one prints only page 2 into valgtFil, and neither counts
    // calls nor records the layout.
    BrukSkrivervelger([this](QPrinter& skriver, QWidget*) {
        skriver.setOutputFormat(QPrinter::PdfFormat);
        skriver.setOutputFileName(valgtFil);
        QPageRanges sider;
        sider.addPage(2);
        skriver.setPageRanges(sider);
        return true;
    });
    // Saved through the file dialog seam, so it is the full three-page sheet the printed page is
    // compared with.
    const Pdftekst hel = LagrePdf("hel.pdf");
    ASSERT_EQ(hel.antall, 3);
    const Pdftekst pdf = SkrivUt();
    ASSERT_TRUE(pdf.feil.isEmpty()) << pdf.feil.toStdString();
    ASSERT_EQ(pdf.antall, 1);
    // The single printed page equals page 2 of the full file, footer included, so the numbering
    // counts the whole sheet: "Side 2 av 3".
    EXPECT_EQ(pdf.sider[0], hel.sider[1]);
    EXPECT_EQ(pdf.sider[0].last().simplified(), QStringLiteral("Side 2 av 3"));
}

TEST_F(Utskriftstest, SkriverknappenStaarEtterHjelpKnappenOgSkriverUt) {
    ASSERT_TRUE(StartSkole());
    QToolBar& verktoy = *skjHoved->ToolBar1;
    // The index of the toolbar action whose widget is the given button, or -1 when none is, so a
    // missing label also fails the EXPECT_LT below.
    auto plass = [&](QWidget* knapp) {
        const auto handlinger = verktoy.actions();
        for (qsizetype i = 0; i < handlinger.size(); ++i)
            if (verktoy.widgetForAction(handlinger[i]) == knapp)
                return i;
        return qsizetype{-1};
    };
    ASSERT_NE(skjHoved->tbtnSkrivUt, nullptr);
    EXPECT_GT(plass(skjHoved->tbtnSkrivUt), plass(skjHoved->tbtnHjelp));
    EXPECT_LT(plass(skjHoved->tbtnSkrivUt), plass(skjHoved->lblKlasse));
    EXPECT_FALSE(skjHoved->tbtnSkrivUt->toolTip().isEmpty());
    EXPECT_FALSE(skjHoved->tbtnSkrivUt->icon().isNull());

    // Set by hand because the click does not go through SkrivUt; the printer seam reads valgtFil
    // when the click reaches it.
    valgtFil = QString::fromStdString(Fil("knapp.pdf"));
    QTest::mouseClick(skjHoved->tbtnSkrivUt, Qt::LeftButton);
    EXPECT_EQ(skrivervalg, 1);
    const Pdftekst pdf = LesPdf(valgtFil);
    ASSERT_TRUE(pdf.feil.isEmpty()) << pdf.feil.toStdString();
    // The printed sheet is the grade sheet shown after start-up, named "Karakter" in the header.
    EXPECT_TRUE(pdf.Linjer().value(0).contains(QStringLiteral(", Karakter – Skrevet ut")));
}

// Sheet name, a space, the class and ".pdf"; each '/' and ':' in the class becomes '-', e.g.
// "10/A:2" gives "10-A-2".
TEST(PdfNavn, ForeslaarArkOgKlasseUtenTegnEtFilnavnIkkeTaaler) {
    EXPECT_EQ(PdfNavn(QStringLiteral("Karakterer"), QStringLiteral("10A")),
              QStringLiteral("Karakterer 10A.pdf"));
    EXPECT_EQ(PdfNavn(QStringLiteral("Merknader"), QStringLiteral("10/A:2")),
              QStringLiteral("Merknader 10-A-2.pdf"));
}

} // namespace
} // namespace lumo
