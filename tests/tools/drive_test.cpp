/*
 * Runs the game as a child process and checks the driver, which reads one JSON command per line
 * and answers each with a line of JSON. Most checks use a Player, which sends commands and reads
 * the answers; those about exit codes and signals start the process directly. Many play in a small
 * scene written into the test's own folder and handed over as extra content. Game time moves on by
 * what the commands ask for, which is why exact times and frame counts can be expected.
 */
#include <csignal>
#include <fstream>

#include "engine/formats/files.h"
#include "engine/render/texture.h"
#include "support/child_process.h"
#include "support/player.h"
#include "support/support.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// At 1280x720 a unit is 72 pixels.
constexpr std::string_view kYard = R"(
- {node: Camera, at: [0, 0, -10], Camera: {background: "#ff0000"}}
- node: Toys
  children:
    - {node: Ball 1, at: [1, 2], Sprite: {order: 1}}
    - {node: Ball 2, at: [100, 0], Sprite: {order: 2}}
    - {node: Ball 3, active: false, Sprite: {order: 2}}
)";

// The options that give the game one more scene, "Yard".
std::vector<std::string> WithYard(std::string_view yaml) {
  const std::filesystem::path folder = TestFolder() / "content";
  create_directories(folder);
  // The file name is given along with the text so that errors in the scene can say where they are,
  // as the check for broken content expects.
  Catalog::WriteIndex(folder, std::array{ContentEntry("scene", "Yard", Data::FromYaml(yaml, "Yard.scene.yaml"))});
  return {"--content", folder};
}

PlayOptions InYard(std::string_view yaml = kYard) { return {.scene = "Yard", .arguments = WithYard(yaml)}; }

TEST(Driver, BadOptionsGiveExitCode2) {
  // Covers options that are unknown, malformed, out of range or without their value, and names of
  // a scene and a file that do not exist.
  const std::vector<std::string> cases[] = {{"--nonsense"},         {"--size", "0x5"},
                                            {"--size", "wide"},     {"--platform", "vr"},
                                            {"--fps", "0"},         {"--date", "2026-13-01"},
                                            {"--set", "key"},       {"--seed"},
                                            {"--scene", "Nowhere"}, {"--set-text", "key=/nowhere"}};
  for (const auto& arguments : cases) EXPECT_EQ(ChildProcess("clubtown-drive", arguments).Finish(), 2) << arguments[0];
  // The seed belongs to the driver: the game itself refuses the option with the same code.
  EXPECT_EQ(ChildProcess("clubtown", {"--seed", "1"}).Finish(), 2);
  EXPECT_EQ(ChildProcess("clubtown", {"--version"}).Finish(), 0);
}

// The film player plays only what a button asks of it: asked for by its name, the driver goes in through the menu's,
// whose film then plays and leads back to the menu.
TEST(Driver, OpensTheFilmPlayerByItsNameThroughItsDoor) {
  Player player({.scene = "VideoPlayer"});
  player.Wait(2);
  EXPECT_EQ(player.Scene(), "VideoPlayer");
  EXPECT_THAT(player.EventNames("scene"), ElementsAre("InitScene", "MainMenu", "VideoPlayer"));
  player.Tap("Skip");
  player.Until("MainMenu");
}

