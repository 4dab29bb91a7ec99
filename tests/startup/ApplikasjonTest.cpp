// The application's last guard against errors, and the text conversion at the widgets.

#include "AppTest.h"

#include "Feil.h"
#include "Tekstkoding.h"

#include <QCoreApplication>
#include <QEvent>

namespace lumo {
namespace {

// Throws from its event handler on user events, so the test sees what the application does with an
// exception that no handler catches.
class Kaster : public QObject {
public:
    bool event(QEvent* hendelse) override {
        if (hendelse->type() == QEvent::User)
            throw LumoFeil("memKlasse: Field 'X' not found");
        return QObject::event(hendelse);
    }
};

TEST(Applikasjon, FeilSomIngenFangerVisesOgProgrammetGarVidere) {
    test::FangendeMeldinger meldinger;
    Kaster kaster;
    QEvent hendelse(QEvent::User);
    // One event is sent directly and one is posted through the queue. Each must end in an error
    // box with the exception's text, and the test carries on after both.
    QCoreApplication::sendEvent(&kaster, &hendelse);
    QCoreApplication::postEvent(&kaster, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    ASSERT_EQ(meldinger.bokser.size(), 2u);
    for (const auto& boks : meldinger.bokser) {
        EXPECT_EQ(boks.slag, test::Boks::Feil);
        EXPECT_EQ(boks.tekst, "memKlasse: Field 'X' not found");
    }
}

TEST(Tekstkoding, Windows1252BeggeVeier) {
    const std::string bytes = "\x80 \x8A\x9A \xC5\xE5 \xD8\xF8 \xC6\xE6 \xFF";
    const QString tekst = QStringLiteral("€ Šš Åå Øø Ææ ÿ");
    EXPECT_EQ(platform::TilQt(bytes), tekst);
    EXPECT_EQ(platform::Til1252(tekst), std::optional<std::string>(bytes));
    // KanLagres accepts text the encoding can hold and refuses the two strings with characters
    // outside it.
    EXPECT_TRUE(platform::KanLagres(tekst));
    EXPECT_FALSE(platform::KanLagres(QStringLiteral("Łódź")));
    EXPECT_FALSE(platform::KanLagres(QStringLiteral("\u2192")));
}

} // namespace
} // namespace lumo
