/*
 * Feeds small machine descriptions to the packer and looks for its complaints in the text of
 * `errors()`. The tests put a fragment of rules into the one base description, pack it as an
 * in-memory file and match part of a message. Since the match is by substring, the other errors
 * that a description this bare may raise do not matter. For the same reason the accepted
 * descriptions are checked by the absence of a message and not by an empty `errors()`.
 */
#include <gmock/gmock.h>

#include "platform/core/format.h"
#include "support/packed_content.h"

namespace {

using testing::HasSubstr;

// The fragment lands at {0}, after the symbol A and inside <machine>, so it can add symbols as
// well as rules. A is the one symbol that the cases can count on, and the id 3 is what the awaited
// rules below are matched with.
constexpr std::string_view kMachine =
    R"(<machine id="3" title="Demo" blurb="A demo." class="SlotDemo" sound="Demo">
  <symbol name="A" pays="1 2 3" weight="1"/>{0}</machine>)";

// Wrong rules stop the packer while it reads the description, before it makes anything of it.
TEST(PackerMachines, TheRoomsRulesAreChecked) {
    // Numbers are tried on both sides of their ranges: 40 is over the top of 1 to 15, and 8 is
    // under the bottom of 16 to 512. In `bucksShow="A Coin"` the machine has A, so the message has
    // to name Coin, the second of the two.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<room teaser="wobble"/>)", "`teaser` is one of none, tension, sleigh"},
        {R"(<room bucksToPay="2.5"/>)", "`bucksToPay` is a whole number"},
        {R"(<room freeSpinScatters="40"/>)", "`freeSpinScatters` must be a number from 1 to 15"},
        {R"(<room lineHitSound="no"/>)", "`lineHitSound` is one of true, false"},
        {R"(<bonusGame result="window" fadein="false"/>)", "<bonusGame> has no attribute `fadein`"},
        {R"(<room/><room/>)", "a machine has one <room>"},
        {R"(<display cellWidth="8"/>)", "`cellWidth` must be a number from 16 to 512"},
        {R"(<display bucksShow="A Coin"/>)", "`bucksShow` names Coin, which is no symbol of the machine"},
        {R"(<display symbolFrames="appear| effect"/>)", "`symbolFrames` has a name on each side of a |"},
        {R"(<display bucksAnimation="WOBBLE"/>)", "`bucksAnimation` is one of PAYLINE, DIVIDEND"},
        {R"(<display landingDepths="no"/>)", "`landingDepths` is one of true, false"},
    };
    // Each fragment is packed by itself, so that the error of one case cannot satisfy the check of
    // another. The fragment is printed on failure, as the loop's line would not tell which case it
    // was.
    for (const auto& [rules, error] : cases) {
        const PackedContent content({{"machines/demo.machine.xml", Format(kMachine, rules)}});
        EXPECT_THAT(content.errors(), HasSubstr(error)) << rules;
    }
}

