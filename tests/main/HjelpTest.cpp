// The help window: opened by the help button and by F1 wherever the focus is in the main
// window, one new window per use.

#include "AppTest.h"

#include "BandGrid.h"
#include "Hjelp.h"
#include "Hoved.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace lumo {
namespace {

class Hjelp : public test::AppTest {
protected:
    // Counts only help windows among the main window's children that are visible, so a closed
    // window that is still a child is not counted.
    static QList<TskjHjelp*> Apne(const TskjHoved& h) {
        QList<TskjHjelp*> apne;
        for (TskjHjelp* vindu : h.findChildren<TskjHjelp*>())
            if (vindu->isVisible())
                apne.append(vindu);
        return apne;
    }
};

TEST_F(Hjelp, ToTrykkGirToLikeVinduerOgOkLukkerBareSitt) {
    TskjHoved h;
    h.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h));
    QTest::mouseClick(h.tbtnHjelp, Qt::LeftButton);
    QTest::mouseClick(h.tbtnHjelp, Qt::LeftButton);
    const QList<TskjHjelp*> apne = Apne(h);
    ASSERT_EQ(apne.size(), 2);
    // The global help pointer must point at the window opened last.
    EXPECT_EQ(skjHjelp.data(), apne.back());
    for (TskjHjelp* vindu : apne) {
        EXPECT_EQ(vindu->windowTitle(), QStringLiteral("Lumo Hjelp"));
        EXPECT_EQ(vindu->lblVersjon->text(), QStringLiteral("4c"));
        EXPECT_EQ(vindu->lblDatert->text(), QStringLiteral("13.12.2012"));
        EXPECT_EQ(vindu->lblBrukTekst->text(),
                  QStringLiteral("Velg klasse øverst på knapperaden.\n"
                                 "Før karakterer ved å skrive tall i rutene eller velg fra "
                                 "valglisten.\n"
                                 "Merknader på karakteren skrives nedest i skjermbildet.\n"
                                 "Du kan hoppe mellom karakter og merknad med F12."));
        EXPECT_FALSE(vindu->isModal());
    }
    QTest::mouseClick(apne.front()->btnOK, Qt::LeftButton);
    // This is waited for rather than checked at once. After OK, the list must hold exactly the
    // second window.
    EXPECT_TRUE(test::VentTil([&] { return Apne(h) == QList<TskjHjelp*>{apne.back()}; }))
        << "OK closes its own window only";
}

TEST_F(Hjelp, F1DerFokusErApnerEttVindu) {
    TskjHoved h;
    h.show();
    h.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    // The grade sheet, the class box and the remark editor each take the focus in turn. Each F1
    // must add exactly one window to the count taken just before it.
    QWidget* const fokuser[] = {h.dbgKarakter, h.cbKlasse, h.memMerknad};
    for (QWidget* fokus : fokuser) {
        fokus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), fokus);
        const qsizetype for_ = Apne(h).size();
        QTest::keyClick(fokus, Qt::Key_F1);
        EXPECT_EQ(Apne(h).size(), for_ + 1);
    }
}

TEST_F(Hjelp, F1MedKlasselistenApen) {
    TskjHoved h;
    h.cbKlasse->addItems({"8A", "9A"});
    h.show();
    h.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    h.cbKlasse->setFocus();
    // While the popup is open, keys go to the popup instead of the combo box, so this checks that
    // F1 still opens help from there.
    h.cbKlasse->showPopup();
    QWidget* liste = QApplication::activePopupWidget();
    ASSERT_NE(liste, nullptr);
    // Keys go to the open list's focused part, as the application delivers them.
    QTest::keyClick(liste->focusWidget() ? liste->focusWidget() : liste, Qt::Key_F1);
    // Exactly one window, neither none nor two.
    EXPECT_EQ(Apne(h).size(), 1);
}

} // namespace
} // namespace lumo
