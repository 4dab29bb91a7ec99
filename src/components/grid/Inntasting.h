#pragma once

#include <QChar>
#include <QString>
#include <QValidator>

#include <optional>

class QLineEdit;
class QWidget;

// What a cell editor lets in. The data file separates its values by ";" and carries a line
// break only in multi-line values, and the tables hold Windows-1252 bytes; a character that
// breaks any of that is refused as it is typed or pasted, with a beep and a tip naming it.
namespace lumo {

// The first character of the text that may not be entered, or nothing.
std::optional<QChar> UlovligTegn(const QString& tekst, bool flereLinjer);

// The first character of `etter` that may not be entered and that `for_` held fewer of: what
// an edit of `for_` brought in. A stored value's own characters stay as they are.
std::optional<QChar> NyttUlovligTegn(const QString& for_, const QString& etter, bool flereLinjer);

// Beeps and shows next to the field which character was refused.
void MeldAvvistTegn(QWidget* felt, QChar tegn);

// A one-line field takes at most `maks` characters: typing stops there and pasted text is cut
// there, each time with a beep and a tip, so that nothing is stored longer than the field holds
// or cut later without the user seeing it.
void BegrensLengde(QLineEdit* felt, int maks);

// For one-line editors: refuses an edit that would bring in a character that may not be
// entered, and tells the user so. A text the program puts into the field (a stored value) is
// taken as it stands, a line break from the file included, and kept unless the user changes it.
class TegnVakt : public QValidator {
    Q_OBJECT
public:
    explicit TegnVakt(QWidget* felt);
    State validate(QString& tekst, int& pos) const override;

private:
    QWidget* felt_;
    mutable QString forrige_; // the text last let in
};

} // namespace lumo
