#pragma once

namespace standin {

class Account;
class Room;

// A bot invited into a couple's room answers as it does to a couple invitation from the lobby: it comes a
// little later, says no, or says nothing. False for any other room.
bool BotTakesInvitation(Room& room, Account& bot);

}  // namespace standin
