/*
 * Plays a table of steps against the running forms. The free functions only fill in Step records;
 * play hangs poll on the watcher, and each call of poll takes at most one step, handing an action
 * to perform once its form has settled on top. Because perform may enter a modal loop in which
 * poll is called again, the position, the clock and the settling state are moved on before it. The
 * first failure turns later polls into closing modal forms, and play returns once none is left or
 * its overall limit is reached.
 */
#include "tests/e2e/script_driver.h"

#include <cstdio>
#include <utility>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/form.h"
#include "platform/form_registry.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_app.h"

namespace {

// The count includes the poll that first sees the form, so the step acts on the third poll in a
// row.
constexpr int SettlePolls = 3;
constexpr long long AnswerAgainMs = 300;
// Counted over the whole run, not per Answer step, since answersGiven_ is not reset.
constexpr int AnswerLimit = 2000;

// Milliseconds since the first call, so only differences mean anything. The clock is separate from
// the game's time source, which a script may replace halfway.
long long nowMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}

const char* kindName(Do what) {
    switch (what) {
    case Do::Click: return "click";
    case Do::Drag: return "drag";
    case Do::Type: return "type";
    case Do::Key: return "key";
    case Do::Wait: return "wait for";
    case Do::Check: return "check";
    case Do::Repeat: return "repeat";
    case Do::Answer: return "answer";
    case Do::Choose: return "choose on";
    }
    return "?";
}

void sendText(QWidget* target, const QString& text) {
    for (const QChar ch : text) {
        // Key code 0 leaves the character to travel in the event's text alone. sendEvent delivers
        // before it returns, so events on the stack are enough.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &release);
    }
}

Form* formNamed(const std::string& name) { return forms().find(name); }

}  // namespace

bool formOnTop(const std::string& name) {
    // A modal window that is not a Form, such as a file dialog, blocks every form beneath it, so
    // no step may act.
    if (QApplication::activeModalWidget() && !qobject_cast<Form*>(QApplication::activeModalWidget())) return false;
    Form* f = formNamed(name);
    return f && f->isShown() && f->isActive() && topFormName() == name;
}

Step click(std::string form, int x, int y) {
    Step s;
    s.what = Do::Click;
    s.form = std::move(form);
    s.at = QPoint(x, y);
    return s;
}

Step clickWhere(std::string form, std::function<QPoint()> where) {
    Step s;
    s.what = Do::Click;
    s.form = std::move(form);
    s.where = std::move(where);
    return s;
}

Step drag(std::string form, QPoint from, QPoint to) {
    Step s;
    s.what = Do::Drag;
    s.form = std::move(form);
    s.at = from;
    s.to = to;
    return s;
}

Step type(std::string form, int x, int y, std::string text) {
    Step s;
    s.what = Do::Type;
    s.form = std::move(form);
    s.at = QPoint(x, y);
    s.text = std::move(text);
    return s;
}

Step key(std::string form, int qtKey) {
    Step s;
    s.what = Do::Key;
    s.form = std::move(form);
    s.key = qtKey;
    return s;
}

Step choose(std::string form, std::function<Step()> pick) {
    Step s;
    s.what = Do::Choose;
    s.form = std::move(form);
    s.pick = std::move(pick);
    return s;
}

Step waitFor(std::string form) {
    Step s;
    s.what = Do::Wait;
    s.form = std::move(form);
    return s;
}

Step check(std::string what, std::function<bool()> holds) {
    Step s;
    s.what = Do::Check;
    s.text = std::move(what);
    s.holds = std::move(holds);
    return s;
}

Step repeatUntil(std::string form, int back, std::string what, std::function<bool()> until) {
    Step s;
    s.what = Do::Repeat;
    s.form = std::move(form);
    // Counted from the Repeat step itself: at index 9 with back 4, play resumes at index 5. It
    // must not exceed the step's own index.
    s.back = back;
    s.text = std::move(what);
    s.holds = std::move(until);
    return s;
}

Step answerUntil(std::string what, std::vector<Step> answers, std::function<bool()> until) {
    Step s;
    s.what = Do::Answer;
    s.text = std::move(what);
    s.answers = std::move(answers);
    s.holds = std::move(until);
    return s;
}

