// How the saved state maps onto the classes and members of the save file.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <concepts>
#include <type_traits>
#include <vector>

#include "definitions/save_file.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

namespace {

using nrbf::TypeKind;

constexpr std::string_view kLibrary = "Rotwall, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kRootClass = "SaveData";

// T itself or const T, so that one list of members serves reading and writing.
template <class Given, class T>
concept Is = std::same_as<std::remove_const_t<Given>, T>;

void VisitMembers(Is<SavedState::Quest> auto& quest, auto& visitor) {
  visitor.Scalar("index", quest.index);
  visitor.Scalar("attempted", quest.attempted);
  visitor.Scalar("won", quest.won);
}

void VisitMembers(Is<SavedState::Item> auto& item, auto& visitor) {
  visitor.Scalar("index", item.index);
  visitor.Scalar("level", item.level);
}

void VisitMembers(Is<SavedState::NPC> auto& npc, auto& visitor) {
  visitor.Scalar("index", npc.index);
  visitor.Scalar("missions", npc.missions);
}

void VisitMembers(Is<SavedState::Perk> auto& perk, auto& visitor) {
  visitor.Scalar("index", perk.index);
  visitor.Scalar("lvl", perk.lvl);
  visitor.Scalar("unlocked", perk.unlocked);
}

void VisitMembers(Is<SavedState> auto& state, auto& visitor) {
  visitor.Scalar("version", state.version);
  visitor.Scalar("nsaved", state.nsaved);
  visitor.Records("quests", "SaveData+Quest", state.quests);
  visitor.Records("guns", "SaveData+Gun", state.guns);
  visitor.Records("skins", "SaveData+Skin", state.skins);
  visitor.Records("hats", "SaveData+Hat", state.hats);
  visitor.Records("npcs", "SaveData+NPC", state.npcs);
  visitor.Records("perks", "SaveData+Perk", state.perks);
  visitor.Integers("gunsEquipped", state.gunsEquipped);
  visitor.Scalar("skinIndex", state.skinIndex);
  visitor.Scalar("hatIndex", state.hatIndex);
  visitor.Scalar("starsTotal", state.starsTotal);
  visitor.Scalar("stars", state.stars);
  visitor.Scalar("coins", state.coins);
  visitor.Scalar("lootIndex", state.lootIndex);
  visitor.Scalar("playedIntro", state.playedIntro);
  visitor.Scalar("beatIntro", state.beatIntro);
  visitor.Scalar("zone", state.zone);
  visitor.Scalar("expT", state.expT);
  visitor.Scalar("lvl", state.lvl);
  visitor.Scalar("skillPoints", state.skillPoints);
  visitor.Options("bools", state.bools);
  visitor.Options("ints", state.ints);
  visitor.Options("floats", state.floats);
}

template <class T>
nrbf::Type OptionType(const char* suffix = "") {
  return {.kind = TypeKind::SystemClass, .className = nrbf::NullableTypeName(nrbf::kPrimitiveOf<T>) + suffix};
}

// Adds the layout of a class to a list, after those of the classes that it holds.
struct Describer {
  std::vector<nrbf::ClassLayout>& layouts;
  nrbf::ClassLayout layout;

  static void Describe(std::vector<nrbf::ClassLayout>& layouts, const char* className, const auto& sample) {
    Describer describer{layouts, {className, {}}};
    VisitMembers(sample, describer);
    layouts.push_back(std::move(describer.layout));
  }

  template <class T>
  void Scalar(const char* name, const T&) {
    layout.members.push_back({name, {TypeKind::Primitive, nrbf::kPrimitiveOf<T>}});
  }

  void Records(const char* name, const char* className, const auto& records) {
    layout.members.push_back({name, {.kind = TypeKind::Class, .className = std::string(className) + "[]"}});
    Describe(layouts, className, records.front());
  }

  void Integers(const char* name, std::span<const int>) {
    layout.members.push_back({name, {TypeKind::PrimitiveArray, nrbf::Primitive::Int32}});
  }

  template <class T, size_t N>
  void Options(const char* name, const std::array<std::optional<T>, N>&) {
    layout.members.push_back({name, OptionType<T>("[]")});
  }
};

const std::vector<nrbf::ClassLayout>& Layouts() {
  static const auto layouts = [] {
    std::vector<nrbf::ClassLayout> all;
    const SavedState sample;
    Describer::Describe(all, kRootClass, sample);
    return all;
  }();
  return layouts;
}

const nrbf::ClassLayout& LayoutOf(std::string_view className) {
  return *std::find_if(Layouts().begin(), Layouts().end(),
                       [&](const auto& layout) { return layout.name == className; });
}

// Writes the values of one instance.
struct Encoder {
  nrbf::Writer& writer;

