// The grid's Qt model over a MemTable: it reads the table, follows its changes, and keeps Qt's
// model rules while doing so.

#include "BandSortering.h"
#include "GridFixtur.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace lumo::test {
namespace {

// Collects what Qt's model tester complains about.
struct Klager {
    // Static so the captureless lambda given to qInstallMessageHandler can reach it. Every Klager
    // shares this one list, and the constructor clears it so each test starts with an empty list.
    static inline std::vector<QString> meldinger;
    // Installed as a member initialiser, so the handler is active as soon as a Klager exists. The
    // handler it replaces is kept here so the destructor can put it back.
    QtMessageHandler forrige = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& melding) {
            // Debug and info output is ignored. Only warnings and worse count as complaints, and
            // those are what the tester reports in Warning mode.
            if (type != QtDebugMsg && type != QtInfoMsg)
                meldinger.push_back(melding);
        });
    Klager() { meldinger.clear(); }
    // Restoring the old handler stops this one from catching messages after the test leaves scope.
    ~Klager() { qInstallMessageHandler(forrige); }
};

using Modell = GridFixtur;

TEST_F(Modell, PassesQtsModelTesterThroughEveryKindOfTableChange) {
    Klager klager;
    // Two testers watch two models: Modell() is the grid's own model and model() is the one the
    // view holds. Each is checked on its own, whatever lies between them.
    QAbstractItemModelTester kilde(grid->Modell(),
                                   QAbstractItemModelTester::FailureReportingMode::Warning);
    QAbstractItemModelTester vist(grid->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Warning);
    // The sort comes first, so every table change below also passes through the sorted view.
    grid->Sorter(b, Qt::AscendingOrder);

    // The steps cover an append, an edit, a delete, a filter turned on and off, an append between
    // DisableControls and EnableControls, a new sort field, and a close with a reopen. Each is a
    // different kind of table change that must reach Qt in a form the testers accept.
    tabell->Append();
    tabell->SetAsString("Navn", "Siv");
    tabell->SetAsString("B", "0");
    tabell->Post();
    tabell->GoTo(1);
    tabell->Edit();
    tabell->SetAsString("B", "9");
    tabell->Post();
    tabell->GoTo(0);
    tabell->Delete();
    tabell->SetFilterHandler([](const RadVisning& rad) { return rad.AsInteger("Nr") != 2; });
    tabell->SetFiltered(true);
    tabell->SetFiltered(false);
    tabell->DisableControls();
    tabell->Append();
    tabell->SetAsString("Navn", "Tor");
    tabell->Post();
    tabell->EnableControls();
    tabell->SetSortField("B");
    tabell->Close();
    tabell->Open();

    // The message after << is built only when the expectation fails, which is when the list is not
    // empty, so front() never reads an empty vector.
    EXPECT_TRUE(Klager::meldinger.empty()) << Klager::meldinger.front().toStdString();
}

TEST_F(Modell, ShowsTheTableAsItIsNowWithoutACopy) {
    // The expectations show the fixture's three rows and seven model columns.
    EXPECT_EQ(grid->Modell()->rowCount(), 3);
    EXPECT_EQ(grid->Modell()->columnCount(), 7);
    EXPECT_EQ(grid->Modell()->index(1, navn->Indeks()).data().toString(), "Ola");
    tabell->GoTo(1);
    tabell->Edit();
    tabell->SetAsString("Navn", "Ole");
    EXPECT_EQ(grid->Modell()->index(1, navn->Indeks()).data().toString(), "Ole")
        << "a pending change is on screen at once, as the table holds it";
    tabell->Post();

    // The spy is created after the first Post, so it counts only the second edit. A posted edit
    // gives exactly one dataChanged, and its top-left index is on the edited row, 1.
    QSignalSpy endret(grid->Modell(), &QAbstractItemModel::dataChanged);
    tabell->Edit();
    tabell->SetAsString("A", "ny");
    tabell->Post();
    ASSERT_EQ(endret.count(), 1);
    EXPECT_EQ(endret.at(0).at(0).toModelIndex().row(), 1);
}

