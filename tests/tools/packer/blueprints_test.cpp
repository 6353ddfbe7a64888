/*
 * Checks how the blueprint language expands templates, styles, repeats and edits into a flat list
 * of nodes, and how it reports mistakes. Each case packs a blueprint beside a shared look. Good
 * cases read the packed result back and compare it as a one-line outline, while bad ones look for
 * the message with its file and line.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/json.h"
#include "platform/io/zip_archive.h"
#include "support/packed_content.h"

namespace {

using testing::HasSubstr;

constexpr char kLook[] = R"(<look>
  <template name="Text"><Node><with class="Text" takes="text color" color="white"/></Node></template>
  <template name="Key" tint="grey">
    <Node size="100 40">
      <with class="Face" sprite="key_{tint}" takes="size"/>
      <Text name="Cap" takes="text capColor:color" text="{name}"/>
    </Node>
  </template>
  <template name="wide"><Key size="300 40" tint="blue"/></template>
  <template name="wider"><Node use="wide" text="W"/></template>
  <template name="dialog" size="400 200" title="">
    <Node content="Bg">
      <Node name="Black"/>
      <Node name="Bg" size="{size}">
        <Text name="Title" if="{title}" text="{title}"/>
        <Node name="Close" at="{size.x/2-10} {size.y/2}"/>
      </Node>
    </Node>
  </template>
  <template name="egg"><Node><Node use="hen"/></Node></template>
  <template name="hen"><Node use="egg"/></template>
  <style name="red" color="red"/>
  <style name="alarm" style="red" text="!"/>
  <style name="green" color="green"/>
  <style name="loop" style="loop"/>
</look>)";

// Both files go under app, so the result lands in app.pack.
PackedContent Packed(const std::string& blueprint) {
    return PackedContent({{"app/test.look.xml", kLook}, {"app/test.blueprint.xml", blueprint}});
}

// "Name@x,y Class(field=text) [children]"
std::string Outline(const Json& nodes, int index = 0) {
    // Nodes lie in one flat array and name their parent by index. The outline starts at node 0,
    // the root.
    const Json& node = nodes[index];
    std::string text = node["name"].AsString();
    if (const Json& at = node["position"]; !at.isNull())
        text += fmt::format("@{},{}", at[0].AsDouble(), at[1].AsDouble());
    for (const Json& component : node["components"].items()) {
        // Sorting by field name keeps the expected text independent of the order in which fields
        // were packed.
        std::map<std::string, std::string> sorted;
        // A component is an array with its class at 0 and its fields at 2, each field a pair of
        // name and value.
        for (const Json& field : component[2].items()) sorted[field[0].AsString()] = field[1].AsString();
        std::vector<std::string> fields;
        for (const auto& [name, value] : sorted) fields.push_back(name + "=" + value);
        text += fmt::format(" {}({})", component[0].AsString(), fmt::join(fields, " "));
    }
    std::vector<std::string> children;
    // The search starts after the node itself, which relies on parents being stored before their
    // children.
    for (int child = index + 1; child < nodes.size(); ++child)
        if (nodes[child]["parent"] == index) children.push_back(Outline(nodes, child));
    return children.empty() ? text : fmt::format("{} [{}]", text, fmt::join(children, "; "));
}

// Reads the blueprint called A, so each good case must name a root node A.
std::string OutlineOfA(const std::filesystem::path& pack) {
    return Outline(Json::Parse(ZipArchive::Open(pack).ReadText("A.blueprint"))["nodes"]);
}

// Later styles win: alarm builds on red, then green replaces the colour while the text stays. A
// doubled brace stands for a plain one, and {0:N0} passes through as it is. In the 600 by 300
// dialog, Close sits at 600/2-10 = 290 and 150, and Ok at 300-20 = 280 and -150+10 = -140. Its
// title is empty, so the if drops that node. Children land in Bg, the content node, unless in="."
// sends them to the root.
TEST(BlueprintLanguage, ExpandsIntoPlainNodes) {
    // A child named like one in the content replaces it, so the second dialog's Close has lost its
    // position. The third cell of a two-column grid starts a new row: x is 5 again and y is 5-20 =
    // -15. The index r_n counts from 0, so X skips i = 0 and gives 12 and 11, while Y skips i = 1
    // and gives 22 and 20. {r.10} is the tenth field, not the first followed by a zero. An inset
    // of 10 shrinks 200 by 100 to 180 by 80, whose left edge is at -90.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Key name="A" tint="red" capColor="blue"/>)",
         "A Face(size=100 40 sprite=key_red) [Cap Text(color=blue text=A)]"},
        {R"(<Key name="A" use="wider"/>)",
         "A Face(size=300 40 sprite=key_blue) [Cap Text(color=white text=W)]"},
        {R"(<Text name="A" style="alarm green"/>)", "A Text(color=green text=!)"},
        {R"(<Text name="A" style="alarm" text="{0:N0} {{x}"/>)", "A Text(color=red text={0:N0} {x})"},
        {R"(<Node name="A" use="dialog" size="600 300">
              <Node name="Ok" anchor="bottom right" at="-20 10"/><Node name="Aside" in="."/>
            </Node>)",
         "A [Black; Bg [Close@290,150; Ok@280,-140]; Aside]"},
        {R"(<Node name="A" use="dialog" title="Hi">
              <edit path="title" name="Head" style="red"><Node name="Dot"/></edit>
              <Node name="Close" with="Mine"/><drop path="Black"/>
            </Node>)",
         "A [Bg [Head Text(color=red text=Hi) [Dot]; Close Mine()]]"},
        {R"(<Node name="A"><Key name="B/C"/><edit path="B/C/Cap" text="x" Text.size="3"/>
              <edit path="B/C" without="Face"/></Node>)",
         "A [B/C [Cap Text(color=white size=3 text=x)]]"},
        {R"(<Node name="A"><Node name="C{i:00}" repeat="1..3" columns="2" at="5 5" step="10 -20"/></Node>)",
         "A [C01@5,5; C02@15,5; C03@5,-15]"},
        {R"(<Node name="A"><Node name="{r.1}" repeat="X 1, Y 2" as="r">
              <Node name="{r.2*10+i}" repeat="2..0" if="{i}!={r_n}"/></Node></Node>)",
         "A [X [12; 11]; Y [22; 20]]"},
        {R"(<Node name="A"><Node name="{r.10}{r.1}" repeat="a|2|3|4|5|6|7|8|9|b" as="r"/></Node>)", "A [ba]"},
        {R"(<Node name="A"><with class="T" list="a, b{1..2}/c, d"/><with class="T"/></Node>)",
         "A T(list=a,b1/c,b2/c, d) T()"},
        {R"(<blueprints><Node name="A" size="200 100"><Node name="In" use="B" inset="10"/></Node>
              <Node name="B"><with class="T" takes="size"/><Node name="L" anchor="left"/></Node></blueprints>)",
         "A [In T(size=180 80) [L@-90,0]]"},
    };
    for (const auto& [xml, outline] : cases) {
        const PackedContent content = Packed(xml);
        // Stops at the first case that fails to pack, since there would be no sound pack to
        // outline.
        ASSERT_EQ(content.errors(), "") << xml;
        EXPECT_EQ(OutlineOfA(content.outputFolder() / "app.pack"), outline) << xml;
    }
}

TEST(BlueprintLanguage, APacksOwnNamesDoNotReachIntoTheSharedTemplates) {
    const PackedContent content({
        {"app/test.look.xml", kLook},
        {"packs/p/pack.xml", "<pack/>"},
        {"packs/p/p.look.xml", R"(<look><template name="Text"><Node with="Own"/></template></look>)"},
        {"packs/p/a.blueprint.xml", R"(<Key name="A" without="Face"><Text/></Key>)"},
    });
    ASSERT_EQ(content.errors(), "");
    // Cap comes from the shared Key template and still gets the shared Text, although the pack
    // defines a Text of its own. The Text written in the pack's blueprint gets the pack's version.
    EXPECT_EQ(OutlineOfA(content.HostedPack("p")), "A [Cap Text(color=white text=A); Text Own()]");
}

TEST(BlueprintLanguage, AMistakeFailsThePackingWithItsFileAndLine) {
    // A style can fail through what it sets: red brings a color, which Key does not take. The egg
    // case is reported in the look at hen's line, where the circle closes, and not where the
    // blueprint uses it.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Node name=B/>)", "test.blueprint.xml:2: error: bad XML"},
        {R"(<Kye/>)", "test.blueprint.xml:2: error: there is no template \"Kye\""},
        {R"(<Text style="pink"/>)", "test.blueprint.xml:2: error: there is no style \"pink\""},
        {R"(<Key txet="x"/>)", "test.blueprint.xml:2: error: \"Key\" (Node, Key) has no parameter `txet`"},
        {R"(<Key style="red"/>)",
         "test.blueprint.xml:2: error: \"Key\" (Node, Key) has no parameter `color`"},
        {R"(<Node name="B{j}" repeat="1..2"/>)", "test.blueprint.xml:2: error: there is no parameter `j`"},
        {R"(<Node at="{1/0} 0"/>)", "test.blueprint.xml:2: error: cannot work out"},
        {R"(<Node at="1,2"/>)", "test.blueprint.xml:2: error: \"1,2\" should be"},
        {R"(<Node anchor="up"/>)", "test.blueprint.xml:2: error: \"up\" is no side"},
        {R"(<edit path="Nobody"/>)", "test.blueprint.xml:2: error: there is no node \"Nobody\""},
        {R"(<Node use="dialog"><Node name="Bg"/></Node>)", "test.blueprint.xml:2: error: children go into"},
        {R"(<Node use="A"/>)", "test.blueprint.xml:2: error: \"A\" is made of itself"},
        {R"(<Node use="egg"/>)", "test.look.xml:21: error: \"egg\" is made of itself"},
        {R"(<Node style="loop"/>)", "test.look.xml:25: error: \"loop\" is made of itself"},
    };
    for (const auto& [line, error] : cases)
        EXPECT_THAT(Packed("<Node name=\"A\">\n" + line + "\n</Node>").errors(), HasSubstr(error));
}

}  // namespace
