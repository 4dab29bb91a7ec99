// Qt's own texts in the teacher's language form, and the Yes/No questions' Ja and Nei.

#include "AppTest.h"

#include "Meldinger.h"
#include "Oversettelser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace lumo {
namespace {

// The first entry of an edit field's context menu: its undo.
QString Angretekst() {
    // Builds a throwaway edit field on each call so its standard context menu is made with
    // whatever translator is installed at that moment; the unique_ptr deletes the menu, which the
    // caller of createStandardContextMenu owns.
    QLineEdit felt;
    const std::unique_ptr<QMenu> meny(felt.createStandardContextMenu());
    // The first action's text is cut at the tab to drop the shortcut; an empty menu gives an empty
    // string rather than a null dereference.
    return meny->actions().value(0)
               ? meny->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0)
               : QString();
}

class Oversettelse : public ::testing::Test {
protected:
    // Asking for files that do not exist is the same call the first test shows leaves Qt's own
    // texts, so each test ends with no translation installed.
    void TearDown() override { BrukQtOversettelse(QStringLiteral("/finnes/ikke"), "BM"); }
};

TEST_F(Oversettelse, NynorskBareForNNEllersBokmal) {
    struct Tilfelle {
        std::string malform;
        QString angre;
    };
    // Only the exact form NN gives nynorsk; lower-case nn and an empty form fall back to bokmål,
    // just like BM.
    for (const Tilfelle& t : {Tilfelle{"NN", QStringLiteral("&Angra")},
                              {"BM", QStringLiteral("&Angre")},
                              {"nn", QStringLiteral("&Angre")},
                              {"", QStringLiteral("&Angre")}}) {
        SCOPED_TRACE(t.malform);
        ASSERT_TRUE(BrukQtOversettelse(QStringLiteral(LUMO_OVERSETTELSER), t.malform));
        EXPECT_EQ(Angretekst(), t.angre);
    }
    // Without the files Qt keeps its own texts.
    EXPECT_FALSE(BrukQtOversettelse(QStringLiteral("/finnes/ikke"), "NN"));
    EXPECT_EQ(Angretekst(), QStringLiteral("&Undo"));
}

TEST_F(Oversettelse, SporsmaletSvaresMedJaEllerNei) {
    BrukMeldinger(nullptr); // the real boxes
    QStringList knapper;
    // The zero timer fires from inside the question's modal loop, so the box is then the active
    // modal widget; an ASSERT in here only leaves the lambda.
    QTimer::singleShot(0, [&] {
        auto* boks = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boks, nullptr);
        for (QAbstractButton* knapp : boks->buttons())
            knapper << knapp->text();
        boks->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(Meldingsboks().Sporsmal("Fjerne merknad", "Sikker?"));
    // Sorted so the comparison does not depend on the order in which the box lays out its buttons.
    knapper.sort();
    EXPECT_EQ(knapper, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nei")}));
}

struct ForvalgCase {
    Forvalg forvalg;
    bool svar; // what Enter answers
};

class ForvalgtSvar : public Oversettelse, public ::testing::WithParamInterface<ForvalgCase> {};

TEST_P(ForvalgtSvar, EnterGirSvaretSporsmaaletNavner) {
    BrukMeldinger(nullptr); // the real boxes
    QAbstractButton* standard = nullptr;
    QAbstractButton* navngitt = nullptr;
    QTimer::singleShot(0, [&] {
        auto* boks = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boks, nullptr);
        standard = boks->defaultButton();
        // The button for the answer the case expects; the test requires it to be the box's default
        // and requires Enter to return that same answer.
        navngitt = boks->button(GetParam().svar ? QMessageBox::Yes : QMessageBox::No);
        QTest::keyClick(boks, Qt::Key_Return);
    });
    EXPECT_EQ(Meldingsboks().Sporsmal("Vamo Zadov Lumo", "Fortsette?", nullptr, GetParam().forvalg),
              GetParam().svar);
    EXPECT_EQ(standard, navngitt);
}

INSTANTIATE_TEST_SUITE_P(Tilfeller, ForvalgtSvar,
                         ::testing::Values(ForvalgCase{Forvalg::Ja, true},
                                           ForvalgCase{Forvalg::Nei, false}),
                         [](const auto& info) { return info.param.svar ? "Ja" : "Nei"; });

} // namespace
} // namespace lumo
