/*
 * Lays out the track column by column, reusing hoops and time bonuses where it can instead of
 * copying new ones. Each removal of a row's first hoop adds a column to all rows at the far end. A
 * completed jump marks the hoop as passed and has its bonus collected, which is what later lets
 * both be used again.
 */
#include "minigames/sport/hoops/track.h"

#include "media/audio/audio_controller.h"

namespace Game::SportClub::Hoops::Scripts {

REGISTER(Bonus);
REGISTER(TimerBonus);
REGISTER(TimerBonusFactory);
REGISTER(VisibilityReader);
REGISTER(Hoop);
REGISTER(HoopsFactory);
REGISTER(EndlessObject);

constexpr float kBonusSeconds = 5;
constexpr int kColumnsPerBonus = 10;

Color ColorData::GetColor(int id) {
  constexpr std::array kPalette{0x0074c5u, 0xb8e4d8u, 0xf28e2au, 0xffe82bu, 0xf25f9du};
  return Color::Hex(kPalette.at(id));
}

void TimerBonus::Collect(const Racer& identifier) {
  // Done for either racer, so the enemy uses up a clock too, though only the player gains time.
  GetNode()->Deactivate();
  if (identifier.Identifier() != Entities::Player) return;
  _fixedUpdateTimer->AddTime(kBonusSeconds);
  AudioController::PlaySound("SFX_take_time_up");
}

// A clock counts as free while inactive, so the caller has to activate it, as SetBonus does,
// before asking for another; otherwise both would get the same one.
Ref<TimerBonus> TimerBonusFactory::CreateBonus() {
  for (const Ref<TimerBonus>& bonus : _bonuses) {
    if (!bonus->GetNode()->IsSelfActive()) return bonus;
  }
  _bonuses.emplace_back(MakeCopy(_template))->SetTimer(_fixedUpdateTimer);
  return _bonuses.back();
}

void Hoop::Initialize(Color color) {
  _hoopSpriteRenderer->material.color = color;
  _hoopGround->color = {color.r, color.g, color.b, _hoopGround->color.a};
}

void Hoop::ResetState() {
  Passed = false;
  _bonus = {};
}

void Hoop::SetBonus(Ref<Bonus> bonus) {
  _bonus = bonus;
  bonus->GetNode()->SetParent(GetNode(), Keep::LocalPose);
  bonus->GetNode()->SetLocalPosition(Vec3(0));
  bonus->GetNode()->Activate();
}

void Hoop::HandleOnJumpCompleted(const Racer& identifier) {
  Passed = true;
  if (_bonus) _bonus->Collect(identifier);
}

void HoopsFactory::OnFirstFrame() {
  _nextLeftEdge = _leftBorder->Position().x;
  // Opens with one column of each colour in the order of the templates, which is also the order in
  // which the buttons are introduced.
  for (const Ref<Hoop>& original : _templates) CreateNewColumn(original->ID);
}

void HoopsFactory::RemoveFirstHoopFromQueue(int row) {
  _hoopsGrid.at(row).pop_front();
  CreateNewColumn(Random::Pick(_templates)->ID);
}

void HoopsFactory::CreateNewColumn(int hoopID) {
  const std::vector<Ref<Hoop>> hoops = GetHoops(hoopID);
  const Vec2 size = hoops.at(0)->Size();
  // From a left edge of 4, a hoop 2 wide has its centre at 5, and with a spacing of 1 the next
  // edge is 7.
  Vec2 place(_nextLeftEdge + size.x / 2,
             Random::Float(_botBorder->Position().y + size.y / 2, _topBorder->Position().y - size.y / 2));
  Vec2 scale(1);
  for (int row = 0; row < _rows; ++row, place += _rowsStep, scale *= _scale) {
    const Ref<Hoop> hoop = _hoopsGrid[row].emplace_back(hoops[row]);
    // Has to come before SetBonus, as it drops the bonus left from the hoop's last use.
    hoop->ResetState();
    hoop->Initialize(ColorData::GetColor(hoopID));
    // Columns count from 0, so the first clocks come in column 10, one in each row.
    if (_column > 0 && _column % kColumnsPerBonus == 0) hoop->SetBonus(_timerBonusFactory->CreateBonus());
    hoop->GetNode()->SetPosition(place);
    hoop->GetNode()->SetLocalScale(scale);
  }
  _nextLeftEdge += size.x + _xSpacing;
  ++_column;
}

std::vector<Ref<Hoop>> HoopsFactory::GetHoops(int hoopID) {
  std::vector<Ref<Hoop>> found;
  for (const Ref<Hoop>& hoop : _hoops) {
    // A passed hoop out of sight may still lie ahead of the player, hence the test of position as
    // well.
    const bool leftBehind =
        hoop->Passed && !hoop->VisibilityReader->Visible && hoop->GetNode()->Position().x < _player->Position().x;
    if (leftBehind && hoop->ID == hoopID && std::ssize(found) < _rows) found.push_back(hoop);
  }
  while (std::ssize(found) < _rows) found.push_back(_hoops.emplace_back(MakeCopy(_templates.at(hoopID))));
  return found;
}

void EndlessObject::OnFrame() {
  if (TrackingTarget && TrackingTarget->Position().x - GetNode()->Position().x >= _triggeredDistance)
    GetNode()->MoveBy(_step);
}

}  // namespace Game::SportClub::Hoops::Scripts
