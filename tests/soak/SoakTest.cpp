// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random actions through the window's real handlers: PLAY with any text and
// either side, edits of the seat count, presses anywhere on the table with any button.
// After each one the window must be in a state the rules allow, worked out independently by
// the model. The seed is printed; TEVALUNE_SOAK_SEED=<seed> replays a run, and
// TEVALUNE_SOAK_ACTIONS=<count> sets its length.

#include "HandlerMirror.h"
#include "RandomActions.h"
#include "WindowTestSupport.h"

#include <QMouseEvent>
#include <QtTest>

#include <optional>
#include <random>

namespace {

// A non-empty variable replaces the random seed. It is read as a decimal number, and text that
// does not convert gives seed 0, not a random one.
std::uint64_t SeedFromEnvironment() {
    const QByteArray given = qgetenv("TEVALUNE_SOAK_SEED");
    if (!given.isEmpty()) {
        return given.toULongLong();
    }
    return std::random_device{}();
}

// An unset variable, text that is no int, zero and negative counts all fall back to 20000.
int ActionsFromEnvironment() {
    bool ok = false;
    const int given = qEnvironmentVariableIntValue("TEVALUNE_SOAK_ACTIONS", &ok);
    return ok && given > 0 ? given : 20000;
}

// A screen the mirror expects can hold several texts for one label, joined here with " or "; a
// screen read from the window holds one for each.
QString Describe(const HandlerMirror::Screen& s, const QStringList& messages) {
    QStringList labels;
    for (const QStringList& texts : s.labels) {
        labels << texts.join(QStringLiteral(" or "));
    }
    return QStringLiteral("game %1, n %2, human first %3, awaiting %4, seats %5, labels [%6], "
                          "messages [%7]")
        .arg(s.game)
        .arg(s.n)
        .arg(s.humanFirst)
        .arg(s.awaiting)
        .arg(QString::fromStdString(s.seats), labels.join(QStringLiteral(" | ")),
             messages.join(QStringLiteral(" | ")));
}

} // namespace

// Qt Test runs private slots as test functions, so the helpers are declared in the plain private
// section below.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomActions();

private:
    // The window as it is now, in the mirror's terms.
    HandlerMirror::Screen Observed(const TestWindow& w) const;
    bool Matches(const HandlerMirror::Outcome& expected, const HandlerMirror::Screen& seen,
                 const QStringList& messages) const;
    void CheckRules(const HandlerMirror::Screen& seen, const QStringList& messages,
                    const QString& where) const;

    void PressAt(TestWindow& w, int x, int y, Qt::MouseButton button,
                 Qt::KeyboardModifiers modifiers, bool doubleClick);
};

// The couples count stays 0 here, because it is not read from the window; randomActions therefore
// carries it on from the matched outcome instead.
HandlerMirror::Screen SoakTest::Observed(const TestWindow& w) const {
    HandlerMirror::Screen s;
    const TForm1& form = *w.form;
    s.game = form.Seats != nullptr;
    s.n = form.SeatCount;
    s.humanFirst = form.HumanFirst != 0;
    s.awaiting = form.AwaitingOpening;
    // The seats are read only once the form holds an array. Before that the text stays empty, so
    // code that looks at its first or last seat must test game first.
    if (s.game) {
        s.seats = TestRules::SeatText(form.Seats.get(), form.Seats.get() + form.SeatCount);
    }
    const QStringList labels = w.Labels();
    for (int i = 0; i < 4; ++i) {
        s.labels[static_cast<std::size_t>(i)] = QStringList{labels[i]};
    }
    return s;
}

// Messages must agree in number, order and wording. Without a game only they and the labels count,
// since the seat fields say nothing yet. The couples counts are not compared.
bool SoakTest::Matches(const HandlerMirror::Outcome& expected, const HandlerMirror::Screen& seen,
                       const QStringList& messages) const {
    const HandlerMirror::Screen& e = expected.screen;
    if (e.game != seen.game || messages != expected.messages) {
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        // The mirror may allow more than one text for a label, so the single text seen has to be
        // among them, not equal to a fixed one.
        if (!e.labels[i].contains(seen.labels[i].front())) {
            return false;
        }
    }
    if (!e.game) {
        return true;
    }
    return e.n == seen.n && e.humanFirst == seen.humanFirst && e.awaiting == seen.awaiting &&
           e.seats == seen.seats;
}

