/*
 * Reads a saved PDF back as text with the poppler-utils command line tools: pdftotext gives the
 * text in layout order, split into pages at form feeds and into non-blank lines, and pdfinfo gives
 * the page count. Failures land in Pdftekst::feil rather than throwing, so tests check feil before
 * the pages. Sidebilde renders one page to a PNG image the same way.
 */
#include "Pdftekst.h"

#include <QProcess>
#include <QRegularExpression>

namespace lumo::test {

namespace {

// The program's standard output, or empty with `feil` set.
QString Kjor(const QString& program, const QStringList& argumenter, QString& feil) {
    QProcess prosess;
    prosess.start(program, argumenter);
    // A timeout, a crash or a nonzero exit all count as failure; 60000 ms gives the tool a minute.
    if (!prosess.waitForFinished(60000) || prosess.exitStatus() != QProcess::NormalExit ||
        prosess.exitCode() != 0) {
        feil = program + QStringLiteral(" failed (is poppler-utils installed?): ") +
               prosess.errorString() + QLatin1Char(' ') +
               QString::fromLocal8Bit(prosess.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(prosess.readAllStandardOutput());
}

} // namespace

QStringList Ord(const QString& tekst) {
    return tekst.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Flattens all pages into one list, each line's runs of whitespace cut to single spaces, so page
// breaks vanish.
QStringList Pdftekst::Linjer() const {
    QStringList ut;
    for (const QStringList& side : sider)
        for (const QString& linje : side)
            ut << linje.simplified();
    return ut;
}

QString Pdftekst::Side(size_t side) const {
    return side < sider.size() ? sider[side].join(QLatin1Char('\n')).simplified() : QString();
}

Pdftekst LesPdf(const QString& fil) {
    Pdftekst pdf;
    const QString tekst = Kjor(QStringLiteral("pdftotext"),
                               {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                QStringLiteral("UTF-8"), fil, QStringLiteral("-")},
                               pdf.feil);
    QStringList sider = tekst.split(QLatin1Char('\f'));
    // A trailing form feed leaves an empty last piece; dropping it keeps sider at one entry per
    // page.
    if (!sider.isEmpty() && sider.last().trimmed().isEmpty())
        sider.removeLast();
    for (const QString& side : sider) {
        QStringList linjer;
        for (const QString& linje : side.split(QLatin1Char('\n')))
            if (!linje.trimmed().isEmpty())
                linjer << linje;
        pdf.sider.push_back(linjer);
    }
    // Passing pdf.feil again means a pdfinfo failure replaces any earlier message; antall is set
    // only when a Pages line matches.
    const QString info = Kjor(QStringLiteral("pdfinfo"), {fil}, pdf.feil);
    const auto treff =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    if (treff.hasMatch())
        pdf.antall = treff.captured(1).toInt();
    return pdf;
}

QImage Sidebilde(const QString& fil, int side) {
    QProcess prosess;
    prosess.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                   QStringLiteral("-f"), QString::number(side), QStringLiteral("-l"),
                   QString::number(side), fil});
    // Any failure gives a null QImage.
    if (!prosess.waitForFinished(60000) || prosess.exitCode() != 0)
        return {};
    return QImage::fromData(prosess.readAllStandardOutput(), "PNG");
}

} // namespace lumo::test