TEST_F(Modell, ColumnsBindToFieldsIgnoringLetterCase) {
    BandKolonne* kolonne = grid->LeggTilKolonne();
    // Binding ignores letter case in both directions: "nAvN" reads the Navn field, and
    // FinnKolonne("NAVN") returns the fixture's navn column.
    kolonne->SettFelt("nAvN");
    EXPECT_EQ(grid->Modell()->index(0, kolonne->Indeks()).data().toString(), "Kari");
    EXPECT_EQ(grid->FinnKolonne("NAVN"), navn);
    // A field name the table lacks raises no error here; the cell simply shows empty text.
    kolonne->SettFelt("Finnes");
    EXPECT_EQ(grid->Modell()->index(0, kolonne->Indeks()).data().toString(), "");
}

TEST_F(Modell, TextIsDecodedFromWindows1252AndLinesFromCrLf) {
    // The single row string is split at the semicolon into Navn and Merknad. Its Navn bytes are
    // expected back as "Åse €", and the memo's CRLF becomes one newline.
    auto memo = LagTabell({{"Navn", FeltType::Tekst, 40}, {"Merknad", FeltType::Memo, 0}},
                          {"\xC5se \x80;linje 1\r\nlinje 2"});
    BandGrid tekstgrid;
    BandKolonne* n = tekstgrid.LeggTilKolonne();
    n->SettFelt("Navn");
    BandKolonne* m = tekstgrid.LeggTilKolonne(BandKolonne::Type::Flerlinje);
    m->SettFelt("Merknad");
    tekstgrid.SettTabell(memo.get());
    EXPECT_EQ(tekstgrid.Modell()->index(0, 0).data().toString(), QStringLiteral("Åse €"));
    EXPECT_EQ(tekstgrid.Modell()->index(0, 1).data().toString(),
              QStringLiteral("linje 1\nlinje 2"));
}

TEST_F(Modell, NumbersAlignRightAndTextLeftUnlessTheColumnSays) {
    // The horizontal mask keeps only the left, right or centre part, so whatever vertical
    // alignment the model adds does not affect the comparison.
    auto justering = [&](const BandKolonne* k) {
        return grid->Modell()
                   ->index(0, k->Indeks())
                   .data(Qt::TextAlignmentRole)
                   .value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    };
    // Without a column setting, integer column B aligns right and text column A aligns left.
    EXPECT_EQ(justering(b), Qt::AlignRight);
    EXPECT_EQ(justering(a), Qt::AlignLeft);
    // SettJustering overrides the type's default in either direction.
    a->SettJustering(Qt::AlignHCenter);
    b->SettJustering(Qt::AlignLeft);
    EXPECT_EQ(justering(a), Qt::AlignHCenter);
    EXPECT_EQ(justering(b), Qt::AlignLeft);
    // The caption of a, given no alignment of its own, takes the HCenter just set on its cells.
    EXPECT_EQ(grid->Modell()
                      ->headerData(a->Indeks(), Qt::Horizontal, Qt::TextAlignmentRole)
                      .value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter)
        << "the caption follows the cells unless given its own";
}

TEST_F(Modell, ReadOnlyColumnsAreNotEditable) {
    // The fixture's nr column reports no ItemIsEditable flag, while a does.
    EXPECT_FALSE(grid->Modell()->flags(grid->Modell()->index(0, nr->Indeks())) &
                 Qt::ItemIsEditable);
    EXPECT_TRUE(grid->Modell()->flags(grid->Modell()->index(0, a->Indeks())) & Qt::ItemIsEditable);
}

TEST_F(Modell, APausedTableIsShownOnceAtTheResume) {
    // The focused column is set before the pause so the test can check it survives the resume.
    grid->SettFokusKolonne(a);
    // While paused, the table is closed, reopened and given two rows, X and Y. The grid must
    // neither react nor read the table until FortsettOppdatering.
    grid->StoppOppdatering();
    tabell->Close();
    tabell->Open();
    for (const char* navn : {"X", "Y"}) {
        tabell->Append();
        tabell->SetAsString("Navn", navn);
        tabell->Post();
    }
    // Three is the row count from before the pause, although the table now holds only X and Y.
    EXPECT_EQ(grid->model()->rowCount(), 3) << "nothing reaches the grid during the pause";
    EXPECT_EQ(Vist(0, *navn), "") << "nor is the changed table read";
    grid->FortsettOppdatering();
    // On resume the grid reads the table once and shows its two rows.
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(Vist(1, *navn), "Y");
    EXPECT_EQ(grid->VistRad(), 1) << "the current row is the table's";
    EXPECT_EQ(grid->FokusKolonne(), a) << "and the focused column stays";
}

} // namespace
} // namespace lumo::test
