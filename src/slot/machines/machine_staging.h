#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/routine.h"

class Node;
class SystemUIManager;
enum class Localize : int32_t;

// The first row of a reel that pays.
inline constexpr int kFirstRow = 1;

// Keeps touches from the windows while a machine stages something. The block is lifted with its scope, so
// also when the room ends in the middle of the routine.
class [[nodiscard]] StagingBlock {
public:
    explicit StagingBlock(bool isOn = true);
    StagingBlock(const StagingBlock&) = delete;
    ~StagingBlock();

private:
    Handle<SystemUIManager> systemUi_;
};

struct PayTableText {
    std::string_view path;  // from the page
    Localize text;
};

// Fills the labels on the second page of a machine's own pay table.
void LocalizeRulesPage(Handle<Node> payTable, std::initializer_list<PayTableText> texts);

// For one that has just been shown: how long the animator on its child "root" will play.
float SecondsOfEffect(Handle<Node> effect);

// Plays an effect that lies in the celebration window over everything else, with touches kept from the
// windows, and pauses before and after it.
Routine PlayCelebrationEffect(Handle<Node> effect, float secondsBefore, float secondsAfter);

// The last reel of three lands with a sound of its own.
void PlayClassicReelStop(std::string_view soundName, int reel);
