/*
 * Answers which sound names belong to a kind of item, place, action or club, from constant tables.
 * The public getters choose the table; Find then picks one name by its index, and Shuffled returns
 * the whole row in random order. Neither treats an unknown kind as a failure: the first gives
 * nullopt and the second an empty list. Nothing is played here and no name is checked against the
 * clips that exist, so a misspelt name shows up only when somebody asks for the sound.
 */
#include "media/audio/sound_location_data.h"

#include <map>

#include "engine/prelude.h"

namespace {

// Each kind has one row, with its names in index order. A map keeps a single row for a key, so a
// kind listed twice loses one of its rows without any warning. The pointers refer to string
// literals, which last for the whole run; text built at run time would need an owner. The maps
// themselves are filled during static initialisation, so the static initialiser of another source
// file must not rely on them.
template <class Kind>
using SoundTable = std::map<Kind, std::vector<const char*>>;

// A name's position is the index that callers pass, so the order matters: add new names at the
// end, since removing or inserting one shifts those behind it. LocationSounds passes 0 by default,
// which picks the first name. VOLLEY_BALL with 1 gives SFX_give_volleyball_bal, and with 2 gives
// none. A name ending in `_loop` does not loop by itself; the `loop` argument of the call decides
// that, so TAXI_CAR with 1 needs it set for the engine to run on.
const SoundTable<ActivityType> kActivitySounds = {
    {ActivityType::HOOP, {"SFX_hoop_spin_loop"}},
    {ActivityType::POM_POMS, {""}},
    {ActivityType::ROLLER_SHOES, {"SFX_roller_skate_loop"}},
    {ActivityType::BASEBALL_BAT, {""}},
    {ActivityType::BADMINTON_RACQUET, {""}},
    {ActivityType::TENNIS_RACQUET, {""}},
    {ActivityType::BASKETBALL_BALL, {""}},
    {ActivityType::OVOID_BALL, {""}},
    {ActivityType::DVD_DISC, {"SFX_CD_to_player"}},
    {ActivityType::VINIL_DISC, {"SFX_vinyl_on"}},
    {ActivityType::GYROSCOOTER, {"SFX_hoverboard_loop"}},
    {ActivityType::SKATE_BOARD, {"SFX_scooter_freestyle_2"}},
    {ActivityType::SCOOTER, {"SFX_scooter_freestyle_1"}},
    {ActivityType::JUMP_ROPE, {"SFX_rope_jump_loop"}},
    {ActivityType::DUMBBELS, {""}},
    {ActivityType::WEIGHT, {""}},
    {ActivityType::GYMNASTICS_BALL, {""}},
    {ActivityType::CLUBS, {"SFX_gymnastic_clubs"}},
    {ActivityType::FOOD, {"SFX_ZUM_eat_snack"}},
    {ActivityType::BLENDER_FRUITS, {"SFX_ZUM_eat_snack"}},
    {ActivityType::DRINK_FRESH, {"SFX_ZUM_drinks_1"}},
    {ActivityType::DRINK_SODA, {"SFX_ZUM_drinks_2"}},
    {ActivityType::DRINK_COCTAIL, {"SFX_ZUM_drinks_1"}},
    {ActivityType::DRINK_PACKS, {"SFX_ZUM_drinks_1"}},
    {ActivityType::DRINK_CUPS, {"SFX_ZUM_drinks_1"}},
    {ActivityType::EMPTY_GLASS, {"SFX_ZUM_drinks_2"}},
    {ActivityType::FOOT_BALL, {""}},
    {ActivityType::WATER_BALL, {"SFX_give_inflatable_ball_circle"}},
    {ActivityType::VOLLEY_BALL, {"SFX_take_volleyball_bal", "SFX_give_volleyball_bal"}},
    {ActivityType::WHISTLE, {"SFX_referee_whistle"}},
    {ActivityType::ICE_CREAM, {""}},
    {ActivityType::HEADPHONES, {""}},
    {ActivityType::DUVO_GUITAR, {"SFX_ZUM_play_guitar"}},
    {ActivityType::RS_GUITAR, {"SFX_ZUM_play_guitar"}},
    {ActivityType::RS_GUITAR1, {"SFX_ZUM_play_guitar"}},
    {ActivityType::RS_TRUBA, {""}},
    {ActivityType::POPCORN, {"SFX_eating_popcorn"}},
    {ActivityType::JOYSTICK, {"SFX_put_toy_to_basket_to_ZUM"}},
    {ActivityType::TV, {"SFX_TV_dance_battle_on"}},
    {ActivityType::PHONE, {""}},
    {ActivityType::PAPER_PENCIL, {""}},
    {ActivityType::PAINTING_BRUSH, {""}},
    {ActivityType::OUTFIT, {"SFX_cloth_on"}},
    {ActivityType::SHOP_OUTFIT, {"SFX_cloth_on"}},
    {ActivityType::PAINTING_SPRAY, {""}},
    {ActivityType::SPEAKERS,
     {"SFX_music_from_speakers_loop", "SFX_music_from_speakers_1_loop", "SFX_music_from_speakers_2_loop",
      "SFX_music_from_speakers_3_loop"}},
    {ActivityType::LIFE_BUOY, {"SFX_give_inflatable_ball_circle"}},
    {ActivityType::TAP, {"SFX_fountain_faucet"}},
    {ActivityType::TAXI_CAR, {"SFX_car_starter", "SFX_car_engine_loop"}},
    {ActivityType::CASH_BOX, {""}},
    {ActivityType::SHOP_OUTFIT_BUTTON, {"SFX_next_ZUM_kerfa_button_click"}},
    {ActivityType::DIAGRAM_PALETE_ITEM, {"SFX_color_palette_tap"}},
    {ActivityType::PUZZLE_NUMBER_ITEM, {"SFX_number_puzzle_move_1", "SFX_number_puzzle_move_2"}},
    {ActivityType::_3D_PRINTER_CHOOSER, {"SFX_3D_layout_click"}},
    {ActivityType::_3D_PRINTER, {"SFX_3D_printer_work_loop"}},
    {ActivityType::HOLOGRAMM, {"SFX_hologram_on", "SFX_hologram_off"}},
    {ActivityType::BOWLING_BALL_BAG, {"SFX_ball_from_bag"}},
    {ActivityType::SHOES_BOX, {"SFX_change_shoes"}},
    {ActivityType::POWDER, {"SFX_powder_to_ZUM"}},
    {ActivityType::PHOTO_CAMERA, {"SFX_camera_shot"}},
    {ActivityType::BATTERY, {"SFX_battery_in"}},
    {ActivityType::PROJECTOR_DISC, {"SFX_disk_in"}},
    {ActivityType::BUTTON_ONFLOOR,
     {"SFX_piano_A_note_click", "SFX_piano_B_note_click", "SFX_piano_C_1_note_click", "SFX_piano_C_2_note_click",
      "SFX_piano_D_note_click", "SFX_piano_E_note_click", "SFX_piano_F_note_click", "SFX_piano_G_note_click"}},
};

// Rows differ in length, so an index that suits one kind may give none for another: 1 is
// SFX_whirlpool for the three hills, but WATER_POOL has only index 0. Kinds may also share a name,
// as the four trampolines do. LocationSounds finds its loops by clip name, so if TRAMPOLINE_BIG
// and then TRAMPOLINE_BLUE are looping, StopTakerSound for the big one stops the loop started
// last, the blue one's. Where that matters, stop by the request that the Play call returned.
const SoundTable<TakerType> kTakerSounds = {
    {TakerType::HANGING_HOOPS_ONE, {""}},
    {TakerType::PERSONAGE, {"SFX_put_toy_to_basket_to_ZUM"}},
    {TakerType::BACKET_HOLDER, {"SFX_put_toy_to_basket_to_ZUM"}},
    {TakerType::HANGING_HOOPS_TWO, {""}},
    {TakerType::VINIL_MACHINE,
     {"SFX_vinyl_play_music_1_loop", "SFX_vinyl_play_music_2_loop", "SFX_vinyl_play_music_3_loop",
      "SFX_vinyl_play_music_4_loop", "SFX_vinyl_play_music_5_loop"}},
    {TakerType::BLENDER, {"SFX_ingredient_to_mixer"}},
    {TakerType::PINK_BIKE, {"SFX_spinning_bicycle_loop"}},
    {TakerType::BLUE_BIKE, {"SFX_spinning_bicycle_loop"}},
    {TakerType::TREADMILL, {"SFX_treadmill_loop"}},
    {TakerType::TRAMPOLINE_BIG, {"SFX_trampoline_loop"}},
    {TakerType::TRAMPOLINE_BLUE, {"SFX_trampoline_loop"}},
    {TakerType::TRAMPOLINE_SMALL, {"SFX_trampoline_loop"}},
    {TakerType::TRAMPOLINE_WATER, {"SFX_trampoline_loop"}},
    {TakerType::PAINTER_TABLE, {"SFX_put_toy_to_spray"}},
    {TakerType::STEP, {""}},
    {TakerType::DRUMS1, {"SFX_ZUM_play_percussion_drums"}},
    {TakerType::DRUMS2, {"SFX_ZUM_play_drum_kit"}},
    {TakerType::PIANO, {"SFX_ZUM_play_piano"}},
    {TakerType::TRASH, {"SFX_trash"}},
    {TakerType::DJ_TABLE_PLACE, {"SFX_ZUM_DJ_scratch"}},
    {TakerType::PAINTER_MACHINE, {"SFX_bottle_to_tank"}},
    {TakerType::COLORMIXER_MACHINE, {"SFX_mix_machine_on"}},
    {TakerType::PILLOW, {"SFX_ZUM_on_armchair"}},
    {TakerType::LONGUE, {"SFX_ZUM_on_armchair"}},
    {TakerType::CHAIR, {"SFX_ZUM_on_armchair"}},
    {TakerType::ARMCHAIR, {"SFX_ZUM_on_armchair"}},
    {TakerType::SOFA, {"SFX_ZUM_on_armchair"}},
    {TakerType::COLORS_MIXER_TAP, {"SFX_pour_paint"}},
    {TakerType::CENTER_HILL1, {"SFX_water_jump", "SFX_whirlpool"}},
    {TakerType::LILIAK_HILL1, {"SFX_water_jump", "SFX_whirlpool"}},
    {TakerType::YELLOW_HILL1, {"SFX_water_jump", "SFX_whirlpool"}},
    {TakerType::WATER_POOL, {"SFX_water_jump"}},
    {TakerType::ELEVATOR, {"SFX_elevator_up"}},
    {TakerType::TAXI_TANK, {"SFX_fuel_in_car_tank"}},
    {TakerType::MASHINE_FOR_PAPER, {"SFX_shredder_work"}},
    {TakerType::BOWLING_BALLS_HOLDER, {"SFX_ball_on_stand"}},
    {TakerType::BALLS_MACHINE, {"SFX_ball_machine_shot", "SFX_balls_to_training_machine"}},
    {TakerType::BASKETBALL_PLACE, {"SFX_basketball_jam"}},
    {TakerType::PROJECTOR, {"SFX_projector_loop"}},
    {TakerType::PRINTER_MACHINE, {"SFX_printing_photo"}},
    {TakerType::SMOKE_MACHINE, {"SFX_smoke_machine_loop"}},
};

// Opposite actions are matched by index. ITEM_ON and ITEM_OFF have seven names each, and 4 is the
// disco ball in both; DOOR_OPEN and DOOR_CLOSE have six each, and 2 is the car door in both. A
// change to one row of such a pair needs the same change at the same place in the other. A
// repeated name holds its place too: HIT_BALL has one name at 0 and 1, which keeps SFX_bowling_hit
// at 2, and taking out the repeat would move it to 1.
const SoundTable<ActionsTypes> kActionSounds = {
    {ActionsTypes::IN_POOL_IDLE, {""}},
    {ActionsTypes::IN_POOL_MOVE, {""}},
    {ActionsTypes::POOL_JUMP, {""}},
    {ActionsTypes::FLOOR_JUMP, {"SFX_pillow_jump", "SFX_trampoline_loop"}},
    {ActionsTypes::SIT_ON_FLOOR, {""}},
    {ActionsTypes::LIE_ON_FLOOR, {""}},
    {ActionsTypes::WALK, {"SFX_steps_loop"}},
    {ActionsTypes::WALK_WITH_LIFEBUOY, {""}},
    {ActionsTypes::IDLE, {""}},
    {ActionsTypes::IDLE_WITH_LIFEBUOY, {""}},
    {ActionsTypes::IDLE_WITH_BACKGROUND_ITEM, {""}},
    {ActionsTypes::SIT_IDLE_WITH_BACKGROUND_ITEM, {""}},
    {ActionsTypes::RUN, {"SFX_football_grass_run_loop"}},
    {ActionsTypes::TALKING, {""}},
    {ActionsTypes::NO, {""}},
    {ActionsTypes::WANT_IT, {""}},
    {ActionsTypes::WELCOME, {""}},
    {ActionsTypes::HAPPY, {""}},
    {ActionsTypes::JOY, {""}},
    {ActionsTypes::SAD, {""}},
    {ActionsTypes::START_DRAG_GLASS, {"SFX_take_from_fridge"}},
    {ActionsTypes::START_DRAG_CHECK, {"SFX_take_paper_check"}},
    {ActionsTypes::START_DRAG_ITEM, {"SFX_take_item"}},
    {ActionsTypes::START_DRAG_INFL_BALL, {"SFX_take_inflatable_ball_circle"}},
    {ActionsTypes::DOLL_START_DRAG, {"SFX_take_ZUM"}},
    {ActionsTypes::GLASS_START_DRAG, {"SFX_take_bottle"}},
    {ActionsTypes::FOOD_START_DRAG, {"SFX_take_fruit_snack"}},
    {ActionsTypes::PISTOL_START_DRAG, {"SFX_take_fuel_dispenser"}},
    {ActionsTypes::PLASTICK_ITEM_START_DRAG, {"SFX_take_plastic_coil"}},
    {ActionsTypes::PLASTIC_GLASS_START_DRAG, {"SFX_take_plastic_cup"}},
    {ActionsTypes::PRINTER_COLORED_FIGURE_START_DRAG, {"SFX_take_toy_to_spray"}},
    {ActionsTypes::POSTER_START_DRAG, {"SFX_take_poster"}},
    {ActionsTypes::MIC_START_DRAG, {"SFX_take_mic"}},
    {ActionsTypes::AIR_BALL_START_DRAG, {"SFX_take_baloon"}},
    {ActionsTypes::CLOTH_START_DRAG, {"SFX_take_cloth"}},
    {ActionsTypes::HANGER_START_DRAG, {"SFX_hanger"}},
    {ActionsTypes::DOLL_PUT_ON, {"SFX_put_ZUM"}},
    {ActionsTypes::GLASS_PUT_ON, {"SFX_put_bottle"}},
    {ActionsTypes::PRINTER_COLORED_FIGURE_PUT_ON, {"SFX_take_toy_to_spray"}},
    {ActionsTypes::FOOD_PUT_ON, {"SFX_take_fruit_snack"}},
    {ActionsTypes::WEIGHT_PUT, {"SFX_weight_drop"}},
    {ActionsTypes::PLASTIC_ITEM_PUT_ON, {"SFX_put_plastic_coil"}},
    {ActionsTypes::PISTOL_PUT_ON, {"SFX_put_fuel_dispenser"}},
    {ActionsTypes::PLASTICK_GALSS_PUT_ON, {"SFX_put_plastic_cup"}},
    {ActionsTypes::POSTER_PUT_ON, {"SFX_put_poster"}},
    {ActionsTypes::OPEN_ITEM,
     {"SFX_ZUM_kerfa_open", "SFX_lid_mixer_open", "SFX_trash_can_open", "SFX_gramophone_open"}},
    {ActionsTypes::CLOSE_ITEM,
     {"SFX_lid_mixwe_close_mixing", "SFX_lid_mixwe_close_mixing", "SFX_trash_can_close", "SFX_gramophone_open"}},
    {ActionsTypes::WATER_FALL, {"SFX_fountain_loop"}},
    {ActionsTypes::ITEM_ON,
     {"SFX_light_on", "SFX_neon_light_on", "SFX_car_light_on", "SFX_dance_light_on", "SFX_discoball_on",
      "SFX_tv_camera_on", "SFX_projector_in_click"}},
    {ActionsTypes::ITEM_OFF,
     {"SFX_light_off", "SFX_neon_light_off", "SFX_car_light_off", "SFX_dance_light_off", "SFX_discoball_off",
      "SFX_tv_camera_off", "SFX_projector_in_click"}},
    {ActionsTypes::DOOR_OPEN,
     {"SFX_fridge_open_door", "SFX_door_1_open_close", "SFX_car_door_open", "SFX_glass_door_open", "SFX_locker_open",
      "SFX_elevator_door_open"}},
    {ActionsTypes::DOOR_CLOSE,
     {"SFX_fridge_close_door", "SFX_door_1_open_close", "SFX_car_door_close", "SFX_glass_door_close",
      "SFX_locker_close", "SFX_elevator_door_close"}},
    {ActionsTypes::HIT_INFL_BALL, {"SFX_inflatable_ball_hit_1", "SFX_inflatable_ball_hit_2"}},
    {ActionsTypes::HIT_BALL,
     {"SFX_volleyball_bal_hit_1", "SFX_volleyball_bal_hit_1", "SFX_bowling_hit", "SFX_badminton_hit",
      "SFX_baseball_hit", "SFX_racket_hit_1", "SFX_table_hit_1"}},
    {ActionsTypes::THROW_BALL, {"SFX_swing_throw", "SFX_throws_ball"}},
    {ActionsTypes::CATH_BALL, {"SFX_catch_ball"}},
    {ActionsTypes::SPRAY, {"SFX_spray_loop"}},
    {ActionsTypes::DONE, {"SFX_puzzle_done"}},
    {ActionsTypes::DRAWING_BRUSH, {"SFX_drawing_loop"}},
    {ActionsTypes::INFLANT, {"SFX_balloon_inflated_loop"}},
    {ActionsTypes::POURING, {"SFX_juice_in_plastic_cup", "SFX_pour_from_mixer"}},
    {ActionsTypes::WIN, {"SFX_well_splash", "SFX_like_end"}},
    {ActionsTypes::LOSE, {"SFX_wrong_pair", "SFX_dislike_end"}},
};

// Each suits what the club is made of: dripping wood by the water, rubber mats, easels and cushions.
const SoundTable<LocationType> kTapSounds = {
    {LocationType::WATER_CLUB, {"SFX_tap_thing_water"}},
    {LocationType::SPORT_CLUB, {"SFX_tap_thing_sport"}},
    {LocationType::DRAW_CLUB, {"SFX_tap_thing_draw"}},
    {LocationType::DANCE_CLUB, {"SFX_tap_thing_dance"}},
};

// The kind is deduced from both the table and the argument, so asking a table for a kind of
// another enum does not compile. LocationSounds turns a nullopt from here into a logged error when
// playing, and into no match when stopping or searching.
template <class Kind>
SoundLocationData::Name Find(const SoundTable<Kind>& table, Kind kind, int index) {
  // Uses find because operator[] would insert a row for an unknown kind, and a const map does not
  // offer it.
  const auto row = table.find(kind);
  // The tests run from left to right, so the row is known to exist before its size is read. Both
  // ends of the range are checked because the subscript below does no checking of its own.
  // std::ssize is signed, which keeps the comparison with `index` free of unsigned conversion.
  // SPEAKERS has four names: 3 passes, 4 is refused because 4 >= 4, and -1 is refused by the
  // middle test.
  if (row == table.end() || index < 0 || index >= std::ssize(row->second)) return std::nullopt;
  return row->second[index];
}

// Repeats in a row are kept, so HIT_BALL gives seven strings, two of them equal, and that name is
// twice as likely to come first.
template <class Kind>
std::vector<std::string> Shuffled(const SoundTable<Kind>& table, Kind kind) {
  const auto row = table.find(kind);
  // A caller must expect an empty list before taking its first element.
  if (row == table.end()) return {};
  // Copies the row into strings that the caller will own. The table has to keep its order, since
  // Find counts on it, so the shuffle may touch only the copy.
  std::vector<std::string> names(row->second.begin(), row->second.end());
  // Every call shuffles afresh, so the order may differ between two calls for the same kind. A row
  // with one name has only one order.
  Random::Shuffle(names);
  return names;
}

}  // namespace