std::string topFormName() {
    if (QWidget* qtModal = QApplication::activeModalWidget(); qtModal && !qobject_cast<Form*>(qtModal))
        return std::string("Qt ") + qtModal->metaObject()->className();
    GameDisplay* display = GameDisplay::instance();
    if (!display) return {};
    Form* top = display->topModal();
    if (!top) top = display->activeForm();
    if (!top) return {};
    for (const std::string& name : forms().createdNames())
        if (forms().find(name) == top) return name;
    // A form missing from the registry's created names is reported by its class.
    return top->metaObject()->className();
}

// ---------------------------------------------------------------------------

ScriptRun::ScriptRun(std::string name, std::vector<Step> steps, GameDisplay& display)
    : name_(std::move(name)), steps_(std::move(steps)), display_(display) {}

bool ScriptRun::play(ModalWatcher& watcher, int stepLimitMs, int rounds) {
    stepLimitMs_ = stepLimitMs;
    roundLimit_ = rounds;
    stepSince_ = nowMs();
    watcher.onPoll = [this] { poll(); };
    // The whole run is bounded by the sum of its waits.
    const int limit = stepLimitMs * static_cast<int>(steps_.size() + 2) * 4;
    // After a failure the wait goes on until no modal window remains, so the loops opened by
    // clicks can return before play does.
    const bool ended = processUntil(
        [this] {
            GameDisplay* d = GameDisplay::instance();
            return done_ || (failed_ && (!d || !d->topModal()) && !QApplication::activeModalWidget());
        },
        limit);
    // The callback holds this run's address, so it must not stay on the watcher after play.
    watcher.onPoll = {};
    if (!ended && !failed_) fail("the run did not end");
    return done_ && !failed_;
}

std::string ScriptRun::describe(std::size_t index) const {
    if (index >= steps_.size()) return "end";
    const Step& s = steps_[index];
    // Numbered from 1 for the reader: index 9 reads as step 10.
    std::string text = "step " + std::to_string(index + 1) + " (" + kindName(s.what);
    if (!s.form.empty()) text += " " + s.form;
    if (s.what == Do::Click || s.what == Do::Drag || s.what == Do::Type)
        text += " at " + std::to_string(s.at.x()) + "," + std::to_string(s.at.y());
    if (!s.text.empty()) text += " \"" + s.text + "\"";
    return text + ")";
}

void ScriptRun::shoot(const std::string& label) {
    display_.processPendingPaints();
    char number[16];
    // Passed screens and the failure share one counter: after four screens, a failure is picture
    // 05.
    std::snprintf(number, sizeof number, "%02d", ++shots_);
    savePng(&display_, "e2e-" + name_ + "-" + number + "-" + label);
}

void ScriptRun::fail(const std::string& why) {
    // Only the first failure is kept and reported; later ones come from a run already unwinding.
    if (failed_) return;
    failed_ = true;
    const std::string top = topFormName();
    shoot("FAILED");
    failure_ = name_ + ": " + describe(next_) + ": " + why + "; on top: " + (top.empty() ? "nothing" : top);
    ADD_FAILURE() << failure_;
}

