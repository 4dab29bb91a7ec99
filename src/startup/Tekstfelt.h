#pragma once

#include <QValidator>

namespace lumo {

// Refuses typed or pasted characters that Windows-1252 cannot hold, with a beep, so that no
// text ever reaches the data as "?".
class Tekstfeltvakt : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& tekst, int& posisjon) const override;
};

} // namespace lumo
