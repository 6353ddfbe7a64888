/*
 * Multiplies the bet up to the win and the paid win: bet 100, scale 4 and a major bonus give 400
 * and 2000.
 */
#include "slot/bonus/lampof_ginie/lampof_ginie_board.h"

void LampofGinieBoard::Calc() {
    money_win = money_bet * result_win_scale;
    const int times = type_bonus_game == TYPE_BONUS_GAME_MINOR   ? 3
                      : type_bonus_game == TYPE_BONUS_GAME_MAJOR ? 5
                                                                 : 1;
    money_real_win = money_win * times;
}
