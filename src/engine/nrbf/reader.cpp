// Turns a stream's records into a graph.
#include "engine/nrbf/reader.h"

#include <optional>
#include <utility>

#include "engine/nrbf/byte_reader.h"

namespace nrbf {
namespace {

constexpr int64_t kMaxElements = INT32_MAX;

// What the graph pays for each of its objects and each member of a class, beyond the bytes that they hold: the
// object or the name, its node in a table, and the allocator's own share.
constexpr size_t kObjectCost = sizeof(std::pair<const ObjectId, Object>) + 4 * sizeof(void*);
constexpr size_t kMemberCost = sizeof(std::pair<const std::string, int64_t>) + 6 * sizeof(void*);
// Room for a small record at once.
constexpr size_t kSmallRecord = 3;

// Nothing is reserved on the word of a count: whatever is stored has first been paid for with bytes of the stream,
// and is counted against the graph's allowance before it is stored.
// Objects nest on a stack of our own, so that no depth can overflow the real one.
class Reader {
 public:
  Reader(std::string_view bytes, std::span<const ClassLayout> known, size_t maxCost)
      : in_(bytes), known_(known), allowance_(maxCost) {}

  Graph ReadGraph() {
    ReadHeader();
    while (!ended_) Advance();
    CheckReferences();
    return std::move(graph_);
  }

 private:
  // An object whose values are still to come.
  struct Open {
    Object* object = nullptr;
    std::optional<Primitive> bareElements;
    int64_t next = 0;

    // The type of the next value, if it comes without a record around it.
    std::optional<Primitive> NextBare() const {
      return object->type ? object->type->bareTypes[static_cast<size_t>(next)] : bareElements;
    }
  };

  static std::optional<Primitive> BareType(const Type& type) {
    return type.kind == TypeKind::Primitive ? std::optional(type.primitive) : std::nullopt;
  }

  void ReadHeader() {
    if (in_.Fixed<RecordType>() != RecordType::SerializationHeader) throw FormatError("the stream has no header");
    graph_.rootId = in_.Fixed<ObjectId>();
    in_.Fixed<ObjectId>();  // the headers of a remote call
    const auto major = in_.Fixed<int32_t>();
    const auto minor = in_.Fixed<int32_t>();
    if (major != kMajorVersion || minor != kMinorVersion) throw FormatError("unknown version of the format");
  }

  void Advance() {
    while (!open_.empty() && open_.back().next == open_.back().object->length) open_.pop_back();
    const auto bare = open_.empty() ? std::nullopt : open_.back().NextBare();
    if (bare) {
      ReadBare(*bare);
    } else {
      ReadRecord(in_.Fixed<RecordType>());
    }
  }

  void ReadBare(Primitive type) {
    const Value value = in_.Bare(type);
    Store(value);
    // An array's length counts 16-bit units, of which such a character takes two.
    if (type == Primitive::Char && std::get<int64_t>(value) > UINT16_MAX) Skip(1);
  }

  void ReadRecord(RecordType record) {
    using enum RecordType;
    switch (record) {
      case ClassWithId: return ReadInstanceOfEarlierClass();
      case SystemClassWithMembers:
      case ClassWithMembers:
      case SystemClassWithMembersAndTypes:
      case ClassWithMembersAndTypes: return ReadClassAndInstance(record);
      case BinaryObjectString: return ReadString();
      case BinaryArray: return ReadGeneralArray();
      case ArraySinglePrimitive:
      case ArraySingleObject:
      case ArraySingleString: return ReadSimpleArray(record);
      case MemberPrimitiveTyped: return Store(in_.Bare(in_.Fixed<Primitive>()));
      case MemberReference: return Store(Reference{in_.Fixed<ObjectId>()});
      case ObjectNull: return Skip(1);
      case ObjectNullMultiple256: return Skip(in_.Fixed<uint8_t>());
      case ObjectNullMultiple: return Skip(in_.Count());
      case BinaryLibrary: return SkipLibrary();
      case MessageEnd: return End();
      case SerializationHeader: break;
    }
    throw FormatError("a record of an unknown or misplaced kind");
  }

