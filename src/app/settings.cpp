// The table of everything that can be set by name.
#include "app/settings.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <stdexcept>
#include <tuple>
#include <variant>

#include "definitions/constants.h"
#include "shell/dev/jx_debug.h"
#include "shell/options.h"
#include "shell/settings.h"

namespace {

// A game that runs faster than this spends its frames on catching up with its physics.
constexpr float kMaxTimeScale = 100;

using Target = std::variant<bool*, bool JxDebug::*, float JxDebug::*, int Settings::*, std::string Settings::*>;

// The type held in `target` decides how the text is read: std::visit picks the call operator of
// Assignment that takes it. Globals are held by plain address, while Settings and JxDebug are held
// as pointers to members, so that the object is looked up only when a value is applied.
struct Row {
  std::string_view name;
  Target target;
};

// Names are matched exactly, including upper and lower case. The search stops at the first match,
// so a second row with the same name would never be reached.
constexpr auto kRows = std::to_array<Row>({
    {"screenshotFolder", &Settings::screenshotFolder},
    {"cornerTaps", &Settings::cornerTaps},
    {"adApplicationId", &Settings::adApplicationId},
    {"adInterstitialId", &Settings::adInterstitialId},
    {"adRewardedId", &Settings::adRewardedId},
    {"suggestionAddress", &Settings::suggestionAddress},

    {"jx_ads", &G::jx_ads},
    {"jx_twoEnemiesForDemo", &G::jx_twoEnemiesForDemo},
    {"jx_deadlyHumans", &G::jx_deadlyHumans},
    {"jx_starcurrency", &G::jx_starcurrency},

    {"timescale", &JxDebug::timescale},
    {"newsave", &JxDebug::newsave},
    {"customsave", &JxDebug::customsave},
    {"skipTitle", &JxDebug::skipTitle},
    {"dumpGunData", &JxDebug::dumpGunData},
    {"keyboardControls", &JxDebug::keyboardControls},
    {"mouseInput", &JxDebug::mouseInput},
    {"skipRunInto", &JxDebug::skipRunInto},
    {"godmode", &JxDebug::godmode},
    {"fastquests", &JxDebug::fastquests},
    {"fastrun", &JxDebug::fastrun},
    {"instagib", &JxDebug::instagib},
    {"allmissions", &JxDebug::allmissions},
    {"spawnZombies", &JxDebug::spawnZombies},
    {"unlockCam", &JxDebug::unlockCam},
    {"hatOffset", &JxDebug::hatOffset},
    {"hatOffsetX", &JxDebug::hatOffsetX},
    {"hatOffsetY", &JxDebug::hatOffsetY},

    {"unlockEverything", &JxDebug::unlockEverything},
    {"questWin", &JxDebug::questWin},
    {"giveCoins", &JxDebug::giveCoins},
    {"giveStars", &JxDebug::giveStars},
    {"screenshot", &JxDebug::screenshot},
    {"temp", &JxDebug::temp},
    {"temp2", &JxDebug::temp2},
    {"temp3", &JxDebug::temp3},
    {"temp4", &JxDebug::temp4},
    {"beginQuest", &JxDebug::beginQuest},
    {"dumpAnims", &JxDebug::dumpAnims},
    {"dumpGunDamagesAndData", &JxDebug::dumpGunDamagesAndData},
    {"switchWeapon", &JxDebug::switchWeapon},
    {"printLatestSequence", &JxDebug::printLatestSequence},
    {"hurtHumans", &JxDebug::hurtHumans},
    {"killPlayer", &JxDebug::killPlayer},
    {"killHumansNotPlayer", &JxDebug::killHumansNotPlayer},
});

// One NAME=VALUE. Each call operator checks the value, and stores it if the owner of that kind of target is there.
class Assignment {
 public:
  // Keeps views into `text` rather than copies, so the text must outlive the object. ApplySetting
  // and CheckSetting build and run it within one expression.
  Assignment(std::string_view text, bool store) : store_(store) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) throw std::invalid_argument(fmt::format("\"{}\" is not NAME=VALUE", text));
    name_ = text.substr(0, equals);
    // Only the first equals sign splits the text: "a=b=c" gives the name "a" and the value "b=c".
    // The value may be empty, which a text setting accepts and a switch or number refuses.
    value_ = text.substr(equals + 1);
  }

  // Checking and applying share this path, so they accept the same names and values. An unknown
  // name throws before anything is stored.
  void Run() const {
    const auto row = std::ranges::find(kRows, name_, &Row::name);
    if (row == kRows.end()) throw std::invalid_argument(fmt::format("there is no setting \"{}\"", name_));
    std::visit(*this, row->target);
  }

  // The value is parsed as an argument, before Store is entered, so a bad one throws even when
  // nothing would be stored.
  void operator()(bool* flag) const { Store(flag, AsSwitch()); }
  void operator()(bool JxDebug::*field) const { Store(OnBoard(field), AsSwitch()); }
  void operator()(int Settings::*field) const { Store(&(Settings::Current().*field), AsNumber<int>("a whole number")); }
  void operator()(std::string Settings::*field) const { Store(&(Settings::Current().*field), std::string(value_)); }

  void operator()(float JxDebug::*field) const {
    const auto number = AsNumber<float>("a number");
    // Only the time scale has a range: 0 and 100 are taken, -1 and 100.5 are refused. Comparing
    // the member pointers tells this row from the other float rows.
    if (field == &JxDebug::timescale && (number < 0 || number > kMaxTimeScale)) {
      Reject(fmt::format("a number from 0 to {}", kMaxTimeScale));
    }
    Store(OnBoard(field), number);
  }

 private:
  template <class T>
  static T* OnBoard(T JxDebug::*field) {
    // Null while there is no board, which Store takes as a reason to drop the value.
    return JxDebug::instance ? &(*JxDebug::instance.*field) : nullptr;
  }

  template <class T>
  void Store(T* place, T value) const {
    // The one place that writes to a target, and so the one that keeps CheckSetting free of
    // effects.
    if (store_ && place) *place = std::move(value);
  }

  // The words are compared as they stand, so "True" or "yes" is refused.
  bool AsSwitch() const {
    if (value_ == "true" || value_ == "on" || value_ == "1") return true;
    if (value_ == "false" || value_ == "off" || value_ == "0") return false;
    Reject("true or false");
  }

  template <class Number>
  Number AsNumber(std::string_view kind) const {
    Number number{};
    const char* end = value_.data() + value_.size();
    const auto [stop, error] = std::from_chars(value_.data(), end, number);
    // The whole value must be used up, so "5x" fails, as does a number too large for its type. The
    // last test is for floats, because from_chars reads "inf" and "nan" without an error.
    if (error != std::errc() || stop != end || !std::isfinite(number)) Reject(kind);
    return number;
  }

  // Being marked as never returning lets AsSwitch end with this call and no return value. A
  // message reads like: cornerTaps takes a whole number, not "x".
  [[noreturn]] void Reject(std::string_view kind) const {
    throw std::invalid_argument(fmt::format("{} takes {}, not \"{}\"", name_, kind, value_));
  }

  std::string_view name_;
  std::string_view value_;
  bool store_;
};

}  // namespace

// Applying the same text twice leaves the same result, which StartGame relies on when it goes
// through its list before and after loading the scene.
void ApplySetting(std::string_view assignment) { Assignment(assignment, true).Run(); }

void CheckSetting(std::string_view assignment) { Assignment(assignment, false).Run(); }

// Must run before the first ApplySetting of the process, because the values it restores are those
// it finds on its first call.
void ResetSettings() {
  // The tuple holds copies, made once. The tie below matches them by position, so a new switch
  // must go into both lists at the same place; since all are bools, a swap would compile.
  static const std::tuple asBuilt{G::jx_ads, G::jx_twoEnemiesForDemo, G::jx_deadlyHumans, G::jx_starcurrency};
  std::tie(G::jx_ads, G::jx_twoEnemiesForDemo, G::jx_deadlyHumans, G::jx_starcurrency) = asBuilt;
  Settings::Current() = {};
  Options::activatedDevOptions = false;
}
