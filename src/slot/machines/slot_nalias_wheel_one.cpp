/*
 * Sets up a wheel machine that animates its bonus symbols on the middle row. PlayBonusAnimation
 * starts them, and they return to rest one second after the bonus game starts, or when it ends.
 */
#include "model/define/localize.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/machine_staging.h"
#include "slot/machines/wheel_machine.h"
#include "slot/room/machine_registry.h"

namespace {

constexpr int kMiddleRow = 2;
constexpr int kMiddleReel = 1;
constexpr float kBonusSymbolsLinger = 1;  // seconds

}  // namespace

class SlotNaliasWheelOne final : public WheelMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::NALIAS_WHEEL_ONE;
    static constexpr std::string_view kWindow = "WINDOW_SlotNaliasWheel_One";

    void Init() override {
        InitInternal(kGame, "SlotNaliasWheelOne");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotNaliasWheel_One_Background";
        sounds = {.name = "NaliaSingle", .tuneCount = 8, .tuneVolume = 0.5f};
    }

    void SlotPayTableLocalize(Handle<Node> payTable) override {
        using enum Localize;
        LocalizeRulesPage(payTable, {{"Bonus/Label (1)", PAYTABLE_NALIASWHEELONE_SCATTER1},
                                     {"Bonus/Label (3)", PAYTABLE_NALIASWHEELONE_SCATTER2},
                                     {"Wild/Label (1)", PAYTABLE_NALIASWHEELONE_WILD},
                                     {"GameRules/Label (1)", PAYTABLE_NALIASWHEELONE_GAMERULES1},
                                     {"GameRules/Label (2)", PAYTABLE_NALIASWHEELONE_GAMERULES2},
                                     {"GameRules/Label (3)", PAYTABLE_NALIASWHEELONE_GAMERULES3},
                                     {"GameRules/Label (4)", PAYTABLE_NALIASWHEELONE_GAMERULES4}});
    }

    void PlayBonusAnimation(int /*nBonusGameType*/) override {
        using namespace SYMBOL_ANIMATION_TYPE;
        // Each reel is asked for the bonus symbol on the middle row; the second reel, index 1,
        // gets a look of its own.
        for (int reel = 0; reel < std::ssize(reels); ++reel)
            StartAnimationByKeyOfSymbolLine(reel, BONUS(), kMiddleRow,
                                            reel == kMiddleReel ? PAYLINE2 : PAYLINE);
    }

    void OnBonusGameStart() override {
        WheelMachine::OnBonusGameStart();
        // The delay lets the symbols play on for a second into the bonus game before they rest.
        CallAfter(kBonusSymbolsLinger, {this, &SlotNaliasWheelOne::RestBonusSymbols});
    }

    // Resting again here does no harm if the delayed call has already run, and covers a bonus game
    // that ends within the second.
    void OnBonusGameEnd() override { RestBonusSymbols(); }

private:
    void RestBonusSymbols() {
        for (int reel = 0; reel < std::ssize(reels); ++reel)
            StartAnimationByKeyOfSymbolLine(reel, BONUS(), kMiddleRow, SYMBOL_ANIMATION_TYPE::DEFAULT);
    }
};

REGISTER_MACHINE(SlotNaliasWheelOne);
