#pragma once

// What a PDF shows, read back with poppler's tools: its words with their
// boxes, its lines, and the fonts it embeds.
//
// pdftotext guesses the blanks between words from the gaps between glyphs,
// so two items printed close together may come back as one word ("Adedi
// :45") or two, depending on the widths of the font. Compare text with
// sameText() / containsText(), which ignore blanks, and positions with a
// tolerance.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tervona::test {

struct PdfWord {
    QString text;
    int page = 0;  // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top left
    double width() const { return xMax - xMin; }
};

inline QString runPdfTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString unescapeXml(QString s)
{
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

// The words on the pages first..last (all when 0), page by page in the
// order pdftotext reads them.
inline std::vector<PdfWord> pdfWords(const QString& pdf, int first = 0, int last = 0)
{
    QStringList args{QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    args << pdf << QStringLiteral("-");
    const QString xhtml = runPdfTool(QStringLiteral("pdftotext"), args);
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">"
                       "([^<]*)</word>"));
    std::vector<PdfWord> words;
    int page = first > 0 ? first - 1 : 0;
    for (auto it = tag.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        words.push_back({unescapeXml(m.captured(5)), page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

// The lines of the pages first..last, top to bottom: the words whose middles
// lie on one height, left to right, joined by single blanks.
inline QStringList pdfLines(const QString& pdf, int first = 0, int last = 0)
{
    std::vector<PdfWord> words = pdfWords(pdf, first, last);
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.page != b.page ? a.page < b.page : (a.yMin + a.yMax) < (b.yMin + b.yMax);
    });
    QStringList lines;
    for (size_t i = 0; i < words.size();) {
        const PdfWord& head = words[i];
        const double middle = (head.yMin + head.yMax) / 2;
        const double tolerance = std::max(1.0, (head.yMax - head.yMin) / 3);
        std::vector<PdfWord> line;
        for (; i < words.size() && words[i].page == head.page
               && std::abs((words[i].yMin + words[i].yMax) / 2 - middle) <= tolerance;
             ++i)
            line.push_back(words[i]);
        std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        QStringList texts;
        for (const PdfWord& w : line)
            texts << w.text;
        lines << texts.join(QLatin1Char(' '));
    }
    return lines;
}

// The text without any blank: what comparisons look at.
inline QString squeezed(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

inline QStringList squeezed(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        out << squeezed(l);
    return out;
}

// Whether the pages' text holds expected, blanks aside, within one line.
inline bool containsText(const QStringList& lines, const QString& expected)
{
    const QString wanted = squeezed(expected);
    return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return squeezed(l).contains(wanted); });
}

// The first word that is text, or starts it; nullptr when none.
inline const PdfWord* findWord(const std::vector<PdfWord>& words, const QString& text)
{
    for (const PdfWord& w : words)
        if (w.text == text)
            return &w;
    for (const PdfWord& w : words)
        if (w.text.startsWith(text))
            return &w;
    return nullptr;
}

struct PdfFont {
    QString name;  // as embedded, without a subset's "ABCDEF+" prefix
    bool embedded = false;
};

// The fonts the document uses, by pdffonts.
inline std::vector<PdfFont> pdfFonts(const QString& pdf)
{
    std::vector<PdfFont> fonts;
    const QStringList lines = runPdfTool(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'));
    // name, type (may hold blanks), encoding, emb, sub, uni, object, generation
    static const QRegularExpression row(QStringLiteral("^(\\S+)\\s+.*\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = row.match(line);
        if (!m.hasMatch())
            continue;
        QString name = m.captured(1);
        if (name.size() > 7 && name.at(6) == QLatin1Char('+'))
            name = name.mid(7);
        fonts.push_back({name, m.captured(2) == QLatin1String("yes")});
    }
    return fonts;
}

} // namespace tervona::test