TEST(Driver, ABadLineIsRefusedAndTheRunGoesOn) {
  Player player;
  // The lines go from no JSON at all, through unknown and missing fields, to values of the wrong
  // kind. The last asks for a picture beneath /dev/null, which is not a folder, so the file cannot
  // be made.
  for (const char* line :
       {"", "wait", "[]", "{}", R"({"do":"dance"})", R"({"do":"wait"})", R"({"do":"wait","seconds":-1})",
        R"({"do":"wait","seconds":"1"})", R"({"do":"tap","at":[1]})", R"({"do":"tap","at":"Nothing"})",
        R"({"do":"touch","phase":"hover","at":[1,1]})", R"({"do":"key","key":"Any"})", R"({"do":"find"})",
        R"({"do":"shot","file":"/dev/null/picture.png"})"}) {
    const Data answer = player.Send(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_NE(answer["error"].Text(), "") << line;
  }
  // Refused commands must not move the game's clock.
  EXPECT_EQ(player.Time(), 0);
  // A wait that runs out is also refused, but its half second has been played, so one more second
  // makes 1.5.
  EXPECT_EQ(player.Send(R"({"do":"until","scene":"Nowhere","timeout":0.5})")["ok"], false);
  player.Wait(1);
  EXPECT_EQ(player.Time(), 1.5);
}

TEST(Driver, FindsNodesByClassAndQuery) {
  Player player(InYard());
  // A base class finds its subclasses, and Ball 3 is left out because it is inactive. Numbers
  // after # count from 0 among the matches, so #1 is Ball 2 and #2 finds nothing. Conditions can
  // be chained, and a path has to match whole names: "oys/Ball 1" does not find Toys.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"Drawable:path=Toys", {"Toys/Ball 1", "Toys/Ball 2"}},
      {"engine::Sprite#1", {"Toys/Ball 2"}},
      {"engine::Sprite:order=2", {"Toys/Ball 2"}},
      {"Toys/Ball*:order=1:path=Toys#0", {"Toys/Ball 1"}},
      {"oys/Ball 1", {}},
      {"Sprite#2", {}},
  };
  for (const auto& [query, paths] : cases) {
    std::vector<std::string> found;
    for (const SeenNode& node : player.FindAll(query)) found.push_back(node.path);
    EXPECT_EQ(found, paths) << query;
  }
  EXPECT_EQ(player.Do("find", {{"component", "Sprite"}, {"inactive", true}})["nodes"].Items().size(), 3);

  const SeenNode ball = player.LookAgain(player.Find("Ball 1"));
  EXPECT_THAT(ball.components, ElementsAre("engine::Sprite"));
  // The ball at (1, 2) is 72 pixels right of the middle and 144 above it. Screen y grows
  // downwards, hence the minus.
  EXPECT_LT(glm::distance(ball.screen, Vec2(640 + 72, 360 - 144)), 0.01f);
  EXPECT_TRUE(ball.visible);
  // At x = 100 the ball is far outside the picture. The search above still lists it, but it does
  // not count as seen, and a tap on it is refused with the reason.
  EXPECT_FALSE(player.Sees("Ball 2"));
  EXPECT_THAT(player.Send(R"({"do":"tap","at":"Ball 2"})")["error"].Text(), HasSubstr("off screen"));
  EXPECT_THAT(player.Send(R"({"do":"tap","at":"Ball 3"})")["error"].Text(), HasSubstr("inactive"));
}

