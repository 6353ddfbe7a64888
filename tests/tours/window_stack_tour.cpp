/*
 * Opens, closes and reopens small popups through the gui registry and checks which window is on
 * top, which one dims the rest, and what stays registered. One blueprint supplies a fresh node for
 * each popup; it is named after its window key, registered under that key and then opened, so
 * widget paths can start with the key. Most checks read the result as one string, built by walking
 * the window depths upward in steps of 100. The later tests leave that string aside and look at
 * closing order, the sorting orders of nested nodes, the touch blocker and the fade to black.
 */
#include <gmock/gmock.h>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "support/blueprints.h"
#include "support/ui_tour.h"
#include "ui/button.h"
#include "ui/windows/window_black_out.h"
#include "ui/windows/window_block.h"

namespace {

using enum WINDOW_KEY;
using testing::ElementsAre;

// BtnOk is there to be tapped or blocked. Loose, Inner and Mask serve the depth test: a renderer
// kept out of sorting, a panel beneath it, and a mask.
constexpr char kWindowStackPopup[] = R"(
    <Window name="Popup" use="popup" size="640 380" title="Good News">
      <Label  name="Message" at="0 20" style="body" text="Only the topmost window dims the others."/>
      <Button name="BtnOk" anchor="bottom" at="0 64" text="OK"/>
      <SpriteRenderer name="Loose" with="DoNotSort"><Panel name="Inner"/></SpriteRenderer>
      <Node name="Mask" with="SpriteMask"/>
    </Window>)";

class StackedPopup : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override {
        // The base class runs first, since the next line already relies on node().
        WINDOWBase::Init(key, parent, sortingLayerName);
        UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &StackedPopup::CloseSelf});
    }

    void OnEscape() override { CloseSelf(); }
    // The key decides this, so one class can stand for an ordinary popup and for a package window
    // in the same stack.
    bool IsPackage() const override { return key() == onetimePackage; }
};

class WindowStackTour : public UiTour {
protected:
    Handle<StackedPopup> Open(WINDOW_KEY key, Vector3 at = {}) {
        const auto node = blueprint_->Instantiate();
        node->name = EnumName(key);
        // Only Bg is moved, so overlapping popups can be told apart in a screenshot while the
        // window's root stays where it is.
        node->Get("Bg")->set_localPosition(at);
        const auto window = gui->RegistWindow2<StackedPopup>(node, key);
        gui->OpenWindow(key);
        return window;
    }

    // The open windows from the bottom up, with a star on each that dims.
    std::string Stack() {
        // A second passes first, so a window still opening or closing has settled before the stack
        // is read.
        Wait(1);
        std::string stack;
        // Depths run 100, 200, 300 and so on, and GetFinalDepth lies above the topmost window. A
        // window at a depth that is no multiple of 100, such as one moved by AddDepth(5), would be
        // left out of the string.
        for (int depth = 100; depth < gui->GetFinalDepth(); depth += 100) {
            for (const auto& window : gui->openWindows()) {
                if (window->currDepth() != depth) continue;
                stack += EnumName(window->key()) + (window->node()->Get("Black")->activeSelf() ? "* " : " ");
            }
        }
        return stack;
    }

    Handle<Node> Unregistered() { return blueprint_->Instantiate(); }

private:
    // The test framework builds a new fixture for each test, so no blueprint or node is carried
    // over from one test to the next.
    Ref<Blueprint> blueprint_ = FixtureBlueprint(kWindowStackPopup);
};

TEST_F(WindowStackTour, OnlyTheTopPopupDimsAndTakesTouches) {
    Open(quest, {-200, 100});
    Open(ranking);
    Open(setting, {200, -100});
    EXPECT_EQ(Stack(), "quest ranking setting* ");
    EXPECT_FALSE(CanTap("ranking/.../BtnClose"));
    Shot("window_stack");

    gui->CloseWindow(ranking);
    EXPECT_EQ(Stack(), "quest setting* ");
    // Opening a window that is already open raises it to the top instead of adding a second one,
    // and the dim moves with it.
    gui->OpenWindow(quest);
    EXPECT_EQ(Stack(), "setting quest* ");
    Tap("quest/.../BtnClose");
    EXPECT_EQ(Stack(), "setting* ");
    EXPECT_FALSE(IsShown("quest"));
    // Closing also takes the window out of the registry, so its key finds nothing afterwards.
    EXPECT_FALSE(gui->GetWindow(quest));
}

// A key has the class it was first registered as. Asked for by a base class it gives its window; asked for as
// a class that its window is not, it stays as it is, gives nothing, and the asking is a fault.
TEST_F(WindowStackTour, AKeyKeepsTheClassItWasRegisteredAs) {
    ExpectFault("was asked for as");
    const LogCapture log;
    const auto popup = gui->RegistWindow2<StackedPopup>(Unregistered(), quest);
    // The second node does not replace the first: the window registered earlier comes back.
    EXPECT_EQ(gui->RegistWindow2<StackedPopup>(Unregistered(), quest), popup);
    EXPECT_EQ(gui->RegistWindow2<WINDOWBase>(Unregistered(), quest), popup);
    EXPECT_EQ(log.Count("was asked for as"), 0);

    const auto plain = gui->RegistWindow2<WINDOWBase>(Unregistered(), ranking);
    EXPECT_FALSE(gui->RegistWindow2<StackedPopup>(Unregistered(), ranking));
    EXPECT_EQ(log.Count("The window ranking is a WINDOWBase, and was asked for as a"), 1);
    // The refused request has changed neither entry, so both keys still open their first windows.
    EXPECT_EQ(gui->OpenWindow(quest), popup);
    EXPECT_EQ(gui->OpenWindow(ranking), plain);
}