  void ReadInstanceOfEarlierClass() {
    const auto id = in_.Fixed<ObjectId>();
    const auto earlier = graph_.objects.find(in_.Fixed<ObjectId>());
    if (earlier == graph_.objects.end() || !earlier->second.type) throw FormatError("an object of an unknown class");
    AddInstance(id, earlier->second.type);
  }

  void ReadClassAndInstance(RecordType record) {
    using enum RecordType;
    const auto id = in_.Fixed<ObjectId>();
    auto type = std::make_shared<Class>();
    type->name = in_.String();
    const int32_t count = in_.Count();
    // Each member's name takes a byte at least.
    if (static_cast<size_t>(count) > in_.Remaining()) throw FormatError("a class has more members than bytes");
    Charge(sizeof(Class) + type->name.size() + count * (kMemberCost + sizeof(type->bareTypes[0])));
    type->bareTypes.resize(static_cast<size_t>(count));
    for (int32_t position = 0; position < count; ++position) {
      const std::string_view name = in_.String();
      Charge(name.size());
      type->positions.emplace(name, position);
    }
    if (record == ClassWithMembersAndTypes || record == SystemClassWithMembersAndTypes) {
      ReadMemberTypes(*type);
    } else {
      TakeKnownMemberTypes(*type);
    }
    if (record == ClassWithMembersAndTypes || record == ClassWithMembers) in_.Fixed<ObjectId>();  // its library
    AddInstance(id, std::move(type));
  }

  void ReadMemberTypes(Class& type) {
    Charge(type.bareTypes.size());
    std::vector<TypeKind> kinds(type.bareTypes.size());
    for (TypeKind& kind : kinds) kind = in_.Fixed<TypeKind>();
    for (size_t i = 0; i < kinds.size(); ++i) type.bareTypes[i] = BareType(ReadType(kinds[i]));
  }

  void TakeKnownMemberTypes(Class& type) const {
    for (const ClassLayout& known : known_) {
      if (known.name != type.name) continue;
      for (const Member& member : known.members) {
        const auto found = type.positions.find(member.name);
        if (found != type.positions.end()) type.bareTypes[static_cast<size_t>(found->second)] = BareType(member.type);
      }
    }
  }

  Type ReadType(TypeKind kind) {
    Type type{kind};
    if (kind > TypeKind::PrimitiveArray) throw FormatError("unknown kind of type");
    if (kind == TypeKind::Primitive || kind == TypeKind::PrimitiveArray) type.primitive = in_.Fixed<Primitive>();
    if (kind == TypeKind::SystemClass || kind == TypeKind::Class) type.className = in_.String();
    if (kind == TypeKind::Class) in_.Fixed<ObjectId>();  // its library
    return type;
  }

  void ReadString() {
    const auto id = in_.Fixed<ObjectId>();
    const std::string_view text = in_.String();
    Charge(text.size());
    Add(id, {.kind = Object::Kind::String, .bytes = std::string(text)});
  }

  void ReadSimpleArray(RecordType record) {
    const auto id = in_.Fixed<ObjectId>();
    const int32_t length = in_.Count();
    std::optional<Primitive> bareElements;
    if (record == RecordType::ArraySinglePrimitive) bareElements = in_.Fixed<Primitive>();
    AddArray(id, length, bareElements);
  }

  void ReadGeneralArray() {
    const auto id = in_.Fixed<ObjectId>();
    const auto shape = in_.Fixed<ArrayShape>();
    const int32_t rank = in_.Count();
    if (shape > ArrayShape::RectangularOffset || rank == 0) throw FormatError("an array of an unknown shape");
    int64_t length = 1;
    for (int32_t axis = 0; axis < rank; ++axis) {
      length *= in_.Count();
      if (length > kMaxElements) throw FormatError("an array is too long");
    }
    const int32_t lowerBounds = shape >= ArrayShape::SingleOffset ? rank : 0;
    for (int32_t axis = 0; axis < lowerBounds; ++axis) in_.Fixed<int32_t>();
    AddArray(id, length, BareType(ReadType(in_.Fixed<TypeKind>())));
  }

