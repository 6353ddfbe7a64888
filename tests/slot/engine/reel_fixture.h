/*
 * Builds reels from small blueprints so that tests can spin them without a machine around them.
 * The constructor enters a room, which fills the database entries for the game, and names the wild
 * and scatter; AddReel then makes one reel at a time in a fixed order of set-up calls. All reels
 * of a test hold the same config and speed objects, so a later change to either reaches reels
 * already made. The destructor takes down the scene nodes of each reel.
 */
#pragma once

#include <gtest/gtest.h>

#include "model/db.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "slot/engine/reel_base.h"
#include "support/blueprints.h"

// Reels of bare nodes, set up in the order that a machine does it.
class ReelFixture : public testing::Test {
protected:
    // Keys 1 to 6 are plain symbols.
    static constexpr uint8_t kWild = 7, kScatter = 8, kLong = 9, kNudgeWild = 10, kBlank = 11;
    static constexpr float kCell = 164;
    static constexpr float kBlankSpacing = 87.5f;

    ReelFixture() {
        EnterRoom(SLOT_GAME_ID::TREASURE_OF_ZEUS);
        config->WILD = kWild;
        config->SCATTER = kScatter;
    }

    ~ReelFixture() override {
        for (const Ref<ReelBase>& reel : reels) reel->DestroySceneNode();
    }

    void EnterRoom(SLOT_GAME_ID game) {
        gameId = static_cast<uint8_t>(game);
        const auto entry = New<EnterSlotRoomAck>();
        entry->m_nGameNo = gameId;
        DB::Packet().enterSlotRoomAck.set_value(entry);
        const auto shape = New<SlotGame>();
        shape->column = 3;
        // A new map replaces the old one, so a game entered by an earlier test does not stay on
        // the list.
        DB::Table().slotGames.Set(New<OrderedMap<uint8_t, Ref<SlotGame>>>());
        DB::Table().slotGames.Add(gameId, shape);
    }

    Ref<ReelBase> AddReel(const SymbolKeys& keys = {1, 2, 3, 4, 5, 6, kWild, kScatter},
                          uint8_t overlayKey = 0) {
        SymbolInfos infos;
        SymbolBlueprints blueprints;
        for (const uint8_t key : keys) {
            infos[key] = New<SymbolInfo>();
            // Every key from 7 up gets the type WILD here, scatter, long symbol and blank
            // included. A new special key has to stay above 6, and a plain one below 7.
            if (key >= kWild) infos[key]->type = SYMBOL_VIEW_TYPE::WILD;
            blueprints[key] = key == kLong ? longSymbol : plainSymbol;
        }

        const bool hasBlanks = config->EMPTY != 0;
        const Handle<Node> node = (hasBlanks ? blankReel : plainReel)->Instantiate();
        // The size is read before the reel is added, so the first stands at 0, the next at 170,
        // and so on.
        node->set_localPosition({170.f * reels.size(), 0});
        const auto reel = reels.emplace_back(New<ReelBase>());
        reel->overlaySymbolKey = overlayKey;
        // The index is 0 for each reel, wherever it stands. Overlay cells are thus named
        // "OverlaySymbol0-" and the row.
        reel->Init(0, {{keys}, {}, {}}, infos, node, config);
        // Long symbols and sizes are set before the views are made, and the views before the keys
        // are filled in, since a key can be shown only by a view that exists.
        if (infos.contains(kLong)) reel->AddLongSymbols(kLong);
        reel->set_symbolSize({kCell, kCell});
        reel->set_symbolHalfSize({kCell / 2, kCell / 2});
        reel->symbolSpacing = hasBlanks ? kBlankSpacing : kCell;
        reel->SetOverlaySymbol();
        reel->MakeAllSymbolsView(gameId, blueprints);
        reel->InitSymbolKeys();
        reel->reelSpeedInfo = speed;
        return reel;
    }

    uint8_t gameId = 0;
    std::vector<Ref<ReelBase>> reels;
    Ref<SlotSymbolConfig> config = New<SlotSymbolConfig>();
    // Set by the initialiser and so in place before the constructor's body runs. Tests change its
    // fields between spins.
    Ref<ReelSpeedInfo> speed = New<ReelSpeedInfo>(ReelSpeedInfo{.reelSpeed = -3000,
                                                                .reelStartHeight = 40,
                                                                .reelStartTime = 0.1f,
                                                                .reelStopHeight = 30,
                                                                .reelStopTime = 0.05f});

    Ref<Blueprint> plainSymbol = FixtureBlueprint(R"(<Node name="Plain">
        <Node name="default"/><Node name="{i}" repeat="blur, paybox, appear, effect" active="false"/></Node>)");
    Ref<Blueprint> longSymbol = FixtureBlueprint(R"(<Node name="Long">
        <Node name="expanding_{p}" repeat="0..2" as="p"><Node name="{i}" repeat="default, blur, paybox"/></Node></Node>)");
    // The window of 492 shows three cells of 164. The fourth, at -328, starts below it.
    Ref<Blueprint> plainReel = FixtureBlueprint(R"(<Panel name="Reel" clip="Hard" size="164 492">
        <Node name="Symbol_{i}" repeat="0..3" at="0 164" step="0 -164"/>
        <Node name="Symbol_Overlay" active="false"/></Panel>)");
    // Five cells at half the distance: 175, 87.5, 0, -87.5 and -175.
    Ref<Blueprint> blankReel = FixtureBlueprint(R"(<Panel name="Reel" clip="Hard" size="240 330">
        <Node name="Symbol_{i}" repeat="0..4" at="0 175" step="0 -87.5"/></Panel>)");
};
