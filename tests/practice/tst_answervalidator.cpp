// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/AnswerValidator.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

// What an answer box takes by its kind, typed key by key or pasted at once:
// the rule alone, and the rule in a real line edit.
class TestAnswerValidator : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the default locale to C, so that the number rows, with a point for decimals and a
    // comma for thousands, give the same verdicts whatever locale the machine runs under.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void rules_data();
    void rules();
};

void TestAnswerValidator::rules_data()
{
    // kind is the box's kind letter, before the text already in the box, pasted whether the input
    // arrives whole or key by key, result the text the box should end with, and hint the hint of
    // the last refusal, or empty when nothing was refused.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("hint");

    const QString option = QStringLiteral("Type the number of your answer, 1 to 4.");
    const QString oneCharacter = QStringLiteral("This box holds one character.");
    const QString number = QStringLiteral("Type a number here: digits, with a point for decimals.");
    // Named flags, so each row reads as typed or pasted instead of a bare true or false.
    const bool typed = false;
    const bool pasted = true;

    QTest::newRow("Q: the first option") << "Q"
                                         << "" << typed << "1"
                                         << "1"
                                         << "";
    QTest::newRow("Q: the last option") << "Q"
                                        << "" << typed << "4"
                                        << "4"
                                        << "";
    QTest::newRow("Q: a letter") << "Q"
                                 << "" << typed << "a"
                                 << "" << option;
    QTest::newRow("Q: past the last option") << "Q"
                                             << "" << typed << "5"
                                             << "" << option;
    QTest::newRow("Q: nought") << "Q"
                               << "" << typed << "0"
                               << "" << option;
    QTest::newRow("Q: a blank") << "Q"
                                << "" << typed << " "
                                << "" << option;
    // The box already holds "2", so the third key is refused for length rather than for its value,
    // and the box keeps "2".
    QTest::newRow("Q: a second digit") << "Q"
                                       << "2" << typed << "3"
                                       << "2" << oneCharacter;
    QTest::newRow("Q: two digits pasted") << "Q"
                                          << "" << pasted << "12"
                                          << "" << oneCharacter;
    // Typed key by key, the "1" gets in and only the "2" is refused; pasted in the row above, the
    // whole "12" is refused at once and the box stays empty.
    QTest::newRow("Q: two digits typed") << "Q"
                                         << "" << typed << "12"
                                         << "1" << oneCharacter;
    QTest::newRow("Q: >") << "Q"
                          << "" << typed << ">"
                          << ""
                          << "The character > cannot be used in an answer.";

    QTest::newRow("N: a negative decimal") << "N"
                                           << "" << typed << "-2.5"
                                           << "-2.5"
                                           << "";
    QTest::newRow("N: thousands") << "N"
                                  << "" << typed << "1,000"
                                  << "1,000"
                                  << "";
    QTest::newRow("N: blanks around") << "N"
                                      << "" << typed << " 12 "
                                      << " 12 "
                                      << "";
    QTest::newRow("N: a letter") << "N"
                                 << "" << typed << "2a"
                                 << "2" << number;
    QTest::newRow("N: a word pasted") << "N"
                                      << "" << pasted << "two"
                                      << "" << number;
    // Keys 1, point and 2 are taken, the second point is refused, and the final 3 is still taken,
    // giving "1.23": a refusal skips only its own key.
    QTest::newRow("N: a second point") << "N"
                                       << "" << typed << "1.2.3"
                                       << "1.23"
                                       << "A number has only one decimal point.";
    QTest::newRow("N: a sign after a digit") << "N"
                                             << "" << typed << "3-"
                                             << "3"
                                             << "The sign - can only go at the start of a number.";
    // A blank after a digit is taken, as trailing blanks are in " 12 ", and is refused as inner
    // only once the 2 follows it.
    QTest::newRow("N: a blank inside") << "N"
                                       << "" << typed << "1 2"
                                       << "1 "
                                       << "A number has no spaces inside it.";

    QTest::newRow("T: any words") << "T"
                                  << "" << typed << "Although,"
                                  << "Although,"
                                  << "";
    // Both > and # are refused, but only the last refusal's hint is kept, so the row expects the
    // one for #.
    QTest::newRow("T: > and #") << "T"
                                << "" << typed << "a>b#c"
                                << "abc"
                                << "The character # cannot be used in an answer.";
    QTest::newRow("T: a line break pasted")
        << "T"
        << "" << pasted << "line one\nline two"
        << ""
        << "An answer is one line: it cannot hold a line break.";
    // A refused paste leaves the earlier "x" untouched.
    QTest::newRow("T: outside Windows-1252")
        << "T"
        << "x" << pasted << QStringLiteral("\u4e2d") << "x"
        << QStringLiteral("The character \u4e2d cannot be stored in an answer.");
    QTest::newRow("T: Windows-1252 letters")
        << "T"
        << "" << typed << QStringLiteral("\u00e9\u20ac") << QStringLiteral("\u00e9\u20ac") << "";
    QTest::newRow("X: a mixed number") << "X"
                                       << "" << typed << "2  3/7"
                                       << "2  3/7"
                                       << "";
    QTest::newRow("M: several words pasted") << "M"
                                             << "" << pasted << "to begin with"
                                             << "to begin with"
                                             << "";
}

void TestAnswerValidator::rules()
{
    QFETCH(QString, kind);
    QFETCH(QString, before);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(QString, hint);

    // The rule alone: typing offers each key in turn, pasting the whole text.
    QString text = before;
    QString lastHint;
    const QStringList pieces =
        pasted ? QStringList{input} : input.split(QString(), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        // Each check sees the whole text the box would hold after the piece, not the piece alone.
        const AnswerValidator::Verdict verdict = AnswerValidator::Check(kind, text + piece);
        if (verdict.accepted)
            text += piece;
        else
            lastHint = verdict.hint;
        // A verdict carries a hint exactly when it refuses; an accepted piece must carry none.
        QCOMPARE(verdict.accepted, verdict.hint.isEmpty());
    }
    QCOMPARE(text, result);
    QCOMPARE(lastHint, hint);

    // The same through a line edit guarded by the validator.
    QLineEdit edit;
    // Parented to the edit, the validator is deleted with it.
    auto *validator = new AnswerValidator(&edit);
    validator->setKind(kind);
    edit.setValidator(validator);
    edit.setText(before);
    QString shown;
    // The line edit reports each refusal by this signal, and only the latest one's hint is kept,
    // matching lastHint in the check above.
    connect(&edit, &QLineEdit::inputRejected, [&] { shown = validator->lastHint(); });
    if (pasted) {
        // insert puts the whole text in as one edit, as a paste does, so the validator judges it
        // in one go.
        edit.insert(input);
    } else {
        for (const QChar c : input) {
            // Only the event's text matters to the line edit here; the unknown key code keeps it
            // from being handled as a named key.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&edit, &key);
        }
    }
    QCOMPARE(edit.text(), result);
    QCOMPARE(shown, hint);
}

// QLineEdit is a widget, so the test needs the full application object that QTEST_MAIN creates
// when widgets are in use.
QTEST_MAIN(TestAnswerValidator)
#include "tst_answervalidator.moc"
