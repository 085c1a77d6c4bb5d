// How the saved state maps onto the classes and members of the save file.
#include <algorithm>
#include <concepts>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "definitions/save_file.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

namespace {

using nrbf::TypeKind;

constexpr std::string_view kLibrary = "Rotwall, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kRootClass = "SaveData";

// The graph of a save takes about a megabyte. Allowing it four refuses a file built to take more, such as one array of
// millions of values, before it is read, whatever the file's size.
constexpr size_t kMostGraphMemory = 4 << 20;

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

// How well a stored value went into ours.
enum class Fit { Exact, BroughtIntoRange, Unreadable };

// The sort of value in which a graph holds each of our types.
template <class T>
using HeldAs =
    std::conditional_t<std::same_as<T, bool>, bool, std::conditional_t<std::same_as<T, int>, int64_t, double>>;

// Leaves `value` alone for a stored value of another sort. A number of another width is brought within ours; not a
// number passes as it is, for the repair to deal with.
template <class T>
Fit Put(const nrbf::Value& stored, T& value) {
  const auto* held = std::get_if<HeldAs<T>>(&stored);
  if (!held) return Fit::Unreadable;
  const HeldAs<T> low = std::numeric_limits<T>::lowest();
  const HeldAs<T> high = std::numeric_limits<T>::max();
  value = static_cast<T>(std::clamp(*held, low, high));
  return *held < low || *held > high ? Fit::BroughtIntoRange : Fit::Exact;
}

// What a load had to drop, fill in or change, in a few words for each kind of change.
class Repairs {
 public:
  void Note(std::string_view where, std::string_view member, std::string_view what) {
    std::string note = Printable(where) + (where.empty() ? "" : ".") + Printable(member) + " " + std::string(what);
    if (std::ranges::find(listed_, note) != listed_.end()) return;
    if (listed_.size() == kMostListed) {
      more_ = true;
    } else {
      listed_.push_back(std::move(note));
    }
  }

  // Takes the name as it comes, since a load that needs no repair asks this for every value.
  void Note(std::string_view where, const char* member, Fit fit) {
    if (fit != Fit::Exact) Note(where, member, fit == Fit::Unreadable ? "unreadable" : "out of range");
  }

  // Empty when nothing had to change.
  std::string Summary() const {
    std::string summary;
    for (const std::string& note : listed_) summary += (summary.empty() ? "" : ", ") + note;
    return more_ ? summary + " and more" : summary;
  }

 private:
  static constexpr size_t kMostListed = 6;
  static constexpr size_t kLongestName = 40;

  // A name from the stream, which might be of any length and hold anything, made fit for one line of the log.
  static std::string Printable(std::string_view name) {
    std::string printable(name.substr(0, kLongestName));
    std::ranges::replace_if(
        printable, [](char c) { return c < ' ' || c > '~'; }, '?');
    return name.size() > kLongestName ? printable + "..." : printable;
  }

  std::vector<std::string> listed_;
  bool more_ = false;
};

// Each class of a stream is checked once. The records of one array mostly share one.
class CheckedClasses {
 public:
  // False for a class that was checked before.
  bool Add(const nrbf::Class* type) {
    if (type == last_) return false;
    last_ = type;
    return all_.insert(type).second;
  }

 private:
  std::unordered_set<const nrbf::Class*> all_;
  const nrbf::Class* last_ = nullptr;
};

// Copies what one stored instance holds, and leaves alone whatever it lacks. Notes each member that it did not copy
// exactly, and those of the stored class that it does not know, once for each class.
struct Decoder {
  const nrbf::Graph& graph;
  const nrbf::Object& instance;
  Repairs& repairs;
  CheckedClasses& checkedClasses;
  std::string_view where = {};  // the array that holds the instance, if any

  void Begin(const nrbf::ClassLayout& layout) const {
    if (!checkedClasses.Add(instance.type.get())) return;
    // Of two members with one name, the second is dropped.
    if (instance.type->positions.size() < instance.type->bareTypes.size())
      repairs.Note(where, "a member", "named twice");
    for (const auto& stored : instance.type->positions) {
      const auto isStored = [&stored](const nrbf::Member& member) { return member.name == stored.first; };
      if (std::ranges::none_of(layout.members, isStored)) repairs.Note(where, stored.first, "unknown");
    }
  }

  template <class T>
  void Scalar(const char* name, T& value) {
    if (const auto stored = Stored(name)) repairs.Note(where, name, Put(*stored, value));
  }

