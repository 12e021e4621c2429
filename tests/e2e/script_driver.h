// A player played from a table: each step clicks, drags or types at the
// coordinates of a form, waits for a form to be on top, or checks a record.
// The steps run from the modal watcher's poll, so they go on inside every
// modal loop a click starts (a modal form's own loop runs inside the click
// that opened it). Every screen the script passes is written as a PNG; when
// a form does not come up in time the run stops with the step, the form on
// top and a PNG of the display, and closes the modal forms still up.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <QPoint>

class GameDisplay;
class ModalWatcher;

enum class Do {
    Click,   // a left click at `at` on `form`
    Drag,    // press at `at`, move and release at `to` on `form`
    Type,    // a click at `at` on `form` (the edit), select all, then `text` key by key
    Key,     // the key `key` to `form`
    Wait,    // `form` on top
    Check,   // `holds` must hold now; `text` names the record
    Repeat,  // go back `back` steps when `form` is on top; go on once `holds` holds
    Answer,  // until `holds` holds, whichever of `answers` has its form on top is done
    Choose,  // the step `pick` returns when `form` is on top (what the screen shows then decides)
};

struct Step {
    Do what = Do::Wait;
    std::string form;
    QPoint at{};
    QPoint to{};
    std::string text;
    std::function<bool()> holds{};
    int back = 0;
    int key = 0;
    std::vector<Step> answers{};
    // When set, where the click lands, asked when the step runs (a row found
    // by what the screen shows at that moment).
    std::function<QPoint()> where{};
    // For Choose: the step to take, asked when the form is on top.
    std::function<Step()> pick{};
};

// The table's words.
Step click(std::string form, int x, int y);
Step drag(std::string form, QPoint from, QPoint to);
Step clickWhere(std::string form, std::function<QPoint()> where);
Step type(std::string form, int x, int y, std::string text);
Step key(std::string form, int qtKey);
Step waitFor(std::string form);
Step check(std::string what, std::function<bool()> holds);
// While `form` comes back on top, the `back` steps before this one run again;
// the loop ends when `until` holds (at most `limit` rounds).
Step repeatUntil(std::string form, int back, std::string what, std::function<bool()> until);
// Whatever comes up meanwhile (a report, an event box, a combat) is answered
// by the step for its form, again each time it stays on top a while, until
// `until` holds.
Step answerUntil(std::string what, std::vector<Step> answers, std::function<bool()> until);

// On `form`, the click, drag or key that `pick` returns at that moment (a
// unit still in a strip is dragged, else the button is pressed).
Step choose(std::string form, std::function<Step()> pick);

// True when the form of that name is shown, active and on top, and no Qt
// modal window is up.
bool formOnTop(const std::string& name);

// The registered name of the form on top (the top modal form, else the
// active one); "Qt <class>" for one of Qt's own modal windows; "" for none.
std::string topFormName();

class ScriptRun {
public:
    ScriptRun(std::string name, std::vector<Step> steps, GameDisplay& display);

    // Plays the table through watcher's polls; true when every step passed.
    // A step waits at most stepLimitMs (real time) for its form.
    bool play(ModalWatcher& watcher, int stepLimitMs = 6000, int rounds = 60);

    const std::string& failure() const { return failure_; }
    const std::vector<std::string>& screens() const { return screens_; }
    std::size_t stepsDone() const { return next_; }

private:
    void poll();
    void perform(const Step& s);
    void fail(const std::string& why);
    void shoot(const std::string& label);
    std::string describe(std::size_t index) const;

    std::string name_;
    std::vector<Step> steps_;
    GameDisplay& display_;
    std::size_t next_ = 0;
    long long stepSince_ = 0;
    int stepLimitMs_ = 6000;
    int rounds_ = 0;
    int roundLimit_ = 60;
    bool failed_ = false;
    bool done_ = false;
    int inside_ = 0;
    // A form must stay on top for a few polls before a step acts on it: a
    // click meant for a page that is just being covered lands elsewhere.
    std::string settling_;
    int settledPolls_ = 0;
    long long answeredAt_ = 0;
    std::string answered_;
    int answersGiven_ = 0;
    bool settled(const std::string& form);
    std::string lastShot_;
    int shots_ = 0;
    std::string failure_;
    std::vector<std::string> screens_;  // the forms passed, in order
};