  static nrbf::Writer::Body Instance(const nrbf::ClassLayout& layout, const auto& instance) {
    return [&layout, &instance](nrbf::Writer& out, nrbf::ObjectId id) {
      out.BeginInstance(id, layout);
      Encoder encoder{out};
      VisitMembers(instance, encoder);
    };
  }

  void Scalar(const char*, auto value) { writer.Bare(value); }

  void Records(const char*, const char* className, const auto& records) {
    writer.Refer([&layout = LayoutOf(className), &records](nrbf::Writer& out, nrbf::ObjectId id) {
      out.BeginArray(id, records.size(), {.kind = TypeKind::Class, .className = layout.name});
      for (const auto& record : records) out.Refer(Instance(layout, record));
    });
  }

  void Integers(const char*, std::span<const int> values) {
    writer.Refer([values](nrbf::Writer& out, nrbf::ObjectId id) { out.Int32Array(id, values); });
  }

  template <class T, size_t N>
  void Options(const char*, const std::array<std::optional<T>, N>& options) {
    writer.Refer([&options](nrbf::Writer& out, nrbf::ObjectId id) {
      out.BeginArray(id, N, OptionType<T>());
      for (const std::optional<T>& option : options) option ? out.Boxed(*option) : out.NullValue();
    });
  }
};

// Nothing for a value of another sort. A number of another width is brought within ours.
template <class T>
std::optional<T> As(const nrbf::Value& value) {
  if constexpr (std::same_as<T, bool>) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  } else if constexpr (std::same_as<T, int>) {
    if (const auto* whole = std::get_if<int64_t>(&value))
      return static_cast<int>(std::clamp<int64_t>(*whole, INT_MIN, INT_MAX));
  } else {
    if (const auto* real = std::get_if<double>(&value))
      return static_cast<float>(std::clamp<double>(*real, -FLT_MAX, FLT_MAX));
  }
  return std::nullopt;
}

// Copies what one stored instance holds, and leaves alone whatever it lacks.
struct Decoder {
  const nrbf::Graph& graph;
  const nrbf::Object& instance;

  template <class T>
  void Scalar(const char* name, T& value) {
    value = As<T>(instance.MemberNamed(name)).value_or(value);
  }

  void Records(const char* name, const char* className, auto& records) {
    ForEachElement(name, records, [&](auto& record, const nrbf::Value& stored) {
      const nrbf::Object* object = graph.Follow(stored);
      if (!object || !object->IsInstanceOf(className)) return;
      Decoder decoder{graph, *object};
      VisitMembers(record, decoder);
    });
  }

  void Integers(const char* name, std::span<int> values) {
    ForEachElement(name, values,
                   [](int& value, const nrbf::Value& stored) { value = As<int>(stored).value_or(value); });
  }

  template <class T, size_t N>
  void Options(const char* name, std::array<std::optional<T>, N>& options) {
    ForEachElement(name, options, [](std::optional<T>& option, const nrbf::Value& stored) { option = As<T>(stored); });
  }

  void ForEachElement(const char* name, auto& elements, auto copy) {
    const nrbf::Object* array = graph.Follow(instance.MemberNamed(name));
    if (!array || array->kind != nrbf::Object::Kind::Array) return;
    const int64_t count = std::min<int64_t>(array->length, std::ssize(elements));
    for (int64_t i = 0; i < count; ++i) copy(elements[static_cast<size_t>(i)], array->At(i));
  }
};

std::optional<SavedState> StateIn(const nrbf::Graph& graph) {
  const nrbf::Object& root = graph.Root();
  if (!root.IsInstanceOf(kRootClass) || As<int>(root.MemberNamed("version")) != SavedState::version0)
    return std::nullopt;

  // A new game fills whatever holes the file has.
  SavedState state = SavedState::NewGame();
  Decoder decoder{graph, root};
  VisitMembers(state, decoder);
  state.Repair();
  return state;
}

}  // namespace

std::string EncodeSave(const SavedState& state) {
  return nrbf::Writer::Write(kLibrary, Encoder::Instance(LayoutOf(kRootClass), state));
}

std::optional<SavedState> DecodeSave(std::string_view bytes) {
  try {
    return StateIn(nrbf::Read(bytes, Layouts()));
  } catch (const nrbf::FormatError&) {
    return std::nullopt;
  }
}