  void Records(const char* name, const char* className, auto& records) {
    const nrbf::ClassLayout& layout = LayoutOf(className);
    ForEachElement(name, records, [&](auto& record, const nrbf::Value& stored) {
      const nrbf::Object* object = graph.Follow(stored);
      if (!object || !object->IsInstanceOf(className)) return repairs.Note(where, name, "with a record missing");
      Decoder decoder{graph, *object, repairs, checkedClasses, name};
      decoder.Begin(layout);
      VisitMembers(record, decoder);
    });
  }

  void Integers(const char* name, std::span<int> values) {
    ForEachElement(name, values,
                   [&](int& value, const nrbf::Value& stored) { repairs.Note(where, name, Put(stored, value)); });
  }

  template <class T, size_t N>
  void Options(const char* name, std::array<std::optional<T>, N>& options) {
    ForEachElement(name, options, [&](std::optional<T>& option, const nrbf::Value& stored) {
      option.reset();
      if (std::holds_alternative<nrbf::Null>(stored)) return;
      T value{};
      const Fit fit = Put(stored, value);
      if (fit != Fit::Unreadable) option = value;
      repairs.Note(where, name, fit);
    });
  }

  // Nothing for a member that the instance lacks.
  std::optional<nrbf::Value> Stored(std::string_view name) const {
    const auto member = instance.type->positions.find(name);
    if (member != instance.type->positions.end()) return instance.At(member->second);
    repairs.Note(where, name, "missing");
    return std::nullopt;
  }

  void ForEachElement(const char* name, auto& elements, auto copy) {
    const auto stored = Stored(name);
    if (!stored) return;
    const nrbf::Object* array = graph.Follow(*stored);
    if (!array || array->kind != nrbf::Object::Kind::Array) return repairs.Note(where, name, "unreadable");
    if (array->length != std::ssize(elements)) repairs.Note(where, name, "of another length");
    const int64_t count = std::min<int64_t>(array->length, std::ssize(elements));
    for (int64_t i = 0; i < count; ++i) copy(elements[static_cast<size_t>(i)], array->At(i));
  }
};

// Lists the values of each member, those of records under the names of the array and the member, so that two states
// can be told apart member by member.
struct Lister {
  std::map<std::string, std::vector<double>>& values;
  std::string where = {};

  void Scalar(const char* name, auto value) { values[where + name].push_back(static_cast<double>(value)); }

  void Records(const char* name, const char*, const auto& records) {
    for (const auto& record : records) {
      Lister lister{values, std::string(name) + "."};
      VisitMembers(record, lister);
    }
  }

  void Integers(const char* name, std::span<const int> elements) {
    for (const int element : elements) Scalar(name, element);
  }

  template <class T, size_t N>
  void Options(const char* name, const std::array<std::optional<T>, N>& options) {
    for (const std::optional<T>& option : options) {
      Scalar(name, option.has_value());
      Scalar(name, option.value_or(T{}));
    }
  }
};

// Notes each member that the repair changed.
void NoteRepairs(const SavedState& before, const SavedState& after, Repairs& repairs) {
  std::map<std::string, std::vector<double>> was;
  std::map<std::string, std::vector<double>> is;
  Lister listBefore{was};
  Lister listAfter{is};
  VisitMembers(before, listBefore);
  VisitMembers(after, listAfter);
  for (const auto& [name, values] : is) {
    if (was[name] != values) repairs.Note("", name.c_str(), Fit::BroughtIntoRange);
  }
}

std::optional<SavedState> StateIn(const nrbf::Graph& graph, Repairs& repairs) {
  const nrbf::Object& root = graph.Root();
  int version = 0;
  if (!root.IsInstanceOf(kRootClass) || Put(root.MemberNamed("version"), version) != Fit::Exact ||
      version != SavedState::version0)
    return std::nullopt;

  // A new game fills whatever holes the file has.
  SavedState state = SavedState::NewGame();
  CheckedClasses checkedClasses;
  Decoder decoder{graph, root, repairs, checkedClasses};
  decoder.Begin(LayoutOf(kRootClass));
  VisitMembers(state, decoder);

  const SavedState unrepaired = state;
  state.Repair();
  if (!(state == unrepaired)) NoteRepairs(unrepaired, state, repairs);
  return state;
}

}  // namespace

std::string EncodeSave(const SavedState& state) {
  return nrbf::Writer::Write(kLibrary, Encoder::Instance(LayoutOf(kRootClass), state));
}

std::optional<SavedState> DecodeSave(std::string_view bytes, std::string* repaired) {
  try {
    Repairs repairs;
    auto state = StateIn(nrbf::Read(bytes, Layouts(), kMostGraphMemory), repairs);
    if (repaired) *repaired = repairs.Summary();
    return state;
  } catch (const nrbf::FormatError&) {
    return std::nullopt;
  }
}