// What must hold whatever the mirror says: the shape of the seats, end-of-game messages only
// at the end of a game, and no error other than the conversion error.
void SoakTest::CheckRules(const HandlerMirror::Screen& seen, const QStringList& messages,
                          const QString& where) const {
    const QByteArray place = where.toUtf8();
    for (const QString& m : messages) {
        QVERIFY2(!m.startsWith(QStringLiteral("error: ")) ||
                     m.endsWith(QStringLiteral("は整数ではありません.")),
                 (place + " an error escaped a handler: " + m.toUtf8()).constData());
    }
    // Leaving here also protects the checks below: with no game the seat text is empty and front()
    // would be undefined, and before the opening no couple is seated yet.
    if (!seen.game || seen.awaiting) {
        QVERIFY2(!messages.contains(HandlerMirror::HumanWins),
                 (place + " a win announced with no game under way").constData());
        return;
    }
    const std::string& t = seen.seats;
    QVERIFY2(t.front() == 'W' && t.back() == 'M',
             (place + " the opening couple is not at the right-hand end").constData());
    // This works in one direction only: the message demands that no move is left. A message that
    // failed to appear is caught by the exact comparison in Matches.
    if (messages.contains(HandlerMirror::ComputerWins)) {
        QVERIFY2(Model::FirstLegal(t, seen.humanFirst) < 0,
                 (place + " \"Computer win!!\" while the human can still move").constData());
    }
    // The computer plays the side the human did not take, hence the negation. On 3 seats this can
    // come straight after the opening couple.
    if (messages.contains(HandlerMirror::HumanWins)) {
        QVERIFY2(
            Model::FirstLegal(t, !seen.humanFirst) < 0,
            (place + " \"Congratulations!! You win!!\" while the computer can move").constData());
    }
    // Between the two opening seats the seats fill only in couples of a man and a woman, and
    // a man and a woman side by side are always one couple.
    const std::optional<Model::Ledger> couples = Model::Ledger::Read(t);
    // This has to come before the next check: QVERIFY2 returns on failure, so couples is known to
    // hold a value when it is dereferenced.
    QVERIFY2(couples.has_value(),
             (place + " the seats are not couples of a man and a woman").constData());
    QVERIFY2(!Model::StrangersSideBySide(t, *couples).has_value(),
             (place + " a man beside a woman of another couple").constData());
}

