#pragma once

#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_view.h"

// The symbols of Div Adode, whose frames go by the symbol: each vehicle has its own, and all have a free
// light. None keeps a draw order of its own.
class SymbolViewDivAdode final : public SymbolView {
protected:
    SymbolFrame::Names FurtherFrames(const SlotRoomRules& rules) const override;
    SymbolFrame::Names FurtherPartFrames(const SlotRoomRules& rules) const override;
    bool KeepsDrawOrder(const SlotRoomRules& /*rules*/) const override { return false; }
    bool FadesBelowPayBox() const override { return false; }
};

// A reel of Div Adode. Its vehicles stand two or three cells tall and stay whole while the reel turns; a
// result of nothing but the nudge wild lands three rows high and slides down into place; and in free spins
// every symbol that it shows has its light on.
class ReelDivAdode final : public ReelBase {
public:
    static constexpr uint8_t Truck = 1;
    static constexpr uint8_t SchoolBus = 2;
    static constexpr uint8_t Limousine = 3;
    static constexpr uint8_t Suv = 4;
    static constexpr uint8_t Wild = 9;
    static constexpr int LONG_SYMBOL_SIZE2 = 2;
    static constexpr int kNudgeRows = 3;

    enum class ExpandingAinName { cv_wild_ani, cv_wild_nudge_ani };

    // The cells that `key` stands over.
    static int SizeOf(uint8_t key) {
        return key == Limousine || key == Suv ? LONG_SYMBOL_SIZE2 : LONG_SYMBOL_SIZE;
    }

    bool SpinStop(int count, SymbolKeys keys, bool isWin) override;
    void PushNextSymbolKeyWhenSpinning(int leftCount = 0) override;
    uint8_t GenerateRandomSymbolKeyWhileSpinning(int leftCount = 0) override;
    void MoveBottomToTop(std::string_view animationType) override;
    void MoveTopToBottom(std::string_view animationType) override;
    void StartAnimationAllSymbols(std::string_view type) override;
    void SetSymbolKey(Ref<SymbolBase> cell, uint8_t key, std::string_view animationType = {}) override;
    void CoercionSetSymbolKey(Ref<SymbolBase> cell, uint8_t key,
                              std::string_view animationType = {}) override;
    Routine PlayNudgeWildEffect() override;

    void ChangeWildSymbolAni(int cellIndex, ExpandingAinName name);
    // `view` is the cell's current one when none is given.
    void SymbolFreeLightActive(bool on, int cellIndex, Handle<SymbolView> view = nullptr);
    void SymbolFreeLightAllActive(bool on);

    uint8_t changeSymbolKey() const { return m_changeSymbolKey; }
    int oldTopIndex() const { return m_oldTopIndex; }

protected:
    Handle<SymbolView> AttachView(Handle<Node> instance) override;
    // Always three rows down: the whole wild column lands above the window and slides in.
    int NudgeOfWildReel() override { return kNudgeRows; }

private:
    // The top cell moves below the bottom one and takes the key before the ring's window.
    uint8_t WrapTopCell(std::string_view animationType);
    // The part of the long symbol now entering at the top: its key wins over the ring's.
    void ContinueLongSymbol(const Ref<SymbolBase>& cell, uint8_t key, std::string_view animationType);
    void NudgeWildMoveBottomToTop();
    void NudgeWildMoveTopToBottom();
    int IndexOf(const Ref<SymbolBase>& cell) const;
    static Handle<Node> FreeLightOf(const SymbolView& view);

    uint8_t m_changeSymbolKey = 0;
    int m_oldTopIndex = -1;
};