// The index counts from zero and is the same number that LocationSounds takes as `id`.
SoundLocationData::Name SoundLocationData::GetActivitySound(ActivityType activityType, int index) {
  return Find(kActivitySounds, activityType, index);
}

SoundLocationData::Name SoundLocationData::GetTakerSound(TakerType takerType, int index) {
  return Find(kTakerSounds, takerType, index);
}

SoundLocationData::Name SoundLocationData::GeActionSound(ActionsTypes actionType, int index) {
  return Find(kActionSounds, actionType, index);
}

// The index is fixed at 0, so a second name in a club's row would not be reached from here. A club
// without a row gives nullopt.
SoundLocationData::Name SoundLocationData::GetTapSound(LocationType club) { return Find(kTapSounds, club, 0); }

// A position in this list says nothing about the index in the table, so it must not be passed on
// to GetActivitySound.
std::vector<std::string> SoundLocationData::GetActivitySounds(ActivityType activityType) {
  return Shuffled(kActivitySounds, activityType);
}

std::vector<std::string> SoundLocationData::GetTakerSounds(TakerType takerType) {
  return Shuffled(kTakerSounds, takerType);
}

std::vector<std::string> SoundLocationData::GetActionSounds(ActionsTypes actionType) {
  return Shuffled(kActionSounds, actionType);
}
