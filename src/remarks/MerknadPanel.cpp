/*
 * Builds the grade remark panel from two rows: at the top, a diploma row with an editable code box
 * and a text line, both limited to 30 characters and guarded by TegnVakt; at the bottom, a
 * print-out row with a multi-line editor. The panel filters the focus events of its three controls
 * and passes the control to VedInn or VedUt. Marker colours one control's background, and Avmerk
 * puts the default palette back on all of them.
 */
#include "MerknadPanel.h"

#include "Editorer.h"
#include "Inntasting.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lumo {

namespace {

// The diploma code and text are held in fields of 30 characters.
constexpr int VitnemalLengde = 30;

QLabel* Overskrift(QWidget* forelder, const QString& tekst) {
    auto* etikett = new QLabel(tekst, forelder);
    // One fixed width, so both headings line up and the controls in the two rows start at the same
    // place.
    etikett->setFixedWidth(59);
    etikett->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etikett->setAutoFillBackground(true);
    etikett->setBackgroundRole(QPalette::Button);
    return etikett;
}

QHBoxLayout* Rad(QWidget* del) {
    auto* rad = new QHBoxLayout(del);
    rad->setContentsMargins(0, 0, 0, 0);
    rad->setSpacing(2);
    return rad;
}

} // namespace

MerknadPanel::MerknadPanel(QWidget* forelder) : QWidget(forelder) {
    panelMerknadVitnemal = new QWidget(this);
    panelMerknadVitnemal->setFixedHeight(32);
    QHBoxLayout* vitnemal = Rad(panelMerknadVitnemal);
    vitnemal->addWidget(Overskrift(panelMerknadVitnemal, QStringLiteral("Merknad\n(vitnemål)")));
    cbMerknad = new QComboBox(panelMerknadVitnemal);
    cbMerknad->setEditable(true);
    // Typed text never becomes a new item, and with no completer the typing is not finished from
    // the items.
    cbMerknad->setInsertPolicy(QComboBox::NoInsert);
    cbMerknad->setCompleter(nullptr);
    cbMerknad->setFixedWidth(70);
    // The validator and the length limit go on the box's line edit, where its typed text is held.
    cbMerknad->lineEdit()->setValidator(new TegnVakt(cbMerknad->lineEdit()));
    BegrensLengde(cbMerknad->lineEdit(), VitnemalLengde);
    vitnemal->addWidget(cbMerknad, 0, Qt::AlignTop);
    edMerknad = new QLineEdit(panelMerknadVitnemal);
    edMerknad->setMinimumWidth(100);
    edMerknad->setMaximumWidth(300);
    edMerknad->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    edMerknad->setValidator(new TegnVakt(edMerknad));
    BegrensLengde(edMerknad, VitnemalLengde);
    vitnemal->addWidget(edMerknad, 1, Qt::AlignTop);
    vitnemal->addStretch(0);

    panelMerknadKarUtskr = new QWidget(this);
    panelMerknadKarUtskr->setMinimumHeight(35);
    QHBoxLayout* utskrift = Rad(panelMerknadKarUtskr);
    utskrift->addWidget(Overskrift(panelMerknadKarUtskr, QStringLiteral("Merknad\n(kar.utskr)")));
    memMerknad = new FlerlinjeEditor(panelMerknadKarUtskr);
    memMerknad->setFrameShape(QFrame::StyledPanel);
    utskrift->addWidget(memMerknad, 1);

    auto* oppsett = new QVBoxLayout(this);
    oppsett->setContentsMargins(0, 0, 0, 0);
    oppsett->setSpacing(0);
    // The diploma part at the top, the print-out part at the bottom, each as high as the
    // class asks.
    oppsett->addWidget(panelMerknadVitnemal);
    // The stretch pushes the print-out row to the bottom, whatever height the panel is given.
    oppsett->addStretch();
    oppsett->addWidget(panelMerknadKarUtskr);

    for (QWidget* kontroll : {static_cast<QWidget*>(cbMerknad), static_cast<QWidget*>(edMerknad),
                              static_cast<QWidget*>(memMerknad)})
        kontroll->installEventFilter(this);
}

bool MerknadPanel::eventFilter(QObject* objekt, QEvent* hendelse) {
    const auto type = hendelse->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        const Qt::FocusReason grunn = static_cast<QFocusEvent*>(hendelse)->reason();
        // Focus that moves because a popup opens or closes, or because another window becomes
        // active, is ignored, so opening the box's list or switching windows does not count as
        // entering or leaving a control.
        if (grunn != Qt::PopupFocusReason && grunn != Qt::ActiveWindowFocusReason) {
            auto* kontroll = static_cast<QWidget*>(objekt);
            // Either handler may be empty, and then the event is only passed on.
            const auto& handler = type == QEvent::FocusIn ? VedInn : VedUt;
            if (handler)
                handler(kontroll);
        }
    }
    // The event is not consumed, so the control still gets its own focus handling.
    return QWidget::eventFilter(objekt, hendelse);
}

void MerknadPanel::Marker(QWidget* kontroll) {
    QPalette farger = kontroll->palette();
    farger.setColor(QPalette::Base, QColor(0xC0, 0xDC, 0xC0));
    kontroll->setPalette(farger);
    // The box's line edit draws its own background, so it needs the colour as well.
    if (kontroll == cbMerknad)
        cbMerknad->lineEdit()->setPalette(farger);
}

void MerknadPanel::Avmerk() {
    // All four, the box's line edit included, get a default palette again, so whichever one Marker
    // coloured loses its colour.
    for (QWidget* kontroll :
         {static_cast<QWidget*>(cbMerknad), static_cast<QWidget*>(edMerknad),
          static_cast<QWidget*>(memMerknad), static_cast<QWidget*>(cbMerknad->lineEdit())})
        kontroll->setPalette(QPalette());
}

} // namespace lumo
