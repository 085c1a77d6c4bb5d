// Fills the markers in the texts that describe hats, perks and missions.
#include <fmt/core.h>

#include "definitions/catalogue.h"
#include "engine/platform/system.h"
#include "toolkit/text_markers.h"

namespace G {
namespace {

// Turns description texts with markers into what the player reads. Each Desc works out its row's
// numbers, puts them in place of the markers, and for hats and perks passes the result through
// Shouted.
constexpr int kHatDecimals = 1;

std::string Number(float value, int decimals) {
  return ReplaceAll(fmt::format("{:.{}f}", value, decimals), ".", System::DecimalSeparator());
}

// With a lambda of 0.5 and one decimal, "[lambda%]" becomes "50.0%" and "[lambda]" becomes "0.5".
std::string WithLambda(std::string_view text, float lambda, int decimals) {
  const std::string filled = ReplaceAll(text, "[lambda%]", Number(lambda * 100, decimals) + "%");
  return ReplaceAll(filled, "[lambda]", Number(lambda, decimals));
}

std::string WithIota(std::string_view text, int iota) { return ReplaceAll(text, "[iota]", std::to_string(iota)); }

// The plural goes first; the other way round, "zombies" would end up as "ZOMBIEs".
std::string Shouted(const std::string& text) {
  return zombiesAllCaps ? ReplaceAll(ReplaceAll(text, "zombies", "ZOMBIES"), "zombie", "ZOMBIE") : text;
}

}  // namespace

std::string HatType::Desc() const { return Shouted(WithIota(WithLambda(desc, Lambda(), kHatDecimals), Iota())); }

std::string PerkType::Desc(int rank) const {
  if (desc.empty()) return "(no desc)";
  std::string text = WithLambda(desc, CalcLambda(rank), ndecimals);
  if (text.find("[iota]") != std::string::npos) {
    const int iota = CalcIota(rank);
    // The count is filled in first, then the <...|...> wording is settled by whether it is exactly
    // 1.
    text = ExtractReplace(WithIota(text, iota), "<", "|", ">", iota == 1);
  }
  return Shouted(text);
}

std::string QuestType::Desc() const { return ReplaceAll(desc, "[ztc]", std::to_string(zombiesToKill)); }

}  // namespace G
