#pragma once

// The sheets printed and saved as the teacher does it: a generated school through the real
// sign-on, the keys pressed in the main window, the file dialog and the print dialog replaced
// by seams that name a file in the test's folder, and the PDF read back as text.

#include "AppTest.h"
#include "Pdftekst.h"
#include "components/grid/GridFixtur.h"

#include "BandGrid.h"
#include "Eksempelskole.h"
#include "Hoved.h"
#include "Tekstkoding.h"
#include "Utskrift.h"

#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>

#include <string>

namespace lumo::test {

class Utskriftstest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        BrukFilvelger([this](QWidget*, const QString& forslag) {
            foreslatt = forslag;
            ++filvalg;
            return valgtFil;
        });
        BrukSkrivervelger([this](QPrinter& skriver, QWidget*) {
            skriverOppsett = skriver.pageLayout();
            skriver.setOutputFormat(QPrinter::PdfFormat);
            skriver.setOutputFileName(valgtFil);
            ++skrivervalg;
            return true;
        });
    }
    void TearDown() override {
        BrukFilvelger({});
        BrukSkrivervelger({});
        AppTest::TearDown();
    }

    // The generated school, started and signed on, the main window active.
    TskjHoved* StartSkole(const SkoleValg& valg = {}) {
        SkrivDatafil(LagEksempelskole(valg));
        AppTest::Start();
        LoggPaa(QStringLiteral("lærer"), QString::fromLatin1(EksempelPassord));
        if (!skjHoved) {
            ADD_FAILURE() << "no main window";
            return nullptr;
        }
        skjHoved->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(skjHoved));
        return skjHoved;
    }

    void VelgKlasse(const QString& navn) {
        QComboBox* boks = skjHoved->cbKlasse;
        const int maal = boks->findText(navn);
        ASSERT_GE(maal, 0) << navn.toStdString();
        while (boks->currentIndex() != maal)
            QTest::keyClick(boks, boks->currentIndex() < maal ? Qt::Key_Down : Qt::Key_Up);
    }

    // Turns to the page and gives its sheet the focus; the sheet.
    BandGrid& VisSide(QWidget* side) {
        skjHoved->pgSider->setCurrentWidget(side);
        BandGrid* grid = side == skjHoved->tabMerknad    ? skjHoved->MerknadGrid
                         : side == skjHoved->tabProsjekt ? skjHoved->ProsjektGrid
                                                         : skjHoved->dbgKarakter;
        grid->setFocus();
        return *grid;
    }

    // A key pressed where the focus is, as the teacher presses it.
    static void Tast(Qt::Key tast, Qt::KeyboardModifiers med = Qt::NoModifier) {
        QWidget* mal = QApplication::focusWidget() ? QApplication::focusWidget() : skjHoved;
        QTest::keyClick(mal, tast, med);
    }

    // Ctrl+Shift+P, the file chosen `navn` in the test's folder; the PDF read back.
    Pdftekst LagrePdf(const std::string& navn = "ark.pdf") {
        valgtFil = QString::fromStdString(Fil(navn));
        Tast(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        return LesPdf(valgtFil);
    }

    // Ctrl+P, the printer printing into `navn` in the test's folder; what it printed.
    Pdftekst SkrivUt(const std::string& navn = "utskrift.pdf") {
        valgtFil = QString::fromStdString(Fil(navn));
        Tast(Qt::Key_P, Qt::ControlModifier);
        return LesPdf(valgtFil);
    }

    QString valgtFil;
    QString foreslatt;
    int filvalg = 0;
    int skrivervalg = 0;
    QPageLayout skriverOppsett;
};

} // namespace lumo::test
