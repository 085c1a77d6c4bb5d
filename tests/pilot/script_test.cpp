// The pilot's line protocol.
#include "pilot/script.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/game_test.h"

namespace {

using Json = nlohmann::json;

// Feeds command scripts to RunScript and reads its output back as one JSON value per line. The
// tests pick single answers by position, or find an object by name in the answer to `look`. Every
// call of Answers plays its script from the beginning, so a test that needs a later state repeats
// the commands that lead there.
class ScriptTest : public GameTest {
 protected:
  // The flag is the result expected of RunScript: true if it took each line, false if it refused
  // one.
  std::vector<Json> Answers(const std::string& script, bool allTaken = true) {
    std::istringstream commands(script);
    std::stringstream lines;
    EXPECT_EQ(RunScript({.dataFolder = data.Path()}, commands, lines), allTaken);
    std::vector<Json> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    return answers;
  }
};

// Null for an object that the answer to `look` does not list.
Json Seen(const Json& look, const std::string& name) {
  for (const Json& object : look["objects"]) {
    if (object["name"] == name) return object;
  }
  return {};
}

TEST_F(ScriptTest, AFingerPushesTheStickAtThePixelThatLookGives) {
  const std::string intoTown = "set skipTitle true\nset skipRunInto true\nset customsave true\nstep 150\nlook\n";
  const Json before = Answers(intoTown).back();
  // 150 steps at 60 a second make 2.5 seconds.
  EXPECT_NEAR(before["time"], 2.5, 1e-3);
  EXPECT_EQ(before["errors"], 0);
  EXPECT_TRUE(Seen(before, "city1").is_null());
  const Json stick = Seen(before, "joystick");
  EXPECT_EQ(stick["layer"], 10);
  EXPECT_EQ(stick["components"][1], "Joystick");

  const float x = stick["pixel"][0];
  const float y = stick["pixel"][1];
  // Finger 3 goes down on the stick, then slides 100 pixels right at the same height. The step in
  // between gives the press a frame of its own.
  const std::string push = fmt::format("down 3 {0} {2}\nstep 1\nmove 3 {1} {2}\nstep 30\n", x, x + 100, y);
  const Json after = Answers(intoTown + push + "up 3\nstep 2\nlook").back();
  EXPECT_GT(Seen(after, "Player")["world"][0], Seen(before, "Player")["world"][0].get<float>() + 0.5f);
  // With the finger lifted, the knob must be back at the middle of the stick.
  EXPECT_EQ(Seen(after, "knob")["pixel"], stick["pixel"]);
}

TEST_F(ScriptTest, FindsResourcesAndWritesPictures) {
  const std::filesystem::path picture = data.Path() / "a picture.png";
  const auto answers = Answers("exists PREFABS/Title\r\n\nexists ui/coin\nexists ui/nothing\nshot " + picture.string());
  // Three `exists` and one `shot`: the blank line gets no answer, the carriage return is dropped,
  // and the spaces in the picture's path do not split it.
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0]["exists"], true);
  EXPECT_EQ(answers[1]["exists"], true);
  EXPECT_EQ(answers[2]["exists"], false);
  EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(ScriptTest, ABadLineIsRefusedAndTheScriptGoesOn) {
  for (const std::string bad : {"dance", "step", "step -1", "step 1.5", "down 0 1", "up x", "set nosuch 1", "shot /"}) {
    const auto answers = Answers(bad + "\nlook", false);
    EXPECT_EQ(answers.at(0).at("ok"), false) << bad;
    // Time still at 0 shows that a refused line has no partial effect; "step 1.5" does not run
    // even one step.
    EXPECT_EQ(answers.at(1).at("time"), 0) << bad;
  }
}

}  // namespace
