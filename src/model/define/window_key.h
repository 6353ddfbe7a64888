#pragma once

#include "platform/core/enum_names.h"

// Names a window in the registry. The numbers decide the order in which a scene's end closes windows.
NAMED_ENUM(WINDOW_KEY, int32_t, topbar, lobby, setting, buy, successbuy, successbuyitem, myprofile,
           otherProfile, following, inboxList, inboxMail, inboxWrite, followinglist, wheel, dailywheel_vip,
           wheel_Background, ranking, vip_benefit, lobby_slot_ui, lobby_baccarat_ui, nalia, charactercreate,
           tooltip, fbconnectsuccess, block, special_offer, freegift, emoticon, drink, guild_empty, guild,
           guild_symbol, guild_search, guild_join, guild_donate, guild_info, guild_vorin_tier, guild_mission,
           guild_result, quest, search_friend, mettingsetting, meetingroom, meetingfriends, ingameinvite,
           waiting, chat, chatwindow, blackjack_gameui, onetimePackage, premiumPackage, luckyPackage,
           slot_game_ui, slot_win, slot_jackpot_win, slot_countdown, slot_paytable, slot_bonusResult,
           slot_background, slot_game, slot_bonusgame, slot_bonusgameOpen, slot_bigwhale, slot_jackpot,
           slot_selectFreespin, slot_lot_pay, slot_socialFreespin, slot_tournament, slot_tranking,
           slot_tresult, slot_tCalculating, slot_tfResult, slot_trules, slot_tstart, slot_tend,
           slot_gold_santa, slot_griffb, slot_log_lgb50, slot_log_multigame, slot_burning7_freespin,
           slot_dodarizira_freespin, slot_dodarizira_pig, freedrinksend, levelup, tier_up, tier_level_up,
           bonusbubble, earnbubble, closet, buyitem, blackjackui, blackjack_backgorund, baccaratui,
           baccaratrule, baccaratgameinfo, baccarat_otherplayer, betting5chips, time_offer, dummy, buynalia,
           popmall, channel, tchannel, tempplate, friends, giftshop, addslots, onetimeonlypackage,
           chipgempackage, baccarat_result, x3Pakage, interaction, halloweenpackage, support_bubble,
           chat_write, event_1, event_2, event_3, event_1_addon, event_2_addon, event_3_addon, christmasG,
           christmasR, christmasB, evt_relay, social_reward, star_friend_gift, invitelist, rename,
           edit_profile_image, football_open_effect, Social_buddy_event, Social_buddy_list,
           slot_goldbonus_win, slot_ninejackpot_win, slot_greenhatfairy_Leprechaun, changelanguage,
           slot_rezidodevuze_bonus_pick, slot_rezidodevuze_bonus_wheel, slot_piggybank_wheel, event_4_addon,
           wheel_vip, clan_join, clan_search, clan_invite_request, clan_create, clan_symbol, clan_main,
           clan_battle_main, clan_battle_rule, clan_battle_reward, clan_battle_result, clan_admin,
           clan_member_list, clan_member_info, clan_board_list, clan_board_write, clan_board_modify,
           clan_board_read, clan_ranking_list, clan_class_info, clan_battle_Record_list,
           clan_battle_end_effect, clan_mission, clan_game_ranking, clan_game_result, clan_game_end,
           clan_bonus, clan_donate, guild_rank, guild_rank_info, slot_riocarnival_effect,
           slot_bating_acquisition_eftwindow, slot_select_free_game, facebook_share, lottery, attendance,
           welcome_back, scratch, attendance_vip, halloween_makeup, halloween_set, golden_vegas_free_game,
           golden_vegas_win, golden_vegas_bonus_game, golden_vegae_bet30, jungleking_respin,
           buffalo_freedom_free_game, buffalo_freedom_bet50, angel_demon_effect_demon,
           angel_demon_effect_angel, christmas_1, christmas_2, christmas_3, slot_mega_spins, slot_mega_spins2,
           derevurereru_bonus_wheel_silver, derevurereru_bonus_wheel_gold, slot_game_derevurereru,
           blazing_wild_win, slot_godofthunder_freespin, zazoduve_zuru_wheel);

// The window that shows today's gem.
NAMED_ENUM(WINDOW_GEM, int32_t, vip_mall = 1, topbar_buy_chip, topbar_buy_gem, window_slot_lobby,
           window_slot_new, window_slot_couple, window_closet, window_lobby_blackjack_multi,
           window_lobby_baccarat, window_myProfile, window_friend, window_inbox, window_ranking,
           window_todoList, window_achievemens, end);
