namespace kc_game_anchor {}
