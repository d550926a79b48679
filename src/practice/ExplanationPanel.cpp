// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/ExplanationPanel.h"

#include "practice/PracticeSession.h"

#include <QRegularExpression>

// The answer is read as a 1-based option number after trimming: " 2 " with options {"is", "has"}
// gives "2 (has)". Text that is not a whole number, a number outside 1 .. options.size(), or a
// number naming a blank option comes back unchanged and untrimmed. An empty options list therefore
// always returns the answer as it was.
QString ChoiceAnswerText(const QString &answer, const QStringList &options)
{
    bool ok = false;
    const int n = answer.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > options.size() || options[n - 1].trimmed().isEmpty())
        return answer;
    return QString::number(n) + QStringLiteral(" (") + options[n - 1].trimmed() + QLatin1Char(')');
}

QString ShownExpectedAnswer(const PracticeSession &session, int k, const PageOptions &options)
{
    // Box k counts from the page's first box, so the paper's box number adds the page's offset: an
    // offset of 6 and k 2 give box 8.
    const int i = session.BoxOffset(session.QSCount()) + k;
    const QString expected = session.ExpectedText(i);
    // Only boxes of kind "Q" take option text. options.value(k) is an empty list when the page has
    // none for k, and ChoiceAnswerText then returns the expected text unchanged.
    if (session.tables().BoxKinds[i] != QLatin1String("Q"))
        return expected;
    return ChoiceAnswerText(expected, options.value(k));
}

QString WhyHtml(const QString &why)
{
    // A match is a run of non-asterisk characters between two asterisks, so "a *b* c" becomes "a
    // <i>b</i> c". An asterisk without a partner stays as text. Each piece is escaped on its own,
    // so markup inside the explanation shows as text.
    static const QRegularExpression stressed(QStringLiteral("\\*([^*]+)\\*"));
    QString html;
    qsizetype at = 0;
    for (const QRegularExpressionMatch &m : stressed.globalMatch(why)) {
        html += why.mid(at, m.capturedStart() - at).toHtmlEscaped();
        html += QStringLiteral("<i>") + m.captured(1).toHtmlEscaped() + QStringLiteral("</i>");
        at = m.capturedEnd();
    }
    // This adds the tail after the last match, or the whole text when nothing matched.
    return html + why.mid(at).toHtmlEscaped();
}

QString ExplanationPanelHtml(const PracticeSession &session, const PageOptions &options)
{
    const QList<int> boxes = session.ExplainedBoxes();
    if (boxes.isEmpty())
        return {};
    // Letters appear only when the page holds more than one box: k 1 gives "(a)" and k 3 gives
    // "(c)".
    const bool lettered = session.BoxesOnPage(session.QSCount()) > 1;
    const int d = session.BoxOffset(session.QSCount());
    QString html = QStringLiteral("<h2>%1</h2>")
                       .arg(boxes.size() == 1 ? QStringLiteral("Explanation")
                                              : QStringLiteral("Explanations"));
    for (const int k : boxes) {
        const QString letter =
            lettered ? QStringLiteral("<span class=\"qv-lab\">(%1)</span>").arg(QChar(u'a' + k - 1))
                     : QString();
        // The expected answer is escaped here. WhyHtml escapes the explanation itself, so it goes
        // in as it comes. Explanation takes the paper's box number, d + k, while the letter and
        // the options use k.
        html += QStringLiteral("<div class=\"qv-item\">%1<div><p class=\"qv-answer\">Answer: "
                               "%2</p><p>%3</p></div></div>")
                    .arg(letter, ShownExpectedAnswer(session, k, options).toHtmlEscaped(),
                         WhyHtml(session.Explanation(d + k)));
    }
    return html;
}