TEST(Driver, TouchesCollidersAndWidgetsWhereItSaysTheyAre) {
  Player player(InYard(R"(
- {node: Camera, at: [0, 0, -10], Camera: {}}
- {node: Ball, at: [-3, 0], CircleCollider: {offset: [0, 2]}, FingerRelay: {}}
- {node: Basket, at: [3, -2], BoxCollider: {}, FingerRelay: {dropped: $Basket.Deactivate}}
- node: Canvas
  Canvas: {}
  children:
    - node: Name
      UiRect: {anchor: top_left, at: [200, -60], size: [300, 80]}
      TextField: {label: ./Text}
      children: [{node: Text, Label: {}}]
    - {node: Volume, UiRect: {anchor: bottom, at: [0, 60], size: [400, 40]}, Slider: {}}
)"));
  // The ball's collider sits 2 units above its node, so the drag works only if the driver aims at
  // the collider and not at the node's own place.
  player.Drag("Ball", "Basket");
  EXPECT_FALSE(player.Sees("Basket"));

  player.Tap("TextField");
  player.Type("Маша!");
  // Takes away the exclamation mark and must leave the Cyrillic letters whole.
  player.PressKey("Backspace");
  EXPECT_EQ(player.Find("Name/Text").text, "Маша");

  // The slider is 400 wide around x = 640, so its right end is at 840. The stroke goes on to 1200,
  // and the value must stop at 1.
  player.Stroke({"Volume", {1200, 660}});
  EXPECT_EQ(player.Find("Slider")["_value"].Float(), 1);
}

// Each stands alone in a quarter of the screen, placed, turned and scaled: the box that the driver gives is the one
// around the pixels that it drew.
TEST(Driver, GivesTheBoundsOfWhatEachThingDrawsAsTheScreenShowsThem) {
  Player player(InYard(R"(
- {node: Camera, at: [0, 0, -10], Camera: {background: "#000000"}}
- {node: Line, at: [-4.5, 2], scale: 1.5, Line: {points: [[-1.5, 0], [1, 1]], width: 0.3, color: "#ffffff"}}
- node: Mesh
  at: [4, 1.5]
  rotation: 30
  scale: [1.5, 1]
  Mesh: {geometry: {points: [[0, 0], [2, 0], [0, 2]], triangles: [0, 1, 2]}, color: "#ffffff"}
- {node: Sprite, at: [-4.5, -2.5], rotation: -20, scale: 0.8, Sprite: {picture: town/art/square, size: [4, 2.5]}}
- node: Canvas
  Canvas: {}
  children:
    - {node: Panel, at: [0, 0], scale: 1.5, UiRect: {anchor: bottom_right, at: [-320, 160], size: [160, 90]},
       Image: {color: "#ffffff"}}
)"));
  player.Shot(TestFolder() / "bounds.png");
  const Asset<Texture> picture = Texture::Decode(ReadFile(TestFolder() / "bounds.png").value());
  const IVec2 size = picture->Size(), half = size / 2;
  // What was drawn in a quarter, in pixels from the top left.
  const auto drawn_in = [&](IVec2 corner) {
    std::optional<Rect> drawn;
    // Scans one quarter only, so the other things on the screen cannot widen the box.
    for (int y = corner.y; y < corner.y + half.y; ++y) {
      for (int x = corner.x; x < corner.x + half.x; ++x) {
        // Texture rows count from the bottom and the driver's bounds from the top, so y is turned
        // over.
        const Color pixel = picture->At({x, size.y - 1 - y});
        // The background is black, and the threshold also drops the faintest pixels of smoothed
        // edges.
        if (pixel.r + pixel.g + pixel.b < 0.3f) continue;
        // A pixel covers a whole unit square. Using only its corner would make the box one pixel
        // too small on the right and at the bottom.
        const Rect here{Vec2(x, y), Vec2(x + 1, y + 1)};
        drawn = drawn ? drawn->Including(here.min).Including(here.max) : here;
      }
    }
    return drawn;
  };
  constexpr float kEdge = 2;  // pixels that the smoothing of edges may add or take away
  // Each corner is the top left of the quarter in which the scene places that thing: the line at
  // (-4.5, 2) is in the upper left, the panel in the lower right.
  for (const auto& [query, corner] : {std::pair("Line", IVec2(0, 0)), std::pair("Mesh", IVec2(half.x, 0)),
                                      std::pair("Sprite", IVec2(0, half.y)), std::pair("Panel", half)}) {
    const std::optional<Rect> drawn = drawn_in(corner), bounds = player.Find(query).bounds;
    ASSERT_TRUE(drawn) << query << " draws nothing";
    ASSERT_TRUE(bounds) << query << " has no bounds";
    for (const auto& [seen, told] : {std::pair(drawn->min, bounds->min), std::pair(drawn->max, bounds->max)}) {
      EXPECT_NEAR(seen.x, told.x, kEdge) << query;
      EXPECT_NEAR(seen.y, told.y, kEdge) << query;
    }
  }
}

// Flung up and falling, particles are bounded where they are drawn now, not where any of them might yet get to.
TEST(Driver, GivesTheBoundsOfParticlesWhereTheyFlyNow) {
  Player player(InYard(R"(
- {node: Camera, at: [0, 0, -10], Camera: {background: "#000000"}}
- node: Sparks
  at: [1, -1]
  Particles: {picture: town/art/square, color: "#ffffff", starts_itself: true, burst: 12, speed: [2, 4], spread: 120,
              gravity: 4, drag: 0.5, lifetime: 6, size: 0.4}
)"));
  // The waits add up, so the second picture is taken 1 second in. The lifetime of 6 keeps the
  // particles from running out before that.
  for (const double seconds : {0.3, 0.7}) {
    player.Wait(seconds);
    player.Shot(TestFolder() / "sparks.png");
    const Asset<Texture> picture = Texture::Decode(ReadFile(TestFolder() / "sparks.png").value());
    std::optional<Rect> drawn;
    for (int y = 0; y < picture->Size().y; ++y) {
      for (int x = 0; x < picture->Size().x; ++x) {
        const Color pixel = picture->At({x, picture->Size().y - 1 - y});
        if (pixel.r + pixel.g + pixel.b < 0.3f) continue;
        drawn =
            drawn ? drawn->Including(Vec2(x, y)).Including(Vec2(x + 1, y + 1)) : Rect{Vec2(x, y), Vec2(x + 1, y + 1)};
      }
    }
    // Asked for right after the picture with no wait between, so both describe the same moment of
    // flight.
    const std::optional<Rect> bounds = player.Find("Sparks").bounds;
    ASSERT_TRUE(drawn && bounds);
    constexpr float kCorners = 12;  // pixels that a square's corners might reach past it, were it turned
    for (const auto& [seen, told] : {std::pair(drawn->min, bounds->min), std::pair(drawn->max, bounds->max)}) {
      EXPECT_NEAR(seen.x, told.x, kCorners) << "after " << seconds << " s";
      EXPECT_NEAR(seen.y, told.y, kCorners) << "after " << seconds << " s";
    }
  }
}

TEST(Driver, ShowsTheScreenAndItsFigures) {
  Player player(InYard());
  player.Shot(TestFolder() / "yard.png");
  const Asset<Texture> picture = Texture::Decode(ReadFile(TestFolder() / "yard.png").value());
  EXPECT_EQ(picture->Size(), IVec2(1280, 720));
  // The corner is empty yard, so it shows the camera's red background.
  EXPECT_EQ(picture->At({5, 5}), Color::Hex(0xff0000));

  const Data figures = player.Do("stats");
  EXPECT_GT(figures["load_ms"].Float(), 0);
  EXPECT_GE(figures["load_frame_ms"].Float(), figures["load_ms"].Float());  // the frame holds the load
  const Data& processor = figures["load_frame_cpu_ms"];
  EXPECT_GT(processor["main"].Float(), 0);
  EXPECT_GE(processor["all"].Float(), processor["main"].Float());  // the main thread is one of all
  EXPECT_GE(figures["peak_rss_mb"].Float(), figures["rss_mb"].Float());
  player.Wait(0.5);
  // Half a second at 60 frames a second. The count starts again with each request for figures, as
  // the 0 after the pause shows.
  EXPECT_EQ(player.Do("stats")["frames"], 30);
  player.Pause();
  player.Wait(0.5);
  // While paused, a wait is still accepted but plays no frames.
  EXPECT_EQ(player.Do("stats")["frames"], 0);
}

// Each frame's time and the textures that it made, which a frame that nobody draws does not make.
TEST(Driver, TellsWhatEachFrameMade) {
  // The same play is run with and without drawing; only the drawn one may report frame times above
  // zero or new textures.
  for (const bool drawn : {true, false}) {
    Player player(
        {.scene = "MainMenu", .arguments = drawn ? std::vector<std::string>{"--draw"} : std::vector<std::string>{}});
    player.Tap("Menu/Play");
    const Data answer = player.Do("frames", {{"seconds", 1.5}});
    // 1.5 seconds at 60 frames a second, one entry for each frame whether or not it was drawn.
    ASSERT_EQ(answer["frames"].Items().size(), 90u);
    std::vector<std::string> made;
    for (const Data& frame : answer["frames"].Items()) {
      EXPECT_EQ(frame["ms"].Float() > 0, drawn);
      for (const Data& texture : frame["textures"].Items()) {
        EXPECT_GT(texture["mb"].Float(), 0) << texture.ToJson();
        EXPECT_GE(texture["layers"].Int(), 1) << texture.ToJson();
        // Joins the reason and the page into one text, so the check below can look for both at
        // once.
        made.push_back(texture["why"].Text() + " " + texture["page"].Text());
      }
    }
    if (drawn) {
      EXPECT_THAT(made, Contains(HasSubstr("first town/art"))) << "the map's own pages, as it first shows them";
    } else {
      EXPECT_THAT(made, IsEmpty());
    }
  }
}

TEST(Driver, ListsClassesThatStandInContentThroughASubclassOrAreMadeByCode) {
  Player player(InYard());
  const Data answer = player.Do("classes");
  std::map<std::string, std::pair<bool, bool>> classes;
  std::set<std::string> made;
  for (const Data& entry : answer["classes"].Items()) {
    classes[entry["name"].Text()] = {entry["used"].Bool(), entry["base"].Bool()};
    if (entry["made"].Bool()) made.insert(entry["name"].Text());
  }
  EXPECT_EQ(classes.at("engine::Sprite"), std::pair(true, false));
  // The yard has no box collider, so this entry shows that the list covers the rest of the content
  // and not just the loaded scene.
  EXPECT_EQ(classes.at("engine::BoxCollider"), std::pair(true, false));
  // Drawable stands in content only through subclasses such as Sprite, so it is listed as a base
  // and not as used.
  EXPECT_EQ(classes.at("engine::Drawable"), std::pair(false, true));
  EXPECT_EQ(classes.at("engine::Collider"), std::pair(false, true));
  EXPECT_FALSE(classes.contains("engine::Component"));
  // Code makes the queue of next-frame calls at the start, though no content carries it.
  EXPECT_EQ(classes.at("QEL::NextFrameCall"), std::pair(false, false));
  EXPECT_TRUE(made.contains("QEL::NextFrameCall"));
  EXPECT_TRUE(made.contains("engine::Sprite"));
  EXPECT_FALSE(made.contains("engine::Drawable"));
}

TEST(Driver, PlayIsTheSameWhetherOrNotItIsDrawn) {
  const auto play = [](std::string folder, std::vector<std::string> arguments) {
    // Both runs get the same size, so nothing but the drawing differs between them.
    arguments.insert(arguments.end(), {"--size", "320x180"});
    // Each run has its own data folder, so the second does not start from what the first one
    // saved.
    Player player({.scene = "MainMenu", .arguments = arguments, .data_folder = folder});
    player.Tap("Menu/Play");
    player.Until("Map");
    player.Wait(1);
    // The whole node tree and the order of sounds are compared, so a step of the game that
    // happened only in a drawn frame would show up here.
    return std::pair(player.Do("tree").ToJson(), player.EventNames("sound"));
  };
  EXPECT_EQ(play("unseen", {}), play("drawn", {"--draw"}));
}

TEST(Driver, SettingsKeepTheirKindsAndOutliveAKill) {
  // The texts are chosen to be mistaken easily: one has an equals sign and a space of its own, the
  // other looks like a number, but too large a one for a double to hold to the last digit.
  Player player({.settings = {{"whole", 5}, {"half", 0.5}, {"text", "a=b c"}, {"stamp", "639000000000000001"}}});
  // A killed process gets no chance to write anything on its way out, so the settings must already
  // be on disk.
  player.Kill();
  player.Restart();
  // The number 5 has to come back as a whole number and not as 5.0.
  EXPECT_TRUE(player.Setting("whole").IsInteger());
  EXPECT_EQ(player.Setting("half"), 0.5);
  EXPECT_EQ(player.Setting("text"), "a=b c");
  EXPECT_EQ(player.Setting("stamp"), "639000000000000001");

  // A text longer than a command line takes comes from a file, as it stands.
  const std::string long_text = std::string(300'000, 'x') + "\n42";
  std::ofstream(TestFolder() / "long.txt", std::ios::binary) << long_text;
  player.Restart({.arguments = {"--set-text", fmt::format("long={}", (TestFolder() / "long.txt").string())}});
  EXPECT_EQ(player.Setting("long"), long_text);

  // The player above is still running on this folder, so another process may not use it and ends
  // with code 1.
  EXPECT_EQ(ChildProcess("clubtown-drive", {"--data-dir", TestFolder() / "player"}).Finish(), 1) << "a second copy";
}

TEST(Driver, EndOfInputAndSigtermQuitInOrder) {
  // With no commands the input ends at once, which is an orderly end and not an error.
  EXPECT_EQ(ChildProcess("clubtown-drive", {}).Finish(), 0);

  ChildProcess game("clubtown-drive", {});
  game.WriteLine(R"({"do":"wait","seconds":0})");
  // Waiting for this answer makes sure that the game is up and reading commands before the signal
  // is sent.
  EXPECT_EQ(game.ReadLine(), R"({"ok":true,"time":0.0,"scene":"InitScene"})");
  game.Signal(SIGTERM);
  // The output ends without another line, and the exit code below is 0 instead of a death by
  // signal.
  EXPECT_EQ(game.ReadLine(), std::nullopt);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(Driver, BrokenContentIsAnErrorWithFileAndLine) {
  // The unknown key colour stands on the second line of the text, which is the line the error has
  // to name.
  PlayOptions options = InYard("- node: Fine\n- {node: Toy, Sprite: {colour: red}}");
  options.scene.clear();
  options.arguments.insert(options.arguments.end(), {"--scene", "Yard"});
  Player player(options);
  player.ExpectError("Yard.scene.yaml:2");
  // When played, the broken scene is reported and still opens; with --validate the same content
  // makes the process end with code 1.
  player.Until("Yard");

  options.arguments.push_back("--validate");
  EXPECT_EQ(ChildProcess("clubtown-drive", options.arguments).Finish(), 1);
}

}  // namespace
