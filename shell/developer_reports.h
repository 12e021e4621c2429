// The developer lines a shell page finds while it paints: each raised once
// per showing, and only after the paint that found it, so that no box opens
// from inside a paint. A release build raises none. Header-only.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QTimer>

#include "world/records.h"
#include "world/uihost.h"

class DeveloperReports {
public:
    // owner: the page; lines still waiting when it goes are dropped.
    explicit DeveloperReports(QObject* owner) : owner_(owner) {}
    DeveloperReports(const DeveloperReports&) = delete;
    DeveloperReports& operator=(const DeveloperReports&) = delete;

    void reportLater(const std::string& text) {
        if (GameSettings.releaseBuild != 0 || !reported_.insert(text).second) return;
        pending_.push_back(text);
        if (pending_.size() > 1) return;
        QTimer::singleShot(0, owner_, [this] {
            const std::vector<std::string> reports = std::move(pending_);
            pending_.clear();
            for (const std::string& line : reports) messageHost().showDeveloperMessage(line);
        });
    }
    // A new showing: every line may be raised again.
    void forget() { reported_.clear(); }

private:
    QObject* owner_;
    std::set<std::string> reported_;
    std::vector<std::string> pending_;
};
