// What the combat screen hands the event box F_poruka when it opens it with
// the combat offer (Tag 1): the box clears its outcome flag for the new
// offer and may hide the screen's deploy controls (when the player has no
// unit to deploy) through the handler. The event box implements it; the
// combat screen finds the box by name and uses it when it is there.
#pragma once

#include <functional>

class CombatOfferBox {
public:
    virtual ~CombatOfferBox() = default;
    // The declined combat's outcome is applied once per offer: a new offer
    // starts without it.
    virtual void clearOfferOutcome() = 0;
    // show false: the screen's deploy controls go and its deployment ends.
    virtual void setDeployControlsHandler(std::function<void(bool show)> handler) = 0;
};