TEST_F(WindowStackTour, EscapeAndCloseAllPassOverWindowsThatStay) {
    Open(quest);
    Open(ranking);
    Open(buy);
    // With isClose off, the window is passed over by escape and by CloseWindowAll although it lies
    // on top.
    Open(onetimePackage)->isClose = false;
    EXPECT_EQ(Stack(), "quest ranking buy* onetimePackage* ") << "a package window leaves the store its dim";
    EXPECT_EQ(gui->CallEscape()->key(), buy);
    gui->CloseWindowAll();
    EXPECT_EQ(Stack(), "onetimePackage* ");
    // The one window left may not be closed, so escape finds no window to give back.
    EXPECT_FALSE(gui->CallEscape());
}

TEST_F(WindowStackTour, CloseCallbacksRunOnceAndMayUseTheRegistry) {
    const auto window = Open(quest);
    int calls = 0;
    // The callback closes the very window that is closing and opens another, so the registry must
    // bear being changed in the middle of a close.
    const Action<> callback(NoOwner, [&] {
        ++calls;
        gui->CloseWindow(quest);
        Open(ranking);
    });
    window->RegisterCloseCallback(callback);
    // Registering the same callback twice must not make it run twice.
    window->RegisterCloseCallback(callback);
    gui->CloseWindow(quest);
    gui->OpenWindow(quest);
    // Ranking lies below quest, which shows that the callback ran before quest was reopened.
    EXPECT_EQ(Stack(), "ranking quest* ");
    EXPECT_TRUE(window->isActive()) << "reopened while it was closing";
    gui->CloseWindow(quest);
    // The first close used the callback up, so closing the reopened window adds no call.
    EXPECT_EQ(calls, 1);
}

TEST_F(WindowStackTour, AScenesEndClosesByDescendingKeyAndKeepsWhatIsMeantToStay) {
    std::vector<WINDOW_KEY> closed;
    // The opening order differs from the expected closing order both forwards and backwards, so
    // neither could pass for descending keys.
    for (const WINDOW_KEY key : {buy, special_offer, topbar}) {
        Open(key)->RegisterCloseCallback({NoOwner, [&closed, key] { closed.push_back(key); }});
    }
    // Topbar is still closed and its callback runs, but it stays registered and can be opened
    // again below.
    gui->GetWindow(topbar)->isDestroy = false;
    const auto store = gui->GetWindow(buy);
    gui->DestroyAll();
    RunFrames();
    EXPECT_THAT(closed, ElementsAre(special_offer, buy, topbar));
    EXPECT_FALSE(store);
    // The stack is empty by now, so the reopened window starts at the bottom depth.
    EXPECT_EQ(gui->OpenWindow(topbar)->currDepth(), 100);
    // This removes even a window whose isDestroy is off.
    gui->ForceDestroyAll();
    EXPECT_FALSE(gui->CheckRegistWindow(topbar));
}

TEST_F(WindowStackTour, SortableNodesFollowTheWindowsDepth) {
    Open(quest);
    const auto bg = Open(ranking)->node()->Get("Bg");
    // DoNotSort holds for the renderer alone: it keeps order 0, while the panel beneath it is
    // still sorted.
    EXPECT_EQ(bg->Get<SpriteRenderer>("Loose")->sortingOrder, 0);
    // Ranking is the second window, so its depth is 200 and the panel comes one above it.
    EXPECT_EQ(bg->Get<UxPanel>("Loose/Inner")->sortingOrder(), 201);
    EXPECT_EQ(bg->Get<SpriteMask>("Mask")->backSortingOrder, 200);
    gui->GetWindow(ranking)->AddDepth(5);
    EXPECT_EQ(bg->Get<UxPanel>("Loose/Inner")->depth(), 206);
    // The mask reaches 100 above the window's depth: 200 + 5 + 100 = 305.
    EXPECT_EQ(bg->Get<SpriteMask>("Mask")->frontSortingOrder, 305);
}

TEST_F(WindowStackTour, TheBlockerStopsTouchesAndTheBlackOutFades) {
    // The missing prefab is announced beforehand, and registering it gives an empty handle.
    ExpectMiss("WINDOW_Absent");
    LoadPacks({"resources/common"});
    EXPECT_FALSE(gui->RegistWindow<StackedPopup>("resources/common", "WINDOW_Absent", waiting));
    Open(quest);
    const auto blocker = gui->RegistWindow<WINDOW_Block>("resources/common", "Window_Block", block);
    blocker->Active(true);
    // Blocking is not counted: after two calls with true, a single false lets touches through
    // again.
    blocker->Active(true);
    Wait(1);
    EXPECT_FALSE(CanTap("quest/.../BtnOk"));
    // The blocker stops touches without becoming the top window of the stack.
    EXPECT_EQ(gui->GetFinalWindow()->key(), quest);
    blocker->Active(false);
    EXPECT_TRUE(CanTap("quest/.../BtnOk"));

    const auto blackOut = gui->RegistWindow<WINDOW_BlackOut>("resources/common", "WINDOW_BlackOut", dummy);
    // The black-out returns to this node once it has faded out, which the last check confirms.
    blackOut->layer = Node::Create("Parked");
    gui->OpenWindow(dummy);
    std::vector<float> alphas;
    for (const bool isDark : {true, false}) {
        // The callback reads the alpha at the end of each fade: 0.5 when dark and 0 when clear.
        blackOut->SetActive_BlackOut(
            isDark, {NoOwner, [&] { alphas.push_back(blackOut->node()->Get<Ux2DSprite>("BG")->alpha()); }});
        Wait(0.3);
    }
    EXPECT_THAT(alphas, ElementsAre(0.5f, 0));
    EXPECT_EQ(blackOut->node()->parent(), blackOut->layer);
}

}  // namespace
