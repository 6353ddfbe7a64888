#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/utils/texts.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/proc_table.h"
#include "net/game/slot.h"
#include "platform/assets/content_pack.h"
#include "platform/assets/content_pack_manifest.h"
#include "platform/core/enum_names.h"
#include "platform/core/format.h"
#include "platform/core/immortal.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "platform/widgets/ux_basic_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/machine_rules.h"
#include "slot/engine/matched_pay_line_info.h"
#include "slot/engine/pay_line_layout.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_tables.h"
#include "support/blueprints.h"
#include "support/frames.h"
#include "support/pictures.h"
#include "support/tables.h"

namespace {

Ref<ContentPack> OpenPack(const std::string& name) {
    static const auto folder = AppPaths::contentFolder() / "host/packs/Linux";
    static const ContentPackManifest manifest(ZipArchive::Open(folder / "Linux"));
    Ref<ContentPack>& pack = Immortal<OrderedMap<std::string, Ref<ContentPack>>>()[name];
    if (pack) return pack;
    pack = New<ContentPack>(ZipArchive::Open(folder / name));
    std::vector<Ref<ContentPack>> needed;
    for (const std::string& each : manifest.GetAllDependencies(name)) needed.push_back(OpenPack(each));
    pack->set_dependencies(std::move(needed));
    return pack;
}

Handle<Node> WindowWith(const Ref<ContentPack>& pack, std::string_view path) {
    for (const auto& blueprint : pack->LoadAllAssets<Blueprint>()) {
        const Handle<Node> window = blueprint->InstantiateInactive();
        if (window->Find(path)) return window;
        window->Destroy();
    }
    throw Fault(Format("No window of {0} has {1}", pack->name(), path));
}

PayLineLayout::Reels MakeReels(uint8_t id, Handle<Node> game, const Ref<SlotSymbolConfig>& config) {
    const auto entry = New<EnterSlotRoomAck>();
    entry->m_nGameNo = id;
    DB::Packet().enterSlotRoomAck.set_value(entry);
    const SymbolInfos symbols = SlotTables::Symbols(id);
    // A machine with two kinds of plain wild names its own in its class: the first of them.
    std::vector<uint8_t> plainWilds;
    for (const auto& [key, symbol] : symbols) {
        if (symbol->type == SYMBOL_VIEW_TYPE::WILD && symbol->value1 == 0 && symbol->value2 == 0)
            plainWilds.push_back(key);
    }
    if (plainWilds.size() > 1) config->WILD = plainWilds.front();
    SlotTables::DeriveSpecialKeys(symbols, *config);
    SymbolBlueprints blueprints;
    for (const auto& [key, symbol] : symbols) {
        blueprints[key] =
            OpenPack(ContentPackNames::Blueprint(id))->LoadAsset<Blueprint>(symbol->blueprintName);
    }

    const SlotReelConfig& strips = *DB::Table().slotReelConfigTable[id];
    PayLineLayout::Reels reels;
    for (int i = 0; i < std::ssize(strips.usingSymbols); ++i) {
        const auto reel = reels.emplace_back(New<ReelBase>());
        reel->Init(i, strips, symbols, game->Get(Format("Anchor/Root/Reels/Reel_{0}", i)), config);
        const MachineRules::CellShape cell =
            MachineRules::CellShapeOf(SLOT_GAME_ID{id}, std::ssize(strips.usingSymbols));
        reel->set_symbolSize(cell.size);
        reel->set_symbolHalfSize(reel->symbolSize() / 2);
        reel->symbolSpacing = cell.spacing;
        reel->MakeAllSymbolsView(id, blueprints);
        reel->InitSymbolKeys();
    }
    return reels;
}

// Each plain symbol in turn, with blanks between where there are any, and a long scatter on the last reel.
SymbolKeys ResultFor(const ReelBase& reel, int spin) {
    const SlotSymbolConfig& config = *reel.symbolConfig;
    const int rows = reel.symbolCountForPayline;
    if (config.LONG_SCATTER && reel.index == 4) return SymbolKeys(rows, config.SCATTER);
    SymbolKeys choices = reel.usingSybmolKeys;
    std::erase_if(choices, [&](uint8_t key) {
        return key == config.EMPTY || key == config.EXWILD || reel.IsLongSymbol(key);
    });
    SymbolKeys keys;
    for (int row = 0; row < rows; ++row) {
        const bool isBlank = config.EMPTY && (row + reel.index * (spin % 3)) % 2 == 0;
        keys.push_back(isBlank ? config.EMPTY : choices[(3 * reel.index + row + spin) % choices.size()]);
    }
    return keys;
}

// The art on show in each cell, as large as it is drawn beneath the reel, is no taller than the cell, so
// that the reels' window cuts none off and none reaches over its neighbour. (Some art is wider than its
// cells but blank at the sides.)
void ExpectArtWithinCells(const ReelBase& reel) {
    for (int row = 1; row <= reel.symbolCountForPayline; ++row) {
        const Handle<Node> cell = reel.GetSymbol(row)->root;
        for (const Handle<UxBasicSprite>& art : cell->GetComponentsInChildren<UxBasicSprite>()) {
            float height = art->size().y;
            for (Handle<Node> node = art->node(); node && node != reel.root; node = node->parent())
                height *= node->localScale().y;
            EXPECT_LE(height, reel.symbolSize().y + 0.5f)
                << "reel " << reel.index << ", row " << row << ": " << art->node()->name;
        }
    }
}

void Spin(uint8_t id, const PayLineLayout::Reels& reels, const Ref<ReelSpeedInfo>& speed) {
    for (const auto& reel : reels) {
        reel->reelSpeedInfo = speed;
        reel->SpinStart();
    }
    RunSeconds(0.5);
    for (const auto& reel : reels) {
        reel->SpinStop(reel->index * speed->reelStopIntervalCount, ResultFor(*reel, speed->speedLevel),
                       false);
    }
    ASSERT_TRUE(RunUntil([&] { return reels.front()->isReadyForSpin(); }));
    if (speed->speedLevel == 1) Shot(Format("machine_{0:00}_spinning", id));
    ASSERT_TRUE(RunUntil([&] { return reels.back()->isReadyForSpin(); }));
    for (const auto& reel : reels) {
        SymbolKeys shown;
        const int rows = reel->symbolCountForPayline;
        for (int row = 1; row <= rows; ++row) shown.push_back(reel->GetSymbol(row)->keyOfCurrentView());
        EXPECT_EQ(shown, ResultFor(*reel, speed->speedLevel));
        ExpectArtWithinCells(*reel);
        // The rows stand about the middle of the window.
        const float middle =
            (reel->GetSymbol(1)->root->localPosition().y + reel->GetSymbol(rows)->root->localPosition().y) /
            2;
        EXPECT_NEAR(middle, 0, 0.01f);
    }
}

// As a win is shown: the first cells of a line, lifted over the dimmer. A machine without lines borrows one.
void ShowWin(uint8_t id, Handle<Node> game, const PayLineLayout::Reels& reels) {
    PayLineLayout layout;
    layout.paylinePanel = game->Get<UxPanel>("Anchor/Root/PaylinePanel");
    layout.SetPayLineColors({Color{1, 0.8f, 0.1f}});
    layout.SetPayLineInfos(SlotTables::PayLines(id));
    if (layout.payLineInfos.empty())
        layout.payLineInfos = {New<PayLineInfo>(PayLineInfo{.indice = {1, 3, 2, 3, 1}})};
    layout.LoadPayLineViewPool(reels, 1, reels.front()->symbolCountForPayline, 0);

    const int linked = std::ssize(reels) / 2 + 1;
    PayLineInfo& line = *layout.payLineInfos.front();
    line.DrawMatchedPayLine(layout.paylinePanel->node(),
                            MatchedPayLineInfo::Pop()->SetLinkedCount(linked, reels.size()),
                            layout.payLineMaterials.front());
    layout.paylinePanel->node()->Get<UxWidget>("Black")->set_alpha(PayLineLayout::kPayLineBlackAlpha);
    for (int i = 0; i < linked; ++i) {
        const Ref<SymbolBase> cell = reels[i]->GetSymbol(line.indice[i]);
        cell->SetParentOfCurrentView(layout.paylinePanel->node());
        cell->StartAnimation(SYMBOL_ANIMATION_TYPE::PAYLINE);
    }
    RunSeconds(0.2);
    Shot(Format("machine_{0:00}_win", id));
}

void PlayReels(uint8_t id, Handle<Node> game) {
    const auto config = New<SlotSymbolConfig>();
    const PayLineLayout::Reels reels = MakeReels(id, game, config);
    for (const auto& reel : reels) {
        if (!config->EMPTY) reel->MoveBottomToTop(SYMBOL_ANIMATION_TYPE::DEFAULT);
    }
    for (const Ref<ReelSpeedInfo>& speed : SlotTables::ReelSpeeds(id).Values()) Spin(id, reels, speed);
    Shot(Format("machine_{0:00}", id));
    ShowWin(id, game, reels);
    for (const auto& reel : reels) reel->DestroySceneNode();
}

TEST(Content, EveryMachineHasItsWindowsSymbolsAndRows) {
    LoadRealTables();
    ProcTable::SaveTable(Files::ReadBytes(RealTableArchive()));
    ContentPackNames::Init(DB::Table().slotButtonInfos.items());
    const auto stage = FixtureBlueprint(R"(<UiRoot name="Stage"/>)");

    for (const auto& [id, game] : *DB::Table().slotGames.dictionary()) {
        SCOPED_TRACE(game->name_ENG);
        EXPECT_EQ(SlotTables::ReelSpeeds(id).size(), 3);
        EXPECT_FALSE(SlotTables::Pays(id).empty());
        EXPECT_EQ(SlotTables::PayLines(id).size(), game->paylineCnt % 250);
        // A symbol drawn in two or three parts spans as many cells in a pay table, where its parts stack into
        // one picture; a single part would show a slice of it.
        for (const auto& [key, symbol] : SlotTables::Symbols(id)) {
            if (symbol->logType == SymbolIconType::None) continue;
            const Handle<Node> copy = OpenPack(ContentPackNames::Blueprint(id))
                                          ->LoadAsset<Blueprint>(symbol->blueprintName)
                                          ->InstantiateInactive();
            int parts = 0;
            while (copy->Find(Format("expanding_{0}", parts))) ++parts;
            if (parts == 2 || parts == 3) EXPECT_EQ(int(symbol->logType), parts) << symbol->name;
            copy->Destroy();
        }

        const Handle<Node> root = stage->Instantiate();
        const Ref<ContentPack> windows = OpenPack(ContentPackNames::Window(id));
        const Handle<Node> background = WindowWith(windows, "Background_Free");
        background->Get("Background")->SetParent(root);
        background->Get("Background_Free")->SetParent(root);
        // Without the machine's class, which would want a room around it.
        WindowWith(windows, "Anchor/Root/PaylinePanel/Black")->Get("Anchor")->SetParent(root);
        PlayReels(id, root);
        root->Destroy();
        RunFrames();
    }
}

// A pay table's words on the wild name only the multiplying wilds that the machine has: a coin that counts
// twice is no wild.
TEST(Content, APayTableNamesOnlyTheWildsOfItsMachine) {
    LoadRealTables();
    ProcTable::SaveTable(Files::ReadBytes(RealTableArchive()));
    Utils::LoadLocale();
    static const std::regex kKey("paytable_([0-9]+)_wild"), kNamed("WILD \u00d7([0-9]+)");
    int read = 0;
    for (const auto& [key, words] : DB::Table().locale) {
        std::smatch machine;
        if (!std::regex_match(key, machine, kKey)) continue;
        ++read;
        const SymbolInfos symbols = SlotTables::Symbols(std::stoi(machine[1]));
        for (auto named = std::sregex_iterator(words.begin(), words.end(), kNamed);
             named != std::sregex_iterator(); ++named) {
            const int times = std::stoi((*named)[1]);
            EXPECT_TRUE(std::ranges::any_of(
                symbols,
                [&](const auto& each) { return each.second->isWild() && each.second->value2 == times; }))
                << "machine " << machine[1] << " says " << named->str();
        }
    }
    EXPECT_GT(read, 0);
}

// A lobby card that tells of a symbol so many cells tall calls no symbol of one cell by its name there: the
// player looks for the one named to stand tall on the reels.
TEST(Content, ALobbyCardsTallSymbolIsOneThatStandsTall) {
    LoadRealTables();
    ProcTable::SaveTable(Files::ReadBytes(RealTableArchive()));
    Utils::LoadLocale();
    static const std::regex kKey("slot_explain_([0-9]+)");
    int read = 0;
    for (const auto& [key, words] : DB::Table().locale) {
        std::smatch machine;
        if (!std::regex_match(key, machine, kKey)) continue;
        std::string clause;
        std::istringstream clauses(std::regex_replace(words, std::regex(";"), ","));
        while (std::getline(clauses, clause, ',')) {
            if (clause.find("cells tall") == std::string::npos) continue;
            ++read;
            std::ranges::transform(clause, clause.begin(), [](unsigned char c) { return std::tolower(c); });
            for (const auto& [symbolKey, symbol] : SlotTables::Symbols(std::stoi(machine[1]))) {
                std::string name = symbol->name;
                std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
                const bool isTall =
                    symbol->logType == SymbolIconType::Two || symbol->logType == SymbolIconType::Three;
                if (name.size() < 2) continue;  // a letter, or the word "a"
                EXPECT_TRUE(isTall || !std::regex_search(clause, std::regex("\\b" + name + "s?\\b")))
                    << "machine " << machine[1] << " says " << words << " of its " << symbol->name;
            }
        }
    }
    EXPECT_GT(read, 0);
}

// A wild counts as none of the symbols that count wherever they land: the coins in the box, the chips of the
// mini slot, the lamps of the genie.
TEST(Content, AWildIsNamedApartFromTheSymbolsThatCountAnywhere) {
    LoadRealTables();
    ProcTable::SaveTable(Files::ReadBytes(RealTableArchive()));
    Utils::LoadLocale();
    const auto& locale = DB::Table().locale;
    EXPECT_EQ(locale.at("paytable_38_wild"),
              "Stands for any symbol but the SCATTER, the COIN and the BONUS.");
    EXPECT_EQ(locale.at("paytable_34_wild"), "Stands for any symbol but the SCATTER and the BONUS.");
}

// The rules that Gold Bonus and Honey Bee share tell of their pay lines, as many as they have: they pay on
// lines, not on every way through neighbouring reels.
TEST(Content, TheSharedRulesOfTwoMachinesTellOfTheirLines) {
    LoadRealTables();
    Utils::LoadLocale();
    const std::string& rules = DB::Table().locale.at("slot_paytalbe_goldbonus_gamerules");
    EXPECT_THAT(rules, testing::HasSubstr("on a pay line"));
    for (const SLOT_GAME_ID game : {SLOT_GAME_ID::GOLD_BONUS, SLOT_GAME_ID::HONEY_BEE}) {
        EXPECT_THAT(rules, testing::HasSubstr(
                               Format("There are {0} lines.", DB::Table().slotGames[int(game)]->paylineCnt)))
            << EnumName(game);
    }
}

// Where the player picks how many free spins to play, a pay table that names a count names those to pick
// from.
TEST(Content, APayTableNamesTheFreeSpinsThatThePlayerPicksFrom) {
    LoadRealTables();
    Utils::LoadLocale();
    static const std::regex kKey("paytable_([0-9]+)_(scatter|bonus)1"),
        kCounts("([0-9]+(, [0-9]+)*( or [0-9]+)?) free spins"), kNumber("[0-9]+");
    int read = 0;
    for (const auto& [key, words] : DB::Table().locale) {
        std::smatch machine;
        if (!std::regex_match(key, machine, kKey)) continue;
        std::set<int> offered;
        for (const auto& row : DB::Table().slotFreeSpinCntInfo.items()) {
            if (row->gameID != std::stoi(machine[1]) || (row->type != 1 && row->type != 3 && row->type != 4))
                continue;
            for (const int count : {row->freespinCnt1, row->freespinCnt2, row->freespinCnt3,
                                    row->freespinCnt4, row->freespinCnt5})
                if (count > 0) offered.insert(count);
        }
        std::smatch named;
        if (offered.empty()) continue;
        if (!std::regex_search(words, named, kCounts)) continue;
        ++read;
        std::set<int> counts;
        const std::string list = named[1];
        for (auto number = std::sregex_iterator(list.begin(), list.end(), kNumber);
             number != std::sregex_iterator(); ++number)
            counts.insert(std::stoi(number->str()));
        EXPECT_EQ(counts, offered) << "machine " << machine[1] << " says " << words;
    }
    EXPECT_GT(read, 0);
}

}  // namespace
