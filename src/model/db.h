#pragma once

#include <optional>
#include <string>
#include <vector>

class AccountSection;
struct ApplicationSection;
struct BlackjackSection;
struct GameSection;
struct LobbySection;
struct LoginSection;
struct NativeSection;
struct PacketSection;
struct SceneSection;
struct ServerSection;
class SlangFilter;
class TableSection;
struct WindowSection;

// The model of the running client: what the servers last said, what the player chose, and what windows leave
// for one another. Include the sections that you use, from model/db/. Main thread only.
namespace DB {

AccountSection& Account();
ApplicationSection& Application();
BlackjackSection& Blackjack();
GameSection& Game();
LobbySection& Lobby();
LoginSection& Login();
NativeSection& Native();
PacketSection& Packet();
SceneSection& Scene();
ServerSection& Server();
TableSection& Table();
WindowSection& Window();

// Every login starts from a new, empty account section, which has no subscribers.
void ReplaceAccount();

// The nicknames of the players whose room chat is not shown.
std::vector<std::string>& blockList();
// The built-in words that chat hides; none until they are first needed.
std::optional<std::vector<std::string>>& filterlist();
// The words of the table "slang".
SlangFilter& slangfilter();

}  // namespace DB