// What a machine tells its pay table's window names its symbols, which it has to have.
TEST(PackerMachines, ThePayWindowIsChecked) {
    // B, Z and Q are declared nowhere, while W is declared without `pays`: a symbol that is
    // missing and a symbol that pays nothing get different messages. In `shown="A*2 Q"` the known
    // A comes first, so the check has to go on past it. `sets="A, A"` makes two sets against a
    // single label.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<payWindow kind="scroll"/>)",
         "`kind` is one of pages, ways, ownWays, data, goldBonus, nineJackpot"},
        {R"(<payWindow><pages pays="all"/></payWindow>)",
         "`pays` is one of none, rows, sets, threes, listed"},
        {R"(<payWindow><pages><place symbol="B" at="1"/></pages></payWindow>)",
         "the machine has no symbol B"},
        {R"(<payWindow><ways scatterPays="Z"/></payWindow>)", "the machine has no symbol Z"},
        {R"(<symbol name="W" type="wild" weight="1"/><payWindow><ways scatterPays="W"/></payWindow>)",
         "the symbol W has no row of pays"},
        {R"(<payWindow><pages pays="threes" shown="A*2 Q"/></payWindow>)", "the machine has no symbol Q"},
        {R"(<payWindow><pages pays="sets" sets="A, A" setLabels="1"/></payWindow>)",
         "`setLabels` has a label for each of `sets`"},
        {R"(<payWindow><pages sets="A"/></payWindow>)",
         "`sets`, `setLabels` and `wholeBet` go with pays=\"sets\""},
        {R"(<payWindow><data feature="symbol"/></payWindow>)",
         "`featureSymbol` goes with feature=\"symbol\""},
        {R"(<payWindow><pages lineColor="green"/></payWindow>)",
         "`lineColor` is a colour of eight hexadecimal"},
        {R"(<payWindow><pages count="20"/></payWindow>)", "`count` must be a number from 1 to 12"},
        {R"(<payWindow><ways tenSymbol="true"/></payWindow>)", "has no attribute"},
        {R"(<payWindow><page/></payWindow>)", "a <payWindow> has only <pages>, <ways> and <data>"},
    };
    for (const auto& [window, error] : cases) {
        const PackedContent content({{"machines/demo.machine.xml", Format(kMachine, window)}});
        // The message must also name the description's file, which tells its writer where to look.
        EXPECT_THAT(content.errors(), HasSubstr("demo.machine.xml")) << window;
        EXPECT_THAT(content.errors(), HasSubstr(error)) << window;
    }
    // The accepted counterpart: A exists and has pays, the window's kind agrees with its <pages>,
    // and the place names both a spot and a page.
    const PackedContent content(
        {{"machines/demo.machine.xml",
          Format(kMachine, R"(<payWindow kind="pages"><pages pays="threes" shown="A*20">
  <place symbol="A" at="Symbols/1" page="2"/></pages></payWindow>)")}});
    EXPECT_THAT(content.errors(), testing::Not(HasSubstr("payWindow")));
    // The word alone is matched, so a complaint about A in `shown` or in <place> fails the test
    // however it is phrased.
    EXPECT_THAT(content.errors(), testing::Not(HasSubstr("symbol")));
}

TEST(PackerMachines, FreeSpinsFromTheBonusGameNeedItsExtendBonusSymbolsAndNoScatter) {
    // The first case has no extend-bonus symbol. The second has one but adds choices, which are
    // refused with it. The third leaves out `from`, so its spins need a scatter symbol, and the
    // machine has none.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<freeSpins count="10" from="bonus"/>)", "free spins from the bonus take extend-bonus symbols"},
        {R"(<symbol name="W" type="extendBonus"/><freeSpins count="10" from="bonus" choices="5 8"/>)",
         "free spins from the bonus take extend-bonus symbols, and no choices"},
        {R"(<freeSpins count="10"/>)", "<freeSpins> and a scatter symbol go together"},
    };
    for (const auto& [rules, error] : cases) {
        const PackedContent content({{"machines/demo.machine.xml", Format(kMachine, rules)}});
        EXPECT_THAT(content.errors(), HasSubstr(error)) << rules;
    }
    const PackedContent content(
        {{"machines/demo.machine.xml", Format(kMachine, R"(<symbol name="W" type="extendBonus" weight="1"/>
  <freeSpins count="10" from="bonus"/>)")}});
    EXPECT_THAT(content.errors(), testing::Not(HasSubstr("free spins")));
}

// Both ids are in the awaited rules, but only 3 is also described, by kMachine. It comes second
// there, so the packer has to look past the first entry to find it.
TEST(PackerMachines, AMachineThatIsDescribedHasNoAwaitedRules) {
    const PackedContent content(
        {{"machines/demo.machine.xml", Format(kMachine, "")},
         {"machines/shared/awaited.rules.xml",
          R"(<rules><machine id="4"><room teaser="sleigh"/></machine><machine id="3"><room/></machine></rules>)"}});
    EXPECT_THAT(content.errors(), HasSubstr("machine 3 has a description: move these rules into it"));
}

// The machine's blueprints see its art, so a sprite of the same name in both would hide one of them.
TEST(PackerMachines, ASpriteOfTheBlueprintsTakesNoNameOfTheMachinesArt) {
    const std::string machine = Format(kMachine, R"(<art><sprite name="demo_light" size="9"/></art>)");
    const std::string blueprintArt = "packs/slot/demo/blueprints/wheel.art.xml";
    // Sources can be indexed by path, which lets the second half of the test replace the
    // blueprint's art alone and keep all the rest.
    PackedContent::Sources sources = {
        {"machines/demo.machine.xml", machine},
        {"machines/shared/plain.shapes.xml",
         R"(<shapes><shape name="poster" size="9 9"/><shape name="symbol_letter" size="9 9"/></shapes>)"},
        {"packs/tables/pack.xml", "<pack/>"},
        {blueprintArt, R"(<art><sprite name="Demo_Light" size="9"/></art>)"}};
    const PackedContent clash(sources);
    // The blueprint spells its sprite Demo_Light and the machine demo_light: names that differ
    // only in case still clash. The error is reported against the blueprint's file, not the
    // machine's.
    EXPECT_THAT(
        clash.errors(),
        HasSubstr(
            "wheel.art.xml:1: error: the pack slot/demo/atlas already has a sprite named \"demo_light\""));
    // Only the sprite's name changes, so the name alone accounts for the error going away.
    sources[blueprintArt] = R"(<art><sprite name="demo_wheel_light" size="9"/></art>)";
    // Its blueprints fail for want of the shared templates, which is after the check.
    const PackedContent apart(sources);
    EXPECT_THAT(apart.errors(), testing::Not(HasSubstr("already has a sprite")));
}

}  // namespace