void SoakTest::PressAt(TestWindow& w, int x, int y, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers, bool doubleClick) {
    const QPointF at(x, y);
    const QPointF global = w.form->mapToGlobal(at);
    // sendEvent delivers at once, so the form has handled each event before the next is sent. The
    // held argument is the button state after the event, which is why a release passes NoButton.
    auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, at, global, button, held, modifiers);
        QApplication::sendEvent(w.form.get(), &event);
    };
    send(QEvent::MouseButtonPress, button);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (doubleClick) {
        send(QEvent::MouseButtonDblClick, button);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

// A seed replays a run only while the draws keep their number and order, and with the same
// standard library, whose distributions may differ from another's. The action count does not
// influence the draws, so a failure at action 50 can be replayed with a count of 50.
void SoakTest::randomActions() {
    const std::uint64_t seed = SeedFromEnvironment();
    const int actions = ActionsFromEnvironment();
    qInfo("soak seed %llu, %d actions (replay with TEVALUNE_SOAK_SEED=%llu)",
          static_cast<unsigned long long>(seed), actions, static_cast<unsigned long long>(seed));
    RandomActions random(seed);

    TestWindow w;
    HandlerMirror::Screen state = Observed(w);
    QVERIFY(!state.game);
    int presses = 0, plays = 0, moves = 0, ends = 0;

    for (int step = 1; step <= actions; ++step) {
        std::vector<HandlerMirror::Outcome> expected;
        QString action;
        // Out of 100 draws about 12 are PLAY, 8 edit the count, 3 choose a radio button and 77
        // press the table.
        const int kind = random.Below(100);
        if (kind < 12) {
            const QString text = random.SeatCountText(state.n);
            const bool humanFirst = random.Chance(50);
            action = QStringLiteral("PLAY with \"%1\", %2").arg(text, humanFirst ? "先手" : "後手");
            expected = HandlerMirror::Play(state, text, humanFirst);
            w.Play(text, humanFirst);
            ++plays;
        } else if (kind < 20) {
            const QString text = random.SeatCountText(state.n);
            action = QStringLiteral("seat count edited to \"%1\"").arg(text);
            // An edit alone changes nothing on the screen, but later presses read it: while the
            // text gives a count other than the game's, the mirror expects them to do nothing.
            expected = {HandlerMirror::Outcome{state, {}}};
            w.form->Edit1->setText(text);
        } else if (kind < 23) {
            const bool first = random.Chance(50);
            action = QStringLiteral("radio button %1 chosen").arg(first ? "先手" : "後手");
            expected = {HandlerMirror::Outcome{state, {}}};
            (first ? w.form->RadioButton1 : w.form->RadioButton2)->setChecked(true);
        } else {
            const auto [x, y] =
                random.TablePoint(state.game ? state.n : 0, state.seats, state.humanFirst);
            const Qt::MouseButton button = random.Button();
            const Qt::KeyboardModifiers modifiers = random.Modifiers();
            const bool doubleClick = random.Chance(5);
            const QString edit = w.form->Edit1->text();
            action = QStringLiteral("%1 at (%2, %3), button %4, modifiers %5, seat count \"%6\"")
                         .arg(doubleClick ? "double-click" : "press")
                         .arg(x)
                         .arg(y)
                         .arg(int(button))
                         .arg(int(modifiers))
                         .arg(edit);
            expected = HandlerMirror::Press(state, edit, x, y);
            // The second press starts from each outcome the first allows. At the centre of a
            // 5-seat table past its opening, boundaries -1 to 4 give 6 outcomes, and so 36 pairs.
            // Messages are joined because the window's are collected once, after both presses.
            if (doubleClick) {
                std::vector<HandlerMirror::Outcome> twice;
                for (const HandlerMirror::Outcome& first : expected) {
                    for (HandlerMirror::Outcome second :
                         HandlerMirror::Press(first.screen, edit, x, y)) {
                        second.messages = first.messages + second.messages;
                        twice.push_back(second);
                    }
                }
                expected = twice;
            }
            PressAt(w, x, y, button, modifiers, doubleClick);
            ++presses;
        }

        const QStringList messages = w.TakeMessages();
        HandlerMirror::Screen seen = Observed(w);
        const QString where =
            QStringLiteral("seed %1, action %2 (%3):").arg(seed).arg(step).arg(action);
        CheckRules(seen, messages, where);
        // A failed QVERIFY2 returns from CheckRules only, so the loop has to stop itself.
        if (QTest::currentTestFailed()) {
            return;
        }

        const HandlerMirror::Outcome* match = nullptr;
        for (const HandlerMirror::Outcome& o : expected) {
            if (Matches(o, seen, messages)) {
                match = &o;
                break;
            }
        }
        if (!match) {
            QString report = where + QStringLiteral("\n  before:   ") + Describe(state, {}) +
                             QStringLiteral("\n  seen:     ") + Describe(seen, messages);
            for (const HandlerMirror::Outcome& o : expected) {
                report += QStringLiteral("\n  expected: ") + Describe(o.screen, o.messages);
            }
            QFAIL(qPrintable(report));
        }
        // PLAY sets couples back to 0, so only a rise is counted. A press answered by the computer
        // goes from 0 to 2 and adds 2; the opening couple itself is not counted.
        if (match->screen.couples > state.couples) {
            moves += match->screen.couples - state.couples;
        }
        // This counts actions with an announcement, not games: after a win the mirror still lets
        // the human seat a legal couple, which announces the win again.
        if (messages.contains(HandlerMirror::ComputerWins) ||
            messages.contains(HandlerMirror::HumanWins)) {
            ++ends;
        }
        // Go on from what the window shows (one of the texts the mirror allowed).
        HandlerMirror::Screen next = match->screen;
        // Where the mirror allowed two texts, only the one shown is kept, so an action that leaves
        // the labels alone must leave that very text standing.
        next.labels = seen.labels;
        state = next;
    }
    qInfo("soak done: %d actions (%d PLAY, %d presses), %d couples seated, %d game ends announced",
          actions, plays, presses, moves, ends);
}

TEVALUNE_TEST_MAIN(SoakTest)
#include "SoakTest.moc"