void ScriptRun::poll() {
    if (done_) return;
    if (failed_) {
        // Unwinds: every modal form still up is closed, one per poll.
        if (Form* modal = display_.topModal()) modal->close();
        return;
    }
    // A poll inside the nested loop that this poll's own action started goes
    // on with the next step; deeper than a few levels is a runaway.
    if (inside_ > 8) return;

    const std::string top = topFormName();
    // Only a change of form is recorded, so map, market, map gives three entries while a form that
    // stays up gives one.
    if (!top.empty() && top.rfind("Qt ", 0) != 0 && top != lastShot_) {
        lastShot_ = top;
        screens_.push_back(top);
        shoot(top);
    }
    if (next_ >= steps_.size()) {
        done_ = true;
        return;
    }
    const std::size_t index = next_;
    // Nested polls move next_, but steps_ is not altered during play, so this reference stays
    // valid throughout perform.
    const Step& s = steps_[index];
    auto advance = [this] {
        ++next_;
        stepSince_ = nowMs();
    };
    // A check is evaluated once, without waiting for a form; a condition that needs time belongs
    // after a step that waits.
    if (s.what == Do::Check) {
        if (!s.holds()) {
            fail("the record does not hold");
            return;
        }
        advance();
        return;
    }
    if (s.what == Do::Repeat) {
        if (s.holds()) {
            advance();
            return;
        }
        if (settled(s.form)) {
            // Rounds add up over all Repeat steps of the run. With a limit of 60, the 61st jump
            // back fails.
            if (++rounds_ > roundLimit_) {
                fail("more than " + std::to_string(roundLimit_) + " rounds");
                return;
            }
            next_ = index - static_cast<std::size_t>(s.back);
            stepSince_ = nowMs();
            settling_.clear();
            return;
        }
    } else if (s.what == Do::Answer) {
        if (s.holds()) {
            // Forgotten here so that a later Answer step can answer the same form without the
            // pause.
            answered_.clear();
            advance();
            return;
        }
        // Table order decides: the first answer whose form has settled is taken, and one poll
        // gives one answer.
        for (const Step& a : s.answers) {
            if (!settled(a.form)) continue;
            // The same form still up: answered again after a pause.
            if (a.form == answered_ && nowMs() - answeredAt_ < AnswerAgainMs) return;
            if (++answersGiven_ > AnswerLimit) {
                fail("more than " + std::to_string(AnswerLimit) + " answers");
                return;
            }
            answered_ = a.form;
            answeredAt_ = nowMs();
            // Each answer restarts the time limit, so a long chain of boxes does not time out
            // while they keep being answered.
            stepSince_ = nowMs();
            settling_.clear();
            ++inside_;
            perform(a);
            --inside_;
            return;
        }
    } else if (settled(s.form)) {
        // Must come before perform: a poll inside a modal loop opened by this click has to find
        // the next step, not click again.
        advance();
        settling_.clear();
        if (s.what != Do::Wait) {
            ++inside_;
            perform(s);
            --inside_;
        }
        return;
    }
    // Reached only when no form has settled and no condition held in this poll. The step's clock
    // started when the step before it was passed, or at the last answer or jump back.
    if (nowMs() - stepSince_ > stepLimitMs_)
        fail((s.form.empty() ? std::string("nothing to answer") : s.form) + " did not come up on top");
}

bool ScriptRun::settled(const std::string& form) {
    if (!formOnTop(form)) {
        // Clears only its own name, so an Answer step asking about several forms does not wipe the
        // count of the one on top.
        if (settling_ == form) settling_.clear();
        return false;
    }
    if (settling_ != form) {
        settling_ = form;
        settledPolls_ = 0;
    }
    // Stays true on further polls until the caller clears settling_ or another form takes over.
    return ++settledPolls_ >= SettlePolls;
}

void ScriptRun::perform(const Step& s) {
    Form* form = formNamed(s.form);
    switch (s.what) {
    case Do::Click:
        // The where function is asked only now, after the form has settled, so it can read the
        // current screen.
        clickAt(form, s.where ? s.where() : s.at);
        break;
    case Do::Drag: {
        mouseMoveTo(form, s.at);
        mousePressAt(form, s.at);
        // Gives the form a move with the button held before the end point: from (10, 20) to (110,
        // 60) it passes (60, 40).
        mouseMoveTo(form, (s.at + s.to) / 2);
        mouseMoveTo(form, s.to);
        mouseReleaseAt(form, s.to);
        break;
    }
    case Do::Type: {
        clickAt(form, s.at);
        // The click above has to give the edit the focus, because the keys go to whichever widget
        // holds it.
        QWidget* target = QApplication::focusWidget();
        if (!target) {
            fail("no edit took the focus");
            return;
        }
        // Select all and Delete empty the edit first, so the typed text replaces a default name
        // instead of joining it.
        QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::sendEvent(target, &all);
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &erase);
        sendText(target, QString::fromStdString(s.text));
        break;
    }
    case Do::Key:
        pressKey(form, s.key);
        break;
    case Do::Choose: {
        const Step chosen = s.pick();
        // Any other kind does nothing: a pick that returns waitFor leaves the screen alone, and
        // inside an Answer step it is asked again after the pause.
        if (chosen.what == Do::Click || chosen.what == Do::Drag || chosen.what == Do::Key) perform(chosen);
        break;
    }
    default:
        break;
    }
}
