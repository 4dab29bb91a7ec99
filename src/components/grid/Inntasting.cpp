/*
 * Checks cell-editor text against the file's rules. UlovligTegn finds a refused character, and
 * NyttUlovligTegn narrows that to one an edit brought in by comparing counts. TegnVakt runs each
 * edit's old and new text through it and reports refusals with MeldAvvistTegn. BegrensLengde adds
 * a length limit with the same beep and tip.
 */
#include "Inntasting.h"

#include "Tekstkoding.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolTip>
#include <QWidget>

namespace lumo {

namespace {

bool ErLinjeskift(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

} // namespace

std::optional<QChar> UlovligTegn(const QString& tekst, bool flereLinjer) {
    for (const QChar c : tekst) {
        if (c == QLatin1Char(';'))
            return c;
        // Line breaks pass only for multi-line values, where they skip the Windows-1252 check.
        if (ErLinjeskift(c)) {
            if (!flereLinjer)
                return c;
            continue;
        }
        if (c.unicode() < 0x80)
            continue;
        // Above ASCII, a lone UTF-16 surrogate half or any character Til1252 cannot map is
        // refused.
        if (c.isSurrogate() || !platform::Til1252(QString(c)))
            return c;
    }
    return std::nullopt;
}

std::optional<QChar> NyttUlovligTegn(const QString& for_, const QString& etter, bool flereLinjer) {
    // The whole-text scan comes first, so text with nothing refused skips the per-character
    // counting.
    if (!UlovligTegn(etter, flereLinjer))
        return std::nullopt;
    for (const QChar c : etter) {
        if (!UlovligTegn(QString(c), flereLinjer))
            continue;
        // For example, going from "a;b" to "a;;b" gives ';' two times against one, so it is
        // reported; a stored ';' left untouched counts equal and passes.
        if (etter.count(c) > for_.count(c))
            return c;
    }
    return std::nullopt;
}

void MeldAvvistTegn(QWidget* felt, QChar tegn) {
    QApplication::beep();
    if (!felt)
        return;
    QString melding;
    if (ErLinjeskift(tegn))
        melding = QStringLiteral("Linjeskift kan ikke brukes i dette feltet.");
    else if (tegn.isSurrogate())
        melding = QStringLiteral("Teksten har et tegn som ikke kan lagres.");
    else
        melding = QStringLiteral("Tegnet «%1» kan ikke brukes i dette feltet.").arg(tegn);
    QToolTip::showText(felt->mapToGlobal(QPoint(0, felt->height())), melding, felt);
}

void BegrensLengde(QLineEdit* felt, int maks) {
    if (maks <= 0)
        return;
    felt->setMaxLength(maks);
    QObject::connect(felt, &QLineEdit::inputRejected, felt, [felt] {
        // A refused character has had its own beep and tip already.
        if (felt->text().size() < felt->maxLength())
            return;
        QApplication::beep();
        QToolTip::showText(felt->mapToGlobal(QPoint(0, felt->height())),
                           QStringLiteral("Feltet tar høyst %1 tegn.").arg(felt->maxLength()),
                           felt);
    });
}

TegnVakt::TegnVakt(QWidget* felt) : QValidator(felt), felt_(felt) {}

QValidator::State TegnVakt::validate(QString& tekst, int&) const {
    // Only the user types into a focused field; what the program sets is a stored value.
    if (!felt_ || !felt_->hasFocus()) {
        forrige_ = tekst;
        return Acceptable;
    }
    if (const auto tegn = NyttUlovligTegn(forrige_, tekst, false)) {
        MeldAvvistTegn(felt_, *tegn);
        // Invalid makes the field drop the edit, and forrige_ keeps the last accepted text.
        return Invalid;
    }
    forrige_ = tekst;
    return Acceptable;
}

} // namespace lumo
