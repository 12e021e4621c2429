// Test doubles for the rules' host seams, one per area: each records every
// call in the order it came and answers from a script (a queue of answers,
// the silent default once the queue is empty). RecordingUiHost gathers one
// of each for setUiHost. Qt-free, so that the rules' tests can use them.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "world/records.h"
#include "world/uihost.h"

class RecordingMessageHost : public MessageHost {
public:
    int showMessage(int code) override {
        messages.push_back(code);
        if (answers.empty()) return 0;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void showTextBox(const std::string& text) override { textBoxes.push_back(text); }
    void playEffect(int code) override { effects.push_back(code); }
    void showDeveloperMessage(const std::string& text) override { developerLines.push_back(text); }
    void beforeBlockingWait() override { ++waits; }

    // The Tags showMessage answers, first to last (0, OK, once they run out).
    std::deque<int> answers;

    std::vector<int> messages;
    std::vector<std::string> textBoxes;
    std::vector<int> effects;
    std::vector<std::string> developerLines;
    int waits = 0;
};

class RecordingFileHost : public FileHost {
public:
    struct SaveAsk {
        std::string folder;
        std::string proposedName;
    };

    bool askSaveFileName(const std::string& initialFolder, const std::string& proposedName,
                         std::string& chosenName) override {
        saveAsks.push_back({initialFolder, proposedName});
        return answer(saveAnswers, chosenName);
    }
    bool askLoadFileName(const std::string& initialFolder, std::string& chosenName) override {
        loadAsks.push_back(initialFolder);
        return answer(loadAnswers, chosenName);
    }
    void showFileError(const std::string& text) override { fileErrors.push_back(text); }

    // The names the dialogs pick, first to last; std::nullopt, or none left,
    // is a cancelled dialog.
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<std::optional<std::string>> loadAnswers;

    std::vector<SaveAsk> saveAsks;
    std::vector<std::string> loadAsks;  // the folder each open dialog opened in
    std::vector<std::string> fileErrors;

private:
    static bool answer(std::deque<std::optional<std::string>>& script, std::string& chosenName) {
        if (script.empty()) return false;
        const std::optional<std::string> name = script.front();
        script.pop_front();
        if (!name) return false;
        chosenName = *name;
        return true;
    }
};

class RecordingMapHost : public MapHost {
public:
    void updateCityButtons() override { ++cityButtonUpdates; }
    void marketChanged() override { ++marketChanges; }
    void addGroupNews(const std::string& line) override { groupNews.push_back(line); }

    int cityButtonUpdates = 0;
    int marketChanges = 0;
    std::vector<std::string> groupNews;
};

class RecordingCombatHost : public CombatHost {
public:
    void showCombat() override { ++combats; }

    int combats = 0;
};

class RecordingMissionHost : public MissionHost {
public:
    void endGame() override { endedWith.push_back(GameState.gameResult); }

    // GameState.gameResult at each end of the game.
    std::vector<int> endedWith;
};

// One recorder of each area behind one host: every call lands in the
// recorder of its area.
class RecordingUiHost : public UiHost {
public:
    int showMessage(int code) override { return messages.showMessage(code); }
    void showTextBox(const std::string& text) override { messages.showTextBox(text); }
    void playEffect(int code) override { messages.playEffect(code); }
    void showDeveloperMessage(const std::string& text) override { messages.showDeveloperMessage(text); }
    void beforeBlockingWait() override { messages.beforeBlockingWait(); }

    bool askSaveFileName(const std::string& initialFolder, const std::string& proposedName,
                         std::string& chosenName) override {
        return files.askSaveFileName(initialFolder, proposedName, chosenName);
    }
    bool askLoadFileName(const std::string& initialFolder, std::string& chosenName) override {
        return files.askLoadFileName(initialFolder, chosenName);
    }
    void showFileError(const std::string& text) override { files.showFileError(text); }

    void updateCityButtons() override { map.updateCityButtons(); }
    void marketChanged() override { map.marketChanged(); }
    void addGroupNews(const std::string& line) override { map.addGroupNews(line); }

    void showCombat() override { combat.showCombat(); }

    void endGame() override { mission.endGame(); }

    RecordingMessageHost messages;
    RecordingFileHost files;
    RecordingMapHost map;
    RecordingCombatHost combat;
    RecordingMissionHost mission;
};
