#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace lumo {

// The grade remark panel under the grade sheet: at the top the diploma remark (a code box and
// a one-line text), shown only for a class in its leaving term; at the bottom the remark for
// the grade print-out. It builds its own controls and tells when the focus enters or leaves
// one of the three; what that means is the main window's business.
class MerknadPanel : public QWidget {
    Q_OBJECT
public:
    explicit MerknadPanel(QWidget* forelder);

    QWidget* panelMerknadVitnemal;
    QWidget* panelMerknadKarUtskr;
    QComboBox* cbMerknad;
    QLineEdit* edMerknad;
    QPlainTextEdit* memMerknad;

    // The focus entered or left one of the three controls. A list or a message box that pops
    // up over a control does not count as leaving it.
    std::function<void(QWidget* kontroll)> VedInn;
    std::function<void(QWidget* kontroll)> VedUt;

    // The entered control's background, and every control's back to normal.
    void Marker(QWidget* kontroll);
    void Avmerk();

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;
};

} // namespace lumo
