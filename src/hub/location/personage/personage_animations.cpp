/*
 * Looks up the animation names for an item, a place or an action and hands them out whole, by
 * index or shuffled. Four constant tables hold the names, two of them for items, standing and
 * seated. Of picks the table from the type held in the variant, and At, Shuffled and ShuffledAt
 * all go through it, so the choice of a seated form is made in one place. Callers get copies, and
 * the tables stay as written. Since callers ask by position, reordering a list or inserting into
 * its middle changes what an existing index plays.
 */
#include "hub/location/personage/personage_animations.h"

#include <map>

#include "engine/core/random.h"

namespace Location {
namespace {

using Names = PersonageAnimations::Names;
// A kind without an entry is simply an absent key, which Find turns into an empty list. Keys are
// unique: a kind written twice in an initializer would keep one of its lists and silently drop the
// other.
template <class Kind>
using Table = std::map<Kind, Names>;

// Lists may mix waiting and acting clips, so the index carries the meaning. BASEBALL_BAT has idles
// at 0 and 1 and hits at 2 and 3. BADMINTON_RACQUET names its one idle twice, which puts its hits
// at 2 and 3 as well; dropping the repeat would shift them to 1 and 2.
const Table<ActivityType>& ActivityStandPropsAnimations() {
  using enum ActivityType;
  // Built on the first call and shared by later ones. The views point at string literals, which
  // last as long as the program; a name built at run time would need an owner that lives as long.
  static const Table<ActivityType> kTable{
      {HOOP, {"spin_hoop"}},
      {WHISTLE, {"blow_whistle"}},
      {POM_POMS, {"pom_poms", "pom_poms2"}},
      {ROLLER_SHOES, {"roller_blading"}},
      {BASEBALL_BAT, {"hit_baseball_ball_idle", "hit_baseball_ball_idle2", "hit_baseball_ball", "hit_baseball_ball_2"}},
      {BADMINTON_RACQUET, {"hit_shuttlecock_idle", "hit_shuttlecock_idle", "hit_shuttlecock", "hit_shuttlecock_2"}},
      {TENNIS_RACQUET, {"idle_tennis_ball", "hit_tennis_ball_1", "hit_tennis_ball_2"}},
      {BASKETBALL_BALL, {"basketball_idle", "basketball_throw_ball", "basketball_throw_ball_2"}},
      {OVOID_BALL, {"rugby_no_ball_idle", "rugby_throw_ball", "rugby_catch_ball"}},
      {BOWLING_BALL, {"bowling_throw_ball"}},
      {ONE_WHEEL, {"ride_unicycle_cycleForward", "ride_unicycle_cycleBack"}},
      {GYROSCOOTER, {"ride_hoverboard_cycleForward", "ride_hoverboard_cycleBack"}},
      {SKATE_BOARD, {"skateboard_idle", "skateboard_idle2", "skateboard", "skateboard2", "skateboard3"}},
      {SCOOTER, {"ride_scooter_idle", "ride_scooter_idle2", "ride_scooter", "ride_scooter2", "ride_scooter3"}},
      {JUMP_ROPE, {"jump_rope", "jump_rope2"}},
      {DUMBBELS, {"dumbbell_1", "dumbbell_2"}},
      {WEIGHT, {"weight_1"}},
      {GYMNASTICS_BALL, {"gymnastics_ball_exercises"}},
      {CLUBS, {"clubs_exercises", "clubs_exercises2"}},
      {FOOD, {"drinking_Lf_stay"}},
      {DRINK_FRESH, {"drinking_Rt_stay"}},
      {DRINK_SODA, {"drinking_Lf_stay"}},
      {DRINK_COCTAIL, {"drinking_glass_stay"}},
      {DRINK_PACKS, {"drinking_glass_stay"}},
      {DRINK_CUPS, {"drinking_glass_stay"}},
      {FOOT_BALL, {"soccer_attack", "soccer_keep_Lf", "soccer_keep_Rt", "soccer_trick"}},
      {WATER_BALL, {"throw_ball"}},
      {VOLLEY_BALL, {"throw_ball"}},
      {BOOK, {"reading_stay"}},
      {ICE_CREAM, {"eating_icecream"}},
      {HEADPHONES,
       {"dancing_1", "dancing_3", "dancing_5", "dancing_6", "dancing_7", "dancing_8", "dancing_9", "dancing_10",
        "dancing_11"}},
      {POWDER, {"powder"}},
      {DUVO_GUITAR, {"guitar_playing"}},
      {RS_GUITAR, {"guitar_playing"}},
      {RS_GUITAR1, {"guitar_playing"}},
      {RS_TRUBA, {"play_trumpet"}},
      {POPCORN, {"eating_popcorn"}},
      {METER, {"meter"}},
      {MICROPHONE, {"speaks_microphone"}},
      {REWARD, {"cup_happy"}},
      {PHONE, {"talking_1_phone", "talking_2_phone", "talking_3_phone"}},
      {PAPER_PENCIL, {"drawing_table"}},
      {PAINTING_BRUSH, {"drawing_canvas"}},
      {SCISSORS, {"cut_scissors"}},
      {PAINTING_SPRAY, {"drawing_spray", "drawing_spray_glasses", "drawing_spray_glasses_idle"}},
      {SUB_BOARD, {"idle_sup_board_ground", "swim_sup_board_standing", "swim_sup_board_sit"}},
      {SERF_BOARD, {"idle_surf_board_ground", "swim_surf_board_standing", "swim_surf_board_lying"}},
      {BOWLING_THROW_BALL, {"bowling_throw_ball_1", "bowling_throw_ball_2"}},
      {BOWLING_IDLE, {"bowling_idle_1", "bowling_idle_2"}},
      {BOWLING_JOY, {"bowling_joy_1", "bowling_joy_2"}},
  };
  return kTable;
}

// Lists just the items with a form of their own for sitting. FOOD, DRINK_FRESH, DRINK_SODA,
// DRINK_COCTAIL and DRINK_PACKS keep the order chair, deckchair, pillow, so the index picks the
// seat. PHONE uses its three places for variants on a chair instead.
const Table<ActivityType>& ActivitySitPropsAnimations() {
  using enum ActivityType;
  static const Table<ActivityType> kTable{
      {FOOD, {"sit_chair_drinking_Lf", "sit_on_deckchair_drinking_Lf", "sit_on_pillow_drinking_Lf"}},
      {DRINK_FRESH, {"sit_chair_drinking", "sit_on_deckchair_drinking_Rt", "sit_on_pillow_drinking_Rt"}},
      {DRINK_SODA, {"sit_chair_drinking_Lf", "sit_on_deckchair_drinking_Lf", "sit_on_pillow_drinking_Lf"}},
      {DRINK_COCTAIL, {"sit_chair_drinking_glass", "sit_on_deckchair_drinking_glass", "sit_on_pillow_drinking_glass"}},
      {DRINK_PACKS, {"sit_chair_drinking_glass", "sit_on_deckchair_drinking_glass", "sit_on_pillow_drinking_glass"}},
      {DRINK_CUPS, {"sit_chair_drinking_glass"}},
      {BOOK, {"reading"}},
      {POPCORN, {"sits_eating_popcorn"}},
      {MICROPHONE, {"sits_speaks_microphone"}},
      {PHONE, {"sit_chair_talking_1_phone", "sit_chair_talking_2_phone", "sit_chair_talking_3_phone"}},
      {PAPER_PENCIL, {"drawing_table"}},
  };
  return kTable;
}

// The trampolines share the same four clips but start with different ones: index 0 gives
// trampoline_3 on TRAMPOLINE_BIG and trampoline_1 on TRAMPOLINE_WATER. ONE_WHEEL and GYROSCOOTER
// are also keys of the standing item table, under another enum, so a renamed clip has to be
// changed in both.
const Table<TakerType>& TakerPropsAnimations() {
  using enum TakerType;
  static const Table<TakerType> kTable{
      {HANGING_HOOPS_ONE, {"air_one_ring"}},
      {HANGING_HOOPS_TWO, {"air_two_rings"}},
      {ONE_WHEEL, {"ride_unicycle_cycleForward", "ride_unicycle_cycleBack"}},
      {GYROSCOOTER, {"ride_hoverboard_cycleForward", "ride_hoverboard_cycleBack"}},
      {PINK_BIKE, {"ride_ex_bike"}},
      {BLUE_BIKE, {"exercise_bike_1"}},
      {TREADMILL, {"treadmill_1"}},
      {TRAMPOLINE_BIG, {"trampoline_3", "trampoline_2", "trampoline_1", "trampoline_4"}},
      {TRAMPOLINE_BLUE, {"trampoline_2", "trampoline_1", "trampoline_3", "trampoline_4"}},
      {TRAMPOLINE_SMALL, {"trampoline_4", "trampoline_2", "trampoline_3", "trampoline_1"}},
      {TRAMPOLINE_WATER, {"trampoline_1", "trampoline_2", "trampoline_3", "trampoline_4"}},
      {STAGE,
       {"dancing_1", "dancing_2", "dancing_3", "dancing_8", "dancing_9", "dancing_10", "dancing_11", "dancing_12"}},
      {STEP, {"step_1"}},
      {DRUMS1, {"play_drums_2"}},
      {DRUMS2, {"play_drums_1"}},
      {PIANO, {"play_piano"}},
      {PHOTO_ZONE_DANCE,
       {"posing_foto_1", "posing_foto_2", "posing_foto_3", "posing_foto_4", "posing_foto_5", "posing_foto_6"}},
      {MIRROR, {"posing_mirror_1", "posing_mirror_2"}},
      {PILLOW, {"sit_on_pillow"}},
      {LONGUE, {"sit_on_deckchair"}},
      {CHAIR, {"sit_chair"}},
      {SOFA, {"sit_sofa"}},
      {RECEPTION_CHAIR, {"sit_chair"}},
      {DJ_TABLE_PLACE, {"DJ_console", "DJ_console2"}},
      {SHOWER, {"pool_shower"}},
  };
  return kTable;
}

// The index is the place in the list, not the number in the name: HAPPY at 2 is happy_finish_5.
// The two jumps are split into start, fly and end at 0, 1 and 2.
const Table<ActionsTypes>& ActionPropsAnimations() {
  using enum ActionsTypes;
  static const Table<ActionsTypes> kTable{
      {IN_POOL_IDLE, {"snake_idle"}},
      {IN_POOL_MOVE, {"snake_moveFrd"}},
      {POOL_JUMP, {"snake_jump1_start", "snake_jump1_fly", "snake_jump1_end"}},
      {FLOOR_JUMP, {"hoop_jump1_start", "hoop_jump1_fly", "hoop_jump1_end"}},
      {SIT_ON_FLOOR, {"sit_on_floor"}},
      {LIE_ON_FLOOR, {"lie_on_floor"}},
      {WALK, {"walk"}},
      {WALK_WITH_LIFEBUOY, {"snake_walk"}},
      {IDLE, {"idle_1", "idle_2", "idle_3", "idle_4", "idle_5", "idle_forMakeup_1", "posing_mirror_1"}},
      {IDLE_WITH_LIFEBUOY, {"Snake_ground_idle"}},
      {IDLE_WITH_BACKGROUND_ITEM, {"idle_handle_1", "idle_handle_2"}},
      {SIT_IDLE_WITH_BACKGROUND_ITEM, {"sit_chair_handle_1"}},
      {RUN, {"soccer_run"}},
      {TALKING, {"talking_1"}},
      {NO, {"no"}},
      {WANT_IT, {"want_it"}},
      {WELCOME, {"welcome_1", "welcome_2"}},
      {HAPPY, {"happy_finish_1", "happy_finish_2", "happy_finish_5", "joy_1"}},
      {SAD, {"sad"}},
      {TIRED, {"tired_1"}},
      {WATER_AEROBIC, {"pool_gymn_0", "pool_gymn_1", "pool_gymn_2", "pool_gymn_3", "pool_gymn_4"}},
  };
  return kTable;
}

// Returns a copy, so that a caller may shuffle or cut the list without touching the table. The
// copy holds views, not the text itself.
template <class Kind>
Names Find(const Table<Kind>& table, Kind kind) {
  const auto found = table.find(kind);
  return found == table.end() ? Names() : found->second;
}

}  // namespace

// The position matters for items alone; places and actions return before it is read.
Names PersonageAnimations::Of(AnimationKind kind, PersonagePosition position) {
  if (const auto* place = std::get_if<TakerType>(&kind)) return Find(TakerPropsAnimations(), *place);
  if (const auto* action = std::get_if<ActionsTypes>(&kind)) return Find(ActionPropsAnimations(), *action);
  // Cannot fail while the variant has three alternatives, since the other two are ruled out above.
  // A fourth one would need its own branch before this line, or std::get would throw.
  const ActivityType item = std::get<ActivityType>(kind);
  // The fallback to standing is for the whole item, not for each index. HOOP has no seated entry
  // and gives spin_hoop on a seat too, but DRINK_CUPS has one with a single name, so index 1 there
  // comes back empty.
  const bool seated = position == PersonagePosition::SIT && ActivitySitPropsAnimations().contains(item);
  return Find(seated ? ActivitySitPropsAnimations() : ActivityStandPropsAnimations(), item);
}

// The view stays valid after the local list is gone, because it refers to a literal in the table.
std::string_view PersonageAnimations::At(AnimationKind kind, int index, PersonagePosition position) {
  const Names names = Of(kind, position);
  // std::ssize is signed, so a negative index compares as negative rather than as a huge number.
  // TIRED has one name: 0 gives tired_1, while -1 and 1 give an empty view.
  return index >= 0 && index < std::ssize(names) ? names[index] : std::string_view();
}

Names PersonageAnimations::Shuffled(AnimationKind kind, PersonagePosition position) {
  Names names = Of(kind, position);
  engine::Random::Shuffle(names);
  return names;
}

// The indexes refer to the order in the table, as the shuffle comes after the lookup. For
// TENNIS_RACQUET, {1, 2, 5} gives the two hits in random order, without idle_tennis_ball. An index
// given twice puts its name in twice.
Names PersonageAnimations::ShuffledAt(AnimationKind kind, const std::vector<int>& indexes, PersonagePosition position) {
  Names names;
  for (const int index : indexes) {
    // Indexes out of range are dropped here, so the result can be shorter than the request, or
    // empty.
    if (const std::string_view name = At(kind, index, position); !name.empty()) names.push_back(name);
  }
  engine::Random::Shuffle(names);
  return names;
}

}  // namespace Location
