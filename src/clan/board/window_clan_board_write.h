#pragma once

#include <cstdint>
#include <string>

#include "ui/window_base.h"

class UxInput;

// Writing on the board, and editing a post, share one layout: a tab for a member's post and one for a
// notice, a title and the text. What is sent comes back to everyone, the writer too, as a notification.
class WINDOW_Clan_BoardWrite : public WINDOWBase {
public:
    // What the server can take, in UTF-16 units.
    static constexpr int kTitleLimit = 100;
    static constexpr int kContentLimit = 1000;
    static constexpr int kTitleLeast = 3;
    static constexpr int kContentLeast = 5;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void OnEscape() override;

    void SetTab(bool bNotice);
    bool isNoticeTab() const { return m_bNoticsTab; }

    void OnButtonDown_Close();
    virtual void OnButtonDown_Write();
    virtual void OnButtonDown_BoardTab();
    virtual void OnButtonDown_NoticeTab();

protected:
    // Refuses with a message what may not go: a title or text too short, or words that are not allowed.
    bool CheckInput();
    void ShowTab(bool bNotice);
    std::string title() const;
    std::string content() const;
    void SetInput(const std::string& title, const std::string& content);

    bool m_bNoticsTab = false;
    Handle<UxInput> m_inputMasterTitle;
    Handle<UxInput> m_inputMasterContent;
    Handle<Node> m_goMasterTabBoardOn;
    Handle<Node> m_goMasterTabBoardOff;
    Handle<Node> m_goMasterTabNoticeBoardOn;
    Handle<Node> m_goMasterTabNoticeBoardOff;
};

// The same layout for a post that is there: its kind stays what it was.
class WINDOW_Clan_BoardModify final : public WINDOW_Clan_BoardWrite {
public:
    static Handle<WINDOW_Clan_BoardModify> Regist();
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override {}

    void SetData(int64_t nBoardIdx);
    int64_t GetData() const { return m_nBoardIndex; }
    void OnButtonDown_Write() override;
    void OnButtonDown_BoardTab() override {}
    void OnButtonDown_NoticeTab() override {}

private:
    int64_t m_nBoardIndex = 0;
};