  // Numbers of one size are taken all at once, as they stand.
  void AddArray(ObjectId id, int64_t length, std::optional<Primitive> bareElements) {
    Object array{.kind = Object::Kind::Array, .length = length};
    const size_t size = bareElements ? SizeOf(*bareElements) : 0;
    if (size == 0) return Add(id, std::move(array), bareElements);

    if (static_cast<size_t>(length) > in_.Remaining() / size) throw FormatError("the stream ends early");
    const std::string_view values = in_.Take(static_cast<size_t>(length) * size);
    Charge(values.size());
    array.packed = bareElements;
    array.bytes = values;
    Add(id, std::move(array));
  }

  void SkipLibrary() {
    in_.Fixed<ObjectId>();
    in_.String();
  }

  void End() {
    if (!open_.empty()) throw FormatError("the stream ends inside an object");
    ended_ = true;
  }

  void AddInstance(ObjectId id, std::shared_ptr<const Class> type) {
    const int64_t length = std::ssize(type->bareTypes);
    Add(id, {.type = std::move(type), .length = length});
  }

  // An object that begins inside another is that one's next value.
  void Add(ObjectId id, Object object, std::optional<Primitive> bareElements = {}) {
    Charge(kObjectCost);
    const auto [place, isNew] = graph_.objects.emplace(id, std::move(object));
    if (!isNew) throw FormatError("two objects share an id");
    if (!open_.empty()) Store(Reference{id});
    if (!place->second.packed) open_.push_back({&place->second, bareElements});
  }

  void Store(const Value& value) {
    Skip(1);
    const Open& owner = open_.back();
    if (std::holds_alternative<Null>(value)) return;
    std::vector<Object::Entry>& entries = owner.object->entries;
    if (entries.size() == entries.capacity()) MakeRoom(*owner.object);
    entries.push_back({owner.next - 1, value});
  }

  // Room grows with what has come, since a greater length is only the stream's word so far. The old room is still
  // held while the new is filled, and stays counted.
  [[gnu::noinline]] void MakeRoom(Object& object) {
    const size_t room = std::min(std::max(kSmallRecord, 2 * object.entries.size()), static_cast<size_t>(object.length));
    Charge(room * sizeof(Object::Entry));
    object.entries.reserve(room);
  }

  // Counts memory that the graph is about to hold.
  void Charge(size_t bytes) {
    if (bytes > allowance_) throw FormatError("the graph would need more memory than it is allowed");
    allowance_ -= bytes;
  }

  void Skip(int64_t count) {
    if (open_.empty()) throw FormatError("a value belongs to no object");
    Open& owner = open_.back();
    if (count > owner.object->length - owner.next) throw FormatError("an object has too many values");
    owner.next += count;
  }

  void CheckReferences() const {
    if (!graph_.objects.contains(graph_.rootId)) throw FormatError("the root is missing");
    for (const auto& [id, object] : graph_.objects) {
      for (const Object::Entry& entry : object.entries) {
        const auto* reference = std::get_if<Reference>(&entry.value);
        if (reference && !graph_.objects.contains(reference->id)) throw FormatError("a reference leads nowhere");
      }
    }
  }

  ByteReader in_;
  std::span<const ClassLayout> known_;
  Graph graph_;
  std::vector<Open> open_;
  size_t allowance_;
  bool ended_ = false;
};

}  // namespace

Graph Read(std::string_view bytes, std::span<const ClassLayout> known, size_t maxCost) {
  return Reader(bytes, known, maxCost).ReadGraph();
}

}  // namespace nrbf
