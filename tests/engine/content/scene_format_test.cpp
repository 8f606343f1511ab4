/*
 * Loads scenes written as YAML and checks the nodes they produce, the references between them and
 * the messages for mistakes, then does the same for records kept as JSON. Templates and included
 * node lists go into the catalog first, because a scene refers to them by name. Mistakes in a
 * scene are logged by NodeBuilder's Check, one entry for each, while malformed YAML and JSON throw
 * DataError.
 */
#include "engine/content/node_builder.h"
#include "engine/probe.h"

namespace probes {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(SceneFormat, TemplatesTakeArgumentsOverridesAndRepetition) {
  AddTemplates(R"(
chair:
  params: {legs: 4}
  Probe: {number: <legs>, mood: Wild, secret: 2}
  children: [{node: Seat, children: [{node: Cushion, Probe: {}}]}, {node: Back}]
stool: {template: chair, with: {legs: 3}, without: Back})");
  Catalog::Add({"nodes", "room", Data::FromYaml(R"([{node: Tile<i>, at: [1, 0], repeat: {count: 3, step: [2, 0]}},
                    {node: Stone<i>, at: [0, 1], repeat: {count: 3, step: [1, 0], stagger: [[0, 0], [0, -2]]}},
                    {node: Rug, template: chair, Probe: {mood: Calm}}])")});
  // The entries apply in order, so the paths that begin with a slash must come after the include
  // that brings Rug. What stands beside "each" goes to both A and B, and what stands inside an
  // item goes to that one alone.
  LoadTestScene(R"(
- template: chair
  children: [{node: Seat/Cushion, Probe: {number: 8}}]
  each: [{node: A}, {node: B, with: {legs: 5}, Probe: {mood: Unknown}, children: [{node: Cat}]}]
- {template: stool}
- include: room
- {node: /Rug, Probe: {number: 6}, without: Back}
- {node: /Rug/Seat/Cushion, Probe: {number: 9}, children: [{node: Pin}]})");
  EXPECT_EQ(At("A")->number, 4);
  // B replaces the default of 4 legs with 5 and sets its own mood, but keeps the secret 2 from the
  // template, since fields are overridden one by one.
  EXPECT_EQ(At("B")->number, 5);
  EXPECT_EQ(At("B")->mood, Mood::Unknown);
  EXPECT_EQ(At("B")->Secret(), 2);
  EXPECT_EQ(At("B/Seat/Cushion")->number, 8);
  EXPECT_EQ(World::FindNode("Cat")->Path(), "B/Cat");
  EXPECT_EQ(At("stool")->number, 3);
  EXPECT_EQ(At("stool")->GetNode()->ChildCount(), 1);
  // Copies count from 0, so Tile2 is two steps on: 1 + 2 * 2 = 5.
  EXPECT_EQ(World::FindNode("Tile2")->Position().x, 5);
  // The offsets come in turn, over the steps.
  EXPECT_EQ(World::FindNode("Stone1")->Position(), engine::Vec3(1, -1, 0));
  // Stone1 takes the second offset, 1 - 2 = -1, and Stone2 starts again with the first, so it is
  // back at y = 1.
  EXPECT_EQ(World::FindNode("Stone2")->Position(), engine::Vec3(2, 1, 0));
  // A node named by a path from the top changes one that the included file brought, field by field.
  EXPECT_EQ(At("Rug")->number, 6);
  EXPECT_EQ(At("Rug")->mood, Mood::Calm);
  EXPECT_EQ(At("Rug")->GetNode()->ChildCount(), 1);
  EXPECT_EQ(At("Rug/Seat/Cushion")->number, 9);
  EXPECT_EQ(World::FindNode("Pin")->Path(), "Rug/Seat/Cushion/Pin");
}

TEST(SceneFormat, ReferencesFindTheNearest) {
  LoadTestScene(R"(
- {node: Left, children: [{node: Door, Probe: {}}]}
- node: Right
  children:
    - {node: Asker, Probe: {other: $Door, place: /Left/Door, others: [../*, $Left/**]}}
    - {node: Door, Probe: {}}
    - {node: Bare})");
  // Left/Door comes first in the scene, but the door beside Asker is nearer and wins. A path with
  // a leading slash starts from the top instead.
  EXPECT_EQ(At("Asker")->other, At("Right/Door"));
  EXPECT_EQ(At("Asker")->place->Path(), "Left/Door");
  // A pattern collects the nodes that have a Probe: Asker counts among its own siblings, Bare is
  // left out, and ** finds the door below Left.
  EXPECT_THAT(At("Asker")->others, ElementsAre(At("Asker"), At("Right/Door"), At("Left/Door")));
}

TEST(SceneFormat, MistakesNameFileAndLine) {
  AddTemplates("{loop: {children: [{template: loop}]}, needy: {params: {size: null}}}");
  const std::pair<const char*, const char*> kCases[] = {
      {"Prob: {}", "unknown class 'Prob'"},
      {"Probe: {numbr: 1}", "unknown field 'numbr'"},
      {"Probe: {number: many}", "expected a whole number"},
      {"Probe: {mood: Sad}", "'Sad' is none of Unknown, Calm, Wild"},
      {"Probe: {other: ./Nobody}", "leads nowhere"},
      {"Probe: {other: ../Bare}", "'Bare' has no probes::Probe"},
      {"Probe: {rang: Knock}", "BINDABLE method Knock"},
      {"Probe: {rang: ActivateIf}", "needs an argument"},
      {"template: sofa", "there is no template 'sofa'"},
      {"template: needy", "needs with: {size"},
      {"with: {sise: 1}", "nothing here has a parameter 'sise'"},
      {"at: [1]", "expected 3 numbers"},
  };
  // One announcement serves the whole loop, because each case puts its mistake on the third line
  // of the same file.
  ExpectError("bad.scene.yaml:3: ");
  for (const auto& [line, message] : kCases) {
    const size_t before = Recorded("log").size();
    NodeBuilder().Check(Data::FromYaml(fmt::format("- node: Bare\n- node: A\n  {}", line), "bad.scene.yaml"));
    // Exactly one new entry is required, so a mistake may neither pass in silence nor cause
    // follow-up messages, and back() is sure to be the entry of this case.
    ASSERT_EQ(Recorded("log").size(), before + 1) << line;
    EXPECT_THAT(Recorded("log").back(), HasSubstr(message));
  }
  ExpectError("there is no node '/A/Seat' to change");
  NodeBuilder().Check(Data::FromYaml("[{node: A}, {node: /A/Seat, Probe: {}}]"));
  ExpectError("contains itself");
  NodeBuilder().Check(Data::FromYaml("[{template: loop}]"));
  // Text that is not valid YAML never reaches the builder. It throws while it is being read, and
  // the message still names the file.
  EXPECT_THAT([] { Data::FromYaml("a: 1\nb: [", "x.yaml"); }, testing::ThrowsMessage<DataError>(HasSubstr("x.yaml:")));
}

struct Pet {
  std::string name;
  Mood mood = Mood::Wild;
  // RECORD names the members that go into the JSON, in the order in which they are written.
  RECORD(name, mood);
};

struct Home {
  int64_t ticks = 0;
  float _size = 0.1f;
  Vec2 door;
  std::vector<Pet> pets;
  RECORD(ticks, _size, door, pets);
};

TEST(RecordJson, IsCompactOrderedAndExact) {
  // The tick count is larger than 2^53, so passing it through a double would change its last
  // digits. The name holds quotes, a backslash and Cyrillic letters to test the escaping.
  const Home home{.ticks = 638999999999999999, .door = {1.5f, 2}, .pets = {{"\"Мурка\"\\"}}};
  const std::string json = ToJson(home);
  EXPECT_EQ(
      json,
      R"({"ticks":638999999999999999,"_size":0.1,"door":{"x":1.5,"y":2.0},"pets":[{"name":"\"Мурка\"\\","mood":5}]})");
  // Reading the text back and writing it again must give the same text, so no member is lost or
  // rounded on the way.
  EXPECT_EQ(ToJson(FromJson<Home>(json)), json);
}

TEST(RecordJson, KeepsDefaultsForMissingMembersAndRejectsJunk) {
  // The null name is accepted, the missing mood keeps the Wild of its declaration, and the unknown
  // member is ignored.
  const Home home = FromJson<Home>(R"({"pets":[{"name":null}],"stranger":1})");
  EXPECT_EQ(home._size, 0.1f);
  EXPECT_EQ(home.pets.at(0).mood, Mood::Wild);
  // The junk is a text cut short, a number in place of a list, a bare number in place of an
  // object, and 100000 open brackets, which must end in an error and not exhaust the stack.
  for (const std::string& junk :
       {std::string(R"({"pets":[)"), std::string(R"({"pets":3})"), std::string("7"), std::string(100000, '[')}) {
    EXPECT_THROW(FromJson<Home>(junk), DataError);
  }
}

}  // namespace
}  // namespace probes
