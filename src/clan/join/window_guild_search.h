#pragma once

#include <array>
#include <string_view>

#include "platform/core/action.h"
#include "ui/window_base.h"

class UxLabel;

// Four clan filters, stepped round: level, rank family, members and kind; the search hands them on.
class WINDOW_GuildSearch final : public WINDOWBase {
public:
    using Filters = std::array<int, 4>;  // level, rank family, members, kind + 1

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void SetSearchData(Action<Filters> callback);
    void Step(std::string_view option, bool forward);
    void OnClickSearch();

    int CurrentLevel = 1;
    int CurrentRank = 0;
    int CurrentMember = 1;
    int CurrentType = 2;

private:
    void Show();

    static constexpr std::array<std::string_view, 4> Options = {"Level", "Rank", "Member", "Type"};
    Handle<UxLabel> GuildLevel;
    Handle<UxLabel> GuildRank;
    Handle<UxLabel> GuildMember;
    Handle<UxLabel> GuildType;
    Action<Filters> OnClickSearch_CallBack;
};
